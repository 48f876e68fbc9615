#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CWaveBackend.h"

// What CPipe::Start found.
enum class EPipeStart {
  Started,        // the pipe runs (an output that failed to start has been reported)
  NoVirtualInput, // no input named with "Brindlecast": the caller restores and ends with code 1
};

// The monitoring pipe: plays what the virtual device receives on the user's real output, so that
// the sound stays audible while the virtual device is the default output. The sound server moves
// the sound itself, through a monitor link from the virtual device's monitor to the chosen output
// (see CWaveBackend::StartMonitorLink), about kLatencyMs behind: no thread of ours handles a block,
// so a busy machine cannot make it stutter more than the server's own streams, and the recording's
// one capture of the monitor is the only one in the process.
//
// The output is chosen by the saved playback device's name ("PlayDev.ini"), among the server's
// sinks by their descriptions; the link addresses both ends by the server's device names, from one
// listing per decision. The routing (CRouting) owns the one current pipe; made, started and ended on
// the main thread.
class CPipe {
public:
  // The link's target delay: low enough to follow a video (players delay their picture by what the
  // server reports), high enough for a busy server to keep the output fed. At 80 ms PulseAudio's
  // loopback wakes half as often as at 40 ms and costs the server about a third less, as much as
  // the loopback a user would load by hand; the sound is heard 40 ms later.
  static constexpr int kLatencyMs = 80;

  explicit CPipe(CWaveBackend& backend);
  ~CPipe();
  CPipe(const CPipe&) = delete;
  CPipe& operator=(const CPipe&) = delete;

  // Chooses the output by the saved playback device name and the input by "Brindlecast", then
  // starts the link. An output named strAvoidedOutput (by description; one that failed) is passed
  // over for the next acceptable one, unless there is none. Returns NoVirtualInput, starting
  // nothing, when there is no virtual input. A link that cannot start is reported once
  // (ReportSoundError) and counts as failed. Once per pipe.
  // strPreferredOutput (a description), when given, takes the place of the saved name.
  EPipeStart Start(const std::string& strAvoidedOutput = {}, const std::string& strPreferredOutput = {});
  // Ends the link. A second call does nothing.
  void Stop();
  // Whether the pipe failed: its link could not start, or the server ended it (asked now).
  bool HasFailed();

  // The output the pipe plays on: the server's device name and its description ("" when none).
  const std::string& OutputName() const { return m_output.strName; }
  const std::string& OutputDescription() const { return m_output.strDescription; }
  // The virtual device's input the pipe plays from (the server's device name).
  const std::string& InputName() const { return m_strInput; }
  // The output that would have been chosen but that the link cannot address (its description; ""
  // when none): passed over for the next acceptable one, without a report (the routing says it).
  const std::string& RefusedOutput() const { return m_strRefusedOutput; }
  // Its name on the server.
  const std::string& RefusedOutputName() const { return m_strRefusedOutputName; }

private:
  CWaveBackend& m_backend;
  CWaveBackend::CDevice m_output;
  std::string m_strInput;
  std::string m_strRefusedOutput;
  std::string m_strRefusedOutputName;
  std::unique_ptr<CMonitorLink> m_pLink;
  bool m_bStarted = false;
  bool m_bStartFailed = false;
};

// The output device pattern: the first min(n, 31) - 1 characters of the first line (at most 99
// characters) of "PlayDev.ini"; empty when the file cannot be read.
std::u16string ReadOutputDevicePattern();
// The output device for the descriptions: the first one without "Brindlecast", "virtual" or "fake"
// whose description contains the pattern, else the first such one, else the first that is not the
// virtual device; -1 when there is none (the virtual device must never play into itself).
int ChooseOutputDevice(const std::vector<std::string>& descriptions, const std::u16string& strPattern);
// The input device: the first whose description contains "Brindlecast" and not "MIDI" in any case;
// -1 when there is none.
int ChooseInputDevice(const std::vector<std::string>& descriptions);
// The descriptions of a device listing, in its order.
std::vector<std::string> Descriptions(const std::vector<CWaveBackend::CDevice>& devices);
// The descriptions of the outputs, with each one the link cannot address (CWaveBackend::CanLinkTo)
// marked as the virtual device, so that no choice takes it.
std::vector<std::string> LinkableOutputDescriptions(CWaveBackend& backend,
                                                    const std::vector<CWaveBackend::CDevice>& outputs);
