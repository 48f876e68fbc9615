#pragma once

// Reading and replacing the small files the program keeps (settings, the saved output's name) where
// anything may stand at their names: a link, a FIFO, a device, a file far too large.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// The file's bytes, when the path names a regular file of at most nMaxBytes: opened without
// following a link and without waiting (a FIFO or a device is never read). Nothing otherwise.
std::optional<std::string> ReadRegularFile(const std::string& strPath, std::size_t nMaxBytes);

// Replaces the path itself with a new file: write fills a fresh private file beside it (its path is
// given; false means failure), which is then renamed over the path. Whatever stood at the path (a
// link to elsewhere, a FIFO) is replaced, never opened or written through, and a reader sees the old
// file or the new one. False when any step failed (the path is then as it was).
bool ReplaceFile(const std::string& strPath, const std::function<bool(const std::string& strNewFile)>& write);
// The same with the new file's bytes.
bool ReplaceFile(const std::string& strPath, const std::string& bytes);
// Writes the bytes into an existing file (not through a link), all of them; false on any failure.
bool WriteWholeFile(const std::string& strFile, const std::string& bytes);
