/*
 * Turns the checker's JSON report into typed findings and back. Decoding checks the bytes, the
 * JSON and then each record, and reports what it refuses as a DiagnosticsError. The raw JSON is
 * kept beside the typed members, so writing back starts from it and overwrites only what the typed
 * members cover. The list of findings is shared by pointer, so copies of a result see the same
 * rows.
 */
#include "diagnostic.h"

#include "orderedjson.h"

#include <QTextCodec>

#include <climits>
#include <stdexcept>

using nlohmann::ordered_json;

// Stored as UTF-8, which message() decodes again, so the Turkish letters survive the trip through
// what().
DiagnosticsError::DiagnosticsError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QString jsonText(const ordered_json &value)
{
    // dump() would put quotes and escapes around a string, so strings are taken out directly; a
    // number such as 5 becomes the text "5".
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

namespace {

// Returns a reference into `object`, which must outlive its use. `where` is the path put before
// the name in the error text, with its trailing dot.
const ordered_json &member(const ordered_json &object, const char *name, const QString &where)
{
    if (!object.is_object() || !object.contains(name))
        throw DiagnosticsError(QStringLiteral("Tanılama kaydında %1\"%2\" yok").arg(where, QLatin1String(name)));
    return object.at(name);
}

int integerMember(const ordered_json &object, const char *name, const QString &where)
{
    const ordered_json &v = member(object, name, where);
    if (!v.is_number_integer())
        throw DiagnosticsError(QStringLiteral("Tanılama kaydında %1\"%2\" tam sayı değil").arg(where, QLatin1String(name)));
    // Read wide first so that a value such as 3000000000 is refused instead of being cut down to
    // an int. A number written as 3.0 is already refused above as no integer.
    const qint64 n = v.get<qint64>();
    if (n < INT_MIN || n > INT_MAX)
        throw DiagnosticsError(QStringLiteral("Tanılama kaydında %1\"%2\" çok büyük").arg(where, QLatin1String(name)));
    return int(n);
}

DiagnosticPosition position(const ordered_json &range, const char *name)
{
    // For "start" this is "range.start.", so a missing line is reported as "range.start.line"; a
    // missing "start" itself is reported as "range.start".
    const QString where = QStringLiteral("range.%1.").arg(QLatin1String(name));
    const ordered_json &p = member(range, name, QStringLiteral("range."));
    return {integerMember(p, "line", where), integerMember(p, "character", where)};
}

} // namespace

Diagnostic Diagnostic::fromJson(const ordered_json &record)
{
    if (!record.is_object())
        throw DiagnosticsError(QStringLiteral("Tanılama kaydı bir nesne değil"));
    Diagnostic d;
    d.file = jsonText(member(record, "file", QString()));
    d.severity = jsonText(member(record, "severity", QString()));
    d.message = jsonText(member(record, "message", QString()));
    const ordered_json &range = member(record, "range", QString());
    d.start = position(range, "start");
    d.end = position(range, "end");
    if (record.contains("rule"))
        d.rule = jsonText(record.at("rule"));
    // The whole record is kept, including members not read here, because toJson() builds on it.
    d.json = record;
    return d;
}

ordered_json Diagnostic::toJson() const
{
    // Assigning to a key that exists replaces its value where it stands, and a missing key is
    // added at the end; that is how the member order survives. A record that is not an object is
    // replaced by an empty one.
    ordered_json j = json.is_object() ? json : ordered_json::object();
    j["file"] = file.toStdString();
    j["severity"] = severity.toStdString();
    j["message"] = message.toStdString();
    j["range"]["start"]["line"] = start.line;
    j["range"]["start"]["character"] = start.character;
    j["range"]["end"]["line"] = end.line;
    j["range"]["end"]["character"] = end.character;
    // An unset rule must also leave the copied record, or the decoded one would come back.
    if (rule)
        j["rule"] = rule->toStdString();
    else if (j.contains("rule"))
        j.erase("rule");
    return j;
}

qint64 DiagnosticsResult::errorCount() const
{
    // Each level is tested before at(), so a missing member gives a DiagnosticsError and not the
    // JSON library's own exception.
    if (!json.contains("summary") || !json.at("summary").is_object()
        || !json.at("summary").contains("errorCount"))
        throw DiagnosticsError(QStringLiteral("Denetleyicinin raporunda \"summary.errorCount\" yok"));
    const ordered_json &n = json.at("summary").at("errorCount");
    if (!n.is_number_integer())
        throw DiagnosticsError(QStringLiteral("Denetleyicinin raporunda \"summary.errorCount\" tam sayı değil"));
    return n.get<qint64>();
}

ordered_json DiagnosticsResult::toJson() const
{
    ordered_json j = json;
    // The decoded array does not follow changes to the live rows, so it is built anew from them; a
    // null list gives an empty array.
    ordered_json list = ordered_json::array();
    if (diagnostics)
        for (const Diagnostic &d : *diagnostics)
            list.push_back(d.toJson());
    j["diagnostics"] = list;
    return j;
}

DiagnosticsResult decodeCheckerReport(const QByteArray &stdoutBytes)
{
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(stdoutBytes.constData(),
                                                                       stdoutBytes.size(), &state);
    if (state.invalidChars > 0)
        throw DiagnosticsError(QStringLiteral("Denetleyicinin çıktısı UTF-8 değil"));
    ordered_json parsed;
    try {
        // Thrown inside the try, so too deep nesting is reported in the same form as a parse
        // failure.
        if (orderedjson::tooDeep(stdoutBytes))
            throw std::runtime_error("diziler ve nesneler çok derin iç içe");
        parsed = ordered_json::parse(text.toStdString());
    } catch (const std::exception &e) {
        // At most 300 characters of the output are quoted in the error; output that is empty or
        // only spaces gets a placeholder.
        QString head = text.left(300).trimmed();
        if (head.isEmpty())
            head = QStringLiteral("(boş çıktı)");
        throw DiagnosticsError(QStringLiteral("Denetleyicinin çıktısı JSON değil (%1): %2")
                                   .arg(QString::fromUtf8(e.what()), head));
    }
    if (!parsed.is_object())
        throw DiagnosticsError(QStringLiteral("Denetleyicinin çıktısı bir JSON nesnesi değil"));

    // Rename the findings' member in place, keeping the member order.
    DiagnosticsResult result;
    result.json = ordered_json::object();
    for (auto it = parsed.begin(); it != parsed.end(); ++it) {
        const std::string key = it.key() == "generalDiagnostics" ? std::string("diagnostics") : it.key();
        result.json[key] = it.value();
    }
    if (!result.json.contains("diagnostics") || !result.json.at("diagnostics").is_array())
        throw DiagnosticsError(QStringLiteral("Denetleyicinin raporunda bulgu listesi yok"));
    // One unusable record throws out of the loop, so the whole report is refused and no partial
    // list is returned.
    for (const ordered_json &record : result.json.at("diagnostics"))
        result.diagnostics->push_back(Diagnostic::fromJson(record));
    return result;
}

DiagnosticsResult runtimeResultTemplate()
{
    // Goes through Diagnostic::fromJson like a checker's record, so it must hold every member
    // required there. It has no "summary", so errorCount() throws on this result.
    static const char *const fixed =
        R"({"diagnostics": [{"file": " ", "severity": "error", "message": " ", "range": )"
        R"({"start": {"line": -1, "character": -1}, "end": {"line": -1, "character": -1}}, "rule": " "}]})";
    DiagnosticsResult result;
    // Parsed on each call, so every caller gets a list of its own to fill in.
    result.json = ordered_json::parse(fixed);
    for (const ordered_json &record : result.json.at("diagnostics"))
        result.diagnostics->push_back(Diagnostic::fromJson(record));
    return result;
}
