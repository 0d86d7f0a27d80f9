#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace outlinescan {

// The outline of a UTF-8 text in one pass over its bytes: 1-based line number -> stripped line,
// for every line that, stripped, begins with "class " or "def ". Lines and white space are
// Python's (str.splitlines, str.strip), so the result is the outline of the decoded text.
QMap<int, QString> outline(const char *text, int length);

// The outline kept from one change to the next; always equal to outline() of the current text,
// but after a change only the lines around it are read again.
class Index
{
public:
    void rebuild(const char *text, int length);
    // One change: `removed` bytes at `pos` were replaced by `inserted` bytes; `text` is the text
    // after the change. Only valid on an index that describes the text before the change.
    void edit(int pos, int removed, int inserted, const char *text, int length);

    const QStringList &code() const { return m_code; } // stripped lines, ascending line order
    const QList<int> &lines() const { return m_lines; } // their 1-based line numbers
    QMap<int, QString> toMap() const;

private:
    std::vector<int> m_starts; // the first byte of every line, as str.splitlines() cuts them
    QStringList m_code;
    QList<int> m_lines;
};

} // namespace outlinescan
