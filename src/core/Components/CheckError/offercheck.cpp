// Whether a line is offered for an error: the one sequence of checks that the walk-through and
// the benchmarks share, from the learner's words to a run of the program with the line in place.
#include "fixcheck.h"

#include "checkError.h"
#include "compilecheck.h"
#include "indentrepair.h"
#include "linetokens.h"
#include "pystr.h"
#include "slipclass.h"
#include "suggestioncheck.h"

#include <nlohmann/json.hpp>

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

// Whether the row's slip class excuses the change of `fixed` from the learner's `old`: exactly
// the class's edit and the learner's comment kept; where the line's form does not decide the
// slipped token, the row's own line must be the one offered.
bool slipExcused(const Question &q, const QString &old, const QString &fixed)
{
    if (!q.proposal || q.proposal->slip.isEmpty() || commentOf(old) != commentOf(fixed))
        return false;
    // The syntax row's edit: exactly its line, nothing else.
    if (q.proposal->namedEdit)
        return !q.proposal->text.isEmpty() && !suggestioncheck::changesLine(checkError::fixedLine(old, q.proposal->text), fixed)
               && indentrepair::leadingSpace(checkError::fixedLine(old, q.proposal->text)) == indentrepair::leadingSpace(fixed);
    if (!slipclass::isEditOf(q.proposal->slip, old, fixed))
        return false;
    if (slipclass::decidedByForm(q.proposal->slip, old, fixed))
        return true;
    return !q.proposal->text.isEmpty()
           && !suggestioncheck::changesLine(checkError::fixedLine(old, q.proposal->text), fixed);
}

Verdict programVerdict(const Checks &checks, const QStringList &text, int line, const QString &newLine,
                       const Finding &reported, bool fromChecker)
{
    if (checks.compiles && !checks.compiles(text, line, newLine))
        return Verdict::DoesNotCompile;
    const QString source = suggestioncheck::replacedSource(text, line, newLine);
    if (fromChecker && checks.checker) {
        const auto found = checks.checker(source);
        if (!found)
            return Verdict::CheckerFailed;
        if (sameFinding(reported, *found))
            return Verdict::FindingStays;
    }
    const auto unfixed = [&checks, &text] { return checks.run(text.join(QLatin1Char('\n'))); };
    if (checks.run && safeToRerun(source) && failsAgain(checks.run(source), line, unfixed))
        return Verdict::FailsAgain;
    return Verdict::Offered;
}

} // namespace

Checks programChecks(const QString &interpreter, const QString &home)
{
    Checks checks;
    checks.compiles = [interpreter](const QStringList &text, int line, const QString &newLine) {
        return compilecheck::replacementCompiles(interpreter, text, line, newLine, 15000, cancelRequested);
    };
    checks.checker = [home](const QString &source) { return runChecker(home, source); };
    checks.run = [interpreter](const QString &source) { return runOnce(interpreter, source); };
    return checks;
}

Verdict verify(const Checks &checks, const QStringList &text, int line, const QString &newLine,
               const Finding &reported, bool fromChecker, const RunFacts *facts)
{
    if (meaningChange(text, line, newLine, facts) != Meaning::Kept)
        return Verdict::MeaningChanged;
    return programVerdict(checks, text, line, newLine, reported, fromChecker);
}

std::optional<RowProposal> rowProposal(const nlohmann::ordered_json &record, int line)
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
                            && (*one)["line"].get<int>() == line && one->contains("text")
                            && (*one)["text"].is_string() && !one->value("insert", false);
        if (usable)
            p.text = pystr::rstrip(QString::fromStdString((*one)["text"].get<std::string>()), QStringLiteral("\r\n"));
    }
    if (p.text.isEmpty() && p.slip.isEmpty())
        return std::nullopt;
    return p;
}

QStringList candidatesFor(const Question &q, const QStringList &engineCandidates, const QString &engineSuggestion)
{
    QStringList out;
    if (q.proposal && !q.proposal->text.isEmpty())
        out << q.proposal->text;
    for (const QString &c : engineCandidates)
        if (!out.contains(c))
            out << c;
    if (engineCandidates.isEmpty() && !engineSuggestion.isEmpty() && !out.contains(engineSuggestion))
        out << engineSuggestion;
    return out;
}

Verdict judge(const Checks &checks, const Question &q, const QString &candidate, QString *offeredLine)
{
    if (q.line < 0 || q.line >= q.text.size())
        return Verdict::WordsDropped;
    const QString old = withoutReturn(q.text.at(q.line));
    const QString fixed = checkError::fixedLine(old, candidate);
    if (offeredLine)
        *offeredLine = fixed;
    if (!slipExcused(q, old, fixed)) {
        if (!suggestioncheck::keepsLearnersLine(old, candidate, q.languageWords))
            return Verdict::WordsDropped;
        if (meaningChange(q.text, q.line, fixed, q.facts.get()) != Meaning::Kept)
            return Verdict::MeaningChanged;
    }
    return programVerdict(checks, q.text, q.line, fixed, q.reported, q.fromChecker);
}

} // namespace fixcheck
