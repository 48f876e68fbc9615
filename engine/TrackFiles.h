#pragma once

// The output folder and the track files.

#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

class RecorderSettings;

// Folder texts and paths are UTF-8 and use '/'.
// These functions run on the capture thread as well as on the user-interface thread: they touch
// only the settings (whose folder text is guarded) and the file system, never a window.

struct TrackFileCloser {
  void operator()(std::FILE* pFile) const { std::fclose(pFile); }
};
using TrackFilePtr = std::unique_ptr<std::FILE, TrackFileCloser>;

// The folder used when none is stored: the user's music folder (created if missing) + "/Calderwave/";
// without one, the program's own folder + "/"; without that, the empty text.
std::string DefaultOutputFolder();

// A file name appended to a folder text, with a '/' between unless the text is empty or ends with '/'.
std::string JoinFolder(const std::string& strFolder, const std::string& strName);

// True when a file can be created in the folder. Probes with a fresh temporary name, so no file of
// the user's is ever touched.
bool ProbeFolderWritable(const std::string& strFolder);

// Makes SavedFold usable and returns it: a writable stored folder stays; a missing one is created
// (one level); otherwise the default folder replaces it in SavedFold (created by the next call) and
// *pReplaced (if given) is set to true. This is the one place that decides the folder tracks go to.
std::string EnsureOutputFolder(RecorderSettings& settings, bool* pReplaced = nullptr);

// "Recorded_" + local time as %Y%m%d_%H%M%S + strExtension; the time part is empty if the time cannot be
// formatted.
std::string TrackFileName(std::time_t tNow, const std::string& strExtension = ".mp3");

// The path for a track beginning now, in an output folder that exists (EnsureOutputFolder as needed).
// When the stored folder had to be replaced, *pReplacedFolder (if given) receives the folder that
// replaced it, for the caller to report; otherwise it is left empty.
std::string MakeTrackPath(RecorderSettings& settings, std::time_t tNow,
                          std::optional<std::string>* pReplacedFolder = nullptr,
                          const std::string& strExtension = ".mp3");

// Creates a new track file for unbuffered binary writing (each write goes to the file at once; the
// descriptor is readable too, so that the finished track can be read back through it), never
// opening an existing file: when strPath is
// taken, "_2", "_3", ... is added before its extension. Returns the file and its path in *pCreatedPath,
// or null with errno set.
TrackFilePtr CreateTrackFile(const std::string& strPath, std::string* pCreatedPath);

// True when strPath itself (a link is not followed) names the regular file open as nFd.
bool IsSameFile(const std::string& strPath, int nFd);

// True when the open track file no longer has a name on disk (it, or its folder, was deleted while
// it was written): whatever is written to it is lost.
bool IsTrackFileGone(std::FILE* pFile);

// Closes a track file and deletes it when discarding is on (IsAutoNoSave) and its recorded audio is
// shorter than NotSaveTime seconds. *pKept tells whether the file remains. Returns false (errno set)
// when closing failed: data that was still buffered did not reach the disk; the file is then kept.
bool CloseTrack(TrackFilePtr& pFile, const std::string& strPath, double dAudioSeconds,
                const RecorderSettings& settings, bool* pKept);
