#pragma once

#include <string>
#include <vector>

class CWaveBackend;

// One render endpoint of the last enumeration: identifier (sink name), friendly name (sink
// description) and whether it is the default for the console, multimedia and communications
// roles (on the sound server one default sink serves all three).
struct EndpointEntry {
  std::string strId;
  std::u16string strFriendlyName;
  bool bDefault[3] = {false, false, false};
};

// Lists the sound server's render endpoints and makes one of them the default output. Main
// thread only. Where no sound server answers, every operation fails and changes nothing.
class EndpointSwitcher {
public:
  // Works on the given wave layer, which must outlive the switcher.
  explicit EndpointSwitcher(CWaveBackend& backend);

  // Whether the sound server answers endpoint queries.
  bool IsServerAvailable();
  // Refreshes the endpoint list. Returns false when the server does not answer.
  bool EnumerateRenderEndpoints();
  // Makes the first endpoint whose friendly name contains the fragment (case-sensitive; an empty
  // fragment matches the first endpoint) the default for every role, moving the streams already
  // playing. Returns false when none matches or the server refused.
  bool SelectDefaultEndpointByName(const std::u16string& strFragment);
  // The friendly name of the current default endpoint, cut to 199 characters.
  bool GetDefaultEndpointName(std::u16string& strName);

  const std::vector<EndpointEntry>& Endpoints() const { return m_endpoints; }

private:
  CWaveBackend& m_backend;
  std::vector<EndpointEntry> m_endpoints;
};

// A real output: neither the virtual device nor a monitor.
bool IsRealOutput(const EndpointEntry& entry);
// The first real output in enumeration order, or null.
const EndpointEntry* FirstRealOutput(const std::vector<EndpointEntry>& endpoints);

// Start-up: saves the user's default playback device name in "PlayDev.ini" and makes the virtual
// device ("Brindlecast Recorder") the default, moving the streams that played on the old default
// to it (streams on other devices stay). The file only ever names a real output: when the default
// is the virtual device or there is none, a usable saved name is kept, else the first real output
// is saved. Without a data folder for the file (HasPlayDevFolder) nothing is switched: the user's
// output could not be found again. Silent on every failure. Returns false when it changed nothing for
// certain (no data folder, no server answered, no virtual device), true once it has asked the server
// to switch. Main thread. (CRouting runs it on its wave layer.)
// The streams of keptPrograms (named as for CWaveBackend::IsChosen) are not moved.
bool SwitchPlaybackToVirtualDevice(CWaveBackend& backend, const std::vector<std::string>& keptPrograms = {});
// Saves the user's default playback device name in "PlayDev.ini" as the switch does, without
// switching (the monitoring then plays on it while only chosen programs are recorded). False when
// there is no data folder or no server answered. Main thread.
bool SavePlaybackDevice(CWaveBackend& backend);
// Exit (and the guardian after a crash): makes the first real output whose name contains the
// saved name the default again, and moves the streams playing on the virtual device to it. When
// the saved device is gone or nothing usable is saved, a real default stays and otherwise the first
// real output becomes the default. Nothing when no server answers. Returns true only when the server,
// asked again afterwards, names that output as its default: false when no server answered, there
// is no real output, or the server refused or did not follow. Main thread.
bool RestorePlaybackDevice(CWaveBackend& backend);
