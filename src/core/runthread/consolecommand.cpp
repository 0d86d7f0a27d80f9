/*
 * Builds the shell command that opens a console on the learner's file, prepares its environment
 * and starts it. Each "{}" of a template becomes the path, quoted for the place where it stands,
 * with separate rules for POSIX shells and Windows. The environment carries the interpreter, the
 * error file and the run's marks to the launcher, whose folder goes first in PATH. The command has
 * to be built before the start, which hands it to the shell unchanged and does not wait for the
 * learner's program.
 */
#include "consolecommand.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <cstdlib>
#if !defined(Q_OS_WIN)
#include <locale.h>
#endif

namespace consolecommand {
namespace {

enum class Context { Bare, Double, Single };

// Escapes text for the inside of "..." of a POSIX shell.
QString escapeForDoubleQuotes(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        // These four keep their special meaning inside double quotes, so a$b becomes a\$b; other
        // characters pass unchanged.
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$') || c == QLatin1Char('`'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// Escapes text for the inside of '...' of a POSIX shell.
QString escapeForSingleQuotes(const QString &text)
{
    QString out = text;
    // A backslash does not escape inside single quotes, so each quote closes the segment, adds an
    // escaped quote and opens it again: it's becomes it'\''s.
    return out.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
}

// Quotes that hold more than "{}" are taken as code for an inner shell, so the path is quoted for
// that shell first and then escaped for the outer one. In "python {}" the path /a$b becomes
// '/a\$b'; the outer shell removes the backslash and the inner one sees '/a$b'.
QString posixInsert(Context context, bool alone, const QString &path)
{
    switch (context) {
    case Context::Bare:
        return shellQuote(path);
    case Context::Double:
        return escapeForDoubleQuotes(alone ? path : shellQuote(path));
    case Context::Single:
        return escapeForSingleQuotes(alone ? path : shellQuote(path));
    }
    return shellQuote(path);
}

// One pass over the template, following the shell's quoting. The inserted path is not scanned
// again, so quotes or "{}" in a file name cannot change the context.
QString buildPosix(const QString &tmpl, const QString &path)
{
    QString out;
    Context context = Context::Bare;
    // Read only inside quotes, so the old value left after a closing quote does not matter.
    int quoteStart = -1; // index of the opening quote of the current quoted segment
    const int n = tmpl.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = tmpl.at(i);
        if (c == QLatin1Char('{') && i + 1 < n && tmpl.at(i + 1) == QLatin1Char('}')) {
            // "{}" alone between its quotes is one argument, not shell code.
            const bool alone = context != Context::Bare && quoteStart == i - 1 && i + 2 < n
                && tmpl.at(i + 2) == tmpl.at(quoteStart);
            out += posixInsert(context, alone, path);
            ++i;
            continue;
        }
        out += c;
        switch (context) {
        case Context::Bare:
            // The escaped character is copied without being looked at: \" opens no quoted segment,
            // and the brace in \{} starts no placeholder.
            if (c == QLatin1Char('\\') && i + 1 < n) {
                out += tmpl.at(++i);
            } else if (c == QLatin1Char('\'')) {
                context = Context::Single;
                quoteStart = i;
            } else if (c == QLatin1Char('"')) {
                context = Context::Double;
                quoteStart = i;
            }
            break;
        case Context::Double:
            if (c == QLatin1Char('\\') && i + 1 < n) {
                out += tmpl.at(++i);
            } else if (c == QLatin1Char('"')) {
                context = Context::Bare;
            }
            break;
        case Context::Single:
            if (c == QLatin1Char('\''))
                context = Context::Bare;
            break;
        }
    }
    return out;
}

QString buildWindows(const QString &tmpl, const QString &path)
{
    // Windows names cannot hold '"'; a template that quotes "{}" itself gets the bare path.
    const QString native = QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
    QString out;
    const int n = tmpl.size();
    for (int i = 0; i < n; ++i) {
        if (tmpl.at(i) == QLatin1Char('{') && i + 1 < n && tmpl.at(i + 1) == QLatin1Char('}')) {
            // Only quotes directly on both sides count. With them the path goes in bare; a plain
            // {} becomes "C:\a b\x.py", quotes included.
            const bool quoted = i > 0 && tmpl.at(i - 1) == QLatin1Char('"') && i + 2 < n
                && tmpl.at(i + 2) == QLatin1Char('"');
            out += quoted ? native : QLatin1Char('"') + native + QLatin1Char('"');
            ++i;
            continue;
        }
        out += tmpl.at(i);
    }
    return out;
}

#if !defined(Q_OS_WIN)
// Tries to load the locale without switching the process to it. An empty name would mean the
// environment's own locale, so the caller skips empty values first.
bool localeInstalled(const QString &name)
{
    const locale_t loc = newlocale(LC_ALL_MASK, name.toLocal8Bit().constData(), locale_t(nullptr));
    if (!loc)
        return false;
    freelocale(loc);
    return true;
}
#endif

} // namespace

QString shellQuote(const QString &text)
{
    // Empty text gives '', which the shell keeps as one empty argument.
    return QLatin1Char('\'') + escapeForSingleQuotes(text) + QLatin1Char('\'');
}

QString buildRunCommand(const QString &tmpl, const QString &path, const QString &systemTag)
{
    // The tag decides, not the platform this was built for, and any other tag gets the POSIX form.
    if (systemTag == QLatin1String("windows"))
        return buildWindows(tmpl, path);
    return buildPosix(tmpl, path);
}

QString minimised(const QString &command)
{
    QString out = command;
    // /min is an option of `start` and must stand before the program: start cmd.exe becomes start
    // /min cmd.exe. A command without this exact lower-case name stays as it is.
    return out.replace(QStringLiteral("cmd.exe"), QStringLiteral("/min cmd.exe"));
}

QString resolveInterpreter(const QString &interpreter)
{
    // With a separator it is already a path and is not searched for in PATH.
    if (interpreter.contains(QLatin1Char('/')) || interpreter.contains(QLatin1Char('\\')))
        return interpreter;
    const QString found = QStandardPaths::findExecutable(interpreter);
    return found.isEmpty() ? interpreter : found;
}

QProcessEnvironment runEnvironment(const QProcessEnvironment &base, const QString &launcherDir,
                                   const QString &interpreter, const QString &errorFile,
                                   const QString &startMark, const QString &endMark, const QString &runId)
{
    QProcessEnvironment env = base;
#if defined(Q_OS_WIN)
    const QChar sep = QLatin1Char(';');
#else
    const QChar sep = QLatin1Char(':');
#endif
    const QString path = env.value(QStringLiteral("PATH"));
    // The launcher's folder comes first so that its programs win over others of the same name. An
    // empty PATH gets no trailing separator, because POSIX shells read an empty entry as the
    // current folder.
    env.insert(QStringLiteral("PATH"), path.isEmpty() ? launcherDir : launcherDir + sep + path);
    env.insert(QString::fromLatin1(kPythonVariable), interpreter);
    env.insert(QString::fromLatin1(kErrorFileVariable), errorFile);
    // A mark left over from the shell Talvo runs in would belong to no run of this one.
    for (const char *name : {kStartMarkVariable, kEndMarkVariable, kRunIdVariable})
        env.remove(QString::fromLatin1(name));
    // All three or none: RunPoll needs the end mark and the id together to recognise this run's
    // end.
    if (!startMark.isEmpty() && !endMark.isEmpty() && !runId.isEmpty()) {
        env.insert(QString::fromLatin1(kStartMarkVariable), startMark);
        env.insert(QString::fromLatin1(kEndMarkVariable), endMark);
        env.insert(QString::fromLatin1(kRunIdVariable), runId);
    }
#if !defined(Q_OS_WIN)
    // A locale that is not installed makes the console fall back to C for everything, Latin-1
    // title included: such a LANG or LC_ALL becomes C.UTF-8, such an LC_* goes.
    for (const char *name : {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY",
                             "LC_MESSAGES", "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE",
                             "LC_MEASUREMENT", "LC_IDENTIFICATION", "LANG"}) {
        const QString var = QString::fromLatin1(name);
        const QString value = env.value(var);
        if (value.isEmpty() || localeInstalled(value))
            continue;
        // A removed LC_* falls back to LANG, which this loop has either found installed or
        // replaced.
        if (var == QLatin1String("LC_ALL") || var == QLatin1String("LANG"))
            env.insert(var, QStringLiteral("C.UTF-8"));
        else
            env.remove(var);
    }
    // A console in a locale without UTF-8 (C, POSIX) shows no Turkish letter: the console gets
    // the UTF-8 form of the C locale, which every glibc has.
    const QString ctype = !env.value(QStringLiteral("LC_ALL")).isEmpty() ? env.value(QStringLiteral("LC_ALL"))
        : !env.value(QStringLiteral("LC_CTYPE")).isEmpty()                ? env.value(QStringLiteral("LC_CTYPE"))
                                                                          : env.value(QStringLiteral("LANG"));
    const QString lower = ctype.toLower();
    if (!lower.contains(QLatin1String("utf-8")) && !lower.contains(QLatin1String("utf8"))) {
        // A set LC_ALL overrides LC_CTYPE, so it must be replaced itself. Otherwise LC_CTYPE is
        // enough: with LANG=C alone, LANG stays and only the character type becomes UTF-8.
        env.insert(env.contains(QStringLiteral("LC_ALL")) && !env.value(QStringLiteral("LC_ALL")).isEmpty()
                       ? QStringLiteral("LC_ALL") : QStringLiteral("LC_CTYPE"),
                   QStringLiteral("C.UTF-8"));
    }
#endif
    return env;
}

bool startConsole(const QString &command, const QProcessEnvironment &env, const QString &workingDir,
                  QString *error)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(env)
    Q_UNUSED(workingDir)
    Q_UNUSED(error)
    // The process's working folder and environment are the console's; "start" returns at once.
    _wsystem(reinterpret_cast<const wchar_t *>(command.utf16()));
    // True says only that the command was handed over, so `error` is never filled here.
    return true;
#else
    QProcess shell;
    shell.setProgram(QStringLiteral("/bin/sh"));
    // The whole command is one argument, so this shell is the one that undoes the quoting made by
    // buildPosix.
    shell.setArguments({QStringLiteral("-c"), command});
    shell.setProcessEnvironment(env);
    shell.setWorkingDirectory(workingDir);
    // Detached, the console outlives this object. Success means that /bin/sh started, not that the
    // command inside it worked.
    if (!shell.startDetached()) {
        if (error)
            *error = QStringLiteral("Konsol başlatılamadı: %1").arg(shell.errorString());
        return false;
    }
    return true;
#endif
}

} // namespace consolecommand
