#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class QObject;

// Whether a suggested line may be offered: it keeps what the learner's line means, and the
// learner would find it fixes the mistake (the program compiles, the checker no longer reports
// the finding on that line, a safe program run again no longer fails there). Blocking: the
// checker and the run take seconds, so callers keep it off the GUI thread.
namespace fixcheck {

// Why a suggestion changes what the learner's line means.
enum class Meaning {
    Kept,
    OperatorReplaced,   // one operator put in place of another (+ for -, < for >)
    UndefinedConverted, // a conversion put around a name the program never defines
    CallPrinted,        // print( ) put around a call or expression
    ConversionJoins,    // str() where numbers were added: a text join in place of a sum
    StringMoved,        // a string now starts elsewhere, takes in code or a quote of the learner's
    NameAdded,          // a call or name the learner never wrote (sum, len …)
    CodeDropped,        // a name, keyword or index of the learner's code left out
    TextGlued,          // str() joins a text to a value in print( ) with no blank between them: the comma's blank is lost
    KeywordAdded,       // a keyword the learner never wrote (if where elif stood), or their not taken into a new bracket
    EmptyMade,          // a lone bracket or quote closed at once: an empty value where the learner's is missing
    NoEffect,           // a line that computes nothing, or a function's name made a value by a comma put beside it
    ConversionsAdded,   // more than one conversion put in: not the smallest edit
    TextChanged,        // a sign inside the learner's text left out
    Ambiguous,          // a comma put where an operator, or the deletion of a word, reads the line as well
    ValueMade,          // a bracket put in that makes a list, set, tuple or index the learner never wrote
};

// What `suggestion` does to line `line` (0-based) of `text` (the editor's text split at "\n").
Meaning meaningChange(const QStringList &text, int line, const QString &suggestion);

// The names the program defines outside line `skip`: assignment targets, def/class names and
// parameters, for/with/except targets, imports.
QStringList definedNames(const QStringList &text, int skip = -1);

// Whether running the program again cannot touch anything outside its folder: no file opened for
// writing, no os/shutil/subprocess/socket (or other network or process) import.
bool safeToRerun(const QString &source);

// One finding of the checker: 0-based line, its rule (empty for a parse finding).
struct Finding
{
    int line = -1;
    QString rule;
    QString severity;
};

// Whether `after` still holds `reported` on its line: the same rule, or for a finding without a
// rule any error without one.
bool sameFinding(const Finding &reported, const QVector<Finding> &after);

// The checker's --outputjson report, the findings of every file. Empty on a report it cannot read
// (`ok` false).
QVector<Finding> parseCheckerReport(const QByteArray &json, bool *ok);

// Runs the pinned checker of the program folder `home` (its Bin/pyright-linux, stubs and settings,
// as the pass runs it) on `source`. nullopt when it cannot run.
std::optional<QVector<Finding>> runChecker(const QString &home, const QString &source, int timeoutMs = 60000);

// A run of a program: python -I in a throwaway folder, stdin closed, at most `timeoutMs`.
struct RunOutcome
{
    bool started = false;
    bool timedOut = false;
    int exitCode = 0;
    QByteArray output;
    QByteArray errors;
};
RunOutcome runOnce(const QString &python, const QString &source, int timeoutMs = 5000);

// The 0-based line of the program file `fileName` where a traceback ended, -1 when none.
int failingLine(const QByteArray &errors, const QString &fileName);

// The file name runOnce gives the program.
QString programFileName();

// The exception that ended a run ("NameError"), empty when none.
QString exceptionName(const QByteArray &errors);

// Whether the run with the fix, `after`, still fails at line `line` (0-based) with the exception
// the run without it (`before`) ended with, or cannot tell (it did not finish).
bool failsTheSameWay(const RunOutcome &before, const RunOutcome &after, int line);

// The checks, each replaceable (tests, the benchmark's batches).
struct Checks
{
    std::function<bool(const QStringList &text, int line, const QString &newLine)> compiles;
    std::function<std::optional<QVector<Finding>>(const QString &source)> checker;
    std::function<RunOutcome(const QString &source)> run;
};

// Why a suggestion is withheld, or Offered.
enum class Verdict { Offered, MeaningChanged, DoesNotCompile, FindingStays, CheckerFailed, FailsAgain };

// The whole check of `newLine` (the line as it would stand in the editor) for line `line` of
// `text`, whose reported finding is `reported` (a run-time error: no rule, line only).
Verdict verify(const Checks &checks, const QStringList &text, int line, const QString &newLine,
               const Finding &reported, bool fromChecker);

// The first of `candidates` that `passes` accepts, tried in order; empty when none does. A check
// that throws counts as refused.
QString firstPassing(const QStringList &candidates, const std::function<bool(const QString &candidate)> &passes);

// firstPassing on a worker thread of its own; returns at once. `done` runs once, on the thread of
// `context` (which needs an event loop), with the result; never when context has gone by then.
// `passes` runs on the worker: it must not touch widgets or anything the caller may change.
void firstPassingAsync(const QStringList &candidates, std::function<bool(const QString &candidate)> passes,
                       QObject *context, std::function<void(const QString &chosen)> done);

// Workers of firstPassingAsync that exist now: running, or ended with their result not yet handed
// over (or dropped).
int liveChecks();

// Waits at most `ms` for the running checks to end (the program's shutdown); whether none runs.
bool waitForChecks(int ms);

} // namespace fixcheck
