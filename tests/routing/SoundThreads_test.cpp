#include "CBuffer.h"
#include "CSoundIn.h"
#include "CSoundOut.h"
#include "CWaveFakeBackend.h"
#include "RoutingTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

using EDirection = CWaveBackend::EDirection;

// Records what the sound classes hand to the owner's callback.
struct CCallbackLog {
  std::atomic<int> nCalls{0};
  std::atomic<int> nLastSize{-1};
  std::atomic<int> nResult{1};
  std::atomic<uint8_t> nFill{0}; // output: the value written into each buffer (0: left as it is)
  std::mutex mutex;
  std::vector<std::thread::id> threads;
};

int LogCallback(CBuffer* pBuffer, void* pContext)
{
  auto* pLog = static_cast<CCallbackLog*>(pContext);
  {
    std::lock_guard lock(pLog->mutex);
    pLog->threads.push_back(std::this_thread::get_id());
  }
  pLog->nLastSize.store(pBuffer->m_nSize);
  if (const uint8_t nFill = pLog->nFill.load(); nFill != 0 && pBuffer->m_pData)
    std::memset(pBuffer->m_pData, nFill, static_cast<size_t>(pBuffer->m_nSize));
  pLog->nCalls.fetch_add(1);
  return pLog->nResult.load();
}

class SoundThreads : public ::testing::Test {
protected:
  SoundThreads()
  {
    m_fake.AddOutputDevice("Speakers");
    m_fake.AddInputDevice("Monitor of Brindlecast Recorder");
  }

  CErrorLog m_errors;
  CWaveFakeBackend m_fake;
  CCallbackLog m_log;
};

} // namespace

TEST_F(SoundThreads, OutputStartRules)
{
  CSoundOut out(m_fake);
  out.SetDevice(0);
  EXPECT_FALSE(out.Start(nullptr)); // no callback, no context
  out.SetCallback(LogCallback, nullptr);
  EXPECT_FALSE(out.Start(nullptr)); // no context
  EXPECT_EQ(m_fake.OpenCount(EDirection::Output), 0);

  out.SetCallback(LogCallback, &m_log);
  ASSERT_TRUE(out.Start(nullptr));
  // Six buffers, each offered to the callback on the starting thread before it was queued.
  EXPECT_EQ(m_fake.QueuedCount(EDirection::Output), 6);
  EXPECT_EQ(out.QueuedCount(), 6);
  EXPECT_EQ(m_log.nCalls.load(), 6);
  for (std::thread::id id : m_log.threads)
    EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_FALSE(out.Start(nullptr)); // already started
  EXPECT_EQ(m_fake.OpenCount(EDirection::Output), 1);

  // A played buffer goes to the callback on the object's own thread and back to the device,
  // also when the callback did not handle it.
  m_log.nResult.store(0);
  EXPECT_EQ(m_fake.CompleteOutput(1), 1);
  ASSERT_TRUE(WaitUntil([&] { return m_fake.QueuedCount(EDirection::Output) == 6; }));
  EXPECT_EQ(m_log.nCalls.load(), 7);
  EXPECT_EQ(m_log.threads.back(), out.ThreadId());
  EXPECT_NE(out.ThreadId(), std::this_thread::get_id());
  EXPECT_TRUE(m_errors.Texts().empty());
}

TEST_F(SoundThreads, FormatRecordIsUsedByteForByte)
{
  CSoundOut out(m_fake);
  out.SetCallback(LogCallback, &m_log);
  CWaveFormat odd;
  odd.nSamplesPerSec = 48000;
  odd.nBlockAlign = 7; // disagrees with the other fields, and is used as it is
  odd.nAvgBytesPerSec = 12345;
  ASSERT_TRUE(out.Start(&odd));
  const CWaveFormat opened = m_fake.LastFormat(EDirection::Output);
  EXPECT_EQ(std::memcmp(&opened, &odd, sizeof odd), 0);
  out.Stop();

  CSoundOut plain(m_fake);
  plain.SetCallback(LogCallback, &m_log);
  ASSERT_TRUE(plain.Start(nullptr));
  const CWaveFormat current = m_fake.LastFormat(EDirection::Output);
  EXPECT_EQ(std::memcmp(&current, &plain.Format(), sizeof current), 0);
}

TEST_F(SoundThreads, StopIgnoresReturningBuffersAndAllowsAFreshStart)
{
  CSoundOut out(m_fake);
  out.SetCallback(LogCallback, &m_log);
  out.Stop(); // not started: nothing
  ASSERT_TRUE(out.Start(nullptr));
  const int nCallsBefore = m_log.nCalls.load();
  out.Stop();
  EXPECT_FALSE(out.IsStarted());
  EXPECT_EQ(m_fake.QueuedCount(EDirection::Output), 0);
  // The reset handed back six buffers; none reaches the callback.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(m_log.nCalls.load(), nCallsBefore);

  ASSERT_TRUE(out.Start(nullptr));
  EXPECT_EQ(m_fake.OpenCount(EDirection::Output), 2);
  EXPECT_EQ(m_fake.QueuedCount(EDirection::Output), 6);
  EXPECT_EQ(m_fake.CompleteOutput(6), 6);
  ASSERT_TRUE(WaitUntil([&] { return m_fake.QueuedCount(EDirection::Output) == 6 && out.QueuedCount() == 6; }));
  EXPECT_TRUE(m_errors.Texts().empty());
}

TEST_F(SoundThreads, InputPassesPartlyFilledBuffersWithTheirFullLength)
{
  CSoundIn in(m_fake);
  in.SetDevice(0);
  in.SetBufferLength(512);
  in.SetCallback(LogCallback, &m_log);
  ASSERT_TRUE(in.Start(nullptr));
  EXPECT_EQ(m_log.nCalls.load(), 0); // no callback while starting
  EXPECT_TRUE(m_fake.IsInputStarted());
  EXPECT_EQ(m_fake.QueuedCount(EDirection::Input), 6);
  ASSERT_TRUE(m_fake.DeliverInput(Block(9, 100)));
  ASSERT_TRUE(WaitUntil([&] { return m_log.nCalls.load() == 1 && m_fake.QueuedCount(EDirection::Input) == 6; }));
  EXPECT_EQ(m_log.nLastSize.load(), 2048);
  in.Stop();
  EXPECT_EQ(in.QueuedCount(), 0);
  EXPECT_FALSE(m_fake.DeliverInput(Block(1)));
  ASSERT_TRUE(in.Start(nullptr));
  EXPECT_EQ(m_fake.OpenCount(EDirection::Input), 2);
}

TEST_F(SoundThreads, DeviceErrorsAreReportedWithTheirTextsAndLabels)
{
  CSoundOut out(m_fake);
  out.SetCallback(LogCallback, &m_log);
  out.SetDevice(5);
  EXPECT_FALSE(out.Start(nullptr));
  EXPECT_FALSE(out.IsStarted());

  CSoundIn in(m_fake);
  in.SetCallback(LogCallback, &m_log);
  m_fake.FailStart(0x21);
  EXPECT_FALSE(in.Start(nullptr));
  EXPECT_EQ(m_fake.QueuedCount(EDirection::Input), 0); // the device was closed again
  m_fake.FailStart(0);

  // A buffer the device refuses is reported and not counted; the start goes on.
  m_fake.FailQueue(EDirection::Input, 0x11);
  EXPECT_TRUE(in.Start(nullptr));
  EXPECT_EQ(in.QueuedCount(), 0);
  m_fake.FailQueue(EDirection::Input, 0);

  const std::vector<std::string> texts = m_errors.Texts();
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0], "WAVEOUT:102:The device index is out of range. in start()");
  EXPECT_EQ(texts[1], "WAVEIN:21:Fake device error. in Start()");
  EXPECT_EQ(texts[2], "WAVEIN:11:Fake device error. in AddInputBufferToQueue()");
  EXPECT_EQ(texts[7], texts[2]);
}
