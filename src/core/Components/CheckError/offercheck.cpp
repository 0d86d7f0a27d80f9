// Whether a line is offered for an error: the one sequence of checks that the walk-through and
// the benchmarks share, from the learner's words to a run of the program with the line in place.
#include "fixcheck.h"

#include "checkError.h"
#include "compilecheck.h"
#include "indentrepair.h"
#include "linetokens.h"
#include "namerepair.h"
#include "pystr.h"
#include "slipclass.h"
#include "suggestioncheck.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

namespace fixcheck {

namespace {

// The line without the carriage return of a file written with CR LF.
QString withoutReturn(QString s)
{
    if (s.endsWith(QLatin1Char('\r')))
        s.chop(1);
    return s;
}

// The line's comment, from its "#" past the last token; empty when none.
QString commentOf(const QString &line)
{
    const QVector<linetokens::Tok> t = linetokens::lex(line);
    const int from = t.isEmpty() ? 0 : t.back().pos + int(t.back().text.size());
    const int hash = int(line.indexOf(QLatin1Char('#'), from));
    return hash < 0 ? QString() : line.mid(hash).trimmed();
}

// The row's proposal for its own line, empty when it has none (or one of another line).
QString ownLine(const Question &q)
{
    if (!q.proposal || q.proposal->text.isEmpty() || q.proposal->insert || q.proposal->line != q.line)
        return QString();
    return q.proposal->text;
}

// Whether the row's slip class excuses the change of `fixed` from the learner's `old`: exactly
// the class's edit and the learner's comment kept; where the line's form does not decide the
// slipped token, the row's own line must be the one offered.
bool slipExcused(const Question &q, const QString &old, const QString &fixed)
{
    if (!q.proposal || q.proposal->slip.isEmpty() || commentOf(old) != commentOf(fixed))
        return false;
    const QString own = ownLine(q);
    // The syntax row's edit: exactly its line, nothing else.
    if (q.proposal->namedEdit)
        return !own.isEmpty() && !suggestioncheck::changesLine(checkError::fixedLine(old, own), fixed)
               && indentrepair::leadingSpace(checkError::fixedLine(old, own)) == indentrepair::leadingSpace(fixed);
    if (!slipclass::isEditOf(q.proposal->slip, old, fixed))
        return false;
    if (slipclass::decidedByForm(q.proposal->slip, old, fixed))
        return true;
    return !own.isEmpty() && !suggestioncheck::changesLine(checkError::fixedLine(old, own), fixed);
}

// Whether `fixed` is the row's line with one word that names nothing put right.
bool namedRight(const Question &q, const QString &fixed)
{
    const QString old = withoutReturn(q.text.at(q.line));
    for (const QString &r : namerepair::repairs(q.text, q.line))
        if (checkError::fixedLine(old, r) == fixed)
            return true;
    return false;
}

// Whether the run's failing line was Python that ran (a run-time error, not one of compiling).
bool ran(const Checks &checks, const Question &q, const QString &old)
{
    if (q.facts)
        return true;
    return checks.compiles && checks.compiles(q.text, q.line, old);
}

// Whether `candidate` is the run's own proposal: an edit the explainer made because a fact of the
// run decided it (a syntax row's edit is judged by its class instead).
bool premised(const Question &q, const Edit &candidate)
{
    return q.fromRun && q.proposal && !q.proposal->namedEdit && !q.proposal->text.isEmpty()
           && q.proposal->edit() == candidate;
}

// The edit as it would stand in the editor: a replaced line at the learner's depth, a line put
// in as it is written.
Edit standing(const QStringList &text, const Edit &e)
{
    Edit out = e;
    out.text = e.insert ? pystr::rstrip(e.text, QStringLiteral("\r\n"))
                        : checkError::fixedLine(withoutReturn(text.at(e.line)), e.text);
    return out;
}

bool inside(const QStringList &text, const Edit &e)
{
    return e.line >= 0 && (e.insert ? e.line <= text.size() : e.line < text.size());
}

// The column a line's code starts at, a tab to the next multiple of 8 as Python reads it.
int depthOf(const QString &line)
{
    int col = 0;
    for (const QChar ch : line) {
        if (ch == QLatin1Char(' '))
            ++col;
        else if (ch == QLatin1Char('\t'))
            col = (col / 8 + 1) * 8;
        else
            break;
    }
    return col;
}

// Whether `fixed`, in place of line `line` of `text`, moves the line into the body of a function
// the program never uses: the line then runs only when the function is called, so never (a print
// put into an empty function prints nothing).
bool movedIntoUnusedFunction(const QStringList &text, int line, const QString &fixed)
{
    const int before = depthOf(withoutReturn(text.at(line)));
    const int after = depthOf(fixed);
    if (after <= before || fixed.trimmed().isEmpty())
        return false;
    static const QRegularExpression def(QStringLiteral("^\\s*(?:async\\s+)?def\\s+(\\w+)\\s*\\("),
                                        QRegularExpression::UseUnicodePropertiesOption);
    for (int i = line - 1; i >= 0; --i) {
        const QString l = withoutReturn(text.at(i));
        if (l.trimmed().isEmpty() || l.trimmed().startsWith(QLatin1Char('#')) || depthOf(l) >= after)
            continue;
        const QRegularExpressionMatch m = def.match(l);
        // The line was outside that block before: it sat at the head's depth or further out.
        if (!m.hasMatch() || before > depthOf(l))
            return false;
        const QRegularExpression used(QStringLiteral("(?<![\\w.])%1(?!\\w)").arg(QRegularExpression::escape(m.captured(1))),
                                      QRegularExpression::UseUnicodePropertiesOption);
        for (int k = 0; k < text.size(); ++k)
            if (k != i && k != line && used.match(withoutReturn(text.at(k))).hasMatch())
                return false;
        return !used.match(fixed).hasMatch();
    }
    return false;
}

// Whether `fixed` moves line `line` deeper where it is a definition (into the empty one above it),
// or where it stood further out than the block's head above it: it stood after that block, whose
// body is missing.
bool movedFromOutside(const QStringList &text, int line, const QString &fixed)
{
    const QString old = withoutReturn(text.at(line));
    if (depthOf(fixed) <= depthOf(old))
        return false;
    const QString t = old.trimmed();
    if (t.startsWith(QLatin1String("def ")) || t.startsWith(QLatin1String("class ")))
        return true;
    for (int i = line - 1; i >= 0; --i) {
        const QString l = withoutReturn(text.at(i));
        if (l.trimmed().isEmpty() || l.trimmed().startsWith(QLatin1Char('#')))
            continue;
        return l.trimmed().endsWith(QLatin1Char(':')) && depthOf(old) < depthOf(l);
    }
    return false;
}

Verdict programVerdict(const Checks &checks, const Question &q, const Edit &edit, bool premise)
{
    const std::optional<QStringList> after = applied(q.text, edit);
    if (!after)
        return Verdict::WordsDropped;
    if (checks.compiles && !(edit.insert ? checks.compiles(*after, edit.line, edit.text)
                                         : checks.compiles(q.text, edit.line, edit.text)))
        return Verdict::DoesNotCompile;
    const QString source = after->join(QLatin1Char('\n'));
    if (q.fromChecker && checks.checker) {
        const auto found = checks.checker(source);
        if (!found)
            return Verdict::CheckerFailed;
        Finding reported = q.reported;
        reported.line = lineAfter(edit, reported.line);
        if (sameFinding(reported, *found))
            return Verdict::FindingStays;
    }
    if (!checks.run)
        return Verdict::Offered;
    // An edit only the run's facts decided has no other check of what it does: a program that
    // cannot be run again tells nothing of it.
    if (!safeToRerun(source))
        return premise ? Verdict::Untold : Verdict::Offered;
    const int faulty = lineAfter(edit, q.line);
    // The run's own error: only a run that brings it back tells whether the line runs now (a run
    // that stops before the line, for input the check does not give, tells nothing).
    if (premise || q.fromRun)
        return rerunVerdict(checks, q, source, faulty, edit.insert ? edit.line : lineAfter(edit, edit.line));
    const auto unfixed = [&checks, &q] { return checks.run(q.text.join(QLatin1Char('\n')), QByteArray()); };
    return failsAgain(checks.run(source, QByteArray()), faulty, unfixed, q.line) ? Verdict::FailsAgain
                                                                                : Verdict::Offered;
}

} // namespace

Checks programChecks(const QString &interpreter, const QString &home)
{
    Checks checks;
    checks.compiles = [interpreter](const QStringList &text, int line, const QString &newLine) {
        return compilecheck::replacementCompiles(interpreter, text, line, newLine, 15000, cancelRequested);
    };
    checks.checker = [home](const QString &source) { return runChecker(home, source); };
    checks.run = [interpreter](const QString &source, const QByteArray &input) {
        return runOnce(interpreter, source, 5000, input);
    };
    return checks;
}

Verdict verify(const Checks &checks, const QStringList &text, int line, const QString &newLine,
               const Finding &reported, bool fromChecker, const RunFacts *facts)
{
    if (meaningChange(text, line, newLine, facts) != Meaning::Kept)
        return Verdict::MeaningChanged;
    Question q;
    q.text = text;
    q.line = line;
    q.reported = reported;
    q.fromChecker = fromChecker;
    return programVerdict(checks, q, Edit{line, newLine, false}, false);
}

std::optional<QStringList> applied(const QStringList &text, const Edit &edit)
{
    if (!inside(text, edit))
        return std::nullopt;
    QStringList out = text;
    if (edit.insert)
        out.insert(edit.line, edit.text);
    else
        out[edit.line] = edit.text;
    return out;
}

int lineAfter(const Edit &edit, int line)
{
    return edit.insert && line >= edit.line ? line + 1 : line;
}

std::optional<RowProposal> rowProposal(const nlohmann::ordered_json &record)
{
    if (!record.is_object())
        return std::nullopt;
    RowProposal p;
    if (record.contains("slip") && record["slip"].is_string())
        p.slip = QString::fromStdString(record["slip"].get<std::string>());
    if (record.contains("slip") && record["slip"].is_object() && record["slip"].contains("class")
        && record["slip"]["class"].is_string()) {
        p.slip = QString::fromStdString(record["slip"]["class"].get<std::string>());
        p.namedEdit = true;
    }
    if (record.contains("proposal")) {
        const nlohmann::ordered_json &edits = record["proposal"];
        const nlohmann::ordered_json *one = &edits;
        if (edits.is_array())
            one = edits.size() == 1 ? &edits.front() : nullptr;
        const bool usable = one && one->is_object() && one->contains("line") && (*one)["line"].is_number_integer()
                            && (*one)["line"].get<int>() >= 0 && one->contains("text") && (*one)["text"].is_string()
                            && (!one->contains("insert") || (*one)["insert"].is_boolean());
        if (usable) {
            p.text = pystr::rstrip(QString::fromStdString((*one)["text"].get<std::string>()), QStringLiteral("\r\n"));
            p.line = (*one)["line"].get<int>();
            p.insert = one->value("insert", false);
        }
        if (p.text.isEmpty())
            p.line = -1;
    }
    if (p.text.isEmpty() && p.slip.isEmpty())
        return std::nullopt;
    return p;
}

QVector<Edit> candidatesFor(const Question &q, const QStringList &engineCandidates, const QString &engineSuggestion)
{
    QVector<Edit> out;
    const auto add = [&out](const Edit &e) {
        if (!e.text.isEmpty() && !out.contains(e))
            out << e;
    };
    if (q.proposal && !q.proposal->text.isEmpty()) {
        const Edit own = q.proposal->edit();
        // Another line, or a line put in, only of the run's own row: its facts decided the edit.
        if ((own.line == q.line && !own.insert) || (q.fromRun && !q.proposal->namedEdit && inside(q.text, own)))
            add(own);
    }
    for (const QString &c : engineCandidates)
        add(Edit{q.line, c, false});
    if (engineCandidates.isEmpty())
        add(Edit{q.line, engineSuggestion, false});
    return out;
}

Verdict judge(const Checks &checks, const Question &q, const Edit &candidate, Edit *offered)
{
    if (q.line < 0 || q.line >= q.text.size() || !inside(q.text, candidate))
        return Verdict::WordsDropped;
    const Edit fixed = standing(q.text, candidate);
    if (offered)
        *offered = fixed;
    if (!candidate.insert && movedIntoUnusedFunction(q.text, candidate.line, fixed.text))
        return Verdict::MeaningChanged;
    if (premised(q, candidate)) {
        // The explainer's words, not the learner's: what it says of the values must still hold,
        // and the learner's comment stays.
        const QString old = candidate.insert ? QString() : withoutReturn(q.text.at(candidate.line));
        if (!candidate.insert && commentOf(old) != commentOf(fixed.text))
            return Verdict::WordsDropped;
        if (premiseChange(old, fixed.text, fixed.line, q.facts.get()) != Meaning::Kept)
            return Verdict::MeaningChanged;
        return programVerdict(checks, q, fixed, true);
    }
    // Any other edit is one of the row's own line.
    if (candidate.insert || candidate.line != q.line)
        return Verdict::WordsDropped;
    const QString old = withoutReturn(q.text.at(q.line));
    // A line moved to a depth where more than one would do: the block it belongs to is the
    // learner's to say, unless the row's own edit says it.
    if (old.trimmed() == fixed.text.trimmed() && old != fixed.text && ownLine(q).isEmpty()
        && (indentrepair::reindented(q.text, q.line).size() > 1 || indentrepair::bodyOnlyComments(q.text, q.line)))
        return Verdict::MeaningChanged;
    if (old.trimmed() == fixed.text.trimmed() && movedFromOutside(q.text, q.line, fixed.text))
        return Verdict::MeaningChanged;
    // Parameters reordered so that a call's values, given by their place, go to others.
    if (callValuesMoved(q.text, q.line, fixed.text))
        return Verdict::MeaningChanged;
    // A line that ran: only its slipped name may be put right (or the row's own line offered);
    // any other line in its place changes code that is already Python.
    if (q.fromRun && ownLine(q).isEmpty() && !namedRight(q, fixed.text) && ran(checks, q, old))
        return Verdict::MeaningChanged;
    if (!slipExcused(q, old, fixed.text)) {
        if (!suggestioncheck::keepsLearnersLine(old, candidate.text, q.languageWords))
            return Verdict::WordsDropped;
        if (meaningChange(q.text, q.line, fixed.text, q.facts.get()) != Meaning::Kept)
            return Verdict::MeaningChanged;
    }
    return programVerdict(checks, q, fixed, false);
}

namespace {

// The walk's checks but the checker's, and shorter runs: the learner waits for the explanation,
// and a run that tells nothing in time withholds the line.
Checks explanationChecks(const QString &interpreter)
{
    Checks checks;
    checks.compiles = programChecks(interpreter, QString()).compiles;
    checks.run = [interpreter](const QString &source, const QByteArray &input) {
        return runOnce(interpreter, source, 3000, input);
    };
    return checks;
}

bool offered(const Question &q, const Edit &edit, const QString &interpreter)
{
    try {
        return judge(explanationChecks(interpreter), q, edit) == Verdict::Offered;
    } catch (const std::exception &) {
        return false; // a check that cannot be made withholds the line
    }
}

} // namespace

bool explainedEditHolds(const QStringList &text, int line, const Edit &edit,
                        const std::shared_ptr<const RunFacts> &facts, const QString &interpreter)
{
    Question q;
    q.text = text;
    q.line = line;
    q.reported = {line, QString(), QStringLiteral("error")};
    q.fromRun = true;
    q.proposal = RowProposal{edit.text, QString(), false, edit.line, edit.insert};
    q.facts = facts;
    return offered(q, edit, interpreter);
}

bool syntaxEditHolds(const QStringList &text, int line, const nlohmann::ordered_json &record, bool fromRun,
                     const std::shared_ptr<const RunFacts> &facts, const QString &interpreter)
{
    Question q;
    q.proposal = rowProposal(record);
    if (!q.proposal || q.proposal->edit().isNull())
        return true;
    q.text = text;
    q.line = line;
    q.reported = {line, QString(), QStringLiteral("error")};
    q.fromRun = fromRun;
    q.facts = facts;
    try {
        q.languageWords = checkError().wordList(); // as the walk-through reads them
    } catch (const std::exception &) {
    }
    return offered(q, q.proposal->edit(), interpreter);
}

Verdict judge(const Checks &checks, const Question &q, const QString &candidate, QString *offeredLine)
{
    Edit offered;
    const Verdict v = judge(checks, q, Edit{q.line, candidate, false}, &offered);
    if (offeredLine)
        *offeredLine = offered.text;
    return v;
}

} // namespace fixcheck
