/*
 * Turns a caught failure into one line on standard error and, when asked, a signal for the window.
 * The exception overloads only supply the reason and go through the QString form of report(),
 * which writes before it emits. A failed soft check takes the standard error road alone.
 */
#include "failure.h"

#include <QByteArray>
#include <QMetaType>

#include <cstdio>

namespace failure {

namespace {
// The source tree's path up to src/ says nothing to a reader of the line; keep from src/ on.
QByteArray shortFile(const char *file)
{
    // The last "src/" counts: "/src/app/src/core/a.cpp" becomes "src/core/a.cpp". A path without
    // one stays whole, and a null pointer gives "?".
    QByteArray path(file ? file : "?");
    const int at = path.lastIndexOf("src/");
    return at >= 0 ? path.mid(at) : path;
}

void writeError(const QByteArray &line)
{
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}
} // namespace

Reporter *Reporter::instance()
{
    // Built once, on first use. The type is registered before the object exists because a queued
    // connection has to copy Tell by its name.
    static Reporter *reporter = [] {
        qRegisterMetaType<failure::Tell>("failure::Tell");
        return new Reporter;
    }();
    return reporter;
}

void report(const char *file, int line, const QString &why, const QString &learnerText, Tell how)
{
    writeError(shortFile(file) + ':' + QByteArray::number(line) + ": " + why.toUtf8());
    if (how != Tell::Nobody)
        emit Reporter::instance()->tell(learnerText.isEmpty() ? why : learnerText, how);
}

void report(const char *file, int line, const std::exception &e, const QString &learnerText, Tell how)
{
    report(file, line, QString::fromUtf8(e.what()), learnerText, how);
}

void reportUnknown(const char *file, int line, const QString &learnerText, Tell how)
{
    report(file, line, QStringLiteral("unknown exception"), learnerText, how);
}

// An empty text is dropped here, since there is no reason to stand in for it as in report().
void tell(const QString &learnerText, Tell how)
{
    if (how != Tell::Nobody && !learnerText.isEmpty())
        emit Reporter::instance()->tell(learnerText, how);
}

QString checkLine(const char *condition, const char *file, int line)
{
    return QStringLiteral("%1:%2: check failed: %3")
        .arg(QString::fromUtf8(shortFile(file)))
        .arg(line)
        .arg(QString::fromUtf8(condition));
}

void checkFailed(const char *condition, const char *file, int line)
{
    writeError(checkLine(condition, file, line).toUtf8());
}

} // namespace failure
