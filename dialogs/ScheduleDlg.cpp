#include "ScheduleDlg.h"

#include "CSchedule.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr int kScheduleWidthPx = 389;
constexpr int kScheduleHeightPx = 237;
constexpr int kStopAfterStartS = 3600;

QDateTimeEdit* MakeDateTimeEdit(const char* pObjectName, QWidget* pParent)
{
  auto* pEdit = new QDateTimeEdit(pParent);
  pEdit->setObjectName(QLatin1String(pObjectName));
  pEdit->setTimeSpec(Qt::LocalTime);
  pEdit->setCalendarPopup(true);
  pEdit->setDisplayFormat(ScheduleDlg::DateTimeFormat());
  return pEdit;
}

} // namespace

ScheduleDlg::ScheduleDlg(CSchedule& schedule, QWidget* pParent) : QDialog(pParent), m_schedule(schedule)
{
  setWindowTitle(tr("Task Scheduler"));

  m_pEnableCheck = new QCheckBox(this);
  m_pEnableCheck->setObjectName(QStringLiteral("EnableCheck"));
  m_pEnableCheck->setAccessibleName(tr("Enable"));
  auto* pEnableLabel = new QLabel(tr("Enable"), this);
  pEnableLabel->setBuddy(m_pEnableCheck);
  auto* pEnableRow = new QHBoxLayout;
  pEnableRow->addWidget(m_pEnableCheck);
  pEnableRow->addWidget(pEnableLabel);
  pEnableRow->addStretch(1);

  auto* pFrame = new QGroupBox(this);
  pFrame->setAccessibleName(tr("Moments"));
  auto* pGrid = new QGridLayout(pFrame);
  m_pStartEdit = MakeDateTimeEdit("StartEdit", pFrame);
  m_pStartEdit->setAccessibleName(tr("Start Recording"));
  m_pStopEdit = MakeDateTimeEdit("StopEdit", pFrame);
  m_pStopEdit->setAccessibleName(tr("Stop Recording"));
  auto* pStartLabel = new QLabel(tr("Start Recording:"), pFrame);
  pStartLabel->setBuddy(m_pStartEdit);
  auto* pStopLabel = new QLabel(tr("Stop Recording:"), pFrame);
  pStopLabel->setBuddy(m_pStopEdit);
  pGrid->addWidget(pStartLabel, 0, 0);
  pGrid->addWidget(m_pStartEdit, 0, 1);
  pGrid->addWidget(pStopLabel, 1, 0);
  pGrid->addWidget(m_pStopEdit, 1, 1);
  pGrid->setColumnStretch(1, 1);

  auto* pOkButton = new QPushButton(tr("OK"), this);
  pOkButton->setObjectName(QStringLiteral("OkButton"));
  pOkButton->setDefault(true);
  auto* pCancelButton = new QPushButton(tr("Cancel"), this);
  pCancelButton->setObjectName(QStringLiteral("CancelButton"));
  auto* pButtonRow = new QHBoxLayout;
  pButtonRow->addStretch(1);
  pButtonRow->addWidget(pOkButton);
  pButtonRow->addWidget(pCancelButton);

  auto* pRoot = new QVBoxLayout(this);
  pRoot->addLayout(pEnableRow);
  pRoot->addWidget(pFrame);
  pRoot->addStretch(1);
  pRoot->addLayout(pButtonRow);
  setMinimumSize(kScheduleWidthPx, kScheduleHeightPx);

  connect(m_pEnableCheck, &QCheckBox::clicked, this, &ScheduleDlg::ResetScheduleFields);
  connect(pOkButton, &QPushButton::clicked, this, &ScheduleDlg::ApplySchedule);
  connect(pCancelButton, &QPushButton::clicked, this, &QDialog::reject);

  // An armed schedule is shown as it is: Cancel keeps it, OK arms it again unchanged.
  m_pEnableCheck->setChecked(m_schedule.IsArmed());
  ResetScheduleFields();
  if (m_schedule.IsArmed()) {
    m_pStartEdit->setDateTime(m_schedule.ScheduleStart());
    m_pStopEdit->setDateTime(m_schedule.ScheduleStop());
  }
}

namespace {

// The parts of a date-time format: runs outside quotes (format letters and separators) and quoted
// literals kept with their quotes, so that letters inside the locale's own words are never taken
// for format letters.
struct FormatPart {
  QString strText;
  bool bQuoted = false;
};

std::vector<FormatPart> SplitFormat(const QString& strFormat)
{
  std::vector<FormatPart> parts;
  qsizetype i = 0;
  while (i < strFormat.size()) {
    FormatPart part;
    part.bQuoted = strFormat[i] == QLatin1Char('\'');
    qsizetype nEnd = i + 1;
    if (part.bQuoted) {
      // '' inside a quoted literal is a quote character; the literal ends at the next single quote.
      while (nEnd < strFormat.size()) {
        if (strFormat[nEnd] == QLatin1Char('\'')) {
          if (nEnd + 1 < strFormat.size() && strFormat[nEnd + 1] == QLatin1Char('\'')) {
            nEnd += 2;
            continue;
          }
          ++nEnd;
          break;
        }
        ++nEnd;
      }
    } else {
      while (nEnd < strFormat.size() && strFormat[nEnd] != QLatin1Char('\''))
        ++nEnd;
    }
    part.strText = strFormat.mid(i, nEnd - i);
    parts.push_back(std::move(part));
    i = nEnd;
  }
  return parts;
}

bool HasFormatLetter(const std::vector<FormatPart>& parts, QChar cLetter)
{
  return std::any_of(parts.begin(), parts.end(),
                     [&](const FormatPart& part) { return !part.bQuoted && part.strText.contains(cLetter); });
}

QString JoinFormat(const std::vector<FormatPart>& parts)
{
  QString strFormat;
  for (const FormatPart& part : parts)
    strFormat += part.strText;
  return strFormat.trimmed();
}

// The locale's time with seconds: its long form without the time zone (a field cannot edit it).
// Where even the long form has no seconds, they follow the minutes.
QString TimeFormatWithSeconds(const QLocale& locale)
{
  std::vector<FormatPart> parts = SplitFormat(locale.timeFormat(QLocale::LongFormat));
  // The zone with its brackets and the comma or blanks around it ("h:mm:ss AP, t", "H:mm:ss (t)").
  static const QRegularExpression s_zone(QStringLiteral("[,\\s]*(\\(t+\\)|\\[t+\\]|t+)[,\\s]*"));
  for (FormatPart& part : parts)
    if (!part.bQuoted)
      part.strText.replace(s_zone, QStringLiteral(" "));
  if (!HasFormatLetter(parts, QLatin1Char('s'))) {
    for (FormatPart& part : parts) {
      const qsizetype nMinutes = part.bQuoted ? -1 : part.strText.lastIndexOf(QLatin1Char('m'));
      if (nMinutes >= 0) {
        part.strText.insert(nMinutes + 1, QStringLiteral(":ss"));
        break;
      }
    }
  }
  return JoinFormat(parts);
}

} // namespace

QString ScheduleDlg::DateTimeFormat()
{
  const QLocale locale;
  QString strDate = locale.dateFormat(QLocale::ShortFormat);
  // A two-digit year is ambiguous in an editable field.
  if (!strDate.contains(QStringLiteral("yyyy")))
    strDate.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return strDate + QLatin1Char(' ') + TimeFormatWithSeconds(locale);
}

void ScheduleDlg::ResetScheduleFields()
{
  const QDateTime now = m_schedule.Now();
  m_pStartEdit->setDateTime(now);
  m_pStopEdit->setDateTime(now.addSecs(kStopAfterStartS));
  const bool bEnabled = m_pEnableCheck->isChecked();
  m_pStartEdit->setEnabled(bEnabled);
  m_pStopEdit->setEnabled(bEnabled);
}

void ScheduleDlg::ApplySchedule()
{
  m_schedule.Disarm();
  if (!m_pEnableCheck->isChecked())
    return;
  m_schedule.Arm(m_pStartEdit->dateTime(), m_pStopEdit->dateTime());
}
