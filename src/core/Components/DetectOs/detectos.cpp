#include "detectos.h"

#include <QStringList>

#include "failure.h"
#include "programfolder.h"

QString detectos::tagForDesktop(const QString &xdgCurrentDesktop)
{
    // The first name of the list that has a console row wins.
    const QStringList names = xdgCurrentDesktop.split(QLatin1Char(':'));
    for (const QString &name : names) {
        const QString n = name.trimmed();
        if (n.compare(QLatin1String("MATE"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("mate");
        if (n.compare(QLatin1String("XFCE"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("pardus");
        if (n.compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("gnome");
        if (n.compare(QLatin1String("KDE"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("kde");
    }
    return QStringLiteral("xterm");
}

QString detectos::osEnvironment()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("mac");
#else
    return tagForDesktop(QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP")));
#endif
}

void detectos::writeIni()
{
    c.emplace(); // a file that cannot be parsed ends the step here, before any write
    // A file that is there but cannot be read is not replaced by the default content: its
    // settings would be lost, and the store could not use the file anyway.
    if (c->fileUnreadable())
        throw ConfigError(ConfigError::Kind::Read,
                          QStringLiteral("Ayar dosyası okunamıyor: %1").arg(Configuration::getDir()));
    systemName = osEnvironment();
    bool tagRead = false;
    // A file without its tag (a school's hand-written [WebService] lines, say) keeps what it
    // holds; only a file whose tag could be read falls back to the default content. The
    // write's own error goes to the caller.
    const auto fallBack = [this](bool tagWasRead) {
        if (!tagWasRead)
            completeWrite();
        else
            standartWrite();
    };
    // A file without the tag (a new program folder's first start) is completed as a failed read
    // of it was, without the exception: then no start throws one, and the unwinder's tables are
    // never read into memory.
    if (!c->hasSystem()) {
        fallBack(false);
        return;
    }
    try {
        const QString stored = c->getSystem();
        tagRead = true;
        if (stored == systemName)
            return;
        try {
            c->updateConfig(QStringLiteral("System"), QStringLiteral("system"), systemName);
        } catch (const std::exception &e) {
            TALVO_REPORT(e);
            standartWrite();
        } catch (...) {
            TALVO_REPORT_UNKNOWN();
            standartWrite();
        }
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        fallBack(tagRead);
    } catch (...) {
        TALVO_REPORT_UNKNOWN();
        fallBack(tagRead);
    }
}

void detectos::completeWrite()
{
    IniContent content = c->config;
    const IniContent defaults = c->setStandard();
    for (const QString &section : defaults.sections()) {
        content.addSection(section);
        for (const QString &key : defaults.keys(section))
            if (!content.has(section, key))
                content.set(section, key, defaults.raw(section, key));
    }
    content.set(QStringLiteral("System"), QStringLiteral("system"), systemName);
    const QString path = Configuration::checkPath(programfolder::path()) + QStringLiteral("/Config/talvo.ini");
    Configuration::writeFile(path, content);
}

void detectos::standartWrite()
{
    IniContent content = c->setStandard();
    content.set(QStringLiteral("System"), QStringLiteral("system"), systemName);
    const QString path = Configuration::checkPath(programfolder::path()) + QStringLiteral("/Config/talvo.ini");
    Configuration::writeFile(path, content);
}
