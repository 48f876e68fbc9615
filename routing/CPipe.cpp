/*
 * Picks the two ends of the monitoring pipe from the server's device listings and starts a monitor
 * link between them. Start finds the input first. It then picks the output by a pattern: the
 * caller's preferred description, else the saved device line. Outputs the link cannot address are
 * marked as the virtual device so no pass of ChooseOutputDevice takes them. A failure after the
 * input is found is reported and kept in m_bStartFailed, and HasFailed also asks the running link.
 * Stop only drops the link, so the destructor and later calls find nothing more to end.
 */
#include "CPipe.h"

#include "PlayDevFile.h"
#include "SoundErrors.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr const char* kVirtualFragment = "Brindlecast";

// Only ASCII letters change; every other byte passes unchanged, so "FAKE" and "Fake" both match
// "fake" below.
std::string AsciiLower(std::string str)
{
  std::transform(str.begin(), str.end(), str.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return str;
}

std::string AsciiUpper(std::string str)
{
  std::transform(str.begin(), str.end(), str.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return str;
}

bool IsVirtualDevice(const std::string& strDescription)
{
  return strDescription.find(kVirtualFragment) != std::string::npos;
}

// An output the pipe may play on: not the virtual device (its sound would come back into it), no
// other virtual or fake device.
bool IsPipeOutput(const std::string& strDescription)
{
  if (IsVirtualDevice(strDescription))
    return false;
  const std::string strLower = AsciiLower(strDescription);
  return strLower.find("virtual") == std::string::npos && strLower.find("fake") == std::string::npos;
}

} // namespace

std::u16string ReadOutputDevicePattern()
{
  std::u16string strLine;
  if (!ReadPlayDevLine(99, strLine) || strLine.empty())
    return {};
  strLine.resize(std::min<size_t>(strLine.size(), 31) - 1);
  // A character cut in half at the end would match nothing.
  if (!strLine.empty() && strLine.back() >= 0xD800 && strLine.back() < 0xDC00)
    strLine.pop_back();
  return strLine;
}

int ChooseOutputDevice(const std::vector<std::string>& descriptions, const std::u16string& strPattern)
{
  const std::string strPatternUtf8 = Utf16ToUtf8(strPattern);
  // The first acceptable output is remembered during the pattern search, so the fallback needs no
  // second pass. An empty pattern matches the first acceptable output at once, because find of ""
  // returns 0.
  int nFirst = -1;
  for (size_t i = 0; i < descriptions.size(); ++i) {
    if (!IsPipeOutput(descriptions[i]))
      continue;
    if (nFirst < 0)
      nFirst = static_cast<int>(i);
    if (descriptions[i].find(strPatternUtf8) != std::string::npos)
      return static_cast<int>(i);
  }
  if (nFirst >= 0)
    return nFirst;
  // Last resort: "virtual" or "fake" devices are allowed, but never the virtual device or an
  // output marked as it by LinkableOutputDescriptions.
  for (size_t i = 0; i < descriptions.size(); ++i)
    if (!IsVirtualDevice(descriptions[i]))
      return static_cast<int>(i);
  return -1;
}

int ChooseInputDevice(const std::vector<std::string>& descriptions)
{
  for (size_t i = 0; i < descriptions.size(); ++i)
    if (IsVirtualDevice(descriptions[i]) && AsciiUpper(descriptions[i]).find("MIDI") == std::string::npos)
      return static_cast<int>(i);
  return -1;
}

std::vector<std::string> Descriptions(const std::vector<CWaveBackend::CDevice>& devices)
{
  std::vector<std::string> descriptions;
  descriptions.reserve(devices.size());
  for (const CWaveBackend::CDevice& device : devices)
    descriptions.push_back(device.strDescription.empty() ? device.strName : device.strDescription);
  return descriptions;
}

std::vector<std::string> LinkableOutputDescriptions(CWaveBackend& backend,
                                                    const std::vector<CWaveBackend::CDevice>& outputs)
{
  std::vector<std::string> descriptions = Descriptions(outputs);
  for (size_t i = 0; i < outputs.size(); ++i)
    if (!backend.CanLinkTo(outputs[i].strName))
      descriptions[i] = kVirtualFragment;
  return descriptions;
}

CPipe::CPipe(CWaveBackend& backend) : m_backend(backend) {}

CPipe::~CPipe()
{
  Stop();
}

EPipeStart CPipe::Start(const std::string& strAvoidedOutput, const std::string& strPreferredOutput)
{
  const std::vector<CWaveBackend::CDevice> inputs = m_backend.Devices(CWaveBackend::EDirection::Input);
  const int nInput = ChooseInputDevice(Descriptions(inputs));
  // The caller decides how to end: it restores the default device first, and drops this pipe.
  if (nInput < 0)
    return EPipeStart::NoVirtualInput;
  // Reached only with an input; on the early return above m_bStarted stays false, so HasFailed
  // reports false.
  m_strInput = inputs[static_cast<size_t>(nInput)].strName;

  const std::u16string strOutputPattern =
      strPreferredOutput.empty() ? ReadOutputDevicePattern() : Utf8ToUtf16(strPreferredOutput);
  const std::vector<CWaveBackend::CDevice> outputs = m_backend.Devices(CWaveBackend::EDirection::Output);
  // An output the link cannot address is never tried: it would fail the same way every time.
  if (const int nWanted = ChooseOutputDevice(Descriptions(outputs), strOutputPattern);
      nWanted >= 0 && !m_backend.CanLinkTo(outputs[static_cast<size_t>(nWanted)].strName)) {
    // This choice ignores linkability, only to record what the filtered choice below passes over.
    m_strRefusedOutput = Descriptions(outputs)[static_cast<size_t>(nWanted)];
    m_strRefusedOutputName = outputs[static_cast<size_t>(nWanted)].strName;
  }
  std::vector<std::string> descriptions = LinkableOutputDescriptions(m_backend, outputs);
  int nOutput = ChooseOutputDevice(descriptions, strOutputPattern);
  if (!strAvoidedOutput.empty() && nOutput >= 0 && descriptions[static_cast<size_t>(nOutput)] == strAvoidedOutput) {
    // Chosen among the others, as if the failed one were not there; with no other, it is tried again.
    for (std::string& strDescription : descriptions)
      if (strDescription == strAvoidedOutput)
        strDescription = kVirtualFragment;
    const int nOther = ChooseOutputDevice(descriptions, strOutputPattern);
    // A result that is not a pipe output came from the last-resort pass, so the avoided output is
    // kept instead.
    if (nOther >= 0 && IsPipeOutput(descriptions[static_cast<size_t>(nOther)]))
      nOutput = nOther;
  }
  // Set before the output checks so that HasFailed counts both failures below.
  m_bStarted = true;
  if (nOutput < 0) {
    m_bStartFailed = true;
    ReportSoundError(FormatWaveError(
        true, kWaveErrBadDevice,
        QCoreApplication::translate("CPipe", "No real sound output to play the sound on.").toStdString(),
        "in start()"));
    // Still Started: the missing output shows through HasFailed, not the return value.
    return EPipeStart::Started;
  }
  m_output = outputs[static_cast<size_t>(nOutput)];
  // Keeps OutputDescription non-empty, like the entry Descriptions made for this device.
  if (m_output.strDescription.empty())
    m_output.strDescription = m_output.strName;
  const uint32_t nError = m_backend.StartMonitorLink(m_strInput, m_output.strName, kLatencyMs, m_pLink);
  if (nError != kWaveErrNone) {
    m_bStartFailed = true;
    ReportSoundError(FormatWaveError(true, nError, m_backend.ErrorText(nError), "in start()"));
  }
  return EPipeStart::Started;
}

void CPipe::Stop()
{
  m_pLink.reset();
}

bool CPipe::HasFailed()
{
  if (!m_bStarted)
    return false;
  // After Stop the link is null, so only a failed start counts.
  return m_bStartFailed || (m_pLink && !m_pLink->IsRunning());
}
