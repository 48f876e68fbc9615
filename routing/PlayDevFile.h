#pragma once

#include <cstddef>
#include <string>

// "PlayDev.ini": the name of the user's own default playback device, saved at start-up and read
// back at exit and by the monitoring pipe. Not an INI file: the name as UTF-16LE text, without
// byte-order mark, terminator or line end.

// The file lives only in the user's data folder, $XDG_DATA_HOME/Temp/PlayDev.ini (default
// ~/.local/share/Temp): never in the current folder, where anyone may have put a file or a link of
// that name.
// Where the file is written, the folders made when missing; empty when there is no data folder
// (neither XDG_DATA_HOME nor HOME is set) or the folder cannot be made.
std::string PlayDevWritePath();
// Where the file is read; empty when there is no data folder.
std::string PlayDevReadPath();
// Whether there is a data folder to keep the file in.
bool HasPlayDevFolder();

// Replaces the file with one holding the name: a new file renamed over it, so that nothing standing
// at the name (a link, a FIFO) is ever written through. Returns false when it cannot be written.
bool WritePlayDev(const std::u16string& strName);
// Reads the first line: at most nMaxChars UTF-16 characters, ending after a line feed (which stays
// in the text) or at the end of the file. Returns false when there is no regular file to read: only
// a regular file is read (opened without following a link and without waiting), and at most 4 KiB
// of it.
bool ReadPlayDevLine(size_t nMaxChars, std::u16string& strLine);

// The saved device name when the file holds a usable one: the first line without its line feed.
// A missing, empty or damaged file (an odd number of bytes, control characters, a half of a UTF-16
// pair standing alone) and a name of the virtual device itself all count as "nothing saved", so
// that a broken file never leads the user's sound onto the virtual device.
bool ReadSavedPlaybackDevice(std::u16string& strName);

// Whether a device name is the virtual device's own ("Brindlecast Recorder" in it).
bool IsVirtualDeviceName(const std::u16string& strName);

// Conversions between the device layer's UTF-8 and the file's UTF-16 (invalid input is replaced).
std::u16string Utf8ToUtf16(const std::string& str);
std::string Utf16ToUtf8(const std::u16string& str);
