// Loading the encoder library: the error texts, and a retry after a failed load. A process of its
// own, since the library stays loaded once it loaded.
#include "EncoderStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Loads the encoder from szLibraryFile (nothing happens once one loaded), then opens a stream.
std::string OpenError(const char* szLibraryFile, int32_t nInRate = 44100)
{
  try {
    LoadEncoderLibrary(szLibraryFile);
    CloseEncoderStream(OpenEncoderStream(128, nInRate, 44100));
  } catch (const CEncoderError& e) {
    return e.what();
  }
  return {};
}

TEST(EncoderLoad, ErrorTextsAndRetry)
{
  const std::string strMissing = OpenError("libcalderwave-no-such-library.so.0");
  EXPECT_EQ(strMissing.substr(0, strMissing.find('\n')), "Error loading lame_enc.DLL");
  EXPECT_NE(strMissing.find("libmp3lame0"), std::string::npos) << strMissing;

  // loads, but has none of LAME's functions
  EXPECT_EQ(OpenError("libm.so.6"), "Unable to get LAME interfaces");

  EXPECT_EQ(OpenError(kEncoderLibraryFile, 0), "ERRORR in beInitStream.");
  EXPECT_EQ(OpenError(kEncoderLibraryFile), "") << "a failed load is retried";
}

} // namespace
