#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the build puts the compiled translations among the program's resources.
const QString kResourceFolder = QStringLiteral(":/calderwave/translations");

} // namespace

QString InstallTranslations()
{
  auto* pApp = QCoreApplication::instance();
  if (pApp == nullptr)
    return QString();
  const QLocale locale;
  // Qt's texts first, ours last: the translator installed last is asked first.
  auto* pQt = new QTranslator(pApp);
  if (pQt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(pQt);
  else
    delete pQt;
  auto* pOwn = new QTranslator(pApp);
  if (!pOwn->load(locale, QStringLiteral("calderwave"), QStringLiteral("_"), kResourceFolder)) {
    delete pOwn;
    return QString();
  }
  QCoreApplication::installTranslator(pOwn);
  return pOwn->language();
}

QStringList TranslationLanguages()
{
  return {QStringLiteral("de"),    QStringLiteral("fr"),   QStringLiteral("es"), QStringLiteral("it"),
          QStringLiteral("pt_BR"), QStringLiteral("pl"),   QStringLiteral("ru"), QStringLiteral("nl"),
          QStringLiteral("ja"),    QStringLiteral("zh_CN")};
}
