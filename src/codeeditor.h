#pragma once

#include <Qsci/qsciscintilla.h>

#include <QFont>
#include <QMap>
#include <QPixmap>
#include <QRegion>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "bracemarks.h"
#include "completionindex.h"
#include "editorcompletion.h"
#include "editorfilestate.h"
#include "editorrepaint.h"
#include "helpkeywordmarker.h"
#include "outlinescan.h"
#include "wordlistindex.h"

class EditorHost;
class PythonLexer;
class QAction;
class QsciAPIs;

// The Python source editor of every document tab. The document is UTF-8 (code page 65001), so
// every position is a byte offset into the text's UTF-8 bytes; line/index pairs count characters.
// Runs on the GUI thread only. What needs no widget is the core's: the file and settings
// (EditorFileState, which the editor alone changes), the help-keyword marking (HelpKeywordMarker)
// and the completion word index (WordListIndex).
class CodeEditor : public QsciScintilla
{
    Q_OBJECT
    // Read by the error list and the cloud dialogs, which know editors only as QsciScintilla.
    Q_PROPERTY(QString filename READ filename)

    // The first member: the others are made from the settings it reads.
    EditorFileState state;

public:
    static const QString comment_string; // "#"
    static const QString line_ending;    // "\n"

    // A line range of the comment toggling: (first line, last line), 0-based, first <= last.
    using LineRange = std::pair<int, int>;

    // Throws ConfigError when a setting it needs is missing or not a whole number.
    // A missing or malformed help-keyword file leaves the editor without help links.
    explicit CodeEditor(QWidget *parent = nullptr);
    ~CodeEditor() override;

    // --- file ---
    // The settings copy and the file, as the editor holds them.
    const EditorFileState &fileState() const { return state; }
    // The tab's file; null for a new document.
    QString filename() const { return state.fileName(); }
    // The file's content as this tab last read or wrote it.
    const documentio::DiskState &disk() const { return state.disk(); }
    // The one change of the file: the name and what is on disk under it, together; fileChanged
    // follows. Invokable for the dialogs that know the editor only as QsciScintilla.
    Q_INVOKABLE void setFile(const QString &fileName, const documentio::DiskState &disk);

    // --- state ---
    QPointer<QWidget> mainWindow;     // the window given at construction, when it is an EditorHost
    bool debugging = false;           // true while the dead-code dialog runs for this editor
    QFont codeFont;                   // family from the settings, fixed pitch, pointSize points
    bool breakpoint = false;
    std::optional<int> breakpointLine; // 1-based line of the breakpoint marker
    QString styleName;                // null until the Python style is applied, then "Python"
    QPointer<QsciAPIs> autocomplete;  // the current autocompletion word list
    QStringList keywords;             // keyword pieces + the seven fixed words of the last rebuild
    QVector<QPair<QString, QString>> valueList; // help keyword -> page, in the file's order
    // Start byte of a marked help keyword -> keyword (current text); made from the marks when
    // asked for, as it changes with every key.
    const std::map<int, QString> &wordDict() const { return helpMarks.table(); }
    QString helpKeywordError;         // why the help-keyword file could not be used; empty when fine

    // Context-menu actions, in menu order.
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *sepAction1 = nullptr;
    QAction *cutAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *pasteAction = nullptr;
    QAction *sepAction2 = nullptr;
    QAction *selectAllAction = nullptr;
    QAction *sepAction3 = nullptr;
    QAction *breakpointAction = nullptr;
    QAction *styleCheckAction = nullptr; // the style check of the code view, reachable here
    QAction *sepAction4 = nullptr;
    QAction *terminalAction = nullptr;
    QAction *commentUncommentAction = nullptr;

    // --- operations ---
    // Many edits in one go (replace all): between the two calls the editor library's notices of
    // each insertion and deletion are held back, and endEdits does once what they would have done
    // (textChanged: the unsaved mark and the help-keyword marks; linesChanged; the kept outline and
    // count). Undo still records every edit on its own. Calls nest; GUI thread only.
    Q_INVOKABLE void beginEdits();
    Q_INVOKABLE void endEdits();
    // Replaces the text, marks the help keywords, and has the word index read it (a large text on
    // a worker thread).
    void setText(const QString &text) override;
    void indicatorFill();                        // help-keyword marking pass over the whole text
    static QString checkPath(QString path);
    PythonLexer *getLexer() const;

    void setPythonStyle();
    void setPythonAutocomplete();
    void setFold();
    void unsetFold();
    void resetBreakpoint();
    void updateCodeView(const QString &text = QString());
    // The word list follows the text as it is now: the word index reads again the lines changed
    // since its last rebuild (a large part of the text is read on a worker thread; until it is
    // ready the list offers the keywords and the words near the caret).
    void updateAutoComplete();
    // The same, as Return asks for it.
    void updateAutoCompleteLater();
    // Whether the word index holds the text of the last rebuild (no worker is reading it).
    bool wordIndexReady() const { return words.ready(); }
    const CompletionIndex &wordListIndex() const { return words.index(); }
    void setPythonPrintStyle();
    void setNoneAutocomplete();
    void resetPythonPrintStyle();

    void toggle_commenting();
    QVector<LineRange> get_selections() const;
    static bool merge_test(const QVector<LineRange> &selections);
    static QVector<LineRange> merge_selections(const QVector<LineRange> &selections);
    void set_commenting(int arg_from_line, int arg_to_line,
                        QString (CodeEditor::*func)(const QString &, int) const);
    QString _comment(const QString &line, int indent_level) const;
    QString _uncomment(const QString &line, int indent_level) const;

    // The help keyword whose marked occurrence holds byte position pos: the recorded start
    // nearest at or before pos, when pos lies inside that word; empty otherwise.
    QString helpKeywordAt(int pos) const { return helpMarks.keywordAt(pos); }
    // len() of text(), kept from change to change while the document is plain UTF-8 without NUL
    // bytes; otherwise counted from the document's bytes each time.
    int characterCount();

    // The autocompletion list. It is the editor's own (see CompletionList), opened, followed and
    // accepted as the editor library's list was; these stand for the library's functions of the
    // same names, which know only that list.
    bool isListActive() const { return completion.isActive(); }

    // Brace matching (see BraceMarks): its margin of lines, its two indicators and the braces
    // it marked last.
    static constexpr int kBraceMarginLines = BraceMarks::kMarginLines;
    static constexpr int kMatchedBraceIndicator = BraceMarks::kMatchedIndicator;
    static constexpr int kUnmatchedBraceIndicator = BraceMarks::kUnmatchedIndicator;
    std::pair<int, int> markedBraces() const { return braceMarks.marked(); }
    void cancelList() { completion.cancel(); }

    // Address of a help page: the help folder + page, as a local-file URL (a "#part" stays a fragment).
    static QUrl helpPageUrl(const QString &helpFolder, const QString &page)
    {
        return HelpKeywordMarker::helpPageUrl(helpFolder, page);
    }

    // The autocompletion entries of a rebuild, in the order they are added (each ends in "?1").
    static QStringList wordListEntries(const QStringList &keywordPieces, const QString &text)
    {
        return WordListIndex::wordListEntries(keywordPieces, text);
    }
    // The keyword pieces: keyword set 1 split at single blanks, then the seven fixed words.
    static QStringList keywordPieces(const char *set1) { return WordListIndex::keywordPieces(set1); }

signals:
    // After every setFile: the tab set follows it with the tab's text and tooltip.
    void fileChanged();

public slots:
    // Receives every accepted autocompletion entry; the tab editors write it to the activity log.
    virtual void messenger(const QString &text);

    void onFocusIn();
    void onIndicatorReleased(int line, int index, Qt::KeyboardModifiers keys);
    void onTextChanged();
    void onMarginClicked(int margin, int line, Qt::KeyboardModifiers modifiers);
    void undoContext();
    void redoContext();
    void cutContext();
    void copyContext();
    void pasteContext();
    void getContext();
    void breakpointContext();
    void styleCheckContext();
    void termContext();
    void commentUncommentContext();

protected:
    void keyReleaseEvent(QKeyEvent *e) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void initUi(QWidget *parent);
    void loadHelpKeywords();
    void applyPythonColours();
    // The window as a host; none without one.
    EditorHost *host() const;
    void showStatus(const QString &text) const;
    int lineEndPosition(int line) const;
    QString lineWithoutEnd(int line) const;
    QString lineEndOf(int line) const;

    void recordChange(int position, int modificationType, const char *text, int length, int, int, int,
                      int, int, int);
    std::vector<long> indicatorSettings() const; // style, colours, alpha, under of every indicator
    std::vector<long> indicatorLook;             // the settings the last marking pass left
    HelpKeywordMarker helpMarks;
    // The outline of the current text, kept from change to change once a key release asked for it.
    outlinescan::Index outline;
    bool outlineKept = false;

    // A typed character (or Backspace, Delete) acts without the editor library's notices of
    // insertion and deletion (see typeCharacter); what they would have done is done here afterwards.
    void typeCharacter(QKeyEvent *event);
    void libraryKeyPress(QKeyEvent *event); // the library's key handling, characters beyond the BMP included
    // Margin 0 widens beyond lineNumberWidth (the width it was given) when the largest line
    // number at the current zoom needs more, and goes back to it when it needs less.
    void fitLineNumberMargin();
    int lineNumberWidth = 0;
    int textEdits = 0; // changes of the text so far (insertions and deletions)
    struct Insertion {
        int pos;
        int length;
    };
    std::optional<int> keptCharacters; // none: not kept
    // The change's bytes in the document (from pos, length bytes), counted for keptCharacters;
    // none when they or their edges would break it (forgets the kept count).
    std::optional<int> charactersAt(int pos, int length);
    int editsHeld = 0;          // depth of beginEdits
    long maskBeforeEdits = 0;   // the notice mask that endEdits restores
    int editsBeforeHeld = 0;    // textEdits when beginEdits began
    int linesBeforeHeld = 0;
    bool noticesHeld = false;
    QVector<Insertion> heldInsertions; // insertions made while the notice was held, in order
    QVector<Insertion> heldDeletions;  // deletions made while the notice was held, in order
    // The held changes as one: the length before them, their first byte, the bytes after them
    // none of them touched.
    int heldLengthBefore = 0;
    int heldStart = 0;
    int heldTail = 0;
    bool changedAfterHeld = false;     // a deletion came after the last of them

    // The word list's index; it reads the document through a ScintillaText.
    WordListIndex words;
    EditorCompletion completion{*this, words}; // the autocompletion list (see isListActive)
    EditorRepaint repaint{*this};
    BraceMarks braceMarks{*this, [this] { return textEdits; }, [this] { return repaint.painting(); }};
};
