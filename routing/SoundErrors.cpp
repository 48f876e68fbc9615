/*
 * Holds one process-wide receiver for sound failure texts behind a mutex, and formats device
 * errors into those texts.
 */
#include "SoundErrors.h"

#include <cstdio>
#include <mutex>

namespace {

std::mutex& HandlerMutex()
{
  static std::mutex mutex;
  return mutex;
}

SoundErrorHandler& Handler()
{
  static SoundErrorHandler handler;
  return handler;
}

} // namespace

void SetSoundErrorHandler(SoundErrorHandler handler)
{
  std::lock_guard lock(HandlerMutex());
  Handler() = std::move(handler);
}

void ReportSoundError(const std::string& strText)
{
  SoundErrorHandler handler;
  {
    std::lock_guard lock(HandlerMutex());
    // The handler is copied under the lock and called outside it, so a slow handler or one that
    // calls SetSoundErrorHandler cannot deadlock.
    handler = Handler();
  }
  if (handler)
    handler(strText);
  else
    std::fprintf(stderr, "%s\n", strText.c_str());
}

std::string FormatWaveError(bool bOutput, uint32_t nError, const std::string& strErrorText, const std::string& strLabel)
{
  char szCode[16];
  // Lower-case hexadecimal without a prefix: error 0x19 is written as "19".
  std::snprintf(szCode, sizeof szCode, "%x", nError);
  return std::string(bOutput ? "WAVEOUT:" : "WAVEIN:") + szCode + ":" + strErrorText + " " + strLabel;
}
