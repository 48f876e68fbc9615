#pragma once

#include <QDialog>

class CSchedule;
class QCheckBox;
class QDateTimeEdit;

// The "Task Scheduler" dialog. It opens with Enable cleared and fresh moments (now and one hour
// later, disabled), or, while a schedule is armed, with Enable checked and the armed moments; OK arms the
// schedule with the two moments when Enable is checked, or only disarms it when not, and leaves the dialog
// open. Cancel, Escape and the close box close it and leave the schedule as it is. It keeps no copy of the
// schedule. UI thread only.
//
// Child object names: "EnableCheck", "StartEdit", "StopEdit", "OkButton", "CancelButton".
class ScheduleDlg : public QDialog {
  Q_OBJECT
public:
  ScheduleDlg(CSchedule& schedule, QWidget* pParent = nullptr);

  // Puts now (the schedule's clock) into the start field and one hour later into the stop field,
  // enabled only while Enable is checked. Runs at opening and on each click on Enable.
  void ResetScheduleFields();
  // OK: disarms any armed schedule, then arms it with the two fields when Enable is checked.
  void ApplySchedule();

  // The date-time format of the fields: the locale's short date (four-digit year) and its long time
  // without the time zone, so that the seconds are editable in every locale.
  static QString DateTimeFormat();

private:
  CSchedule& m_schedule;
  QCheckBox* m_pEnableCheck = nullptr;
  QDateTimeEdit* m_pStartEdit = nullptr;
  QDateTimeEdit* m_pStopEdit = nullptr;
};
