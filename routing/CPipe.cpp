#include "CPipe.h"

#include "CWaveActivityWatch.h"
#include "CWaveBackend.h"
#include "PlayDevFile.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

constexpr const char* kVirtualFragment = "Brindlecast";
constexpr auto kFirstBlocksPoll = std::chrono::milliseconds(2);
constexpr auto kRingBackOff = std::chrono::milliseconds(6);

std::string AsciiLower(std::string str)
{
  std::transform(str.begin(), str.end(), str.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return str;
}

std::string AsciiUpper(std::string str)
{
  std::transform(str.begin(), str.end(), str.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return str;
}

// Caller holds the ring lock: moves *pIndex past slots without memory (their allocation failed),
// so that the input and the output skip the same slots. Returns null when no slot has memory.
CBuffer* UsableSlot(CPipe& pipe, int32_t* pIndex)
{
  for (int32_t n = 0; n < pipe.m_nRingLength; ++n) {
    CBuffer* pSlot = pipe.m_ring[static_cast<size_t>(*pIndex)].get();
    if (pSlot && pSlot->m_pData)
      return pSlot;
    *pIndex = (*pIndex + 1) % pipe.m_nRingLength;
  }
  return nullptr;
}

} // namespace

CPipe::CPipe(CWaveBackend& backend, CBuffer::Allocate pAllocateSlot)
    : m_soundOut(backend), m_soundIn(backend), m_backend(backend), m_pAllocateSlot(pAllocateSlot)
{
  m_soundOut.SetCallback(PipeOutputCallback, this);
  m_soundIn.SetCallback(PipeInputCallback, this);
  // Sound threads: the handler is set before Start, and the devices call it only once started.
  m_soundOut.SetFailureHandler([this] {
    if (m_failureHandler)
      m_failureHandler();
  });
  m_soundIn.SetFailureHandler([this] {
    if (m_failureHandler)
      m_failureHandler();
  });
}

CPipe::~CPipe()
{
  m_bStopping.store(true);
  EndRestThread();
  m_soundOut.Stop();
  m_soundOut.QuitAndWait();
  m_soundIn.Stop();
  m_soundIn.QuitAndWait();
}

std::u16string ReadOutputDevicePattern()
{
  std::u16string strLine;
  if (!ReadPlayDevLine(99, strLine) || strLine.empty())
    return {};
  strLine.resize(std::min<size_t>(strLine.size(), 31) - 1);
  // A character cut in half at the end would match nothing.
  if (!strLine.empty() && strLine.back() >= 0xD800 && strLine.back() < 0xDC00)
    strLine.pop_back();
  return strLine;
}

namespace {

// An output the pipe may play on: not the virtual device (its sound would come back into it), no
// other virtual or fake device.
bool IsPipeOutput(const std::string& strName)
{
  if (strName.find(kVirtualFragment) != std::string::npos)
    return false;
  const std::string strLower = AsciiLower(strName);
  return strLower.find("virtual") == std::string::npos && strLower.find("fake") == std::string::npos;
}

} // namespace

int ChooseOutputDevice(const std::vector<std::string>& names, const std::u16string& strPattern)
{
  const std::string strPatternUtf8 = Utf16ToUtf8(strPattern);
  int nChosen = 0;
  bool bFirst = true;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& strName = names[i];
    if (!IsPipeOutput(strName))
      continue;
    if (bFirst) {
      nChosen = static_cast<int>(i);
      bFirst = false;
    }
    if (strName.find(strPatternUtf8) != std::string::npos)
      return static_cast<int>(i);
  }
  return nChosen;
}

int ChooseInputDevice(const std::vector<std::string>& names)
{
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i].find(kVirtualFragment) != std::string::npos &&
        AsciiUpper(names[i]).find("MIDI") == std::string::npos)
      return static_cast<int>(i);
  return -1;
}

EPipeStart CPipe::Start(const std::string& strAvoidedOutput)
{
  const std::u16string strOutputPattern = ReadOutputDevicePattern();
  std::vector<std::string> outputs = m_backend.ProductNames(CWaveBackend::EDirection::Output);
  m_nOutputDevice = ChooseOutputDevice(outputs, strOutputPattern);
  if (!strAvoidedOutput.empty() && static_cast<size_t>(m_nOutputDevice) < outputs.size() &&
      outputs[static_cast<size_t>(m_nOutputDevice)] == strAvoidedOutput) {
    // Chosen among the others, as if the failed one were not there; with no other, it is tried again.
    std::vector<std::string> others = outputs;
    for (std::string& strName : others)
      if (strName == strAvoidedOutput)
        strName = kVirtualFragment;
    const int nOther = ChooseOutputDevice(others, strOutputPattern);
    if (static_cast<size_t>(nOther) < others.size() && IsPipeOutput(others[static_cast<size_t>(nOther)]))
      m_nOutputDevice = nOther;
  }
  m_nInputDevice = ChooseInputDevice(m_backend.ProductNames(CWaveBackend::EDirection::Input));
  // The caller decides how to end: it restores the default device first, and drops this pipe.
  if (m_nInputDevice < 0)
    return EPipeStart::NoVirtualInput;
  m_soundOut.SetDevice(m_nOutputDevice);
  m_soundIn.SetDevice(m_nInputDevice);

  m_soundIn.SetBufferLength(kBlockFrames);
  m_soundOut.SetBufferLength(kBlockFrames);
  m_soundIn.SetTimeCriticalPriority();
  m_soundOut.SetTimeCriticalPriority();
  m_soundIn.SetSampleRate(44100);
  m_soundOut.SetSampleRate(44100);
  m_soundIn.SetBitsPerSample(16);
  m_soundOut.SetBitsPerSample(16);
  m_soundIn.SetChannels(2);
  m_soundOut.SetChannels(2);

  StartPipeInput();
  {
    std::lock_guard lock(m_ringLock);
    m_nReadIndex = 0;
  }
  const CWaveFormat format = m_soundOut.Format();
  m_soundOut.Start(&format);
  m_bPassThrough.store(true);

  // The watch connects on the rest thread, while the caller goes on; the pipe runs until its first
  // report, which comes once the server has listed the streams.
  m_restThread = std::thread([this] { RestLoop(); });
  return EPipeStart::Started;
}

void CPipe::OnWaveActivity(bool bPlaying)
{
  {
    std::lock_guard lock(m_restMutex);
    m_bSoundPlaying = bPlaying;
  }
  m_restChanged.notify_one();
}

void CPipe::RestLoop()
{
  // A wave layer that cannot watch leaves the pipe running.
  std::unique_ptr<CWaveActivityWatch> pWatch = m_backend.WatchInputActivity(m_nInputDevice, this);
  if (!pWatch)
    return;
  std::unique_lock lock(m_restMutex);
  while (!m_bEndRest) {
    const bool bResting = m_bResting.load();
    if (m_bSoundPlaying && bResting) {
      lock.unlock();
      Wake();
      lock.lock();
    } else if (!m_bSoundPlaying && !bResting) {
      if (m_restChanged.wait_for(lock, std::chrono::milliseconds(kRestAfterMs),
                                 [this] { return m_bEndRest || m_bSoundPlaying; }))
        continue;
      lock.unlock();
      Rest();
      lock.lock();
    } else {
      m_restChanged.wait(lock, [this, bResting] { return m_bEndRest || m_bSoundPlaying == bResting; });
    }
  }
  lock.unlock();
  // No report reaches this pipe once the watch is gone.
  pWatch.reset();
}

void CPipe::Rest()
{
  // Cleared first, so that an output still waiting for its first blocks gives up at once.
  m_bPassThrough.store(false);
  m_soundIn.Stop();
  m_soundOut.Stop();
  m_bResting.store(true);
}

void CPipe::Wake()
{
  // The ring is prepared as at Start, but the stream that woke the pipe is already playing: the
  // input starts first, with pass-through set, so that it records from the earliest moment, and
  // the output's prefill then holds back for the first six recorded blocks and plays them (at
  // Start, it plays six silent buffers instead, and a wake would hear the first block only after
  // them, while the input waited for the output to open).
  PrepareRing();
  {
    std::lock_guard lock(m_ringLock);
    m_nReadIndex = 0;
  }
  m_bPassThrough.store(true);
  const bool bRecording = m_soundIn.Start(nullptr);
  // An input that did not start delivers nothing: the output's prefill is silent then, as at Start,
  // instead of waiting for blocks that never come.
  if (!bRecording)
    m_bPassThrough.store(false);
  const CWaveFormat format = m_soundOut.Format();
  m_soundOut.Start(&format);
  m_bPassThrough.store(true);
  m_bResting.store(false);
  m_nWakes.fetch_add(1);
}

void CPipe::EndRestThread()
{
  {
    std::lock_guard lock(m_restMutex);
    m_bEndRest = true;
  }
  m_restChanged.notify_one();
  if (m_restThread.joinable())
    m_restThread.join();
}

void CPipe::StartPipeInput()
{
  PrepareRing();
  m_soundIn.Start(nullptr);
}

void CPipe::PrepareRing()
{
  {
    std::lock_guard lock(m_ringLock);
    m_nWriteIndex = 0;
    const auto nBytes = static_cast<int32_t>(m_soundOut.BufferBytes());
    for (int32_t i = 0; i < m_nRingLength; ++i) {
      auto& pSlot = m_ring[static_cast<size_t>(i)];
      pSlot.reset();
      pSlot.reset(new (std::nothrow) CBuffer(nBytes, true, m_pAllocateSlot));
    }
    m_nBlocksDelivered.store(0);
  }
}

void CPipe::Stop()
{
  // Set first: a wake under way on the rest thread stops waiting for the input's first blocks.
  m_bStopping.store(true);
  EndRestThread();
  m_soundIn.Stop();
  m_soundOut.Stop();
  m_bPassThrough.store(false);
}

int CPipe::PipeInputCallback(CBuffer* pBlock, void* pContext)
{
  auto* pPipe = static_cast<CPipe*>(pContext);
  if (!pPipe->m_bPassThrough.load())
    return 1;
  {
    std::lock_guard lock(pPipe->m_ringLock);
    CBuffer* pSlot = UsableSlot(*pPipe, &pPipe->m_nWriteIndex);
    if (pSlot && !pSlot->m_bFull) {
      const int32_t nBytes = std::clamp(pBlock->m_pData ? pBlock->m_nSize : 0, 0,
                                        static_cast<int32_t>(pPipe->m_soundOut.BufferBytes()));
      if (nBytes > 0)
        std::memcpy(pSlot->m_pData, pBlock->m_pData, static_cast<size_t>(nBytes));
      pSlot->m_nSize = nBytes;
      pSlot->m_bFull = 1;
      pPipe->m_nWriteIndex = (pPipe->m_nWriteIndex + 1) % pPipe->m_nRingLength;
      pPipe->m_nBlocksDelivered.fetch_add(1);
      return 1;
    }
  }
  // The output has not taken the slot yet (or the ring has no memory): this block is lost.
  pPipe->m_nDroppedBlocks.fetch_add(1);
  std::this_thread::sleep_for(kRingBackOff);
  return 0;
}

int CPipe::PipeOutputCallback(CBuffer* pBuffer, void* pContext)
{
  auto* pPipe = static_cast<CPipe*>(pContext);
  if (!pPipe->m_bPassThrough.load())
    return 1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(CPipe::kHoldBackWaitMs);
  while (pPipe->m_nBlocksDelivered.load() < CPipe::kHoldBackBlocks) {
    if (pPipe->m_bStopping.load() || !pPipe->m_bPassThrough.load() ||
        std::chrono::steady_clock::now() >= deadline)
      return 0;
    std::this_thread::sleep_for(kFirstBlocksPoll);
  }
  {
    std::lock_guard lock(pPipe->m_ringLock);
    CBuffer* pSlot = UsableSlot(*pPipe, &pPipe->m_nReadIndex);
    if (pSlot && pSlot->m_bFull) {
      const int32_t nBytes = std::min(pSlot->m_nSize, pBuffer->m_pData ? pBuffer->m_nSize : 0);
      if (nBytes > 0)
        std::memcpy(pBuffer->m_pData, pSlot->m_pData, static_cast<size_t>(nBytes));
      pBuffer->m_nSize = std::max(nBytes, 0);
      pSlot->m_bFull = 0;
      pPipe->m_nReadIndex = (pPipe->m_nReadIndex + 1) % pPipe->m_nRingLength;
      return 1;
    }
  }
  // The input has not refilled the slot yet: the buffer plays its last block again.
  pPipe->m_nRepeatedBlocks.fetch_add(1);
  std::this_thread::sleep_for(kRingBackOff);
  return 0;
}
