-- The test sessions' WirePlumber leaves the machine's devices alone: no sound cards, cameras or
-- Bluetooth are opened, so a test run never takes a device from the user's own sound server. The
-- only outputs are the null sinks the tests load.
alsa_monitor.enabled = false
v4l2_monitor.enabled = false
libcamera_monitor.enabled = false
