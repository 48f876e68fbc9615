#include "CPipe.h"
#include "CRouting.h"
#include "CWaveFakeBackend.h"
#include "PlayDevFile.h"
#include "RoutingTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using EDirection = CWaveBackend::EDirection;

// A pipe on the fake wave layer: "Speakers" out, the virtual device's monitor in.
class PipeRing : public ::testing::Test {
protected:
  void SetUp() override
  {
    m_fake.AddOutputDevice("Brindlecast Recorder");
    m_fake.AddOutputDevice("Speakers");
    m_fake.AddInputDevice("Monitor of Speakers");
    m_fake.AddInputDevice("Monitor of Brindlecast Recorder");
  }
  void TearDown() override { StopPipe(); }

  CPipe& Start()
  {
    EXPECT_EQ(StartPipe(), EPipeStart::Started);
    return *CurrentPipe();
  }
  EPipeStart StartPipe() { return m_routing.StartPipe(); }
  void StopPipe() { m_routing.StopPipe(); }
  CPipe* CurrentPipe() const { return m_routing.CurrentPipe(); }

  // Delivers blocks with the given fill values and waits until the input thread has taken them.
  void Deliver(std::initializer_list<int> fills)
  {
    for (int nFill : fills) {
      ASSERT_TRUE(WaitUntil([&] { return m_fake.QueuedCount(EDirection::Input) > 0; }));
      ASSERT_TRUE(m_fake.DeliverInput(Block(static_cast<uint8_t>(nFill))));
    }
    ASSERT_TRUE(WaitUntil([&] { return m_fake.QueuedCount(EDirection::Input) == 6; }));
  }

  // Plays nBuffers output buffers, one at a time, each refilled before the next, and returns the
  // fill value of each played buffer.
  std::vector<int> Play(int nBuffers)
  {
    std::vector<int> fills;
    for (int i = 0; i < nBuffers; ++i) {
      EXPECT_TRUE(WaitUntil([&] { return m_fake.QueuedCount(EDirection::Output) == 6; }));
      std::vector<std::vector<uint8_t>> played;
      EXPECT_EQ(m_fake.CompleteOutput(1, &played), 1);
      fills.push_back(played.empty() || played[0].empty() ? -1 : played[0][0]);
    }
    EXPECT_TRUE(WaitUntil([&] { return m_fake.QueuedCount(EDirection::Output) == 6; }));
    return fills;
  }

  CErrorLog m_errors;
  CWaveFakeBackend m_fake;
  CNoCaptureDriver m_driver;
  CRouting m_routing{m_driver, m_fake, {}, CFailingAllocator::Allocate};
};

} // namespace

TEST_F(PipeRing, DevicesAndBlockSize)
{
  ASSERT_TRUE(WritePlayDev(u"Speakers"));
  CPipe& pipe = Start();
  EXPECT_EQ(m_fake.LastDevice(EDirection::Output), 1);
  EXPECT_EQ(m_fake.LastDevice(EDirection::Input), 1);
  EXPECT_EQ(pipe.m_soundOut.BufferBytes(), 2048u);
  EXPECT_EQ(pipe.m_soundIn.BufferBytes(), 2048u);
  EXPECT_EQ(m_fake.QueuedCount(EDirection::Output), 6);
  EXPECT_EQ(m_fake.QueuedCount(EDirection::Input), 6);
  EXPECT_TRUE(pipe.m_bPassThrough.load());

  // A second start replaces the pipe; a stop without a pipe does nothing.
  Start();
  EXPECT_EQ(m_fake.OpenCount(EDirection::Output), 2);
  StopPipe();
  EXPECT_EQ(CurrentPipe(), nullptr);
  StopPipe();
  EXPECT_TRUE(m_errors.Texts().empty());
}

TEST_F(PipeRing, NoVirtualInputLeavesNoPipe)
{
  CWaveFakeBackend noVirtual;
  noVirtual.AddOutputDevice("Speakers");
  noVirtual.AddInputDevice("Monitor of Speakers");
  noVirtual.AddInputDevice("Brindlecast MIDI");
  CRouting routing(m_driver, noVirtual);
  EXPECT_EQ(routing.StartPipe(), EPipeStart::NoVirtualInput);
  EXPECT_EQ(routing.CurrentPipe(), nullptr);
  EXPECT_EQ(noVirtual.OpenCount(EDirection::Output) + noVirtual.OpenCount(EDirection::Input), 0);
}

TEST_F(PipeRing, OutputHoldsBackUntilSixBlocksThenPassesThemInOrder)
{
  Start();
  Deliver({1, 2, 3, 4, 5});
  // The first played buffer is the silent prefill; its refill waits for the sixth block.
  EXPECT_EQ(m_fake.CompleteOutput(1), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  EXPECT_EQ(m_fake.QueuedCount(EDirection::Output), 5);
  Deliver({6});
  ASSERT_TRUE(WaitUntil([&] { return m_fake.QueuedCount(EDirection::Output) == 6; }));
  EXPECT_EQ(Play(5), std::vector<int>(5, 0));
  EXPECT_EQ(Play(6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(CurrentPipe()->DroppedBlocks(), 0u);
}

TEST_F(PipeRing, OutputFallingBehindDropsNewBlocks)
{
  Start();
  Deliver({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  EXPECT_EQ(CurrentPipe()->DroppedBlocks(), 1u);
  EXPECT_EQ(Play(6), std::vector<int>(6, 0));
  EXPECT_EQ(Play(12), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST_F(PipeRing, InputFallingBehindRepeatsTheLastBlockOfEachBuffer)
{
  Start();
  Deliver({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(Play(6), std::vector<int>(6, 0));
  EXPECT_EQ(Play(6), (std::vector<int>{1, 2, 3, 4, 5, 6})); // refills found the ring empty
  EXPECT_EQ(CurrentPipe()->RepeatedBlocks(), 6u);
  EXPECT_EQ(Play(3), (std::vector<int>{1, 2, 3}));
  Deliver({7});
  EXPECT_EQ(Play(4), (std::vector<int>{4, 5, 6, 1})); // the buffer after 3 took block 7
  EXPECT_EQ(Play(3), (std::vector<int>{2, 3, 7}));
}

TEST_F(PipeRing, SlotWithoutMemoryIsSkipped)
{
  CFailingAllocator::FailNext(1); // the first ring slot
  Start();
  EXPECT_EQ(m_errors.Texts(), std::vector<std::string>{"Out of memory!"});
  Deliver({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  EXPECT_EQ(CurrentPipe()->DroppedBlocks(), 1u); // eleven usable slots
  EXPECT_EQ(Play(6), std::vector<int>(6, 0));
  EXPECT_EQ(Play(11), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(PipeRing, InputThatNeverDeliversCannotHoldTheOutputOrTheStop)
{
  m_fake.FailNextOpen(EDirection::Input, 0x10);
  Start();
  EXPECT_EQ(m_errors.Texts(), std::vector<std::string>{"WAVEIN:10:Fake device error. in Start()"});
  // The refill waits at most its bound, then the buffer goes back to the device with silence.
  EXPECT_EQ(m_fake.CompleteOutput(1), 1);
  EXPECT_TRUE(WaitUntil([&] { return m_fake.QueuedCount(EDirection::Output) == 6; }, 3000));

  EXPECT_EQ(m_fake.CompleteOutput(1), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the refill is waiting now
  const auto start = std::chrono::steady_clock::now();
  StopPipe();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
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
    EXPECT_EQ(fake.OpenCount(EDirection::Output) + fake.OpenCount(EDirection::Input), 0);
  }
}

// The pipe's output stream fails while its device stays (the server ended it): the routing is told
// from the sound thread, plays on the next real output meanwhile and goes back to the saved device
// at the next device change. A pipe that fails again right after such a move rests until a device
// comes or goes; a failed input is started again. Each change is one line.
TEST(RoutingFollowsOutput, FailedPipeStreamsAreMadeAgainElsewhereAndReturn)
{
  CErrorLog errors;
  CWaveFakeBackend fake;
  fake.AddOutputDevice("Speakers", "speakers");
  fake.AddOutputDevice("Headphones", "headphones");
  fake.AddOutputDevice("Brindlecast Recorder", "brindlecast_recorder");
  fake.AddInputDevice("Monitor of Brindlecast Recorder");
  fake.SetDefaultEndpoint("speakers");
  CNoCaptureDriver driver;
  CRouting routing(driver, fake);
  std::atomic<int> nCalls{0};
  routing.SetServerEventHandler([&] { nCalls.fetch_add(1); });
  ASSERT_EQ(routing.Start(), CRouting::EStart::Started);
  ASSERT_EQ(routing.PipeOutputName(), "Speakers");

  // Each step: what happens on the fake server, then the lines of the next OnServerEvents and the
  // output the pipe plays on afterwards ("" when none).
  struct Step {
    const char* szWhat;
    std::function<void()> happen;
    std::vector<std::string> lines;
    std::string strOutput;
  };
  const std::vector<Step> steps = {
      {"output fails",
       [&] { fake.LoseStream(EDirection::Output); },
       {"Sound output Speakers failed; playing on Headphones meanwhile"},
       "Headphones"},
      {"a device comes",
       [&] { fake.AddOutputDevice("USB Headset", "usb"); },
       {"Sound output back on Speakers"},
       "Speakers"},
      {"output fails again later",
       [&] { fake.LoseStream(EDirection::Output); },
       {"Sound output Speakers failed; playing on Headphones meanwhile"},
       "Headphones"},
      {"and right after the move",
       [&] { fake.LoseStream(EDirection::Output); },
       {"Sound output Headphones failed again; the sound is not monitored until an output device comes or "
        "goes"},
       ""},
      {"a device goes",
       [&] { fake.RemoveOutputDevice("usb"); },
       {"Playing the sound on Speakers again"},
       "Speakers"},
      {"input fails",
       [&] { fake.LoseStream(EDirection::Input); },
       {"Monitoring of the virtual device failed; playing on Speakers again"},
       "Speakers"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.szWhat);
    const int nCallsBefore = nCalls.load();
    // The pipe passes sound, so no output buffer waits for its first blocks.
    for (int i = 0; routing.CurrentPipe() && i < CPipe::kHoldBackBlocks; ++i) {
      ASSERT_TRUE(WaitUntil([&] { return fake.QueuedCount(EDirection::Input) > 0; }));
      ASSERT_TRUE(fake.DeliverInput(Block(static_cast<uint8_t>(i + 1))));
    }
    step.happen();
    ASSERT_TRUE(WaitUntil([&] { return nCalls.load() > nCallsBefore; })) << "the routing was not told";
    EXPECT_EQ(routing.OnServerEvents(), step.lines);
    EXPECT_EQ(routing.PipeOutputName(), step.strOutput);
    EXPECT_EQ(routing.CurrentPipe() != nullptr, !step.strOutput.empty());
    if (!step.strOutput.empty()) {
      const std::vector<std::string> names = fake.ProductNames(EDirection::Output);
      ASSERT_GE(fake.LastDevice(EDirection::Output), 0);
      EXPECT_EQ(names[static_cast<size_t>(fake.LastDevice(EDirection::Output))], step.strOutput);
      EXPECT_TRUE(WaitUntil([&] { return fake.QueuedCount(EDirection::Output) == 6; }));
    }
    EXPECT_TRUE(routing.OnServerEvents().empty()); // said once
  }
  routing.Exit();
  EXPECT_EQ(fake.DefaultEndpoint(), "speakers");
  EXPECT_TRUE(errors.Texts().empty()) << errors.Texts().front();
}
