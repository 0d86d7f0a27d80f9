// What runs of the learner's program tell of an edit the run's facts decided. The learner's input
// is not known: the runs give the program stand-ins for it, and only a run that brings the
// learner's failure back (the same error on the same line) says anything of the edit.
#include "fixcheck.h"

#include "runfacts.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace fixcheck {

namespace {

constexpr int kRepeats = 30; // lines of a stand-in input: a program that reads on gets more
constexpr int kLeadingReads = 4; // whole numbers read before a fraction, at most

// The text a str representation stands for; none for one cut short or not plainly quoted.
std::optional<QString> unquoted(const QString &repr)
{
    if (repr.size() < 2 || (repr.front() != QLatin1Char('\'') && repr.front() != QLatin1Char('"'))
        || repr.back() != repr.front())
        return std::nullopt;
    QString out;
    for (int i = 1; i + 1 < repr.size(); ++i) {
        const QChar c = repr[i];
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        if (i + 2 >= repr.size())
            return std::nullopt;
        const QChar e = repr[++i];
        if (e == QLatin1Char('\\') || e == QLatin1Char('\'') || e == QLatin1Char('"'))
            out += e;
        else if (e == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else
            return std::nullopt; // a line end or a code: no line a learner types
    }
    return out;
}

// What the learner typed for `v`, as a line of input; none when the value tells nothing of it.
std::optional<QString> typedFor(const RunValue &v)
{
    if (!v.repr)
        return std::nullopt;
    // A literal of the line (an input() prompt, a number written there) is no one's typing.
    static const QRegularExpression literal(QStringLiteral("^\\s*([rRbBuUfF]{0,2}(['\"]).*\\2|[-+]?[\\d.][\\w.]*)\\s*$"));
    if (literal.match(v.expr).hasMatch())
        return std::nullopt;
    if (v.type == QLatin1String("str"))
        return unquoted(*v.repr);
    if (v.type == QLatin1String("int") || v.type == QLatin1String("float"))
        return *v.repr;
    return std::nullopt;
}

QByteArray repeated(const QStringList &lines)
{
    QByteArray out;
    for (int k = 0; k < kRepeats; ++k)
        for (const QString &l : lines)
            out += l.toUtf8() + '\n';
    return out;
}

bool crashed(const RunOutcome &r)
{
    return r.started && !r.timedOut && !r.cancelled && r.exitCode != 0;
}

// The last line of a traceback: the error and its message.
QString errorLine(const QByteArray &errors)
{
    const QStringList lines = QString::fromUtf8(errors).trimmed().split(QLatin1Char('\n'));
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

} // namespace

QVector<QByteArray> inputGuesses(const QStringList &text, const RunFacts *facts)
{
    static const QRegularExpression readsInput(QStringLiteral("\\binput\\s*\\("));
    QStringList values;
    std::map<int, QString> read; // line -> what was typed there
    if (facts) {
        for (const RunValue &v : facts->values) {
            // A literal of the line is the program's own text, never what the learner typed (the
            // prompt "Sayı: " given as input fails int() as the learner's 3.5 did, and float()
            // too).
            const QString expr = v.expr.trimmed();
            if (expr.isEmpty() || expr.front() == QLatin1Char('\'') || expr.front() == QLatin1Char('"') || expr.front().isDigit())
                continue;
            const std::optional<QString> typed = typedFor(v);
            if (!typed || typed->contains(QLatin1Char('\n')) || typed->contains(QLatin1Char('\r')))
                continue;
            if (!values.contains(*typed))
                values << *typed;
            const int at = facts->lastAssignedLine(v.expr) - 1;
            if (at >= 0 && at < text.size() && readsInput.match(text[at]).hasMatch())
                read.emplace(at, *typed);
        }
    }
    QVector<QByteArray> out;
    if (!read.empty()) {
        QStringList inOrder;
        for (const auto &entry : read)
            inOrder << entry.second;
        out << repeated(inOrder);
        // What was typed, then plain numbers for what the program reads after it.
        QByteArray then;
        for (const QString &l : inOrder)
            then += l.toUtf8() + '\n';
        out << then + repeated({QStringLiteral("1")});
    }
    for (const QString &v : values.mid(0, 3))
        if (!out.contains(repeated({v})))
            out << repeated({v});
    const auto add = [&out](const QByteArray &input) {
        if (!out.contains(input))
            out << input;
    };
    for (const char *plain : {"1", "2"})
        add(repeated({QLatin1String(plain)}));
    // A number with a fraction (or a decimal comma) where the program reads whole numbers, at the
    // first reads or a later one.
    for (const char *fraction : {"1.5", "1,5"}) {
        QByteArray before;
        for (int k = 0; k < kLeadingReads; ++k) {
            add(before + repeated({QLatin1String(fraction)}));
            before += "1\n";
        }
    }
    add(repeated({QStringLiteral("a")}));
    return out;
}

Verdict rerunVerdict(const Checks &checks, const Question &q, const QString &source, int faulty, int edited)
{
    const QString unfixed = q.text.join(QLatin1Char('\n'));
    const QString learners = q.facts ? q.facts->exception : QString();
    // The learner's failure: the run's error on the run's line (an error of input that ran out
    // is the stand-in's, not the learner's).
    const auto asTheLearners = [&](const RunOutcome &r) {
        if (!crashed(r) || failingLine(r.errors, programFileName()) != q.line)
            return false;
        const QString e = exceptionName(r.errors);
        return e != QLatin1String("EOFError") && (learners.isEmpty() || e == learners);
    };
    QVector<QByteArray> inputs{QByteArray()};
    inputs += inputGuesses(q.text, q.facts.get());
    for (const QByteArray &input : inputs) {
        if (cancelRequested())
            return Verdict::FailsAgain;
        const RunOutcome before = checks.run(unfixed, input);
        // A program that runs on past the time limit with a stand-in: the next ones would keep
        // the learner waiting as long, for nothing better.
        if (before.timedOut)
            return Verdict::Untold;
        if (!asTheLearners(before))
            continue;
        const RunOutcome after = checks.run(source, input);
        if (!after.started || after.timedOut || after.cancelled)
            return Verdict::FailsAgain;
        if (after.exitCode == 0)
            return Verdict::Offered;
        const int at = failingLine(after.errors, programFileName());
        const QString error = exceptionName(after.errors);
        // The line now reads more than the stand-in has, or a value the stand-in gave that the
        // fixed line cannot take (int("a")) where the learner's error was another: this input
        // tells nothing, the next may.
        const bool onTheLine = at == faulty || at == edited;
        if (onTheLine
            && (error == QLatin1String("EOFError")
                || (error == QLatin1String("ValueError") && !learners.isEmpty() && learners != error && !input.isEmpty())))
            continue;
        if (onTheLine)
            return Verdict::FailsAgain;
        // Past the line, the program waits for more input than the stand-in has.
        if (error == QLatin1String("EOFError"))
            return Verdict::Offered;
        // A later line fails: only the very error again is the same slip elsewhere.
        return errorLine(after.errors) == errorLine(before.errors) ? Verdict::Offered : Verdict::FailsAgain;
    }
    return Verdict::Untold;
}

} // namespace fixcheck
