#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// What a tab knows of its file on disk: the content it read or last wrote, so that a save can
// tell whether someone else (another window, another editor) wrote the file in between.
namespace documentio {

struct DiskState {
    bool known = false;   // false for a document that was never read from or written to a file
    QString path;         // the file it describes: a tab moved to another file knows nothing of it
    qint64 size = -1;     // bytes
    qint64 mtimeMs = -1;  // modification time when read or written, ms since the epoch
    QByteArray hash;      // SHA-256 of the content
    bool wrote = false;   // the content was written by this state's owner, not only read
};

// The state after reading or writing `bytes` at `path` (the time is taken from the disk now).
DiskState diskStateOf(const QString &path, const QByteArray &bytes);

enum class DiskChange {
    Same,     // the file holds what the tab knows (also after a touch that kept the content)
    Changed,  // another content is on disk
    Missing,  // the file is gone
};

// Compares the file with what the tab knows. An unknown state (a new document, or a state of
// another path) is Same. Equal
// size and time count as Same only when the content hash agrees too; an unreadable file whose
// size or time differ counts as Changed.
DiskChange diskChange(const DiskState &known, const QString &path);

// A name beside `path` that no file holds yet: "ad (2).py", "ad (3).py", ... (the suffix goes
// before the last extension; a name without one gets it at the end). A name `taken` says is in
// use (an open tab's file that was removed behind the program) is skipped too.
QString keepBothName(const QString &path, const std::function<bool(const QString &)> &taken = {});

} // namespace documentio
