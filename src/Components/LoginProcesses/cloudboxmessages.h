#pragma once

#include <QString>

#include <exception>

#include "diskstate.h"

class QsciScintilla;

// Texts and small helpers shared by the cloud box's dialogs. GUI thread only.
namespace cloudboxmessages {

extern const QString separatorInName;  // a typed box name holding "/" or "\"
extern const QString editorGone;       // the tab was closed while the dialog was open
extern const QString downloadFailed;   // a download's failure that trying again later may mend
// A download's failure for its box. Where trying again later may help (no connection, the service
// or a gateway failing or busy) downloadFailed, then why on a line of its own; where it cannot (a
// missing file, a refused name, a full disk, a file past the cap) the reason stands alone.
QString downloadFailedBecause(const QString &reason, bool laterMayHelp);
// A teacher send whose outcome is open: the service may have stored it (its reply was lost, or a
// gateway answered); the reason follows on a line of its own.
QString assignmentMayHaveArrived(const QString &reason);

// Outside text (a service description, an error naming a path) for a message box that detects
// rich text: shown literally, whatever tags or entities it holds; a long one as longtext::forBox
// gives it.
QString plainForBox(const QString &text);
// "<b>Başarılı!<br></b>" followed by the text with its "{}" replaced by the escaped name.
QString success(const QString &text, const QString &name);
// The teacher send's portal message, the one link the program puts in a box.
QString portalMessage(const QString &portalHost);
// The file of a tab's editor, which the cloud dialogs know only as a QsciScintilla: its
// "filename" property (null for a new document).
QString documentFile(const QsciScintilla *editor);
// Ties the tab's editor to `path` (null: a new document again), whose content on disk is `disk`
// (unknown when nothing was written there).
void setDocumentFile(QsciScintilla *editor, const QString &path, const documentio::DiskState &disk);
// Last resort of a slot: the caller's place and the error on standard error, its text in a
// critical box, or in the status bar when even the box cannot be shown.
void report(const std::exception &e, const char *file = __builtin_FILE(), int line = __builtin_LINE());

} // namespace cloudboxmessages
