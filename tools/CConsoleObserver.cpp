// The headless recorder's console: status line, level and bands, track and error lines.
#include "CConsoleObserver.h"

#include "ConsoleText.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Width of the level bar in characters.
constexpr int kBarWidth = 30;
// A peak at or below -60 dB draws an empty bar.
constexpr double kFloorDb = -60.0;

// Eight heights of a band in the status line, lowest first.
constexpr const char* kBandGlyphs[] = {" ",      "\u2581", "\u2582", "\u2583", "\u2584",
                                       "\u2585", "\u2586", "\u2587", "\u2588"};

// Raises a slot to nValue unless it already holds more (several readings folded into one maximum).
template <typename T> void RaiseTo(std::atomic<T>& nSlot, T nValue)
{
  T nOld = nSlot.load();
  // compare_exchange_weak reloads nOld when it fails, so the loop retries only while nValue is
  // still larger. The capture thread thus folds readings in without a lock and never waits on the
  // main thread.
  while (nValue > nOld && !nSlot.compare_exchange_weak(nOld, nValue)) {
  }
}

} // namespace

CConsoleObserver::CConsoleObserver(EOutput eOutput) : m_eOutput(eOutput)
{
  // Prepare runs here so that AnalyzeBlock on the capture thread needs no allocation.
  m_analyzer.Prepare();
}

void CConsoleObserver::OnRecordData(const AudioBlockView& block)
{
  if (m_eOutput != EOutput::Terminal)
    return; // no status line shows the levels
  uint32_t nPeak = 0;
  const std::span<const uint8_t> pcm = block.pcm;
  if (block.fmt.nBitsPerSample == 16) {
    // memcpy reads each 16-bit sample without assuming alignment, and a trailing odd byte is
    // ignored. abs(-32768) is 32768, which is why the peak range ends at 32768.
    for (size_t i = 0; i + 1 < pcm.size(); i += 2) {
      int16_t nSample;
      std::memcpy(&nSample, pcm.data() + i, 2);
      const uint32_t nMagnitude = static_cast<uint32_t>(std::abs(static_cast<int>(nSample)));
      if (nMagnitude > nPeak)
        nPeak = nMagnitude;
    }
  } else if (block.fmt.nBitsPerSample == 8) {
    for (size_t i = 0; i < pcm.size(); ++i) {
      // 8-bit samples are unsigned around 128 and are scaled by 256 to the 16-bit range: byte 0
      // gives 32768 and byte 255 gives 32512. Other bit depths leave the peak at 0, which the
      // status line shows as silence.
      const uint32_t nMagnitude = static_cast<uint32_t>(std::abs(static_cast<int>(pcm[i]) - 128)) * 256;
      if (nMagnitude > nPeak)
        nPeak = nMagnitude;
    }
  }
  RaiseTo(m_nPeak, nPeak);

  // Band slots are raised only when AnalyzeBlock reports true; otherwise they keep their earlier
  // maxima.
  if (m_analyzer.AnalyzeBlock(block)) {
    const auto anLevels = m_analyzer.DisplayLevels();
    for (size_t i = 0; i < kShownBands; ++i)
      RaiseTo(m_anBands[i], anLevels[i]);
  }
}

void CConsoleObserver::OnTrackOpened(const std::string& strPath)
{
  std::lock_guard lock(m_outputMutex);
  PrintLocked(ConsoleTr("CConsoleObserver", QT_TRANSLATE_NOOP("CConsoleObserver", "Track opened: %1"),
                        {QString::fromStdString(strPath)}));
}

void CConsoleObserver::OnTrackClosed(const std::string& strPath, ETrackEnd end, double dAudioSeconds)
{
  // One decimal in the user's locale, so 12.345 s prints as "12.3" (or "12,3").
  const QString strSeconds = QLocale().toString(dAudioSeconds, 'f', 1);
  // Any end other than Kept or Discarded takes the "lost" text.
  const char* szHow =
      end == ETrackEnd::Kept ? QT_TRANSLATE_NOOP("CConsoleObserver", "Track closed: %1 (%2 s, kept)%3")
      : end == ETrackEnd::Discarded
          ? QT_TRANSLATE_NOOP("CConsoleObserver", "Track closed: %1 (%2 s, deleted as too short)%3")
          : QT_TRANSLATE_NOOP("CConsoleObserver",
                              "Track closed: %1 (%2 s, lost: the file was removed while it was recorded)%3");
  std::lock_guard lock(m_outputMutex);
  // The title is appended only when OnTrackDetails named this same path and gave a non-empty
  // title. The stored path is cleared either way, so a title is used for at most one closing line.
  const std::string strTitle =
      strPath == m_strClosingPath && !m_strClosingTitle.empty() ? ": " + m_strClosingTitle : std::string();
  m_strClosingPath.clear();
  PrintLocked(ConsoleTr("CConsoleObserver", szHow,
                        {QString::fromStdString(strPath), strSeconds, QString::fromStdString(strTitle)}));
}

void CConsoleObserver::OnTrackDetails(const std::string& strPath, const NowPlaying& info,
                                      const std::string& strNote)
{
  std::lock_guard lock(m_outputMutex);
  // The title goes on the track's closing line, which follows at once on the same thread.
  m_strClosingPath = strPath;
  m_strClosingTitle = info.DisplayText();
  // Only a non-empty note is printed; the title is stored regardless.
  if (!strNote.empty())
    PrintLocked(ConsoleTr("CConsoleObserver", QT_TRANSLATE_NOOP("CConsoleObserver", "Track note: %1: %2"),
                          {QString::fromStdString(strPath), QString::fromStdString(strNote)}));
}

void CConsoleObserver::OnAudioLost(double dLostSeconds)
{
  // The line is built before the lock is taken, so the lock covers only the write.
  const std::string strLine =
      ConsoleTr("CConsoleObserver",
                QT_TRANSLATE_NOOP("CConsoleObserver", "Audio lost: %1 s (the recording fell behind)"),
                {QLocale().toString(dLostSeconds, 'f', 1)});
  std::lock_guard lock(m_outputMutex);
  PrintLocked(strLine);
}

void CConsoleObserver::OnOutputFolderChanged(const std::string& strFolder)
{
  std::lock_guard lock(m_outputMutex);
  PrintLocked(ConsoleTr("CConsoleObserver", QT_TRANSLATE_NOOP("CConsoleObserver", "Output folder: %1"),
                        {QString::fromStdString(strFolder)}));
}

void CConsoleObserver::OnSessionError(uint64_t, const std::string& strMessage)
{
  // The flag is set before printing, so HasError is already true while the error line is written.
  m_bError.store(true);
  {
    std::lock_guard lock(m_outputMutex);
    PrintErrorLocked(ConsoleTr("CConsoleObserver",
                               QT_TRANSLATE_NOOP("CConsoleObserver", "Recording stopped: %1"),
                               {QString::fromStdString(strMessage)}));
  }
  // The handler runs after the lock is released. std::mutex is not recursive, so a handler that
  // calls PrintLine or PrintError would deadlock if called inside the block.
  if (m_errorHandler)
    m_errorHandler();
}

void CConsoleObserver::PrintLine(const std::string& strLine)
{
  std::lock_guard lock(m_outputMutex);
  PrintLocked(strLine);
}

void CConsoleObserver::PrintError(const std::string& strLine)
{
  std::lock_guard lock(m_outputMutex);
  PrintErrorLocked(strLine);
}

void CConsoleObserver::ClearStatusLocked()
{
  // m_bStatusShown is set only by PrintStatus, which runs on a terminal only, so in the other
  // modes no carriage return or erase sequence is written. "\r\033[K" returns to column 0 and
  // erases the rest of the line.
  if (m_bStatusShown) {
    std::fputs("\r\033[K", stdout);
    std::fflush(stdout);
    m_bStatusShown = false;
  }
}

void CConsoleObserver::PrintLocked(const std::string& strLine)
{
  // Quiet drops event lines; errors go through PrintErrorLocked, which checks no mode.
  if (m_eOutput == EOutput::Quiet)
    return;
  ClearStatusLocked();
  // ConsoleText escapes control bytes, including newlines, so each event stays on one physical
  // line.
  std::fputs(ConsoleText(strLine).c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void CConsoleObserver::PrintErrorLocked(const std::string& strLine)
{
  // The status line is cleared on stdout before writing to stderr, so the error does not land
  // mid-status when both streams share a terminal.
  ClearStatusLocked();
  std::fputs(ConsoleText(strLine).c_str(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void CConsoleObserver::PrintStatus(int64_t nElapsedSeconds)
{
  if (m_eOutput != EOutput::Terminal)
    return;
  // exchange(0) resets the slot, so each status line shows the maximum since the previous one.
  const uint32_t nPeak = m_nPeak.exchange(0);
  const double dDb = nPeak > 0 ? 20.0 * std::log10(nPeak / 32768.0) : kFloorDb;
  const double dClamped = dDb < kFloorDb ? kFloorDb : dDb;
  // Example: peak 16384 gives 20·log10(0.5) ≈ -6.02 dB, and (-6.02 + 60) / 60 × 30 ≈ 26.99 rounds
  // to 27 '#' followed by 3 '.'. Peak 32768 fills all 30, and anything at or below -60 dB fills
  // none.
  const int nFilled = static_cast<int>(std::lround((dClamped - kFloorDb) / -kFloorDb * kBarWidth));
  std::string strBar(static_cast<size_t>(nFilled), '#');
  strBar.resize(kBarWidth, '.');
  // The number uses the unclamped level, so a peak quieter than -60 dB still shows its real value.
  const std::string strLevel =
      nPeak > 0 ? ConsoleTr("CConsoleObserver", QT_TRANSLATE_NOOP("CConsoleObserver", "%1 dB"),
                            {QLocale().toString(std::lround(dDb))})
                : ConsoleTr("CConsoleObserver", QT_TRANSLATE_NOOP("CConsoleObserver", "silence"));
  std::string strBands;
  for (auto& nBand : m_anBands) {
    const int32_t nLevel = nBand.exchange(0);
    // (level × 8 + 99) / 100 rounds up, so any non-zero level shows at least the lowest bar. Level
    // 1 gives 1, 50 gives 4, 100 gives 8, and 0 gives the blank.
    strBands += kBandGlyphs[(nLevel * 8 + 99) / 100];
  }
  char szLine[256];
  // Example: 3725 s prints as 01:02:05. Hours are not wrapped, and snprintf cuts the line to 255
  // bytes.
  std::snprintf(
      szLine, sizeof szLine, "%02lld:%02lld:%02lld  [%s] |%s| %s",
      static_cast<long long>(nElapsedSeconds / 3600), static_cast<long long>(nElapsedSeconds / 60 % 60),
      static_cast<long long>(nElapsedSeconds % 60), strBar.c_str(), strBands.c_str(), strLevel.c_str());
  std::lock_guard lock(m_outputMutex);
  std::fputs("\r\033[K", stdout);
  std::fputs(szLine, stdout);
  m_bStatusShown = true;
  std::fflush(stdout);
}

void CConsoleObserver::FinishStatus()
{
  std::lock_guard lock(m_outputMutex);
  if (m_bStatusShown) {
    // Ending the line with a newline keeps the last status visible instead of erasing it.
    std::fputc('\n', stdout);
    std::fflush(stdout);
    m_bStatusShown = false;
  }
}
