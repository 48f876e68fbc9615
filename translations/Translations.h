// The program's translations and Qt's own, for the language the user's locale asks for.
#pragma once

#include <QString>

// Loads and installs, for the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): Calderwave's
// own texts (built into the program) and Qt's (qtbase_*.qm from Qt's translations folder, so that
// Qt's dialogs speak the same language). Needs the application object; call it once, first thing
// after that object is made. Returns the language loaded for Calderwave's texts ("de", "pt_BR"), or
// an empty text when the texts stay English.
QString InstallTranslations();

// The languages Calderwave's texts are translated into, as the translation files name them.
QStringList TranslationLanguages();
