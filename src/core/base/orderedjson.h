#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// JSON with member order kept (QJsonObject sorts keys). Text in and out is UTF-8.
namespace orderedjson {

using Json = nlohmann::ordered_json;

// Conversions between QString and the UTF-8 std::string that Json holds.
std::string toStd(const QString &s);
QString fromStd(const std::string &s);
// A Json string as QString; fallback for any other kind of value (or a missing one).
QString toQString(const Json &value, const QString &fallback = QString());
Json fromQString(const QString &s);
Json fromQStringList(const QStringList &list);
// The string member of an object, or fallback when it is missing or not a string.
QString stringMember(const Json &object, const char *key, const QString &fallback = QString());

// How deep arrays and objects may nest in a document that is read. Real documents go a few levels
// deep; every later use of a value (copying, comparing, writing it out) recurses once per level,
// so a deeper one from outside could exhaust the stack.
constexpr int kMaxDepth = 128;
// Whether the text nests arrays and objects deeper than kMaxDepth (brackets inside strings do
// not count; the text need not be valid JSON).
bool tooDeep(const char *begin, const char *end);
bool tooDeep(const QByteArray &utf8);

// Parses UTF-8 text; on failure returns nothing and sets error to a readable message. A document
// nested deeper than kMaxDepth is refused.
std::optional<Json> parse(const QByteArray &utf8, QString *error = nullptr);
// Reads and parses a file; a missing or unreadable file and bad JSON both give an error text.
std::optional<Json> readFile(const QString &path, QString *error = nullptr);

// nlohmann's own output (indent < 0: compact, no blanks); invalid UTF-8 is replaced.
QByteArray dump(const Json &value, int indent = -1);

// Output as Python's json.dumps(value, indent=indent, ensure_ascii=ensureAscii) gives it:
// separators ", " and ": " without indent, "," and ": " with one; floats as Python's repr.
// indent < 0 means None; indent 0 still puts every item on its own line.
QByteArray dumpPython(const Json &value, int indent = -1, bool ensureAscii = true);

// Writes the bytes atomically (see savefile.h).
bool writeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace orderedjson
