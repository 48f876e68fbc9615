-- See main.lua.d/60-calderwave-tests.lua: no Bluetooth devices in a test session.
bluez_monitor.enabled = false
