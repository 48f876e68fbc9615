// Every language the program is translated into, on the offscreen platform: the window and each
// dialog show every text whole, or (in the window's fixed columns) cut short with the whole text in
// the tooltip and the accessible name; no two labels overlap; the dialogs grow with their texts.
#include "CAboutDlg.h"
#include "CCalderwaveDlg.h"
#include "CDesktopOpener.h"
#include "CRecordingLog.h"
#include "CRecordingsDlg.h"
#include "CSchedule.h"
#include "OptionDlg.h"
#include "QuitQuestion.h"
#include "RecorderSettings.h"
#include "ScheduleDlg.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Nothing is ever captured: the window is only looked at.
class CSilentDriver : public ICaptureDriver {
public:
  DriverReadHandle Begin() override { return 1; }
  bool Get(DriverReadHandle, AudioBlockView&) override { return false; }
  void End(DriverReadHandle) override {}
};

const QChar kEllipsis(0x2026);

// The visible part of a text cut short (before its ellipsis), or the whole text.
QString ShownPart(const QString& strText)
{
  const qsizetype nAt = strText.indexOf(kEllipsis);
  return nAt < 0 ? strText : strText.left(nAt);
}

// Each label of pTop shows its text whole, or cut short with the whole text in its tooltip and its
// accessible name; each button's and group's text fits; labels of the same parent do not overlap.
void ExpectNoClippedText(QWidget* pTop, const QString& strWhere)
{
  SCOPED_TRACE(strWhere.toStdString());
  const QList<QLabel*> labels = pTop->findChildren<QLabel*>();
  for (QLabel* pLabel : labels) {
    if (!pLabel->isVisibleTo(pTop) || pLabel->text().isEmpty())
      continue;
    const QString strName = pLabel->objectName() + QLatin1String(": ") + pLabel->text();
    const QRect rcText = pLabel->contentsRect();
    if (pLabel->wordWrap()) {
      EXPECT_LE(pLabel->heightForWidth(rcText.width()), rcText.height()) << strName.toStdString();
      continue;
    }
    const QFontMetrics metrics(pLabel->font());
    for (const QString& strLine : pLabel->text().split(QLatin1Char('\n'))) {
      EXPECT_LE(metrics.horizontalAdvance(strLine), rcText.width()) << strName.toStdString();
      if (strLine.contains(kEllipsis) && pLabel->objectName() == QLatin1String("Notice")) {
        // A notice's line is its short form: the whole notice is in the tooltip and the name.
        EXPECT_GT(pLabel->toolTip().size(), strLine.size()) << strName.toStdString();
        EXPECT_TRUE(pLabel->accessibleName().contains(pLabel->toolTip())) << strName.toStdString();
      } else if (strLine.contains(kEllipsis)) {
        // Cut short: the whole text is where the pointer and a screen reader find it.
        EXPECT_TRUE(pLabel->toolTip().contains(ShownPart(strLine))) << strName.toStdString();
        // (The status line's name says what is recorded in whole words: "everything except ...".)
        if (pLabel->objectName() != QString::number(CCalderwaveDlg::IDC_STATUS_LABEL)) {
          EXPECT_TRUE(pLabel->accessibleName().contains(ShownPart(strLine))) << strName.toStdString();
        }
        EXPECT_GT(pLabel->toolTip().size(), ShownPart(strLine).size()) << strName.toStdString();
      }
    }
    EXPECT_GE(rcText.height(), metrics.height() * pLabel->text().count(QLatin1Char('\n')) + metrics.ascent())
        << strName.toStdString();
    for (QLabel* pOther : labels) {
      if (pOther != pLabel && pOther->parentWidget() == pLabel->parentWidget() && pOther->isVisibleTo(pTop) &&
          !pOther->text().isEmpty()) {
        EXPECT_FALSE(pLabel->geometry().intersects(pOther->geometry()))
            << strName.toStdString() << " overlaps " << pOther->text().toStdString();
      }
    }
  }
  for (QAbstractButton* pButton : pTop->findChildren<QAbstractButton*>()) {
    if (!pButton->isVisibleTo(pTop) || pButton->text().isEmpty())
      continue;
    EXPECT_GE(pButton->width(), pButton->minimumSizeHint().width()) << pButton->text().toStdString();
  }
  for (QGroupBox* pGroup : pTop->findChildren<QGroupBox*>()) {
    if (!pGroup->isVisibleTo(pTop) || pGroup->title().isEmpty())
      continue;
    EXPECT_GE(pGroup->width(), QFontMetrics(pGroup->font()).horizontalAdvance(pGroup->title()))
        << pGroup->title().toStdString();
  }
}

class TranslationsTest : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override
  {
    Settings().ResetToDefaults();
    const QString strLanguage = QLatin1String(GetParam());
    m_pOwn = std::make_unique<QTranslator>();
    ASSERT_TRUE(m_pOwn->load(QStringLiteral(":/calderwave/translations/calderwave_") + strLanguage));
    QCoreApplication::installTranslator(m_pOwn.get());
    // Qt's own texts (the buttons of its boxes, its file dialog), as the program loads them.
    m_pQt = std::make_unique<QTranslator>();
    if (m_pQt->load(QStringLiteral("qtbase_") + strLanguage,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(m_pQt.get());
    QLocale::setDefault(QLocale(strLanguage));
  }
  void TearDown() override
  {
    QCoreApplication::removeTranslator(m_pOwn.get());
    QCoreApplication::removeTranslator(m_pQt.get());
    QLocale::setDefault(QLocale::system());
    Settings().ResetToDefaults();
  }

  CSilentDriver m_driver;
  std::unique_ptr<QTranslator> m_pOwn;
  std::unique_ptr<QTranslator> m_pQt;
};

TEST_P(TranslationsTest, WindowShowsEveryTextWholeOrWithItsWholeTextAtHand)
{
  CCalderwaveDlg dlg(m_driver, 1);
  dlg.show();
  ASSERT_NE(dlg.Label(CCalderwaveDlg::IDC_STATUS_LABEL)->text(), QStringLiteral("Ready!"))
      << "not translated";
  ExpectNoClippedText(&dlg, QStringLiteral("idle, MP3"));
  // Every format's column texts, a chosen list of programs, a notice and an armed schedule.
  for (const int32_t nFormat : {RecorderSettings::kFormatFlac, RecorderSettings::kFormatOpus}) {
    Settings().Format = nFormat;
    dlg.ShowRateLabels();
    ExpectNoClippedText(&dlg, QStringLiteral("format %1").arg(nFormat));
  }
  Settings().SetBitRateStr("320kbps");
  Settings().SetSampleRateStr("22050Hz");
  Settings().Format = RecorderSettings::kFormatMp3;
  dlg.ShowRateLabels();
  dlg.SetRecordSource(RecorderSettings::kSourceExcept, {"firefox", "vlc", "rhythmbox"});
  dlg.ShowRoutingNotice(
      QCoreApplication::translate("CRouting", "Sound output %1 is gone; playing on %2 meanwhile")
          .arg(QStringLiteral("Built-in Audio Analog Stereo"), QStringLiteral("HDMI")));
  const QDateTime now = QDateTime::currentDateTime();
  dlg.Schedule().Arm(now.addSecs(3600), now.addSecs(7200));
  ExpectNoClippedText(&dlg, QStringLiteral("programs, notice, schedule"));
}

TEST_P(TranslationsTest, DialogsGrowWithTheirTexts)
{
  CCalderwaveDlg dlg(m_driver, 1);
  {
    OptionDlg options(Settings(), &dlg);
    options.DisableUpdateCheck(QStringLiteral("-"));
    options.show();
    ExpectNoClippedText(&options, QStringLiteral("options, MP3"));
    // A field is named by its label without the colon, in every language's way of writing one.
    for (QWidget* pField : options.findChildren<QWidget*>()) {
      const QString strName = pField->accessibleName();
      if (!strName.isEmpty()) {
        EXPECT_FALSE(strName.endsWith(QLatin1Char(':')) || strName.endsWith(QChar(0xFF1A)) ||
                     strName.back().isSpace())
            << strName.toStdString();
      }
    }
    // The rows of the other formats, and the note under the MP3 rates.
    Settings().SetBitRateStr("320kbps");
    Settings().SetSampleRateStr("22050Hz");
    for (const int32_t nFormat :
         {RecorderSettings::kFormatFlac, RecorderSettings::kFormatOpus, RecorderSettings::kFormatMp3}) {
      Settings().Format = nFormat;
      OptionDlg other(Settings(), &dlg);
      other.show();
      ExpectNoClippedText(&other, QStringLiteral("options, format %1").arg(nFormat));
    }
  }
  {
    CSchedule schedule;
    ScheduleDlg scheduleDlg(schedule, &dlg);
    scheduleDlg.show();
    ExpectNoClippedText(&scheduleDlg, QStringLiteral("schedule"));
  }
  {
    CAboutDlg about(&dlg);
    about.show();
    ExpectNoClippedText(&about, QStringLiteral("about"));
  }
  {
    // The list of this run's recordings, with one of them, and the question before quitting.
    dlg.Recordings().AddClosed(QStringLiteral("/tmp/Recorded_20261214_200000.mp3"), CRecording::EEnd::Kept,
                               215.0);
    CDesktopOpener opener(dlg);
    CRecordingsDlg recordings(dlg.Recordings(), opener, &dlg);
    recordings.show();
    ExpectNoClippedText(&recordings, QStringLiteral("recordings"));
    QMessageBox* pQuit = QuitQuestion::Ask(dlg, [] {});
    ExpectNoClippedText(pQuit, QStringLiteral("quit question"));
    pQuit->close();
  }
}

// Qt's own dialogs (its folder chooser: "Look in", "Choose") speak the language too: Qt's translations
// are found where the program looks for them.
TEST_P(TranslationsTest, QtsOwnFolderChooserSpeaksTheLanguage)
{
  QFileDialog chooser;
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  chooser.setFileMode(QFileDialog::Directory);
  auto* pLookIn = chooser.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  ASSERT_TRUE(pLookIn);
  EXPECT_NE(pLookIn->text(), QStringLiteral("Look in:"));
  EXPECT_FALSE(m_pQt->isEmpty());
}

// The help page opens in the user's language where it is translated, else in English.
TEST_P(TranslationsTest, HelpPageIsInTheLanguageWhereItIsTranslated)
{
  const QString strLanguage = QLatin1String(GetParam());
  const QUrl help = CCalderwaveDlg::HelpPageUrl();
  ASSERT_TRUE(help.isLocalFile());
  QFile page(help.toLocalFile());
  ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << help.toLocalFile().toStdString();
  const QString strText = QString::fromUtf8(page.readAll());
  const bool bTranslated = strLanguage == QLatin1String("de") || strLanguage == QLatin1String("fr");
  EXPECT_TRUE(strText.contains(
      QStringLiteral("<html lang=\"%1\">").arg(bTranslated ? strLanguage : QStringLiteral("en"))))
      << help.toLocalFile().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationsTest,
                         ::testing::Values("de", "fr", "es", "it", "pt_BR", "pl", "ru", "nl", "ja", "zh_CN"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           return std::string(param.param);
                         });

// The list the test runs over is the list the program ships.
TEST(TranslationLanguages, AreTheOnesTested)
{
  EXPECT_EQ(TranslationLanguages().join(QLatin1Char(' ')),
            QStringLiteral("de fr es it pt_BR pl ru nl ja zh_CN"));
}

} // namespace
