#pragma once

// Shared by the checker tests: files in a folder, and a stand-in interpreter for a missing tool.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(bytes) == bytes.size();
}

// A learner folder whose files are named like the modules the tools import: each one, if it
// ever ran, would leave the file "hijacked" behind and fail.
inline bool writeHijackers(const QString &folder)
{
    const QByteArray body = "open(__import__('os').path.join(" + QByteArray("r'") + folder.toUtf8()
                            + "', 'hijacked'), 'w').close()\nraise SystemExit(7)\n";
    for (const char *name : {"vulture.py", "pycodestyle.py", "ast.py", "tokenize.py", "sitecustomize.py"})
        if (!writeFile(folder + QLatin1Char('/') + QLatin1String(name), body))
            return false;
    return QDir(folder).mkpath(QStringLiteral("vulture")) &&
           writeFile(folder + QStringLiteral("/vulture/__init__.py"), body);
}

// An interpreter that behaves as Debian's Python does when the tool's package is absent.
inline bool writeMissingToolPython(const QString &path, const QByteArray &module)
{
    const QByteArray script = "#!/bin/sh\n"
                              "echo 'Traceback (most recent call last):' >&2\n"
                              "echo \"ModuleNotFoundError: No module named '" + module + "'\" >&2\n"
                              "exit 1\n";
    return writeFile(path, script) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
