/*
 * Builds a private temporary home for one test, makes its config, data, cache and Music
 * subfolders, writes the music folder into user-dirs.dirs, points HOME and the XDG variables at
 * them, and registers the object for CurrentTestDirs. A newer instance replaces the registration;
 * destroying the registered one clears it, after which CurrentTestDirs throws.
 */
#include "CTestDirs.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <stdexcept>

namespace {
CTestDirs* g_pCurrent = nullptr;
}

CTestDirs::CTestDirs()
  : m_dir(QDir::tempPath() + QStringLiteral("/calderwave-test-XXXXXX"))
{
  // QTemporaryDir fills in the XXXXXX itself; isValid is false when the folder could not be made.
  if (!m_dir.isValid())
    throw std::runtime_error("cannot create a temporary test folder");
  QDir root(m_dir.path());
  for (const char* szSub : {"config", "data", "cache", "Music"})
    root.mkpath(QLatin1String(szSub));
  // Qt reads the music folder from user-dirs.dirs in the config folder.
  QFile dirs(root.filePath(QStringLiteral("config/user-dirs.dirs")));
  if (dirs.open(QIODevice::WriteOnly))
    dirs.write(QByteArray("XDG_MUSIC_DIR=\"") + MusicDir().c_str() + "\"\n");
  dirs.close();
  setenv("HOME", Home().c_str(), 1);
  setenv("XDG_CONFIG_HOME", ConfigDir().c_str(), 1);
  setenv("XDG_DATA_HOME", DataDir().c_str(), 1);
  setenv("XDG_CACHE_HOME", (Home() + "/cache").c_str(), 1);
  g_pCurrent = this;
}

CTestDirs::~CTestDirs()
{
  if (g_pCurrent == this)
    g_pCurrent = nullptr;
}

std::string CTestDirs::Home() const
{
  return m_dir.path().toStdString();
}

std::string CTestDirs::ConfigDir() const
{
  return Home() + "/config";
}

std::string CTestDirs::DataDir() const
{
  return Home() + "/data";
}

std::string CTestDirs::MusicDir() const
{
  return Home() + "/Music";
}

CTestDirs& CurrentTestDirs()
{
  if (!g_pCurrent)
    throw std::logic_error("no test folders: link the test with calderwave_test_main");
  return *g_pCurrent;
}
