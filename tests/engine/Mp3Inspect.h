#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads an MP3 file frame by frame, as a strict player would.
struct Mp3Summary {
  bool bValid = false;  // the whole file is a sequence of Layer III frames, nothing else
  std::string strError; // why not
  int nFrames = 0;
  int nMpegVersion = 0; // 1, 2 or 25 (2.5)
  int nBitRateKbps = 0; // of every frame; -1 when frames differ
  int nSampleRateHz = 0;
  bool bAllPrivate = true;
  bool bAllCopyright = true;
  bool bAllOriginal = true;
  bool bAnyCrc = false;
  bool bAllJointStereo = true;
  bool bInfoFrame = false; // a Xing/Info frame
  double dSeconds = 0.0;   // frames x samples per frame / rate
  int nId3v2Version = 0;   // the major version of the ID3v2 tag skipped before the frames; 0: none
};
// With bSkipId3v2Tag, one ID3v2 tag at the start is skipped (and its version noted); any other
// bytes that are not frames still make the file invalid.
Mp3Summary InspectMp3(const std::string& strPath, bool bSkipId3v2Tag = false);

// An MP3 file decoded by mpg123 to 16-bit PCM.
struct DecodedAudio {
  bool bOk = false;
  int nSampleRateHz = 0;
  int nChannels = 0;
  std::vector<int16_t> samples; // interleaved
  double Seconds() const;
};
DecodedAudio DecodeMp3(const std::string& strPath);
// The same file decoded by ffmpeg, as a gapless player does it (the encoder's delay and padding that
// the Info header declares are dropped); *pComplaints gets the warnings and errors ffmpeg printed.
DecodedAudio DecodeMp3WithFfmpeg(const std::string& strPath, std::string* pComplaints = nullptr);
// The duration ffprobe reports, in seconds; negative when it cannot.
double ProbeSeconds(const std::string& strPath);
// The pre-skip an Ogg Opus file's head declares, in 48 kHz samples; -1 when the file starts otherwise.
int OpusPreSkip(const std::string& strPath);
// The audio's length as ffprobe reads it from the file's header: ProbeSeconds, less an Ogg Opus
// file's pre-skip (ffprobe counts it, as it does for a file of opusenc).
double ProbeAudioSeconds(const std::string& strPath);

// Frequency of the first channel between two moments: from the median time between its rising zero
// crossings, so that a short gap in the sound (a server that mixed nothing for a moment) does not
// read as another pitch.
double EstimateFrequencyHz(const DecodedAudio& audio, double dFromSeconds, double dToSeconds);
// Seconds of the first channel whose level (RMS over 10 ms windows) is above dThreshold (0..1).
double SoundingSeconds(const DecodedAudio& audio, double dThreshold = 0.05);
