/*
 * Keeps the list of recently opened files in a JSON store of the form {"files": [...]}. Recording
 * and removal each load the whole store, change the parsed JSON and write all of it back, so
 * nothing is cached between calls. Listing reads through a stricter check, since a shown entry
 * needs three text fields. A store that was read but has the wrong form is renamed and a fresh one
 * started, while a file that cannot be read is left where it is. Order comes from the entries'
 * date texts, parsed into comparable keys.
 */
#include "recentmanager.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "failure.h"
#include "pystr.h"
#include "savefile.h"

using orderedjson::Json;

// The message is stored as UTF-8, which is why the catch blocks decode what() with fromUtf8.
RecentError::RecentError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

namespace {

// Used both as the bytes of a new file and, parsed, as the store addItem goes on with after
// setting a damaged file aside.
const QByteArray emptyStore = QByteArrayLiteral("{\"files\": []}");

// The store file as read: a value, or why not. A damaged file is one that was read but does not
// hold a store (bad bytes, bad JSON, the wrong shape); a file that cannot be read is not damaged.
struct Loaded {
    std::optional<Json> store;
    QString error;
    bool damaged = false;
};

// Fills error on failure but never store or damaged, so a file that is locked or forbidden is not
// taken for a damaged one and renamed.
Loaded readBytes(const QString &path, QByteArray *bytes)
{
    Loaded r;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("%1 açılamadı: %2").arg(path, file.errorString());
        return r;
    }
    *bytes = file.readAll();
    // readAll() can return part of the file when reading breaks off, so the error state is the
    // only sign that the bytes are incomplete.
    if (file.error() != QFileDevice::NoError)
        r.error = QStringLiteral("%1 okunamadı: %2").arg(path, file.errorString());
    return r;
}

// A store whose entries all carry the fields named: recording needs "filepath" and
// "opendate", removal only "filepath".
Loaded parseStore(const QByteArray &bytes, bool needOpenDate)
{
    Loaded r;
    // Set before the checks so that every early return below reports damage; only a store that
    // passes them all clears it.
    r.damaged = true;
    // Python's reader refuses a byte-order mark; nlohmann would skip it silently.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        r.error = QStringLiteral("Beklenmeyen UTF-8 BOM");
        return r;
    }
    QString why;
    std::optional<Json> value = orderedjson::parse(bytes, &why);
    if (!value) {
        r.error = why;
        return r;
    }
    // The order matters: contains() must come before [], because [] on a non-const object would
    // insert a missing "files" as null.
    if (!value->is_object() || !value->contains("files") || !(*value)["files"].is_array()) {
        r.error = QStringLiteral("Son kullanılan dosyalar listesi değil: \"files\" dizisi yok");
        return r;
    }
    for (const Json &entry : (*value)["files"]) {
        if (!entry.is_object() || !entry.contains("filepath")) {
            r.error = QStringLiteral("Kayıt eksik: \"filepath\" alanı gerekli");
            return r;
        }
        if (needOpenDate && !entry.contains("opendate")) {
            r.error = QStringLiteral("Kayıt eksik: \"filepath\" ve \"opendate\" alanları gerekli");
            return r;
        }
    }
    r.damaged = false;
    r.store = std::move(value);
    return r;
}

Loaded loadStore(const QString &path, bool needOpenDate = true)
{
    QByteArray bytes;
    Loaded r = readBytes(path, &bytes);
    if (!r.error.isEmpty())
        return r;
    return parseStore(bytes, needOpenDate);
}

// The comparison is exact text: "/a/b" and "/a/./b" are two entries. A filepath that is not text
// matches nothing.
bool samePath(const Json &entry, const QString &path)
{
    const auto it = entry.find("filepath");
    return it != entry.end() && it->is_string() && orderedjson::toQString(*it) == path;
}

} // namespace

RecentManager::RecentManager()
{
    jsonFile = c.getHomeDir() + c.getJsonPath(QStringLiteral("recentJson"));
}

// Replaces whatever the file holds with an empty list, so callers that want to keep a store must
// check that none exists first. Throws RecentError when the write fails.
void RecentManager::createRecentJson()
{
    QString reason;
    if (!savefile::write(jsonFile, emptyStore, &reason))
        throw RecentError(QStringLiteral("%1 yazılamadı: %2").arg(jsonFile, reason));
}

bool RecentManager::setAside(QString *error)
{
    QString target = jsonFile + QStringLiteral(".bozuk");
    // exists() follows links and says no for a dangling one, hence the extra isSymLink() test.
    // With ".bozuk" and ".bozuk2" taken, the target becomes ".bozuk3", so earlier copies are kept.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = jsonFile + QStringLiteral(".bozuk%1").arg(n);
    if (!QFile::rename(jsonFile, target)) {
        *error = QStringLiteral("%1 kenara alınamadı").arg(jsonFile);
        return false;
    }
    m_setAside = target;
    return true;
}

// Returns true only once the store is written. Every failure, thrown or returned, goes through the
// failed lambda, which prints it and tells the reporter, so no exception derived from
// std::exception leaves this method.
bool RecentManager::addItem(const QString &pFileName, const QString &pFilePath)
{
    // The builtins stand as default arguments so that they give the line of each failed(...) call,
    // not the line of the lambda.
    const auto failed = [](const QString &why, const char *file = __builtin_FILE(), int line = __builtin_LINE()) {
        recentstore::printError(why, file, line);
        recentstore::reportNotKept(why);
        return false;
    };
    try {
        if (!QFileInfo::exists(jsonFile))
            createRecentJson();
        Loaded loaded = loadStore(jsonFile);
        if (!loaded.store) {
            if (!loaded.damaged)
                return failed(loaded.error);
            recentstore::printError(loaded.error);
            // A damaged or foreign file would make every later recording fail: keep it under
            // another name and start a fresh store with this entry.
            QString why;
            if (!setAside(&why))
                return failed(why);
            loaded.store = Json::parse(emptyStore.constData());
        }
        Json &store = *loaded.store;
        Json &files = store["files"];

        // Taken once, before the search, so an updated entry and a new one are stamped in the same
        // way.
        datetime = formatOpenDate(now());
        bool found = false;
        for (Json &entry : files) {
            if (samePath(entry, pFilePath)) {
                entry["opendate"] = orderedjson::toStd(datetime);
                found = true;
                break;
            }
        }
        // Sorting must come before the erase below, which drops the last element as the oldest.
        // With a limit of 10 and ten entries, the tenth goes and the new one makes ten again.
        sortNewestFirst(files);
        if (!found) {
            if (int(files.size()) >= limit)
                files.erase(files.size() - 1);
            Json entry = Json::object();
            entry["filename"] = orderedjson::toStd(pFileName);
            entry["filepath"] = orderedjson::toStd(pFilePath);
            entry["opendate"] = orderedjson::toStd(datetime);
            files.push_back(std::move(entry));
            sortNewestFirst(files);
        }
        QString reason;
        if (!savefile::write(jsonFile, serialize(store), &reason))
            return failed(QStringLiteral("%1 yazılamadı: %2").arg(jsonFile, reason));
        return true;
    } catch (const std::exception &e) {
        return failed(QString::fromUtf8(e.what()));
    }
}

// Reads strictly first and looks for damage only after an error. A numeric "opendate" fails the
// strict reading but passes parseStore, so the file stays in place; a missing one counts as damage
// and the file is set aside. Throws RecentError if the first store cannot be created.
RecentListing RecentManager::listEntries()
{
    if (!QFileInfo::exists(jsonFile))
        createRecentJson();
    RecentListing out = recentstore::readEntries(jsonFile);
    if (out.error.isEmpty())
        return out;
    QByteArray bytes;
    Loaded loaded = readBytes(jsonFile, &bytes);
    if (loaded.error.isEmpty())
        loaded = parseStore(bytes, true);
    if (!loaded.damaged)
        return out; // unreadable, or a store with an entry the lists cannot show
    out.damaged = true;
    // readEntries keeps the entries it read before the bad one; they must not be shown as part of
    // a list that is being replaced.
    out.entries.clear();
    QString why;
    if (!setAside(&why)) {
        out.error += QStringLiteral("; ") + why;
        return out;
    }
    out.setAside = m_setAside;
    try {
        createRecentJson();
    } catch (const RecentError &e) {
        TALVO_REPORT(e);
        out.error += QStringLiteral("; ") + e.message(); // addItem starts the store later
    }
    return out;
}

// Asks only for "filepath", so an entry without a date does not block removal. The first match is
// erased; when none matches, the store is still written and the result is true. A missing file is
// a failure here, not a reason to create one.
bool RecentManager::removeItem(const QString &pFilePath)
{
    QString error;
    try {
        Loaded loaded = loadStore(jsonFile, false);
        if (loaded.store) {
            Json &files = (*loaded.store)["files"];
            for (size_t i = 0; i < files.size(); ++i) {
                if (samePath(files[i], pFilePath)) {
                    files.erase(i);
                    break;
                }
            }
            QString reason;
            if (savefile::write(jsonFile, serialize(*loaded.store), &reason))
                return true;
            error = QStringLiteral("%1 yazılamadı: %2").arg(jsonFile, reason);
        } else {
            error = loaded.error;
        }
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        error = QString::fromUtf8(e.what());
    }
    if (removeFailed)
        removeFailed();
    else
        recentstore::printError(error);
    return false;
}

// Empties the whole list once, without looking at whether the files exist. The preference moves
// from "first" to "second" only after the empty store is written, so a failed write is tried again
// on the next call.
void RecentManager::removeAllItemNotExist()
{
    if (c.config.get(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent")) != QLatin1String("first"))
        return;
    try {
        createRecentJson();
        c.updateConfig(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent"), QStringLiteral("second"));
    } catch (const std::exception &e) {
        recentstore::printError(QString::fromUtf8(e.what()));
        recentstore::reportNotKept(QString::fromUtf8(e.what()));
    }
}

QString RecentManager::formatOpenDate(const QDateTime &moment)
{
    // The C locale: the system locale may write digits the reader does not take (Arabic-Indic).
    return QLocale::c().toString(moment, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

std::optional<std::array<int, 6>> RecentManager::parseOpenDate(const QString &text)
{
    // "D/M/YYYY h:m:s" (one or two digits, the year four), read by hand: the list is sorted at
    // every start, and a regular expression would map the pattern engine for the session. A
    // final line feed is allowed, as "$" allowed it.
    QStringRef rest(&text);
    if (rest.endsWith(QLatin1Char('\n')))
        rest.chop(1);
    const char after[6] = {'/', '/', ' ', ':', ':', '\0'};
    const int widest[6] = {2, 2, 4, 2, 2, 2};
    const int narrowest[6] = {1, 1, 4, 1, 1, 1};
    int fields[6] = {};
    int at = 0;
    for (int f = 0; f < 6; ++f) {
        int digits = 0;
        // Digits are taken up to the field's width, so "123/1/2024 ..." reads 12 and then fails
        // because "3" is not "/".
        while (at < rest.size() && digits < widest[f] && rest.at(at) >= QLatin1Char('0') && rest.at(at) <= QLatin1Char('9')) {
            fields[f] = fields[f] * 10 + (rest.at(at).unicode() - '0');
            ++digits;
            ++at;
        }
        if (digits < narrowest[f])
            return std::nullopt;
        if (after[f] == '\0') {
            if (at != rest.size())
                return std::nullopt;
        } else if (at >= rest.size() || rest.at(at) != QLatin1Char(after[f])) {
            return std::nullopt;
        } else {
            ++at;
        }
    }
    std::array<int, 6> v{};
    // "5/3/2024 9:07:00" gives the fields 5, 3, 2024, 9, 7, 0 and the result {2024, 3, 5, 9, 7,
    // 0}. With the largest unit first, comparing the arrays compares the moments.
    const int order[6] = {2, 1, 0, 3, 4, 5}; // year, month, day, hour, minute, second
    for (int i = 0; i < 6; ++i)
        v[size_t(i)] = fields[order[i]];
    // QDate refuses days that do not exist, such as 31/2/2024.
    if (!QDate(v[0], v[1], v[2]).isValid() || v[3] > 23 || v[4] > 59 || v[5] > 59)
        return std::nullopt;
    return v;
}

void RecentManager::sortNewestFirst(Json &files)
{
    struct Keyed {
        std::array<int, 6> key;
        Json entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(files.size());
    for (Json &entry : files) {
        std::array<int, 6> key{}; // an unreadable date is older than every real one
        key[0] = -1;
        if (entry.is_object()) {
            const auto it = entry.find("opendate");
            if (it != entry.end() && it->is_string()) {
                if (const auto parsed = parseOpenDate(orderedjson::toQString(*it)))
                    key = *parsed;
            }
        }
        keyed.push_back({key, std::move(entry)});
    }
    // Being stable, the sort keeps entries of the same second in their stored order, so a new
    // entry appended last stays behind an older one with an equal date.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) { return a.key > b.key; });
    // Starts as an array rather than null, so an empty list is still written as [] and passes the
    // "files" check on the next load.
    Json sorted = Json::array();
    for (Keyed &k : keyed)
        sorted.push_back(std::move(k.entry));
    files = std::move(sorted);
}

QByteArray RecentManager::serialize(const Json &store)
{
    return orderedjson::dumpPython(store, -1, true);
}

// Once the old file is set aside, the text gives its new name without the folder instead of the
// error.
QString RecentListing::notice() const
{
    if (error.isEmpty())
        return QString();
    if (!setAside.isEmpty())
        return QStringLiteral("Son kullanılan dosyalar listesi okunamadı, yeni bir liste başlatıldı. "
                              "Eski liste %1 olarak saklandı.")
            .arg(QFileInfo(setAside).fileName());
    return QStringLiteral("Son kullanılan dosyalar listesi okunamadı: %1").arg(error);
}

namespace recentstore {

// Never changes the file. At the first entry that cannot be shown it stops with an error, leaving
// the earlier entries in the result.
RecentListing readEntries(const QString &jsonFile)
{
    RecentListing out;
    QByteArray bytes;
    Loaded loaded = readBytes(jsonFile, &bytes);
    if (!loaded.error.isEmpty()) {
        out.error = loaded.error;
        return out;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        out.error = QStringLiteral("Beklenmeyen UTF-8 BOM");
        return out;
    }
    QString why;
    const std::optional<Json> value = orderedjson::parse(bytes, &why);
    if (!value) {
        out.error = why;
        return out;
    }
    if (!value->is_object() || !value->contains("files") || !(*value)["files"].is_array()) {
        out.error = QStringLiteral("Son kullanılan dosyalar listesi değil: \"files\" dizisi yok");
        return out;
    }
    for (const Json &entry : (*value)["files"]) {
        // Each contains() guards the [] after it, since [] on a const object requires the key to
        // exist.
        const bool whole = entry.is_object() && entry.contains("filename") && entry["filename"].is_string()
                           && entry.contains("filepath") && entry["filepath"].is_string()
                           && entry.contains("opendate") && entry["opendate"].is_string();
        if (!whole) {
            out.error = QStringLiteral("Kayıt gösterilemiyor: \"filename\", \"filepath\" ve \"opendate\" metin olmalı");
            return out;
        }
        out.entries.push_back({orderedjson::toQString(entry["filename"]), orderedjson::toQString(entry["filepath"]),
                               orderedjson::toQString(entry["opendate"])});
    }
    return out;
}

QString shorten(const QString &text, int maxLength, int keep)
{
    if (pystr::length(text) <= maxLength)
        return text;
    // Cutting by code points keeps a character outside the 16-bit range from being split in its
    // surrogate pair. The text must have at least keep code points.
    const QVector<uint> points = text.toUcs4();
    return QString::fromUcs4(points.constData(), keep) + QStringLiteral("...");
}

namespace {
std::function<void(const QString &)> &reporter()
{
    // A function-local static is built on first use, so a reporter can be set during another
    // file's static initialisation.
    static std::function<void(const QString &)> r;
    return r;
}
} // namespace

void setFailureReporter(std::function<void(const QString &)> report)
{
    reporter() = std::move(report);
}

QString notKeptMessage(const QString &why)
{
    return QStringLiteral("Son kullanılan dosyalar listesi kaydedilemedi: %1").arg(why);
}

// Without a reporter the text is dropped here; the callers above have already printed the reason.
void reportNotKept(const QString &why)
{
    if (reporter())
        reporter()(notKeptMessage(why));
}

void printError(const QString &text, const char *file, int line)
{
    std::fprintf(stdout, "error: %s\n", text.toUtf8().constData());
    // Flushed at once, so the line is not held in the buffer when stdout is a pipe or a file.
    std::fflush(stdout);
    failure::report(file, line, text);
}

} // namespace recentstore
