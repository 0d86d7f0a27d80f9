#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The package installer of the learner's interpreter: its command lines, its listing format and
// a child process that streams its output. Every command runs the one interpreter setting as
// "<interpreter> -m pip ...", so the listing and the changes reach the same installation.
// Started directly from an argument list, never through a shell.
namespace pip {

// "-m pip list --format json --disable-pip-version-check"
QStringList listArguments();
// "-m pip install <name>==<version> --disable-pip-version-check"
QStringList installArguments(const QString &name, const QString &version);
// "-m pip uninstall -y <name> --disable-pip-version-check"
QStringList uninstallArguments(const QString &name);

struct InstalledPackage {
    QString name;    // as the installer lists it
    QString version;
};
using PackageList = QVector<InstalledPackage>;

// The listing's output: a JSON array of objects, of which the text members "name" and
// "version" are read. Anything else gives nothing and, when asked, a Turkish reason.
std::optional<PackageList> parseList(const QByteArray &output, QString *error = nullptr);

// One line of output as shown: ASCII white space (" \t\n\r\v\f") stripped from both ends of the
// bytes, the rest decoded as UTF-8 (invalid bytes replaced), then one "\n". An empty result
// line is "\n".
QString outputLine(const QByteArray &line);

struct RunResult {
    enum class End {
        Exited,        // exitCode holds the installer's status
        FailedToStart, // the interpreter could not be started; error says why
        Crashed        // ended by a signal; error says so
    };
    End end = End::FailedToStart;
    int exitCode = -1;
    QString error;          // Turkish, for FailedToStart and Crashed
    QByteArray errorOutput; // what the installer wrote to its error output
    QByteArray output;      // the whole standard output (runCollect only)

    bool succeeded() const { return end == End::Exited && exitCode == 0; }
};

// Runs the program with the arguments on the calling thread (a worker thread: it blocks until
// the program has ended) and hands every line of its standard output to onLine as soon as it
// is whole; the last line counts also without a line end, and nothing is lost after the end.
// onLine gets outputLine() of each non-empty line. environment: the program's, the process's
// own when empty.
RunResult runStreaming(const QString &program, const QStringList &arguments,
                       const std::function<void(const QString &)> &onLine,
                       const QProcessEnvironment &environment = QProcessEnvironment());

// Runs the program and collects its standard output whole (the listing).
RunResult runCollect(const QString &program, const QStringList &arguments,
                     const QProcessEnvironment &environment = QProcessEnvironment());

// At the program's end: every run above, now and later, ends its installer (terminated, killed
// after a grace of kStopGraceMs) and returns as Crashed with the reason. Any thread.
void stopAll();
constexpr int kStopGraceMs = 2000;

// The simple index pip installs from for the package index base address ([PackageIndex]
// base_url): base + "/simple", or nothing for pip's own default (https://pypi.org), where the
// learner's own pip set-up stays in force.
std::optional<QString> simpleIndexUrl(const QString &base);
// The process's environment, with PIP_INDEX_URL naming simpleIndexUrl(base) when there is one.
// The installer's command lines stay as they are.
QProcessEnvironment environment(const QString &base);

// A short Turkish account of a failed run, for standard output and the description box.
QString describeFailure(const RunResult &result);

// What went wrong, in one Turkish line for the result box: the interpreter did not start, pip
// could not reach the package index (indexUrl names it), the version is not there, the
// installation refuses packages (externally managed), or else pip's exit code.
QString failureReason(const RunResult &result, const QString &indexUrl = QString());
// What the learner can do when the interpreter refuses packages (externally managed): make a
// virtual environment and name its python as [Python] interpreter; lines end in "\n".
QString externallyManagedAdvice();

} // namespace pip

Q_DECLARE_METATYPE(pip::PackageList)
