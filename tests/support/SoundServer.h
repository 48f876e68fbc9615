#pragma once

#include <string>

// Helpers for tests that use the private sound server started by scripts/test.sh.

// True when a sound server answers (pactl info succeeds).
bool HasSoundServer();

// Skips the current test when no sound server answers.
#define REQUIRE_SOUND_SERVER()                                                                    \
  do {                                                                                            \
    if (!HasSoundServer())                                                                        \
      GTEST_SKIP() << "no sound server; run the tests through scripts/test.sh";                   \
  } while (0)

// The kind of sound server the run is on, as scripts/test-servers.sh says in CALDERWAVE_TEST_SERVER:
// "pipewire" or "pulseaudio" (also when the variable is unset).
std::string TestServerKind();

// True when the sound server that answers is PipeWire (pipewire-pulse), by the name it gives itself.
bool OnPipeWire();

// Runs a shell command and returns its exit status; its standard output goes to *pOutput if given.
int RunCommand(const std::string& strCommand, std::string* pOutput = nullptr);

// Quotes a string for a POSIX shell.
std::string ShellQuote(const std::string& str);

// The whole content of a file (empty when it cannot be read).
std::string ReadBytes(const std::string& strPath);

// The text without its trailing newlines and spaces (a command's output line).
std::string Trimmed(std::string str);
