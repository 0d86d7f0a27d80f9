#pragma once

#include <QString>
#include <QStringList>

#include <tuple>

// The style check: pycodestyle over one saved file, with its library defaults (default report
// format, default ignore list, 79 columns; only the learner's own user configuration can change
// them), run in Debian's isolated Python, and the parse of its text report into line, column and
// text of each finding. GUI thread; the check is synchronous.
class PyCodeChecker
{
public:
    using Lists = std::tuple<QStringList, QStringList, QStringList>; // lineList, cursorList, textList

    // filename: the file's name relative to folder (the result dialog passes the base name);
    // folder: where the check runs, the current folder when empty. Nothing runs yet.
    explicit PyCodeChecker(const QString &filename, const QString &folder = QString());

    // The report text: one finding a line, "name:line:column: CODE message\n". A file that cannot
    // be read gives one E902 finding at 1:1. Throws checkertool::CheckerError when pycodestyle is
    // missing or fails.
    QString getString() const;

    // Parses a report: pieces at "\n", the last piece dropped; each piece gives its line, its
    // column and the rest after the column's ":" (leading blank and any ":" in the message kept).
    // When filename is given, a piece must begin with filename + ":", so a ":" inside the name
    // does not count as a separator; otherwise the name ends at the first ":". Pieces that do not
    // have the report's form (digits for line and column) are left out.
    static Lists getListFromString(const QString &text, const QString &filename = QString());

    const QString &filename() const { return m_filename; }

private:
    QString m_filename;
    QString m_folder;
};
