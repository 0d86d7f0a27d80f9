/*
 * Reads the left menu's JSON files in layers: the bytes are checked and parsed, then the shape of
 * the document is checked, and only then is anything handed out. A step that fails returns nothing
 * and has already written its reason, so the outer functions just pass the error pointer down and
 * the empty result up. Category files end as a list of structs, while tree files stay ordered
 * JSON. addTopics() takes the references and titles of a tree over into a description table.
 */
#include "menufiles.h"

#include <QFile>
#include <QFileInfo>

#include <string>

#include "failure.h"
#include "orderedjson.h"
#include "pystr.h"

namespace menufiles {

namespace {

// A null pointer means that the caller does not want the reason. Success leaves *error untouched,
// so the return value has to be tested, not the text.
void fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
}

QString nameText(const std::string &s)
{
    return QStringLiteral("“%1”").arg(orderedjson::fromStd(s));
}

// Goes through the tree depth first and stops at the first bad value; the message names the member
// that holds it, not the whole path to it. It calls itself once per level, so it relies on the
// nesting test that parseStrict makes before parsing.
bool checkContent(const Json &value, const std::string &owner, QString *error)
{
    if (value.is_null() || value.is_string())
        return true;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!checkContent(it.value(), it.key(), error))
                return false;
        }
        return true;
    }
    const QString kind = value.is_array() ? QStringLiteral("bir dizi") : QStringLiteral("bir sayı ya da doğru/yanlış değeri");
    fail(error, QStringLiteral("%1 altındaki içerik %2; yalnızca nesne, metin ya da null olabilir")
                    .arg(nameText(owner), kind));
    return false;
}

} // namespace

std::optional<Json> parseStrict(const QByteArray &bytes, QString *error)
{
    if (bytes.trimmed().isEmpty()) {
        fail(error, QStringLiteral("dosya boş"));
        return std::nullopt;
    }
    // These three bytes are valid UTF-8, so the next test would let them pass, and the JSON
    // library skips them silently; the mark has to be refused here.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        fail(error, QStringLiteral("dosya bayt sırası işaretiyle (BOM) başlıyor"));
        return std::nullopt;
    }
    // The position counts from 0 and is shown from 1: a bad first byte gives 0 and is reported as
    // byte 1.
    const int bad = pystr::firstInvalidUtf8(bytes);
    if (bad >= 0) {
        fail(error, QStringLiteral("dosya UTF-8 değil (%1. bayt)").arg(bad + 1));
        return std::nullopt;
    }

    // Tested on the raw bytes, before the parser builds any nested values.
    if (orderedjson::tooDeep(bytes)) {
        fail(error, QStringLiteral("geçerli bir JSON belgesi değil (çok derin iç içe)"));
        return std::nullopt;
    }
    Json document;
    try {
        // A name repeated within one object counts once: the place of the first, the value of the
        // last (the library's own rule, which the menu files follow).
        document = Json::parse(bytes.constBegin(), bytes.constEnd());
    } catch (const Json::parse_error &e) {
        // parse_error derives from Json::exception, so it must be caught first; it alone carries
        // the byte position that the message shows.
        TALVO_REPORT(e);
        fail(error, QStringLiteral("geçerli bir JSON belgesi değil (%1. bayt)").arg(qulonglong(e.byte)));
        return std::nullopt;
    } catch (const Json::exception &e) {
        TALVO_REPORT(e);
        fail(error, QStringLiteral("geçerli bir JSON belgesi değil"));
        return std::nullopt;
    }
    if (!document.is_object()) {
        fail(error, QStringLiteral("en üst düzeyde bir JSON nesnesi yok"));
        return std::nullopt;
    }
    return document;
}

std::optional<Json> readStrict(const QString &path, QString *error)
{
    QFile file(path);
    // Tested before opening, so that a folder is reported as not found, just like a missing file.
    if (!QFileInfo(path).isFile()) {
        fail(error, QStringLiteral("dosya bulunamadı"));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("dosya açılamadı (%1)").arg(file.errorString()));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // readAll() has no failure result of its own. Without this test a broken read would be
    // reported as an empty file or as bad JSON.
    if (file.error() != QFileDevice::NoError) {
        fail(error, QStringLiteral("dosya okunamadı (%1)").arg(file.errorString()));
        return std::nullopt;
    }
    return parseStrict(bytes, error);
}

std::optional<QVector<Category>> categories(const Json &document, QString *error)
{
    if (!document.is_object()) {
        fail(error, QStringLiteral("en üst düzeyde bir JSON nesnesi yok"));
        return std::nullopt;
    }
    QVector<Category> out;
    for (auto it = document.begin(); it != document.end(); ++it) {
        const Json &entry = it.value();
        if (!entry.is_object()) {
            fail(error, QStringLiteral("%1 kategorisinin değeri bir nesne değil").arg(nameText(it.key())));
            return std::nullopt;
        }
        // Both members are proved to be strings before they are read below; the first one that
        // fails is named in the message, and the whole list is refused, not just this entry.
        for (const char *required : {"jsonfile", "icon"}) {
            const auto member = entry.find(required);
            if (member == entry.end() || !member->is_string()) {
                fail(error, QStringLiteral("%1 kategorisinde \"%2\" metni yok")
                                .arg(nameText(it.key()), QString::fromLatin1(required)));
                return std::nullopt;
            }
        }
        Category category;
        category.caption = orderedjson::fromStd(it.key());
        category.jsonfile = orderedjson::stringMember(entry, "jsonfile");
        category.icon = orderedjson::stringMember(entry, "icon");
        category.forceNewPage = entry.contains("forceNewPage");
        out.append(category);
    }
    return out;
}

std::optional<QVector<Category>> readCategories(const QString &path, QString *error)
{
    const std::optional<Json> document = readStrict(path, error);
    if (!document)
        return std::nullopt;
    return categories(*document, error);
}

bool checkTree(const Json &document, QString *error)
{
    if (!document.is_object()) {
        fail(error, QStringLiteral("en üst düzeyde bir JSON nesnesi yok"));
        return false;
    }
    // The empty owner name never reaches a message: the document is an object here, and only
    // values that are not objects are reported.
    return checkContent(document, std::string(), error);
}

std::optional<Json> readTree(const QString &path, QString *error)
{
    std::optional<Json> document = readStrict(path, error);
    // The order matters: an empty result must not be dereferenced, and the reason that readStrict
    // wrote then stays as it is.
    if (!document || !checkTree(*document, error))
        return std::nullopt;
    return document;
}

TopicName splitTopicName(const QString &name)
{
    const int blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {name, name};
    // "a.html#b Bir konu" gives the reference "a.html#b" and the title "Bir konu". Only one blank
    // is dropped, so a second one would start the title.
    return {name.left(blank), name.mid(blank + 1)};
}

void addTopics(const Json &document, helpref::Descriptions &into)
{
    if (!document.is_object())
        return;
    for (auto it = document.begin(); it != document.end(); ++it) {
        const TopicName topic = splitTopicName(orderedjson::fromStd(it.key()));
        // When two topics share a reference, the later title wins at the earlier topic's place.
        into.insert(topic.reference, topic.title);
    }
}

} // namespace menufiles
