// Track names from the player's details, the rename that never replaces, and the ID3v2.4 tag read
// back with TagLib, with the audio frames unchanged.
#include "CScriptedDriver.h"
#include "CTestDirs.h"
#include "EncoderStream.h"
#include "Mp3Inspect.h"
#include "RecorderSettings.h"
#include "SoundServer.h"
#include "TrackEncoder.h"
#include "TrackNames.h"
#include "TrackTagger.h"

#include <gtest/gtest.h>

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads the whole file in binary mode, so no newline translation alters the bytes. A path that
// cannot be opened reads as an empty string.
std::string ReadAll(const std::string& strPath)
{
  std::ifstream in(strPath, std::ios::binary);
  // The extra parentheses around the first iterator keep this line from being parsed as a function
  // declaration.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& strPath, const std::string& strData)
{
  // The temporary stream truncates any existing file and is flushed and closed at the end of this
  // statement, so the bytes are on disk when the next line runs.
  std::ofstream(strPath, std::ios::binary) << strData;
}

// Encodes one second of a 440 Hz tone, in the scripted driver's default format, through the
// streaming encoder. The path is returned so that a call can be passed straight on to the next
// one. Failures are reported with EXPECT, so the test keeps running after them.
std::string EncodeTone(const std::string& strPath)
{
  const CScriptedDriver::Format format;
  const std::vector<uint8_t> pcm = MakeTone(440.0, 1.0, format);
  std::FILE* pFile = std::fopen(strPath.c_str(), "wb");
  EXPECT_NE(pFile, nullptr);
  EncoderStreamPtr pStream(OpenEncoderStream(128, format.nSampleRateHz, 44100));
  EXPECT_TRUE(
      EncodeBlock(pStream.get(), pcm.data(), pcm.size(), format.nChannels, format.nBitsPerSample, pFile));
  // Runs after the last block, so whatever the stream still holds reaches the file before it is
  // closed.
  EXPECT_TRUE(FlushEncoderStream(pStream.get(), pFile));
  std::fclose(pFile);
  return strPath;
}

// A track of the format made by the recorder's own encoder from dSeconds of a tone.
std::string EncodeTrack(int32_t nFormat, const std::string& strPath, double dSeconds)
{
  const CScriptedDriver::Format format;
  const std::vector<uint8_t> pcm = MakeTone(440.0, dSeconds, format);
  TrackFormat trackFormat;
  trackFormat.nFormat = nFormat;
  // "w+b" truncates the file and also leaves it readable, not only writable.
  std::FILE* pFile = std::fopen(strPath.c_str(), "w+b");
  EXPECT_NE(pFile, nullptr);
  // The track format's nFormat selects the encoder. The disk test below passes the MP3, FLAC and
  // Opus constants.
  const auto pEncoder = OpenTrackEncoder(trackFormat, format.nSampleRateHz);
  EXPECT_TRUE(pEncoder->Encode(pcm.data(), pcm.size(), format.nChannels, format.nBitsPerSample, pFile));
  EXPECT_TRUE(pEncoder->Finish(pFile));
  std::fclose(pFile);
  return strPath;
}

// Returns the first frame with the given ID as UTF-8 text, or an empty string when the tag has no
// such frame.
std::string Frame(TagLib::ID3v2::Tag* pTag, const char* szId)
{
  const auto& frames = pTag->frameListMap()[szId];
  return frames.isEmpty() ? std::string() : frames.front()->toString().to8Bit(true);
}

} // namespace

TEST(TrackNames, SanitisedStems)
{
  // 300 bytes of 'a' are cut to 191. The next case has 190 'b's and two é of two bytes each, 194
  // bytes in all. A cut at 191 would split the first é, so the whole character goes and 190 bytes
  // remain.
  const std::string strLong(300, 'a');
  const std::string strLongUtf8 = std::string(190, 'b') + "\xC3\xA9\xC3\xA9"; // cut inside an é
  const std::pair<std::string, std::string> cases[] = {
      {"Artist - Title", "Artist - Title"},
      {"AC/DC - Back/In Black", "AC-DC - Back-In Black"},
      {"Line\nbreak\ttab\x7f"
       "del",
       "Linebreaktabdel"},
      {"C1\xC2\x85"
       "control",
       "C1control"},
      {"bad\xFF\xFEutf8", "badutf8"},
      {"over\xE0\x80\xAFlong\xED\xA0\x80", "overlong"}, // an overlong '/' and a surrogate
      // Look-alikes: a right-to-left override that shows "evilexe.jpg.mp3", names that print as
      // nothing, isolates, a byte-order mark, spaces of other widths.
      {"evil\xE2\x80\xAEgpj.exe", "evilgpj.exe"},
      {"\xE2\x80\x8B\xE2\x80\x8C\xE2\x80\x8D\xE2\x81\xA0", ""},
      {"\xE3\x85\xA4\xEF\xB8\x8F\xF3\xA0\x80\x81", ""},
      {"x\xE2\x81\xA6y\xE2\x81\xA9\xE2\x80\x8Fz", "xyz"},
      {"\xEF\xBB\xBF"
       "bom\xC2\xAD",
       "bom"},
      {"a\xC2\xA0"
       "b\xE3\x80\x80",
       "a b"},
      {"\xE2\x80\x83\xE2\xA0\x80", ""},
      {"...hidden", "hidden"},
      {". . dots", ". dots"}, // only leading dots go, then the space before the next one
      {"..", ""},
      {"  spaced  ", "spaced"},
      {"", ""},
      {"Ünïcödé ♫", "Ünïcödé ♫"},
      {strLong, std::string(191, 'a')},
      {strLongUtf8, std::string(190, 'b')},
  };
  for (const auto& [strIn, strOut] : cases) {
    const std::string strStem = SanitiseTrackStem(strIn);
    EXPECT_EQ(strStem, strOut) << strIn;
    // Every stem must leave room for the longest counter suffix. For example, 191 bytes plus the 9
    // of "_9999.mp3" makes 200, and that must not exceed kMaxTrackNameBytes.
    EXPECT_LE(strStem.size() + std::string("_9999.mp3").size(), kMaxTrackNameBytes);
  }
}

TEST(TrackNames, PatternsFromDetails)
{
  NowPlaying info;
  info.strTitle = "Blue/Green";
  info.strArtist = "The Band";
  info.strAlbum = "First";
  info.nTrackNumber = 3;
  // This copy differs only by a missing album. It shows that one unknown field in the pattern
  // yields no name at all.
  NowPlaying noAlbum = info;
  noAlbum.strAlbum.clear();
  // An empty expected name means PatternTrackName gave up. "../%title%" becomes "..-Blue-Green"
  // once each slash turns into '-', and the leading dots are then stripped, leaving "-Blue-Green".
  const std::tuple<std::string, NowPlaying, std::string> cases[] = {
      {"%artist% - %title%", info, "The Band - Blue-Green.mp3"},
      {"%track%. %album% - %title%", info, "3. First - Blue-Green.mp3"},
      {"%album% - %title%", noAlbum, ""},                     // a detail not known: the time name stays
      {"", info, ""},                                         // no pattern
      {"100%% %title% %x%", info, "100% Blue-Green %x%.mp3"}, // %% is '%', unknown fields stay text
      {"%title", info, "%title.mp3"},
      {"../%title%", info, "-Blue-Green.mp3"},
  };
  for (const auto& [strPattern, details, strName] : cases)
    EXPECT_EQ(PatternTrackName(strPattern, details), strName) << strPattern;
}

TEST(TrackNames, RenameNeverReplaces)
{
  const std::string strFolder = CurrentTestDirs().MusicDir() + "/names";
  std::filesystem::create_directories(strFolder);
  WriteAll(strFolder + "/Song.mp3", "theirs");
  WriteAll(strFolder + "/Song_2.mp3", "theirs too");
  WriteAll(strFolder + "/Recorded_1.mp3", "ours");
  // Song.mp3 and Song_2.mp3 are both taken, so the counter moves on to _3. Neither existing file
  // may be overwritten.
  EXPECT_EQ(RenameTrackFile(strFolder + "/Recorded_1.mp3", "Song.mp3"), strFolder + "/Song_3.mp3");
  EXPECT_EQ(ReadAll(strFolder + "/Song.mp3"), "theirs");
  EXPECT_EQ(ReadAll(strFolder + "/Song_2.mp3"), "theirs too");
  EXPECT_EQ(ReadAll(strFolder + "/Song_3.mp3"), "ours");
  EXPECT_FALSE(std::filesystem::exists(strFolder + "/Recorded_1.mp3"));
  // A source that does not exist gives an empty string instead of a path.
  EXPECT_EQ(RenameTrackFile(strFolder + "/missing.mp3", "Other.mp3"), "");
}

TEST(TrackTagger, TagReadsBackAndAudioFramesStay)
{
  const std::string strPath = EncodeTone(CurrentTestDirs().MusicDir() + "/tagged.mp3");
  const std::string strAudio = ReadAll(strPath);
  const std::string strCover = CurrentTestDirs().Home() + "/cover.png";
  // The cover is an 8-byte PNG signature followed by 100 filler bytes. It is compared byte for
  // byte with the APIC picture below.
  const std::string strPng = std::string("\x89PNG\r\n\x1A\n", 8) + std::string(100, 'p');
  WriteAll(strCover, strPng);

  NowPlaying info;
  info.strTitle = "Ünïcode Title";
  info.strArtist = "Artist";
  info.strAlbum = "Album";
  info.nTrackNumber = 7;
  info.strArtUrl = "file://" + strCover;
  std::string strNote;
  const std::time_t tRecorded = 1700000000;
  // An empty return means the tag was written. strNote gathers problems that did not stop the
  // tagging, such as a cover that could not be used.
  ASSERT_EQ(WriteTrackTag(strPath, info, tRecorded, &strNote), "");
  EXPECT_EQ(strNote, "");

  const std::string strTagged = ReadAll(strPath);
  ASSERT_GT(strTagged.size(), strAudio.size());
  EXPECT_EQ(strTagged.substr(0, 3), "ID3");
  // Byte 3 of an ID3v2 header holds the major version.
  EXPECT_EQ(strTagged[3], 4) << "ID3v2.4";
  // The tag is placed in front of the audio, so the file's tail must equal the untagged encoding
  // exactly.
  EXPECT_EQ(strTagged.substr(strTagged.size() - strAudio.size()), strAudio) << "the frames are as encoded";

  TagLib::MPEG::File file(strPath.c_str());
  TagLib::ID3v2::Tag* pTag = file.ID3v2Tag();
  ASSERT_NE(pTag, nullptr);
  EXPECT_EQ(pTag->title().to8Bit(true), "Ünïcode Title");
  EXPECT_EQ(pTag->artist().to8Bit(true), "Artist");
  EXPECT_EQ(pTag->album().to8Bit(true), "Album");
  EXPECT_EQ(pTag->track(), 7u);
  char szTime[32];
  std::tm local{};
  // TDRC holds local time to the second, so the expected text is built here with localtime_r. A
  // fixed string would depend on the machine's time zone.
  localtime_r(&tRecorded, &local);
  std::strftime(szTime, sizeof szTime, "%Y-%m-%dT%H:%M:%S", &local);
  EXPECT_EQ(Frame(pTag, "TDRC"), szTime);
  EXPECT_EQ(Frame(pTag, "TSSE"), "Calderwave 3.0.0.0");
  const auto& pictures = pTag->frameListMap()["APIC"];
  ASSERT_EQ(pictures.size(), 1u);
  const auto* pPicture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(pictures.front());
  ASSERT_NE(pPicture, nullptr);
  EXPECT_EQ(pPicture->mimeType().to8Bit(), "image/png");
  EXPECT_EQ(std::string(pPicture->picture().data(), pPicture->picture().size()), strPng);
  // The tagged file must still decode as MP3.
  EXPECT_TRUE(DecodeMp3(strPath).bOk);
}

TEST(TrackTagger, NothingKnownStillGetsTimeAndEncoderAndFailuresKeepTheAudio)
{
  const std::string strPath = EncodeTone(CurrentTestDirs().MusicDir() + "/bare.mp3");
  NowPlaying info;
  // A non-file URL only adds a note; the tag is still written without a picture.
  info.strArtUrl = "https://example.invalid/cover.jpg"; // never fetched
  std::string strNote;
  ASSERT_EQ(WriteTrackTag(strPath, info, std::time(nullptr), &strNote), "");
  EXPECT_NE(strNote.find("not a local file"), std::string::npos) << strNote;
  TagLib::MPEG::File file(strPath.c_str());
  ASSERT_NE(file.ID3v2Tag(), nullptr);
  EXPECT_TRUE(file.ID3v2Tag()->title().isEmpty());
  EXPECT_EQ(Frame(file.ID3v2Tag(), "TSSE"), "Calderwave 3.0.0.0");
  EXPECT_FALSE(Frame(file.ID3v2Tag(), "TDRC").empty());

  // Not MP3 at all, or gone: reported, the file stays as it was.
  const std::string strJunk = CurrentTestDirs().MusicDir() + "/junk.mp3";
  WriteAll(strJunk, std::string(4000, 'x'));
  // The three-argument calls leave out the note. Junk bytes must yield a reason and stay exactly
  // as they were, and a path that does not exist must also yield a reason.
  EXPECT_NE(WriteTrackTag(strJunk, info, 0), "");
  EXPECT_EQ(ReadAll(strJunk), std::string(4000, 'x'));
  EXPECT_NE(WriteTrackTag(CurrentTestDirs().MusicDir() + "/gone.mp3", info, 0), "");
}

TEST(TrackTagger, CoversThatAreNoPlainFileAreANoteAndTheTagStays)
{
  const std::string strHome = CurrentTestDirs().Home();
  const std::string strFifo = strHome + "/cover.fifo";
  // The FIFO has no writer. A blocking open would hang, so the "not a file" result also shows that
  // the open did not block.
  ASSERT_EQ(mkfifo(strFifo.c_str(), 0600), 0);
  const std::string strHuge = strHome + "/huge.png";
  WriteAll(strHuge, std::string("\x89PNG\r\n\x1A\n", 8));
  // Extending the file with resize_file fills it with zeros up to 17 MiB. That is past the 16 MiB
  // limit, yet the file still starts with a PNG signature.
  std::filesystem::resize_file(strHuge, 17u * 1024 * 1024);
  const std::pair<std::string, std::string> cases[] = {
      {"/proc/self/mem", "could not be read"}, // a regular file by its type, unreadable at offset 0
      {strFifo, "not a file"},                 // opened without blocking, refused by its type
      {"/dev/zero", "not a file"},
      {strHome, "not a file"},
      {strHuge, "larger than 16 MiB"},
      {strHome + "/none.png", "missing"},
  };
  for (const auto& [strCover, strWhy] : cases) {
    SCOPED_TRACE(strCover);
    // The track is re-encoded for every case. Reopening with "wb" truncates the file, so no case
    // sees the tag left by an earlier one.
    const std::string strPath = EncodeTone(CurrentTestDirs().MusicDir() + "/cover-case.mp3");
    NowPlaying info;
    info.strTitle = "Still Tagged";
    info.strArtUrl = "file://" + strCover;
    std::string strNote;
    EXPECT_EQ(WriteTrackTag(strPath, info, 0, &strNote), "");
    EXPECT_NE(strNote.find(strWhy), std::string::npos) << strNote;
    TagLib::MPEG::File file(strPath.c_str());
    ASSERT_NE(file.ID3v2Tag(), nullptr);
    EXPECT_EQ(file.ID3v2Tag()->title().to8Bit(true), "Still Tagged");
    // Each unusable cover gives a note and no APIC frame, but the title is still written.
    EXPECT_TRUE(file.ID3v2Tag()->frameListMap()["APIC"].isEmpty());
  }
}

TEST(TrackTagger, NeverWritesThroughALinkThatReplacedTheTrack)
{
  const std::string strFolder = CurrentTestDirs().MusicDir() + "/link";
  std::filesystem::create_directories(strFolder);
  const std::string strPath = EncodeTone(strFolder + "/track.mp3");
  const std::string strAudio = ReadAll(strPath);
  // This descriptor is opened before the swap, so it keeps referring to the recorded file after
  // the rename.
  const int nFd = open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(nFd, 0);
  // While the track waits for its tag, its name comes to point at someone else's file.
  const std::string strVictim = CurrentTestDirs().Home() + "/victim.mp3";
  WriteAll(strVictim, strAudio);
  const std::string strMoved = strFolder + "/moved.mp3";
  ASSERT_EQ(rename(strPath.c_str(), strMoved.c_str()), 0);
  // The old name is now a symlink to a file outside the music folder, while the recorded file
  // lives on as moved.mp3.
  ASSERT_EQ(symlink(strVictim.c_str(), strPath.c_str()), 0);

  NowPlaying info;
  info.strTitle = "Title";
  // The fifth argument passes the descriptor. Since the name no longer leads to the descriptor's
  // file, the call must refuse with a reason.
  EXPECT_NE(WriteTrackTag(strPath, info, 0, nullptr, nFd), "");
  close(nFd);
  EXPECT_TRUE(std::filesystem::is_symlink(strPath)) << "the link stays a link";
  EXPECT_EQ(ReadAll(strVictim), strAudio) << "the file it points to is untouched";
  EXPECT_EQ(ReadAll(strMoved), strAudio);
  // Nothing left beside it: the link, and the recorded file under its new name.
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(strFolder), std::filesystem::directory_iterator()),
      2);

  // Without a descriptor the name is opened without following the link.
  EXPECT_NE(WriteTrackTag(strPath, info, 0), "");
  // The refusal without a descriptor also leaves the linked-to file unchanged.
  EXPECT_EQ(ReadAll(strVictim), strAudio);
}

// A nearly full disk (a small tmpfs over the folder, filled up to what the row leaves free) while a
// track gets its tag and a large cover: the track is either tagged and whole, or kept byte for byte
// as it was, untagged, with the reason; never a header announcing blocks the file does not hold.
TEST(TrackTagger, NearlyFullDiskNeverDamagesTheTrack)
{
  const std::string strDisk = CurrentTestDirs().MusicDir() + "/small-disk";
  std::filesystem::create_directories(strDisk);
  // A 2 MiB tmpfs mounted over the folder makes the disk nearly full on demand. The mount's errors
  // are discarded, and the test is skipped when it fails.
  if (RunCommand("mount -t tmpfs -o size=2m tmpfs " + ShellQuote(strDisk) + " 2>/dev/null") != 0)
    GTEST_SKIP() << "mounting a small file system needs root";
  // A cover as large as a player's (about 360 kB of noise, which PNG cannot make smaller).
  const std::string strCover = CurrentTestDirs().Home() + "/cover-360k.png";
  // The geq filter gives every pixel random channel values, so the PNG stays large.
  ASSERT_EQ(RunCommand("ffmpeg -nostdin -v error -f lavfi -i "
                       "'nullsrc=s=495x495,geq=r=random(1)*255:g=random(2)*255:b=random(3)*255' "
                       "-frames:v 1 " +
                       ShellQuote(strCover)),
            0);
  const auto nCoverBytes = static_cast<size_t>(std::filesystem::file_size(strCover));
  struct Format {
    int32_t nFormat;
    const char* szExtension;
  };
  const Format formats[] = {{RecorderSettings::kFormatMp3, ".mp3"},
                            {RecorderSettings::kFormatFlac, ".flac"},
                            {RecorderSettings::kFormatOpus, ".opus"}};
  // Bytes left free when the track is tagged; 0: the whole disk (room for the copy and the cover).
  const long freeBytes[] = {0, 260000, 150000, 40000};
  for (const Format& format : formats) {
    for (const long nFree : freeBytes) {
      const std::string strPath = strDisk + "/track" + format.szExtension;
      SCOPED_TRACE(strPath + " with " + std::to_string(nFree) + " bytes free");
      EncodeTrack(format.nFormat, strPath, 3.0);
      const std::string strUntagged = ReadAll(strPath);
      const double dSeconds = ProbeAudioSeconds(strPath);
      const DecodedAudio untagged = DecodeMp3WithFfmpeg(strPath);
      ASSERT_GT(dSeconds, 2.9);
      const std::string strFiller = strDisk + "/filler";
      if (nFree > 0) {
        struct statvfs disk {};
        ASSERT_EQ(statvfs(strDisk.c_str(), &disk), 0);
        // f_bavail times f_frsize gives the bytes available to an unprivileged writer. For
        // example, with 1,000,000 available and nFree 150,000, the filler written below is 850,000
        // bytes.
        const long nAvailable = static_cast<long>(disk.f_bavail * disk.f_frsize);
        ASSERT_GT(nAvailable, nFree);
        WriteAll(strFiller, std::string(static_cast<size_t>(nAvailable - nFree), 'f'));
      }
      NowPlaying info;
      info.strTitle = "Title";
      info.strArtUrl = "file://" + strCover;
      std::string strNote;
      const std::string strWhy = WriteTrackTag(strPath, info, 0, &strNote);
      // The filler is removed right after tagging, so the checks below and the next row start with
      // the disk free.
      std::filesystem::remove(strFiller);
      std::printf("%s, %ld bytes free: %s\n", format.szExtension, nFree,
                  strWhy.empty() ? "tagged" : strWhy.c_str());

      // Only the whole-disk row must succeed. With less room, either outcome is accepted as long
      // as the branch below holds.
      if (nFree == 0) {
        EXPECT_EQ(strWhy, "") << "room enough: tagged";
      }
      if (strWhy.empty()) {
        // A tagged file must have grown by about the size of the cover. The 8192-byte slack allows
        // for how the cover is stored.
        EXPECT_GT(ReadAll(strPath).size(), strUntagged.size() + nCoverBytes - 8192)
            << "tagged with the cover";
      } else {
        EXPECT_NE(strWhy.find("the track is kept untagged"), std::string::npos) << strWhy;
        EXPECT_EQ(ReadAll(strPath) == strUntagged, true) << "the untagged track, byte for byte";
      }
      // Whole either way: the header's length, every frame decoded, no complaint.
      EXPECT_NEAR(ProbeAudioSeconds(strPath), dSeconds, 0.001);
      std::string strComplaints;
      // ffmpeg's complaints are collected, and any warning about the stream fails the check on the
      // next lines.
      const DecodedAudio audio = DecodeMp3WithFfmpeg(strPath, &strComplaints);
      EXPECT_TRUE(audio.bOk);
      EXPECT_EQ(strComplaints, "");
      // Identical samples show that tagging, or falling back, changed no audio.
      EXPECT_EQ(audio.samples, untagged.samples);
      if (format.nFormat == RecorderSettings::kFormatFlac) {
        std::string strTest;
        // For FLAC, flac -t also checks the stream's own integrity, quietly, with its output
        // captured for the failure message.
        EXPECT_EQ(RunCommand("flac -t -s " + ShellQuote(strPath) + " 2>&1", &strTest), 0) << strTest;
      }
      std::filesystem::remove(strPath);
      // An empty folder after the track is removed means no temporary copy was left behind by
      // either outcome.
      EXPECT_TRUE(std::filesystem::is_empty(strDisk)) << "no copy left behind";
    }
  }
  // The unmount must succeed, so the small file system does not stay mounted over the test's music
  // folder.
  EXPECT_EQ(RunCommand("umount " + ShellQuote(strDisk)), 0);
}
