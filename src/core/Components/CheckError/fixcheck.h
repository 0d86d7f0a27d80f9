#pragma once

#include <atomic>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>

class QObject;
struct RunFacts;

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
    AssignmentDropped,  // a name the learner's line gives a value to no longer gets it
    NoneAssigned,       // the result of a method that changes its object and returns None is kept
    WrongOperand,       // a conversion put around the operand that was right, or around one no fact decides
    OtherSubscript,     // a subscript changed that the run did not fail on (only the one it missed was wrong)
};

// One line the assistant may write into the learner's file: line `line` (0-based) of the run's
// text to read `text`, or with `insert`, `text` put in as a new line before line `line` (the
// line count: after the last line).
struct Edit
{
    int line = -1;
    QString text;
    bool insert = false;

    bool isNull() const { return line < 0; }
    bool operator==(const Edit &o) const { return line == o.line && text == o.text && insert == o.insert; }
    bool operator!=(const Edit &o) const { return !(*this == o); }
};

// `text` with `edit` made, the edit's text as it stands (none when its line falls outside).
std::optional<QStringList> applied(const QStringList &text, const Edit &edit);

// Where line `line` of `text` stands once `edit` is made: one further down below an inserted line.
int lineAfter(const Edit &edit, int line);

// What `suggestion` does to line `line` (0-based) of `text` (the editor's text split at "\n").
// The run's `facts`, when they are of that line, decide which operand a conversion belongs to.
Meaning meaningChange(const QStringList &text, int line, const QString &suggestion, const RunFacts *facts = nullptr);

// The rules that read what the line's values are, beside the token rules of meaningChange: a name
// the line assigns is kept, no None result is assigned, a conversion goes to the operand that
// needs it. `original` and `suggestion` are the learner's line and the fix.
Meaning valueChange(const QString &original, const QString &suggestion, int line, const RunFacts *facts);

// The value rules that still hold for an edit the run's facts decided (its words and tokens are
// the explainer's, not the learner's): no None result assigned, a conversion only around the
// operand that needs it. `original` is the line the edit replaces (empty for a line put in).
Meaning premiseChange(const QString &original, const QString &suggestion, int line, const RunFacts *facts);

// The names the program defines outside line `skip`: assignment targets, def/class names and
// parameters, for/with/except targets, imports.
QStringList definedNames(const QStringList &text, int skip = -1);

// Whether the learner's comment on line `line` (or the comment line just above it) tells of a
// bound ("18 ve üstü", "en az", "büyükse"): a comparison's "=" there may be ">=" or "<=".
bool commentSaysBound(const QStringList &text, int line);

// The values each call of the function defined on line `defLine` gives, for the calls written on
// one line: how many by their place, counted as places in its parameter list (a method's self is
// the first; -1 for a call that unpacks values with *), and the names given with "=". Calls of a
// class stand for its __init__.
struct CallValues
{
    int places = 0;
    QStringList named;
};
QList<CallValues> callValues(const QStringList &text, int defLine);

// Whether `fixed` reorders the parameters of the def on line `line` where the program's calls do
// not show the new order: a call would not fit it, or would give its values to other parameters
// while the learner's order fits every call as well.
bool callValuesMoved(const QStringList &text, int line, const QString &fixed);

// Whether the closers put into `line` to make `fixed` stand where another place would do as well
// (a calculation grouped or left out of a one-value call), or leave a tuple calculated with.
bool closerPlaceOpen(const QString &line, const QString &fixed);

// Whether `next`, the line after a text left open, holds that text's end: words stand before its
// first `quote`, not the start of a value ("Ürün: " + urun, where "print('Dünya)" opens its own).
bool textGoesOn(const QString &next, QChar quote);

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
    bool cancelled = false; // stopped because the check was cancelled
    int exitCode = 0;
    QByteArray output;
    QByteArray errors;
};
// `input` is written to the program's standard input before it is closed (none: closed at once).
RunOutcome runOnce(const QString &python, const QString &source, int timeoutMs = 5000,
                   const QByteArray &input = QByteArray());

// The 0-based line of the program file `fileName` where a traceback ended, -1 when none.
int failingLine(const QByteArray &errors, const QString &fileName);

// The file name runOnce gives the program.
QString programFileName();

// The exception that ended a run ("NameError"), empty when none.
QString exceptionName(const QByteArray &errors);

// Whether the run with the fix, `after`, fails again at line `line` (0-based), with any error
// (a syntax error traded for a NameError there is no fix), or cannot tell (it did not finish, or
// was cancelled). A run that stops on the line for input the check does not give tells nothing of
// the line, unless the program without the fix (`before`, run only then) did not compile, or
// failed on that line before it read: then the fix made the line run.
// `lineBefore` is the line in the program without the fix (-1: `line`; another where the fix put
// a line in above it).
bool failsAgain(const RunOutcome &after, int line, const std::function<RunOutcome()> &before = {},
                int lineBefore = -1);

// Stand-ins for the input the learner gave the run, each the whole of a standard input, best
// first: the values the run's facts show on the failing line, in the order the program read them
// (the names given a value by an input() line of `text`), then those once and plain numbers
// after them, then each of those values alone, then plain small numbers, numbers with a fraction
// or a decimal comma after up to three whole ones, and a letter, each line repeated so that a
// program that reads on gets more.
QVector<QByteArray> inputGuesses(const QStringList &text, const RunFacts *facts);

// The checks, each replaceable (tests, the benchmark's batches). An empty one is not made.
struct Checks
{
    std::function<bool(const QStringList &text, int line, const QString &newLine)> compiles;
    std::function<std::optional<QVector<Finding>>(const QString &source)> checker;
    // A run of `source` with `input` as its standard input (empty: closed at once).
    std::function<RunOutcome(const QString &source, const QByteArray &input)> run;
};

// The program's own checks: `interpreter` compiles and runs, the checker of program folder `home`
// (with "/") checks; each stops when the check running on its thread is cancelled.
Checks programChecks(const QString &interpreter, const QString &home);

// Why a suggestion is withheld, or Offered.
// Untold: the runs cannot tell whether the line runs now (the program stops for input before it,
// or cannot be run again), where only a run could tell.
enum class Verdict { Offered, MeaningChanged, DoesNotCompile, FindingStays, CheckerFailed, FailsAgain, WordsDropped,
                     Untold };

// The whole check of `newLine` (the line as it would stand in the editor) for line `line` of
// `text`, whose reported finding is `reported` (a run-time error: no rule, line only).
Verdict verify(const Checks &checks, const QStringList &text, int line, const QString &newLine,
               const Finding &reported, bool fromChecker, const RunFacts *facts = nullptr);

// A row's proposal: its one edit, and the slip class the row names (empty when none). Read from
// the row's JSON record: "proposal" (one edit, or an array of edits) with "line" (0-based),
// "text" and "insert", and "slip" beside it.
struct RowProposal
{
    QString text;        // the line as it should read; empty when the row has no single edit
    QString slip;
    // The syntax row's own edit: "slip" an object ({"class", "line", "column", "removed",
    // "inserted"}) that the row's repair search found to make the file compile. Its line is the
    // one edit excused, whatever its class.
    bool namedEdit = false;
    int line = -1;       // the line the edit is of (0-based); -1 with no text
    bool insert = false; // the edit puts `text` in before `line`

    Edit edit() const { return text.isEmpty() ? Edit() : Edit{line, text, insert}; }
};

// The proposal of a row's `record`: its edit when it has exactly one, of any line (more than one
// edit is no line to offer). The slip class stands also without a usable proposal.
std::optional<RowProposal> rowProposal(const nlohmann::ordered_json &record);

// What one line offered for an error is checked against: the run's text and the error's row.
struct Question
{
    QStringList text;          // the run's text, split at "\n"
    int line = -1;             // 0-based faulty line
    Finding reported;          // the row's finding (a run-time error: no rule)
    bool fromChecker = false;  // the row is the checker's (its finding must go)
    // The row is the run's own error: its proposal (not a syntax row's edit) is the explainer's,
    // decided by what the run saw, and may stand on another line or put a line in.
    bool fromRun = false;
    std::optional<RowProposal> proposal; // the row's own proposal and slip class
    std::shared_ptr<const RunFacts> facts; // the run's facts of its failing line, when the row is the run's
    QStringList languageWords; // checkError::wordList()
};

// The candidates to check for `q`, best first: the row's proposal (of the row's line; for the
// run's row, of any line of the text or a line put in), then the engine's candidates for the
// row's line (or its suggestion alone), each once.
QVector<Edit> candidatesFor(const Question &q, const QStringList &engineCandidates, const QString &engineSuggestion);

// Whether `candidate` (as the engine or the row gives it) may be offered for `q`: the learner's
// words kept, the line's meaning kept (the slipped token of the row's class excused, and the
// run's own proposal, nothing else), the program compiles, the checker's finding goes, the
// program run again does not fail on the line. `offered` gets the edit as it would stand in the
// editor. The one road of the walk-through and of the benchmarks.
Verdict judge(const Checks &checks, const Question &q, const Edit &candidate, Edit *offered = nullptr);
// The same for a line in place of the row's own.
Verdict judge(const Checks &checks, const Question &q, const QString &candidate, QString *offeredLine = nullptr);

// Whether the run's explanation may tell the learner to write `edit`, the code its rule proposes
// for the run that failed on line `line` (0-based) of `text`: judge's verdict on the run row's own
// proposal, with compiles and runs of `interpreter` (no checker: the row is the run's). Blocking:
// the explanation calls it on its worker.
bool explainedEditHolds(const QStringList &text, int line, const Edit &edit,
                        const std::shared_ptr<const RunFacts> &facts, const QString &interpreter);

// Whether a syntax row may state the one edit its `record` proposes (rowProposal: a line the
// repair search found to make the file compile) for the slip on line `line` of `text`: judge's
// verdict as the walk-through gives it for that row, with compiles and runs of `interpreter`. No
// checker: the row's finding is the interpreter's, which the checker never names. `fromRun`: the
// run's own row (its `facts` decide the input of the runs). A record without one such edit holds.
bool syntaxEditHolds(const QStringList &text, int line, const nlohmann::ordered_json &record, bool fromRun,
                     const std::shared_ptr<const RunFacts> &facts, const QString &interpreter);

// What the runs tell of `source`, the text of `q` with an edit the run's facts decided, whose
// error line stands at `faulty` and edited line at `edited`: the program without the edit is run
// with the input closed, then with each of inputGuesses until one makes it fail as the learner's
// run did (the same error on the same line); with that input the program with the edit must end
// well, or fail past the line for want of input, or fail later with that very error again (the
// same slip on another line). Any other failure, on the line, on the edited line or later, is
// FailsAgain; no input that brings the learner's failure back tells nothing: Untold.
Verdict rerunVerdict(const Checks &checks, const Question &q, const QString &source, int faulty, int edited);

// The first of `candidates` that `passes` accepts, tried in order; a null edit when none does. A
// check that throws counts as refused.
Edit firstPassing(const QVector<Edit> &candidates, const std::function<bool(const Edit &candidate)> &passes);

// firstPassing on a worker thread of its own; returns at once. `done` runs once, on the thread of
// `context` (which needs an event loop), with the result; never when context has gone by then.
// `passes` runs on the worker: it must not touch widgets or anything the caller may change.
void firstPassingAsync(const QVector<Edit> &candidates, std::function<bool(const Edit &candidate)> passes,
                       QObject *context, std::function<void(const Edit &chosen)> done);

// Workers of firstPassingAsync that exist now: running, or ended with their result not yet handed
// over (or dropped).
int liveChecks();

// Waits at most `ms` for the running checks to end; whether none runs.
bool waitForChecks(int ms);

// Whether the check running on this thread was asked to stop (endChecks); false outside a worker.
// The program checks ask it while they wait for a process, firstPassing between candidates.
bool cancelRequested();
// Makes `cancel` this thread's stop flag for the checks it runs outside a worker of its own (the
// explanation's judge of its line); the flag it replaces is returned, to be put back.
const std::atomic<bool> *exchangeThreadCancel(const std::atomic<bool> *cancel);

// The program's end, on the thread that starts the checks: cancels every check (between
// candidates, and the checker or program process it waits for is killed) and joins the workers,
// at most `ms` in all. Whether every worker's thread has ended.
bool endChecks(int ms);

} // namespace fixcheck
