#pragma once

#include "CWaveBackend.h"

#include <memory>
#include <mutex>

class CPulseMainLoop;

// The wave layer over the sound server (PulseAudio, or PipeWire through its PulseAudio service).
// Output devices are sinks, input devices sources (monitors included), in the server's index
// order. One server connection is shared by every call and every open device; it is made on first
// use and made again when it was lost or the view was refreshed. Open devices keep the connection
// they were opened on alive.
class CWavePulseBackend : public CWaveBackend {
public:
  CWavePulseBackend();
  ~CWavePulseBackend() override;

  std::vector<std::string> ProductNames(EDirection eDirection) override;
  uint32_t Open(EDirection eDirection, int nDevice, const CWaveFormat& format, uint32_t nBufferBytes,
                uint32_t nQueuedBytes, CWaveClient* pClient, std::unique_ptr<CWaveStream>& pStream) override;
  std::unique_ptr<CWaveActivityWatch> WatchInputActivity(int nDevice, CWaveActivityClient* pClient) override;
  // A CPulseServerWatch on a connection of its own.
  std::unique_ptr<CWaveServerWatch> WatchServer(std::function<void()> handler) override;
  std::string ErrorText(uint32_t nError) override;
  bool EnumerateRenderEndpoints(std::vector<CRenderEndpoint>& endpoints) override;
  bool SetDefaultRenderEndpoint(const std::string& strId) override;
  int MovePlaybackStreams(const std::string& strFromId, const std::string& strToId) override;
  // The shared connection is let go; the next call makes a new one.
  void RefreshView() override;

private:
  // The live connection, or null when no server answers. Caller holds m_mutex.
  std::shared_ptr<CPulseMainLoop> Connection();

  std::mutex m_mutex;
  std::shared_ptr<CPulseMainLoop> m_pLoop;
};
