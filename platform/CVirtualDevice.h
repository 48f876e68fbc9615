#pragma once

class CPulseMainLoop;

// The virtual sound device everything the computer plays is routed to: a null sink on the sound
// server. Its monitor source ("Monitor of Brindlecast Recorder") is the device's wave input, and the
// capture driver records that monitor. The program makes sure the sink exists at start and leaves it
// loaded, as an installed device driver would stay installed.
class CVirtualDevice {
public:
  // Sink name of the virtual device on the sound server.
  static constexpr const char* SinkName = "brindlecast_recorder";
  // Description of the sink, shown by desktop volume controls and used as the device's product name.
  static constexpr const char* Description = "Brindlecast Recorder";
  // Text found in the names of the virtual device's wave input and output devices.
  static constexpr const char* NamePattern = "Brindlecast";
  // Name of the sink's monitor source, the device's wave input.
  static constexpr const char* MonitorSourceName = "brindlecast_recorder.monitor";
  // Argument string for module-null-sink that creates the sink (the nested quoting is needed so that
  // the description keeps its space). Without rewinds, because a rewind on a null sink rewrites the
  // monitor's last fragment: the end of a stream that disconnects would never reach the recording.
  // In the format everything downstream uses (16-bit stereo at 44100 Hz: the capture, the pipe and
  // the encoder's default rate), so that nothing is converted on the way: a sink in the server's own
  // format (PipeWire: 32-bit float at 48000 Hz) had the server convert each of the three monitor
  // streams and the encoder resample every block (about a fifth of the CPU a recording costs there).
  static constexpr const char* ModuleArguments =
      "sink_name=brindlecast_recorder norewinds=1 rate=44100 format=s16le channels=2 "
      "sink_properties=\"device.description='Brindlecast Recorder'\"";
  // The same for servers whose null sink does not know "norewinds".
  static constexpr const char* BasicModuleArguments =
      "sink_name=brindlecast_recorder sink_properties=\"device.description='Brindlecast Recorder'\"";
};

// Makes sure the virtual device's sink exists on the sound server named by the environment, loading
// module-null-sink when it is missing; never loads a second one. Returns false when no server answers
// or the sink could not be made. Blocks for at most a few seconds; call from any thread.
bool EnsureVirtualDevice();

// The same over an existing, connected loop. Call without holding the loop's lock, from any thread
// except the loop's own.
bool EnsureVirtualDevice(CPulseMainLoop& loop);
