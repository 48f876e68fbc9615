#pragma once

struct CWaveHeader;

// The owner of an open wave device: told about every buffer the device has finished with.
class CWaveClient {
public:
  virtual ~CWaveClient() = default;
  // Runs on the backend's own thread (or the thread that calls Reset); must only hand the header
  // over to the owner's thread: no waiting, no device calls, no user interface.
  virtual void OnWaveBufferDone(CWaveHeader* pHeader) = 0;
};
