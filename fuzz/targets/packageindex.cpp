// The package index's JSON document of one package: its facts, its releases in the order the
// version list shows them, the description paragraphs.
#include "fuzztarget.h"

#include "naturalorder.h"
#include "packagedocument.h"
#include "packagename.h"
#include "pipcommand.h"

TALVO_FUZZ_TARGET(packageindex)
{
    QString error;
    const std::optional<packages::PackageDocument> doc = packages::parseDocument(fuzz::bytes(data, size), &error);
    if (!doc) {
        FUZZ_CHECK(!error.isEmpty());
        return;
    }
    const QStringList versions = naturalorder::newestFirst(doc->releases);
    FUZZ_CHECK(versions.size() == doc->releases.size());
    for (int i = 1; i < versions.size(); ++i)
        FUZZ_CHECK(naturalorder::compare(versions.at(i - 1), versions.at(i)) >= 0);
    packages::requirementsShown(doc->facts);
    packages::descriptionParagraphs(doc->facts, QStringLiteral("https://pypi.org/project/x/"), std::nullopt);
    packages::descriptionParagraphs(doc->facts, QStringLiteral("https://pypi.org/project/x/"), doc->facts.version);
    packages::normalize(doc->facts.name);
    for (const QString &v : versions)
        if (packages::isValidVersion(v) && packages::isValidName(doc->facts.name))
            FUZZ_CHECK(pip::installArguments(doc->facts.name, v).size() == 5);
}
