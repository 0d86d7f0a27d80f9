// What the learner reads first for each of the interpreter's messages (tests/data/messages: a
// small program per message, its mended program and inputs; a held-back part written apart),
// run by `make bench`:
//   bench_InterpreterMessages [python] [messages folder]
// Each case goes down the program's road (a file that does not compile: the error list's first
// row from its compile report; a run-time error: the run's explanation from the runner's report
// and facts), then through the walk-through's check of the line it would offer. Judged from the
// case's own fix: the first row is right when it stands on the slip's line (or a line the fix
// changes), is not the catch-all, and any code it proposes reads as the fix's line (blanks aside)
// or, applied, makes the program behave as the mended one on every input set. An offered line is
// right on the same terms. Per case only for the development part; of the held-back part only
// totals. The goals hold on the held-back totals and the program exits 1 when one is missed.
#include "checkError.h"
#include "fixcheck.h"
#include "messagecases.h"
#include "testhome.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <map>
#include <vector>

namespace {

QTextStream &out()
{
    static QTextStream s(stdout);
    s.setCodec("UTF-8");
    return s;
}

// The 1-based lines the fix changes (for a line put in or taken out, the lines about it).
QList<int> changedLines(const QString &source, const QString &fixed)
{
    const QStringList a = source.split(QLatin1Char('\n'));
    const QStringList b = fixed.split(QLatin1Char('\n'));
    int head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    int tailA = int(a.size()), tailB = int(b.size());
    while (tailA > head && tailB > head && a[tailA - 1] == b[tailB - 1]) {
        --tailA;
        --tailB;
    }
    QList<int> lines;
    for (int l = head; l < tailA; ++l)
        lines << l + 1;
    if (lines.isEmpty())
        lines << head << head + 1;
    return lines;
}

bool specific(const MessageCase &c)
{
    // The bare message says no more inside an f-string's braces.
    return c.message != QLatin1String("SyntaxError: invalid syntax")
        && c.message != QLatin1String("SyntaxError: f-string: invalid syntax");
}

const char *const verdictNames[] = {"offered", "meaning", "compile", "finding stays", "checker", "fails again", "words", "untold"};

struct Counts
{
    int total = 0, messageSame = 0, present = 0, onLine = 0, catchAll = 0, catchAllSpecific = 0, proposes = 0,
        proposalRight = 0, right = 0, refused = 0, offered = 0, offeredRight = 0, offeredWrong = 0;
};

double pct(int part, int whole)
{
    return whole ? 100.0 * part / whole : 0.0;
}

QString share(int part, int whole)
{
    return QStringLiteral("%1/%2 (%3%)").arg(part).arg(whole).arg(pct(part, whole), 0, 'f', 1);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString python = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/bin/python3");
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(TEST_DATA_DIR "messages");
    const QString home = TestHome::buildHome();
    QVector<MessageCase> cases;
    for (const QString &part : {QStringLiteral("gelistirme"), QStringLiteral("saklanan")}) {
        QString error;
        const QVector<MessageCase> read = readMessageCases(folder + QLatin1Char('/') + part, part, &error);
        if (!error.isEmpty()) {
            out() << error << "\n";
            return 1;
        }
        cases << read;
    }
    const MessageRoad road(home, python);
    if (!road.isValid()) {
        out() << "no error texts in " << home << "\n";
        return 1;
    }
    const checkError engine(home);
    QStringList language;
    try {
        language = engine.wordList();
    } catch (const std::exception &e) {
        out() << e.what() << "\n";
        return 1;
    }
    const fixcheck::Checks checks = fixcheck::programChecks(python, home);

    QFile misses(QCoreApplication::applicationDirPath() + QStringLiteral("/messages-gelistirme-misses.txt"));
    misses.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream missText(&misses);
    missText.setCodec("UTF-8");
    // Every development case's offered line and its verdict, to compare two builds by.
    QFile offers(QCoreApplication::applicationDirPath() + QStringLiteral("/messages-gelistirme-offers.txt"));
    if (!offers.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream offerText(&offers);
    offerText.setCodec("UTF-8");

    std::map<QString, Counts> counts; // part, part/syntax, part/run
    for (const MessageCase &c : cases) {
        QTemporaryDir dir;
        if (!dir.isValid())
            return 1;
        const MessageRow r = road.read(c, dir.path());
        const bool syntax = !r.fromRun;
        const QStringList text = c.source.split(QLatin1Char('\n'));
        const QStringList fixedText = c.fixed.split(QLatin1Char('\n'));
        const QList<int> fixLines = changedLines(c.source, c.fixed);
        const bool oneLineFix = fixedText.size() == text.size() && fixLines.size() == 1;
        // Code is right when it reads as the fix's line or behaves as the mended program.
        const auto codeRight = [&](const QStringList &after, int line) {
            if (after.size() == text.size() && line + 1 == c.line && !c.fixLine.isEmpty()
                && sameModuloBlanks(after.value(line), c.fixLine))
                return true;
            if (oneLineFix && line + 1 == fixLines.front() && after.size() == text.size()
                && sameModuloBlanks(after.value(line), fixedText.value(line)))
                return true;
            return runsAsFixed(python, c, after.join(QLatin1Char('\n')));
        };

        const bool onLine = r.present && (r.line == c.line || fixLines.contains(r.line));
        const bool proposes = !r.proposal.isEmpty();
        bool proposalRight = false;
        if (proposes) {
            const QString applied = r.proposal.appliedTo(c.source);
            const int line = r.proposal.edits.front().line;
            proposalRight = !applied.isEmpty() && codeRight(applied.split(QLatin1Char('\n')), line);
        }
        const bool right = onLine && !r.catchAll && (!proposes || proposalRight);

        // The walk-through's check of the row's own proposal and of the line it would offer.
        fixcheck::Question q;
        q.text = text;
        q.line = r.present ? r.line - 1 : -1;
        q.reported.line = q.line;
        q.reported.severity = QStringLiteral("error");
        q.proposal = fixcheck::rowProposal(r.record);
        q.fromRun = r.fromRun;
        q.facts = r.facts;
        q.languageWords = language;
        bool refused = false;
        fixcheck::Verdict verdict = fixcheck::Verdict::Offered;
        fixcheck::Edit chosen;
        if (q.line >= 0 && q.line < q.text.size()) {
            if (q.proposal && !q.proposal->edit().isNull())
                refused = (verdict = fixcheck::judge(checks, q, q.proposal->edit())) != fixcheck::Verdict::Offered;
            FixSuggestion s;
            try {
                s = engine.run(q.text, q.line);
            } catch (const std::exception &) {
                s = FixSuggestion();
            }
            for (const fixcheck::Edit &e : fixcheck::candidatesFor(q, s.candidates, s.suggestion)) {
                fixcheck::Edit line;
                if (fixcheck::judge(checks, q, e, &line) == fixcheck::Verdict::Offered) {
                    chosen = line;
                    break;
                }
            }
        }
        bool offeredRight = false;
        if (!chosen.isNull()) {
            const std::optional<QStringList> after = fixcheck::applied(text, chosen);
            offeredRight = after && codeRight(*after, chosen.line);
        }

        for (const QString &key : {c.part, c.part + (syntax ? QStringLiteral("/syntax") : QStringLiteral("/run"))}) {
            Counts &n = counts[key];
            ++n.total;
            n.messageSame += r.lastLine == c.message;
            n.present += r.present;
            n.onLine += onLine;
            n.catchAll += r.catchAll;
            n.catchAllSpecific += r.catchAll && specific(c);
            n.proposes += proposes;
            n.proposalRight += proposes && proposalRight;
            n.right += right;
            n.refused += refused;
            n.offered += !chosen.isNull();
            n.offeredRight += !chosen.isNull() && offeredRight;
            n.offeredWrong += !chosen.isNull() && !offeredRight;
        }
        if (c.part == QLatin1String("gelistirme"))
            offerText << c.id() << '\t' << (chosen.isNull() ? QStringLiteral("-") : offeredRight ? QStringLiteral("right") : QStringLiteral("WRONG"))
                      << '\t' << (chosen.isNull() ? QString() : chosen.text.trimmed()) << '\n';
        if (c.part == QLatin1String("gelistirme")) {
            const bool miss = !right || refused || (!chosen.isNull() && !offeredRight) || r.lastLine != c.message;
            if (miss)
                missText << c.id() << " (" << c.message << ", satır " << c.line << ")\n  row: satır " << r.line << " ["
                         << r.key.toString() << (r.catchAll ? " CATCH-ALL" : "") << "] " << r.text.simplified()
                         << (proposes ? QStringLiteral("\n  proposal: %1 [%2]").arg(r.proposal.edits.front().text.trimmed(),
                                                                                     proposalRight ? QStringLiteral("right") : QStringLiteral("WRONG"))
                                      : QString())
                         << (refused ? QStringLiteral("\n  its own check REFUSES the proposal [%1]").arg(QString::fromLatin1(verdictNames[int(verdict)]))
                                     : QString())
                         << "\n  offered: "
                         << (chosen.isNull() ? QStringLiteral("-")
                                             : chosen.text.trimmed() + (offeredRight ? QStringLiteral(" [right]") : QStringLiteral(" [WRONG]")))
                         << "\n  fix: " << c.fixLine << "\n";
        }
    }

    const QStringList parts = {QStringLiteral("gelistirme"), QStringLiteral("saklanan"), QStringLiteral("gelistirme/syntax"),
                               QStringLiteral("saklanan/syntax"), QStringLiteral("gelistirme/run"), QStringLiteral("saklanan/run")};
    struct Measure
    {
        const char *what;
        std::function<QString(const Counts &)> value;
    };
    const Measure measures[] = {
        {"the interpreter's message as the case says", [](const Counts &c) { return share(c.messageSame, c.total); }},
        {"first row right", [](const Counts &c) { return share(c.right, c.total); }},
        {"first row on the slip's line", [](const Counts &c) { return share(c.onLine, c.total); }},
        {"catch-all rows (count)", [](const Counts &c) { return QString::number(c.catchAll); }},
        {"catch-all where the message is specific", [](const Counts &c) { return QString::number(c.catchAllSpecific); }},
        {"rows proposing code: right", [](const Counts &c) { return share(c.proposalRight, c.proposes); }},
        {"proposals its own check refuses (count)", [](const Counts &c) { return QString::number(c.refused); }},
        {"line offered", [](const Counts &c) { return share(c.offered, c.total); }},
        {"offered and right (of cases)", [](const Counts &c) { return share(c.offeredRight, c.total); }},
        {"offered and wrong (of cases)", [](const Counts &c) { return share(c.offeredWrong, c.total); }},
    };
    out() << "side by side (development and held-back cases):\n  " << QStringLiteral("measure").leftJustified(42);
    for (const QString &p : parts)
        out() << " " << p.rightJustified(18);
    out() << "\n  " << QStringLiteral("n").leftJustified(42);
    for (const QString &p : parts)
        out() << " " << QString::number(counts[p].total).rightJustified(18);
    out() << "\n";
    for (const Measure &m : measures) {
        out() << "  " << QString::fromLatin1(m.what).leftJustified(42);
        for (const QString &p : parts)
            out() << " " << m.value(counts[p]).rightJustified(18);
        out() << "\n";
    }

    struct Goal
    {
        QString what;
        double value;
        double goal;
        bool atLeast;
    };
    const Counts &h = counts[QStringLiteral("saklanan")];
    const std::vector<Goal> goals = {
        {QStringLiteral("first row right (%)"), pct(h.right, h.total), 90, true},
        {QStringLiteral("catch-all where the message is specific (count)"), double(h.catchAllSpecific), 0, false},
        {QStringLiteral("proposals its own check refuses (count)"), double(h.refused), 0, false},
        {QStringLiteral("lines offered and right (% of cases)"), pct(h.offeredRight, h.total), 45, true},
        {QStringLiteral("lines offered and wrong (% of cases)"), pct(h.offeredWrong, h.total), 0.5, false},
    };
    bool met = h.total > 0;
    if (!h.total)
        out() << "no held-back cases in " << folder << "/saklanan\n";
    out() << "goals (held-back totals):\n";
    for (const Goal &g : goals) {
        const bool ok = g.atLeast ? g.value >= g.goal : g.value <= g.goal;
        met = met && ok;
        out() << "  " << g.what.leftJustified(52) << QString::number(g.value, 'f', 1)
              << (g.atLeast ? QStringLiteral(" (goal ≥ ") : QStringLiteral(" (goal ≤ ")) << g.goal << ") "
              << (ok ? "met" : "MISSED") << "\n";
    }
    out() << "the development part's misses: " << misses.fileName() << "\n";
    out().flush();
    return met ? 0 : 1;
}
