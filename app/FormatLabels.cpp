// The window's labels for the chosen format.
#include "FormatLabels.h"

#include "EncoderStream.h"
#include "RecorderSettings.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>

namespace {

// Looks the text up in the "FormatLabels" translation context, the same context the
// QT_TRANSLATE_NOOP markers below name, so the marked strings are extracted under it and found
// again at run time.
QString Tr(const char* pText)
{
  return QCoreApplication::translate("FormatLabels", pText);
}

} // namespace

// Chooses by format: FLAC and Opus return early, and any other value falls through to MP3. Each
// tooltip stays empty unless a branch sets it, so Opus shows no tooltip for its bit rate or sample
// rate.
CFormatLabels FormatLabelsFor(int32_t nFormat, const std::string& strBitRate, const std::string& strSampleRate,
                              int32_t nOpusKbps, int32_t nArrivingHz)
{
  CFormatLabels labels;
  if (nFormat == RecorderSettings::kFormatFlac) {
    labels.strTag = Tr(QT_TRANSLATE_NOOP("FormatLabels", "FLAC RECORDER"));
    labels.strType = QStringLiteral("FLAC");
    labels.strTypeTip =
        Tr(QT_TRANSLATE_NOOP("FormatLabels", "FLAC, lossless, at the sample rate the sound arrives in"));
    labels.strBitRate = Tr(QT_TRANSLATE_NOOP("FormatLabels", "Lossless"));
    labels.strBitRateTip =
        Tr(QT_TRANSLATE_NOOP("FormatLabels", "FLAC keeps every sample: its bit rate follows the sound"));
    // An idle recorder passes 0 and shows "Auto"; a sound arriving at 48000 Hz shows "48000".
    labels.strSampleRate =
        nArrivingHz > 0 ? QString::number(nArrivingHz) : Tr(QT_TRANSLATE_NOOP("FormatLabels", "Auto"));
    labels.strSampleRateTip = Tr(QT_TRANSLATE_NOOP("FormatLabels", "The sample rate the sound arrives in"));
    return labels;
  }
  if (nFormat == RecorderSettings::kFormatOpus) {
    labels.strTag = Tr(QT_TRANSLATE_NOOP("FormatLabels", "OPUS RECORDER"));
    labels.strType = QStringLiteral("Opus");
    labels.strTypeTip = Tr(QT_TRANSLATE_NOOP("FormatLabels", "Opus %1 kbps, 48 kHz")).arg(nOpusKbps);
    labels.strBitRate = QString::number(nOpusKbps);
    labels.strSampleRate = QStringLiteral("48000");
    return labels;
  }
  labels.strTag = Tr(QT_TRANSLATE_NOOP("FormatLabels", "MP3 RECORDER"));
  labels.strType = QStringLiteral("MP3");
  const int32_t nBitRate = RateNumber(strBitRate);
  const int32_t nSampleRate = RateNumber(strSampleRate);
  // The encoder keeps the output rate and takes the bit rate nearest to the chosen one that MP3 has
  // at that rate; an empty rate is the encoder's to choose.
  const int32_t nOutRate = nSampleRate > 0 ? Mp3OutSampleRate(nSampleRate) : 0;
  // Without an output rate, whether because none is configured or because it is not positive, the
  // configured bit rate is shown as it is and is not matched to any MP3 rate.
  const int32_t nOutBitRate = nOutRate > 0 ? Mp3BitRate(nBitRate, nOutRate) : nBitRate;
  labels.strBitRate = QString::number(nOutBitRate);
  labels.strSampleRate =
      nOutRate > 0 ? QString::number(nOutRate) : Tr(QT_TRANSLATE_NOOP("FormatLabels", "Auto"));
  // Tooltips appear only when the encoder alters the chosen pair and a rate is known. For example,
  // 128 kbit/s at 44100 Hz kept as it is leaves both tooltips empty.
  if ((nOutBitRate != nBitRate || nOutRate != nSampleRate) && nOutRate > 0) {
    labels.strBitRateTip =
        Tr(QT_TRANSLATE_NOOP("FormatLabels", "%1 kbit/s at %2 Hz chosen; MP3 carries %3 kbit/s at %4 Hz"))
            .arg(nBitRate)
            .arg(nSampleRate)
            .arg(nOutBitRate)
            .arg(nOutRate);
    // Both columns explain the same adjustment, so they share one text.
    labels.strSampleRateTip = labels.strBitRateTip;
  }
  return labels;
}

// Steps the pixel size down one at a time from nPixelSize until the text's advance fits the
// label's contents width. The size stops at nMinPixelSize even if the text still does not fit, and
// that minimum is never measured. If nPixelSize is not above nMinPixelSize, the loop does not run
// and nPixelSize is used.
void SetFittedText(QLabel& label, const QString& strText, int nPixelSize, int nMinPixelSize)
{
  QFont font = label.font();
  int nSize = nPixelSize;
  for (; nSize > nMinPixelSize; --nSize) {
    font.setPixelSize(nSize);
    if (QFontMetrics(font).horizontalAdvance(strText) <= label.contentsRect().width())
      break;
  }
  // Needed after the loop: when the loop ends at the minimum or never runs, the font has not yet
  // been given nSize.
  font.setPixelSize(nSize);
  label.setFont(font);
  label.setText(strText);
}
