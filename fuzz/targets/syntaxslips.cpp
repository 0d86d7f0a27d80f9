// The syntax slips' readers: a learner's file and the interpreter's compile report of it (two
// parts, NUL between), read for the edits the learner could have meant and their sentences.
#include "fuzztarget.h"

#include "bracketgroup.h"
#include "doubtfuledit.h"
#include "syntaxrepair.h"
#include "syntaxreport.h"
#include "syntaxtokens.h"

TALVO_FUZZ_TARGET(syntaxslips)
{
    const QList<QByteArray> parts = fuzz::split(fuzz::bytes(data, size), 2);
    const QString program = fuzz::text(parts.value(0));
    const QString report = fuzz::text(parts.value(1));
    const QStringList lines = program.split(QLatin1Char('\n'));
    const ReportPlace place = reportPlace(report, lines);
    if (place.line >= 0 && place.line < lines.size())
        FUZZ_CHECK(place.column <= lines[place.line].size());
    const std::vector<SignRepair> candidates = signRepairCandidates(program, report);
    FUZZ_CHECK(candidates.size() <= 40);
    for (const SignRepair &r : candidates) {
        for (const auto &[line, text] : repairedLines(program, r))
            FUZZ_CHECK(line >= 0 && line < lines.size());
        FUZZ_CHECK(!signRepairSentence(r, program).isEmpty());
        doubtfulEdit(lines, r);
        nlohmann::ordered_json record = nlohmann::ordered_json::object();
        addRepairToRecord(record, r, program);
        if (!r.wordsOnly)
            FUZZ_CHECK(isNamedSlipEdit(record, repairedLines(program, r).front().first, repairedLines(program, r).front().second));
        // The doubts read the repaired line at the edit's column, wherever the edit put it.
        SignRepair words = r;
        words.wordsOnly = true;
        FUZZ_CHECK(!signRepairSentence(words, program).isEmpty());
        const QString fixed = repairedLines(program, r).front().second;
        for (const int at : {r.column, r.column - 1, int(fixed.size())}) {
            const QString group = bracketgroup::pointlessGroup(fixed, at);
            FUZZ_CHECK(group.isEmpty() || fixed.contains(group));
            bracketgroup::conversionOverCalculation(fixed, at);
            bracketgroup::closesBesideComma(fixed, at);
            const QString own = lines.value(r.line);
            const QString lost = bracketgroup::groupLost(own, at);
            FUZZ_CHECK(lost.isEmpty() || own.contains(lost));
        }
    }
    syntaxTokenSentence(program, report, true);
    for (int l = -1; l <= lines.size() && l < 200; ++l)
        bracketgroup::continuesBelow(lines, l);
    for (const QString &line : lines)
        codeTokens(line);
}
