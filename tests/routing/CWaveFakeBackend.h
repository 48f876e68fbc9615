#pragma once

#include "CWaveBackend.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A sound server layer without a sound server, for tests: devices with the names a test gives,
// monitor links that run until the test ends them, and failures on demand. Output devices double
// as render endpoints. Thread-safe.
class CWaveFakeBackend : public CWaveBackend {
public:
  CWaveFakeBackend();
  ~CWaveFakeBackend() override;

  // Adds an output device (and render endpoint) with that description; the name (identifier)
  // defaults to the description.
  void AddOutputDevice(const std::string& strDescription, const std::string& strName = {});
  void AddInputDevice(const std::string& strDescription, const std::string& strName = {});
  // The identifier of the current default render endpoint ("" when none).
  std::string DefaultEndpoint() const;
  void SetDefaultEndpoint(const std::string& strId);
  // Makes the server unreachable: no devices, no endpoints, links fail.
  void SetServerAvailable(bool bAvailable);
  // Failures on demand: the next monitor link, every change of the default endpoint.
  void FailNextLink(uint32_t nError);
  void FailSetDefault(bool bFail);

  // A running monitor link as the server holds it.
  struct CLink {
    std::string strSource;
    std::string strSink;
    int nLatencyMs = 0;
    bool operator==(const CLink&) const = default;
  };
  // The links running now, oldest first; links started so far.
  std::vector<CLink> RunningLinks() const;
  int LinkCount() const;
  // The server ends the running links (as when somebody unloads them); the watch is told.
  void EndLinks();
  // Endpoint identifiers given to SetDefaultRenderEndpoint, in order.
  std::vector<std::string> DefaultEndpointCalls() const;
  // A playback stream playing on the endpoint, of a program of that name (its server index is its
  // number); returns its number.
  int AddPlaybackStream(const std::string& strEndpointId, const std::string& strProgram = {});
  // A new stream of the program, placed as a server with a memory of devices places it: on the device
  // it remembers for the program (a move of one of its streams, as MovePlaybackStream), else on the
  // default endpoint; returns its number.
  int StartProgramStream(const std::string& strProgram);
  // The device the server remembers for the program ("" when none).
  std::string RememberedDevice(const std::string& strProgram) const;
  // The stream ends.
  void EndPlaybackStream(int nStream);
  // The streams released to the default and the programs whose device the server was made to forget,
  // in call order.
  std::vector<int> ReleasedStreams() const;
  std::vector<std::string> ForgottenPrograms() const;
  // The endpoint the stream plays on now.
  std::string PlaybackStreamEndpoint(int nStream) const;
  // Removes an output device (its streams and links go with it), as when a headset is unplugged.
  void RemoveOutputDevice(const std::string& strName);
  // Output devices added or removed while a server watch runs are reported to it (kDevicesChanged,
  // from the calling thread); a test reports a restart with this.
  void ReportServerEvents(uint32_t nEvents);

  std::vector<CDevice> Devices(EDirection eDirection) override;
  uint32_t StartMonitorLink(const std::string& strSource, const std::string& strSink, int nLatencyMs,
                            std::unique_ptr<CMonitorLink>& pLink) override;
  std::string ErrorText(uint32_t nError) override;
  bool EnumerateRenderEndpoints(std::vector<CRenderEndpoint>& endpoints) override;
  std::unique_ptr<CWaveServerWatch> WatchServer(std::function<void()> handler) override;
  bool SetDefaultRenderEndpoint(const std::string& strId) override;
  int MovePlaybackStreams(const std::string& strFromId, const std::string& strToId) override;
  std::vector<CPlaybackStream> PlaybackStreams() override;
  bool MovePlaybackStream(uint32_t nIndex, const std::string& strSinkId) override;
  bool ReleasePlaybackStream(uint32_t nIndex) override;
  bool ReturnProgramDevice(const CPlaybackStream& stream, const std::string& strMovedTo,
                           const std::string& strBackTo) override;

  class CFakeLink;
  class CFakeServerWatch;

private:
  // The server's memory of the program's device after a move there (caller holds the mutex).
  void Remember(const std::string& strProgram, const std::string& strDevice);
  friend class CFakeLink;
  friend class CFakeServerWatch;
  struct CLinkState {
    CLink link;
    bool bRunning = true;
  };

  mutable std::mutex m_mutex;
  std::vector<CDevice> m_outputs;
  std::vector<CDevice> m_inputs;
  std::string m_strDefault;
  bool m_bAvailable = true;
  uint32_t m_nFailNextLink = 0;
  bool m_bFailSetDefault = false;
  int m_nLinkCount = 0;
  std::vector<std::shared_ptr<CLinkState>> m_links; // every link not yet destroyed by its owner
  std::vector<std::string> m_defaultCalls;
  std::vector<std::string> m_streamEndpoints; // by stream number ("" once ended)
  std::vector<std::string> m_streamPrograms;  // by stream number
  std::vector<int> m_released;
  std::vector<std::string> m_forgotten;
  std::vector<std::pair<std::string, std::string>> m_memory; // program, device
  CFakeServerWatch* m_pWatch = nullptr;
  std::mutex m_watchMutex; // held while a watch's handler runs, so that the watch can end safely
};
