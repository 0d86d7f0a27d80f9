/*
 * Tries the folders in order and installs the first Turkish Qt translation that loads.
 */
#include "qttranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace qttranslation {

QString installTurkish(QCoreApplication &app)
{
    const QStringList folders{QLibraryInfo::location(QLibraryInfo::TranslationsPath),
                              QStringLiteral("/usr/share/qt5/translations")};
    for (const QString &folder : folders) {
        // Installing does not hand over ownership; the application as parent keeps the translator
        // alive and deletes it at the end.
        auto *translator = new QTranslator(&app);
        if (translator->load(QStringLiteral("qtbase_tr"), folder)) {
            app.installTranslator(translator);
            return folder;
        }
        delete translator;
    }
    return QString();
}

} // namespace qttranslation
