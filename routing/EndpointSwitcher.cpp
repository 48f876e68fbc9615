#include "EndpointSwitcher.h"

#include "CWaveBackend.h"
#include "PlayDevFile.h"

namespace {

constexpr size_t kMaxNameChars = 199;
constexpr const char16_t* kVirtualDeviceName = u"Brindlecast Recorder";

} // namespace

EndpointSwitcher::EndpointSwitcher(CWaveBackend& backend) : m_backend(backend)
{
}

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

void SwitchPlaybackToVirtualDevice(CWaveBackend& backend)
{
  EndpointSwitcher switcher(backend);
  // Without a sound server there is nothing to switch, and the name saved by an earlier run is
  // worth more than an empty one.
  if (!switcher.IsServerAvailable())
    return;
  std::u16string strName;
  switcher.GetDefaultEndpointName(strName);

  // When the virtual device is already the default (an earlier run was killed before it could
  // switch back), the user's own device saved by that run is kept: saving the virtual device's
  // name would leave the user's sound on it after this run.
  bool bKeepSaved = false;
  if (strName.find(kVirtualDeviceName) != std::u16string::npos) {
    std::u16string strSaved;
    if (ReadPlayDevLine(kMaxNameChars, strSaved) && !strSaved.empty() &&
        strSaved.find(kVirtualDeviceName) == std::u16string::npos)
      bKeepSaved = true;
  }
  if (!bKeepSaved)
    WritePlayDev(strName);
  switcher.SelectDefaultEndpointByName(kVirtualDeviceName);
}

void RestorePlaybackDevice(CWaveBackend& backend)
{
  std::u16string strName;
  if (!ReadPlayDevLine(kMaxNameChars, strName))
    return;
  if (!strName.empty() && strName.back() == u'\n')
    strName.pop_back();
  EndpointSwitcher(backend).SelectDefaultEndpointByName(strName);
}
