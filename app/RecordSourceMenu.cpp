#include "RecordSourceMenu.h"

#include "CCalderwaveDlg.h"
#include "RecorderSettings.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

QList<QAction*> AddRecordSourceActions(QMenu& menu, CCalderwaveDlg& window, QAction* pBefore)
{
  const std::vector<CChoosableProgram> programs = window.ChoosablePrograms();
  const std::vector<std::string> chosen = Settings().RecordPrograms();
  const int32_t nSource = ProgramChoice::EffectiveSource(Settings().RecordSource, chosen);
  QList<QAction*> added;

  auto* pEverything = new QAction(QStringLiteral("Record &everything"), &menu);
  pEverything->setObjectName(QStringLiteral("RecordEverythingAction"));
  pEverything->setCheckable(true);
  pEverything->setChecked(nSource == RecorderSettings::kSourceAll);
  QObject::connect(pEverything, &QAction::triggered, &window, [&window] {
    window.SetRecordSource(RecorderSettings::kSourceAll, Settings().RecordPrograms());
  });
  menu.insertAction(pBefore, pEverything);
  added.append(pEverything);

  const struct {
    int32_t nSource;
    const char* pTitle;
    const char* pObjectName;
  } kChoices[] = {{RecorderSettings::kSourceOnly, "Record &only", "RecordOnlyMenu"},
                  {RecorderSettings::kSourceExcept, "Record everything e&xcept", "RecordExceptMenu"}};
  for (const auto& choice : kChoices) {
    auto* pSubmenu = new QMenu(QLatin1String(choice.pTitle), &menu);
    pSubmenu->setObjectName(QLatin1String(choice.pObjectName));
    QAction* pSubmenuAction = pSubmenu->menuAction();
    pSubmenuAction->setCheckable(true);
    pSubmenuAction->setChecked(nSource == choice.nSource);
    for (const CChoosableProgram& program : programs) {
      // A menu text's "&" marks the key of an entry: a program's own one is shown as it is.
      QString strText = program.strLabel;
      strText.replace(QLatin1Char('&'), QStringLiteral("&&"));
      if (!program.bPlaying)
        strText += QStringLiteral(" (not playing)");
      QAction* pProgram = pSubmenu->addAction(ProgramChoice::ProgramIcon(program.strIconName), strText);
      pProgram->setData(QString::fromStdString(program.strName));
      pProgram->setCheckable(true);
      pProgram->setChecked(nSource == choice.nSource &&
                           std::find(chosen.begin(), chosen.end(), program.strName) != chosen.end());
      const int32_t nChoice = choice.nSource;
      QObject::connect(pProgram, &QAction::triggered, &window, [&window, nChoice, strName = program.strName] {
        window.ToggleRecordProgram(nChoice, strName);
      });
    }
    if (programs.empty())
      pSubmenu->addAction(QStringLiteral("No program plays now"))->setEnabled(false);
    menu.insertAction(pBefore, pSubmenuAction);
    added.append(pSubmenuAction);
  }
  return added;
}
