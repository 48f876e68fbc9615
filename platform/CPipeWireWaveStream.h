#pragma once

#include "CFixedRing.h"
#include "CWaveStream.h"

#include <cstdint>
#include <mutex>
#include <string>

struct pw_thread_loop;
struct pw_context;
struct pw_core;
struct pw_stream;
class CWaveClient;

// One open wave device as a stream of PipeWire's own protocol, for a PulseAudio service that runs on
// PipeWire: the same device through PipeWire's PulseAudio service costs that service a translation
// of every buffer in both directions (a 20 s loop of the virtual device's monitor to the Speakers
// measured 88 ticks of CPU for two PulseAudio streams against 8 for the same loop in PipeWire's own
// protocol). The stream runs on a loop thread of its own; buffers are copied into (output) or out of
// (input) the buffers PipeWire hands over each graph cycle, and reported done once copied.
//
// Only 16-bit samples: the wave layer opens this kind of stream for them and the PulseAudio kind
// otherwise.
class CPipeWireWaveStream final : public CWaveStream {
public:
  static constexpr size_t kMaxQueuedBuffers = 16;

  CPipeWireWaveStream(bool bOutput, CWaveClient* pClient);
  ~CPipeWireWaveStream() override;
  CPipeWireWaveStream(const CPipeWireWaveStream&) = delete;
  CPipeWireWaveStream& operator=(const CPipeWireWaveStream&) = delete;

  // The socket of the PipeWire server whose PulseAudio service listens at szPulseServer (the
  // PULSE_SERVER value, or null for the default service in szRuntimeDir): that service keeps its
  // socket in "pulse/native" under the runtime folder the server's own socket "pipewire-0" is in.
  // Empty when the address names no such socket (another host, another layout).
  static std::string SocketForPulseServer(const char* szPulseServer, const char* szRuntimeDir);

  // Connects to the node named strTarget (empty: the server's default), at nRate Hz with nChannels
  // 16-bit channels; bMonitor records what that node plays. One graph cycle is asked to last one
  // buffer of nBufferBytes (output) or two (input). Returns 0 or an error code. Owner's thread.
  uint32_t Connect(const std::string& strSocket, const std::string& strTarget, bool bMonitor, uint32_t nRate,
                   uint32_t nChannels, uint32_t nBufferBytes);

  uint32_t Queue(CWaveHeader& header) override;
  uint32_t Start() override;
  uint32_t Reset() override;
  uint32_t Close() override;

protected:
  bool IsQueued(const CWaveHeader& header) override;

private:
  struct CQueued {
    CWaveHeader* pHeader;
    uint32_t nDone; // output: bytes already copied (an input counts in the header's nBytesRecorded)
  };

  struct CListener;
  void ProcessOutput();
  void ProcessInput();
  // Loop thread or with the loop's lock: hands every queued buffer back; the stream takes no more.
  void CompleteAll();
  void Disconnect();
  void ReportDone(CWaveHeader** ppDone, size_t nDone);

  const bool m_bOutput;
  CWaveClient* const m_pClient;
  uint32_t m_nFrameBytes = 4;
  pw_thread_loop* m_pLoop = nullptr;
  pw_context* m_pContext = nullptr;
  pw_core* m_pCore = nullptr;
  pw_stream* m_pStream = nullptr;
  CListener* m_pListener = nullptr;

  std::mutex m_queueMutex;
  CFixedRing<CQueued, kMaxQueuedBuffers> m_queued; // in order; under m_queueMutex
  bool m_bAccepting = false;                       // under m_queueMutex
  bool m_bConnected = false;                       // loop thread: the stream was linked once
};
