#pragma once

#include <QString>

class QsciScintilla;

// What the account dialogs need of the main window: its bearer token, its exam badge, the
// opening of a file the cloud box downloaded and the save of a document before it is sent.
class AccountHost
{
public:
    virtual ~AccountHost() = default;
    // The token of the signed-in learner for this run; a null text signs out.
    virtual void setAccountToken(const QString &token) = 0;
    // Refreshes the exam list and badge with the current token; may throw (the caller reports).
    virtual void refreshExamImage() = 0;
    // Opens a file the cloud box wrote, as the start page's "Aç" does with a chosen one.
    virtual void openCloudFile(const QString &path) = 0;
    // Saves a named document over its file before it is sent, as Ctrl+S does (asking when the
    // file changed on disk); true when the file then holds the editor's text.
    virtual bool saveOverFile(QsciScintilla *editor) = 0;
};
