/*
 * Builds the record-source entries in the given menu: a checkable "everything" action, then the
 * "only" and "except" submenus, each listing the window's choosable programs. The check marks come
 * from the stored source and program list, passed through ProgramChoice::EffectiveSource. Each
 * pick calls back into the window, and every action and submenu is created as a child of menu.
 */
#include "RecordSourceMenu.h"

#include "CCalderwaveDlg.h"
#include "RecorderSettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <algorithm>

QList<QAction*> AddRecordSourceActions(QMenu& menu, CCalderwaveDlg& window, QAction* pBefore)
{
  // The program list is fetched once and reused for both submenus.
  const std::vector<CChoosableProgram> programs = window.ChoosablePrograms();
  const std::vector<std::string> chosen = Settings().RecordPrograms();
  const int32_t nSource = ProgramChoice::EffectiveSource(Settings().RecordSource, chosen);
  QList<QAction*> added;

  auto* pEverything =
      new QAction(QCoreApplication::translate("RecordSourceMenu", "Record &everything"), &menu);
  pEverything->setObjectName(QStringLiteral("RecordEverythingAction"));
  pEverything->setCheckable(true);
  pEverything->setChecked(nSource == RecorderSettings::kSourceAll);
  // The stored program list is read when the action fires, not when the menu is built, and passed
  // along unchanged with the new source.
  QObject::connect(pEverything, &QAction::triggered, &window, [&window] {
    window.SetRecordSource(RecorderSettings::kSourceAll, Settings().RecordPrograms());
  });
  menu.insertAction(pBefore, pEverything);
  added.append(pEverything);

  const struct {
    int32_t nSource;
    const char* pTitle;
    const char* pObjectName;
  } kChoices[] = {{RecorderSettings::kSourceOnly, QT_TRANSLATE_NOOP("RecordSourceMenu", "Record &only"),
                   "RecordOnlyMenu"},
                  {RecorderSettings::kSourceExcept,
                   QT_TRANSLATE_NOOP("RecordSourceMenu", "Record everything e&xcept"), "RecordExceptMenu"}};
  // Both submenus list the same programs. A program is checked only in the submenu whose source is
  // in force.
  for (const auto& choice : kChoices) {
    auto* pSubmenu = new QMenu(QCoreApplication::translate("RecordSourceMenu", choice.pTitle), &menu);
    pSubmenu->setObjectName(QLatin1String(choice.pObjectName));
    QAction* pSubmenuAction = pSubmenu->menuAction();
    // The submenu's own entry is made checkable so that it shows whether its choice is in force.
    pSubmenuAction->setCheckable(true);
    pSubmenuAction->setChecked(nSource == choice.nSource);
    for (const CChoosableProgram& program : programs) {
      // A menu text's "&" marks the key of an entry: a program's own one is shown as it is.
      QString strLabel = program.strLabel;
      // For example, "Tom & Jerry" becomes "Tom && Jerry" and is shown with a literal ampersand.
      strLabel.replace(QLatin1Char('&'), QStringLiteral("&&"));
      const QString strText =
          program.bPlaying
              ? strLabel
              : QCoreApplication::translate("RecordSourceMenu", "%1 (not playing)").arg(strLabel);
      QAction* pProgram = pSubmenu->addAction(ProgramChoice::ProgramIcon(program.strIconName), strText);
      pProgram->setData(QString::fromStdString(program.strName));
      pProgram->setCheckable(true);
      pProgram->setChecked(nSource == choice.nSource &&
                           std::find(chosen.begin(), chosen.end(), program.strName) != chosen.end());
      // The source and the name are captured by value because the lambda runs after this function
      // has returned, when choice and program no longer exist.
      const int32_t nChoice = choice.nSource;
      QObject::connect(pProgram, &QAction::triggered, &window, [&window, nChoice, strName = program.strName] {
        window.ToggleRecordProgram(nChoice, strName);
      });
    }
    // With no programs, a disabled entry keeps the submenu from being empty.
    if (programs.empty())
      pSubmenu->addAction(QCoreApplication::translate("RecordSourceMenu", "No program plays now"))
          ->setEnabled(false);
    menu.insertAction(pBefore, pSubmenuAction);
    added.append(pSubmenuAction);
  }
  return added;
}
