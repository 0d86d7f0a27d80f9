#pragma once

#include <QFont>
#include <QMap>
#include <QObject>
#include <QPixmap>

#include "completionindex.h"

class CodeEditor;
class CompletionList;
class QKeyEvent;
class WordListIndex;

// The editor's autocompletion list (see CompletionList), opened, followed and accepted as the
// editor library's list was. The library opens a new list window for every letter of a word and
// destroys the one before: the list here is made once and refilled. What it offers, selects and
// inserts, where it shows and which keys it takes follow the library's list as the editor
// configures it (the word list alone as source, no fill-up or stop characters, hidden when
// nothing matches, closed when the caret goes back to where it opened, five rows shown).
class EditorCompletion : public QObject
{
    Q_OBJECT
public:
    enum class ListKey { Passed, Taken, Deletes };

    // Both outlive it (they are the editor and its member).
    EditorCompletion(CodeEditor &editor, WordListIndex &words);

    bool isActive() const { return m_shown; }
    void cancel();
    // A picture of the entries, given to the editor library too.
    void registerImage(int id, const QPixmap &image);
    // A typed character: runs the library's own handling (call tips, indentation) with the
    // library's list kept closed, then drives this list.
    void onCharAdded(int ch);
    // Before the editor handles a key: what the list does with it (Taken: nothing else does).
    ListKey keyPressed(const QKeyEvent *event);
    // After the editor handled it.
    void keyHandled(ListKey key);
    // Before the text changes (`removed` bytes go or `inserted` come at `pos`), whatever changes it.
    void textChanging(int pos, int removed, int inserted);

private:
    void start(bool checkThreshold);
    void show(int typed, const CompletionIndex::Result &words);
    bool followsWord(); // selects the first entry of the typed word; closes when none
    void selectFollowedRow(int row); // the row the list stands on as it follows the word
    bool rowChosen() const;          // whether the learner moved the list off that row
    QByteArray typedWord(); // the word's bytes from its start to the caret
    int matchingRow();  // the first entry of the typed word; -1 when none
    // Whether the typed word is a word already: an entry of the list, wherever it stands in it,
    // or a name elsewhere in the file (one too short for the list among them).
    bool typedIsWhole();
    bool wordBeforeCaret(); // whether the caret stands after the word's start, on its line
    void accept();
    ListKey listKey(const QKeyEvent *event);
    ListKey chooseBy(int rows); // moves the selection by the learner's key
    QFont font();

    CodeEditor &e;
    WordListIndex &m_words;
    CompletionList *m_list = nullptr; // made when first shown, a child of the editor
    bool m_shown = false;
    int m_at = 0;    // the caret's position when the list was filled
    int m_typed = 0; // bytes of the word typed before it then
    int m_fills = 0; // times the list was filled
    bool m_keyChosen = false; // the selected row was chosen with the keys, not followed
    int m_followedRow = -1;   // the row selected as the list followed the word
    QMap<int, QPixmap> m_images;
};
