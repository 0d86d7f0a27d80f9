/*
 * Turns the JSON facts about a run's error into a RunFacts and answers lookups on it. take reads
 * and deletes the file and passes the bytes to parse, which checks shapes, lengths and ranges
 * through the helpers at the top. Parsing is all or nothing: a known member that breaks a rule
 * rejects the whole document, so callers never get a half-filled result. Expressions are folded in
 * the same way when stored and when looked up, and the two sides must stay in step.
 */
#include "runfacts.h"

#include <algorithm>
#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#if !defined(Q_OS_WIN)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using Json = nlohmann::json;

constexpr int kMaxDepth = 4;       // object > values > value > member
constexpr int kMaxExprChars = 120; // as the launcher writes them
constexpr int kMaxReprChars = 80;
constexpr int kMaxKeys = 20;
constexpr int kMaxKeyChars = 40;
constexpr int kMaxNameChars = 200;
constexpr int kMaxAssigned = 64;
constexpr int kMaxPathChars = 1024; // a module's file

// size() would count UTF-16 units, where an emoji is two; here it is one.
int codePoints(const QString &s)
{
    return s.toUcs4().size();
}

// A string member of at most `max` code points; nullopt when absent or of another shape.
bool text(const Json &object, const char *name, int max, QString *out, bool required)
{
    // An absent optional member counts as success and leaves *out untouched, so the caller's
    // default stands. A present member of the wrong type fails even when it is optional.
    const auto it = object.find(name);
    if (it == object.end())
        return !required;
    if (!it->is_string())
        return false;
    const QString s = QString::fromStdString(it->get<std::string>());
    if (codePoints(s) > max)
        return false;
    *out = s;
    return true;
}

bool integer(const Json &object, const char *name, qint64 min, qint64 max, std::optional<qint64> *out, bool required)
{
    const auto it = object.find(name);
    if (it == object.end())
        return !required;
    // True for signed and unsigned whole numbers, but false for 3.0, which the parser stores as
    // floating point.
    if (!it->is_number_integer())
        return false;
    // An unsigned value above `max` is replaced by max + 1 so that the range check refuses it.
    // With max 1000000, 18446744073709551615 becomes 1000001, where a plain cast would give -1.
    // `max` must therefore stay below the largest qint64.
    const qint64 v = it->is_number_unsigned() ? (it->get<quint64>() > quint64(max) ? max + 1 : qint64(it->get<quint64>()))
                                              : it->get<qint64>();
    if (v < min || v > max)
        return false;
    *out = v;
    return true;
}

// Far enough below the top of qint64 that max + 1 in integer() cannot overflow.
constexpr qint64 kBig = qint64(1) << 53;

bool readValue(const Json &v, RunValue *out)
{
    if (!v.is_object())
        return false;
    QString repr;
    std::optional<qint64> length;
    if (!text(v, "expr", kMaxExprChars, &out->expr, true) || out->expr.isEmpty()
        || !text(v, "type", kMaxNameChars, &out->type, true) || out->type.isEmpty()
        || !text(v, "repr", kMaxReprChars, &repr, false) || !integer(v, "len", 0, kBig, &length, false))
        return false;
    if (!text(v, "file", kMaxPathChars, &out->file, false))
        return false;
    if (const auto standard = v.find("std"); standard != v.end()) {
        if (!standard->is_boolean())
            return false;
        out->standard = standard->get<bool>();
    }
    // Keeps a missing repr apart from an empty one: without this test, an absent member would be
    // stored as an empty string instead of no value.
    if (v.contains("repr"))
        out->repr = repr;
    out->length = length;
    out->expr = runfacts::foldedExpr(out->expr);
    return true;
}

// May leave *out partly filled when it returns false, so the caller has to drop it then, as parse
// does.
bool readMiss(const Json &m, RunMiss *out)
{
    if (!m.is_object())
        return false;
    if (!text(m, "kind", 8, &out->kind, true) || (out->kind != QLatin1String("index") && out->kind != QLatin1String("key")))
        return false;
    if (!text(m, "expr", kMaxExprChars, &out->expr, false) || !text(m, "container", kMaxExprChars, &out->container, false)
        || !integer(m, "index", -kBig, kBig, &out->index, false) || !text(m, "key", kMaxReprChars, &out->key, false)
        || !text(m, "key_type", kMaxNameChars, &out->keyType, false) || !integer(m, "length", 0, kBig, &out->length, false))
        return false;
    std::optional<qint64> more;
    if (!integer(m, "more", 0, kBig, &more, false))
        return false;
    out->moreKeys = more.value_or(0);
    if (const auto keys = m.find("keys"); keys != m.end()) {
        if (!keys->is_array() || keys->size() > std::size_t(kMaxKeys))
            return false;
        for (const Json &k : *keys) {
            if (!k.is_string())
                return false;
            const QString s = QString::fromStdString(k.get<std::string>());
            if (codePoints(s) > kMaxKeyChars)
                return false;
            out->keys << s;
        }
    }
    // Each kind must carry what was looked for: an index miss its number, a key miss a non-empty
    // key text. The other members stay optional.
    if (out->kind == QLatin1String("index") && !out->index)
        return false;
    if (out->kind == QLatin1String("key") && out->key.isEmpty())
        return false;
    out->expr = runfacts::foldedExpr(out->expr);
    out->container = runfacts::foldedExpr(out->container);
    return true;
}

} // namespace

// The result points into `values`, so it holds only while that list lives unchanged.
const RunValue *RunFacts::value(const QString &expr) const
{
    const QString folded = runfacts::foldedExpr(expr);
    if (folded.isEmpty())
        return nullptr;
    for (const RunValue &v : values)
        if (v.expr == folded)
            return &v;
    // The same expression with other blanks ("a+b" for "a + b").
    QString bare = folded;
    // Suppose "a + b" and "a+b" are both stored and "a  +b" is asked for. It folds to "a +b",
    // which equals neither, yet both match once blanks are gone, so the answer is null rather than
    // a guess.
    bare.remove(QLatin1Char(' '));
    const RunValue *found = nullptr;
    for (const RunValue &v : values) {
        QString other = v.expr;
        other.remove(QLatin1Char(' '));
        if (other == bare) {
            if (found)
                return nullptr; // not one expression
            found = &v;
        }
    }
    return found;
}

QString RunFacts::typeOf(const QString &expr) const
{
    const RunValue *v = value(expr);
    return v ? v->type : QString();
}

std::optional<QString> RunFacts::reprOf(const QString &expr) const
{
    // No value has two meanings here: the expression was not recorded, or it was recorded without
    // a repr.
    const RunValue *v = value(expr);
    return v ? v->repr : std::nullopt;
}

std::optional<qint64> RunFacts::lengthOf(const QString &expr) const
{
    const RunValue *v = value(expr);
    return v ? v->length : std::nullopt;
}

int RunFacts::lastAssignedLine(const QString &name) const
{
    // 0 can stand for "not recorded" because parse accepts only line numbers from 1 up.
    return assigned.value(name.trimmed(), 0);
}

namespace runfacts {

QString factsPath(const QString &errorFile)
{
    return errorFile.isEmpty() ? QString() : errorFile + QStringLiteral(".facts");
}

QString foldedExpr(const QString &expr)
{
    return expr.simplified();
}

std::optional<RunFacts> parse(const QByteArray &json, const QString &runId)
{
    if (json.isEmpty() || json.size() > kMaxFactsBytes)
        return std::nullopt;
    bool tooDeep = false;
    // Returning false only makes the parser discard that value, and it reads on. The flag is what
    // remembers the excess depth, so that the whole document can be refused afterwards.
    const Json::parser_callback_t depthCap = [&tooDeep](int depth, Json::parse_event_t, Json &) {
        if (depth > kMaxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, which
    // the next check catches.
    const Json doc = Json::parse(json.constData(), json.constData() + json.size(), depthCap, false);
    if (tooDeep || doc.is_discarded() || !doc.is_object())
        return std::nullopt;
    RunFacts facts;
    std::optional<qint64> format, line, col, endCol;
    if (!integer(doc, "format", 1, 1, &format, true) || !text(doc, "run", 64, &facts.runId, true)
        || !text(doc, "file", 4096, &facts.file, true) || !integer(doc, "line", 1, 100000000, &line, true)
        || !text(doc, "exception", kMaxNameChars, &facts.exception, true)
        || !integer(doc, "col", 0, 1000000, &col, false) || !integer(doc, "end_col", 0, 1000000, &endCol, false))
        return std::nullopt;
    // An empty runId switches this check off, and facts of any run are accepted.
    if (!runId.isEmpty() && facts.runId != runId)
        return std::nullopt;
    facts.line = int(*line);
    // The columns count only as a pair in order: 4 and 9 are accepted, and so are 4 and 4. A lone
    // column, or 9 and 4, rejects the document; with both absent the defaults stay.
    if (col && endCol && *endCol >= *col) {
        facts.column = int(*col);
        facts.endColumn = int(*endCol);
    } else if (col || endCol) {
        return std::nullopt;
    }
    const auto values = doc.find("values");
    // Unlike "missed" and "assigned", this list must be present, though it may be empty.
    if (values == doc.end() || !values->is_array() || values->size() > std::size_t(runfacts::kMaxValues))
        return std::nullopt;
    for (const Json &v : *values) {
        RunValue value;
        if (!readValue(v, &value))
            return std::nullopt;
        facts.values.push_back(value);
    }
    if (const auto missed = doc.find("missed"); missed != doc.end()) {
        RunMiss miss;
        if (!readMiss(*missed, &miss))
            return std::nullopt;
        facts.missed = miss;
    }
    if (const auto assigned = doc.find("assigned"); assigned != doc.end()) {
        if (!assigned->is_object() || assigned->size() > std::size_t(kMaxAssigned))
            return std::nullopt;
        for (auto it = assigned->begin(); it != assigned->end(); ++it) {
            const QString name = QString::fromStdString(it.key());
            // A name of the program: no blank in it (a lookup trims the name it is asked for).
            const bool blank = std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isSpace(); });
            if (name.isEmpty() || blank || codePoints(name) > kMaxNameChars || !it.value().is_number_integer())
                return std::nullopt;
            const qint64 at = it.value().get<qint64>();
            if (at < 1 || at > facts.line)
                return std::nullopt;
            facts.assigned.insert(name, int(at));
        }
    }
    return facts;
}

std::optional<RunFacts> take(const QString &path, const QString &runId)
{
    if (path.isEmpty())
        return std::nullopt;
    QByteArray bytes;
#if defined(Q_OS_WIN)
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
#else
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (lstat(native.constData(), &st) != 0)
        return std::nullopt;
    if (!S_ISREG(st.st_mode)) {
        if (S_ISLNK(st.st_mode))
            QFile::remove(path); // the link goes, never followed
        return std::nullopt;
    }
    // The flags cover a change of the name since the lstat: a link makes the open fail, and a pipe
    // does not block it.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#endif
    // One byte more than allowed is requested, so an oversized file can be told from one of
    // exactly the limit without reading the rest.
    bytes = f.read(kMaxFactsBytes + 1);
    // Taken before close(), which resets the error state.
    const bool readWell = f.error() == QFileDevice::NoError;
    f.close();
    // The file goes before its content is judged, so facts that turn out oversized, malformed or
    // from another run are not read again.
    QFile::remove(path);
    if (!readWell || bytes.size() > kMaxFactsBytes)
        return std::nullopt;
    return parse(bytes, runId);
}

} // namespace runfacts
