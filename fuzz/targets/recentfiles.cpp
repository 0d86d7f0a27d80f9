// The recent-files store recents.json: the lists' reading, and a recording and a removal over
// whatever the file holds (a damaged store is set aside and started afresh).
#include "fuzztarget.h"

#include <QFile>

#include "recentmanager.h"

TALVO_FUZZ_TARGET(recentfiles)
{
    fuzz::home();
    static RecentManager *rm = [] {
        auto *m = new RecentManager;
        m->removeFailed = [] {};
        m->now = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9)); };
        return m;
    }();
    const QByteArray input = fuzz::bytes(data, size);

    fuzz::writeFile(rm->jsonFile, input);
    const RecentListing listing = recentstore::readEntries(rm->jsonFile);
    for (const RecentEntry &e : listing.entries)
        recentstore::shorten(e.filepath, 40, 37);
    rm->removeItem(QStringLiteral("/ev/ogrenci/yok.py"));

    fuzz::writeFile(rm->jsonFile, input);
    const QString added = QStringLiteral("/ev/öğrenci/ödev.py");
    const bool ok = rm->addItem(QStringLiteral("ödev.py"), added);
    FUZZ_CHECK(ok);
    // A damaged store is kept aside whole; it goes again here, so that the next damaged store
    // takes the same name instead of the first free one of a growing row.
    if (QFile::exists(rm->jsonFile + QStringLiteral(".bozuk"))) {
        QFile aside(rm->jsonFile + QStringLiteral(".bozuk"));
        FUZZ_CHECK(aside.open(QIODevice::ReadOnly) && aside.readAll() == input);
        aside.close();
        aside.remove();
    }
    QFile f(rm->jsonFile);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly));
    const std::optional<orderedjson::Json> store = orderedjson::parse(f.readAll());
    FUZZ_CHECK(store && store->is_object() && store->contains("files"));
    const orderedjson::Json &files = store->at("files");
    // A foreign store of more than ten entries loses one per recording, as the store's rule has it.
    FUZZ_CHECK(files.is_array() && !files.empty());
    int found = 0;
    for (const orderedjson::Json &entry : files)
        found += entry.is_object() && entry.value("filepath", orderedjson::Json()) == orderedjson::toStd(added);
    FUZZ_CHECK(found >= 1);
}
