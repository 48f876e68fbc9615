#pragma once

#include "CWaveFormat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CWaveActivityClient;
class CWaveActivityWatch;
class CWaveClient;
class CWaveServerWatch;
class CWaveStream;

// Error codes of the wave layer itself. Codes below 0x100 are the backend's own (for the sound
// server backend, libpulse's error numbers); ErrorText turns either kind into a sentence.
constexpr uint32_t kWaveErrNone = 0;
constexpr uint32_t kWaveErrBadDevice = 0x102;    // no device with that index
constexpr uint32_t kWaveErrNotOpen = 0x103;      // the device was reset or lost
constexpr uint32_t kWaveErrBadFormat = 0x120;    // the format record cannot be played or recorded
constexpr uint32_t kWaveErrStillPlaying = 0x121; // the device still holds a buffer
constexpr uint32_t kWaveErrUnprepared = 0x122;   // a buffer was queued without Prepare
constexpr uint32_t kWaveErrQueueFull = 0x123;    // the device holds as many buffers as it takes

// Index meaning "the server's default device" in Open.
constexpr int kWaveMapper = -1;

// The wave device layer: output devices (the sound server's sinks) and input devices (its sources,
// monitors included), numbered 0.. in the server's index order, plus the render endpoints used to
// change the default output. One implementation per backend; all calls may block briefly on the
// server and must not be made from a CWaveClient callback.
class CWaveBackend {
public:
  enum class EDirection { Output, Input };

  // A render endpoint: identifier = sink name, friendly name = sink description.
  struct CRenderEndpoint {
    std::string strId;
    std::string strFriendlyName; // UTF-8
    bool bDefault = false;       // the server's default sink
  };

  virtual ~CWaveBackend() = default;

  // Product names of the devices in index order (UTF-8, cut to 31 UTF-16 characters). Empty when
  // no server answers.
  virtual std::vector<std::string> ProductNames(EDirection eDirection) = 0;

  // Opens device nDevice (or kWaveMapper) with the format. nBufferBytes is the size of one buffer
  // and nQueuedBytes what the owner keeps queued, so the backend can size its own buffering.
  // pClient must outlive the stream. Returns 0 and sets pStream, or an error code.
  virtual uint32_t Open(EDirection eDirection, int nDevice, const CWaveFormat& format, uint32_t nBufferBytes,
                        uint32_t nQueuedBytes, CWaveClient* pClient,
                        std::unique_ptr<CWaveStream>& pStream) = 0;

  // Watches whether sound is played into the device that input nDevice records (a sink, for its
  // monitor source), and tells pClient, which must outlive the watch. Null when the layer cannot
  // tell (no such watch, not a monitor, no server): the caller then takes sound to be playing.
  virtual std::unique_ptr<CWaveActivityWatch> WatchInputActivity(int nDevice, CWaveActivityClient* pClient);

  // Watches the sound server (devices that come and go, a restart) and calls the handler on each
  // change, on the watch's own thread. Null when the layer cannot watch.
  virtual std::unique_ptr<CWaveServerWatch> WatchServer(std::function<void()> handler);

  // The sentence for an error code (at most 100 characters).
  virtual std::string ErrorText(uint32_t nError);

  // The calls after this see the server's devices, streams and default output as they are now.
  // PipeWire's server keeps a view of them per connection, and under load a long-lived
  // connection's view can lag behind by a second or more (a device that came is not listed yet);
  // the backend then starts over on a new connection, while streams already open keep theirs.
  // Nothing to do for a backend whose answers are always current.
  virtual void RefreshView() {}

  // Lists the render endpoints in index order. Returns false when the server does not answer.
  virtual bool EnumerateRenderEndpoints(std::vector<CRenderEndpoint>& endpoints) = 0;

  // Makes the endpoint the default for every role. Streams stay where they play (see
  // MovePlaybackStreams). Returns false when the server refused (the default is then unchanged).
  virtual bool SetDefaultRenderEndpoint(const std::string& strId) = 0;

  // Moves every playback stream that plays on endpoint strFromId to endpoint strToId; streams on
  // other endpoints (placed there by the user) stay. Returns how many moved; a stream that refuses
  // to move stays where it is.
  virtual int MovePlaybackStreams(const std::string& strFromId, const std::string& strToId) = 0;
};

// The product name of a device: its description cut to 31 UTF-16 characters (a character that
// would need two of them at the cut is left out whole).
std::string WaveProductName(const std::string& strDescriptionUtf8);
