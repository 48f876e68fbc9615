#pragma once

#include "CWaveBackend.h"

#include <memory>
#include <mutex>

class CPulseMainLoop;

// The routing's layer over the sound server (PulseAudio, or PipeWire through its PulseAudio
// service). Output devices are sinks, input devices sources (monitors included). One server
// connection is shared by every call; it is made on first use and made again when it was lost or
// the view was refreshed. The monitor link is the server's own loopback module, tagged with
// kMonitorLinkProperty so that one left behind by a killed process can be found and removed.
class CWavePulseBackend : public CWaveBackend {
public:
  CWavePulseBackend();
  ~CWavePulseBackend() override;

  std::vector<CDevice> Devices(EDirection eDirection) override;
  // Only plain names (letters, digits and "._-:@+"): anything else could add arguments to the link.
  bool CanLinkTo(const std::string& strName) override;
  uint32_t StartMonitorLink(const std::string& strSource, const std::string& strSink, int nLatencyMs,
                            std::unique_ptr<CMonitorLink>& pLink) override;
  int RemoveLeftoverMonitorLinks() override;
  // A CPulseServerWatch on a connection of its own.
  std::unique_ptr<CWaveServerWatch> WatchServer(std::function<void()> handler) override;
  std::string ErrorText(uint32_t nError) override;
  bool EnumerateRenderEndpoints(std::vector<CRenderEndpoint>& endpoints) override;
  bool SetDefaultRenderEndpoint(const std::string& strId) override;
  int MovePlaybackStreams(const std::string& strFromId, const std::string& strToId) override;
  // The programs' streams (CWavePulseBackendStreams.cpp).
  std::vector<CPlaybackStream> PlaybackStreams() override;
  bool MovePlaybackStream(uint32_t nIndex, const std::string& strSinkId) override;
  bool ReleasePlaybackStream(uint32_t nIndex) override;
  bool ReturnProgramDevice(const CPlaybackStream& stream, const std::string& strMovedTo,
                           const std::string& strBackTo) override;
  bool SetProgramDevice(const CPlaybackStream& stream, const std::string& strSinkId) override;
  // The shared connection is let go; the next call makes a new one.
  void RefreshView() override;

  // The loopback module's argument for a link from strSource to strSink; empty when a name holds a
  // character that the server's argument syntax would read as more than a name.
  static std::string MonitorLinkArgument(const std::string& strSource, const std::string& strSink, int nLatencyMs);

private:
  // The live connection, or null when no server answers. Caller holds m_mutex.
  std::shared_ptr<CPulseMainLoop> Connection();

  std::mutex m_mutex;
  std::shared_ptr<CPulseMainLoop> m_pLoop;
};
