#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// A learner's file written in place (its folder takes no new file, so no temporary copy fits
// beside it) is never left cut: its old and new content wait in a private journal until the new
// content is on disk, the old goes back into the file on a failure the save sees, and a save that
// a kill or a power cut stopped half-way is completed with the new content at the next start (or
// when another window reads the file first): that is what the learner saved.
namespace savejournal {

// The folder of the journals, mode 0700: the user's state folder of the program, which a reboot
// leaves ($XDG_STATE_HOME/talvo, or ~/.local/state/talvo), or, only when that cannot be made or
// written, the private per-user folder of the run's error file in the temporary folder. Empty,
// with error set, when neither can be used safely.
QString folder(QString *error = nullptr);

// Writes `bytes` over the existing file at `path` in place: the free space is checked first, the
// old and the new content are kept in the journal, the new content is written, flushed and
// synced, then the journal goes. On failure the old content is written back and reason (Turkish)
// gives the real cause; false.
bool writeInPlace(const QString &path, const QByteArray &bytes, QString *reason);

// Writes `bytes` over the file at `path` (or makes it) through a temporary copy beside it that
// takes the file's place once whole (QSaveFile). While it runs, the journal names the copy, so that
// a kill between the copy and its rename leaves nothing unnamed: the next start completes the save
// or keeps the copy in the box folder (see restoreInterrupted). On failure reason (Turkish) says
// why; false.
bool writeReplacing(const QString &path, const QByteArray &bytes, QString *reason);

// Journals left by an interrupted save, at start-up before any file is read (in the state
// folder and in the temporary one). A save through a temporary copy that a kill stopped before the
// rename is completed when the file still holds what it held before the save, its old content kept
// as below; otherwise what was saved goes to the box folder, "ad (kaydettiğiniz hâli).py", and the
// file stays (a named temporary copy cut with no whole copy left is kept as
// "ad (yarıda kalan kaydı).py"); the temporary copy goes. For a save in place: a file that holds
// what a cut write of that save leaves (the
// new content's first part over the old, or nothing of it yet) gets the new content whole, and
// the old content is kept as a copy in the box folder, "ad (kaydedilmeden önceki hâli).py". A
// file that holds anything else was written after the save: it stays, and the saved content
// ("ad (kaydettiğiniz hâli).py") and the old one are kept as copies; so are they when the file is
// gone or its old copy is damaged (a journal of an older version kept no new content: only the
// old then). Copies go to the journals' folder only when the box folder cannot be used, and are
// moved to the box folder at a later start. Every copy is named in one Turkish sentence per file
// (completed, kept, or could not be settled); a journal whose new content is whole in the file is
// dropped silently, one held by a save running in another window is left.
QStringList restoreInterrupted();

// Before a file is read: a journal of it that a save cut in another window left (that window is
// gone) is settled as restoreInterrupted settles it, and sentence says so. Busy while that save
// still runs. Nothing when the file has no journal.
enum class BeforeRead { Nothing, Settled, Busy };
BeforeRead settleBeforeRead(const QString &path, QString *sentence);

// What the start-up box says for the sentences of restoreInterrupted (empty for none).
QString restoredMessage(const QStringList &sentences);

// For tests: the system's answers replaced, each only when set.
struct Faults {
    // Whether a folder takes new files (the choice between the atomic and the in-place write).
    std::function<bool(const QString &folder)> folderTakesNewFiles;
    // Free bytes on the device that holds a folder.
    std::function<qint64(const QString &folder)> bytesAvailable;
    // Before each piece of the new content, with the bytes written so far: 0 goes on, an errno
    // value fails the write as the system would, kAbandon stops as a kill would (nothing is
    // cleaned up or written back).
    std::function<int(qint64 written)> beforePiece;
    // On the road through a temporary copy: before each piece of it, with the bytes written so far,
    // and once more when it is whole, before it takes the file's place (a test's child kills
    // itself there).
    std::function<void(qint64 written)> whileCopying;
};
constexpr int kAbandon = -1;
void setFaultsForTests(const Faults &faults);
const Faults &faults();

} // namespace savejournal
