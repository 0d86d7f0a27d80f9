/*
 * Rewrites the messages of a list of findings in place and attaches edits of the program where the
 * new words propose code. A first pass makes the words for each finding, a second adds edits for
 * misspelt names, and a last loop writes both back. The messages must stay untouched until that
 * loop, because the second pass matches their original text against the catalogue again. Words and
 * findings share their index throughout. A single message takes the same path as a list of one.
 */
#include "checkerplain.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

#include "checkerplain_words.h"
#include "linesuffix.h"
#include "plaintype.h"

// The checker's findings in plain words: each finding said the first way that fits it
// (checkerplain_words.h), then the name the interpreter would guess put right on every line that
// reports it.
namespace checkerplain {

namespace {

Words plainWords(const Finding &f, const RuntimeErrorList &rows,
                 const std::function<QString(const QVariant &key)> &lookupTemplate, const QString &file)
{
    const QString key = f.key();
    // A finding whose rule is missing or named otherwise skips all the rewrites and the explainer,
    // and goes straight to the plain lines at the end.
    const bool checkerRule = f.d->rule && f.d->rule->startsWith(QLatin1String("report"));
    if (checkerRule && key == QLatin1String("symbolIsUndefined"))
        if (auto w = selfLeftOut(f, unquoted(f.value("name"))))
            return *w;
    if (checkerRule && key == QLatin1String("objectNotCallable"))
        if (auto w = calledForIndex(f))
            return *w;
    // The order counts: the first rewrite that returns words ends the search, and the explainer is
    // not asked.
    if (checkerRule)
        for (const auto &rewrite : {wrongIndex, keyOfOtherType, maybeNone, dictionaryWalked, listInIndexLoop, removeByPosition, sumOfTexts,
                                    keywordForAnother, randintOneValue, dottedImport, optionalWithSource, iteratorAsList})
            if (auto w = rewrite(f))
                return *w;
    if (checkerRule) {
        const QString errorLine = interpreterLine(f);
        if (!errorLine.isEmpty()) {
            Words w;
            w.text = explained(f, errorLine, rows, lookupTemplate, file);
            // The explainer echoes the error line's values; one that shows notation (a special
            // method's name, a type of the checker's) leaves the finding to the plain words. The
            // kurucu metot's name is code the learner writes.
            static const QRegularExpression codeName = re(QStringLiteral("(?<!['\"«\\w])__\\w+?__(?!['\"»\\w])"));
            // The names are taken out of a copy for the test, so a bare __init__ doesn't reject
            // the text and still stands in it; a name in quotes stays in the copy and is tested.
            // Clearing the text leads on to the plain lines below.
            if (plaintype::hasNotation(QString(w.text).remove(codeName)))
                w.text.clear();
            if (!w.text.isEmpty()) {
                if (key == QLatin1String("argPositionalExpectedCount"))
                    if (const auto init = misspeltInit(f)) {
                        w.text += QLatin1Char(' ') + init->text;
                        w.proposal = init->proposal;
                    }
                if (key == QLatin1String("symbolIsUndefined")) {
                    const QString name = unquoted(f.value("name"));
                    if (moduleNotImported(name, *f.program)) {
                        const QString import = QStringLiteral("import ") + name;
                        if (!w.text.contains(import))
                            w.text += QStringLiteral(" %1 bir modül ve programda içe aktarılmamış: kullanmadan önce "
                                                     "programın en başına şu satırı yazın: %2")
                                          .arg(quoteName(name), import);
                        // Set even when the explanation already names the import and no sentence
                        // was added, so the text and the edit go together.
                        w.proposal = edit(importLine(*f.program), import, true);
                    }
                }
                return w;
            }
        }
    }
    return {plainLines(f), nullptr};
}

} // namespace

} // namespace checkerplain

using namespace checkerplain;

QString plainCheckerText(const QString &message, int line, int column, const QString &programText,
                         const RuntimeErrorList &rows, const std::function<QString(const QVariant &key)> &lookupTemplate,
                         const QString &file)
{
    // The finding is given a "report" rule because without one the rewrites and the explainer
    // would be passed over. Of the result just the message is returned; a proposal is dropped.
    DiagnosticVector one(1);
    one[0].message = message;
    one[0].severity = QStringLiteral("error");
    one[0].rule = QStringLiteral("reportGeneralTypeIssues");
    one[0].start.line = one[0].end.line = line;
    one[0].start.character = one[0].end.character = column;
    // Checked here because the list version would answer such a line with a scrubbed message, not
    // with an empty text.
    if (line < 0 || line >= programText.split(QLatin1Char('\n')).size())
        return QString();
    plainCheckerRows(one, programText, rows, lookupTemplate, file);
    return one[0].message;
}

void plainCheckerRows(DiagnosticVector &findings, const QString &programText, const RuntimeErrorList &rows,
                      const std::function<QString(const QVariant &key)> &lookupTemplate, const QString &file)
{
    const Program program(programText);
    std::vector<Words> words;
    words.reserve(findings.size());
    for (const Diagnostic &d : findings) {
        if (d.start.line < 0 || d.start.line >= program.lines.size()) {
            // There is no source line to read the finding against, so its own message is scrubbed;
            // the entry is still pushed to keep the indexes in step.
            words.push_back({plaintype::scrub(d.message), nullptr});
            continue;
        }
        words.push_back(plainWords(readFinding(d, &findings, &program), rows, lookupTemplate, file));
    }
    // A name the interpreter would guess is put right on every line the same name is reported.
    QHash<QString, std::vector<size_t>> undefined;
    // Indexes are gathered in ascending order, so the front of each list is the name's first
    // finding, the one that will carry the edits for all of them.
    for (size_t i = 0; i < findings.size(); ++i) {
        const auto m = matchCatalogue(findings[i].message.section(QLatin1Char('\n'), 0, 0), false);
        if (m && m->templ->key == QLatin1String("symbolIsUndefined") && findings[i].rule)
            undefined[unquoted(m->value("name"))].push_back(i);
    }
    for (auto it = undefined.cbegin(); it != undefined.cend(); ++it) {
        const QString &name = it.key();
        const size_t first = it.value().front();
        // Edits already proposed, such as a missing import, are kept.
        if (!words[first].proposal.is_null())
            continue;
        const QString guess = program.guess(name, findings[first].start.line);
        // The edit is offered only when the first finding's text names the guess, so that the
        // learner isn't given a change the words don't mention.
        if (guess.isEmpty() || moduleNotImported(name, program) || !words[first].text.contains(guess))
            continue;
        QMap<int, QList<int>> columns;
        bool whole = true;
        for (const size_t i : it.value()) {
            const Diagnostic &d = findings[i];
            // The name must stand exactly at the reported column, and the guess must be the same
            // on that line too, as it depends on the line. One mismatch drops the proposal for all
            // of the name's findings.
            if (program.lines.value(d.start.line).mid(d.start.character, name.size()) != name
                || program.guess(name, d.start.line) != guess) {
                whole = false;
                break;
            }
            // Grouped by line because an edit carries the whole line: two edits of one line would
            // each hold just one of the replacements.
            columns[d.start.line] << d.start.character;
        }
        if (!whole)
            continue;
        nlohmann::ordered_json edits = nlohmann::ordered_json::array();
        for (auto c = columns.cbegin(); c != columns.cend(); ++c) {
            QString fixed = program.lines[c.key()];
            QList<int> at = c.value();
            // Replaced from right to left, since a guess of another length shifts what follows it.
            // In "print(sayi+sayi)" with the guess "sayilar", doing column 6 first would move the
            // second name from 11 to 14.
            std::sort(at.begin(), at.end(), std::greater<int>());
            for (const int col : at)
                fixed.replace(col, name.size(), guess);
            edits.push_back(edit(c.key(), fixed));
        }
        // One changed line gives a single edit object, several give an array in line order.
        words[first].proposal = edits.size() == 1 ? edits[0] : edits;
    }
    for (size_t i = 0; i < findings.size(); ++i) {
        // A finding with no words keeps its original message.
        if (!words[i].text.isEmpty())
            findings[i].message = lineSuffixes(words[i].text);
        if (!words[i].proposal.is_null())
            findings[i].json["proposal"] = words[i].proposal;
    }
}
