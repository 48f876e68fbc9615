#pragma once

// A running watch on what plays into a device (see CWaveBackend::WatchInputActivity). Destroying
// it ends the watch: no report reaches the client once the destructor has returned.
class CWaveActivityWatch {
public:
  virtual ~CWaveActivityWatch() = default;
};
