#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// Faulty lines made from correct programs by the slips beginners make, and how often the fix
// suggestion repairs them. Shared by tst_Mutations and bench_HelpShares.
namespace mutationshares {

// The seed of the slips that the test and the benchmark both measure.
constexpr quint32 kSeed = 22;

// One slip in one line of one program.
struct Mutant
{
    QString program;   // file name of the correct program
    QString kind;      // "quote", "parenthesis", "operator", "concatenation", "call"
    int line = 0;      // 0-based index of the changed line
    QString original;  // the correct line
    QStringList text;  // the program split at "\n", with the changed line in place
    bool breaksCompile = true; // a syntax slip (the others compile and fail when run)
};

// Every slip that applies to each line of the *.py files of `folder` (name order), one position
// per line and kind drawn from a generator seeded with `seed`.
QVector<Mutant> makeMutants(const QString &folder, quint32 seed, QString *error);

// Whether each source compiles under `python` ("exec" mode, one process for all). False with
// `error` set when the interpreter cannot be run.
bool compileAll(const QString &python, const QStringList &sources, QVector<bool> *compiled, QString *error);

struct Counts
{
    int total = 0;
    int compiles = 0; // the program compiles with the suggested line in place
    int equal = 0;    // the suggested line has the original line's tokens
    int offered = 0;  // passes the chat panel's own check (changes the line, keeps the learner's words, compiles)
    int restores = 0; // offered, and the program with it in place prints what the correct program prints
    int changes = 0;  // offered, and the program's output differs
};

// What a program did when run with stdin closed: its output, exit code and the last line of
// its error output (the exception, when one ended it).
struct Outcome
{
    QByteArray output;
    int exitCode = 0;
    QByteArray lastError;
    bool timedOut = false;
    bool operator==(const Outcome &o) const
    {
        return output == o.output && exitCode == o.exitCode && lastError == o.lastError && timedOut == o.timedOut;
    }
};

// Runs each source as a program: `python` -I, stdin closed, at most 5 s, each in a fresh
// temporary folder (its working folder). False with `error` set when a folder or the
// interpreter fails.
bool runAll(const QString &python, const QStringList &sources, QVector<Outcome> *outcomes, QString *error);

struct Tally
{
    Counts all;
    QMap<QString, Counts> byKind;
    QStringList changed;     // offered suggestions after which the program's output differs
    QStringList crashes;     // the engine threw something other than a token error
    QStringList empties;     // no suggestion for a line that has tokens
    QStringList untokenised; // the faulty line cannot be tokenised (no suggestion by design)
    QStringList setup;       // a program that does not compile, a slip that does not break it, no Python
};

// Runs the engine of `programFolder` on every mutant of `mutantFolder`, compiles the results and
// runs the programs with the offered suggestions in place.
Tally measure(const QString &programFolder, const QString &mutantFolder, const QString &python, quint32 seed);

// "a of b (p%)".
QString share(int part, int whole);

} // namespace mutationshares
