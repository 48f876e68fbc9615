#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CMonitorLink;
class CWaveServerWatch;

// The sound server as the routing sees it: its output devices (sinks) and input devices (sources,
// monitors included), each addressed by the server's own device name; the link that plays what one
// device records on another inside the server (the monitoring); the server's default output and the
// streams on it. One implementation per backend; all calls may block briefly on the server and are
// made from the owner's threads, never from a server callback.
class CWaveBackend {
public:
  enum class EDirection { Output, Input };

  // A device: the server's name (the address every call takes) and its description (UTF-8, what
  // the user sees and what the saved playback device is matched against).
  struct CDevice {
    std::string strName;
    std::string strDescription;
  };

  // A render endpoint: identifier = sink name, friendly name = sink description.
  struct CRenderEndpoint {
    std::string strId;
    std::string strFriendlyName; // UTF-8
    bool bDefault = false;       // the server's default sink
  };

  // A program with a playback stream on the server: the name a choice of programs is made by
  // (the stream's application.process.binary, else its application.name), what the server calls
  // the program (application.name, else the name) and its icon's name (application.icon_name; may
  // be empty). All UTF-8, from the stream's owner: untrusted text.
  struct CProgram {
    std::string strName;
    std::string strDescription;
    std::string strIconName;
    std::string strBinary = {}; // the streams' CPlaybackStream::strProgram ("" when not known)
  };

  // A playback stream of a program (never one of Calderwave's own): the server's index (valid
  // while the stream lives; a restarted server numbers afresh), the device it plays on now (sink
  // name), the program's name as CProgram::strName, and the properties the server files its memory
  // of the stream's device under (application.name, application.id, media.role; may be empty). All
  // text from the stream's owner: untrusted.
  struct CPlaybackStream {
    uint32_t nIndex = 0;
    std::string strSink;
    std::string strProgram;
    std::string strApplicationName;
    std::string strApplicationId;
    std::string strMediaRole;
    std::string strIconName;
  };

  // The name a choice of programs holds for a stream's program: "binary/application name" when the
  // stream has both and they differ, so that two programs run by one binary (electron as Discord and
  // as Slack) are told apart, and the whole fits a choice (RecorderSettings::kMaxProgramNameBytes);
  // else the stream's strProgram.
  static std::string ProgramName(const CPlaybackStream& stream);
  // Whether a choice of programs names the stream: by ProgramName, or by its strProgram alone (every
  // stream of that binary, as choices saved by binary name always meant).
  static bool IsChosen(const CPlaybackStream& stream, const std::vector<std::string>& programs);

  virtual ~CWaveBackend() = default;

  // The devices of one direction in the server's order. Empty when no server answers.
  virtual std::vector<CDevice> Devices(EDirection eDirection) = 0;

  // Starts playing what source strSource records on sink strSink, inside the server, with about
  // nLatencyMs of delay (more where the server needs more room to play without gaps); neither end
  // follows the default output or any other device afterwards.
  // Returns 0 and sets pLink, or an error code (ErrorText). Ending the link is destroying it.
  virtual uint32_t StartMonitorLink(const std::string& strSource, const std::string& strSink, int nLatencyMs,
                                    std::unique_ptr<CMonitorLink>& pLink) = 0;

  // Whether a monitor link can address the device strName: a backend may refuse names it cannot
  // pass on safely (StartMonitorLink then fails with kWaveErrBadDevice), which never change.
  virtual bool CanLinkTo(const std::string& /*strName*/) { return true; }
  // Ends every monitor link a Calderwave made on this server and left behind (a killed process);
  // returns how many. Only one Calderwave runs per session, so none of them is in use.
  virtual int RemoveLeftoverMonitorLinks() { return 0; }

  // The programs with a playback stream now, each once (by ProgramName), in the server's order; the
  // streams of Calderwave itself are left out. Empty when no server answers.
  virtual std::vector<CProgram> PlayingPrograms();

  // The programs' playback streams now, in the server's order; Calderwave's own are left out.
  // Empty when no server answers.
  virtual std::vector<CPlaybackStream> PlaybackStreams() { return {}; }

  // Moves one playback stream to the output device strSinkId and checks that it plays there (a
  // session manager may drop a move that closely follows another: it is asked again, bounded). The
  // server remembers the device for the program, as for a move in the desktop's volume control.
  // Returns false when the stream or the device is gone or the server refused.
  virtual bool MovePlaybackStream(uint32_t /*nIndex*/, const std::string& /*strSinkId*/) { return false; }

  // Lets one playback stream follow the default output again: moved to the server's default device,
  // which both PulseAudio and PipeWire take as "no device of its own" (the memory of a device for the
  // program is dropped), also when it already plays there. False when the stream is gone.
  virtual bool ReleasePlaybackStream(uint32_t /*nIndex*/) { return false; }

  // Puts back the device the server remembers for a program whose stream has ended while moved (the
  // memory a move left, see MovePlaybackStream): a short silent stand-in stream under the same
  // properties is placed by the server where it remembers. When it lands on strMovedTo (the memory is
  // still the one the move left; any device when strMovedTo is empty) it is moved to strBackTo, or
  // released as above when strBackTo is empty; when it lands elsewhere, somebody chose the program's
  // device since, and the memory stays. False when no server answers or the stand-in could not be
  // moved.
  virtual bool ReturnProgramDevice(const CPlaybackStream& /*stream*/, const std::string& /*strMovedTo*/,
                                   const std::string& /*strBackTo*/)
  {
    return false;
  }

  // Sets the server's memory of a program's device without a stream of it (PulseAudio's
  // module-stream-restore; the same memory a move leaves, see MovePlaybackStream), so that the
  // program's new streams start on strSinkId rather than on the default. The program is named by the
  // properties the server files its memory under (application.name, application.id, media.role).
  // WirePlumber learns such a memory from moves only: there a short silent stand-in of the program
  // is moved. Nothing is set when the server already remembers a device for the program (somebody
  // chose it). True when it is set now; false when the server keeps no such memory, remembers a
  // device of its own for the program, or does not answer.
  virtual bool SetProgramDevice(const CPlaybackStream& /*stream*/, const std::string& /*strSinkId*/)
  {
    return false;
  }

  // Watches the sound server (devices that come and go, a restart) and calls the handler on each
  // change, on the watch's own thread. Null when the layer cannot watch.
  virtual std::unique_ptr<CWaveServerWatch> WatchServer(std::function<void()> handler);

  // The sentence for an error code (at most 100 characters).
  virtual std::string ErrorText(uint32_t nError);

  // The calls after this see the server's devices, streams and default output as they are now.
  // PipeWire's server keeps a view of them per connection, and under load a long-lived
  // connection's view can lag behind by a second or more (a device that came is not listed yet);
  // the backend then starts over on a new connection. Nothing to do for a backend whose answers
  // are always current.
  virtual void RefreshView() {}

  // Lists the render endpoints in the server's order. Returns false when the server does not answer.
  virtual bool EnumerateRenderEndpoints(std::vector<CRenderEndpoint>& endpoints) = 0;

  // Makes the endpoint the default for every role. Streams stay where they play (see
  // MovePlaybackStreams). Returns false when the server refused (the default is then unchanged).
  virtual bool SetDefaultRenderEndpoint(const std::string& strId) = 0;

  // Moves every playback stream that plays on endpoint strFromId to endpoint strToId; streams on
  // other endpoints (placed there by the user) stay. Returns how many moved; a stream that refuses
  // to move stays where it is.
  virtual int MovePlaybackStreams(const std::string& strFromId, const std::string& strToId) = 0;
};

// Error codes of the layer itself; codes below 0x100 are the backend's own (for the sound server,
// libpulse's error numbers). ErrorText turns either kind into a sentence.
constexpr uint32_t kWaveErrNone = 0;
constexpr uint32_t kWaveErrBadDevice = 0x102; // no device of that name, or a name the server cannot take

// A running monitor link (see CWaveBackend::StartMonitorLink). Destroying it ends the link.
class CMonitorLink {
public:
  virtual ~CMonitorLink() = default;
  // Whether the link still plays: false once the server ended it (its output went away, the
  // server restarted, somebody unloaded it). Asks the server; owner's thread.
  virtual bool IsRunning() = 0;
};
