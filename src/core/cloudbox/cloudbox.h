#pragma once

#include <QByteArray>
#include <QString>

// The window-free rules of the cloud box: the names its files get, which names from the web
// service may be written into the box folder, and the writes themselves. Any thread; the program
// calls them on the GUI thread.
namespace cloudbox {

// The box file name for a typed name: the text before its first "." (all of it when it has none)
// followed by ".py" ("odev.txt" -> "odev.py", ".x" -> ".py"). Blanks stay.
QString boxFileName(const QString &typed);

// Whether a typed name holds a path separator ("/" or "\"); such a name is refused, so a new box
// file is always made directly in the box folder.
bool hasSeparator(const QString &typed);

// The text after the last "/" of a path (the whole text when it holds none).
QString baseName(const QString &path);

// Whether a name from the service is one plain file name: not "", "." or "..", no "/" or "\",
// no NUL. Only such a name may be joined to the box folder.
bool isPlainFileName(const QString &name);

// The local path of a listed cloud file: boxFolder (with its trailing "/") followed by the name,
// or an empty text when the name is not plain or the path would not lie directly in the box
// folder (checked on the canonical folder, so a symbolic link cannot lead out of it).
QString boxFilePath(const QString &boxFolder, const QString &name);
// Why a listed name was not written into the box folder (not plain, or its path would lie
// outside the folder): a reason that trying again does not change.
QString refusedNameText(const QString &name);

struct WriteResult {
    bool ok = false;
    QString error;  // Turkish, when !ok
};

// Writes a new box file with the document's bytes; refuses when anything already exists at the
// path, so an existing box file is never replaced.
WriteResult createBoxFile(const QString &path, const QByteArray &bytes);

// Writes downloaded bytes unchanged, atomically: a replaced file is either wholly old or wholly
// new. The caller has asked before replacing anything. Bytes past the request helper's reply cap
// (webrequest::kMaxReplyBytes) are refused and nothing is written.
WriteResult writeDownload(const QString &path, const QByteArray &bytes);

} // namespace cloudbox
