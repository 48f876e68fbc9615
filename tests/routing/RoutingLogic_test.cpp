#include "CExitSignals.h"
#include "CInstanceLock.h"
#include "CPipe.h"
#include "CTestDirs.h"
#include "CWaveFakeBackend.h"
#include "CWavePulseBackend.h"
#include "EndpointSwitcher.h"
#include "EndsInTime.h"
#include "PlayDevFile.h"
#include "RoutingTestSupport.h"
#include "SoundErrors.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

std::string PlayDevPath()
{
  return CurrentTestDirs().DataDir() + "/Temp/PlayDev.ini";
}

std::string Utf16LeBytes(const std::u16string& str)
{
  std::string bytes;
  for (char16_t c : str) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

void SavePlayDev(const std::u16string& strName)
{
  ASSERT_TRUE(WritePlayDev(strName));
}

} // namespace

// PlayDev.ini is only ever the regular file in the user's data folder: whatever else stands at its
// name is neither waited on, nor read, nor written through; it is replaced by the next save.
TEST(PlayDevFile, OnlyARegularFileIsReadAndNothingIsWrittenThroughALink)
{
  const std::string strPath = PlayDevWritePath();
  const std::string strElsewhere = CurrentTestDirs().Home() + "/elsewhere";
  struct Case {
    const char* szWhat;
    std::function<void()> make;
    bool bWritable;
  };
  const Case cases[] = {
      {"a FIFO", [&] { mkfifo(strPath.c_str(), 0600); }, true},
      {"a link to a file elsewhere",
       [&] {
         std::ofstream(strElsewhere, std::ios::binary) << Utf16LeBytes(u"Speakers");
         EXPECT_EQ(symlink(strElsewhere.c_str(), strPath.c_str()), 0);
       },
       true},
      {"a link to nothing", [&] { EXPECT_EQ(symlink(strElsewhere.c_str(), strPath.c_str()), 0); }, true},
      {"a folder", [&] { std::filesystem::create_directory(strPath); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.szWhat);
    std::filesystem::remove(strElsewhere);
    c.make();
    std::u16string strName;
    bool bRead = true;
    EXPECT_TRUE(EndsInTime([&] { bRead = ReadSavedPlaybackDevice(strName); }, strPath));
    EXPECT_FALSE(bRead);
    EXPECT_TRUE(EndsInTime([&] { bRead = ReadPlayDevLine(99, strName); }, strPath));
    EXPECT_FALSE(bRead);
    bool bWritten = false;
    EXPECT_TRUE(EndsInTime([&] { bWritten = WritePlayDev(u"Headset"); }, strPath));
    EXPECT_EQ(bWritten, c.bWritable);
    if (c.bWritable) {
      EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(strPath)));
      EXPECT_EQ(ReadBytes(strPath), Utf16LeBytes(u"Headset"));
    }
    EXPECT_EQ(ReadBytes(strElsewhere), std::string(c.szWhat).find("a file") != std::string::npos
                                           ? Utf16LeBytes(u"Speakers")
                                           : std::string());
    std::filesystem::remove_all(strPath);
  }
}

// Without a data folder (neither XDG_DATA_HOME nor HOME) the file is neither written nor read in the
// current folder, where a link or a file of someone else's may wait, and the default output stays.
TEST(PlayDevFile, WithoutADataFolderNothingIsSavedAndTheDefaultStays)
{
  const std::string strHome = CurrentTestDirs().Home();
  const std::string strCwd = strHome + "/cwd";
  std::filesystem::create_directory(strCwd);
  std::ofstream(strHome + "/victim") << "root's";
  std::filesystem::create_symlink(strHome + "/victim", strCwd + "/PlayDev.ini");
  const std::string strOldCwd = std::filesystem::current_path();
  const std::string strData = std::getenv("XDG_DATA_HOME");
  const std::string strHomeVar = std::getenv("HOME");
  std::filesystem::current_path(strCwd);
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");

  CWaveFakeBackend fake;
  fake.AddOutputDevice("Speakers", "speakers");
  fake.AddOutputDevice("Brindlecast Recorder", "brindlecast_recorder");
  fake.SetDefaultEndpoint("speakers");
  EXPECT_FALSE(HasPlayDevFolder());
  EXPECT_EQ(PlayDevWritePath(), "");
  EXPECT_FALSE(WritePlayDev(u"Speakers"));
  std::u16string strName;
  EXPECT_FALSE(ReadSavedPlaybackDevice(strName));
  SwitchPlaybackToVirtualDevice(fake);
  EXPECT_EQ(fake.DefaultEndpoint(), "speakers");

  setenv("XDG_DATA_HOME", strData.c_str(), 1);
  setenv("HOME", strHomeVar.c_str(), 1);
  std::filesystem::current_path(strOldCwd);
  EXPECT_EQ(ReadBytes(strHome + "/victim"), "root's");
  EXPECT_TRUE(std::filesystem::is_symlink(strCwd + "/PlayDev.ini"));
}

// Device names from the server go into the loopback module's argument text: a name that could end
// its value and add arguments of its own is refused, and both streams carry the mark that finds a
// link left behind.
TEST(ServerLayer, MonitorLinkArgumentTakesOnlyPlainDeviceNames)
{
  const std::string strArgument =
      CWavePulseBackend::MonitorLinkArgument("brindlecast_recorder.monitor", "alsa_output.pci-0000_00_1f.3.analog-stereo", 40);
  EXPECT_EQ(strArgument.rfind("source=brindlecast_recorder.monitor sink=alsa_output.pci-0000_00_1f.3.analog-stereo "
                              "latency_msec=40 source_dont_move=true sink_dont_move=true ",
                              0),
            0u)
      << strArgument;
  EXPECT_NE(strArgument.find("sink_input_properties=\"media.name='Monitoring output' application.name=Calderwave "
                             "calderwave.monitor=1 node.passive=true node.latency=1024/44100\""),
            std::string::npos);
  EXPECT_NE(strArgument.find("source_output_properties=\"media.name='Monitoring input' application.name=Calderwave "
                             "calderwave.monitor=1 node.passive=true node.latency=1024/44100\""),
            std::string::npos);
  for (const char* szHostile : {"", "speakers sink=other", "a\"b", "a'b", "a=b", "x\ny", "speakers\\"})
    EXPECT_EQ(CWavePulseBackend::MonitorLinkArgument("brindlecast_recorder.monitor", szHostile, 40), "") << szHostile;
  EXPECT_EQ(CWavePulseBackend::MonitorLinkArgument(std::string(300, 'a'), "speakers", 40), "");
  EXPECT_EQ(FormatWaveError(true, 0x102, "There is no such device.", "in start()"),
            "WAVEOUT:102:There is no such device. in start()");
}

TEST(PipeDevices, OutputChoice)
{
  const std::string strLong40 = "Realtek High Definition Audio Speakers X"; // 40 characters
  ASSERT_EQ(strLong40.size(), 40u);
  struct Case {
    const char* szWhat;
    std::vector<std::string> descriptions;
    std::u16string strSaved;
    int nExpected;
  };
  const std::vector<Case> cases = {
      {"empty pattern: first acceptable", {"Brindlecast Recorder", "Virtual Cable", "Speakers"}, u"", 2},
      {"40-character name matches by its first 30",
       {"Speakers", "HDMI Output", strLong40},
       Utf8ToUtf16(strLong40),
       2},
      {"12-character name gives an 11-character pattern", {"Speakers", "USB Headset 2"}, u"USB Headset9", 1},
      {"no match: first acceptable", {"Brindlecast Recorder", "HDMI Output", "Speakers"}, u"USB Headset", 1},
      {"virtual or fake in any case never chosen",
       {"FaKe Speakers", "my VIRTUAL out", "Speakers"},
       u"FaKe Speakers",
       2},
      {"the fragment only in another case is not excluded",
       {"Speakers", "brindlecast out"},
       u"brindlecast out",
       1},
      {"saved virtual device: first acceptable",
       {"Brindlecast Recorder", "Speakers"},
       u"Brindlecast Recorder",
       1},
      {"nothing acceptable: the first that is not the virtual device",
       {"Brindlecast Recorder", "Virtual One"},
       u"Speakers",
       1},
      {"only the virtual device: none (it must not play into itself)", {"Brindlecast Recorder"}, u"", -1},
      {"no devices: none", {}, u"Speakers", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.szWhat);
    SavePlayDev(c.strSaved);
    CWaveFakeBackend fake;
    for (const std::string& strDescription : c.descriptions)
      fake.AddOutputDevice(strDescription);
    EXPECT_EQ(
        ChooseOutputDevice(Descriptions(fake.Devices(CWaveBackend::EDirection::Output)), ReadOutputDevicePattern()),
        c.nExpected);
  }
}

TEST(PipeDevices, PatternComesFromTheFirstLineOfPlayDev)
{
  EXPECT_EQ(ReadOutputDevicePattern(), u""); // no file
  SavePlayDev(u"Speakers\nsecond line");
  EXPECT_EQ(ReadOutputDevicePattern(), u"Speakers"); // 9 read with the line feed, cut to 8
  SavePlayDev(u"");
  EXPECT_EQ(ReadOutputDevicePattern(), u"");
  SavePlayDev(std::u16string(120, u'x'));
  EXPECT_EQ(ReadOutputDevicePattern(), std::u16string(30, u'x'));
}

TEST(PipeDevices, InputChoice)
{
  struct Case {
    std::vector<std::string> names;
    int nExpected;
  };
  const std::vector<Case> cases = {
      {{"Brindlecast MIDI In", "Monitor of Brindlecast Recorder"}, 1},
      {{"Brindlecast midi thing", "Monitor of Speakers", "x Brindlecast"}, 2},
      {{"Monitor of Speakers"}, -1},
      {{"monitor of brindlecast recorder"}, -1},
      {{}, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseInputDevice(c.names), c.nExpected);
}

class EndpointSwitching : public ::testing::Test {
protected:
  void SetUp() override
  {
    m_fake.AddOutputDevice("Speakers", "speakers");
    m_fake.AddOutputDevice("Brindlecast Recorder", "brindlecast_recorder");
    m_fake.SetDefaultEndpoint("speakers");
  }
  // The operations run on the wave layer the test picked (m_fake unless it picked another).
  void SwitchPlaybackToVirtualDevice() { ::SwitchPlaybackToVirtualDevice(*m_pBackend); }
  void RestorePlaybackDevice() { ::RestorePlaybackDevice(*m_pBackend); }
  void Use(CWaveBackend& backend) { m_pBackend = &backend; }

  CWaveFakeBackend m_fake;
  CWaveBackend* m_pBackend = &m_fake;
};

TEST_F(EndpointSwitching, SwitchSavesTheNameByteForByteAndRestoreSwitchesBack)
{
  SwitchPlaybackToVirtualDevice();
  EXPECT_EQ(m_fake.DefaultEndpoint(), "brindlecast_recorder");
  EXPECT_EQ(ReadBytes(PlayDevPath()), std::string("S\0p\0e\0a\0k\0e\0r\0s\0", 16));
  RestorePlaybackDevice();
  EXPECT_EQ(m_fake.DefaultEndpoint(), "speakers");
}

TEST_F(EndpointSwitching, EdgeCasesOfSavingAndRestoring)
{
  // Without the virtual endpoint nothing is switched, but the name is saved.
  CWaveFakeBackend plain;
  plain.AddOutputDevice("Speakers", "speakers");
  plain.SetDefaultEndpoint("speakers");
  Use(plain);
  SwitchPlaybackToVirtualDevice();
  EXPECT_EQ(plain.DefaultEndpoint(), "speakers");
  EXPECT_EQ(ReadBytes(PlayDevPath()), Utf16LeBytes(u"Speakers"));
  Use(m_fake);

  // No default endpoint: the file never holds an empty name; the first real output is saved and
  // restored.
  ASSERT_EQ(std::remove(PlayDevPath().c_str()), 0);
  m_fake.SetDefaultEndpoint("");
  SwitchPlaybackToVirtualDevice();
  EXPECT_EQ(ReadBytes(PlayDevPath()), Utf16LeBytes(u"Speakers"));
  RestorePlaybackDevice();
  EXPECT_EQ(m_fake.DefaultEndpoint(), "speakers");

  // A trailing line feed is ignored; the first endpoint containing the name wins.
  CWaveFakeBackend several;
  several.AddOutputDevice("USB Speakers", "usb");
  several.AddOutputDevice("Speakers", "speakers");
  Use(several);
  SavePlayDev(u"Speakers\n");
  RestorePlaybackDevice();
  EXPECT_EQ(several.DefaultEndpoint(), "usb");
  Use(m_fake);

  // A name longer than 199 characters is cut to 199.
  CWaveFakeBackend longName;
  longName.AddOutputDevice(std::string(250, 'n'), "long");
  longName.SetDefaultEndpoint("long");
  Use(longName);
  SwitchPlaybackToVirtualDevice();
  EXPECT_EQ(ReadBytes(PlayDevPath()).size(), 398u);
  Use(m_fake);
}

TEST_F(EndpointSwitching, VirtualDeviceAlreadyDefaultKeepsTheUsersSavedDevice)
{
  // An earlier run was killed while switched: its saved name still leads back to the user's device.
  SavePlayDev(u"Speakers");
  m_fake.SetDefaultEndpoint("brindlecast_recorder");
  SwitchPlaybackToVirtualDevice();
  EXPECT_EQ(ReadBytes(PlayDevPath()), Utf16LeBytes(u"Speakers"));
  RestorePlaybackDevice();
  EXPECT_EQ(m_fake.DefaultEndpoint(), "speakers");

  // Without such a file the virtual device's own name is never saved: the first real output is,
  // and becomes the default at exit.
  ASSERT_EQ(std::remove(PlayDevPath().c_str()), 0);
  m_fake.SetDefaultEndpoint("brindlecast_recorder");
  SwitchPlaybackToVirtualDevice();
  EXPECT_EQ(ReadBytes(PlayDevPath()), Utf16LeBytes(u"Speakers"));
  RestorePlaybackDevice();
  EXPECT_EQ(m_fake.DefaultEndpoint(), "speakers");
}

// A file left empty, cut or overwritten by a crash counts as missing, and a saved device that is
// gone does not keep the user's sound on the virtual device: the first real output (not the
// virtual device, not a monitor) takes its place.
TEST_F(EndpointSwitching, DamagedFileOrVanishedDeviceRestoresTheFirstRealOutput)
{
  CWaveFakeBackend fake;
  fake.AddOutputDevice("Monitor of Dock", "dock.monitor");
  fake.AddOutputDevice("Brindlecast Recorder", "brindlecast_recorder");
  fake.AddOutputDevice("Headset", "headset");
  fake.AddOutputDevice("Speakers", "speakers");
  Use(fake);
  struct Case {
    const char* szWhat;
    std::string bytes; // the file's content; "-" for no file
    const char* szDefaultAfter;
  };
  const std::vector<Case> cases = {
      {"saved device present", Utf16LeBytes(u"Speakers"), "speakers"},
      {"empty file", "", "headset"},
      {"no file", "-", "headset"},
      {"odd byte count", Utf16LeBytes(u"Speakers") + "x", "headset"},
      {"control characters", std::string("S\0\x01\0", 4), "headset"},
      {"half a UTF-16 pair", std::string("S\0\x00\xD8", 4), "headset"},
      {"the virtual device's name", Utf16LeBytes(u"Brindlecast Recorder"), "headset"},
      {"a device that is gone", Utf16LeBytes(u"USB Headphones"), "headset"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.szWhat);
    std::remove(PlayDevWritePath().c_str());
    if (c.bytes != "-")
      std::ofstream(PlayDevPath(), std::ios::binary | std::ios::trunc) << c.bytes;
    fake.SetDefaultEndpoint("brindlecast_recorder");
    RestorePlaybackDevice();
    EXPECT_EQ(fake.DefaultEndpoint(), c.szDefaultAfter);
    // A start while the virtual device is the default saves a real output in place of a damaged
    // file (a usable name is kept: its device may come back).
    fake.SetDefaultEndpoint("brindlecast_recorder");
    SwitchPlaybackToVirtualDevice();
    const std::string strSaved = ReadBytes(PlayDevPath());
    std::u16string strName;
    EXPECT_TRUE(ReadSavedPlaybackDevice(strName)) << strSaved;
    if (c.bytes != Utf16LeBytes(u"USB Headphones") && c.bytes != Utf16LeBytes(u"Speakers")) {
      EXPECT_EQ(strSaved, Utf16LeBytes(u"Headset"));
    }
  }
}

// Only the streams that followed the default go to the virtual device, and only those on the
// virtual device come back: a stream on the headset stays on the headset throughout.
TEST_F(EndpointSwitching, StreamsPlacedByTheUserStayWhereTheyAre)
{
  m_fake.AddOutputDevice("Headset", "headset");
  const int nFollowing = m_fake.AddPlaybackStream("speakers");
  const int nOnHeadset = m_fake.AddPlaybackStream("headset");
  SwitchPlaybackToVirtualDevice();
  EXPECT_EQ(m_fake.PlaybackStreamEndpoint(nFollowing), "brindlecast_recorder");
  EXPECT_EQ(m_fake.PlaybackStreamEndpoint(nOnHeadset), "headset");
  const int nStartedMeanwhile = m_fake.AddPlaybackStream("brindlecast_recorder");
  RestorePlaybackDevice();
  EXPECT_EQ(m_fake.DefaultEndpoint(), "speakers");
  EXPECT_EQ(m_fake.PlaybackStreamEndpoint(nFollowing), "speakers");
  EXPECT_EQ(m_fake.PlaybackStreamEndpoint(nStartedMeanwhile), "speakers");
  EXPECT_EQ(m_fake.PlaybackStreamEndpoint(nOnHeadset), "headset");
}

TEST_F(EndpointSwitching, NoServerChangesNothing)
{
  SavePlayDev(u"Speakers");
  m_fake.SetServerAvailable(false);
  SwitchPlaybackToVirtualDevice();
  RestorePlaybackDevice();
  EXPECT_EQ(ReadBytes(PlayDevPath()), Utf16LeBytes(u"Speakers"));
  EXPECT_TRUE(m_fake.DefaultEndpointCalls().empty());
  // No file at exit: the real default stays what it is (it may be set again, which changes nothing).
  m_fake.SetServerAvailable(true);
  ASSERT_EQ(std::remove(PlayDevPath().c_str()), 0);
  RestorePlaybackDevice();
  EXPECT_EQ(m_fake.DefaultEndpoint(), "speakers");
  for (const std::string& strId : m_fake.DefaultEndpointCalls())
    EXPECT_EQ(strId, "speakers");
}

// A connection's view of the default can lag behind the session manager's (PipeWire): the server
// may still name the user's output while the virtual device is the default. The exit sets the
// saved output all the same.
TEST_F(EndpointSwitching, ExitSetsTheSavedOutputEvenWhenTheServerAlreadyNamesIt)
{
  SavePlayDev(u"Speakers");
  RestorePlaybackDevice();
  ASSERT_FALSE(m_fake.DefaultEndpointCalls().empty());
  EXPECT_EQ(m_fake.DefaultEndpointCalls().back(), "speakers");
}

// The restore says whether it worked: only when the server, asked again afterwards, names the output
// as its default (the guardian tries again until then).
TEST(EndpointRestore, SaysWhetherTheServerNamesTheOutputAsTheDefault)
{
  // A server that says yes and keeps its default.
  struct CDeafBackend : CWaveFakeBackend {
    bool SetDefaultRenderEndpoint(const std::string&) override { return true; }
  };
  struct Case {
    const char* szWhat;
    std::function<void(CWaveFakeBackend&)> prepare;
    bool bDeaf;
    bool bRestored;
  };
  const Case cases[] = {
      {"the server follows", [](CWaveFakeBackend&) {}, false, true},
      {"no server answers", [](CWaveFakeBackend& fake) { fake.SetServerAvailable(false); }, false, false},
      {"the server refuses", [](CWaveFakeBackend& fake) { fake.FailSetDefault(true); }, false, false},
      {"the server says yes and keeps the virtual device", [](CWaveFakeBackend&) {}, true, false},
      {"no real output", [](CWaveFakeBackend& fake) { fake.RemoveOutputDevice("speakers"); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.szWhat);
    CDeafBackend deaf;
    CWaveFakeBackend plain;
    CWaveFakeBackend& fake = c.bDeaf ? deaf : plain;
    fake.AddOutputDevice("Speakers", "speakers");
    fake.AddOutputDevice("Brindlecast Recorder", "brindlecast_recorder");
    fake.SetDefaultEndpoint("brindlecast_recorder");
    SavePlayDev(u"Speakers");
    c.prepare(fake);
    EXPECT_EQ(RestorePlaybackDevice(fake), c.bRestored);
  }
}

// Without XDG_RUNTIME_DIR the lock and the window's socket live in a private folder of the user's
// own in the temporary folder: names another user made first (the old shared names in /tmp, a
// folder, a link, a FIFO) never make a start say "already running" or take the socket; a folder that
// is not private is refused with a reason.
TEST(InstanceLock, PrivateRuntimeFolderWithoutXdgRuntimeDir)
{
  const std::string strRuntime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
  const std::string strOldTemp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  const std::string strTemp = CurrentTestDirs().Home() + "/tmp";
  const std::string strUid = std::to_string(getuid());
  const std::string strFolder = strTemp + "/calderwave-" + strUid;
  unsetenv("XDG_RUNTIME_DIR");
  setenv("TMPDIR", strTemp.c_str(), 1);
  struct Case {
    const char* szWhat;
    std::function<void()> make;
    const char* szProblem; // nullptr: the lock is taken
  };
  const Case cases[] = {
      {"nothing there", [] {}, nullptr},
      {"the old shared names taken",
       [&] {
         std::filesystem::create_directory(strTemp + "/calderwave-" + strUid + ".lock");
         mkfifo((strTemp + "/calderwave-" + strUid + ".window").c_str(), 0666);
       },
       nullptr},
      {"a folder of another user",
       [&] {
         mkdir(strFolder.c_str(), 0700);
         EXPECT_EQ(chown(strFolder.c_str(), getuid() == 0 ? 65534 : getuid(), getgid()), 0);
       },
       getuid() == 0 ? "belongs to another user" : nullptr},
      {"a link to a folder",
       [&] {
         mkdir((strTemp + "/other").c_str(), 0700);
         EXPECT_EQ(symlink((strTemp + "/other").c_str(), strFolder.c_str()), 0);
       },
       "not a folder"},
      {"a FIFO", [&] { mkfifo(strFolder.c_str(), 0600); }, "not a folder"},
      {"a folder open to others",
       [&] {
         mkdir(strFolder.c_str(), 0700);
         chmod(strFolder.c_str(), 0777);
       },
       "open to other users"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.szWhat);
    std::filesystem::remove_all(strTemp);
    std::filesystem::create_directory(strTemp);
    c.make();
    const std::unique_ptr<CInstanceLock> pLock = CInstanceLock::Acquire(0);
    if (!c.szProblem) {
      ASSERT_NE(pLock, nullptr);
      EXPECT_EQ(CInstanceLock::LockPath(), strFolder + "/calderwave.lock");
      EXPECT_EQ(CInstanceLock::WindowSocketPath(), strFolder + "/calderwave.window");
      EXPECT_EQ(CInstanceLock::RuntimeFolderProblem(), "");
      struct stat info {};
      ASSERT_EQ(lstat(strFolder.c_str(), &info), 0);
      EXPECT_TRUE(S_ISDIR(info.st_mode));
      EXPECT_EQ(info.st_mode & 0777, 0700u);
      EXPECT_EQ(info.st_uid, getuid());
    } else {
      EXPECT_EQ(pLock, nullptr);
      EXPECT_NE(CInstanceLock::RuntimeFolderProblem().find(c.szProblem), std::string::npos)
          << CInstanceLock::RuntimeFolderProblem();
      EXPECT_EQ(CInstanceLock::WindowSocketPath(), "");
    }
  }
  if (!strOldTemp.empty())
    setenv("TMPDIR", strOldTemp.c_str(), 1);
  else
    unsetenv("TMPDIR");
  if (!strRuntime.empty())
    setenv("XDG_RUNTIME_DIR", strRuntime.c_str(), 1);
}

TEST(ExitSignals, EachSignalIsReportedThroughThePipe)
{
  ASSERT_TRUE(CExitSignals::Install());
  EXPECT_EQ(CExitSignals::TakeSignal(), 0);
  for (int nSignal : {SIGINT, SIGTERM, SIGHUP}) {
    ASSERT_EQ(std::raise(nSignal), 0);
    EXPECT_EQ(CExitSignals::Wait(1000), nSignal);
    EXPECT_EQ(CExitSignals::LastSignal(), nSignal);
  }
  EXPECT_EQ(CExitSignals::Wait(0), 0);
  CExitSignals::Uninstall();
}
