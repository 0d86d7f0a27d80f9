#pragma once

#include <QProcessEnvironment>
#include <QString>

// The console command of a run: the settings' run template with the file path put into "{}",
// quoted for the shell that will read it, and the ways a console is started.
namespace consolecommand {

// POSIX single quotes; a "'" inside is written '\''.
QString shellQuote(const QString &text);

// Puts `path` into every "{}" of `tmpl`. For the tag "windows" the path goes in double quotes
// (cmd.exe). Otherwise the quoting follows the shell context of each placeholder: a bare {} is
// single-quoted; a {} inside "..." or '...' together with other text is shell code for an inner
// shell (sh -c, xterm -e, konsole -e), so the single-quoted path is escaped once more for the
// outer quotes; a "{}" or '{}' on its own is one argument and is escaped for those quotes alone.
// A template without "{}" is returned unchanged.
QString buildRunCommand(const QString &tmpl, const QString &path, const QString &systemTag);

// After a failed compile check: every "cmd.exe" becomes "/min cmd.exe" (a minimised console).
QString minimised(const QString &command);

// The learner's interpreter as a program path: a name is looked up on PATH; a path or a name
// that is not found is returned as given.
QString resolveInterpreter(const QString &interpreter);

// Environment variables through which the run launcher learns its job.
inline constexpr const char kPythonVariable[] = "TALVO_PYTHON";
inline constexpr const char kErrorFileVariable[] = "TALVO_ERROR_FILE";
// The marks the launcher leaves when the program starts and when it has ended, and the run's id
// that it writes into them.
inline constexpr const char kStartMarkVariable[] = "TALVO_START_MARK";
inline constexpr const char kEndMarkVariable[] = "TALVO_END_MARK";
inline constexpr const char kRunIdVariable[] = "TALVO_RUN_ID";

// The environment of a run's console: `launcherDir` first on PATH, the learner's interpreter
// and the error file for the launcher (an empty error file: nothing is captured). A character
// locale that is not UTF-8, or not installed, becomes C.UTF-8. The marks and the run id are set
// only when all three are given.
QProcessEnvironment runEnvironment(const QProcessEnvironment &base, const QString &launcherDir,
                                   const QString &interpreter, const QString &errorFile,
                                   const QString &startMark = QString(), const QString &endMark = QString(),
                                   const QString &runId = QString());

// Hands `command` to the system shell in `workingDir`. On Windows the shell is cmd.exe and the
// call waits until it returns (its "start" returns at once); elsewhere /bin/sh -c is started
// detached, so the caller never waits for the console. False, with a Turkish error, when the
// shell could not be started.
bool startConsole(const QString &command, const QProcessEnvironment &env, const QString &workingDir,
                  QString *error);

} // namespace consolecommand
