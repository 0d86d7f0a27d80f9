#pragma once

#include <QString>
#include <QtGlobal>

// The run's error file: whatever the run leaves there is the run's error output. Each run has
// its own, "hata-<run id>.txt", so that a run's poll never takes the report of another run (of
// another window, or of a program that outlived its window). It lives in a private per-user
// folder under the system temporary folder (mode 0700), so no other user can plant text or a
// link in it.
namespace errorfile {

// Larger error output keeps only its last part (the traceback is at the end).
constexpr qint64 kMaxErrorBytes = 1024 * 1024;

// The private folder under `tempBase` (talvo-<uid>), created with mode 0700 when missing.
// An existing entry that is a symbolic link, not a folder, or owned by another user is refused:
// empty result and a Turkish error. A folder of ours with wider permissions is narrowed.
QString privateFolderIn(const QString &tempBase, QString *error);
// The same under the system temporary folder.
QString privateFolder(QString *error);
// A run id may name a file: letters, digits and "-", at most 64 of them.
bool validRunId(const QString &runId);
// privateFolder() + "/hata-<runId>.txt"; empty when the folder is refused or the id is not valid.
QString errorFilePath(const QString &runId, QString *error);

// The run's files left in `folder` by runs nobody polls any more (their window closed or was
// replaced): error files, marks and the launcher's half-written names, last changed before
// `olderThanSecs` seconds ago. A poll takes its report within moments, so such files belong to
// no live run. The shared "hata.txt" of earlier versions goes the same way. Links are removed,
// never followed. Returns how many were removed.
int removeStaleRunFiles(const QString &folder, qint64 olderThanSecs);
constexpr qint64 kStaleRunFileSecs = 60 * 60;

// The error file of a run, its two marks and its facts; the run's poll is over.
void removeRunFiles(const QString &errorFile);

// Deletes the error file of an earlier run when it is there (a link is removed itself, never
// followed). True when no file is left.
bool removeErrorFile(const QString &path, QString *error = nullptr);

// The marks that the run launcher leaves beside the error file: one when the learner's program
// starts, one when it has ended (after its error report, if any, is in place). Each holds the id
// of its run, so that a program of an earlier run that ends late marks nothing of this one.
QString startMarkPath(const QString &errorFile); // errorFile + ".start"; empty for empty
QString endMarkPath(const QString &errorFile);   // errorFile + ".end"; empty for empty
// True when `markPath` is a regular file (a link counts as none) holding `runId`.
bool markSeen(const QString &markPath, const QString &runId);

enum class State {
    Missing, // no regular file (a link counts as none)
    Empty,   // size 0: left in place
    Text,    // read and deleted
    Failed   // could not be read or deleted: left in place, tried again later
};
struct Taken {
    State state = State::Missing;
    QString text; // "\r\n" and "\r" read as "\n"; invalid UTF-8 replaced
};
// One look at the error file: reads it whole (without following a link), deletes it, and
// gives its text; the text is acted upon only once it is deleted.
Taken take(const QString &path, qint64 maxBytes = kMaxErrorBytes);

} // namespace errorfile
