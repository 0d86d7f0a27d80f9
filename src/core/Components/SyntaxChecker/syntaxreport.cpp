#include "syntaxreport.h"

#include "checkerplain.h"

#include "failure.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <nlohmann/json.hpp>

#include <algorithm>

// The bytes, as a run reads them: a byte-order mark or a coding line is honoured.
const char *const kCompileOnlyScript =
    "import sys\nsrc=open(sys.argv[1],'rb').read()\ncompile(src,sys.argv[1],'exec')";

std::optional<QString> compileReport(const QString &python, const QString &file, int timeoutMs)
{
    return PendingCompileReport(python, file).result(timeoutMs);
}

PendingCompileReport::PendingCompileReport(const QString &python, const QString &file)
{
    if (python.trimmed().isEmpty())
        return;
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(python);
    m_process->setArguments({QStringLiteral("-I"), QStringLiteral("-c"), QString::fromLatin1(kCompileOnlyScript), file});
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(QIODevice::ReadOnly);
}

PendingCompileReport::~PendingCompileReport()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(2000);
    }
}

std::optional<QString> PendingCompileReport::result(int timeoutMs)
{
    const std::unique_ptr<QProcess> owned = std::move(m_process);
    QProcess *p = owned.get();
    if (!p || !p->waitForStarted(10000))
        return std::nullopt;
    p->closeWriteChannel();
    if (!p->waitForFinished(timeoutMs)) {
        p->kill();
        p->waitForFinished(2000);
        return std::nullopt;
    }
    if (p->exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    if (p->exitCode() == 0)
        return QString();
    const QString text = QString::fromUtf8(p->readAllStandardError());
    // Only a syntax report counts; another failure (the file unreadable, not UTF-8) leaves the
    // checker's findings as they are.
    static const QRegularExpression syntax(QStringLiteral("^(SyntaxError|IndentationError|TabError)\\b"),
                                           QRegularExpression::MultilineOption);
    if (!syntax.match(text).hasMatch())
        return std::nullopt;
    return text;
}

const std::vector<CheckerTextCorrection> &checkerTextCorrections()
{
    // Texts of the checker's Turkish catalogue that say something else than the English one.
    static const std::vector<CheckerTextCorrection> table{
        {QStringLiteral("typeNotIterable"), QStringLiteral("\"{type}\" is not iterable"),
         QStringLiteral("\"{type}\" yeniden kullanılamaz"),
         QStringLiteral("\"{type}\" türündeki değerin öğeleri tek tek dolaşılamaz (yinelenebilir değil); for döngüsünde "
                        "ya da in ile bir liste, metin, sözlük veya range() kullanın")},
        {QStringLiteral("typeNotAwaitable"), QStringLiteral("\"{type}\" is not awaitable"),
         QStringLiteral("\"{type}\" is not awaitable"),
         QStringLiteral("\"{type}\" türündeki değer await ile beklenemez")},
    };
    return table;
}

namespace {

struct CompiledCorrection {
    QRegularExpression pattern;
    QStringList marks;
    QString corrected;
};

const std::vector<CompiledCorrection> &compiledCorrections()
{
    static const std::vector<CompiledCorrection> compiled = [] {
        std::vector<CompiledCorrection> out;
        static const QRegularExpression mark(QStringLiteral("\\{(\\w+)\\}"));
        for (const CheckerTextCorrection &c : checkerTextCorrections()) {
            CompiledCorrection cc;
            QString pattern = QStringLiteral("^");
            int at = 0;
            auto it = mark.globalMatch(c.shipped);
            while (it.hasNext()) {
                const auto m = it.next();
                pattern += QRegularExpression::escape(c.shipped.mid(at, m.capturedStart() - at));
                pattern += QStringLiteral("(.*?)");
                cc.marks << m.captured(1);
                at = m.capturedEnd();
            }
            pattern += QRegularExpression::escape(c.shipped.mid(at)) + QStringLiteral("$");
            cc.pattern = QRegularExpression(pattern);
            cc.corrected = c.corrected;
            out.push_back(cc);
        }
        return out;
    }();
    return compiled;
}

} // namespace

QString correctCheckerText(const QString &message)
{
    QStringList lines = message.split(QLatin1Char('\n'));
    bool changed = false;
    for (QString &line : lines) {
        for (const CompiledCorrection &c : compiledCorrections()) {
            const auto m = c.pattern.match(line);
            if (!m.hasMatch())
                continue;
            QString text = c.corrected;
            for (int i = 0; i < c.marks.size(); ++i)
                text.replace(QLatin1Char('{') + c.marks[i] + QLatin1Char('}'), m.captured(i + 1));
            line = text;
            changed = true;
            break;
        }
    }
    return changed ? lines.join(QLatin1Char('\n')) : message;
}

ExplainedSyntaxReport explainSyntaxReport(const QString &report, const RuntimeErrorList &rows,
                                          const std::function<QString(const QVariant &key)> &lookupTemplate,
                                          const QString &file, const QString &programText)
{
    ExplainedSyntaxReport r;
    r.explanation = explainTraceback(report, rows, lookupTemplate, file, programText);
    Diagnostic &d = r.row;
    d.file = file;
    d.severity = QStringLiteral("error");
    d.message = r.explanation.explanation;
    d.start.line = std::max(0, r.explanation.positionLine + kTracebackLineToEditorLine);
    d.start.character = 0;
    d.end = d.start;
    d.rule = r.explanation.rule;
    return r;
}

DiagnosticVector listRows(const DiagnosticVector &checker, const std::optional<ExplainedSyntaxReport> &syntax)
{
    DiagnosticVector out;
    if (!syntax) {
        for (Diagnostic d : checker) {
            d.message = correctCheckerText(d.message);
            out.push_back(d);
        }
        return out;
    }
    // The stretch of lines the checker's parse errors cover, and the report's own line: what the
    // checker finds there comes of the slip.
    const int reportLine = syntax->row.start.line;
    int from = reportLine;
    int to = reportLine;
    for (const Diagnostic &d : checker) {
        if (d.rule || d.severity != QLatin1String("error"))
            continue;
        from = std::min(from, d.start.line);
        to = std::max(to, d.end.line);
    }
    out.push_back(syntax->row);
    QSet<int> taken{reportLine};
    for (Diagnostic d : checker) {
        if (!d.rule)
            continue;
        if (d.start.line >= from && d.start.line <= to)
            continue;
        if (taken.contains(d.start.line))
            continue;
        taken.insert(d.start.line);
        d.message = correctCheckerText(d.message);
        out.push_back(d);
    }
    return out;
}

DiagnosticVector firstReadRows(const DiagnosticVector &checker, const std::optional<QString> &report,
                               const RuntimeErrorList &rows,
                               const std::function<QString(const QVariant &key)> &lookupTemplate, const QString &file,
                               const QString &programText, const QString &python)
{
    std::optional<ExplainedSyntaxReport> syntax;
    if (report && !report->isEmpty()) {
        try {
            syntax = explainSyntaxReport(*report, rows, lookupTemplate, file, programText);
            // The file named as the checker names it, as the list and the log expect.
            if (!checker.empty())
                syntax->row.file = checker.front().file;
            // The sign one safe edit puts right, named before the report's own explanation.
            if (const std::optional<SignRepair> repair = findSignRepair(python, programText, *report))
                syntax->row.message = signRepairSentence(*repair, programText) + QLatin1Char(' ') + syntax->row.message;
        } catch (const std::exception &e) {
            TALVO_REPORT(e);
            syntax.reset(); // not explained: the checker's findings stay as they are
        }
    }
    // The checker's findings about mistakes the run would also hit, in the explainer's words (read
    // from the checker's own texts, before any correction of them).
    DiagnosticVector plain = checker;
    for (Diagnostic &d : plain) {
        if (!d.rule || !d.rule->startsWith(QLatin1String("report")))
            continue;
        const QString text = plainCheckerText(d.message, d.start.line, d.start.character, programText, rows,
                                              lookupTemplate, file);
        if (!text.isEmpty())
            d.message = text;
    }
    return listRows(plain, syntax);
}

// --- the one-sign edits that make a file compile ------------------------------------------

namespace {

QChar closerOf(QChar opener)
{
    if (opener == QLatin1Char('('))
        return QLatin1Char(')');
    if (opener == QLatin1Char('['))
        return QLatin1Char(']');
    return QLatin1Char('}');
}

// The line with what stands inside texts replaced by '~' and a comment cut off (same length up to
// the comment); `openQuote` gets the position of a quote whose text the line never closes.
QString maskedCode(const QString &line, int *openQuote = nullptr)
{
    QString out = line;
    if (openQuote)
        *openQuote = -1;
    QChar quote;
    int quoteAt = -1;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\') && i + 1 < line.size()) {
                out[i] = out[i + 1] = QLatin1Char('~');
                ++i;
                continue;
            }
            if (c == quote) {
                quote = QChar();
                continue;
            }
            out[i] = QLatin1Char('~');
            continue;
        }
        if (c == QLatin1Char('#'))
            return out.left(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            quoteAt = i;
        }
    }
    if (!quote.isNull() && openQuote)
        *openQuote = quoteAt;
    return out;
}

int endOfCode(const QString &masked)
{
    int e = int(masked.size());
    while (e > 0 && masked[e - 1].isSpace())
        --e;
    return e;
}

struct ReportPlace {
    int line = -1; // 0-based
    int column = -1;
    int width = 0;
    QString message; // after "SyntaxError: "
};

ReportPlace placeOf(const QString &report, const QStringList &program)
{
    ReportPlace p;
    const QStringList lines = report.split(QLatin1Char('\n'));
    static const QRegularExpression fileLine(QStringLiteral("^\\s*File \".*\", line (\\d+)"));
    int at = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = fileLine.match(lines[i]);
        if (m.hasMatch()) {
            at = i;
            p.line = m.captured(1).toInt() - 1;
        }
    }
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        const QString l = lines[i].trimmed();
        if (l.isEmpty())
            continue;
        const int colon = int(l.indexOf(QLatin1String(": ")));
        p.message = colon >= 0 ? l.mid(colon + 2) : QString();
        break;
    }
    if (at < 0 || p.line < 0 || p.line >= program.size())
        return p;
    const QString shown = lines.value(at + 1);
    const QString caret = lines.value(at + 2);
    static const QRegularExpression carets(QStringLiteral("^\\s*[\\^~]+\\s*$"));
    if (shown.trimmed().isEmpty() || !carets.match(caret).hasMatch())
        return p;
    const int shownLead = int(shown.size() - QString(shown).remove(QRegularExpression(QStringLiteral("^\\s+"))).size());
    const QString &actual = program[p.line];
    const int actualLead = int(actual.size() - QString(actual).remove(QRegularExpression(QStringLiteral("^\\s+"))).size());
    const int first = int(caret.indexOf(QRegularExpression(QStringLiteral("[\\^~]"))));
    p.column = std::clamp(actualLead + first - shownLead, 0, int(actual.size()));
    p.width = int(caret.trimmed().size());
    return p;
}

bool opensBlock(const QString &masked)
{
    static const QRegularExpression block(
        QStringLiteral("^\\s*(if|elif|else|for|while|def|class|try|except|finally|with)\\b"));
    return block.match(masked).hasMatch();
}

} // namespace

std::vector<SignRepair> signRepairCandidates(const QString &programText, const QString &report, int limit)
{
    std::vector<SignRepair> out;
    const QStringList program = programText.split(QLatin1Char('\n'));
    const ReportPlace place = placeOf(report, program);
    if (place.line < 0 || place.line >= program.size())
        return out;
    const auto add = [&out, &program, limit](int line, int column, const QString &removed, const QString &inserted) {
        if (int(out.size()) >= limit || line < 0 || line >= program.size() || column < 0
            || column + removed.size() > program[line].size() || program[line].mid(column, removed.size()) != removed)
            return;
        for (const SignRepair &r : out)
            if (r.line == line && r.column == column && r.removed == removed && r.inserted == inserted)
                return;
        out.push_back({line, column, removed, inserted});
    };
    const int L = place.line;
    const QString &line = program[L];
    int openQuote = -1;
    const QString code = maskedCode(line, &openQuote);
    const int end = endOfCode(code);
    const QString &msg = place.message;
    const int col = place.column;

    // The sign the interpreter's own message names.
    static const QRegularExpression mismatch(
        QStringLiteral("^closing parenthesis '(.)' does not match opening parenthesis '(.)'"));
    static const QRegularExpression neverClosed(QStringLiteral("^'(.)' was never closed"));
    static const QRegularExpression unmatched(QStringLiteral("^unmatched '(.)'"));
    if (msg.startsWith(QLatin1String("expected ':'"))) {
        add(L, col, QString(), QStringLiteral(":"));
        add(L, end, QString(), QStringLiteral(":"));
    }
    if (msg.contains(QLatin1String("Perhaps you forgot a comma?")) && col >= 0) {
        for (int p = col + 1; p < std::min(int(code.size()), col + place.width); ++p) {
            if (code[p].isSpace() || !code[p - 1].isSpace())
                continue;
            int q = p - 1;
            while (q > col && code[q - 1].isSpace())
                --q;
            add(L, q, QString(), QStringLiteral(","));
        }
    }
    if (const QRegularExpressionMatch m = mismatch.match(msg); m.hasMatch() && col >= 0) {
        add(L, col, m.captured(1), QString(closerOf(m.captured(2)[0])));
        add(L, col, QString(), QString(closerOf(m.captured(2)[0])));
    }
    if (msg.startsWith(QLatin1String("invalid syntax. Maybe you meant '=='")) || msg.contains(QLatin1String("Maybe you meant '==' instead of '='"))) {
        if (col >= 0 && line.mid(col, 1) == QLatin1String("="))
            add(L, col, QStringLiteral("="), QStringLiteral("=="));
    }
    if (const QRegularExpressionMatch m = unmatched.match(msg); m.hasMatch() && col >= 0)
        add(L, col, m.captured(1), QString());

    // A block's opening line without its ':' (the reported line or the one above it).
    for (int l : {L, L - 1}) {
        if (l < 0)
            continue;
        const QString c = maskedCode(program[l]);
        const int e = endOfCode(c);
        if (e > 0 && opensBlock(c) && c[e - 1] != QLatin1Char(':'))
            add(l, e, QString(), QStringLiteral(":"));
    }

    // Brackets of the reported line: the closers of those left open, an extra closer taken out.
    std::vector<int> open;
    std::vector<int> extra;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            open.push_back(i);
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (open.empty())
                extra.push_back(i);
            else
                open.pop_back();
        }
    }
    const bool neverClosedHere = neverClosed.match(msg).hasMatch();
    if (!open.empty()) {
        const QString closer(closerOf(code[open.back()]));
        const int beforeColon = end > 0 && code[end - 1] == QLatin1Char(':') ? end - 1 : end;
        add(L, beforeColon, QString(), closer);
        add(L, end, QString(), closer);
        if (col > open.back())
            add(L, col, QString(), closer);
        if (neverClosedHere) {
            // Where the open bracket's value may end: before each later comma, bracket or word.
            for (int p = open.back() + 2; p < end; ++p)
                if (code[p - 1] != QLatin1Char(' ') && (code[p] == QLatin1Char(' ') || code[p] == QLatin1Char(',')))
                    add(L, p, QString(), closer);
        }
    }
    for (int i : extra)
        add(L, i, QString(code[i]), QString());
    if (col >= 0 && col < code.size() && QStringLiteral(")]}").contains(code[col]))
        add(L, col, QString(code[col]), QString());

    // A text the line never closes: its quote before a later comma or bracket, or at the end.
    if (openQuote >= 0) {
        const QString q(line[openQuote]);
        int stop = -1;
        for (int p = openQuote + 1; p < line.size() && stop < 0; ++p)
            if (line[p] == QLatin1Char(',') || line[p] == QLatin1Char(')'))
                stop = p;
        if (stop >= 0)
            add(L, stop, QString(), q);
        add(L, int(line.size() - (line.size() - endOfCode(line))), QString(), q);
    }
    return out;
}

std::optional<std::vector<int>> compilingTexts(const QString &python, const std::vector<QString> &texts, int timeoutMs)
{
    if (python.trimmed().isEmpty())
        return std::nullopt;
    // The texts go over stdin as one JSON list; the indexes that compile come back as one.
    static const char *const script =
        "import sys,json\nok=[]\nfor i,s in enumerate(json.loads(sys.stdin.buffer.read().decode('utf-8'))):\n"
        "    try:\n        compile(s,'<file>','exec')\n        ok.append(i)\n"
        "    except (SyntaxError,ValueError,OverflowError,MemoryError,RecursionError):\n        pass\n"
        "sys.stdout.write(json.dumps(ok))\n";
    nlohmann::json list = nlohmann::json::array();
    for (const QString &t : texts)
        list.push_back(t.toStdString());
    QProcess p;
    p.setProgram(python);
    p.setArguments({QStringLiteral("-I"), QStringLiteral("-c"), QString::fromLatin1(script)});
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start();
    if (!p.waitForStarted(std::min(timeoutMs, 10000)))
        return std::nullopt;
    p.write(QByteArray::fromStdString(list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    const auto doc = nlohmann::json::parse(p.readAllStandardOutput().toStdString(), nullptr, false);
    if (doc.is_discarded() || !doc.is_array())
        return std::nullopt;
    std::vector<int> ok;
    for (const auto &v : doc)
        if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < int(texts.size()))
            ok.push_back(v.get<int>());
    return ok;
}

std::optional<SignRepair> findSignRepair(const QString &python, const QString &programText, const QString &report,
                                         int timeoutMs)
{
    // Bounded: a large file is not searched, and the candidates are few.
    if (programText.size() > 200000)
        return std::nullopt;
    const std::vector<SignRepair> candidates = signRepairCandidates(programText, report);
    if (candidates.empty())
        return std::nullopt;
    QStringList program = programText.split(QLatin1Char('\n'));
    std::vector<QString> texts;
    for (const SignRepair &r : candidates) {
        QStringList edited = program;
        edited[r.line] = edited[r.line].left(r.column) + r.inserted + edited[r.line].mid(r.column + r.removed.size());
        texts.push_back(edited.join(QLatin1Char('\n')));
    }
    const std::optional<std::vector<int>> ok = compilingTexts(python, texts, timeoutMs);
    if (!ok || ok->empty())
        return std::nullopt;
    return candidates[size_t(*std::min_element(ok->begin(), ok->end()))];
}

QString signRepairSentence(const SignRepair &r, const QString &programText)
{
    const QString line = programText.split(QLatin1Char('\n')).value(r.line);
    const auto q = [](const QString &s) { return QStringLiteral("«") + s + QStringLiteral("»"); };
    const auto name = [](const QString &sign) {
        if (sign == QLatin1String(":"))
            return QStringLiteral("iki nokta ");
        if (sign == QLatin1String(","))
            return QStringLiteral("virgül ");
        if (sign == QLatin1String("\"") || sign == QLatin1String("'"))
            return QStringLiteral("tırnak ");
        if (sign.size() == 1 && QStringLiteral(")]}").contains(sign))
            return QStringLiteral("kapatma işareti ");
        return QString();
    };
    if (r.removed.isEmpty()) {
        const QString rest = maskedCode(line);
        const bool atEnd = r.column >= endOfCode(rest);
        QString where;
        if (atEnd) {
            where = QStringLiteral("satırın sonuna");
        } else {
            int b = r.column;
            while (b > 0 && line[b - 1].isSpace())
                --b;
            int a = b;
            while (a > 0 && !line[a - 1].isSpace())
                --a;
            const QString before = line.mid(a, b - a).right(20);
            where = before.isEmpty() ? QStringLiteral("satırın başına") : q(before) + QStringLiteral(" sonrasına");
        }
        return QStringLiteral("%1. satırda bir %2(%3) eksik: Python bu dosyayı, %4 %3 eklenince okuyabiliyor.")
            .arg(r.line + 1)
            .arg(name(r.inserted), q(r.inserted), where);
    }
    if (r.inserted.isEmpty())
        return QStringLiteral("%1. satırda fazla bir %2(%3) var: Python bu dosyayı, bu %3 silinince okuyabiliyor.")
            .arg(r.line + 1)
            .arg(name(r.removed), q(r.removed));
    return QStringLiteral("%1. satırda %2 yerine %3 olmalı: Python bu dosyayı, %2 yerine %3 yazılınca okuyabiliyor.")
        .arg(r.line + 1)
        .arg(q(r.removed), q(r.inserted));
}
