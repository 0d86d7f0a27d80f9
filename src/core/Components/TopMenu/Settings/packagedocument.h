#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The package index's JSON document of one package and the facts the package manager shows.
namespace packages {

// The facts of info; a null or missing member is the empty text. Requirements keep their kind:
// an array of texts, or a text.
struct PackageFacts {
    QString author;
    QString name;
    QString version;
    QString details;   // info.summary
    QString homePage;  // info.home_page
    bool requirementsIsList = false;
    QStringList requirementsList;
    QString requirementsText;
};

struct PackageDocument {
    QStringList releases; // member names of "releases", in the reply's order
    PackageFacts facts;
};

// Parses the reply body. Nothing, with a Turkish reason, when it is not JSON, has no
// "releases" object or no "info" object: such a reply counts as an unknown package.
std::optional<PackageDocument> parseDocument(const QByteArray &body, QString *error = nullptr);

// The requirements as shown: a text stays as it is; a list is written as Python writes a list
// of texts ("['alpha (>=1.0)', \"beta ; extra == 'full'\"]", "[]" for none).
QString requirementsShown(const PackageFacts &facts);

// The paragraphs of the description box, first to last. installedVersion is set for a package
// that is installed (it adds the installed-version paragraph and an empty pair after it).
// Every paragraph is plain text.
QStringList descriptionParagraphs(const PackageFacts &facts, const QString &projectPage,
                                  const std::optional<QString> &installedVersion);

} // namespace packages
