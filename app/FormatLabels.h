#pragma once

#include <QString>

#include <cstdint>

class QLabel;

// What the window's labels say of the chosen track format: the tag beside the product name in the
// title strip, and the TYPE, KBPS and SAMPLE columns, each with its tooltip (empty: none).
struct CFormatLabels {
  QString strTag;        // "MP3 RECORDER", "FLAC RECORDER", "OPUS RECORDER"
  QString strType;       // "MP3", "FLAC", "Opus"
  QString strTypeTip;
  QString strBitRate;    // kbit/s the file gets, or "Lossless"
  QString strBitRateTip;
  QString strSampleRate; // Hz the file gets, or "Auto" while it is the arriving sound's, unknown yet
  QString strSampleRateTip;
};

// The labels for the format nFormat (RecorderSettings::kFormat...), from the configured MP3 bit rate
// and sample rate texts ("128kbps", "44100Hz"), Opus's bit rate, and the sample rate of the sound
// being recorded (0 when none arrives: idle). MP3 shows what the encoder makes of the pair.
CFormatLabels FormatLabelsFor(int32_t nFormat, const std::string& strBitRate, const std::string& strSampleRate,
                              int32_t nOpusKbps, int32_t nArrivingHz);

// Writes strText into the label at its own font size, or smaller (down to nMinPixelSize) where it
// would be cut off; the label's own font size is nPixelSize.
void SetFittedText(QLabel& label, const QString& strText, int nPixelSize, int nMinPixelSize);
