#include "typederror.h"

#include "failure.h"
#include "programfolder.h"
#include "runtimeerrortable.h"
#include "tracebackexplainer.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QVector>

namespace chat {

namespace {

// What a row's template says without the explainer: the exception's name, and the words its
// message must hold for the row to fit.
struct RowInfo
{
    QString name;
    QSet<QString> words; // the message's own words, lower case (values and marks left out)
    bool family = false; // the bare exception, or "<TEXT>" alone: it says nothing of the message
};

struct ErrorTexts
{
    bool read = false;
    bool ok = false;
    RuntimeErrorList rows;             // patterns in element 0, as the explainer wants them
    QHash<QString, QString> templates; // hash → English template
    QVector<RowInfo> info;             // one per row, in row order
    QHash<QString, QString> names;     // lower case → the interpreter's spelling
};

ErrorTexts &texts()
{
    static ErrorTexts t;
    return t;
}

QSet<QString> wordsOf(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    QSet<QString> words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.insert(it.next().captured(0).toLower());
    return words;
}

RowInfo rowInfo(const QString &templ)
{
    RowInfo r;
    const int colon = templ.indexOf(QStringLiteral(": "));
    r.name = colon < 0 ? templ.trimmed() : templ.left(colon);
    QString message = colon < 0 ? QString() : templ.mid(colon + 2);
    r.family = message.isEmpty() || message == QLatin1String("<TEXT>");
    // The values a template stands for are not words the learner's line must hold.
    static const QRegularExpression values(
        QStringLiteral(R"(\{?'[^']*'\}?|\{?"[^"]*"\}?|\([^)]*\)|\[[^\]]*\]|<TYPE>|<TEXT>|\w*func\(\)|@\d)"));
    message.replace(values, QStringLiteral(" "));
    r.words = wordsOf(message);
    return r;
}

const ErrorTexts &loadedTexts()
{
    ErrorTexts &t = texts();
    if (t.read)
        return t;
    t.read = true;
    const QString path = programfolder::path() + QStringLiteral("/Config/error_texts.db");
    // A missing file is the error list's to tell (it reads the same file); the chat's own rows
    // then answer error messages.
    if (!QFileInfo(path).isFile())
        return t;
    try {
        RuntimeErrorList rows = readRuntimeErrorRows(path);
        for (const RuntimeErrorRow &row : qAsConst(rows)) {
            const QString templ = row.value(0).toString();
            t.templates.insert(row.value(1).toString(), templ);
            t.info.append(rowInfo(templ));
            t.names.insert(t.info.last().name.toLower(), t.info.last().name);
        }
        transformRuntimeErrorRows(rows);
        t.rows = rows;
        t.ok = true;
    } catch (const std::exception &e) {
        // A damaged file is said once; the chat's own rows answer error messages.
        TALVO_REPORT(e);
        t = ErrorTexts();
        t.read = true;
    }
    return t;
}

// The first row (index) whose own exception, put before `message`, it fits, among the rows that
// say something of the message; with `name` only that exception's rows. -1 when none fits.
int fittingRow(const ErrorTexts &t, const QString &name, const QString &message)
{
    const QSet<QString> words = wordsOf(message);
    for (int i = 0; i < t.rows.size(); ++i) {
        const RowInfo &r = t.info.at(i);
        if (r.family || (!name.isEmpty() && r.name != name))
            continue;
        // A row that names no word of its own takes any value ("KeyError: '@1'"): only with the name.
        if (r.words.isEmpty() ? name.isEmpty() : !words.contains(r.words))
            continue;
        try {
            if (patternFits(t.rows.at(i).value(0).toString(), r.name + QStringLiteral(": ") + message))
                return i;
        } catch (const std::exception &) {
            continue; // a pattern the explainer cannot use fits nothing here either
        }
    }
    return -1;
}

// The message, then the message without its last words one by one: the error line a learner
// wrote a question after ("list index out of range hatası ne demek").
QStringList shortenings(const QString &message)
{
    QStringList out;
    QString s = message.trimmed();
    static const QRegularExpression lastWord(QStringLiteral("\\s+\\S+$"));
    static const QRegularExpression asked(QStringLiteral("[?!]+$"));
    while (!s.isEmpty() && out.size() < 12) {
        out.append(s);
        if (asked.match(s).hasMatch())
            out.append(QString(s).remove(asked));
        const QRegularExpressionMatch m = lastWord.match(s);
        if (!m.hasMatch())
            break;
        s = s.left(m.capturedStart());
    }
    return out;
}

// "Name: message" written on one line of the message, the name spelt in any case.
struct NamedLine
{
    QString name;
    QString message;
    bool found = false;
};

NamedLine namedLine(const QString &text, const ErrorTexts *t)
{
    static const QRegularExpression named(
        QStringLiteral(R"((?<![\w.])((?:[A-Za-z_]\w*\.)*[A-Za-z_]\w*(?:error|exception|warning|interrupt|iteration|exit))\s*:\s*(\S.*))"),
        QRegularExpression::CaseInsensitiveOption);
    NamedLine result;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QRegularExpressionMatch m = named.match(*it);
        if (!m.hasMatch())
            continue;
        result.name = m.captured(1);
        if (t)
            result.name = t->names.value(result.name.toLower(), result.name);
        result.message = m.captured(2).trimmed();
        result.found = true;
        return result;
    }
    return result;
}

// Where the interpreter's report begins in a pasted text: its "Traceback" header, or for a
// syntax error (which has none) its first frame line; -1 when the text holds no report.
int reportStart(const QString &message)
{
    const int header = message.indexOf(QLatin1String("Traceback (most recent call last)"));
    if (header >= 0)
        return header;
    static const QRegularExpression frame(QStringLiteral("^[ \\t]*File \"[^\"\\n]*\", line \\d+"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = frame.match(message);
    return m.hasMatch() ? m.capturedStart() : -1;
}

bool mayHoldError(const QString &message)
{
    if (reportStart(message) >= 0 || namedLine(message, nullptr).found)
        return true;
    // Without the name, an error message is English words, two at least.
    static const QRegularExpression twoWords(QStringLiteral("[A-Za-z]+\\W+[A-Za-z]+"));
    return twoWords.match(message).hasMatch();
}

// The error line of a traceback, its last line that names an exception; `traceback` is cut
// after it (what the learner wrote below it is no part of the report).
QString tracebackErrorLine(QString &traceback, const ErrorTexts &t)
{
    static const QRegularExpression bare(QStringLiteral("^\\s*([A-Za-z_][\\w.]*)\\s*$"));
    QStringList lines = traceback.split(QLatin1Char('\n'));
    for (int k = int(lines.size()) - 1; k > 0; --k) {
        QString errorLine;
        const NamedLine n = namedLine(lines.at(k), &t);
        if (n.found) {
            errorLine = n.name + QStringLiteral(": ") + n.message;
        } else {
            const QRegularExpressionMatch m = bare.match(lines.at(k));
            if (m.hasMatch() && t.names.contains(m.captured(1).toLower()))
                errorLine = t.names.value(m.captured(1).toLower());
        }
        if (errorLine.isEmpty())
            continue;
        lines = lines.mid(0, k);
        lines.append(errorLine);
        traceback = lines.join(QLatin1Char('\n'));
        return errorLine;
    }
    return QString();
}

QString errorLineOf(const QString &message, const ErrorTexts &t)
{
    if (!t.ok)
        return QString();
    const NamedLine n = namedLine(message, &t);
    if (n.found) {
        // The row for the whole line, else for the line without the words written after it.
        for (const QString &m : shortenings(n.message)) {
            for (const QString &candidate : {m, m.left(1).toLower() + m.mid(1)}) {
                if (fittingRow(t, n.name, candidate) >= 0)
                    return n.name + QStringLiteral(": ") + candidate;
            }
        }
        // Only the exception's own row would fit: it speaks of a program's own message, which a
        // line typed from memory is not. The chat's row on the exception answers instead.
        return QString();
    }
    // Without the name: only a row that says something of the message names the exception.
    const QString firstLine = message.trimmed().section(QLatin1Char('\n'), 0, 0);
    for (const QString &m : shortenings(firstLine)) {
        for (const QString &candidate : {m, m.left(1).toLower() + m.mid(1)}) {
            const int row = fittingRow(t, QString(), candidate);
            if (row >= 0)
                return t.info.at(row).name + QStringLiteral(": ") + candidate;
        }
    }
    return QString();
}

QString htmlText(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

struct LastAnswer
{
    bool valid = false;
    QString message;
    std::optional<QString> answer;
};

LastAnswer &last()
{
    static LastAnswer l;
    return l;
}

std::optional<QString> explain(const QString &message)
{
    if (!mayHoldError(message))
        return std::nullopt;
    const ErrorTexts &t = loadedTexts();
    if (!t.ok)
        return std::nullopt;
    const auto lookup = [&t](const QVariant &key) {
        const auto it = t.templates.constFind(key.toString());
        if (it == t.templates.constEnd())
            throw std::runtime_error("no template for this key");
        return it.value();
    };
    const int header = reportStart(message);
    QStringList reports;
    QString errorLine;
    if (header >= 0) {
        // A pasted report is read as the run's report, up to its error line.
        QString traceback = message.mid(header);
        errorLine = tracebackErrorLine(traceback, t);
        if (errorLine.isEmpty())
            return std::nullopt;
        reports.append(traceback);
    } else {
        errorLine = errorLineOf(message, t);
        if (errorLine.isEmpty())
            return std::nullopt;
    }
    // Without a program the report has no source line; a text whose marks need the line's
    // values gets them from the error line itself.
    const QString head = QStringLiteral("Traceback (most recent call last):\n  File \"<sohbet>\", line 1, in <module>\n");
    reports.append(head + QStringLiteral("    \n") + errorLine);
    reports.append(head + QStringLiteral("    ") + errorLine + QLatin1Char('\n') + errorLine);
    // The learner's file is the last frame outside the interpreter's own library.
    static const QRegularExpression frame(QStringLiteral("^\\s*File \"([^\"]*)\", line \\d+"));
    static const QRegularExpression library(QStringLiteral("[/\\\\](lib|Lib)[/\\\\]|^<frozen|site-packages"));
    QString learnerFile;
    for (const QString &line : reports.first().split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = frame.match(line);
        if (m.hasMatch() && !library.match(m.captured(1)).hasMatch())
            learnerFile = m.captured(1);
    }
    for (const QString &report : qAsConst(reports)) {
        try {
            const TracebackExplanation ex = explainTraceback(report, t.rows, lookup, learnerFile);
            if (ex.explanation.trimmed().isEmpty())
                continue;
            // The exception's name first, as the error list's row names it: the learner who typed
            // the message without it learns which error it is.
            QString shown = QStringLiteral("<b>%1</b>: ").arg(htmlText(ex.rule));
            if (header >= 0 && !ex.errorValue.isEmpty())
                shown += QStringLiteral("<code>%1</code> (%2. satır)<br>").arg(htmlText(ex.errorValue)).arg(ex.positionLine);
            return shown + htmlText(ex.explanation);
        } catch (const std::exception &) {
            continue; // the next form of the report, then the chat's own rows
        }
    }
    return std::nullopt;
}

} // namespace

QString TypedError::errorLine(const QString &message)
{
    if (!mayHoldError(message))
        return QString();
    const ErrorTexts &t = loadedTexts();
    const int header = reportStart(message);
    if (header >= 0) {
        QString traceback = message.mid(header);
        return t.ok ? tracebackErrorLine(traceback, t) : QString();
    }
    return errorLineOf(message, t);
}

std::optional<QString> TypedError::answer(const QString &message)
{
    // The dialog lookup and the pattern engine both ask for the same message.
    LastAnswer &l = last();
    if (!l.valid || l.message != message) {
        l.answer = explain(message);
        l.message = message;
        l.valid = true;
    }
    return l.answer;
}

void TypedError::clear()
{
    texts() = ErrorTexts();
    last() = LastAnswer();
}

} // namespace chat
