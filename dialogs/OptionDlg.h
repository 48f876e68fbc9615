#pragma once

#include "ProgramChoice.h"
#include "RecorderSettings.h"

#include <QDialog>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class CSpinNumberEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;

// The "Option" dialog. Every edit goes into the settings the moment it is made, so the rest of the
// program sees it while the dialog is open; OK and Cancel (Escape, the close box) only close it and
// undo nothing. The settings file is written at exit, never here. Run it with exec(); afterwards the
// caller shows the rates now in BitRateStr and SampleRateStr. UI thread only.
//
// The format list shows MP3, FLAC and Opus; only the fields of the chosen format are shown (MP3: bit
// rate and sample rate; Opus: its bit rate; FLAC: its compression level).
//
// What is recorded (everything, only the checked programs, everything except them) is the one choice
// that waits for OK: it moves other programs' sound, so it is not tried out while the boxes are
// clicked. OK stores it (RecordSource, RecordPrograms); Cancel leaves it as it was.
//
// Child object names (for the window's own tests): "FormatCombo", "BitRateCombo", "SampleRateCombo",
// "OpusBitRateCombo", "FlacLevelCombo", "RecordSourceCombo", "RecordProgramsList",
// "AutoSplitCheck", "AutoSplitTimeEdit", "AutoNoSaveCheck", "NotSaveTimeEdit", "CheckUpdateCheck",
// "CheckUpdateLabel", "NotifyTrackDoneCheck", "RateNote", "WriteTagsCheck", "SplitOnTrackChangeCheck", "TrackNamePatternEdit",
// "EmptyChoiceNote", "OkButton", "CancelButton".
class OptionDlg : public QDialog {
  Q_OBJECT
public:
  // Opens on settings (by default the process-wide Settings()). Out-of-range silence and track
  // lengths are corrected in settings at once.
  explicit OptionDlg(RecorderSettings& settings, QWidget* pParent = nullptr);
  explicit OptionDlg(QWidget* pParent = nullptr);

  // The programs the list offers, as ChoosablePrograms gives them (playing now, then chosen before);
  // the programs of RecordPrograms missing from it are added by their names. Before exec().
  void SetPrograms(const std::vector<CChoosableProgram>& programs);
  // Asks source every nIntervalMs while the dialog is shown and lists what it gives (programs that
  // start or stop playing come and go); the boxes the user checked or unchecked stay so, and a checked
  // program that stops playing stays listed.
  void SetProgramSource(std::function<std::vector<CChoosableProgram>()> source, int nIntervalMs = 2000);
  // Asks the source once now (what the timer does).
  void RefreshPrograms();

  // For a program that has no update check: the update option is shown off and greyed out, with
  // strReason as its tooltip. IsCheckUpdate itself is left as it is.
  void DisableUpdateCheck(const QString& strReason);

  // The note on a rate pair that MP3 cannot carry as chosen: what the file gets instead. nKbps 0: only
  // the sample rate is named.
  static QString RateMark(int nKbps, int nHz, int nOutKbps, int nOutHz);

  // The bit-rate items, in list order ("16kbps" ... "320kbps").
  static QStringList BitRateItems();
  // The sample-rate items, in list order ("22050Hz" ... "96000Hz").
  static QStringList SampleRateItems();
  // Opus's bit-rate items ("32kbps" ... "256kbps").
  static QStringList OpusBitRateItems();
  // FLAC's compression levels, 0 to 8 in order ("0 (fastest)", "1", ... "5 (default)", ... "8 (smallest)").
  static QStringList FlacLevelItems();

  // Bounds of the silence length (milliseconds) and of the minimum track length (seconds).
  static constexpr int kMinAutoSplitTimeMs = RecorderSettings::kMinAutoSplitTimeMs;
  static constexpr int kMaxAutoSplitTimeMs = RecorderSettings::kMaxAutoSplitTimeMs;
  static constexpr int kMinNotSaveTimeS = RecorderSettings::kMinNotSaveTimeS;
  static constexpr int kMaxNotSaveTimeS = RecorderSettings::kMaxNotSaveTimeS;

public Q_SLOTS:
  // Stores the choice of what is recorded, then closes the dialog.
  void accept() override;

protected:
  void paintEvent(QPaintEvent* pEvent) override;

private:
  void BuildControls();
  void LoadFromSettings();
  // Marks the items and the chosen pair that MP3 cannot carry as they say.
  void MarkRates();
  // Shows the fields of the chosen format only.
  void ShowFormatFields();
  // Lists the programs, those named in checked with their boxes checked.
  void FillPrograms(const std::vector<CChoosableProgram>& programs, const std::vector<std::string>& checked);
  std::vector<std::string> CheckedPrograms() const;
  // "Only" or "except" with nothing checked records everything: the note under the list says so.
  void ShowEmptyChoiceNote();

  RecorderSettings& m_settings;
  QPixmap m_background;
  QComboBox* m_pFormatCombo = nullptr;
  QComboBox* m_pBitRateCombo = nullptr;
  QComboBox* m_pSampleRateCombo = nullptr;
  QComboBox* m_pOpusBitRateCombo = nullptr;
  QLabel* m_pOpusBitRateLabel = nullptr;
  QComboBox* m_pFlacLevelCombo = nullptr;
  QLabel* m_pFlacLevelLabel = nullptr;
  std::vector<QWidget*> m_mp3Fields; // MP3's labels and lists
  QLabel* m_pRateNote = nullptr;
  QCheckBox* m_pAutoSplitCheck = nullptr;
  CSpinNumberEdit* m_pAutoSplitTimeEdit = nullptr;
  QCheckBox* m_pAutoNoSaveCheck = nullptr;
  CSpinNumberEdit* m_pNotSaveTimeEdit = nullptr;
  QCheckBox* m_pCheckUpdateCheck = nullptr;
  QLabel* m_pCheckUpdateLabel = nullptr;
  QCheckBox* m_pWriteTagsCheck = nullptr;
  QCheckBox* m_pNotifyTrackDoneCheck = nullptr;
  QCheckBox* m_pSplitOnTrackChangeCheck = nullptr;
  QLineEdit* m_pTrackNamePatternEdit = nullptr;
  QComboBox* m_pRecordSourceCombo = nullptr;
  QListWidget* m_pRecordProgramsList = nullptr;
  std::vector<std::string> m_programNames; // by row of the list: the names a choice is stored by
  std::vector<QString> m_programTexts;      // by row: the text shown, to see whether a refresh changes it
  std::vector<QString> m_programLabels;     // by row: the program's label
  QLabel* m_pEmptyChoiceNote = nullptr;
  std::function<std::vector<CChoosableProgram>()> m_programSource;
  QTimer* m_pProgramTimer = nullptr;
};
