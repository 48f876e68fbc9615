#include "CSchedule.h"
#include "ScheduleDlg.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

template <typename T> T* Child(QWidget& dlg, const char* pName)
{
  T* p = dlg.findChild<T*>(QLatin1String(pName));
  EXPECT_NE(p, nullptr) << pName;
  return p;
}

const QDateTime kNow(QDate(2024, 3, 9), QTime(21, 15, 30));

} // namespace

TEST(ScheduleDlg, OpensClearedWithFreshDisabledMoments)
{
  CSchedule schedule([] { return kNow.addMSecs(700); });
  ScheduleDlg dlg(schedule);
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Task Scheduler"));
  EXPECT_FALSE(Child<QCheckBox>(dlg, "EnableCheck")->isChecked());
  auto* pStart = Child<QDateTimeEdit>(dlg, "StartEdit");
  auto* pStop = Child<QDateTimeEdit>(dlg, "StopEdit");
  EXPECT_EQ(pStart->dateTime(), kNow);
  EXPECT_EQ(pStop->dateTime(), kNow.addSecs(3600));
  EXPECT_FALSE(pStart->isEnabled());
  EXPECT_FALSE(pStop->isEnabled());
  EXPECT_TRUE(pStart->calendarPopup());
  EXPECT_TRUE(pStart->displayFormat().contains(QStringLiteral("ss")));
  EXPECT_FALSE(schedule.IsArmed());
}

// Reopened while a schedule is armed, the dialog shows it: Enable checked and the armed moments,
// editable; Cancel keeps it, OK arms it again unchanged.
TEST(ScheduleDlg, ReopenedShowsTheArmedSchedule)
{
  CSchedule schedule([] { return kNow; });
  schedule.Arm(kNow.addSecs(3600), kNow.addSecs(7200));
  for (const char* pButton : {"CancelButton", "OkButton"}) {
    SCOPED_TRACE(pButton);
    ScheduleDlg dlg(schedule);
    dlg.show();
    EXPECT_TRUE(Child<QCheckBox>(dlg, "EnableCheck")->isChecked());
    auto* pStart = Child<QDateTimeEdit>(dlg, "StartEdit");
    auto* pStop = Child<QDateTimeEdit>(dlg, "StopEdit");
    EXPECT_EQ(pStart->dateTime(), kNow.addSecs(3600));
    EXPECT_EQ(pStop->dateTime(), kNow.addSecs(7200));
    EXPECT_TRUE(pStart->isEnabled());
    EXPECT_TRUE(pStop->isEnabled());
    QTest::mouseClick(Child<QPushButton>(dlg, pButton), Qt::LeftButton);
    EXPECT_TRUE(schedule.IsArmed());
    EXPECT_EQ(schedule.ScheduleStart(), kNow.addSecs(3600));
    EXPECT_EQ(schedule.ScheduleStop(), kNow.addSecs(7200));
  }
}

TEST(ScheduleDlg, EnableResetsTheMomentsAndOkArmsWithoutClosing)
{
  CSchedule schedule([] { return kNow; });
  QSignalSpy armed(&schedule, &CSchedule::ArmedChanged);
  ScheduleDlg dlg(schedule);
  dlg.show();
  auto* pEnable = Child<QCheckBox>(dlg, "EnableCheck");
  auto* pStart = Child<QDateTimeEdit>(dlg, "StartEdit");
  auto* pStop = Child<QDateTimeEdit>(dlg, "StopEdit");

  QTest::mouseClick(pEnable, Qt::LeftButton);
  EXPECT_TRUE(pStart->isEnabled());
  EXPECT_TRUE(pStop->isEnabled());
  pStart->setDateTime(kNow.addSecs(60));
  pStop->setDateTime(kNow.addSecs(120));
  QTest::mouseClick(Child<QPushButton>(dlg, "OkButton"), Qt::LeftButton);
  EXPECT_TRUE(dlg.isVisible());
  ASSERT_TRUE(schedule.IsArmed());
  EXPECT_EQ(schedule.ScheduleStart(), kNow.addSecs(60));
  EXPECT_EQ(schedule.ScheduleStop(), kNow.addSecs(120));
  ASSERT_FALSE(armed.isEmpty());
  EXPECT_TRUE(armed.last().at(0).toBool());

  // Enter presses OK: it re-arms and the dialog stays open.
  pStart->setDateTime(kNow.addSecs(300));
  QTest::keyClick(&dlg, Qt::Key_Return);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(schedule.ScheduleStart(), kNow.addSecs(300));

  // Another click on Enable throws the edits away and disables the fields.
  QTest::mouseClick(pEnable, Qt::LeftButton);
  EXPECT_EQ(pStart->dateTime(), kNow);
  EXPECT_FALSE(pStart->isEnabled());
  // OK with Enable cleared only disarms.
  QTest::mouseClick(Child<QPushButton>(dlg, "OkButton"), Qt::LeftButton);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_FALSE(schedule.IsArmed());
  EXPECT_FALSE(armed.last().at(0).toBool());
}

TEST(ScheduleDlg, CancelKeepsTheArmedSchedule)
{
  CSchedule schedule([] { return kNow; });
  schedule.Arm(kNow.addSecs(10), kNow.addSecs(20));
  ScheduleDlg dlg(schedule);
  dlg.show();
  QTest::mouseClick(Child<QCheckBox>(dlg, "EnableCheck"), Qt::LeftButton);
  QTest::mouseClick(Child<QPushButton>(dlg, "CancelButton"), Qt::LeftButton);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_TRUE(schedule.IsArmed());
  EXPECT_EQ(schedule.ScheduleStart(), kNow.addSecs(10));
  EXPECT_EQ(schedule.ScheduleStop(), kNow.addSecs(20));
}

namespace {

// Sets the default locale for one test and puts the previous one back.
class CDefaultLocale {
public:
  explicit CDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~CDefaultLocale() { QLocale::setDefault(m_previous); }

private:
  QLocale m_previous;
};

// What the fields must offer in a locale: every part of the moment, down to the second, editable.
void ExpectEditableToTheSecond(const QDateTimeEdit& edit, const std::string& strLocale)
{
  const QDateTimeEdit::Sections sections = edit.displayedSections();
  for (const QDateTimeEdit::Section section :
       {QDateTimeEdit::YearSection, QDateTimeEdit::MonthSection, QDateTimeEdit::DaySection,
        QDateTimeEdit::HourSection, QDateTimeEdit::MinuteSection, QDateTimeEdit::SecondSection})
    EXPECT_TRUE(sections.testFlag(section))
        << strLocale << ": section " << section << " missing in " << edit.displayFormat().toStdString();
  EXPECT_FALSE(edit.displayFormat().endsWith(QLatin1Char(','))) << strLocale;
}

} // namespace

// The fields show and edit seconds in every locale, also where the short time has none and the
// locale's own words sit between hours and minutes (fr_CA "16 h 22").
TEST(ScheduleDlg, SecondsAreEditableInEveryLocale)
{
  for (const char* pLocale :
       {"fr_CA", "de_DE", "en_US", "ja_JP", "bg_BG", "zh_TW", "fa_IR", "ar_EG", "ko_KR"}) {
    CDefaultLocale locale{QLocale(QLatin1String(pLocale))};
    CSchedule schedule([] { return kNow; });
    ScheduleDlg dlg(schedule);
    auto* pStart = Child<QDateTimeEdit>(dlg, "StartEdit");
    ExpectEditableToTheSecond(*pStart, pLocale);
    // The text shown reads back as the same moment, to the second.
    const QDateTime moment(QDate(2024, 3, 9), QTime(16, 22, 47));
    const QString strFormat = pStart->displayFormat();
    EXPECT_EQ(pStart->locale().toDateTime(pStart->locale().toString(moment, strFormat), strFormat), moment)
        << pLocale << ": " << strFormat.toStdString();
    // A step in the seconds moves the moment by one second.
    pStart->setEnabled(true);
    pStart->setCurrentSection(QDateTimeEdit::SecondSection);
    pStart->stepUp();
    EXPECT_EQ(pStart->dateTime(), kNow.addSecs(1)) << pLocale << ": " << pStart->text().toStdString();
  }
  // Every locale Qt knows (their digits and day-period words are Qt's to parse).
  for (const QLocale& each :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    CDefaultLocale locale{each};
    QDateTimeEdit edit;
    edit.setDisplayFormat(ScheduleDlg::DateTimeFormat());
    ExpectEditableToTheSecond(edit, each.name().toStdString());
  }
}
