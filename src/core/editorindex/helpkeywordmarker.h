#pragma once

#include <QPair>
#include <QString>
#include <QUrl>
#include <QVector>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "keywordmarks.h"

// Which words of an editor's text carry the help marker, and which page each opens: the
// help-keyword list, the changes since the last marking pass, the occurrences found and the
// table of their starts. Drawing the marks is the editor's; this says where they go. After a
// single change only the bytes around it are searched again; the result is always that of a
// search of the whole text for every keyword.
class HelpKeywordMarker
{
public:
    // Help keyword -> page, in the file's order.
    using KeywordList = QVector<QPair<QString, QString>>;

    // The help-keyword file (a JSON object of keyword -> page). Only text values name a page and
    // empty keywords are left out. On failure the list is empty and `error` (when given) says why.
    static KeywordList load(const QString &path, QString *error = nullptr);
    // The page of a keyword: the last entry of the list that names it; empty when none does.
    static QString pageOf(const KeywordList &keywords, const QString &keyword);
    // Address of a help page: the help folder + page, as a local-file URL (a "#part" stays a fragment).
    static QUrl helpPageUrl(const QString &helpFolder, const QString &page);

    // Called before each change of the text: `removed` bytes at `pos` go, `inserted` bytes come;
    // `lengthNow` is the text's length before it.
    void noteChange(int pos, int removed, int inserted, int lengthNow);
    // Changes recorded since the last pass.
    int pendingChanges() const { return m_changes.size(); }
    // The recorded changes, all made by one action, taken as the one change they add up to
    // (`removed` bytes at `pos` of the text before the first of them, `inserted` bytes now), so
    // that the next pass searches around it instead of the whole text.
    void mergePending(int pos, int removed, int inserted);

    // What a marking pass draws anew: when `whole`, every mark of the text is cleared; otherwise
    // those in [from, to). Then `occurrences` (start, byte length) are marked.
    struct Pass {
        bool whole = false;
        int from = 0;
        int to = 0;
        std::vector<std::pair<int, int>> occurrences;
    };
    // The pass over the text as it is now (UTF-8 bytes) with this keyword list; forgets the
    // recorded changes.
    Pass pass(const KeywordList &keywords, const char *bytes, int length);

    // Start byte of a marked keyword -> keyword, as the last pass left them.
    const std::map<int, QString> &table() const;
    // The keyword whose marked occurrence holds byte position pos: the recorded start nearest at
    // or before pos, when pos lies inside that word; empty otherwise.
    QString keywordAt(int pos) const;

private:
    struct TextChange {
        int pos;
        int removed;
        int inserted;
    };
    KeywordMarks m_marks;
    KeywordList m_keywords;   // the list the marks were found with
    bool m_built = false;
    QVector<TextChange> m_changes; // since the last pass, in order
    int m_lengthBefore = 0;        // the text's length before the first of them
    mutable std::optional<std::map<int, QString>> m_table; // table() until the next pass
};
