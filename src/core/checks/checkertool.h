#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

// Runs one of the checker tools (vulture, pycodestyle) in Debian's own Python, in isolated mode
// (-I: neither the working folder nor the user's site-packages nor PYTHON* variables reach
// sys.path), with an argument list and never through a shell. GUI thread or any thread; each
// call is synchronous and independent.
namespace checkertool {

// A tool that is missing, does not start, fails or does not finish in time. The message names
// the tool and carries the tool's own error text (the last line of its error output).
class CheckerError : public std::runtime_error
{
public:
    explicit CheckerError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The interpreter that sees Debian's packages: /usr/bin/python3, or TALVO_CHECKER_PYTHON when set
// (tests use it to stand in a missing tool).
QString interpreter();

// Runs `interpreter -I -c script args...` in workingFolder (the current folder when empty),
// feeds input on standard input and returns standard output. Exit code 0 is success, whatever
// the tool wrote to standard error. Throws CheckerError otherwise; `tool` names the tool in it.
QByteArray runScript(const QString &tool, const QString &script, const QStringList &args,
                     const QString &workingFolder, const QByteArray &input, int timeoutMs = 60000);

} // namespace checkertool
