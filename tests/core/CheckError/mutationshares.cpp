/*
 * Plants typical beginner slips in correct Python programs and tallies how well checkError's
 * suggestions mend them. A seeded generator picks the slips, so the same programs and seed give
 * the same mutants. measure() drives the rest: it makes the mutants, has Python compile them, asks
 * the engine for a suggestion on each faulty line, compiles the repaired programs, then runs the
 * offered ones beside the correct programs and compares the outcomes. Results travel between these
 * steps in parallel lists joined by index, so their order must not change between filling and
 * reading.
 */
#include "mutationshares.h"

#include "checkError.h"
#include "linerepair.h"
#include "pytokenize.h"
#include "suggestioncheck.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace mutationshares {

namespace {

// A file that cannot be opened reads as empty text. makeMutants() then sees one blank line, skips
// it, and the program adds no mutants and no error.
QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Index of the bracket that closes the one at `open`, or -1.
int closingBracket(const QString &s, int open)
{
    // The bracket at `open` is counted too, so depth is back at 0 exactly at its partner: in
    // "f(a(b))" with open = 1 the depth goes 1, 2, 1, 0 and the result is 6.
    int depth = 0;
    for (int i = open; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('('))
            ++depth;
        else if (s[i] == QLatin1Char(')') && --depth == 0)
            return i;
    }
    return -1;
}

// Where `re` matches in code; for `inCode` false, anywhere.
QVector<int> positionsOf(const QString &s, const QRegularExpression &re, bool inCode = true)
{
    // Only the first character of a match is looked up in the mask; the rest of the match may lie
    // anywhere.
    const QVector<bool> code = linerepair::codeMask(s);
    QVector<int> at;
    for (auto it = re.globalMatch(s); it.hasNext();) {
        const int p = int(it.next().capturedStart());
        if (!inCode || code[p])
            at.append(p);
    }
    return at;
}

// The slips that apply to `line`, each as the changed line; empty texts for those that do not.
struct Slip
{
    // Also the key under which measure() counts this slip in tally.byKind.
    QString kind;
    QString line;
    // True for slips that should be syntax errors; false for those that normally show only when
    // the program runs. measure() drops a mutant that has this set and still compiles.
    bool breaksCompile;
};

// Gives at most one slip of each kind, at a place drawn from those where it fits; a kind that fits
// nowhere is left out of the result. Each draw moves the shared generator on, so adding, removing
// or reordering kinds changes the later mutants for the same seed.
QVector<Slip> slipsOf(const QString &line, QRandomGenerator &rng)
{
    QVector<Slip> slips;
    // `at` must not be empty, as there would be no element to return; each caller checks this
    // first.
    const auto pick = [&rng](const QVector<int> &at) { return at[int(rng.bounded(int(at.size())))]; };

    // A double quote left out.
    static const QRegularExpression quote(QStringLiteral("\""));
    // Quotes are searched anywhere, without the code mask, so that the result does not depend on
    // how the mask marks the quotes of a text.
    if (const QVector<int> at = positionsOf(line, quote, false); !at.isEmpty())
        slips.append({QStringLiteral("quote"), QString(line).remove(pick(at), 1), true});

    // A round bracket left out.
    static const QRegularExpression bracket(QStringLiteral("[()]"));
    if (const QVector<int> at = positionsOf(line, bracket); !at.isEmpty())
        slips.append({QStringLiteral("parenthesis"), QString(line).remove(pick(at), 1), true});

    // A comparison written the wrong way: "=" for "==", "=>" for ">=", "=<" for "<=", "=!" for "!=".
    static const QRegularExpression comparison(QStringLiteral("==|>=|<=|!="));
    if (const QVector<int> at = positionsOf(line, comparison); !at.isEmpty()) {
        const int p = pick(at);
        const QString op = line.mid(p, 2);
        // The two-character operators are reversed, ">=" to "=>", while "==" loses a character, so
        // the line becomes one shorter.
        const QString wrong = op == QLatin1String("==") ? QStringLiteral("=") : QString(op[1]) + op[0];
        slips.append({QStringLiteral("operator"), QString(line).replace(p, 2, wrong), true});
    }

    // A number joined to a text without str().
    static const QRegularExpression joined(QStringLiteral("\\+ str\\("));
    if (const QVector<int> at = positionsOf(line, joined); !at.isEmpty()) {
        // The match begins at the "+", so 2 further is the "s" of str and 3 more its bracket. In
        // `"a" + str(n)` the match is at 4, p is 6, the bracket is at 9 and close is 11; the
        // result is `"a" + n`.
        const int p = pick(at) + 2;
        const int close = closingBracket(line, p + 3);
        // A bracket that is not closed on this line gives -1, and then there is no slip.
        if (close > 0) {
            QString s = line;
            // The closing bracket goes first: taking out the four characters of "str(" before it
            // would move it and make `close` point to the wrong place.
            s.remove(close, 1);
            s.remove(p, 4);
            slips.append({QStringLiteral("concatenation"), s, false});
        }
    }

    // A call whose name is misspelt: a letter dropped or two neighbours swapped.
    static const QRegularExpression call(
        QStringLiteral("\\b(print|input|int|float|str|len|range|round|append|sum|max|min|open|write|split|upper|lower)\\("));
    const QVector<bool> code = linerepair::codeMask(line);
    QVector<QRegularExpressionMatch> calls;
    for (auto it = call.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (code[int(m.capturedStart())])
            calls.append(m);
    }
    if (!calls.isEmpty()) {
        const QRegularExpressionMatch m = calls[int(rng.bounded(int(calls.size())))];
        const QString name = m.captured(1);
        QString wrong = name;
        // Stops at the last letter but one, so that at + 1 is still inside the name: for "len" it
        // is 0 or 1, giving "eln" or "lne" when swapped.
        const int at = int(rng.bounded(name.size() - 1));
        // The draw stands first so that it is made for short names too. Names under four letters
        // are always swapped, never shortened.
        if (rng.bounded(2) == 0 || name.size() < 4) {
            wrong[at] = name[at + 1];
            wrong[at + 1] = name[at];
        } else {
            // The letter after `at` is dropped, so the first letter always stays: "print" with at
            // = 0 becomes "pint".
            wrong.remove(at + 1, 1);
        }
        // Swapping two equal letters changes nothing, as with the "pp" of "append"; such a line is
        // no slip.
        if (wrong != name)
            slips.append({QStringLiteral("call"), QString(line).replace(m.capturedStart(1), name.size(), wrong), false});
    }
    return slips;
}

} // namespace

QVector<Mutant> makeMutants(const QString &folder, quint32 seed, QString *error)
{
    QVector<Mutant> mutants;
    QRandomGenerator rng(seed);
    // Sorted by name because all programs share one generator: another order would give each
    // program other slips.
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.py")}, QDir::Files, QDir::Name);
    if (names.isEmpty() && error)
        *error = QStringLiteral("no programs in ") + folder;
    for (const QString &name : names) {
        const QStringList text = readText(folder + QLatin1Char('/') + name).split(QLatin1Char('\n'));
        for (int i = 0; i < text.size(); ++i) {
            const QString trimmed = text[i].trimmed();
            if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
                continue;
            for (const Slip &slip : slipsOf(text[i], rng)) {
                Mutant m;
                m.program = name;
                m.kind = slip.kind;
                // Counted from 0; the messages in measure() add 1.
                m.line = i;
                m.original = text[i];
                m.text = text;
                m.text[i] = slip.line;
                m.breaksCompile = slip.breaksCompile;
                mutants.append(m);
            }
        }
    }
    return mutants;
}

// Compiles all sources in a single Python process, without running them, and gives one answer per
// source in the same order. On failure it returns false with the reason in `error`; both pointers
// must be valid.
bool compileAll(const QString &python, const QStringList &sources, QVector<bool> *compiled, QString *error)
{
    const QString script = QStringLiteral(
        "import sys, json\n"
        "out = []\n"
        "for s in json.loads(sys.stdin.buffer.read().decode('utf-8')):\n"
        "    try:\n"
        "        compile(s, '<string>', 'exec', dont_inherit=True)\n"
        "        out.append(True)\n"
        "    except (SyntaxError, ValueError):\n"
        "        out.append(False)\n"
        "sys.stdout.write(json.dumps(out))\n");
    QProcess py;
    py.start(python, {QStringLiteral("-I"), QStringLiteral("-c"), script});
    if (!py.waitForStarted()) {
        *error = QStringLiteral("cannot start ") + python;
        return false;
    }
    py.write(QJsonDocument(QJsonArray::fromStringList(sources)).toJson(QJsonDocument::Compact));
    // The script reads to the end of its input, so without this it would wait until the time limit
    // below.
    py.closeWriteChannel();
    // Five minutes for the whole batch. An exception the script does not catch ends it with a
    // nonzero code and lands here too.
    if (!py.waitForFinished(300000) || py.exitCode() != 0) {
        *error = QStringLiteral("compiling failed: ") + QString::fromUtf8(py.readAllStandardError());
        return false;
    }
    const QJsonArray answers = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
    // The callers index the answers by source, so a short or unreadable reply must not pass.
    if (answers.size() != sources.size()) {
        *error = QStringLiteral("compiling gave %1 answers for %2 sources").arg(answers.size()).arg(sources.size());
        return false;
    }
    compiled->clear();
    for (const QJsonValue &v : answers)
        compiled->append(v.toBool());
    return true;
}

// Runs each source as a program, four at a time: ten sources go as 0-3, 4-7 and 8-9. False means
// only that a run could not be set up; a program that fails or hangs is recorded as its Outcome.
bool runAll(const QString &python, const QStringList &sources, QVector<Outcome> *outcomes, QString *error)
{
    outcomes->clear();
    outcomes->resize(sources.size());
    const int kAtOnce = 4;
    for (int first = 0; first < sources.size(); first += kAtOnce) {
        // The folders are declared before the processes, so they are destroyed after them: even on
        // an early return no folder is removed while its program still runs.
        std::vector<std::unique_ptr<QTemporaryDir>> folders;
        std::vector<std::unique_ptr<QProcess>> runs;
        const int last = std::min(int(sources.size()), first + kAtOnce);
        for (int i = first; i < last; ++i) {
            // A folder of its own keeps files that one program writes by relative path from
            // reaching another.
            auto folder = std::make_unique<QTemporaryDir>();
            QFile f(folder->filePath(QStringLiteral("program.py")));
            if (!folder->isValid() || !f.open(QIODevice::WriteOnly) || f.write(sources[i].toUtf8()) < 0) {
                *error = QStringLiteral("cannot write a program into a temporary folder");
                return false;
            }
            // Closed before Python starts, so that the whole text has left the buffer.
            f.close();
            auto py = std::make_unique<QProcess>();
            py->setWorkingDirectory(folder->path());
            py->start(python, {QStringLiteral("-I"), f.fileName()});
            if (!py->waitForStarted()) {
                *error = QStringLiteral("cannot start ") + python;
                return false;
            }
            // A program that asks for input meets the end of input at once instead of waiting out
            // the time limit.
            py->closeWriteChannel();
            folders.push_back(std::move(folder));
            runs.push_back(std::move(py));
        }
        for (int i = first; i < last; ++i) {
            QProcess &py = *runs[std::size_t(i - first)];
            Outcome &o = (*outcomes)[i];
            // The five seconds start at this wait, so later programs of a batch also have the time
            // spent waiting for earlier ones.
            if (!py.waitForFinished(5000)) {
                o.timedOut = true;
                py.kill();
                py.waitForFinished(-1);
            }
            o.output = py.readAllStandardOutput();
            o.exitCode = o.timedOut ? -1 : py.exitCode();
            // Only the last line is kept: it names the exception, while the traceback above holds
            // the temporary folder's path, which differs between runs.
            const QList<QByteArray> err = py.readAllStandardError().trimmed().split('\n');
            o.lastError = err.isEmpty() ? QByteArray() : err.last();
        }
    }
    return true;
}

Tally measure(const QString &programFolder, const QString &mutantFolder, const QString &python, quint32 seed)
{
    Tally tally;
    QString error;
    const QVector<Mutant> all = makeMutants(mutantFolder, seed, &error);
    if (!error.isEmpty()) {
        tally.setup << error;
        return tally;
    }

    // The programs must compile, and a syntax slip must break its program.
    QStringList sources;
    QStringList programs;
    for (const Mutant &m : all) {
        QStringList text = m.text;
        text[m.line] = m.original;
        const QString source = text.join(QLatin1Char('\n'));
        // Each correct program goes in once, just before its first mutant: two mutants of a and
        // one of b are sent as a, a1, a2, b, b1. The loop that reads `compiled` walks the same
        // pattern.
        if (!programs.contains(m.program)) {
            programs << m.program;
            sources << source;
        }
        sources << m.text.join(QLatin1Char('\n'));
    }
    QVector<bool> compiled;
    if (!compileAll(python, sources, &compiled, &error)) {
        tally.setup << error;
        return tally;
    }
    QVector<Mutant> mutants;
    {
        QStringList seen;
        int at = 0;
        for (const Mutant &m : all) {
            if (!seen.contains(m.program)) {
                seen << m.program;
                if (!compiled[at++])
                    tally.setup << m.program + QStringLiteral(" does not compile");
            }
            // Read for every mutant, including dropped ones, or all later answers would shift.
            const bool mutantCompiles = compiled[at++];
            // A planted "=" can still be valid: f(a == b) turns into f(a = b), a keyword argument.
            // Such mutants are reported and left out of the shares.
            if (m.breaksCompile && mutantCompiles)
                tally.setup << QStringLiteral("%1:%2 %3 slip still compiles: %4")
                                   .arg(m.program).arg(m.line + 1).arg(m.kind, m.text[m.line]);
            else
                mutants << m;
        }
    }

    const checkError engine(programFolder);
    QStringList language;
    try {
        language = engine.wordList();
    } catch (const std::exception &e) {
        tally.setup << QString::fromUtf8(e.what());
        return tally;
    }
    QVector<int> suggested;  // index into mutants
    QStringList repaired;
    // The chat panel's choice: the first candidate that keeps the learner's words and compiles.
    QVector<int> tried;      // index into mutants, per candidate that keeps the learner's words
    QStringList triedLines;
    QStringList triedSources;
    for (int i = 0; i < mutants.size(); ++i) {
        const Mutant &m = mutants[i];
        const QString faulty = m.text[m.line];
        // The source text goes in with the last arg() call, which fills its places in one pass; in
        // a further call, a "%1" within the learner's line could be taken for a place to fill.
        const QString where = QStringLiteral("%1:%2 %3 «%4»").arg(m.program).arg(m.line + 1).arg(m.kind, faulty);
        Counts &kind = tally.byKind[m.kind];
        // Counted before the engine runs, so mutants that end in an empty answer or an exception
        // stay in the total.
        ++tally.all.total;
        ++kind.total;
        try {
            const FixSuggestion r = engine.run(m.text, m.line);
            if (r.suggestion.trimmed().isEmpty() && r.candidates.isEmpty()) {
                tally.empties << where;
                continue;
            }
            if (!r.suggestion.trimmed().isEmpty()) {
                const QString fixed = checkError::fixedLine(faulty, r.suggestion);
                // Compared as tokens, not character by character.
                if (checkError::token(fixed) == checkError::token(m.original)) {
                    ++tally.all.equal;
                    ++kind.equal;
                }
                suggested << i;
                repaired << suggestioncheck::replacedSource(m.text, m.line, fixed);
            }
            for (const QString &candidate : r.candidates) {
                if (!suggestioncheck::keepsLearnersLine(faulty, candidate, language))
                    continue;
                tried << i;
                triedLines << candidate;
                triedSources << suggestioncheck::replacedSource(m.text, m.line, checkError::fixedLine(faulty, candidate));
            }
        } catch (const pytokenize::TokenError &) {
            tally.untokenised << where;
        } catch (const std::exception &e) {
            tally.crashes << where + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
    }
    QVector<bool> triedCompiles;
    if (!compileAll(python, repaired, &compiled, &error) || !compileAll(python, triedSources, &triedCompiles, &error)) {
        tally.setup << error;
        return tally;
    }
    // `repaired` was filled in step with `suggested`, so compiled[k] is the answer for
    // suggested[k].
    for (int k = 0; k < suggested.size(); ++k) {
        if (!compiled[k])
            continue;
        ++tally.all.compiles;
        ++tally.byKind[mutants[suggested[k]].kind].compiles;
    }
    QVector<int> offered; // index into tried
    QStringList offeredSources;
    for (int j = 0; j < tried.size(); ++j) {
        // Candidates of one mutant stand next to each other in `tried`, so a look at the last one
        // offered is enough to keep the first that compiles. With tried = 0, 0, 2 and answers no,
        // yes, yes, the offered indexes are 1 and 2.
        if (!triedCompiles[j] || (!offered.isEmpty() && tried[offered.last()] == tried[j]))
            continue;
        ++tally.all.offered;
        ++tally.byKind[mutants[tried[j]].kind].offered;
        offered << j;
        offeredSources << triedSources[j];
    }

    // What the offered suggestions do when the program runs, against the correct program.
    QStringList originals;
    // Lets each correct program run once, however many mutants it has.
    QMap<QString, int> originalAt;
    for (const Mutant &m : mutants) {
        if (originalAt.contains(m.program))
            continue;
        QStringList text = m.text;
        text[m.line] = m.original;
        originalAt.insert(m.program, int(originals.size()));
        originals << text.join(QLatin1Char('\n'));
    }
    QVector<Outcome> before;
    QVector<Outcome> after;
    if (!runAll(python, originals, &before, &error) || !runAll(python, offeredSources, &after, &error)) {
        tally.setup << error;
        return tally;
    }
    for (int j = 0; j < offered.size(); ++j) {
        const int k = offered[j];
        const Mutant &m = mutants[tried[k]];
        Counts &kind = tally.byKind[m.kind];
        // Equal outcomes count as restored even when both runs fail in the same way. Each offered
        // suggestion lands in either restores or changes, so the two add up to offered.
        if (after[j] == before[originalAt.value(m.program)]) {
            ++tally.all.restores;
            ++kind.restores;
        } else {
            ++tally.all.changes;
            ++kind.changes;
            tally.changed << QStringLiteral("%1:%2 %3 «%4» → «%5» (was «%6»)")
                                 .arg(m.program).arg(m.line + 1)
                                 .arg(m.kind, m.text[m.line].trimmed(), triedLines[k].trimmed(), m.original.trimmed());
        }
    }
    return tally;
}

QString share(int part, int whole)
{
    // A whole of 0 gives 0.0% instead of a division by zero; share(1, 3) gives "1 of 3 (33.3%)".
    return QStringLiteral("%1 of %2 (%3%)").arg(part).arg(whole).arg(whole ? 100.0 * part / whole : 0.0, 0, 'f', 1);
}

} // namespace mutationshares
