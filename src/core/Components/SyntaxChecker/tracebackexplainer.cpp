#include "tracebackexplainer.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

#include "diagnostic.h"
#include "namehint.h"
#include "runfacts.h"
#include "runtimehint.h"
#include "syntaxhint.h"
#include "syntaxreport.h"
#include "pystr.h"

namespace {

const QStringList &typeStrList()
{
    static const QStringList list{
        QStringLiteral("\"str\""),   QStringLiteral("\"int\""),       QStringLiteral("\"float\""),
        QStringLiteral("\"complex\""), QStringLiteral("\"list\""),    QStringLiteral("\"tuple\""),
        QStringLiteral("\"range\""), QStringLiteral("\"dict\""),      QStringLiteral("\"set\""),
        QStringLiteral("\"frozenset\""), QStringLiteral("\"bool\""),  QStringLiteral("\"bytes\""),
        QStringLiteral("\"bytearray\""), QStringLiteral("\"memoryview\"")};
    return list;
}

// str.isdigit() for a word: non-empty, every character a digit.
bool isDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (!c.isDigit())
            return false;
    return true;
}

[[noreturn]] void fail(const QString &why)
{
    throw DiagnosticsError(why);
}

// One frame's position line: `File "<path>", line N[, in <name>]`.
struct Frame {
    int piece = -1; // index among the pieces
    QString path;
    int line = 0;
};

std::vector<Frame> framesOf(const QStringList &pieces)
{
    static const QRegularExpression position(QStringLiteral("^\\s*File \"(.*)\", line (\\d+)"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    std::vector<Frame> frames;
    for (int i = 0; i < pieces.size(); ++i) {
        const QRegularExpressionMatch m = position.match(pieces.at(i));
        if (!m.hasMatch())
            continue;
        bool ok = false;
        const int n = pystr::toInt(m.captured(2), &ok);
        if (ok)
            frames.push_back({i, m.captured(1), n});
    }
    return frames;
}

bool sameFile(const QString &named, const QString &learnerFile)
{
    if (learnerFile.isEmpty() || named.isEmpty())
        return false;
    if (named == learnerFile)
        return true;
    const QString a = QFileInfo(named).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(learnerFile).canonicalFilePath();
}

// The frame to mark: the last one in the learner's file, else the first one of the text.
const Frame *markedFrame(const std::vector<Frame> &frames, const QString &learnerFile)
{
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        if (sameFile(it->path, learnerFile))
            return &*it;
    }
    return frames.empty() ? nullptr : &frames.front();
}

// A placeholder for the k-th value that the error line gives the Turkish text: a character no
// text holds, so the mark filling can neither take it for a mark nor move or drop its characters.
QChar valueMark(int k)
{
    return QChar(0xE000 + k);
}

bool isSentencePunctuation(QChar c)
{
    return c == QLatin1Char(':') || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('.');
}

// What may close a value's word in a sentence: its punctuation, or the bracket around it
// ("(expected 3, got 2)", "[Errno 2]", "Did you mean: 'x'?").
bool isClosingPunctuation(QChar c)
{
    return isSentencePunctuation(c) || c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('?');
}

bool isQuoted(const QString &w)
{
    return w.size() >= 2 && (w.front() == QLatin1Char('\'') || w.front() == QLatin1Char('"')) && w.back() == w.front();
}

QString takeFront(QStringList &list, const char *mark)
{
    if (list.isEmpty())
        fail(QStringLiteral("'%1' işaretine değer kalmadı").arg(QLatin1String(mark)));
    return list.takeFirst();
}

// How many error words after errorWords[at] belong to the quoted value that the template word
// stands for: a value with blanks ('ad soyad') spans several words. The value ends at the word
// that closes its quote followed by what follows the template's closing quote (':', '?', ...).
int quotedValueWords(const QString &templateWord, const QStringList &errorWords, int at)
{
    if (templateWord.size() < 2)
        return 0;
    const QChar q = templateWord.front();
    if (q != QLatin1Char('\'') && q != QLatin1Char('"'))
        return 0;
    const int close = templateWord.indexOf(q, 1);
    if (close < 0)
        return 0;
    const QString end = q + templateWord.mid(close + 1);
    const QString &first = errorWords.at(at);
    if (!first.startsWith(q) || (first.size() > end.size() && first.endsWith(end)))
        return 0;
    for (int j = at + 1; j < errorWords.size(); ++j)
        if (errorWords.at(j).endsWith(end))
            return j - at;
    return 0;
}

// An exception group's report draws boxes around the group and each of its sub-exceptions.
// Without the boxes: the group's own part (its header, its frames and its error line), which is
// read as a report of its own, or (whole) the group's part followed by its sub-exceptions' frames,
// where the learner's failing line is. Any other text is returned as it is.
QString withoutGroupBoxes(const QString &message, bool whole)
{
    static const QRegularExpression header(QStringLiteral("^\\s*\\+ Exception Group Traceback"),
                                           QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = header.match(message);
    if (!m.hasMatch())
        return message;
    static const QRegularExpression box(QStringLiteral("^\\s*[|+] ?"));
    QString text = message.left(m.capturedStart());
    for (QString line : message.mid(m.capturedStart()).split(QLatin1Char('\n'))) {
        if (pystr::strip(line).startsWith(QLatin1String("+-"))) {
            if (!whole)
                break; // the first sub-exception's box
            continue;
        }
        text += line.remove(box) + QLatin1Char('\n');
    }
    return text;
}

} // namespace

QString tidyWord(const QString &word)
{
    // A quoted value keeps what stands between its quotes, as Python printed it ('3,75').
    QString q = word;
    if (q.startsWith(QLatin1Char('(')))
        q.remove(0, 1);
    while (!q.isEmpty() && (isSentencePunctuation(q.back()) || q.back() == QLatin1Char(')') || q.back() == QLatin1Char(']'))
           && !isQuoted(q))
        q.chop(1);
    if (isQuoted(q))
        return q;
    QString w = word;
    if (w.contains(QLatin1Char(',')))
        w.remove(QLatin1Char(','));
    if (w.contains(QLatin1Char(';')))
        w.remove(QLatin1Char(';'));
    if (w.startsWith(QLatin1Char('(')))
        w.remove(0, 1);
    if (w.endsWith(QLatin1Char(']')))
        w.chop(1);
    if (w.contains(QLatin1Char(':')))
        w.remove(QLatin1Char(':'));
    // A called name keeps its parentheses ("f()," is filed as "f()").
    if (w.endsWith(QLatin1Char(')')) && !w.endsWith(QLatin1String("()")))
        w.chop(1);
    return w;
}

TracebackValues fileWordLineValues(const QString &wordLine)
{
    TracebackValues v;
    for (const QString &raw : pystr::split(wordLine, QStringLiteral(" "))) {
        const QString w = tidyWord(raw);
        if (w.endsWith(QLatin1String("()"))) {
            v.funcList.append(w);
            continue;
        }
        const QStringList halves = w.split(QLatin1Char('-'));
        if (halves.size() == 2) {
            if (isDigits(halves.at(0)) && isDigits(halves.at(1))) {
                v.numList.append(halves.at(0));
                v.numList.append(halves.at(1));
            }
            continue;
        }
        if (isDigits(w))
            v.numList.append(w);
        else if (typeStrList().contains(w))
            v.tyList.append(w);
        else if (w.startsWith(QLatin1Char('\'')) && w.endsWith(QLatin1Char('\'')))
            v.apostropheList.append(w);
        else if (w.startsWith(QLatin1Char('"')) && w.endsWith(QLatin1Char('"')))
            v.doubleList.append(w);
    }
    return v;
}

QString fillMarks(const QString &turkish, TracebackValues &values)
{
    QString explanation;
    for (QString word : pystr::split(turkish, QStringLiteral(" "))) {
        // A comma or semicolon inside a word ("3,14") belongs to it; one that ends the word, or
        // follows a mark, is the sentence's.
        const bool markWord = word.contains(QLatin1Char('#')) || word.startsWith(QLatin1String("func()"))
            || word.startsWith(QLatin1String("''")) || word.startsWith(QLatin1String("\"\""))
            || word.startsWith(QLatin1String("(\"\""));
        const auto sentenceMark = [&word, markWord](QChar c) {
            const int at = word.indexOf(c);
            return at >= 0 && (markWord || at == word.size() - 1);
        };
        const bool comma = sentenceMark(QLatin1Char(','));
        const bool semicolon = sentenceMark(QLatin1Char(';'));
        if (comma)
            word.remove(QLatin1Char(','));
        if (semicolon)
            word.remove(QLatin1Char(';'));
        if (word == QLatin1String("func()")) {
            explanation += takeFront(values.funcList, "func()");
        } else if (word.contains(QLatin1String("##"))) {
            if (values.numList.isEmpty())
                fail(QStringLiteral("'##' işaretine değer kalmadı"));
            word.replace(word.lastIndexOf(QLatin1Char('#')), 1, values.numList.first());
            explanation += word;
        } else if (word.contains(QLatin1Char('#'))) {
            word.replace(QLatin1Char('#'), takeFront(values.numList, "#"));
            explanation += word;
        } else if (word == QLatin1String("(\"\"")) {
            explanation += QLatin1Char('(') + takeFront(values.tyList, "(\"\"");
        } else if (word == QLatin1String("''")) {
            explanation += takeFront(values.apostropheList, "''");
        } else if (word == QLatin1String("\"\"")) {
            explanation += takeFront(values.doubleList, "\"\"");
        } else {
            explanation += word;
        }
        explanation += QLatin1Char(' ');
        if (comma) {
            explanation.chop(1);
            explanation += QLatin1String(", ");
        }
        if (semicolon) {
            explanation.chop(1);
            explanation += QLatin1String("; ");
        }
    }
    explanation.chop(1);
    return explanation;
}

namespace {

// "def topla(a, b)" -> "«def topla(a, b)» satırının sonuna iki nokta koyun: def topla(a, b):"; an
// "else if" is Python's elif.
QString colonHint(const QString &line)
{
    const QString t = line.trimmed();
    static const QRegularExpression elseIf(QStringLiteral("^else\\s+if\\b\\s*(.*?)\\s*:?$"));
    const QRegularExpressionMatch e = elseIf.match(t);
    if (e.hasMatch())
        return QStringLiteral("Python'da else if yerine elif yazılır: elif %1:").arg(e.captured(1));
    static const QRegularExpression block(QStringLiteral("^(if|elif|else|for|while|def|class|try|except|finally|with)\\b"));
    if (t.isEmpty() || t.endsWith(QLatin1Char(':')) || t.contains(QLatin1Char('#')) || !block.match(t).hasMatch())
        return QString();
    return QStringLiteral("«%1» satırının sonuna iki nokta koyun: %1:").arg(t);
}

// "print(math.sqrt(16)" with "'(' was never closed": the line opens more than it closes.
QString closerHint(const QString &line, const QString &errorLine)
{
    static const QRegularExpression which(QStringLiteral("'([(\\[{])' was never closed"));
    const QRegularExpressionMatch w = which.match(errorLine);
    if (!w.hasMatch())
        return QString();
    const QChar open = w.captured(1).at(0);
    const QChar close = open == QLatin1Char('(') ? QLatin1Char(')') : open == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('}');
    const QString t = line.trimmed();
    int depth = 0;
    QChar quote;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('#')) {
            return QString();
        } else if (c == open) {
            ++depth;
        } else if (c == close) {
            --depth;
        }
    }
    // A line that goes on below (a comma, an operator, an open bracket last) ends elsewhere.
    static const QString goesOn = QStringLiteral(",([{\\+-*/%=<>&|");
    if (depth <= 0 || !quote.isNull() || t.isEmpty() || goesOn.contains(t.back()) || t.endsWith(QLatin1Char(':')))
        return QString();
    return QStringLiteral("«%1» satırında açılan %2 kapanmıyor; eşini (%3) satırın sonuna koyun: %1%4")
        .arg(t, QStringLiteral("«") + open + QStringLiteral("»"), QStringLiteral("«") + close + QStringLiteral("»"),
             QString(depth, close));
}

} // namespace

TracebackExplanation explainTraceback(const QString &report, const RuntimeErrorList &rows,
                                      const std::function<QString(const QVariant &key)> &lookupTemplate,
                                      const QString &learnerFile, const QString &programText, const RunFacts *facts)
{
    const QString message = withoutGroupBoxes(report, false);
    const QStringList pieces = message.split(QLatin1Char('\n'));
    const QStringList lines = pystr::splitlines(message);
    TracebackExplanation result;
    // The frames, of the sub-exceptions too: the line to mark may be in one of them.
    const QStringList framePieces = withoutGroupBoxes(report, true).split(QLatin1Char('\n'));
    const std::vector<Frame> frames = framesOf(framePieces);
    const Frame *marked = markedFrame(frames, learnerFile);
    const bool inLearnerFile = marked && sameFile(marked->path, learnerFile);

    // 1. The source line: the piece after the marked frame's "File" line in the learner's file,
    // otherwise after the innermost frame's.
    bool found = false;
    QString previous;
    QString sourcePiece;
    QString caretPiece;
    for (int i = framePieces.size() - 1; i >= 0; --i) {
        const QString &piece = framePieces.at(i);
        // A frame's position line: `File "<path>", line N, in <name>`. The quote keeps an
        // error line such as "FileNotFoundError: ..." from being taken for one.
        if (pystr::lstrip(piece).startsWith(QLatin1String("File \""))
            && (!inLearnerFile || i == marked->piece)) {
            const QStringList fields = piece.split(QLatin1Char(','));
            if (fields.size() < 2 || pystr::split(fields.at(1), QStringLiteral(" ")).size() < 3)
                fail(QStringLiteral("\"File\" satırı okunamadı"));
            result.errorValue = pystr::strip(previous);
            sourcePiece = previous;
            caretPiece = framePieces.value(i + 2);
            found = true;
            break;
        }
        previous = piece;
    }

    // 2. The value lists from the word line (the piece before the last one).
    if (pieces.size() < 2)
        fail(QStringLiteral("Hata metni çok kısa"));
    TracebackValues values = fileWordLineValues(pieces.at(pieces.size() - 2));

    // 3. N from the marked frame (for a text with the header, the first frame is its second line).
    if (lines.size() < 2)
        fail(QStringLiteral("Hata metninde konum satırı yok"));
    if (marked) {
        result.positionLine = marked->line;
    } else {
        static const QRegularExpression lineNumber(QStringLiteral("line (\\d+)"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
        const QRegularExpressionMatch m = lineNumber.match(lines.at(1));
        if (!m.hasMatch())
            fail(QStringLiteral("Hata metninde satır numarası yok"));
        bool ok = false;
        result.positionLine = pystr::toInt(m.captured(1), &ok);
        if (!ok)
            fail(QStringLiteral("Satır numarası okunamadı"));
    }
    QString errorLine = lines.last();
    // Python's guess at a misspelt name is passed on only when the guessed name stands in the
    // program or is a built-in; otherwise the line is read as if Python had not guessed.
    static const QRegularExpression guessed(QStringLiteral("^(NameError: name '.+' is not defined)\\. Did you mean: '(\\w+)'\\?$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    // The guess counts when the program's code names it (a word inside a text or a comment is no
    // name), and never for a module the program uses without importing it: that is to be imported.
    const QRegularExpressionMatch guess = guessed.match(errorLine);
    if (guess.hasMatch() && !programText.isEmpty()) {
        static const QRegularExpression undefinedGuessed(QStringLiteral("^NameError: name '(.+)' is not defined$"),
                                                         QRegularExpression::UseUnicodePropertiesOption);
        const QString name = undefinedGuessed.match(guess.captured(1)).captured(1);
        const QRegularExpression word(QStringLiteral("(?<![\\w.])") + QRegularExpression::escape(guess.captured(2))
                                          + QStringLiteral("(?!\\w)"),
                                      QRegularExpression::UseUnicodePropertiesOption);
        if (moduleNotImported(name, programText)
            || (!isPythonBuiltin(guess.captured(2)) && !word.match(programCode(programText)).hasMatch()))
            errorLine = guess.captured(1);
    }

    // 4. The first row that fits (the error line, or the line with what the program shows about
    // an undefined name).
    QString hinted;
    static const QRegularExpression undefinedName(QStringLiteral("^NameError: name '(.+)' is not defined$"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch undefined = undefinedName.match(errorLine);
    if (undefined.hasMatch()) {
        const QString hint = nameErrorHint(undefined.captured(1), programText, result.positionLine);
        if (!hint.isEmpty())
            hinted = errorLine + QLatin1Char('.') + hint; // as Python ends its own: "defined. Did you mean"
    }
    // A bare "invalid syntax" says nothing of the slip; the source line under it often does.
    if (errorLine == QLatin1String("SyntaxError: invalid syntax")
        || errorLine == QLatin1String("SyntaxError: invalid syntax. Perhaps you forgot a comma?")) {
        const QString hint = invalidSyntaxHint(result.errorValue);
        if (!hint.isEmpty())
            hinted = QStringLiteral("SyntaxError: invalid syntax.") + hint;
    }
    const RuntimeErrorRow *fitting = nullptr;
    QString fittedLine = errorLine;
    for (const RuntimeErrorRow &row : rows) {
        if (row.isEmpty())
            continue;
        if (patternFits(row.at(0).toString(), errorLine)) {
            fitting = &row;
            break;
        }
        if (!hinted.isEmpty() && patternFits(row.at(0).toString(), hinted)) {
            fitting = &row;
            fittedLine = hinted;
            break;
        }
    }
    // An f-string's expression is read by the grammar on its own: "f-string: " before any of the
    // grammar's messages. Where no row of its own fits, the expression's message is explained.
    bool insideFString = false;
    static const QString fstringPrefix = QStringLiteral("SyntaxError: f-string: ");
    if (errorLine.startsWith(fstringPrefix)
        && (!fitting || fitting->value(1).toString().startsWith(QLatin1String("family_")))) {
        const QString inner = QStringLiteral("SyntaxError: ") + errorLine.mid(fstringPrefix.size());
        for (const RuntimeErrorRow &row : rows) {
            if (!row.isEmpty() && !row.value(1).toString().startsWith(QLatin1String("family_"))
                && patternFits(row.at(0).toString(), inner)) {
                fitting = &row;
                fittedLine = inner;
                insideFString = true;
                break;
            }
        }
    }
    const QVariant key = fitting ? fitting->value(1) : QVariant();
    const QVariant turkishValue = fitting ? fitting->value(2) : QVariant();

    // 5. Words of the template that the error line replaces in the Turkish text.
    QString turkish = turkishValue.type() == QVariant::String ? turkishValue.toString() : QString();
    QStringList filled; // the error line's values, in the order of their placeholders
    if (fitting && !key.isNull()) {
        QString templ = lookupTemplate(key);
        templ.replace(QLatin1String("(#-#: )"), QLatin1String("(#-#:)"));
        const QStringList templateWords = pystr::split(templ);
        const QStringList errorWords = pystr::split(fittedLine);
        int shift = 0; // error words taken beyond one per template word (values with blanks)
        for (int i = 0; i < templateWords.size(); ++i) {
            QString tw = templateWords.at(i);
            if (i + shift >= errorWords.size())
                fail(QStringLiteral("Hata satırı şablondan kısa"));
            QString ew = errorWords.at(i + shift);
            if (isLiteralTemplateWord(tw))
                continue;
            if (tw == QLatin1String("<TEXT>")) {
                // The rest of the line, which the program wrote itself.
                ew = errorWords.mid(i + shift).join(QLatin1Char(' '));
                shift = int(errorWords.size()) - i - 1;
            } else {
                const int extra = quotedValueWords(tw, errorWords, i + shift);
                ew = errorWords.mid(i + shift, extra + 1).join(QLatin1Char(' '));
                shift += extra;
            }
            if (tw == ew)
                continue;
            // The sentence's own punctuation after both words is not part of the value.
            while (tw.size() > 1 && ew.size() > 1 && tw.back() == ew.back() && isClosingPunctuation(tw.back())) {
                tw.chop(1);
                ew.chop(1);
            }
            const int at = turkish.indexOf(tw);
            if (at >= 0 && filled.size() < 0x1000) {
                // A value placeholder ('@1') may stand more than once in the Turkish text.
                if (tw.contains(QLatin1Char('@')))
                    turkish.replace(tw, valueMark(filled.size()));
                else
                    turkish.replace(at, tw.size(), valueMark(filled.size()));
                filled << ew;
            }
        }
    }

    // 6. The mark words.
    if (!fitting || turkishValue.isNull() || turkishValue.type() != QVariant::String)
        fail(QStringLiteral("Bu hata için açıklama yok"));
    result.explanation = fillMarks(turkish, values);
    for (int k = 0; k < filled.size(); ++k)
        result.explanation.replace(valueMark(k), filled.at(k));
    if (insideFString)
        result.explanation = QStringLiteral("Yanlışlık f-metninin süslü parantezlerinin ({}) içindeki ifadede: ")
            + result.explanation;
    const QString explanationBeforeHints = result.explanation;
    const bool syntaxSlip = errorLine.startsWith(QLatin1String("SyntaxError")) || errorLine.startsWith(QLatin1String("IndentationError"));
    // A word left out or put in, read from the line's shape and the program: named first, since
    // the row and the caret only say where Python stopped.
    const QString shape = syntaxSlip && inLearnerFile && !programText.isEmpty()
        ? slipShapeHint(programText, result.positionLine - 1, errorLine)
        : QString();
    // A syntax slip no row names: the token at the interpreter's position and what stands there.
    if (errorLine.startsWith(QLatin1String("SyntaxError: invalid syntax"))
        && (key == QLatin1String("invalid_syntax") || key == QLatin1String("forgot_comma"))) {
        const QString hint = syntaxPositionHint(sourcePiece, caretPiece, errorLine);
        if (!hint.isEmpty())
            result.explanation += QLatin1Char(' ') + hint;
    }
    // A bracket left open on the reported line: its partner goes where the line ends.
    if (key == QLatin1String("never_closed")) {
        const QString hint = closerHint(result.errorValue, errorLine);
        if (!hint.isEmpty()) {
            result.explanation += QLatin1Char(' ') + hint;
            result.partnerSentence = hint;
        }
    }
    // A block's first line without its colon: the learner's line as it should end.
    if (key == QLatin1String("expected_colon")) {
        const QString hint = colonHint(result.errorValue);
        if (!hint.isEmpty())
            result.explanation += QLatin1Char(' ') + hint;
    }
    // Any other syntax or indentation slip: the token at the interpreter's position and its partner,
    // unless a hint above has already named them. A row of its own names the slip; the exception's
    // bare row says nothing of it, so there the token under the caret is named too.
    if (!shape.isEmpty()) {
        result.explanation = shape + QLatin1Char(' ') + explanationBeforeHints;
        result.partnerSentence.clear();
    }
    if (syntaxSlip && explanationBeforeHints == result.explanation && !programText.isEmpty() && inLearnerFile) {
        bool bareRow = false;
        try {
            static const QRegularExpression bare(QStringLiteral("^\\w+(: <TEXT>)?$"));
            bareRow = bare.match(lookupTemplate(key).trimmed()).hasMatch();
        } catch (const std::exception &) {
        }
        const QString token = syntaxTokenSentence(programText, report, bareRow);
        if (!token.isEmpty()) {
            result.explanation += QLatin1Char(' ') + token;
            result.partnerSentence = token;
        }
    }
    // What the learner's own line and program say beyond the message's words.
    if (!programText.isEmpty() && !errorLine.startsWith(QLatin1String("SyntaxError")) && !errorLine.startsWith(QLatin1String("IndentationError"))
        && !errorLine.startsWith(QLatin1String("TabError"))) {
        // The facts are of the learner's frame on this line only.
        const RunFacts *lineFacts = inLearnerFile && facts && facts->line == result.positionLine ? facts : nullptr;
        const HintAdvice hint = runtimeErrorHint(errorLine, result.errorValue, programText, result.positionLine, lineFacts);
        QString said = hint.text;
        // The row's text already tells the learner to write the proposal's code: said once.
        if (!hint.statement.isEmpty() && !hint.proposal.isEmpty()
            && result.explanation.contains(hint.proposal.edits.front().text.trimmed()))
            said = said.remove(hint.statement).trimmed();
        if (hint.insteadOfRow && !hint.text.isEmpty())
            result.explanation = hint.text;
        else if (!said.isEmpty())
            result.explanation += QLatin1Char(' ') + said;
        result.proposal = hint.proposal;
    }

    // A proposal is the code the text tells the learner to write: a sentence taken out above takes
    // its code with it.
    for (const CodeEdit &e : result.proposal.edits)
        if (!result.explanation.contains(e.text.trimmed())) {
            result.proposal = CodeProposal();
            break;
        }

    // 7. What the list shows. The source line exists only when a "File" line was found.
    if (!found)
        fail(QStringLiteral("Hata metninde \"File\" satırı yok"));
    result.shown = result.errorValue + QLatin1Char('\n') + result.explanation;

    // The error-log row names the exception (for a traceback of one frame this is also the
    // fourth piece up to its colon).
    if (pieces.size() < 4)
        fail(QStringLiteral("Hata metni çok kısa"));
    const int colon = errorLine.indexOf(QLatin1Char(':'));
    result.rule = colon >= 0 ? errorLine.left(colon) : errorLine;
    result.key = key;
    return result;
}

int tracebackLine(const QString &message, const QString &learnerFile)
{
    const std::vector<Frame> frames = framesOf(withoutGroupBoxes(message, true).split(QLatin1Char('\n')));
    const Frame *marked = markedFrame(frames, learnerFile);
    return marked ? marked->line : 0;
}
