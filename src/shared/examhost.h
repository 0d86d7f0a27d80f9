#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

#include "diskstate.h"

class QObject;
class QWidget;

// What the exam window needs of the main window that opened it.
class ExamHost
{
public:
    virtual ~ExamHost() = default;
    // Refreshes the exam list and badge with the current token; may throw (the caller reports).
    virtual void refreshExamImage() = 0;
    // The exam window is closing: activeExamWindow becomes none when it is this window, and
    // openExam becomes none unless keepOpenExam.
    virtual void examWindowClosed(QWidget *window, bool keepOpenExam) = 0;

    // The document tabs, for the start's checks: the tab count and the current index (-1: none).
    virtual int editorTabCount() const = 0;
    virtual int currentEditorIndex() const = 0;
    // The current editor's whole text; none while no editor is open.
    virtual std::optional<QString> currentEditorText() const = 0;
    // The current editor, which the exam holds from its start (none while no editor is open).
    virtual QObject *currentEditor() const = 0;
    // That editor's whole text; none when it is no longer one of the window's editors.
    virtual std::optional<QString> editorText(const QObject *editor) const = 0;
    // That editor's file; empty for a document never saved (or an editor that went).
    virtual QString editorFileName(const QObject *editor) const = 0;
    // What that editor's tab knows of its file (read or last written); unknown by default.
    virtual documentio::DiskState editorDiskState(const QObject *) const { return {}; }
    // The learner's token now (a sign-in renewed during the exam); null when the host has none
    // (the window then sends with the token it was opened with).
    virtual QString currentToken() const { return QString(); }
    // The exam wrote the editor's text to path (its answer file): the editor's file becomes path
    // with that disk state and tooltip, through its file state; when the file holds the editor's
    // text as a save writes it, its tab is marked saved as after a save.
    virtual void examWroteEditorFile(QObject *editor, const QString &path, const documentio::DiskState &disk) = 0;
    // The submission ends the open exam: openExam becomes none.
    virtual void clearOpenExam() = 0;
    // The main window's buttons that the floating countdown must leave free (Run, the exam icon
    // with its badge, the avatar), global, as they stand on the screen now.
    virtual QList<QRect> keepClearAreas() const { return {}; }
};
