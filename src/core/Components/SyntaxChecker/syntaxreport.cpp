#include "syntaxreport.h"

#include "checkerplain.h"

#include "failure.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>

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
                               const QString &programText)
{
    std::optional<ExplainedSyntaxReport> syntax;
    if (report && !report->isEmpty()) {
        try {
            syntax = explainSyntaxReport(*report, rows, lookupTemplate, file, programText);
            // The file named as the checker names it, as the list and the log expect.
            if (!checker.empty())
                syntax->row.file = checker.front().file;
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
