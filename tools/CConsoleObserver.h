#pragma once

// What the headless recorder prints.

#include "CSpectrumAnalyzer.h"
#include "IRecordObserver.h"

#include <array>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

// The headless recorder's view of a session: prints tracks and errors as they happen and keeps the
// latest level and spectrum for the status line, which the main thread draws. The spectrum comes from
// the same analysis as the window's meter, run on the capture thread's copy of each block.
// Event lines go to standard output, errors to standard error, each as one line: everything in them
// that a terminal would act on is written out visibly (ConsoleText), since most of it comes from
// outside (titles, file, server and device names).
class CConsoleObserver : public IRecordObserver {
public:
  enum class EOutput {
    Terminal, // stdout is a terminal: event lines, and a status line redrawn in place
    Lines,    // event lines only, each written whole (no carriage returns): for logs and scripts
    Quiet,    // errors only
  };
  explicit CConsoleObserver(EOutput eOutput);

  // Capture thread: folds the block's peak and band levels into the level slots (on a terminal only,
  // where the status line shows them). No printing, no allocation (the analysis gets its work
  // arrays in the constructor).
  void OnRecordData(const AudioBlockView& block) override;
  // Capture thread: prints the new track's path.
  void OnTrackOpened(const std::string& strPath) override;
  // Capture thread or main thread: prints the closed track and whether it was kept, deleted or lost.
  void OnTrackClosed(const std::string& strPath, ETrackEnd end, double dAudioSeconds) override;
  // Capture thread or main thread: keeps the finished track's title for its closing line, and prints
  // what could not be done (no tag, no new name).
  void OnTrackDetails(const std::string& strPath, const NowPlaying& info,
                      const std::string& strNote) override;
  // Capture thread: prints the replaced output folder.
  void OnOutputFolderChanged(const std::string& strFolder) override;
  // Capture thread: prints how much audio the driver lost.
  void OnAudioLost(double dLostSeconds) override;
  // Capture thread or main thread: prints the error and remembers that the session ended (the
  // recorder runs one session, so every error is its own).
  void OnSessionError(uint64_t nSessionId, const std::string& strMessage) override;

  // Main thread: prints a line (clearing the status line first on a terminal).
  void PrintLine(const std::string& strLine);
  // Main thread: prints a line on standard error, in every output mode.
  void PrintError(const std::string& strLine);
  // Main thread: draws the status line with the elapsed time and the peak level since the last
  // call; nothing unless the output is a terminal.
  void PrintStatus(int64_t nElapsedSeconds);
  // Main thread: ends the status line before the program's last messages.
  void FinishStatus();
  // True once a session error was reported.
  bool HasError() const { return m_bError.load(); }
  // Main thread, while no session runs: called (on the reporting thread) after each session error.
  void SetErrorHandler(std::function<void()> handler) { m_errorHandler = std::move(handler); }

private:
  void PrintLocked(const std::string& strLine);
  void PrintErrorLocked(const std::string& strLine);
  void ClearStatusLocked();

  const EOutput m_eOutput;
  static constexpr size_t kShownBands = 18; // the bands the window's meter shows

  std::atomic<uint32_t> m_nPeak{0}; // largest sample magnitude since the last status line, 0..32768
  // Highest level of each shown band since the last status line, 0..100.
  std::array<std::atomic<int32_t>, kShownBands> m_anBands{};
  CSpectrumAnalyzer m_analyzer; // used by the capture thread only
  std::atomic<bool> m_bError{false};
  std::function<void()> m_errorHandler;
  std::mutex m_outputMutex;     // one writer at a time on stdout
  bool m_bStatusShown = false;  // guarded by m_outputMutex
  std::string m_strClosingPath; // guarded by m_outputMutex: the track OnTrackDetails told of
  std::string m_strClosingTitle;
};
