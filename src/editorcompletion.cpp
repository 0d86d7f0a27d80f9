/*
 * Drives one reusable autocompletion list from the typed character to the inserted word.
 * onCharAdded follows the word or calls start, which looks words up and passes them to show;
 * keyPressed then moves, accepts or closes the list, and keyHandled finishes what a deleting key
 * began. The word's start is not stored but is m_at - m_typed, in bytes, and textChanging must
 * hear of each change before it happens to keep that place right. m_shown tells whether the list
 * is open, and most paths test it first.
 */
#include "editorcompletion.h"

#include <Qsci/qsciabstractapis.h>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexer.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>

#include <algorithm>

#include "codeeditor.h"
#include "completionlist.h"
#include "scintillatext.h"

EditorCompletion::EditorCompletion(CodeEditor &editor, WordListIndex &words)
    : e(editor)
    , m_words(words)
{
}

EditorCompletion::ListKey EditorCompletion::keyPressed(const QKeyEvent *event)
{
    // With the list closed, keys pass without touching m_list, which is null until the first show.
    return m_shown ? listKey(event) : ListKey::Passed;
}

void EditorCompletion::keyHandled(ListKey key)
{
    // m_shown is tested again because handling the key may itself have closed the list, for
    // instance through textChanging.
    if (key == ListKey::Deletes && m_shown) {
        // Back past where the list opened closes it; otherwise it follows the shorter word.
        const int caret = int(e.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
        // With m_at 10 and m_typed 3, the word starts at 7. After two more letters the caret is at
        // 12; Backspace to 11 narrows the list, and Backspace to 10 closes it if cancelling at the
        // start is configured. Without that setting it closes only below 7.
        if (caret < m_at - m_typed || (e.SendScintilla(QsciScintillaBase::SCI_AUTOCGETCANCELATSTART) && caret <= m_at))
            cancel();
        else
            followsWord();
    }
}

void EditorCompletion::textChanging(int pos, int removed, int inserted)
{
    if (!m_shown)
        return;
    // The word's place follows the text before it (an insertion, undo or redo elsewhere); the
    // list closes when its start goes. A place left behind would have its choice replace the
    // bytes from there to the caret: other lines, half a character.
    const int start = m_at - m_typed;
    // Only m_at moves, and the start moves with it. For a word starting at 20, removing 5 bytes at
    // 10 shifts the start to 15, while removing 5 at 17 reaches past 20 and closes the list. A
    // removal at or after the start leaves the place alone.
    if (removed > 0 && pos < start) {
        if (pos + removed > start) {
            cancel();
            return;
        }
        m_at -= removed;
    }
    // What is typed at the caret belongs to the word, even where the word starts.
    if (inserted > 0
        && (pos < start
            || (pos == start && m_typed > 0 && pos != long(e.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)))))
        m_at += inserted;
}

// Needed before a choice is inserted, because accept deletes everything from the word's start to
// the caret. The caret can have been moved since the list was filled, and on a later line that
// range would take in whole lines.
bool EditorCompletion::wordBeforeCaret()
{
    const int start = m_at - m_typed;
    const long caret = e.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    return start >= 0 && caret >= start
           && e.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, ulong(start))
                  == e.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, ulong(caret));
}

namespace {

constexpr int kListRows = 5;          // rows shown before the list scrolls
constexpr int kListDefaultWidth = 100; // the library's narrowest list, pixels

} // namespace

// Can be called at any time, even before the list exists. It leaves m_at and m_typed as they are,
// and accept relies on this: it works out the range to replace after calling here.
void EditorCompletion::cancel()
{
    m_shown = false;
    if (m_list && m_list->isVisible())
        m_list->hide();
    if (m_list && m_list->count() > 0)
        m_list->setEntries({}, m_images);
}

void EditorCompletion::registerImage(int id, const QPixmap &image)
{
    e.registerImage(id, image);
    // Kept here as well because every fill of the list is given this map. Registering an id again
    // replaces its picture.
    m_images.insert(id, image);
}

void EditorCompletion::onCharAdded(int ch)
{
    // The list follows the word as the character goes in, whatever else happens. Its row is
    // selected once the character is in, unless the list is filled anew meanwhile: a row far down
    // a long list costs the rows above it.
    int follow = -1;
    if (m_shown) {
        follow = matchingRow();
        if (follow < 0)
            cancel();
    }
    // start may refill the list through show, which selects its own row. The row found above
    // belongs to the earlier entries, so a changed count makes the guard below leave the selection
    // alone. The guard runs at each return that follows.
    const int fills = m_fills;
    const auto selectFollowed = qScopeGuard([&] {
        if (follow >= 0 && m_shown && m_fills == fills)
            selectFollowedRow(follow);
    });
    // With text selected, or the caret at the very start of the document, there is no word to
    // complete.
    const long pos = e.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    if (pos != long(e.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND)) || pos == 0)
        return;
    QsciLexer *lex = e.lexer();
    const QStringList separators = lex ? lex->autoCompletionWordSeparators() : QStringList();
    const QString typed = QChar(ch);
    // A separator of several characters is recognised by its last one: with "->" configured,
    // typing ">" counts.
    const bool startsContext = std::any_of(separators.cbegin(), separators.cend(),
                                           [&](const QString &s) { return s.endsWith(typed); });
    // A separator ends the word the open list was following, so that list is closed and a new
    // context begins. This path returns before the library's own handler runs.
    if (m_shown && startsContext) {
        cancel();
        start(false);
        return;
    }
    const QsciScintilla::AutoCompletionSource source = e.autoCompletionSource();
    // With no source set, the library's handler opens no list of its own. The direct call has
    // finished by the time the source is put back. The handler is a private slot of QsciScintilla,
    // hence the call by name.
    e.setAutoCompletionSource(QsciScintilla::AcsNone);
    QMetaObject::invokeMethod(&e, "handleCharAdded", Qt::DirectConnection, Q_ARG(int, ch));
    e.setAutoCompletionSource(source);
    if (e.isCallTipActive()) {
        cancel(); // a shown call tip closes the list
        return;
    }
    if (source == QsciScintilla::AcsNone)
        return;
    // After a separator the word is still empty, so the threshold is not asked. A word character
    // opens a list only when the threshold is at least 1 and the word has reached it.
    if (startsContext)
        start(false);
    else if (e.autoCompletionThreshold() >= 1 && completionwords::isWordCharacter(uint(ch), e.wordCharacters()))
        start(true);
}

// Each early return leaves a list that is already open as it was, since onCharAdded has already
// made it follow the word or closed it.
void EditorCompletion::start(bool checkThreshold)
{
    QsciLexer *lex = e.lexer();
    const int caret = int(e.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    const auto charAt = [this](int p) { return char(e.SendScintilla(QsciScintillaBase::SCI_GETCHARAT, p)); };
    const QStringList context = completionwords::context(
        charAt, caret, QByteArray(e.wordCharacters()), lex ? lex->autoCompletionWordSeparators() : QStringList());
    if (context.isEmpty())
        return;
    // Counted in UTF-8 bytes because Scintilla positions are byte offsets: "é" counts as 2, here
    // and against the threshold. show subtracts this number from the caret to find where the word
    // starts.
    const int typed = context.last().toUtf8().size();
    if (checkThreshold && typed < e.autoCompletionThreshold())
        return;
    CompletionIndex::Result found;
    const QsciScintilla::AutoCompletionSource source = e.autoCompletionSource();
    // The lexer's API set only decides whether words are offered; the words themselves come from
    // m_words.
    if ((source == QsciScintilla::AcsAll || source == QsciScintilla::AcsAPIs) && lex && lex->apis())
        found = m_words.lookup(ScintillaText(e), context);
    if (found.count == 0)
        return;
    show(typed, found);
}

QFont EditorCompletion::font()
{
    // The list shows the default style's font as the library realises it: zoom included.
    const long nameLength = e.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, QsciScintillaBase::STYLE_DEFAULT, 0L);
    // The call without a buffer returns the name's length, and the extra byte holds the
    // terminating zero.
    QByteArray name(int(std::max(0L, nameLength)) + 1, '\0');
    e.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, QsciScintillaBase::STYLE_DEFAULT, name.data());
    // Sizes are in hundredths of a point and zoom is in whole points: 1050 with zoom 2 gives 1250,
    // or 12.5 points. A strongly negative zoom is stopped at 2 points below.
    long size = e.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZEFRACTIONAL, QsciScintillaBase::STYLE_DEFAULT)
                + long(e.SendScintilla(QsciScintillaBase::SCI_GETZOOM)) * QsciScintillaBase::SC_FONT_SIZE_MULTIPLIER;
    size = std::max(size, long(2 * QsciScintillaBase::SC_FONT_SIZE_MULTIPLIER));
    QFont f;
    switch (e.SendScintilla(QsciScintillaBase::SCI_GETFONTQUALITY) & QsciScintillaBase::SC_EFF_QUALITY_MASK) {
    case QsciScintillaBase::SC_EFF_QUALITY_NON_ANTIALIASED: f.setStyleStrategy(QFont::NoAntialias); break;
    case QsciScintillaBase::SC_EFF_QUALITY_ANTIALIASED: f.setStyleStrategy(QFont::PreferAntialias); break;
    default: f.setStyleStrategy(QFont::PreferDefault); break;
    }
    f.setFamily(QString::fromUtf8(name.constData()));
    f.setPointSizeF(double(size) / QsciScintillaBase::SC_FONT_SIZE_MULTIPLIER);
    f.setItalic(e.SendScintilla(QsciScintillaBase::SCI_STYLEGETITALIC, QsciScintillaBase::STYLE_DEFAULT) != 0);
    const long weight = e.SendScintilla(QsciScintillaBase::SCI_STYLEGETWEIGHT, QsciScintillaBase::STYLE_DEFAULT);
    // Scintilla's weights are sorted into Qt's named ones: 400 becomes Normal and 700 Bold. A
    // negative value is a Qt weight with its sign turned, so -75 gives 75.
    int qtWeight;
    if (weight < 0)
        qtWeight = int(-weight);
    else if (weight <= 200)
        qtWeight = QFont::Light;
    else if (weight <= QsciScintillaBase::SC_WEIGHT_NORMAL)
        qtWeight = QFont::Normal;
    else if (weight <= 600)
        qtWeight = QFont::DemiBold;
    else if (weight <= 850)
        qtWeight = QFont::Bold;
    else
        qtWeight = QFont::Black;
    f.setWeight(qtWeight);
    return f;
}

// The order matters: the word's place is recorded before it is matched, and the font and entries
// are set before the list is measured.
void EditorCompletion::show(int typed, const CompletionIndex::Result &words)
{
    e.SendScintilla(QsciScintillaBase::SCI_CALLTIPCANCEL);
    if (!m_list) {
        m_list = new CompletionList(&e);
        connect(m_list, &CompletionList::chosen, this, &EditorCompletion::accept);
    }
    const int caret = int(e.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    m_at = caret;
    m_typed = typed;
    QWidget *view = e.viewport();
    const QRect client = view->rect();
    const auto location = [this](int p) {
        return QPoint(int(e.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, long(p))),
                      int(e.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, long(p))));
    };
    // The list lines up with the first letter of the word, not with the caret.
    QPoint pt = location(caret - typed);
    // The screen's free area around the word, in the view's coordinates.
    double boundsTop = client.top();
    // The view's own area serves when no screen is found at the word.
    double boundsBottom = client.top() + client.height();
    if (const QScreen *screen = QApplication::screenAt(view->mapToGlobal(pt))) {
        const QRect free = screen->availableGeometry();
        if (free.height() > 0) {
            boundsTop = view->mapFromGlobal(free.topLeft()).y();
            boundsBottom = boundsTop + free.height();
        }
    }
    // A word near the right edge scrolls the view first, as far as the narrowest list needs.
    if (pt.x() >= client.width() - kListDefaultWidth) {
        const long offset = e.SendScintilla(QsciScintillaBase::SCI_GETXOFFSET);
        // In a view 400 wide with no scroll offset, a word at x 350 is past 300, so the view
        // scrolls by 350 - 400 + 100 = 50.
        const long wanted = std::max(0L, offset + pt.x() - client.width() + kListDefaultWidth);
        if (wanted != offset)
            e.SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, wanted);
        // The scroll moved the text, so the point is measured again, this time at the caret.
        pt = location(caret);
    }

    m_list->setFont(font());
    m_list->setEntries(words.entries, words.first, words.count, m_images);
    ++m_fills;
    const QSize wanted = m_list->desiredSize(kListRows);
    const int height = wanted.height();
    const int width = std::max(kListDefaultWidth, wanted.width());
    const int lineHeight = int(e.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0));
    // Shifted left by the list's text offset so that the entries' text, not the window's edge,
    // stands under the word.
    const int left = pt.x() - m_list->textOffset();
    int top;
    // With bounds 0 to 600, a line height of 20 and a list 120 high, a word at y 500 would need
    // room below 520. That is past 480, and the word is in the lower half, so the top becomes 380.
    if (pt.y() + lineHeight >= boundsBottom - height && pt.y() + lineHeight / 2 >= (boundsBottom + boundsTop) / 2)
        top = pt.y() - height; // no room below, more above
    else
        top = pt.y() + lineHeight;
    selectFollowedRow(0);
    m_shown = true;
    // With nothing typed the first row stays selected. Otherwise the typed word must match an
    // entry, or followsWord closes the list and it is not shown.
    if (typed != 0 && !followsWord())
        return;
    const QPoint origin = view->mapToGlobal(view->pos());
    // Placed before it is shown, so it does not appear first at its former position. A list
    // already visible is only moved and resized.
    m_list->setGeometry(origin.x() + left, origin.y() + top, width, height);
    if (!m_list->isVisible())
        m_list->show();
}

bool EditorCompletion::followsWord()
{
    const int row = matchingRow();
    if (row < 0) {
        cancel();
        return false;
    }
    selectFollowedRow(row);
    return true;
}

// Remembering the row lets rowChosen notice a later click. Clearing m_keyChosen means that typing
// on after an arrow key turns the selection back into a followed one.
void EditorCompletion::selectFollowedRow(int row)
{
    m_list->selectRow(row);
    m_followedRow = row;
    m_keyChosen = false;
}

bool EditorCompletion::rowChosen() const
{
    // By the keys, or by a click (which moves the list's own selection).
    return m_keyChosen || m_list->selectedRow() != m_followedRow;
}

QByteArray EditorCompletion::typedWord()
{
    const int start = m_at - m_typed;
    const int caret = int(e.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    QByteArray word;
    if (start >= 0 && caret > start) {
        // Scintilla also writes a terminating zero after the text; it lands in the extra byte that
        // QByteArray keeps behind its size.
        word.resize(caret - start);
        e.SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, start, caret, word.data());
    }
    return word;
}

int EditorCompletion::matchingRow()
{
    return completionwords::firstMatch(m_list->entryData(), m_list->count(), typedWord(),
                                       e.SendScintilla(QsciScintillaBase::SCI_AUTOCGETIGNORECASE) != 0);
}

// Lets Return end the line instead of accepting an entry. The entries are compared with case,
// whatever the list's own setting, and then the document is searched.
bool EditorCompletion::typedIsWhole()
{
    const QByteArray word = typedWord();
    if (word.isEmpty())
        return false;
    const completionwords::Entry *entries = m_list->entryData();
    for (int row = 0; row < m_list->count(); ++row) {
        if (entries[row].bytesSize() == word.size() && entries[row].bytes() == word)
            return true;
    }
    // The list leaves out short names and may not hold every name: the file itself is asked,
    // the word being typed left out.
    const long start = m_at - m_typed;
    const long caret = e.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long length = e.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // The target range and search flags belong to the whole editor, so they are saved here and
    // restored on every return, leaving any other search undisturbed.
    const long targetStart = e.SendScintilla(QsciScintillaBase::SCI_GETTARGETSTART);
    const long targetEnd = e.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND);
    const long flags = e.SendScintilla(QsciScintillaBase::SCI_GETSEARCHFLAGS);
    const auto restore = qScopeGuard([&] {
        e.SendScintilla(QsciScintillaBase::SCI_SETSEARCHFLAGS, ulong(flags));
        e.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, ulong(targetStart), targetEnd);
    });
    e.SendScintilla(QsciScintillaBase::SCI_SETSEARCHFLAGS,
                    ulong(QsciScintillaBase::SCFIND_MATCHCASE | QsciScintillaBase::SCFIND_WHOLEWORD));
    for (long from = 0; from < length;) {
        // Set again on each pass because a successful search shrinks the target to the match.
        e.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, ulong(from), length);
        const long found = e.SendScintilla(QsciScintillaBase::SCI_SEARCHINTARGET, ulong(word.size()), word.constData());
        if (found < 0)
            return false;
        // The word being typed must not count as its own match. With "ab" typed at 40 to 42, the
        // match at 40 is skipped and the search goes on from 42; another "ab" at 90 makes the
        // answer true.
        if (found != start || e.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND) != caret)
            return true;
        from = found + word.size();
    }
    return false;
}

// Reached from the Tab and Return keys and from the list's chosen signal. Without a valid row, or
// with the caret away from the word, it closes the list and changes no text.
void EditorCompletion::accept()
{
    if (!m_shown)
        return;
    const int row = m_list->selectedRow();
    if (row < 0 || row >= m_list->count() || !wordBeforeCaret()) {
        cancel();
        return;
    }
    // Copied, because cancel empties the list before the entry's text is inserted.
    const completionwords::Entry entry = m_list->entryData()[row];
    // Only the window is hidden here. m_shown stays true so that a cancel made while the choice is
    // reported can be noticed below.
    m_list->hide();
    m_words.selected(entry.text);
    if (QsciLexer *lex = e.lexer()) {
        if (QsciAbstractAPIs *apis = lex->apis())
            apis->autoCompletionSelected(entry.text);
    }
    if (!m_shown)
        return; // closed while the choice was reported
    // Closed before the edit, so that textChanging ignores the deletion and insertion that follow.
    cancel();
    const int first = m_at - m_typed;
    // The caret is read afresh, since reporting the choice may have moved it.
    const int end = int(e.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    if (first < 0 || end < first)
        return;
    // One undo step covers both changes. For "pri" at 10 to 13 and the entry "print", 3 bytes go
    // at 10, 5 come in, and the caret ends at 15.
    e.beginUndoAction();
    e.SendScintilla(QsciScintillaBase::SCI_DELETERANGE, first, end - first);
    e.SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, first, entry.bytes().constData());
    e.SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, first + entry.bytesSize());
    e.endUndoAction();
    // Makes the new caret column the one that later Up and Down keys keep to.
    e.SendScintilla(QsciScintillaBase::SCI_CHOOSECARETX);
}

EditorCompletion::ListKey EditorCompletion::chooseBy(int rows)
{
    m_list->moveSelection(rows);
    // Set whatever row results: Down and then Up returns to the followed row, yet it counts as
    // chosen, and Return then accepts it.
    m_keyChosen = true;
    return ListKey::Taken;
}

EditorCompletion::ListKey EditorCompletion::listKey(const QKeyEvent *event)
{
    int key = event->key();
    // Other modifiers, such as the keypad's, are dropped so that the key compares equal to its
    // binding.
    int modifiers = int(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    // Qt reports Shift+Tab as Backtab, while it is looked up here as Tab with Shift.
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        modifiers |= Qt::SHIFT;
    }
    // Decisions rest on the command bound to the key, not on the key itself, so the list follows
    // changed key bindings.
    const QsciCommand *command = e.standardCommands()->boundTo(key | modifiers);
    if (!command)
        return ListKey::Passed; // a character or an unbound key: the list follows what it types
    switch (command->command()) {
    case QsciCommand::LineDown: return chooseBy(1);
    case QsciCommand::LineUp: return chooseBy(-1);
    case QsciCommand::PageDown: return chooseBy(kListRows);
    case QsciCommand::PageUp: return chooseBy(-kListRows);
    case QsciCommand::VCHome: return chooseBy(-5000);
    case QsciCommand::LineEnd: return chooseBy(5000);
    case QsciCommand::Tab:
    case QsciCommand::Newline:
        if (!wordBeforeCaret()) {
            cancel(); // the caret was put elsewhere: the key acts there
            return ListKey::Passed;
        }
        // The word is typed whole: the learner ends the line, and the next statement must not
        // join this one. A row the learner chose with the keys is taken.
        if (command->command() == QsciCommand::Newline && !rowChosen() && typedIsWhole()) {
            cancel();
            return ListKey::Passed;
        }
        accept();
        return ListKey::Taken;
    // Where the caret ends up is known only after the editor has deleted, so the decision is left
    // to keyHandled.
    case QsciCommand::DeleteBack:
    case QsciCommand::DeleteBackNotLine: return ListKey::Deletes;
    default: break;
    }
    // The keys of caret movement and line editing close the list before they act; the others
    // (delete, undo, clipboard, select all) leave it open, as the library's list did.
    static const QSet<int> closing = {
        QsciScintillaBase::SCI_LINEDOWNEXTEND, QsciScintillaBase::SCI_PARADOWN, QsciScintillaBase::SCI_PARADOWNEXTEND, QsciScintillaBase::SCI_LINEUPEXTEND, QsciScintillaBase::SCI_PARAUP, QsciScintillaBase::SCI_PARAUPEXTEND,
        QsciScintillaBase::SCI_CHARLEFT, QsciScintillaBase::SCI_CHARLEFTEXTEND, QsciScintillaBase::SCI_CHARRIGHT, QsciScintillaBase::SCI_CHARRIGHTEXTEND, QsciScintillaBase::SCI_WORDLEFT, QsciScintillaBase::SCI_WORDLEFTEXTEND,
        QsciScintillaBase::SCI_WORDRIGHT, QsciScintillaBase::SCI_WORDRIGHTEXTEND, QsciScintillaBase::SCI_WORDLEFTEND, QsciScintillaBase::SCI_WORDLEFTENDEXTEND, QsciScintillaBase::SCI_WORDRIGHTEND,
        QsciScintillaBase::SCI_WORDRIGHTENDEXTEND, QsciScintillaBase::SCI_HOME, QsciScintillaBase::SCI_HOMEEXTEND, QsciScintillaBase::SCI_LINEENDEXTEND, QsciScintillaBase::SCI_HOMEWRAP, QsciScintillaBase::SCI_HOMEWRAPEXTEND,
        QsciScintillaBase::SCI_LINEENDWRAP, QsciScintillaBase::SCI_LINEENDWRAPEXTEND, QsciScintillaBase::SCI_DOCUMENTSTART, QsciScintillaBase::SCI_DOCUMENTSTARTEXTEND, QsciScintillaBase::SCI_DOCUMENTEND,
        QsciScintillaBase::SCI_DOCUMENTENDEXTEND, QsciScintillaBase::SCI_SCROLLTOSTART, QsciScintillaBase::SCI_SCROLLTOEND, QsciScintillaBase::SCI_STUTTEREDPAGEUP, QsciScintillaBase::SCI_STUTTEREDPAGEUPEXTEND,
        QsciScintillaBase::SCI_STUTTEREDPAGEDOWN, QsciScintillaBase::SCI_STUTTEREDPAGEDOWNEXTEND, QsciScintillaBase::SCI_PAGEUPEXTEND, QsciScintillaBase::SCI_PAGEDOWNEXTEND,
        QsciScintillaBase::SCI_EDITTOGGLEOVERTYPE, QsciScintillaBase::SCI_CANCEL, QsciScintillaBase::SCI_BACKTAB, QsciScintillaBase::SCI_FORMFEED, QsciScintillaBase::SCI_VCHOMEEXTEND, QsciScintillaBase::SCI_VCHOMEWRAP,
        QsciScintillaBase::SCI_VCHOMEWRAPEXTEND, QsciScintillaBase::SCI_VCHOMEDISPLAY, QsciScintillaBase::SCI_VCHOMEDISPLAYEXTEND, QsciScintillaBase::SCI_ZOOMIN, QsciScintillaBase::SCI_ZOOMOUT, QsciScintillaBase::SCI_DELWORDLEFT,
        QsciScintillaBase::SCI_DELWORDRIGHT, QsciScintillaBase::SCI_DELWORDRIGHTEND, QsciScintillaBase::SCI_DELLINELEFT, QsciScintillaBase::SCI_DELLINERIGHT, QsciScintillaBase::SCI_LINECOPY, QsciScintillaBase::SCI_LINECUT,
        QsciScintillaBase::SCI_LINEDELETE, QsciScintillaBase::SCI_LINETRANSPOSE, QsciScintillaBase::SCI_LINEREVERSE, QsciScintillaBase::SCI_LINEDUPLICATE, QsciScintillaBase::SCI_LOWERCASE, QsciScintillaBase::SCI_UPPERCASE,
        QsciScintillaBase::SCI_LINESCROLLDOWN, QsciScintillaBase::SCI_LINESCROLLUP, QsciScintillaBase::SCI_WORDPARTLEFT, QsciScintillaBase::SCI_WORDPARTLEFTEXTEND, QsciScintillaBase::SCI_WORDPARTRIGHT,
        QsciScintillaBase::SCI_WORDPARTRIGHTEXTEND, QsciScintillaBase::SCI_HOMEDISPLAY, QsciScintillaBase::SCI_HOMEDISPLAYEXTEND, QsciScintillaBase::SCI_LINEENDDISPLAY,
        QsciScintillaBase::SCI_LINEENDDISPLAYEXTEND, QsciScintillaBase::SCI_LINEDOWNRECTEXTEND, QsciScintillaBase::SCI_LINEUPRECTEXTEND, QsciScintillaBase::SCI_CHARLEFTRECTEXTEND,
        QsciScintillaBase::SCI_CHARRIGHTRECTEXTEND, QsciScintillaBase::SCI_HOMERECTEXTEND, QsciScintillaBase::SCI_VCHOMERECTEXTEND, QsciScintillaBase::SCI_LINEENDRECTEXTEND,
        QsciScintillaBase::SCI_PAGEUPRECTEXTEND, QsciScintillaBase::SCI_PAGEDOWNRECTEXTEND, QsciScintillaBase::SCI_SELECTIONDUPLICATE};
    if (closing.contains(int(command->command())))
        cancel();
    return ListKey::Passed;
}

