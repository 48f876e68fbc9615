#pragma once

#include "CWaveBackend.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// A wave layer without a sound server, for tests: devices with the names a test gives, devices
// that play or record only when the test says so, and failures on demand. Output devices double as
// render endpoints. The test thread plays the part of the backend's own thread: buffers are
// reported done from CompleteOutput and DeliverInput (or from Reset). Thread-safe.
class CWaveFakeBackend : public CWaveBackend {
public:
  CWaveFakeBackend();
  ~CWaveFakeBackend() override;

  // Adds an output device (and render endpoint) with that description; the identifier defaults
  // to the description.
  void AddOutputDevice(const std::string& strDescription, const std::string& strId = {});
  void AddInputDevice(const std::string& strDescription);
  // The identifier of the current default render endpoint ("" when none).
  std::string DefaultEndpoint() const;
  void SetDefaultEndpoint(const std::string& strId);
  // Makes the server unreachable: no devices, no endpoints, opens fail.
  void SetServerAvailable(bool bAvailable);
  // Failures on demand: the next open of that direction, every Queue, the input's Start,
  // every change of the default endpoint.
  void FailNextOpen(EDirection eDirection, uint32_t nError);
  void FailQueue(EDirection eDirection, uint32_t nError);
  void FailStart(uint32_t nError);
  void FailSetDefault(bool bFail);

  // Opens so far, the last format and device index opened, per direction.
  int OpenCount(EDirection eDirection) const;
  CWaveFormat LastFormat(EDirection eDirection) const;
  int LastDevice(EDirection eDirection) const;
  // Buffers the open device of that direction holds now (0 when none is open).
  int QueuedCount(EDirection eDirection) const;
  // Whether the open input device was started.
  bool IsInputStarted() const;
  // Endpoint identifiers given to SetDefaultRenderEndpoint, in order.
  std::vector<std::string> DefaultEndpointCalls() const;
  // A playback stream playing on the endpoint; returns its number.
  int AddPlaybackStream(const std::string& strEndpointId);
  // The endpoint the stream plays on now.
  std::string PlaybackStreamEndpoint(int nStream) const;
  // Removes an output device (its streams go with it), as when a headset is unplugged.
  void RemoveOutputDevice(const std::string& strId);
  // The open stream of that direction fails as the server ends it: every queued buffer comes back
  // and no buffer is taken any more. The device itself stays. Returns false when none is open.
  bool LoseStream(EDirection eDirection);
  // Output devices added or removed while a server watch runs are reported to it (kDevicesChanged,
  // from the calling thread); a test reports a restart with this.
  void ReportServerEvents(uint32_t nEvents);

  // Plays the oldest nBuffers queued output buffers and reports them done; their bytes are
  // appended to *pPlayed when given. Returns how many were played.
  int CompleteOutput(int nBuffers, std::vector<std::vector<uint8_t>>* pPlayed = nullptr);
  // Records bytes into the oldest queued input buffer (at most its length) and reports it done.
  // Returns false when no input is started or no buffer is queued.
  bool DeliverInput(const std::vector<uint8_t>& bytes);

  std::vector<std::string> ProductNames(EDirection eDirection) override;
  uint32_t Open(EDirection eDirection, int nDevice, const CWaveFormat& format, uint32_t nBufferBytes,
                uint32_t nQueuedBytes, CWaveClient* pClient, std::unique_ptr<CWaveStream>& pStream) override;
  std::string ErrorText(uint32_t nError) override;
  bool EnumerateRenderEndpoints(std::vector<CRenderEndpoint>& endpoints) override;
  std::unique_ptr<CWaveServerWatch> WatchServer(std::function<void()> handler) override;
  bool SetDefaultRenderEndpoint(const std::string& strId) override;
  int MovePlaybackStreams(const std::string& strFromId, const std::string& strToId) override;

  class CFakeStream;
  class CFakeServerWatch;

private:
  friend class CFakeStream;
  friend class CFakeServerWatch;
  struct CDirectionState {
    std::vector<std::string> descriptions;
    std::vector<std::string> ids;
    uint32_t nFailNextOpen = 0;
    uint32_t nFailQueue = 0;
    int nOpenCount = 0;
    CWaveFormat lastFormat;
    int nLastDevice = -2;
    CFakeStream* pOpen = nullptr;
  };
  CDirectionState& State(EDirection eDirection) { return m_states[eDirection == EDirection::Output ? 0 : 1]; }
  const CDirectionState& State(EDirection eDirection) const
  {
    return m_states[eDirection == EDirection::Output ? 0 : 1];
  }

  mutable std::mutex m_mutex;
  CDirectionState m_states[2];
  std::string m_strDefault;
  bool m_bAvailable = true;
  uint32_t m_nFailStart = 0;
  bool m_bFailSetDefault = false;
  std::vector<std::string> m_defaultCalls;
  std::vector<std::string> m_streamEndpoints; // by stream number
  CFakeServerWatch* m_pWatch = nullptr;
  std::mutex m_watchMutex; // held while a watch's handler runs, so that the watch can end safely
};
