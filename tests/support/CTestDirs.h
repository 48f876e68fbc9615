#pragma once

#include <QTemporaryDir>

#include <string>

// A private home for one test: HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and the XDG
// music folder all point into a fresh temporary folder, removed when the object goes away.
// The test main makes one for every test, so no test sees the user's real folders or another
// test's files. The sound server's XDG_RUNTIME_DIR and PULSE_SERVER are left as they are.
class CTestDirs {
public:
  CTestDirs();
  ~CTestDirs();

  std::string Home() const;
  std::string ConfigDir() const;  // $XDG_CONFIG_HOME
  std::string DataDir() const;    // $XDG_DATA_HOME
  std::string MusicDir() const;   // the XDG music folder

private:
  QTemporaryDir m_dir;
};

// The folders of the test that is running now (made by the test main).
CTestDirs& CurrentTestDirs();
