#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

#include "configuration.h"
#include "orderedjson.h"

// Failure of the recent-files store that its callers see (createRecentJson).
class RecentError : public std::runtime_error
{
public:
    explicit RecentError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// One entry as the lists show it.
struct RecentEntry {
    QString filename;
    QString filepath;
    QString opendate;
};

// What a list reads from the store file: the entries in stored order up to the first one that
// cannot be shown, and the reason it stopped (empty when it read them all).
struct RecentListing {
    QVector<RecentEntry> entries;
    QString error;
    bool damaged = false; // the file was read but holds no store
    QString setAside;     // where listEntries moved the damaged file; empty when it stayed
    // The learner's one line about a store that could not be read; empty when it was read.
    QString notice() const;
};

// The recent-files store over recents.json: at most `limit` entries, newest first, written as
// one ASCII line. It keeps nothing of the list between calls; every operation reads the whole
// file and writes it back whole (atomically). Two stores over one file are fine on one thread.
// GUI thread only (it prints to standard output).
class RecentManager
{
public:
    // Reads its own settings copy; throws ConfigError when the store's key is missing.
    RecentManager();

    const int limit = 10;
    Configuration c;
    QString jsonFile;  // program folder + getJsonPath("recentJson"), fixed now
    QString datetime;  // the opendate text of the latest addItem

    // Clock of the recordings (local time); tests replace it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // Runs when removeItem fails, before it returns false; the windows show their message box
    // here. Without one the failure is printed as "error: {0}".
    std::function<void()> removeFailed;

    // Writes the empty store {"files": []}; throws RecentError when the file cannot be written.
    void createRecentJson();
    // Records the file as used now. Never throws; prints "error: {0}" on failure and reports it
    // (recentstore::setFailureReporter). A store that
    // does not parse or is not a store (a damaged or foreign file) is moved aside to a
    // "<name>.bozuk" file and a fresh store holding this entry takes its place.
    bool addItem(const QString &pFileName, const QString &pFilePath);
    // What the recent lists show: the store's entries, the store created empty when missing
    // (a RecentError when that fails). A damaged store is moved aside as addItem does and a
    // fresh empty one takes its place; the listing then says where the old one went.
    RecentListing listEntries();
    // Removes the first entry with exactly this path and writes the store back (also when
    // nothing matched). False after a failure, which removeFailed has reported.
    bool removeItem(const QString &pFilePath);
    // The first-run reset: with the flag "first" in its settings copy, empties the store and sets
    // the flag to "second". A missing flag throws ConfigError; write failures are printed.
    void removeAllItemNotExist();

    // The file that the last set-aside moved the damaged store to (empty when none).
    QString setAsidePath() const { return m_setAside; }

    // "%d/%m/%Y %H:%M:%S" of a local time.
    static QString formatOpenDate(const QDateTime &moment);
    // The moment an opendate text denotes as (year, month, day, hour, minute, second); none for a
    // text that is no such date. Fields of one or two digits are read, as strptime reads them.
    static std::optional<std::array<int, 6>> parseOpenDate(const QString &text);
    // Orders entries newest first, stably; an entry without a readable opendate counts as oldest.
    static void sortNewestFirst(orderedjson::Json &files);
    // The store's bytes: Python's json.dumps with its default separators and ASCII escapes.
    static QByteArray serialize(const orderedjson::Json &store);

private:
    QString m_setAside;
    bool setAside(QString *error);
};

namespace recentstore {
// Reads the store file as the recent lists do (no reset, no creation).
RecentListing readEntries(const QString &jsonFile);
// The shortened texts of the history popup: more than maxLength code points become the first
// keep code points followed by "...".
QString shorten(const QString &text, int maxLength, int keep);
// Writes "error: {0}" with the text to standard output, and the caller's file and line with it
// to standard error.
void printError(const QString &text, const char *file = __builtin_FILE(), int line = __builtin_LINE());
// Where the learner is told that a recording was not kept (the main window's status bar); unset,
// the failure is only printed. addItem and the first-run reset report through it.
void setFailureReporter(std::function<void(const QString &)> report);
// The Turkish line of such a failure, and its report.
QString notKeptMessage(const QString &why);
void reportNotKept(const QString &why);
} // namespace recentstore
