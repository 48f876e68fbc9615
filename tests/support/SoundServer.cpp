/*
 * Wraps the shell for the tests: RunCommand runs a command through popen, collects its output and
 * gives its exit status, and the other helpers build on it to ask pactl about the server or to
 * prepare command text and output.
 */
#include "SoundServer.h"

#include <fstream>
#include <iterator>

#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

bool HasSoundServer()
{
  return RunCommand("pactl info >/dev/null 2>&1") == 0;
}

std::string TestServerKind()
{
  const char* szKind = std::getenv("CALDERWAVE_TEST_SERVER");
  return szKind && std::string(szKind) == "pipewire" ? "pipewire" : "pulseaudio";
}

bool OnPipeWire()
{
  std::string strInfo;
  RunCommand("pactl info 2>/dev/null | grep '^Server Name:'", &strInfo);
  return strInfo.find("PipeWire") != std::string::npos;
}

// Drains the whole output even when pOutput is null; returns -1 when popen fails or the command
// did not exit normally.
int RunCommand(const std::string& strCommand, std::string* pOutput)
{
  FILE* pPipe = popen(strCommand.c_str(), "r");
  if (!pPipe)
    return -1;
  char buffer[4096];
  size_t nRead;
  while ((nRead = fread(buffer, 1, sizeof buffer, pPipe)) > 0)
    if (pOutput)
      pOutput->append(buffer, nRead);
  const int nStatus = pclose(pPipe);
  return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
}

std::string ShellQuote(const std::string& str)
{
  std::string strOut = "'";
  for (char c : str) {
    // Each quote closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    if (c == '\'')
      strOut += "'\\''";
    else
      strOut += c;
  }
  return strOut + "'";
}

std::string ReadBytes(const std::string& strPath)
{
  std::ifstream in(strPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Trimmed(std::string str)
{
  while (!str.empty() && (str.back() == '\n' || str.back() == ' '))
    str.pop_back();
  return str;
}
