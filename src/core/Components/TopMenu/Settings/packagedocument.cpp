/*
 * Turns the index's JSON reply into a PackageDocument and words its facts as Turkish paragraphs.
 * parseDocument checks the shape of the whole reply before it extracts anything, so a reply that
 * fails yields a reason and no partial document. The flag requirementsIsList, set while parsing,
 * later decides which of the two requirement fields is shown.
 */
#include "packagedocument.h"

#include "orderedjson.h"
#include "pystr.h"

namespace packages {

namespace {

using orderedjson::Json;

// A fact as text: a text as it is, null (or missing) as the empty text, anything else in its
// JSON spelling.
QString factText(const Json &info, const char *key)
{
    const auto it = info.find(key);
    if (it == info.end() || it->is_null())
        return QString();
    // A text is taken out before the dump, whose JSON spelling would leave quotes around it.
    if (it->is_string())
        return orderedjson::toQString(*it);
    return QString::fromUtf8(orderedjson::dump(*it));
}

} // namespace

std::optional<PackageDocument> parseDocument(const QByteArray &body, QString *error)
{
    // Lets the failure branches write a reason without testing for null.
    QString ignored;
    if (!error)
        error = &ignored;
    QString parseError;
    const std::optional<Json> doc = orderedjson::parse(body, &parseError);
    if (!doc) {
        *error = QStringLiteral("Paket dizininin yanıtı JSON değil: %1").arg(parseError);
        return std::nullopt;
    }
    // The object test comes first because valid JSON may also be an array or a number, which has
    // no members to look up.
    if (!doc->is_object() || !doc->contains("releases") || !(*doc)["releases"].is_object()) {
        *error = QStringLiteral("Paket dizininin yanıtında \"releases\" yok.");
        return std::nullopt;
    }
    if (!doc->contains("info") || !(*doc)["info"].is_object()) {
        *error = QStringLiteral("Paket dizininin yanıtında \"info\" yok.");
        return std::nullopt;
    }
    PackageDocument out;
    for (auto it = (*doc)["releases"].begin(); it != (*doc)["releases"].end(); ++it)
        out.releases.append(orderedjson::fromStd(it.key()));

    const Json &info = (*doc)["info"];
    PackageFacts &f = out.facts;
    f.author = factText(info, "author");
    f.name = factText(info, "name");
    f.version = factText(info, "version");
    f.details = factText(info, "summary");
    f.homePage = factText(info, "home_page");
    const auto req = info.find("requires_dist");
    // An empty array still counts as a list and shows as "[]", while null or a missing member
    // becomes an empty text.
    if (req != info.end() && req->is_array()) {
        f.requirementsIsList = true;
        for (const Json &item : *req)
            f.requirementsList.append(item.is_string() ? orderedjson::toQString(item)
                                                       : QString::fromUtf8(orderedjson::dump(item)));
    } else {
        f.requirementsText = factText(info, "requires_dist");
    }
    return out;
}

QString requirementsShown(const PackageFacts &facts)
{
    return facts.requirementsIsList ? pystr::repr(facts.requirementsList) : facts.requirementsText;
}

QStringList descriptionParagraphs(const PackageFacts &facts, const QString &projectPage,
                                  const std::optional<QString> &installedVersion)
{
    QStringList out;
    out << facts.name.toUpper() << QString() << QString();
    // Tests presence, not content: an installed version that is an empty text still adds its
    // paragraphs.
    if (installedVersion)
        out << QStringLiteral("İndirilen versiyon : ") + *installedVersion << QString() << QString();
    // The + binds tighter than <<, so each line here is one paragraph. With the six of them the
    // box gets 9 paragraphs, or 12 for an installed package.
    out << QStringLiteral("Güncel versiyon : ") + facts.version + QLatin1Char(' ')
        << QStringLiteral("Açıklama :") + facts.details + QLatin1Char(' ')
        << QStringLiteral("Anasayfa : ") + facts.homePage + QStringLiteral("  ")
        << QStringLiteral("PyPI sayfası :") + projectPage + QLatin1Char(' ')
        << QStringLiteral("Yazar : ") + facts.author + QLatin1Char(' ')
        << QStringLiteral("Gerekli olanlar : ") + requirementsShown(facts);
    return out;
}

} // namespace packages
