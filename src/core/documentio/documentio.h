#pragma once

#include <QString>

#include "diskstate.h"
#include "pystr.h"

// Reading and writing the learner's source files, and the folders the file dialogs start in.
// No widgets; every function may run on any thread, but the program calls them on the GUI thread.
namespace documentio {

// The one-line example program (22 characters, 23 bytes in UTF-8, no line end).
extern const QString exampleText;
// The file name the example program is proposed under.
extern const QString exampleFileName;

struct ReadResult {
    bool ok = false;
    QString text;   // the file's text with CR LF and lone CR turned into LF; a BOM stays as U+FEFF
    QString error;  // a Turkish sentence naming the file, when !ok
    QString notice; // a Turkish sentence the learner must read: a cut save of the file was settled
    DiskState disk; // what was read, for the check before the next save over it
};

// Reads a whole file as strict UTF-8. A missing file, a folder, an unreadable file, bytes that
// are not UTF-8 and a NUL byte (which the editor cannot hold) each give an error and no text.
// A save of the file cut in another window (its journal left behind) is settled first, and the
// notice says so; while such a save still runs, nothing is read.
ReadResult readDocument(const QString &path);

// Writes the text as UTF-8 without a BOM and without any change of line ends, atomically (the
// old file stays whole when the write fails), or for a writable file in a folder that takes no
// new files in place through the save journal (the old content comes back on any failure).
// Returns false and sets error (Turkish, the real cause) on failure; written gets the state of
// the file after a write that succeeded (marked as written).
bool writeDocument(const QString &path, const QString &text, QString *error = nullptr);
// The same for text already encoded (the editor's own UTF-8 bytes, a byte-order mark included).
bool writeDocumentBytes(const QString &path, const QByteArray &utf8, QString *error = nullptr,
                        DiskState *written = nullptr);

// Position of the first byte that breaks UTF-8, or -1 (see pystr::firstInvalidUtf8).
using pystr::firstInvalidUtf8;

// The path made absolute against the current working folder and cleaned ("." and ".." resolved);
// an empty path stays empty. Symbolic links are kept.
QString absoluteFileName(const QString &path);

// Whether two names denote one file: their canonical paths (symbolic links, "." and ".."
// resolved) are equal; for a name whose file does not exist, the links in its way are followed
// (a link whose target was removed denotes that target) and its folder's canonical path is used.
// Case-insensitive on Windows. Two empty names are no file.
bool sameFile(const QString &a, const QString &b);

// The last path component: after the last "/", on Windows also after the last backslash.
QString fileNamePart(const QString &path, const QString &platform);

// The path with ".py" appended unless it already ends in exactly ".py" (case-sensitive).
QString withPyExtension(const QString &path);

struct FolderResult {
    bool ok = false;
    QString path;
    QString error;  // Turkish, when !ok
};

// The learner's documents folder, the one rule behind every box folder, for the platform name
// ("Windows", "Linux", ...): USERPROFILE + "/Documents" on Windows; on Linux what
// "xdg-user-dir DOCUMENTS" prints (run without a shell), falling back, when the command is
// missing, fails, prints nothing or prints the home folder itself (user folders not configured),
// to HOME + "/Belgeler" for a Turkish (tr_TR) messages locale and HOME + "/Documents" otherwise;
// HOME + "/Documents" on other platforms.
FolderResult documentsFolder(const QString &platform);

// The language-and-territory part ("tr_TR" of "tr_TR.UTF-8@euro") of the messages locale the
// environment names: the first set one of LC_ALL, LC_MESSAGES and LANG, read from the
// environment itself so that a locale that is not installed still counts. Empty for C/POSIX.
QString messagesLocaleTerritory(const QByteArray &lcAll, const QByteArray &lcMessages, const QByteArray &lang);
QString messagesLocaleTerritory();

// The box folder "TalvoKutu" inside the documents folder (Windows: with a trailing "/"), created
// with its missing parents when nothing exists at that path.
FolderResult boxFolder(const QString &platform);

// The cloud box's folder: the same "TalvoKutu" with "/" separators and a trailing "/"
// (USERPROFILE's backslashes turned into "/"). When nothing exists at that path it is created one
// level deep: a missing documents folder is an error, never created. No box folder exists on a
// platform other than Windows and Linux.
FolderResult cloudBoxFolder(const QString &platform);

struct ExamplePath {
    QString folder;  // the proposed folder, absolute and cleaned, native separators
    QString file;    // folder + separator + "merhabadunya.py"
};

// The example program's proposed place: USERPROFILE (Windows) or HOME (elsewhere) followed by
// "/Documents/TalvoKutu"; on Windows every separator becomes a backslash. Not created here.
ExamplePath exampleProposedPath(const QString &platform);

} // namespace documentio
