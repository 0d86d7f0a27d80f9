/*
 * Reads JSON into values that keep their member order, and writes them in nlohmann's style or in
 * Python's. Reading runs from readFile() through parse() to tooDeep(), whose scan has to pass
 * before any value is built; a failure comes back as an empty optional with a text. For Python's
 * style encodePython() walks the value recursively and appends to one shared buffer, leaving
 * strings to encodeString() and floats to floatRepr().
 */
#include "orderedjson.h"

#include <QFile>

#include <charconv>
#include <cmath>

#include "failure.h"
#include "savefile.h"

namespace orderedjson {

std::string toStd(const QString &s)
{
    const QByteArray utf8 = s.toUtf8();
    // The size is passed along so that a NUL inside the text does not end it early.
    return std::string(utf8.constData(), size_t(utf8.size()));
}

QString fromStd(const std::string &s)
{
    return QString::fromUtf8(s.data(), int(s.size()));
}

QString toQString(const Json &value, const QString &fallback)
{
    if (!value.is_string())
        return fallback;
    return fromStd(value.get_ref<const std::string &>());
}

Json fromQString(const QString &s)
{
    return Json(toStd(s));
}

Json fromQStringList(const QStringList &list)
{
    Json out = Json::array();
    for (const QString &s : list)
        out.push_back(toStd(s));
    return out;
}

QString stringMember(const Json &object, const char *key, const QString &fallback)
{
    if (!object.is_object())
        return fallback;
    const auto it = object.find(key);
    if (it == object.end())
        return fallback;
    return toQString(*it, fallback);
}

// A flat scan without recursion, so the check itself needs no more stack for a deeper text.
bool tooDeep(const char *begin, const char *end)
{
    int depth = 0;
    bool inString = false;
    for (const char *p = begin; p < end; ++p) {
        const char c = *p;
        if (inString) {
            // Skips the escaped character, so that \" does not end the string and a bracket after
            // it is not counted.
            if (c == '\\')
                ++p;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 128, the 128th open bracket still passes and the 129th stops the
            // scan.
            if (++depth > kMaxDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

bool tooDeep(const QByteArray &utf8)
{
    return tooDeep(utf8.constBegin(), utf8.constEnd());
}

std::optional<Json> parse(const QByteArray &utf8, QString *error)
{
    if (tooDeep(utf8)) {
        if (error)
            *error = QStringLiteral("JSON okunamadı: diziler ve nesneler en çok %1 düzey iç içe olabilir").arg(kMaxDepth);
        return std::nullopt;
    }
    try {
        return Json::parse(utf8.constBegin(), utf8.constEnd());
    } catch (const Json::exception &e) {
        TALVO_REPORT(e);
        if (error)
            *error = QStringLiteral("JSON okunamadı: %1").arg(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

std::optional<Json> readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Dosya açılamadı: %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever it got even when reading fails, so only error() tells a partial
    // read from a complete one.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("Dosya okunamadı: %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // The reason is caught in a local first, so that the path can be put before it and the
    // caller's pointer may be null.
    QString why;
    std::optional<Json> value = parse(bytes, &why);
    if (!value && error)
        *error = QStringLiteral("%1: %2").arg(path, why);
    return value;
}

QByteArray dump(const Json &value, int indent)
{
    // The default handler throws on invalid UTF-8; replace puts U+FFFD there instead.
    const std::string s = value.dump(indent, ' ', false, Json::error_handler_t::replace);
    return QByteArray(s.data(), int(s.size()));
}

namespace {

QByteArray hex4(uint v)
{
    return QByteArray::number(v, 16).rightJustified(4, '0');
}

void encodeString(const std::string &utf8, bool ensureAscii, QByteArray &out)
{
    out += '"';
    const QString s = fromStd(utf8);
    for (int i = 0; i < s.size(); ++i) {
        const ushort c = s.at(i).unicode();
        switch (c) {
        // These continue the for loop, not the switch, so a character with a short escape never
        // reaches the tests below.
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        case '\b': out += "\\b"; continue;
        case '\f': out += "\\f"; continue;
        default: break;
        }
        if (c < 0x20) {
            out += "\\u" + hex4(c);
        } else if (ensureAscii && c > 0x7e) {
            // The bound is 0x7e, not 0x7f, so DEL is escaped too, as in Python; without
            // ensureAscii it is copied as it is.
            out += "\\u" + hex4(c); // astral characters come out as their two surrogates
        } else if (c < 0x80) {
            out += char(c);
        } else if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            // Both halves are converted together, because a single surrogate has no UTF-8 form;
            // the second one is then skipped.
            out += QString(s.mid(i, 2)).toUtf8();
            ++i;
        } else {
            out += QString(s.at(i)).toUtf8();
        }
    }
    out += '"';
}

// Python's repr() of a float: the shortest digits that read back, fixed notation for a decimal
// exponent from -4 to 15, otherwise d.ddde+XX.
QByteArray floatRepr(double v)
{
    // Python's words for these values; strict JSON has no such numbers.
    if (std::isnan(v))
        return "NaN";
    if (std::isinf(v))
        return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Without a precision, to_chars gives the shortest digits that read back: 1234.5 becomes
    // "1.2345e+03", so digits is "12345", exp10 is 3 and decpt is 4.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const size_t e = sci.find('e');
    std::string mantissa = sci.substr(0, e);
    const int exp10 = std::stoi(sci.substr(e + 1));
    bool negative = false;
    if (!mantissa.empty() && mantissa[0] == '-') {
        negative = true;
        mantissa.erase(0, 1);
    }
    std::string digits;
    for (char ch : mantissa)
        if (ch != '.')
            digits += ch;
    const int decpt = exp10 + 1; // value = 0.digits * 10^decpt
    std::string out;
    // Exponent form starts at exp10 -5 and 16: 0.00001 gives "1e-05" and 1e16 gives "1e+16". The
    // exponent has at least two digits.
    if (decpt <= -4 || decpt > 16) {
        out = digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "e%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        out += ebuf;
    } else if (decpt <= 0) {
        // For 0.0001 decpt is -3, so three zeros go before the digit.
        out = "0." + std::string(size_t(-decpt), '0') + digits;
    } else if (size_t(decpt) >= digits.size()) {
        // A whole number keeps ".0" so that it still reads as a float: 100.0 has digits "1" and
        // decpt 3, giving "100.0". Zero comes here too, as "0.0".
        out = digits + std::string(size_t(decpt) - digits.size(), '0') + ".0";
    } else {
        // The point falls inside the digits: "12345" with decpt 4 gives "1234.5".
        out = digits.substr(0, size_t(decpt)) + "." + digits.substr(size_t(decpt));
    }
    if (negative)
        out.insert(0, "-");
    return QByteArray::fromStdString(out);
}

// Recurses once per level and checks no depth itself; values from parse() stay within kMaxDepth,
// but one built in code has to be kept shallow by its maker.
void encodePython(const Json &v, int indent, bool ensureAscii, int level, QByteArray &out)
{
    const bool pretty = indent >= 0;
    // With an indent a line break follows the comma, so the blank is left out to avoid one at the
    // line's end.
    const QByteArray itemSep = pretty ? QByteArray(",") : QByteArray(", ");
    const auto newline = [&](int lvl) {
        if (pretty)
            out += '\n' + QByteArray(indent * lvl, ' ');
    };
    switch (v.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        out += "null";
        return;
    case Json::value_t::boolean:
        out += v.get<bool>() ? "true" : "false";
        return;
    case Json::value_t::number_integer:
        out += QByteArray::number(qlonglong(v.get<std::int64_t>()));
        return;
    // Kept apart from the signed case because values above the int64 maximum fit only here.
    case Json::value_t::number_unsigned:
        out += QByteArray::number(qulonglong(v.get<std::uint64_t>()));
        return;
    case Json::value_t::number_float:
        out += floatRepr(v.get<double>());
        return;
    case Json::value_t::string:
        encodeString(v.get_ref<const std::string &>(), ensureAscii, out);
        return;
    case Json::value_t::binary:
        out += "null";
        return;
    case Json::value_t::array: {
        // Returns before any line break, so an empty array stays "[]" even with an indent.
        if (v.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const Json &item : v) {
            if (!first)
                out += itemSep;
            first = false;
            // Items stand one level deeper than their closing bracket: with indent 2 at level 0,
            // items get two blanks and the bracket none.
            newline(level + 1);
            encodePython(item, indent, ensureAscii, level + 1, out);
        }
        newline(level);
        out += ']';
        return;
    }
    case Json::value_t::object: {
        if (v.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first)
                out += itemSep;
            first = false;
            newline(level + 1);
            // Keys go through the same escaping as string values, so ensureAscii holds for them
            // too.
            encodeString(it.key(), ensureAscii, out);
            out += ": ";
            encodePython(it.value(), indent, ensureAscii, level + 1, out);
        }
        newline(level);
        out += '}';
        return;
    }
    }
}

} // namespace

QByteArray dumpPython(const Json &value, int indent, bool ensureAscii)
{
    QByteArray out;
    encodePython(value, indent, ensureAscii, 0, out);
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    return savefile::write(path, bytes, error);
}

} // namespace orderedjson
