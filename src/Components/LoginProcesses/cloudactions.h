#pragma once

#include <QString>

#include <functional>

class AccountHost;
class QTabWidget;
class QsciScintilla;
class RecentManager;

// The entries of the cloud box's three actions, with the account state they need handed in:
// whether the learner is signed in and the bearer token of that sign-in. The account popup's
// uploadCloud, teacherUpCloud and downloadCloud run them. Each runs to its end, modal dialogs and
// messages included, and never throws. GUI thread only.
namespace cloudactions {

// The result code of an upload or a teacher send: 0 nothing for the main window to reflect
// (also every refusal of the entry), 1 the document was saved as a new box file that the
// editor's filename now names, 2 the service refused that new box file. savedInPlace, when given,
// tells whether a named document's text was written over its file. saveOver, when given, is the
// main window's save of a named document over its file, as Ctrl+S does it (with its question
// when the file changed on disk); true when the file then holds the editor's text, and nothing is
// sent otherwise.
using SaveOver = std::function<bool(QsciScintilla *)>;
int uploadCloud(bool loginOk, const QString &token, QsciScintilla *textpad, const QString &log,
                bool *savedInPlace = nullptr, const SaveOver &saveOver = {});
int teacherUpCloud(bool loginOk, const QString &token, QsciScintilla *textpad, bool *savedInPlace = nullptr,
                   const SaveOver &saveOver = {});

// Lists the cloud files; a file the list dialog wrote is opened through the main window.
void downloadCloud(bool loginOk, const QString &token, AccountHost *parent);

// The main window's side (its tab set and recent files) of an upload or a teacher send of
// `editor`, a tab of notebook, which had a file before the
// action when hadFile: 1 names its tab after the new box file and records it among the recent
// files; 2 for a document that had no file removes the refused box file, unnames the document
// again and marks its tab unsaved, so closing it still asks. A file that cannot be removed stays
// the document's file (its tab then names it), and a critical box gives its path and the reason.
// A document that had a file and was saved over it (savedInPlace) gets its tab named after the
// file without the unsaved mark, whatever the service answered.
void reflectResult(QTabWidget *notebook, RecentManager *recent, QsciScintilla *editor, bool hadFile, int result,
                   bool savedInPlace = false);

// Opens the box folder in the system's file manager ("explorer" for the system tag "windows",
// "xdg-open" otherwise), making it with its parents first, without waiting for it. Throws when
// the folder cannot be found or made; a file manager that cannot start or fails is told in a
// message box (folderopener).
void openBoxFolder(const QString &systemTag);

// A critical message box with the text (shown literally).
void dialog_critical(const QString &text);

} // namespace cloudactions
