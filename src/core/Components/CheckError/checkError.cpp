#include "checkError.h"

#include "alignment.h"
#include "configuration.h"
#include "failure.h"
#include "indentrepair.h"
#include "linerepair.h"
#include "namerepair.h"
#include "pystr.h"
#include "pytokenize.h"
#include "suggestioncheck.h"
#include "textdist.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextCodec>

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

const QString kMasked = QStringLiteral("_STR_");
const QString kQuote = QStringLiteral("\"");

QStringList listFolder(const QString &path)
{
    QDir dir(path);
    if (!dir.exists())
        return {};
    return dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
}

QByteArray readWhole(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw checkError::Failure(QStringLiteral("Dosya okunamadı: %1 (%2)").arg(path, f.errorString()).toStdString());
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw checkError::Failure(QStringLiteral("Dosya okunamadı: %1 (%2)").arg(path, f.errorString()).toStdString());
    return bytes;
}

// Word files are read in the platform's default encoding, undecodable bytes dropped.
QString decodeWordFile(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    QString text = QTextCodec::codecForLocale()->toUnicode(bytes.constData(), bytes.size(), &state);
    text.remove(QChar(0));
    return text;
#else
    return textfile::decodeUtf8Ignoring(bytes);
#endif
}

bool isBracket(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('[') || c == QLatin1Char(']')
           || c == QLatin1Char('{') || c == QLatin1Char('}');
}

// The join of strTrueData; tokens marked as placeholders count as "{}" and are written as the
// next string of `fills` (or "_STR_" again when the strings have run out).
QString join(const QStringList &tokens, const QVector<bool> &placeholder, const QStringList &fills)
{
    QString text;
    int nextFill = 0;
    for (int i = 0; i < tokens.size(); ++i) {
        const bool isPlaceholder = i < placeholder.size() && placeholder[i];
        const QString &t = isPlaceholder ? QStringLiteral("{}") : tokens[i];
        if (t == QLatin1String("(") || t == QLatin1String(")")) {
            if (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            text += t;
        } else if (t == alignment::gap()) {
            continue;
        } else if (t == QLatin1String("\t") || t == QLatin1String("\n") || t.endsWith(QLatin1Char('\n'))
                   || t.endsWith(QLatin1Char('\t'))) {
            text += t;
        } else if (t.endsWith(QLatin1Char('"'))) {
            if (text.endsWith(QLatin1Char(' ')))
                text.chop(1);
            text += t;
        } else if (isPlaceholder) {
            text += (nextFill < fills.size() ? fills[nextFill] : kMasked) + QLatin1Char(' ');
            ++nextFill;
        } else {
            text += t + QLatin1Char(' ');
        }
    }
    return text;
}

// The repairs of the faulty line, at most six: the one that reads least oddly first, then the
// one whose shape is nearest to one of the dataset lines nearest to the faulty line, then the
// order of making.
QStringList repairsByExamples(const QString &errorLine, const std::vector<QString> &near)
{
    const QStringList repaired = linerepair::repairs(errorLine);
    if (repaired.isEmpty())
        return {};
    std::vector<textdist::Text> shapes;
    for (const QString &e : near)
        shapes.push_back(textdist::toText(linerepair::shape(e)));
    std::vector<std::tuple<int, double, int>> ranked;
    for (int i = 0; i < repaired.size(); ++i) {
        const textdist::RatcliffObershelp::Target target(textdist::toText(linerepair::shape(repaired[i])));
        double nearest = 1;
        for (const textdist::Text &e : shapes)
            nearest = std::min(nearest, textdist::ratcliff_obershelp.distance(e, target));
        ranked.emplace_back(linerepair::oddness(errorLine, repaired[i]), nearest, i);
    }
    std::sort(ranked.begin(), ranked.end());
    QStringList out;
    // Shown and written without the indentation, which the fix takes from the faulty line.
    for (std::size_t k = 0; k < ranked.size() && k < 6; ++k)
        out << pystr::lstrip(repaired[std::get<2>(ranked[k])]);
    return out;
}

} // namespace

checkError::checkError() : checkError(Configuration::getHomeDir().chopped(1)) {}

checkError::checkError(const QString &programFolder)
    : m_parentDir(programFolder),
      m_dataSetFile(listFolder(programFolder + QStringLiteral("/Data/CodeDataset"))),
      m_keywordFile(listFolder(programFolder + QStringLiteral("/Data/Python_Words")))
{
}

FixSuggestion checkError::run(const QStringList &text, int line) const
{
    return parse(text, line);
}

FixSuggestion checkError::parse(const QStringList &text, int line) const
{
    const int index = line < 0 ? line + text.size() : line;
    if (index < 0 || index >= text.size())
        throw std::out_of_range(
            QStringLiteral("Satır numarası metnin dışında: %1 (%2 satır)").arg(line).arg(text.size()).toStdString());
    QString errorLine = text[index];
    errorLine.remove(QLatin1Char('\n'));
    // What only the whole program shows comes first: a line at a depth its block does not
    // allow, a word that names nothing the program or Python knows.
    QStringList whole = text;
    for (QString &l : whole)
        l.remove(QLatin1Char('\n'));
    QStringList own = indentrepair::reindented(whole, index);
    own << namerepair::repairs(whole, index);
    if (own.isEmpty())
        return kNN(errorLine);
    FixSuggestion result;
    try {
        result = kNN(errorLine);
    } catch (const pytokenize::TokenError &e) {
        TALVO_REPORT(e); // the repairs of the program stand without the examples
    }
    QStringList candidates;
    for (const QString &l : own) {
        // A new depth is written with the line; any other repair takes the line's own.
        const QString c = indentrepair::leadingSpace(l) == indentrepair::leadingSpace(errorLine) ? pystr::lstrip(l) : l;
        if (!candidates.contains(c))
            candidates << c;
    }
    for (const QString &c : qAsConst(result.candidates))
        if (!candidates.contains(c))
            candidates << c;
    result.candidates = candidates;
    return result;
}

std::vector<std::size_t> checkError::nearestLines(const std::vector<std::u32string> &lines, const QString &masked,
                                                 std::size_t wanted)
{
    const textdist::RatcliffObershelp::Target target(textdist::toText(masked));
    std::vector<double> distance(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        distance[i] = textdist::ratcliff_obershelp.distance(lines[i], target);
    std::vector<std::size_t> order(lines.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    wanted = std::min(wanted, order.size());
    std::partial_sort(order.begin(), order.begin() + long(wanted), order.end(), [&](std::size_t x, std::size_t y) {
        if (distance[x] != distance[y])
            return distance[x] < distance[y];
        return lines[x] < lines[y];
    });
    order.resize(wanted);
    return order;
}

FixSuggestion checkError::kNN(const QString &errorLine) const
{
    // 1. Every line of every dataset file, each with its line break.
    std::vector<textdist::Text> lines;
    for (const QString &name : m_dataSetFile) {
        const QString path = m_parentDir + QStringLiteral("/Data/CodeDataset/") + name;
        if (QFileInfo(path).isDir())
            continue; // a folder holds no lines
        const QString content = textfile::universalNewlines(textfile::decodeUtf8Ignoring(readWhole(path)));
        for (const QString &l : textfile::linesKeepingEnds(content))
            lines.push_back(textdist::toText(l));
    }

    // 2.-3. Tokens of the faulty line, with the learner's strings masked.
    const QStringList errorDataRAW = token(errorLine);
    const QStringList errorData = is_user_string(errorDataRAW);
    QStringList originalStrings;
    for (int i = 0; i < errorData.size(); ++i) {
        if (errorData[i] != errorDataRAW[i])
            originalStrings << errorDataRAW[i];
    }

    // 4. The masked copy that the distances compare.
    QString masked = errorLine;
    QSet<QString> seen;
    for (const QString &s : originalStrings) {
        if (seen.contains(s))
            continue;
        seen.insert(s);
        if (!errorData.contains(s))
            masked.replace(s, kMasked);
    }

    // 5.-6. Distances, then the order by distance and by code points of the line.
    // The nearest lines beyond the five examples serve to rank the repairs of the line, and
    // stand in for the lines that repeat a nearer one.
    const std::vector<std::size_t> order = nearestLines(lines, masked, 40);

    // 7.-8. The five nearest distinct lines (a dataset repeats common lines such as print("")
    // many times, with or without indentation); a line that cannot be tokenised ends the list.
    QStringList knnReturnList;
    std::vector<QStringList> knnList;
    for (std::size_t k = 0; k < order.size() && knnReturnList.size() < 5; ++k) {
        QString candidate = textdist::fromText(lines[order[k]]);
        candidate.remove(QLatin1Char('\n'));
        candidate = pystr::strip(candidate);
        if (knnReturnList.contains(candidate))
            continue;
        knnReturnList << candidate;
        try {
            knnList.push_back(token(candidate));
        } catch (const std::exception &) {
            break;
        }
    }
    FixSuggestion result;
    result.examples = knnReturnList;

    // 9. The candidate with the greatest score x identity; the nearer wins a tie.
    double maxVal = -100;
    QStringList selectedList;
    QStringList errorList;
    for (const QStringList &candidateTokens : knnList) {
        const alignment::Alignment aln = alignment::needle(errorData, candidateTokens);
        const double product = aln.score * aln.identity;
        if (product > maxVal) {
            maxVal = product;
            selectedList = aln.align2;
            errorList = aln.align1;
        }
    }

    // 10.-14. Merge, join with placeholders for the masked strings, and put the strings back.
    const QStringList merged = is_user_defined(selectedList, errorList);
    QVector<bool> placeholder(merged.size());
    for (int i = 0; i < merged.size(); ++i)
        placeholder[i] = merged[i] == kMasked;
    result.suggestion = join(merged, placeholder, originalStrings);
    // The learner's own line again, which fixedLine would take for a line moved to column 0.
    if (pystr::strip(result.suggestion) == pystr::strip(errorLine))
        result.suggestion.clear();
    std::vector<QString> near;
    for (std::size_t k : order)
        near.push_back(pystr::strip(textdist::fromText(lines[k]).remove(QLatin1Char('\n'))));
    result.candidates = repairsByExamples(errorLine, near);
    // The rebuilt line comes after the repairs, unless the line is well formed and the rebuilt
    // line corrects a misspelt word: then the slip is the word, not the line's marks.
    if (!pystr::strip(result.suggestion).isEmpty() && !result.candidates.contains(result.suggestion)) {
        if (linerepair::wellFormed(errorLine)
            && suggestioncheck::correctsMisspelling(errorLine, result.suggestion, wordList()))
            result.candidates.prepend(result.suggestion);
        else
            result.candidates << result.suggestion;
    }
    return result;
}

QStringList checkError::wordList() const
{
    QStringList words;
    for (const QString &name : m_keywordFile) {
        const QString path = m_parentDir + QStringLiteral("/Data/Python_Words/") + name;
        if (QFileInfo(path).isDir())
            continue;
        const QString text = decodeWordFile(readWhole(path));
        QString cur;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                    ++i;
                words << cur;
                cur.clear();
            } else {
                cur += c;
            }
        }
        if (!cur.isEmpty())
            words << cur;
    }
    return words;
}

QStringList checkError::is_user_string(const QStringList &dataList) const
{
    const QStringList list = wordList();
    const QSet<QString> words(list.cbegin(), list.cend());
    QStringList nData;
    for (int i = 0; i < dataList.size(); ++i) {
        const QString &t = dataList[i];
        if (words.contains(t))
            nData << t;
        else if (i > 0 && dataList[i - 1] == kQuote)
            nData << kMasked;
        else if (i + 1 < dataList.size() && dataList[i + 1] == kQuote)
            nData << kMasked;
        else
            nData << t;
    }
    return nData;
}

QStringList checkError::is_user_defined(const QStringList &alg, const QStringList &err) const
{
    const QStringList list = wordList();
    const QSet<QString> words(list.cbegin(), list.cend());
    QStringList nData;
    for (int i = 0; i < alg.size(); ++i) {
        // A gap of the example counts as one of its words: where the example has nothing, the
        // learner's stray token goes too (the join drops the gap).
        if (words.contains(alg[i]) || alg[i] == alignment::gap())
            nData << alg[i];
        else if (i < err.size())
            nData << err[i];
    }
    return nData;
}

QString checkError::checkBalance(const QString &expression)
{
    QString expected;
    bool balanced = true;
    for (QChar c : expression) {
        if (c == QLatin1Char('('))
            expected += QLatin1Char(')');
        else if (c == QLatin1Char('['))
            expected += QLatin1Char(']');
        else if (c == QLatin1Char('{'))
            expected += QLatin1Char('}');
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (expected.isEmpty() || expected.back() != c) {
                balanced = false;
                break;
            }
            expected.chop(1);
        }
    }
    if (balanced && expected.isEmpty())
        return expression;
    QString blanked = expression;
    for (QChar &c : blanked) {
        if (isBracket(c))
            c = QLatin1Char(' ');
    }
    return blanked;
}

QStringList checkError::token(const QString &data)
{
    QStringList tokens;
    for (const QString &t : pytokenize::tokenTexts(checkBalance(data))) {
        if (t.isEmpty() || t == QLatin1String("\n"))
            continue;
        if (t.size() > 2 && t.startsWith(kQuote) && t.endsWith(kQuote))
            tokens << kQuote << t.mid(1, t.size() - 2) << kQuote;
        else
            tokens << t;
    }
    return tokens;
}

QString checkError::strTrueData(const QStringList &errorData)
{
    return join(errorData, {}, {});
}

QString checkError::fixedLine(const QString &oldLine, const QString &suggestion)
{
    // A suggestion that is the learner's line at another depth moves the line there.
    if (suggestioncheck::movesLine(oldLine, suggestion))
        return indentrepair::leadingSpace(suggestion) + pystr::strip(suggestion);
    int indent = 0;
    while (indent < oldLine.size() && pystr::isspace(oldLine[indent]))
        ++indent;
    QString body = pystr::lstrip(suggestion);
    if (body.endsWith(QLatin1Char(' ')))
        body.chop(1);
    return oldLine.left(indent) + body;
}
