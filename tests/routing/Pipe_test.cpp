#include "CPipe.h"
#include "CRouting.h"
#include "CWaveFakeBackend.h"
#include "CWaveServerWatch.h"
#include "MovedStreams.h"
#include "PlayDevFile.h"
#include "RecorderSettings.h"
#include "RoutingTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

using EDirection = CWaveBackend::EDirection;
using CLink = CWaveFakeBackend::CLink;

// The fake server as a desktop has it: the user's outputs and the virtual device, each with a
// server name of its own beside the description the user sees.
void AddDesktopDevices(CWaveFakeBackend& fake)
{
  fake.AddOutputDevice("Brindlecast Recorder", "brindlecast_recorder");
  fake.AddOutputDevice("Speakers", "alsa_output.speakers");
  fake.AddOutputDevice("USB Headset", "alsa_output.usb");
  fake.AddInputDevice("Monitor of Speakers", "alsa_output.speakers.monitor");
  fake.AddInputDevice("Monitor of Brindlecast Recorder", "brindlecast_recorder.monitor");
}

} // namespace

// The pipe links the virtual device's monitor to the output chosen by the saved name, both by the
// server's device names; a new pipe replaces the old link, and the stop ends it.
TEST(Pipe, LinksTheVirtualMonitorToTheChosenOutputByName)
{
  CErrorLog errors;
  CWaveFakeBackend fake;
  AddDesktopDevices(fake);
  CNoCaptureDriver driver;
  CRouting routing(driver, fake);
  struct Case {
    const char16_t* szSaved;
    const char* szAvoided;
    const char* szSink;
    const char* szDescription;
  };
  const std::vector<Case> cases = {
      {u"USB Headset", "", "alsa_output.usb", "USB Headset"},
      {u"", "", "alsa_output.speakers", "Speakers"},
      {u"USB Headset", "USB Headset", "alsa_output.speakers", "Speakers"}, // failed: the next one
      {u"Brindlecast Recorder", "", "alsa_output.speakers", "Speakers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.szSink);
    ASSERT_TRUE(WritePlayDev(c.szSaved));
    ASSERT_EQ(routing.StartPipe(c.szAvoided), EPipeStart::Started);
    EXPECT_EQ(fake.RunningLinks(),
              (std::vector<CLink>{{"brindlecast_recorder.monitor", c.szSink, CPipe::kLatencyMs}}));
    EXPECT_EQ(routing.PipeOutputName(), c.szDescription);
    EXPECT_EQ(routing.CurrentPipe()->OutputName(), c.szSink);
    EXPECT_FALSE(routing.CurrentPipe()->HasFailed());
  }
  routing.StopPipe();
  EXPECT_TRUE(fake.RunningLinks().empty());
  EXPECT_EQ(routing.CurrentPipe(), nullptr);
  routing.StopPipe(); // nothing to stop
  EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}

// A link the server refuses, or no real output at all, is said once with the server's reason and
// counts as a failed pipe; no input of the virtual device leaves no pipe and no link.
TEST(Pipe, FailuresAreReportedOnceAndLeaveNoLink)
{
  CErrorLog errors;
  CNoCaptureDriver driver;
  {
    CWaveFakeBackend fake;
    AddDesktopDevices(fake);
    CRouting routing(driver, fake);
    fake.FailNextLink(25);
    ASSERT_EQ(routing.StartPipe(), EPipeStart::Started);
    EXPECT_TRUE(routing.CurrentPipe()->HasFailed());
    EXPECT_TRUE(fake.RunningLinks().empty());
  }
  {
    CWaveFakeBackend onlyVirtual;
    onlyVirtual.AddOutputDevice("Brindlecast Recorder", "brindlecast_recorder");
    onlyVirtual.AddInputDevice("Monitor of Brindlecast Recorder", "brindlecast_recorder.monitor");
    CRouting routing(driver, onlyVirtual);
    ASSERT_EQ(routing.StartPipe(), EPipeStart::Started);
    EXPECT_TRUE(routing.CurrentPipe()->HasFailed());
    EXPECT_EQ(onlyVirtual.LinkCount(), 0);
  }
  {
    CWaveFakeBackend noVirtual;
    noVirtual.AddOutputDevice("Speakers");
    noVirtual.AddInputDevice("Monitor of Speakers");
    noVirtual.AddInputDevice("Brindlecast MIDI");
    CRouting routing(driver, noVirtual);
    EXPECT_EQ(routing.StartPipe(), EPipeStart::NoVirtualInput);
    EXPECT_EQ(routing.CurrentPipe(), nullptr);
    EXPECT_EQ(noVirtual.LinkCount(), 0);
  }
  EXPECT_EQ(errors.Texts(), (std::vector<std::string>{"WAVEOUT:19:Fake device error. in start()",
                                                      "WAVEOUT:102:No real sound output to play the sound on. in start()"}));
}

// An output whose server name the link cannot address (a server that keeps a space and "sink=" in
// it) is never tried: each pipe plays on the next output, and the routing says it once, naming it.
TEST(Pipe, AnOutputTheLinkCannotAddressIsPassedOverAndToldOnce)
{
  class CPlainNamesOnly : public CWaveFakeBackend {
  public:
    bool CanLinkTo(const std::string& strName) override
    {
      return strName.find_first_of(" =") == std::string::npos;
    }
  };
  CErrorLog errors;
  CPlainNamesOnly fake;
  AddDesktopDevices(fake);
  fake.AddOutputDevice("EvilOut", "evil sink=alsa_output.usb");
  CNoCaptureDriver driver;
  CRouting routing(driver, fake);
  ASSERT_TRUE(WritePlayDev(u"EvilOut"));
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(routing.StartPipe(), EPipeStart::Started);
    EXPECT_FALSE(routing.CurrentPipe()->HasFailed());
    EXPECT_EQ(routing.CurrentPipe()->OutputName(), "alsa_output.speakers");
  }
  routing.StopPipe();
  EXPECT_EQ(errors.Texts(), (std::vector<std::string>{
                                "WAVEOUT:102:Sound output \"EvilOut\" cannot be used for the monitoring: its "
                                "name on the sound server (evil sink=alsa_output.usb) holds characters other "
                                "than letters, digits and ._-:@+, which could not be passed on safely; the "
                                "sound plays on Speakers instead. in start()"}));
}

TEST(RoutingLifecycle, MissingVirtualInputRestoresTheDefaultBeforeReporting)
{
  CWaveFakeBackend fake;
  fake.AddOutputDevice("Speakers", "speakers");
  fake.AddOutputDevice("Brindlecast Recorder", "brindlecast_recorder");
  fake.AddInputDevice("Monitor of Speakers");
  fake.SetDefaultEndpoint("speakers");
  CNoCaptureDriver driver;
  CRouting routing(driver, fake);
  EXPECT_EQ(routing.Start(), CRouting::EStart::NoVirtualInput);
  EXPECT_EQ(fake.DefaultEndpointCalls(), (std::vector<std::string>{"brindlecast_recorder", "speakers"}));
  EXPECT_EQ(fake.DefaultEndpoint(), "speakers");
  EXPECT_EQ(routing.CurrentPipe(), nullptr);
  routing.Exit();
  EXPECT_EQ(fake.DefaultEndpointCalls().size(), 2u); // nothing left to undo
}

// Without monitoring the routing only checks the virtual input and begins read mode: the default
// output is never touched and no device is opened, whether the virtual input is there or not.
TEST(RoutingLifecycle, WithoutMonitorOnlyReadModeBegins)
{
  class CCountingDriver : public CNoCaptureDriver {
  public:
    DriverReadHandle Begin() override { return static_cast<DriverReadHandle>(++m_nBegun); }
    void End(DriverReadHandle) override { ++m_nEnded; }
    int m_nBegun = 0;
    int m_nEnded = 0;
  };
  for (const bool bVirtualInput : {true, false}) {
    SCOPED_TRACE(bVirtualInput);
    CWaveFakeBackend fake;
    fake.AddOutputDevice("Speakers", "speakers");
    fake.AddOutputDevice("Brindlecast Recorder", "brindlecast_recorder");
    fake.AddInputDevice("Monitor of Speakers");
    if (bVirtualInput)
      fake.AddInputDevice("Monitor of Brindlecast Recorder");
    fake.SetDefaultEndpoint("speakers");
    CCountingDriver driver;
    {
      CRouting routing(driver, fake);
      routing.SetMonitor(false);
      EXPECT_EQ(routing.Start(),
                bVirtualInput ? CRouting::EStart::Started : CRouting::EStart::NoVirtualInput);
      EXPECT_EQ(routing.ReadHandle(), bVirtualInput ? 1u : 0u);
      EXPECT_EQ(routing.CurrentPipe(), nullptr);
    }
    EXPECT_EQ(driver.m_nEnded, bVirtualInput ? 1 : 0);
    EXPECT_TRUE(fake.DefaultEndpointCalls().empty());
    EXPECT_EQ(fake.DefaultEndpoint(), "speakers");
    EXPECT_EQ(fake.LinkCount(), 0);
  }
}

// The server ends the pipe's link while its output stays (somebody unloaded it): the routing is told
// through the server watch, plays on the next real output meanwhile and goes back to the saved
// device at the next device change. A pipe that fails again right after such a move rests until a
// device comes or goes; an output that is unplugged takes its link with it. Each change is one line.
TEST(RoutingFollowsOutput, FailedLinksAreMadeAgainElsewhereAndReturn)
{
  CErrorLog errors;
  CWaveFakeBackend fake;
  fake.AddOutputDevice("Speakers", "speakers");
  fake.AddOutputDevice("Headphones", "headphones");
  fake.AddOutputDevice("Brindlecast Recorder", "brindlecast_recorder");
  fake.AddInputDevice("Monitor of Brindlecast Recorder", "brindlecast_recorder.monitor");
  fake.SetDefaultEndpoint("speakers");
  CNoCaptureDriver driver;
  CRouting routing(driver, fake);
  std::atomic<int> nCalls{0};
  routing.SetServerEventHandler([&] { nCalls.fetch_add(1); });
  ASSERT_EQ(routing.Start(), CRouting::EStart::Started);
  ASSERT_EQ(routing.PipeOutputName(), "Speakers");

  // Each step: what happens on the fake server, then the lines of the next OnServerEvents and the
  // output the pipe plays on afterwards (description and name; "" when none).
  struct Step {
    const char* szWhat;
    std::function<void()> happen;
    std::vector<std::string> lines;
    std::string strOutput;
    std::string strSink;
  };
  const std::vector<Step> steps = {
      {"link ends",
       [&] { fake.EndLinks(); },
       {"Sound output Speakers failed; playing on Headphones meanwhile"},
       "Headphones",
       "headphones"},
      {"a device comes",
       [&] { fake.AddOutputDevice("USB Headset", "usb"); },
       {"Sound output back on Speakers"},
       "Speakers",
       "speakers"},
      {"link ends again later",
       [&] { fake.EndLinks(); },
       {"Sound output Speakers failed; playing on Headphones meanwhile"},
       "Headphones",
       "headphones"},
      {"and right after the move",
       [&] { fake.EndLinks(); },
       {"Sound output Headphones failed again; the sound is not monitored until an output device comes or "
        "goes"},
       "",
       ""},
      {"a device goes",
       [&] { fake.RemoveOutputDevice("usb"); },
       {"Playing the sound on Speakers again"},
       "Speakers",
       "speakers"},
      {"the output is unplugged",
       [&] { fake.RemoveOutputDevice("speakers"); },
       {"Sound output Speakers is gone; playing on Headphones meanwhile"},
       "Headphones",
       "headphones"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.szWhat);
    const int nCallsBefore = nCalls.load();
    step.happen();
    ASSERT_TRUE(WaitUntil([&] { return nCalls.load() > nCallsBefore; })) << "the routing was not told";
    EXPECT_EQ(routing.OnServerEvents(), step.lines);
    EXPECT_EQ(routing.PipeOutputName(), step.strOutput);
    EXPECT_EQ(routing.CurrentPipe() != nullptr, !step.strOutput.empty());
    if (step.strSink.empty())
      EXPECT_TRUE(fake.RunningLinks().empty());
    else
      EXPECT_EQ(fake.RunningLinks(),
                (std::vector<CLink>{{"brindlecast_recorder.monitor", step.strSink, CPipe::kLatencyMs}}));
    EXPECT_TRUE(routing.OnServerEvents().empty()); // said once
  }
  routing.Exit();
  EXPECT_TRUE(fake.RunningLinks().empty());
  EXPECT_EQ(fake.DefaultEndpoint(), "headphones"); // the saved output is gone: the first real one
  EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}

// What is recorded, on the fake server: with "only" the chosen program's streams go to the virtual
// device and the default stays; with "except" the excluded program's stream stays on the user's
// output while the rest follows the default to the virtual device; a new stream of a chosen program is
// moved when the watch reports it; changing the choice while started puts back what the new one does
// not move; at exit every moved stream goes back (followed the default: released to it; placed on a
// device of its own: back there), an ended one has the server's memory of its program's device put
// back, and the list for the guardian is gone.
TEST(Routing, RecordSourceMovesTheChosenProgramsStreamsAndPutsThemBack)
{
  using S = RecorderSettings;
  CErrorLog errors;
  CNoCaptureDriver driver;
  const std::string strVirtual = "brindlecast_recorder";
  const std::string strSpeakers = "alsa_output.speakers";
  const std::string strUsb = "alsa_output.usb";
  struct Case {
    int32_t nSource;
    const char* szDefaultDuring;
    std::vector<std::string> during; // player, player on the headset, chat, later player
  };
  const std::vector<Case> cases = {
      {S::kSourceAll, "brindlecast_recorder", {strVirtual, strUsb, strVirtual, strVirtual}},
      {S::kSourceOnly, "alsa_output.speakers", {strVirtual, strVirtual, strSpeakers, strVirtual}},
      {S::kSourceExcept, "brindlecast_recorder", {strVirtual, strUsb, strSpeakers, strVirtual}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nSource);
    CWaveFakeBackend fake;
    AddDesktopDevices(fake);
    fake.SetDefaultEndpoint(strSpeakers);
    const int nPlayer = fake.AddPlaybackStream(strSpeakers, "player");
    const int nHeadset = fake.AddPlaybackStream(strUsb, "player");
    const int nChat = fake.AddPlaybackStream(strSpeakers, "chat");
    CRouting routing(driver, fake);
    routing.SetRecordSource(c.nSource, {c.nSource == S::kSourceExcept ? "chat" : "player"});
    ASSERT_EQ(routing.Start(), CRouting::EStart::Started);
    const int nLater = fake.AddPlaybackStream(fake.DefaultEndpoint(), "player"); // where a new stream starts
    fake.ReportServerEvents(CWaveServerWatch::kStreamsAdded);
    routing.OnServerEvents();
    EXPECT_EQ(fake.DefaultEndpoint(), c.szDefaultDuring);
    EXPECT_EQ(
        (std::vector<std::string>{fake.PlaybackStreamEndpoint(nPlayer), fake.PlaybackStreamEndpoint(nHeadset),
                                  fake.PlaybackStreamEndpoint(nChat), fake.PlaybackStreamEndpoint(nLater)}),
        c.during);
    // With "except", the excluded program itself is listed too (the server's memory of its device).
    EXPECT_EQ(ReadMovedStreams().size(), c.nSource == S::kSourceOnly     ? 3u
                                         : c.nSource == S::kSourceExcept ? 2u
                                                                         : 0u);
    fake.EndPlaybackStream(nLater);
    routing.Exit();
    EXPECT_EQ(fake.DefaultEndpoint(), strSpeakers);
    EXPECT_EQ(fake.PlaybackStreamEndpoint(nPlayer), strSpeakers);
    EXPECT_EQ(fake.PlaybackStreamEndpoint(nHeadset), strUsb);
    EXPECT_EQ(fake.PlaybackStreamEndpoint(nChat), strSpeakers);
    // The player's later stream ended while moved; its headset stream went back there last, and the
    // server's memory of the program's device is that one, not ours.
    EXPECT_EQ(fake.RememberedDevice("player"), c.nSource == S::kSourceOnly ? strUsb : "");
    EXPECT_EQ(fake.RememberedDevice("chat"), "");
    EXPECT_EQ(fake.ReleasedStreams(), c.nSource == S::kSourceOnly     ? std::vector<int>{nPlayer}
                                      : c.nSource == S::kSourceExcept ? std::vector<int>{nChat}
                                                                      : std::vector<int>{});
    EXPECT_TRUE(ReadMovedStreams().empty());
  }

  // The choice changed while started: from "only player" to "except player" and back to everything.
  CWaveFakeBackend fake;
  AddDesktopDevices(fake);
  fake.SetDefaultEndpoint(strSpeakers);
  const int nPlayer = fake.AddPlaybackStream(strSpeakers, "player");
  const int nChat = fake.AddPlaybackStream(strSpeakers, "chat");
  CRouting routing(driver, fake);
  routing.SetRecordSource(S::kSourceOnly, {"player"});
  ASSERT_EQ(routing.Start(), CRouting::EStart::Started);
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nPlayer), strVirtual);
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nChat), strSpeakers);
  routing.SetRecordSource(S::kSourceExcept, {"player"});
  EXPECT_EQ(fake.DefaultEndpoint(), strVirtual);
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nPlayer), strSpeakers);
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nChat), strVirtual);
  routing.SetRecordSource(S::kSourceAll, {});
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nPlayer), strVirtual); // released to the default
  EXPECT_TRUE(ReadMovedStreams().empty());
  routing.Exit();
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nPlayer), strSpeakers);
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nChat), strSpeakers);
}

// With "only", the monitoring plays on the output the chosen streams came from when that is one
// device other than the default, and on the saved output again when they came from several or the
// choice changes.
TEST(Routing, OnlyChosenProgramsAreHeardOnTheOutputTheyPlayedOn)
{
  using S = RecorderSettings;
  CErrorLog errors;
  CNoCaptureDriver driver;
  CWaveFakeBackend fake;
  AddDesktopDevices(fake);
  fake.SetDefaultEndpoint("alsa_output.speakers");
  ASSERT_TRUE(WritePlayDev(u"Speakers"));
  const int nHeadset = fake.AddPlaybackStream("alsa_output.usb", "player");
  CRouting routing(driver, fake);
  routing.SetRecordSource(S::kSourceOnly, {"player"});
  ASSERT_EQ(routing.Start(), CRouting::EStart::Started);
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nHeadset), "brindlecast_recorder");
  EXPECT_EQ(fake.RunningLinks(), (std::vector<CLink>{{"brindlecast_recorder.monitor", "alsa_output.usb", CPipe::kLatencyMs}}));
  fake.AddPlaybackStream("alsa_output.speakers", "player");
  fake.ReportServerEvents(CWaveServerWatch::kStreamsAdded);
  routing.OnServerEvents();
  EXPECT_EQ(fake.RunningLinks(),
            (std::vector<CLink>{{"brindlecast_recorder.monitor", "alsa_output.speakers", CPipe::kLatencyMs}}));
  routing.Exit();
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nHeadset), "alsa_output.usb");
}

// A restarted server: its streams are new ones (a restarted PulseAudio numbers them afresh, so an old
// index means nothing); the choice is made again on them, and at exit the old ones count as ended.
TEST(Routing, RecordSourceIsAppliedAgainAfterAServerRestart)
{
  using S = RecorderSettings;
  CErrorLog errors;
  CNoCaptureDriver driver;
  CWaveFakeBackend fake;
  AddDesktopDevices(fake);
  fake.SetDefaultEndpoint("alsa_output.speakers");
  const int nOld = fake.AddPlaybackStream("alsa_output.speakers", "player");
  CRouting routing(driver, fake);
  routing.SetRecordSource(S::kSourceOnly, {"player"});
  ASSERT_EQ(routing.Start(), CRouting::EStart::Started);
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nOld), "brindlecast_recorder");
  fake.EndPlaybackStream(nOld);
  const int nNew = fake.AddPlaybackStream("alsa_output.speakers", "player");
  fake.ReportServerEvents(CWaveServerWatch::kServerRestarted);
  routing.OnServerEvents();
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nNew), "brindlecast_recorder");
  EXPECT_EQ(fake.DefaultEndpoint(), "alsa_output.speakers");
  routing.Exit();
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nNew), "alsa_output.speakers");
  EXPECT_EQ(fake.RememberedDevice("player"), "");
}

// Only what the routing moved goes back, to where it was. A program the user put on a device of its own
// keeps it when its stream ends during the run, and when another of its streams (placed on the virtual
// device by the server's memory of our move) starts meanwhile; a stream the user moves during the run is
// theirs, with "only" and with "except"; a program that followed the default is left without a device.
TEST(Routing, WhatGoesBackAtExitIsWhatWasMovedToWhereItWas)
{
  using S = RecorderSettings;
  CErrorLog errors;
  CNoCaptureDriver driver;
  const std::string strSpeakers = "alsa_output.speakers";
  const std::string strUsb = "alsa_output.usb";
  enum class EDuring { Nothing, Ends, EndsAndAnotherStarts, UserMovesIt };
  struct Case {
    const char* szWhat;
    int32_t nSource;
    bool bPinned; // the user put the program on the headset before
    EDuring eDuring;
    std::string strStreamAfter; // where its last stream plays after the exit ("" ended)
    std::string strMemoryAfter; // the device the server remembers for the program
  };
  const std::vector<Case> cases = {
      {"on its own device", S::kSourceOnly, true, EDuring::Nothing, strUsb, strUsb},
      {"on its own device, ends", S::kSourceOnly, true, EDuring::Ends, "", strUsb},
      {"on its own device, ends, another starts", S::kSourceOnly, true, EDuring::EndsAndAnotherStarts, strUsb,
       strUsb},
      {"following the default, ends", S::kSourceOnly, false, EDuring::Ends, "", ""},
      {"following the default, ends, another starts", S::kSourceOnly, false, EDuring::EndsAndAnotherStarts,
       strSpeakers, ""},
      {"moved by the user", S::kSourceOnly, false, EDuring::UserMovesIt, strUsb, strUsb},
      {"excluded, moved by the user", S::kSourceExcept, false, EDuring::UserMovesIt, strUsb, strUsb},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.szWhat);
    CWaveFakeBackend fake;
    AddDesktopDevices(fake);
    fake.SetDefaultEndpoint(strSpeakers);
    if (c.bPinned) { // as the desktop's volume control does it, with an earlier stream
      const int nEarlier = fake.AddPlaybackStream(strSpeakers, "player");
      fake.MovePlaybackStream(static_cast<uint32_t>(nEarlier), strUsb);
      fake.EndPlaybackStream(nEarlier);
    }
    CRouting routing(driver, fake);
    routing.SetRecordSource(c.nSource, {"player"});
    ASSERT_EQ(routing.Start(), CRouting::EStart::Started);
    int nStream = fake.StartProgramStream("player");
    fake.ReportServerEvents(CWaveServerWatch::kStreamsAdded);
    routing.OnServerEvents();
    ASSERT_EQ(fake.PlaybackStreamEndpoint(nStream),
              c.nSource == S::kSourceOnly ? "brindlecast_recorder" : strSpeakers);
    if (c.eDuring == EDuring::Ends || c.eDuring == EDuring::EndsAndAnotherStarts)
      fake.EndPlaybackStream(nStream);
    if (c.eDuring == EDuring::EndsAndAnotherStarts) {
      nStream = fake.StartProgramStream("player");
      EXPECT_EQ(fake.PlaybackStreamEndpoint(nStream), "brindlecast_recorder");
      fake.ReportServerEvents(CWaveServerWatch::kStreamsAdded);
      routing.OnServerEvents();
    }
    if (c.eDuring == EDuring::UserMovesIt)
      fake.MovePlaybackStream(static_cast<uint32_t>(nStream), strUsb);
    routing.Exit();
    EXPECT_EQ(fake.PlaybackStreamEndpoint(nStream), c.strStreamAfter);
    EXPECT_EQ(fake.RememberedDevice("player"), c.strMemoryAfter);
    EXPECT_TRUE(ReadMovedStreams().empty());
  }
}

// The list a killed run left is put back at the next start only where it is still as the run left it:
// after a server restart (which numbers streams afresh) the user chose the program's device again, for
// a new stream under the old number or for the program alone; both stay. A stream still on the virtual
// device goes back.
TEST(Routing, AKilledRunsListPutsBackOnlyWhatIsStillAsItLeftIt)
{
  CErrorLog errors;
  CNoCaptureDriver driver;
  const std::string strSpeakers = "alsa_output.speakers";
  const std::string strUsb = "alsa_output.usb";
  struct Case {
    const char* szWhat;
    std::string strStreamNow; // where stream 0 of the program plays at the start ("" none)
    bool bPinnedAgain;
    std::string strStreamAfter;
    std::string strMemoryAfter;
  };
  const std::vector<Case> cases = {
      {"still moved", "brindlecast_recorder", false, strSpeakers, ""},
      {"a new stream the user put on a device", strUsb, true, strUsb, strUsb},
      {"the program put on a device, no stream", "", true, "", strUsb},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.szWhat);
    CWaveFakeBackend fake;
    AddDesktopDevices(fake);
    fake.SetDefaultEndpoint(strSpeakers);
    const int nStream = fake.AddPlaybackStream(strSpeakers, "player");
    // What the killed run listed: stream 0 of the player, moved from the default to the virtual device.
    CMovedStream moved;
    moved.stream = fake.PlaybackStreams().at(0);
    moved.strMovedTo = "brindlecast_recorder";
    ASSERT_TRUE(WriteMovedStreams({moved}));
    if (c.bPinnedAgain)
      fake.MovePlaybackStream(static_cast<uint32_t>(nStream), strUsb);
    if (!c.strStreamNow.empty())
      fake.MovePlaybackStream(static_cast<uint32_t>(nStream), c.strStreamNow);
    else
      fake.EndPlaybackStream(nStream);
    CRouting routing(driver, fake);
    ASSERT_EQ(routing.Start(), CRouting::EStart::Started);
    EXPECT_TRUE(ReadMovedStreams().empty());
    routing.Exit();
    EXPECT_EQ(fake.PlaybackStreamEndpoint(nStream), c.strStreamAfter);
    EXPECT_EQ(fake.RememberedDevice("player"), c.strMemoryAfter);
  }
}

// Nothing is moved that the list does not hold. Hundreds of the chosen program's streams that ended
// during the run leave one line for the program's memory, and the stream still playing is always
// listed (and put back after a death). While the list cannot be written (a full disk: here a file size
// limit of 0), a new stream is not moved, and the user is told once; once it can, it is moved.
TEST(Routing, TheListHoldsEveryStreamStillPlayingAndNothingUnlistedIsMoved)
{
  using S = RecorderSettings;
  CErrorLog errors;
  CNoCaptureDriver driver;
  const std::string strVirtual = "brindlecast_recorder";
  const std::string strSpeakers = "alsa_output.speakers";
  CWaveFakeBackend fake;
  AddDesktopDevices(fake);
  fake.SetDefaultEndpoint(strSpeakers);
  CRouting routing(driver, fake);
  routing.SetRecordSource(S::kSourceOnly, {"player"});
  ASSERT_EQ(routing.Start(), CRouting::EStart::Started);
  const auto NewStream = [&fake, &routing] {
    const int nStream = fake.AddPlaybackStream("alsa_output.speakers", "player");
    fake.ReportServerEvents(CWaveServerWatch::kStreamsAdded);
    routing.OnServerEvents();
    return nStream;
  };
  for (int i = 0; i < 300; ++i)
    fake.EndPlaybackStream(NewStream());
  const int nPlaying = NewStream();
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nPlaying), strVirtual);
  const std::vector<CMovedStream> listed = ReadMovedStreams();
  EXPECT_LE(listed.size(), 2u);
  EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [nPlaying](const CMovedStream& moved) {
    return moved.stream.nIndex == static_cast<uint32_t>(nPlaying);
  }));
  EXPECT_EQ(ReturnMovedStreams(fake, listed), 0); // as the guardian does after a death
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nPlaying), strSpeakers);
  EXPECT_EQ(fake.RememberedDevice("player"), "");

  // The disk is full.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit full{0, limit.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  const int nUnlisted = NewStream();
  const int nUnlistedToo = NewStream();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nUnlisted), strSpeakers);
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nUnlistedToo), strSpeakers);
  ASSERT_EQ(errors.Texts().size(), 1u);
  EXPECT_NE(errors.Texts()[0].find("Cannot write the list of moved streams (" + MovedStreamsPath() + ")"),
            std::string::npos)
      << errors.Texts()[0];
  EXPECT_EQ(ReadMovedStreams().size(), listed.size()); // as it was
  // The disk has room again: the next look moves them.
  NewStream();
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nUnlisted), strVirtual);
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nUnlistedToo), strVirtual);
  routing.Exit();
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nUnlisted), strSpeakers);
  EXPECT_TRUE(ReadMovedStreams().empty());
}

// The list for the guardian survives the names programs give themselves: a name with a tab or a line
// break neither splits a line nor adds one, lines that are not the list's are skipped, and a stream
// read back is still found (and put back) by its name.
TEST(Routing, MovedStreamsListKeepsHostileNamesInTheirFields)
{
  CWaveFakeBackend fake;
  AddDesktopDevices(fake);
  fake.SetDefaultEndpoint("alsa_output.speakers");
  const std::string strHostile = "evil\tname\n1\t1\tx";
  const int nStream = fake.AddPlaybackStream("brindlecast_recorder", strHostile);
  CMovedStream moved;
  moved.stream = fake.PlaybackStreams().at(0);
  moved.stream.strSink = "alsa_output.speakers";
  ASSERT_TRUE(WriteMovedStreams({moved, moved}));
  const std::vector<CMovedStream> read = ReadMovedStreams();
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].stream.strProgram, "evil name 1 1 x");
  EXPECT_TRUE(read[0].bFollowedDefault);
  EXPECT_EQ(ReturnMovedStreams(fake, {read[0]}), 0);
  EXPECT_EQ(fake.ReleasedStreams(), std::vector<int>{nStream});
  EXPECT_EQ(fake.PlaybackStreamEndpoint(nStream), "alsa_output.speakers");

  // Not the list: nothing is read from it.
  ASSERT_TRUE(WritePlayDev(u"Speakers")); // the folder
  for (const std::string& strText : {std::string("x\n1\t1\ta\tb\tc\td\te\n"),
                                     std::string("calderwave moved streams 1\n99999999999\t1\ta\tb\tc\td\te\n"
                                                 "1\t2\ta\tb\tc\td\te\n-1\t1\ta\tb\tc\td\te\n")}) {
    std::ofstream(MovedStreamsPath(), std::ios::binary | std::ios::trunc) << strText;
    EXPECT_TRUE(ReadMovedStreams().empty()) << strText;
  }
  EXPECT_TRUE(WriteMovedStreams({}));
  EXPECT_FALSE(std::filesystem::exists(MovedStreamsPath()));
}
