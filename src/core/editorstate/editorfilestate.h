#pragma once

#include <QString>

#include <memory>

#include "configuration.h"
#include "diskstate.h"

// An editor's file and settings: the tab's file name, what the tab last read or wrote on disk,
// and the copy of the settings read when the editor was made, with the sizes taken from it.
// The file name and its disk state change together, through setFile only.
class EditorFileState
{
public:
    // Reads the settings. Throws ConfigError when a setting it needs is missing or not a whole
    // number.
    EditorFileState();

    std::unique_ptr<Configuration> c; // the editor's own settings copy, read at construction
    int pointSize = 0;                // code font size, points
    int tabWidthSetting = 0;          // indentation width, characters (the widget keeps its own)

    // The tab's file; null for a new document.
    const QString &fileName() const { return m_fileName; }
    // The file's content as this tab last read or wrote it; unknown for a new document.
    const documentio::DiskState &disk() const { return m_disk; }
    // The tab now stands for `fileName` (null: a new document), whose content on disk is `disk`
    // (unknown when the tab never read or wrote that file).
    void setFile(const QString &fileName, const documentio::DiskState &disk);

    // The path of the help-keyword file, from the settings copy.
    QString helpKeywordFile() const;
    // The tab's text once the document differs from its file: the file's name (or, for a new
    // document, the tab's text) followed by "*"; a text that holds a "*" already stays as it is.
    QString unsavedTabText(const QString &tabText) const;

    // Python's int() on a settings text (optional sign, surrounding white space); throws
    // ConfigError naming `what` otherwise.
    static int wholeNumber(const QString &text, const char *what);

private:
    QString m_fileName;
    documentio::DiskState m_disk;
};
