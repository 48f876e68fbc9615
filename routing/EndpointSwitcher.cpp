#include "EndpointSwitcher.h"

#include "CVirtualDevice.h"
#include "CWaveBackend.h"
#include "PlayDevFile.h"

#include <algorithm>

namespace {

constexpr size_t kMaxNameChars = 199;
constexpr const char16_t* kVirtualDeviceName = u"Brindlecast Recorder";

} // namespace

EndpointSwitcher::EndpointSwitcher(CWaveBackend& backend) : m_backend(backend) {}

bool EndpointSwitcher::IsServerAvailable()
{
  std::vector<CWaveBackend::CRenderEndpoint> endpoints;
  return m_backend.EnumerateRenderEndpoints(endpoints);
}

bool EndpointSwitcher::EnumerateRenderEndpoints()
{
  m_endpoints.clear();
  std::vector<CWaveBackend::CRenderEndpoint> endpoints;
  if (!m_backend.EnumerateRenderEndpoints(endpoints))
    return false;
  for (const CWaveBackend::CRenderEndpoint& endpoint : endpoints) {
    EndpointEntry entry;
    entry.strId = endpoint.strId;
    entry.strFriendlyName = Utf8ToUtf16(endpoint.strFriendlyName);
    for (bool& bRole : entry.bDefault)
      bRole = endpoint.bDefault;
    m_endpoints.push_back(std::move(entry));
  }
  return true;
}

bool EndpointSwitcher::SelectDefaultEndpointByName(const std::u16string& strFragment)
{
  if (!EnumerateRenderEndpoints())
    return false;
  for (const EndpointEntry& entry : m_endpoints)
    if (entry.strFriendlyName.find(strFragment) != std::u16string::npos)
      return m_backend.SetDefaultRenderEndpoint(entry.strId);
  return false;
}

bool EndpointSwitcher::GetDefaultEndpointName(std::u16string& strName)
{
  strName.clear();
  if (!EnumerateRenderEndpoints())
    return false;
  for (const EndpointEntry& entry : m_endpoints) {
    if (entry.bDefault[0] || entry.bDefault[1]) {
      strName = entry.strFriendlyName.substr(0, kMaxNameChars);
      return true;
    }
  }
  return false;
}

bool IsRealOutput(const EndpointEntry& entry)
{
  const std::string& strId = entry.strId;
  const bool bMonitor = strId.size() >= 8 && strId.compare(strId.size() - 8, 8, ".monitor") == 0;
  return !bMonitor && entry.strId != CVirtualDevice::SinkName && !IsVirtualDeviceName(entry.strFriendlyName);
}

const EndpointEntry* FirstRealOutput(const std::vector<EndpointEntry>& endpoints)
{
  for (const EndpointEntry& entry : endpoints)
    if (IsRealOutput(entry))
      return &entry;
  return nullptr;
}

namespace {

const EndpointEntry* DefaultEntry(const std::vector<EndpointEntry>& endpoints)
{
  for (const EndpointEntry& entry : endpoints)
    if (entry.bDefault[0] || entry.bDefault[1])
      return &entry;
  return nullptr;
}

// The name cut to what the file holds, never ending in half a UTF-16 pair.
std::u16string SavedForm(std::u16string strName)
{
  if (strName.size() > kMaxNameChars)
    strName.resize(kMaxNameChars);
  if (!strName.empty() && strName.back() >= 0xD800 && strName.back() < 0xDC00)
    strName.pop_back();
  return strName;
}

// The file always names a real output. When the default is not one (the virtual device is already
// the default because an earlier run was killed, or there is no default), the name an earlier run
// saved is kept; without a usable one, the first real output is saved instead.
void SaveDefaultName(const std::vector<EndpointEntry>& endpoints)
{
  const EndpointEntry* pDefault = DefaultEntry(endpoints);
  if (pDefault && IsRealOutput(*pDefault)) {
    WritePlayDev(SavedForm(pDefault->strFriendlyName));
  } else {
    std::u16string strSaved;
    if (!ReadSavedPlaybackDevice(strSaved))
      if (const EndpointEntry* pFirst = FirstRealOutput(endpoints))
        WritePlayDev(SavedForm(pFirst->strFriendlyName));
  }
}

} // namespace

bool SavePlaybackDevice(CWaveBackend& backend)
{
  if (!HasPlayDevFolder())
    return false;
  EndpointSwitcher switcher(backend);
  if (!switcher.EnumerateRenderEndpoints())
    return false;
  SaveDefaultName(switcher.Endpoints());
  return true;
}

bool SwitchPlaybackToVirtualDevice(CWaveBackend& backend, const std::vector<std::string>& keptPrograms)
{
  // Without a place to keep the user's device, it could not be given back: the default stays.
  if (!HasPlayDevFolder())
    return false;
  EndpointSwitcher switcher(backend);
  // Without a sound server there is nothing to switch, and the name saved by an earlier run is
  // worth more than none.
  if (!switcher.EnumerateRenderEndpoints())
    return false;
  const std::vector<EndpointEntry> endpoints = switcher.Endpoints();
  const EndpointEntry* pDefault = DefaultEntry(endpoints);
  SaveDefaultName(endpoints);

  for (const EndpointEntry& entry : endpoints) {
    if (entry.strFriendlyName.find(kVirtualDeviceName) == std::u16string::npos)
      continue;
    // A refusal may still have changed the default (a server that stopped answering midway).
    if (!backend.SetDefaultRenderEndpoint(entry.strId))
      return true;
    // Only the streams that followed the default come along; a stream the user placed on another
    // device (a headset) stays there.
    if (pDefault && pDefault->strId != entry.strId) {
      if (keptPrograms.empty()) {
        backend.MovePlaybackStreams(pDefault->strId, entry.strId);
        return true;
      }
      for (const CWaveBackend::CPlaybackStream& stream : backend.PlaybackStreams())
        if (stream.strSink == pDefault->strId && !CWaveBackend::IsChosen(stream, keptPrograms))
          backend.MovePlaybackStream(stream.nIndex, entry.strId);
    }
    return true;
  }
  return false;
}

bool RestorePlaybackDevice(CWaveBackend& backend)
{
  EndpointSwitcher switcher(backend);
  if (!switcher.EnumerateRenderEndpoints())
    return false;
  const std::vector<EndpointEntry> endpoints = switcher.Endpoints();
  const EndpointEntry* pTarget = nullptr;
  std::u16string strSaved;
  if (ReadSavedPlaybackDevice(strSaved)) {
    for (const EndpointEntry& entry : endpoints) {
      if (IsRealOutput(entry) && entry.strFriendlyName.find(strSaved) != std::u16string::npos) {
        pTarget = &entry;
        break;
      }
    }
  }
  const EndpointEntry* pDefault = DefaultEntry(endpoints);
  if (!pTarget) {
    // The saved device is gone (or nothing usable was saved): the user's sound must not stay on
    // the virtual device, so the first real output takes its place. A real default stays.
    if (pDefault && IsRealOutput(*pDefault))
      pTarget = pDefault;
    else
      pTarget = FirstRealOutput(endpoints);
  }
  if (!pTarget)
    return false;
  // Set even when the server already names it: on PipeWire a connection's view of the default can
  // lag behind the session manager's for a second or more, and setting the default it already has
  // changes nothing.
  if (!backend.SetDefaultRenderEndpoint(pTarget->strId))
    return false;
  // Only what plays on the virtual device comes back with the default.
  for (const EndpointEntry& entry : endpoints)
    if (!IsRealOutput(entry) && entry.strId != pTarget->strId &&
        entry.strFriendlyName.find(kVirtualDeviceName) != std::u16string::npos)
      backend.MovePlaybackStreams(entry.strId, pTarget->strId);
  // Worked only when the server, asked anew, names it as the default.
  backend.RefreshView();
  if (!switcher.EnumerateRenderEndpoints())
    return false;
  const EndpointEntry* pNow = DefaultEntry(switcher.Endpoints());
  return pNow && pNow->strId == pTarget->strId;
}
