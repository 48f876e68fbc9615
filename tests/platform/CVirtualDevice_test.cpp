/*
 * Tests that EnsureVirtualDevice creates its sink once, with the expected description and monitor
 * source, even when four threads call it together, and that it fails when no server answers. Each
 * server test builds a CPrivateSoundServer first, because PULSE_SERVER then points at it, so pactl
 * and EnsureVirtualDevice both reach that private server.
 */
#include "CPrivateSoundServer.h"
#include "CVirtualDevice.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Names of the server's sinks, one per line of `pactl list short sinks`.
std::vector<std::string> SinkNames()
{
  std::string strOut;
  RunCommand("pactl list short sinks", &strOut);
  std::vector<std::string> names;
  std::istringstream lines(strOut);
  std::string strLine;
  // A line without two whitespace-separated fields is skipped; otherwise the second field is the
  // name, so "3 speakers module-null-sink.c" gives "speakers".
  while (std::getline(lines, strLine)) {
    std::istringstream fields(strLine);
    std::string strIndex, strName;
    if (fields >> strIndex >> strName)
      names.push_back(strName);
  }
  return names;
}

int CountVirtualSinks()
{
  int nCount = 0;
  // rfind with position 0 only matches at the start, making this a prefix test.
  for (const std::string& strName : SinkNames())
    if (strName.rfind(CVirtualDevice::SinkName, 0) == 0)  // also counts "brindlecast_recorder.2"
      ++nCount;
  return nCount;
}

} // namespace

TEST(VirtualDevice, IsCreatedOnceWithItsDescription)
{
  CPrivateSoundServer server;
  ASSERT_TRUE(server.Started()) << server.Logs();
  ASSERT_EQ(CountVirtualSinks(), 0);

  ASSERT_TRUE(EnsureVirtualDevice());
  // The second call must find the existing sink rather than load another, which the count of 1
  // checks.
  ASSERT_TRUE(EnsureVirtualDevice());
  EXPECT_EQ(CountVirtualSinks(), 1);

  std::string strDescription;
  // The Description line sits within three lines after the Name line; sed prints only its value.
  RunCommand(std::string("pactl list sinks | grep -A3 'Name: ") + CVirtualDevice::SinkName +
                 "$' | sed -n 's/^[[:space:]]*Description: //p'",
             &strDescription);
  EXPECT_EQ(strDescription, std::string(CVirtualDevice::Description) + "\n");

  std::string strMonitor;
  RunCommand("pactl list short sources | cut -f2", &strMonitor);
  EXPECT_NE(strMonitor.find(CVirtualDevice::MonitorSourceName), std::string::npos);
}

TEST(VirtualDevice, ProgramsStartingTogetherLeaveOneDevice)
{
  CPrivateSoundServer server;
  ASSERT_TRUE(server.Started()) << server.Logs();
  std::vector<std::future<bool>> calls;
  // All four calls run at once, so their checks and loads overlap as in programs starting
  // together.
  for (int i = 0; i < 4; ++i)
    calls.push_back(std::async(std::launch::async, [] { return EnsureVirtualDevice(); }));
  for (auto& call : calls)
    EXPECT_TRUE(call.get());
  EXPECT_EQ(CountVirtualSinks(), 1);
}

TEST(VirtualDevice, FailsWithoutServer)
{
  // An empty old value is treated as unset when PULSE_SERVER is restored below.
  const std::string strOld = std::getenv("PULSE_SERVER") ? std::getenv("PULSE_SERVER") : "";
  setenv("PULSE_SERVER", "unix:/nonexistent/calderwave/native", 1);
  EXPECT_FALSE(EnsureVirtualDevice());
  if (strOld.empty())
    unsetenv("PULSE_SERVER");
  else
    setenv("PULSE_SERVER", strOld.c_str(), 1);
}
