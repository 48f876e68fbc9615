// Loading the encoder library: the error texts, and a retry after a failed load. A process of its
// own, since the library stays loaded once it loaded.
#include "EncoderStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string OpenError(int32_t nInRate = 44100)
{
  try {
    CloseEncoderStream(OpenEncoderStream(128, nInRate, 44100));
  } catch (const CEncoderError& e) {
    return e.what();
  }
  return {};
}

TEST(EncoderLoad, ErrorTextsAndRetry)
{
  SetEncoderLibraryFileForTesting("libcalderwave-no-such-library.so.0");
  const std::string strMissing = OpenError();
  EXPECT_EQ(strMissing.substr(0, strMissing.find('\n')), "Error loading lame_enc.DLL");
  EXPECT_NE(strMissing.find("libmp3lame0"), std::string::npos) << strMissing;

  SetEncoderLibraryFileForTesting("libm.so.6"); // loads, but has none of LAME's functions
  EXPECT_EQ(OpenError(), "Unable to get LAME interfaces");

  SetEncoderLibraryFileForTesting("libmp3lame.so.0");
  EXPECT_EQ(OpenError(0), "ERRORR in beInitStream.");
  EXPECT_EQ(OpenError(), "") << "a failed load is retried";
}

} // namespace
