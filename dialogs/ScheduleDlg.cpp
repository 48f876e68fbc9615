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
  setWindowTitle(QStringLiteral("Task Scheduler"));

  m_pEnableCheck = new QCheckBox(this);
  m_pEnableCheck->setObjectName(QStringLiteral("EnableCheck"));
  auto* pEnableRow = new QHBoxLayout;
  pEnableRow->addWidget(m_pEnableCheck);
  pEnableRow->addWidget(new QLabel(QStringLiteral("Enable"), this));
  pEnableRow->addStretch(1);

  auto* pFrame = new QGroupBox(this);
  auto* pGrid = new QGridLayout(pFrame);
  m_pStartEdit = MakeDateTimeEdit("StartEdit", pFrame);
  m_pStopEdit = MakeDateTimeEdit("StopEdit", pFrame);
  pGrid->addWidget(new QLabel(QStringLiteral("Start Recording:"), pFrame), 0, 0);
  pGrid->addWidget(m_pStartEdit, 0, 1);
  pGrid->addWidget(new QLabel(QStringLiteral("Stop Recording:"), pFrame), 1, 0);
  pGrid->addWidget(m_pStopEdit, 1, 1);
  pGrid->setColumnStretch(1, 1);

  auto* pOkButton = new QPushButton(QStringLiteral("OK"), this);
  pOkButton->setObjectName(QStringLiteral("OkButton"));
  pOkButton->setDefault(true);
  auto* pCancelButton = new QPushButton(QStringLiteral("Cancel"), this);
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

  m_pEnableCheck->setChecked(false);
  ResetScheduleFields();
}

QString ScheduleDlg::DateTimeFormat()
{
  const QLocale locale;
  QString strTime = locale.timeFormat(QLocale::ShortFormat);
  // The moments are kept to the second; add seconds after the minutes where the short form lacks them.
  if (!strTime.contains(QLatin1Char('s'))) {
    static const QRegularExpression s_minutes(QStringLiteral("([hH]+)([^hHmM]*)(mm)"));
    const QRegularExpressionMatch match = s_minutes.match(strTime);
    if (match.hasMatch()) {
      const QString strSeparator = match.captured(2).isEmpty() ? QStringLiteral(":") : match.captured(2);
      strTime.insert(match.capturedEnd(3), strSeparator + QStringLiteral("ss"));
    }
  }
  QString strDate = locale.dateFormat(QLocale::ShortFormat);
  // A two-digit year is ambiguous in an editable field.
  if (!strDate.contains(QStringLiteral("yyyy")))
    strDate.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
  return strDate + QLatin1Char(' ') + strTime;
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
