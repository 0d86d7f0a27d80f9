/*
 * Puts stored Python error reports through explainTraceback() and tallies how many explanations
 * hold up. For each program in the data folder, explainAll() takes the report with the same base
 * name and checks the explained line, the text and the row key against the report and rows.txt.
 * codeAdviceFault() then compares the code named in the text with the proposed edits. No Python
 * runs here, and a program that fails is noted in the Tally while the loop goes on.
 */
#include "beginnerreports.h"

#include "codeproposal.h"

#include "diagnostic.h"
#include "runtimeerrortable.h"
#include "sqlitedb.h"
#include "tracebackexplainer.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace beginnerreports {

namespace {
// The folder the stored reports must name. Whole paths are compared, so a report made elsewhere
// counts as not naming the program.
const QString kFolder = QStringLiteral("/home/ogrenci/odev/");

// A missing file and an empty one both give an empty string, which explainAll() relies on to spot
// a missing report.
QString readText(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// Python's line: the last frame in the program's own file.
int pythonLine(const QString &report, const QString &file)
{
    static const QRegularExpression frame(QStringLiteral("File \"([^\"]*)\", line (\\d+)"));
    // Python counts lines from 1, so 0 is free to mean that no frame was in the file.
    int line = 0;
    for (auto it = frame.globalMatch(report); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1) == file)
            line = m.captured(2).toInt();
    }
    return line;
}
} // namespace

// Returns the fault found, or an empty string. With a proposal, each edited line has to appear in
// the text; without one, the text must not advise code that uses the program's own names, since
// such advice should have come as a proposal.
QString codeAdviceFault(const QString &explanation, const CodeProposal &proposal, const QString &program)
{
    for (const CodeEdit &e : proposal.edits)
        if (!explanation.contains(e.text.trimmed()))
            return QStringLiteral("the text does not state the proposed line «%1»").arg(e.text.trimmed());
    if (!proposal.isEmpty())
        return QString();
    // The program's names, read from its code (not its texts or comments).
    static const QRegularExpression text(QStringLiteral("\"[^\"\\n]*\"|'[^'\\n]*'|#[^\\n]*"));
    // Texts and comments become a blank rather than nothing, so that the words on either side do
    // not run together.
    QString code = program;
    code.replace(text, QStringLiteral(" "));
    // The Unicode option lets Turkish letters count as part of a word; without it "sayı" would be
    // cut to "say".
    static const QRegularExpression word(QStringLiteral("[^\\W\\d]\\w*"), QRegularExpression::UseUnicodePropertiesOption);
    QSet<QString> names;
    for (auto it = word.globalMatch(code); it.hasNext();)
        names.insert(it.next().captured(0));
    // Words that turn up in almost any program or advice; sharing one of them does not show that
    // the advice is about this program.
    static const QSet<QString> common{QStringLiteral("if"), QStringLiteral("in"), QStringLiteral("for"), QStringLiteral("not"),
                                      QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("else"), QStringLiteral("import"),
                                      QStringLiteral("return"), QStringLiteral("def"), QStringLiteral("print"), QStringLiteral("input"),
                                      QStringLiteral("int"), QStringLiteral("float"), QStringLiteral("str"), QStringLiteral("len"),
                                      QStringLiteral("list"), QStringLiteral("range"), QStringLiteral("x"), QStringLiteral("i")};
    // Captures what follows one of these verbs and a colon, up to a full stop, a quoted « part or
    // the end. The stop counts only before white space or the end, so "yazın: toplam = 3.5. Sonra"
    // gives "toplam = 3.5".
    static const QRegularExpression advice(
        QStringLiteral("(?:şöyle olmalı|satırı ekleyin|satırı yazın|yazın|ekleyin|koyun|kurun|kullanın|çevirin|değiştirin): "
                       "(.+?)(?=\\.(?:\\s|$)|\\s«|$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = advice.globalMatch(explanation); it.hasNext();) {
        const QString code = it.next().captured(1).trimmed();
        // An ellipsis or a leading "örneğin" (for example) marks a general pattern, not code for
        // this program.
        if (code.contains(QLatin1String("...")) || code.contains(QChar(0x2026)) || code.startsWith(QLatin1String("örneğin")))
            continue;
        // One shared name is enough: in "print(toplam)" the word print is passed over as common,
        // but toplam is a fault if the program uses it.
        for (auto w = word.globalMatch(code); w.hasNext();) {
            const QString n = w.next().captured(0);
            if (names.contains(n) && !common.contains(n))
                return QStringLiteral("code advice without a proposal: «%1»").arg(code);
        }
    }
    return QString();
}

Tally explainAll(const QString &dataDir, const QString &db)
{
    RuntimeErrorList rows = readRuntimeErrorRows(db);
    transformRuntimeErrorRows(rows);
    // Opens its own read-only connection for each call and throws when the key has no row, so a
    // missing row cannot pass for an empty text.
    const auto lookup = [&db](const QVariant &key) {
        SqliteDb conn(db, SqliteDb::Mode::ReadOnly);
        const auto found = conn.query(QStringLiteral("select * from errorMessage where hash = ?"), {key});
        if (found.isEmpty())
            throw DiagnosticsError(QStringLiteral("no row"));
        return found.first().at(0).toString();
    };

    // program name, then the key of its row; "#" starts a comment line.
    QHash<QString, QString> expected;
    // simplified() turns tabs and repeated blanks into one blank, so the columns may be aligned
    // freely. Lines without exactly two fields are ignored, and for a name listed twice the later
    // line wins.
    for (const QString &line : readText(dataDir + QStringLiteral("/rows.txt")).split(QLatin1Char('\n'))) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        if (f.size() == 2 && !f.first().startsWith(QLatin1Char('#')))
            expected.insert(f.at(0), f.at(1));
    }

    Tally tally;
    const QDir programs(dataDir + QStringLiteral("/programs"));
    // Sorted by name, so the lists in the tally keep the same order from run to run.
    const QStringList names = programs.entryList({QStringLiteral("*.py")}, QDir::Files, QDir::Name);
    tally.total = int(names.size());
    for (const QString &name : names) {
        // Drops the three characters of ".py".
        const QString base = name.chopped(3);
        const QString report = readText(dataDir + QStringLiteral("/tracebacks/%1.txt").arg(base));
        const QString file = kFolder + name;
        const int line = pythonLine(report, file);
        if (report.isEmpty() || line == 0) {
            tally.faults.append(base + QStringLiteral(": no stored report naming the program"));
            continue;
        }
        try {
            const TracebackExplanation ex =
                explainTraceback(report, rows, lookup, file, readText(programs.filePath(name)));
            tally.inTurkish.insert(base);
            // A program is charged with the first check it fails and counts as explained only if
            // it passes them all. An "@" or "<TEXT>" in the text is taken for a placeholder that
            // was not filled. A program not listed in rows.txt has an empty expected key, so any
            // real key is a fault.
            if (ex.positionLine != line)
                tally.faults.append(QStringLiteral("%1: line %2, Python names %3").arg(base).arg(ex.positionLine).arg(line));
            else if (ex.explanation.isEmpty() || ex.explanation.contains(QLatin1Char('@'))
                     || ex.explanation.contains(QLatin1String("<TEXT>")))
                tally.faults.append(QStringLiteral("%1: unfilled text %2").arg(base, ex.explanation));
            else if (ex.key.toString() != expected.value(base))
                tally.faults.append(QStringLiteral("%1: row %2, rows.txt names %3 (%4)")
                                        .arg(base, ex.key.toString(), expected.value(base, QStringLiteral("none")),
                                             ex.explanation));
            else
                ++tally.explained;
            // From here on the figures include programs that have just failed a check.
            tally.exceptions.insert(ex.rule);
            tally.proposals += !ex.proposal.isEmpty();
            // The syntax reports' code advice is the syntax rows' (their repair carries it).
            const bool syntax = ex.rule == QLatin1String("SyntaxError") || ex.rule == QLatin1String("IndentationError")
                || ex.rule == QLatin1String("TabError");
            // Kept in a list apart from faults: bad advice does not take back a program already
            // counted as explained.
            const QString fault = syntax ? QString() : codeAdviceFault(ex.explanation, ex.proposal, readText(programs.filePath(name)));
            if (!fault.isEmpty())
                tally.proposalFaults.append(QStringLiteral("%1: %2 (%3)").arg(base, fault, ex.explanation));
            tally.explanations.append(QStringLiteral("%1 [%2] %3").arg(base, ex.key.toString(), ex.explanation));
        } catch (const std::exception &e) {
            // The last line of a Python report names the exception, so the message shows which
            // error was left without an explanation.
            tally.faults.append(QStringLiteral("%1: raw text (%2) for %3")
                                    .arg(base, QString::fromUtf8(e.what()),
                                         report.trimmed().section(QLatin1Char('\n'), -1)));
        }
    }
    return tally;
}

} // namespace beginnerreports
