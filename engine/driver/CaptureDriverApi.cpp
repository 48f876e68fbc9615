#include "CaptureDriverApi.h"

#include "CDriverReader.h"

#include <map>
#include <memory>
#include <mutex>

namespace {

// The read modes of this process by handle. A reader is shared out for the length of one call, so a
// handle ended meanwhile is released only when that call is done.
struct ReaderTable {
  std::mutex mutex;
  std::map<DriverReadHandle, std::shared_ptr<CDriverReader>> readers;
  DriverReadHandle nNextHandle = 1;
};

ReaderTable& Table()
{
  static ReaderTable table;
  return table;
}

std::shared_ptr<CDriverReader> FindReader(DriverReadHandle hRead)
{
  ReaderTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  const auto it = table.readers.find(hRead);
  return it == table.readers.end() ? nullptr : it->second;
}

} // namespace

extern "C" DriverReadHandle BeginDriverReadMode(void)
{
  auto pReader = std::make_shared<CDriverReader>();
  if (!pReader->Start())
    return 0;
  ReaderTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  DriverReadHandle hRead = table.nNextHandle;
  while (hRead == 0 || table.readers.count(hRead) != 0)
    ++hRead;
  table.nNextHandle = hRead + 1;
  table.readers.emplace(hRead, std::move(pReader));
  return hRead;
}

// Capture thread: takes the table's lock only to find the reader.
extern "C" unsigned char GetDriverAudioData(DriverReadHandle hRead, DriverAudioBlock* pBlock)
{
  const std::shared_ptr<CDriverReader> pReader = FindReader(hRead);
  return pReader && pReader->Get(pBlock) ? 1 : 0;
}

extern "C" void EndDriverReadMode(DriverReadHandle hRead)
{
  std::shared_ptr<CDriverReader> pReader;
  {
    ReaderTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    const auto it = table.readers.find(hRead);
    if (it == table.readers.end())
      return;
    pReader = std::move(it->second);
    table.readers.erase(it);
  }
  // The connection is closed here, outside the table's lock.
}
