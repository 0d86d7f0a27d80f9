#include "codeeditor.h"

#include <QScopeGuard>

#include <Qsci/qsciapis.h>

#include <QAction>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPaintEvent>
#include <QPixmapCache>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>

#include "bracematch.h"
#include "codeview.h"
#include "editoraccessibility.h"
#include "heaptrim.h"
#include "failure.h"
#include "loggingqsciapis.h"
#include "outlinescan.h"
#include "pystr.h"
#include "pythonlexer.h"
#include "scintillatext.h"
#include "webpages.h"
#include "runthread.h"
#include "tabwidget.h"
#include "tabhost.h"

const QString CodeEditor::comment_string = QStringLiteral("#");
const QString CodeEditor::line_ending = QStringLiteral("\n");

namespace {

// Number of leading white-space characters; a blank line counts with its whole length.
int indentationOf(const QString &line)
{
    int n = 0;
    for (const uint cp : line.toUcs4()) {
        if (!pystr::isspace(cp))
            break;
        ++n;
    }
    return n;
}

// UTF-16 index of code point number n of s (clamped to the end).
int utf16Index(const QString &s, int n)
{
    int i = 0;
    while (i < s.size() && n > 0) {
        i += (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ? 2 : 1;
        --n;
    }
    return i;
}

// Deletes a lexer that no editor uses any more. Its word lists go first, while the lexer is
// still whole: a list's destructor waits for its background preparation, which asks the lexer.
void releaseLexer(QsciLexer *lexer)
{
    if (!lexer)
        return;
    const auto lists = lexer->findChildren<QsciAbstractAPIs *>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(lists);
    delete lexer;
}

// The image of the word-list entries, decoded once (every Return registers it again).
QPixmap listImage()
{
    const QString path = QStringLiteral(":/icon/images/redball.png");
    QPixmap image;
    if (!QPixmapCache::find(path, &image)) {
        image.load(path);
        QPixmapCache::insert(path, image);
    }
    return image;
}

// Whether the key types one printable character (no line break, no tab, no command).
bool typesOneCharacter(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    const int n = text.size();
    if (n == 0 || n > 2 || (n == 2 && !(text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate())))
        return false;
    const uint c = n == 2 ? QChar::surrogateToUcs4(text.at(0), text.at(1)) : text.at(0).unicode();
    return QChar::isPrint(c);
}

// Whether the key deletes with no modifier (Backspace, Delete): no more than a character or
// the selection.
bool deletesCharacter(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
}

// Whether the key starts a new line with no modifier (Return, Enter): the line break and the
// auto-indentation that follows it.
bool breaksLine(const QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

CodeEditor::CodeEditor(QWidget *parent)
    : QsciScintilla(parent)
{
    EditorAccessibility::install();
    initUi(parent);
    setStyleSheet(QStringLiteral("background-color:#D3EBFF"));
    // The editor paints every pixel of its view: what lies beneath need not be painted first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QsciScintilla::indicatorReleased, this, &CodeEditor::onIndicatorReleased);
    // Sent before the text changes, so ahead of textChanged and its marking pass.
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &CodeEditor::recordChange);
    connect(&words, &WordListIndex::rebuildWanted, this, [this] { words.rebuild(ScintillaText(*this), keywords); });
    loadHelpKeywords();
}

CodeEditor::~CodeEditor()
{
    QsciLexer *lex = lexer();
    setLexer(nullptr);
    releaseLexer(lex);
    // The document, its word index and the editor library's tables go after this body: what
    // they freed goes back to the system once they are gone.
    heaptrim::giveBackLater();
}

void CodeEditor::setFile(const QString &fileName, const documentio::DiskState &disk)
{
    state.setFile(fileName, disk);
    emit fileChanged();
}

void CodeEditor::initUi(QWidget *parent)
{
    mainWindow = dynamic_cast<TabHost *>(parent) ? parent : nullptr;
    debugging = false;

    verticalScrollBar()->setObjectName(QStringLiteral("codeEditorScroolBarV"));
    horizontalScrollBar()->setObjectName(QStringLiteral("codeEditorScroolBarH"));

    defineBraceIndicators();
    // The library's own matching searches to the text's end for every caret move; the editor's
    // is bounded (see matchBraces).
    setBraceMatching(QsciScintilla::NoBraceMatch);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &CodeEditor::matchBraces);
    setEdgeColumn(79);

    codeFont = QFont();
    codeFont.setFamily(state.c->getCodeFont());
    codeFont.setFixedPitch(true);
    codeFont.setPointSize(state.pointSize);
    setMarginsFont(codeFont);
    const QFontMetrics metrics(codeFont);
    setMarginsFont(codeFont);
    // The tab width is subtracted as pixels; a margin never gets a negative width.
    setMarginWidth(0, std::max(0, metrics.horizontalAdvance(QStringLiteral("00000")) - state.tabWidthSetting));
    lineNumberWidth = marginWidth(0);
    setMarginLineNumbers(0, true);
    setMarginsBackgroundColor(QColor(QStringLiteral("#CAD7E0")));
    setMarginsForegroundColor(QColor(QStringLiteral("#6b899f")));
    setMarginSensitivity(1, true);
    markerDefine(QsciScintilla::RightArrow, 8);
    setMarkerBackgroundColor(QColor(QStringLiteral("#ffffff")), 8);
    breakpoint = false;
    breakpointLine.reset();

    setCallTipsForegroundColor(QColor(QStringLiteral("#FFFFFF")));
    setCallTipsBackgroundColor(QColor(QStringLiteral("#282828")));
    setCallTipsHighlightColor(QColor(QStringLiteral("#3b5784")));
    setCallTipsStyle(QsciScintilla::CallTipsContext);
    setCallTipsPosition(QsciScintilla::CallTipsBelowText);
    setCallTipsVisible(-1);
    setCaretWidth(2);
    setIndentationsUseTabs(false);
    setTabWidth(state.tabWidthSetting);
    SendScintilla(SCI_SETUSETABS, 0);
    SendScintilla(SCI_SETCODEPAGE, 65001);
    // A sideways scroll bar only once a line is wider than the view (Scintilla's default width
    // of 2000 pixels gives even an empty document one).
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    setAutoIndent(true);
    setTabIndents(true);
    setBackspaceUnindents(true);
    setMinimumSize(300, 300);

    styleName = QString();
    setPythonStyle();

    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto command = [this](const QString &text, void (CodeEditor::*slot)()) {
        auto *action = new QAction(text, this);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    auto separator = [this] {
        auto *action = new QAction(QString(), this);
        action->setSeparator(true);
        addAction(action);
        return action;
    };
    undoAction = command(QStringLiteral("Geri Al"), &CodeEditor::undoContext);
    redoAction = command(QStringLiteral("İleri Al"), &CodeEditor::redoContext);
    sepAction1 = separator();
    cutAction = command(QStringLiteral("Kes"), &CodeEditor::cutContext);
    copyAction = command(QStringLiteral("Kopyala"), &CodeEditor::copyContext);
    pasteAction = command(QStringLiteral("Yapıştır"), &CodeEditor::pasteContext);
    sepAction2 = separator();
    selectAllAction = command(QStringLiteral("Tümünü Seç"), &CodeEditor::getContext);
    sepAction3 = separator();
    breakpointAction = command(QStringLiteral("Hata Ayıklayıcıyı Çalıştır"), &CodeEditor::breakpointContext);
    styleCheckAction = command(QStringLiteral("Kod Stil Kontrolü Yap (pyton yazım denetleyicisi kullanarak)"),
                               &CodeEditor::styleCheckContext);
    sepAction4 = separator();
    terminalAction = command(QStringLiteral("Terminal Aç"), &CodeEditor::termContext);
    commentUncommentAction = command(QStringLiteral("Yorum işareti ekle/sil                 Ctrl+K"),
                                     &CodeEditor::commentUncommentContext);

    connect(this, &QsciScintillaBase::SCN_FOCUSIN, this, &CodeEditor::onFocusIn);
    connect(this, &QsciScintilla::textChanged, this, &CodeEditor::onTextChanged);
    connect(this, &QsciScintilla::linesChanged, this, &CodeEditor::fitLineNumberMargin);
    connect(this, &QsciScintillaBase::SCN_ZOOM, this, &CodeEditor::fitLineNumberMargin);
    connect(this, &QsciScintilla::marginClicked, this, &CodeEditor::onMarginClicked);
    // A typed character goes to onCharAdded, which runs the library's own handling (call tips,
    // indentation) with the library's list kept closed, then drives the editor's list.
    disconnect(this, SIGNAL(SCN_CHARADDED(int)), this, SLOT(handleCharAdded(int)));
    // The editor is the receiver, so that taking the editor's handlers off the signal takes this too.
    connect(this, &QsciScintillaBase::SCN_CHARADDED, this, [this](int ch) { completion.onCharAdded(ch); });
}

void CodeEditor::loadHelpKeywords()
{
    valueList = HelpKeywordMarker::load(state.helpKeywordFile(), &helpKeywordError);
    if (!helpKeywordError.isEmpty())
        qWarning("%s", qUtf8Printable(helpKeywordError));
}

// --- focus, help links, text changes ---

void CodeEditor::onFocusIn()
{
    if (TabHost *host = tabHost())
        host->refresh(this);
}

void CodeEditor::onIndicatorReleased(int line, int index, Qt::KeyboardModifiers)
{
    try {
        const QString keyword = helpKeywordAt(positionFromLineIndex(line, index));
        if (keyword.isEmpty())
            return;
        const QString page = HelpKeywordMarker::pageOf(valueList, keyword);
        const Configuration settings;
        const QString folder = settings.getHomeDir() + settings.getHtmlHelpPath(QStringLiteral("html_help_path"));
        if (WebPages *pages = webpages::get())
            pages->execPage(mainWindow, helpPageUrl(folder, page));
    } catch (const std::exception &e) {
        TALVO_REPORT(e); // the learner is shown nothing: the link simply opens no page
    }
}

void CodeEditor::onTextChanged()
{
    TabHost *host = tabHost();
    TabWidget *notebook = host ? host->documentTabs() : nullptr;
    if (notebook) {
        const int current = notebook->currentIndex();
        if (current != 0 && debugging)
            showStatus(QStringLiteral("Kod Editördeki  satırları silerseniz veya değiştirirseniz Kod Ekranını güncellemeyi unutmayın!"));
        if (current != 0 && !notebook->currentWidget())
            return;
        // The unsaved mark goes on the tab that holds this editor, not on whichever tab is current.
        const int own = notebook->indexOf(this);
        if (own >= 0) {
            const QString tabText = notebook->tabText(own);
            const QString marked = state.unsavedTabText(tabText);
            if (marked != tabText)
                notebook->setTabText(own, marked);
        }
    }
    indicatorFill();
}

void CodeEditor::setText(const QString &text)
{
    QsciScintilla::setText(text);
    indicatorFill();
    // What the first key would read whole is read now, as the text comes: the outline and the
    // character count (kept from change to change from then on), and the word index, a large
    // text on a worker, so that the first Return finds it ready.
    const int length = int(SendScintilla(SCI_GETLENGTH));
    outline.rebuild(static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER)), length);
    outlineKept = true;
    characterCount();
    if (words.isOn())
        words.rebuild(ScintillaText(*this), keywords, WordListIndex::kOpenedLines);
}

int CodeEditor::characterCount()
{
    if (keptCharacters)
        return *keptCharacters;
    const int length = int(SendScintilla(SCI_GETLENGTH));
    const char *bytes = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    keptCharacters = pystr::cleanUtf8Length(bytes, length);
    if (keptCharacters)
        return *keptCharacters;
    // text() ends at a NUL byte, and so does its count.
    const char *nul = length > 0 ? static_cast<const char *>(std::memchr(bytes, 0, size_t(length))) : nullptr;
    return pystr::utf8Length(bytes, nul ? int(nul - bytes) : length);
}

std::optional<int> CodeEditor::charactersAt(int pos, int length)
{
    const int total = int(SendScintilla(SCI_GETLENGTH));
    const auto continuation = [this, total](int at) {
        return at > 0 && at < total && (uchar(SendScintilla(SCI_GETCHARAT, ulong(at))) & 0xC0) == 0x80;
    };
    if (pos < 0 || length < 0 || pos + length > total || continuation(pos) || continuation(pos + length))
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, ulong(pos), long(length)));
    return bytes ? pystr::cleanUtf8Length(bytes, length) : std::nullopt;
}

void CodeEditor::recordChange(int position, int modificationType, const char *, int length, int, int,
                              int, int, int, int)
{
    // The kept count follows the text: a deletion's bytes are counted before they go, an
    // insertion's once they are in (a held one after the key).
    if (keptCharacters) {
        if (modificationType & SC_MOD_BEFOREDELETE) {
            const std::optional<int> gone = charactersAt(position, length);
            keptCharacters = gone ? std::optional<int>(*keptCharacters - *gone) : std::nullopt;
        } else if (modificationType & SC_MOD_INSERTTEXT) {
            const std::optional<int> added = charactersAt(position, length);
            keptCharacters = added ? std::optional<int>(*keptCharacters + *added) : std::nullopt;
        }
    }
    if (noticesHeld && (modificationType & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))) {
        const int now = int(SendScintilla(SCI_GETLENGTH));
        const int removed = (modificationType & SC_MOD_BEFOREDELETE) ? length : 0;
        if (heldInsertions.isEmpty() && heldDeletions.isEmpty()) {
            heldLengthBefore = now;
            heldStart = position;
            heldTail = now - position - removed;
        } else {
            heldStart = std::min(heldStart, position);
            heldTail = std::min(heldTail, now - position - removed);
        }
    }
    if (noticesHeld) {
        if (modificationType & SC_MOD_BEFOREINSERT) {
            heldInsertions.append({position, length});
            changedAfterHeld = false;
        } else if (modificationType & SC_MOD_BEFOREDELETE) {
            heldDeletions.append({position, length});
            changedAfterHeld = !heldInsertions.isEmpty();
        }
    }
    if (outlineKept && (modificationType & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT))) {
        const int now = int(SendScintilla(SCI_GETLENGTH));
        const char *bytes = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
        if (modificationType & SC_MOD_INSERTTEXT)
            outline.edit(position, 0, length, bytes, now);
        else
            outline.edit(position, length, 0, bytes, now);
    }
    if (!(modificationType & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)))
        return;
    const bool deletion = modificationType & SC_MOD_BEFOREDELETE;
    completion.textChanging(position, deletion ? length : 0, deletion ? 0 : length);
    words.noteChange(ScintillaText(*this), position, deletion ? length : 0);
    ++textEdits;
    helpMarks.noteChange(position, deletion ? length : 0, deletion ? 0 : length, int(SendScintilla(SCI_GETLENGTH)));
}

std::vector<long> CodeEditor::indicatorSettings() const
{
    auto *self = const_cast<CodeEditor *>(this);
    static const unsigned queries[] = {SCI_INDICGETSTYLE, SCI_INDICGETHOVERSTYLE, SCI_INDICGETFLAGS,
                                       SCI_INDICGETFORE,  SCI_INDICGETHOVERFORE,  SCI_INDICGETALPHA,
                                       SCI_INDICGETOUTLINEALPHA, SCI_INDICGETUNDER};
    std::vector<long> settings;
    settings.reserve((INDIC_MAX + 1) * std::size(queries));
    for (int indicator = 0; indicator <= INDIC_MAX; ++indicator)
        for (const unsigned query : queries)
            settings.push_back(self->SendScintilla(query, indicator));
    return settings;
}

// The result is that of a search of the whole text for every keyword (indicator 0 over every
// occurrence, `wordDict` from start to keyword), but after a single change only the bytes around
// it are searched again and only the marks there are drawn anew.
void CodeEditor::indicatorFill()
{
    // Every setting of an indicator makes the widget lay out and restyle all it shows (two or
    // three times for a Return, whose auto-indent is a second change), so the look is set again
    // only when something changed it since the last pass; the settings are then the same.
    if (indicatorSettings() != indicatorLook) {
        indicatorDefine(QsciScintilla::RoundBoxIndicator, 0);
        setIndicatorForegroundColor(QColor(QStringLiteral("#acd33b")));
        setIndicatorHoverForegroundColor(QColor(QStringLiteral("#00acea")));
        setIndicatorDrawUnder(true);
        defineBraceIndicators(); // the colours above were set for every indicator
        indicatorLook = indicatorSettings();
    }
    SendScintilla(SCI_SETINDICATORCURRENT, 0);
    const int length = int(SendScintilla(SCI_GETLENGTH));
    const char *bytes = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    const HelpKeywordMarker::Pass pass = helpMarks.pass(valueList, bytes, length);
    if (pass.whole || pass.to > pass.from)
        SendScintilla(SCI_INDICATORCLEARRANGE, pass.from, pass.to - pass.from);
    for (const auto &o : pass.occurrences)
        SendScintilla(SCI_INDICATORFILLRANGE, o.first, o.second);
}

// --- margin and context menu ---

TabHost *CodeEditor::tabHost() const
{
    return dynamic_cast<TabHost *>(mainWindow.data());
}

QStatusBar *CodeEditor::mainStatusBar() const
{
    TabHost *host = tabHost();
    return host ? host->mainStatusBar() : nullptr;
}

void CodeEditor::showStatus(const QString &text) const
{
    if (QStatusBar *bar = mainStatusBar())
        bar->showMessage(text, 3000);
}

void CodeEditor::onMarginClicked(int, int line, Qt::KeyboardModifiers)
{
    if (markersAtLine(line) != 0) {
        markerDelete(line, 8);
        breakpoint = false;
        breakpointLine.reset();
        showStatus(QStringLiteral("Hata Ayıklayıcı Silindi"));
    } else if (!breakpoint) {
        markerAdd(line, 8);
        breakpoint = true;
        breakpointLine = line + 1;
        showStatus(QStringLiteral("Hata ayıklayıcı atandı ") + QString::number(*breakpointLine));
    }
}

QString CodeEditor::checkPath(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void CodeEditor::undoContext()
{
    resetBreakpoint();
    undo();
}

void CodeEditor::redoContext()
{
    resetBreakpoint();
    redo();
}

void CodeEditor::cutContext()
{
    resetBreakpoint();
    cut();
}

void CodeEditor::copyContext()
{
    resetBreakpoint();
    copy();
}

void CodeEditor::pasteContext()
{
    resetBreakpoint();
    paste();
}

void CodeEditor::getContext()
{
    selectAll();
}

void CodeEditor::breakpointContext()
{
    if (CodeView *view = tabHost() ? tabHost()->outlineView() : nullptr)
        view->onCode();
}

void CodeEditor::styleCheckContext()
{
    if (CodeView *view = tabHost() ? tabHost()->outlineView() : nullptr)
        view->onCodeCheck();
}

void CodeEditor::termContext()
{
    try {
        const Configuration settings;
        const QString command = settings.getTerminal(settings.getSystem());
        (new RunThread(command))->start(); // deletes itself when the shell returns
    } catch (const std::exception &e) {
        TALVO_REPORT(e); // no terminal command for this system: nothing starts, nothing is shown
    }
}

void CodeEditor::commentUncommentContext()
{
    toggle_commenting();
}

PythonLexer *CodeEditor::getLexer() const
{
    return qobject_cast<PythonLexer *>(lexer());
}

void CodeEditor::messenger(const QString &)
{
}

// --- styles ---

void CodeEditor::applyPythonColours()
{
    PythonLexer *lex = getLexer();
    setCaretLineBackgroundColor(QColor(QStringLiteral("black")));
    lex->setDefaultPaper(QColor(QStringLiteral("white")));
    lex->setDefaultColor(QColor(QStringLiteral("black")));
    lex->setColor(QColor(QStringLiteral("black")), QsciLexerPython::Default);
    lex->setPaper(QColor(QStringLiteral("white")), -1);
    const char *colours[] = {
        "green",   // Comment
        "#448AFF", // Number
        "#A60092", // DoubleQuotedString
        "#A60092", // SingleQuotedString
        "#0D47A1", // Keyword
        "gray",    // TripleSingleQuotedString
        "gray",    // TripleDoubleQuotedString
        "#0D47A1", // ClassName
        "#007f7f", // FunctionMethodName
        "black",   // Operator
        "black",   // Identifier
        "gray",    // CommentBlock
        "green",   // UnclosedString
        "gray",    // HighlightedIdentifier
        "#5DD3AF", // Decorator
    };
    for (int style = QsciLexerPython::Comment; style <= QsciLexerPython::Decorator; ++style)
        lex->setColor(QColor(QLatin1String(colours[style - 1])), style);
}

void CodeEditor::setPythonStyle()
{
    setAutoIndent(true);
    // The new lexer replaces (and releases) the previous one with its word lists.
    QsciLexer *previous = lexer();
    auto *lex = new PythonLexer();
    lex->setParent(this);
    lex->setFont(codeFont);
    lex->setFoldComments(true);
    setLexer(lex);
    releaseLexer(previous);
    styleName = QStringLiteral("Python");
    applyPythonColours();
    setPythonAutocomplete();
    setFold();
}

void CodeEditor::setPythonPrintStyle()
{
    codeFont = QFont();
    codeFont.setFamily(state.c->getCodeFont());
    codeFont.setFixedPitch(true);
    codeFont.setPointSize(10);
    setFont(codeFont);
    QsciLexer *previous = lexer();
    auto *lex = new PythonLexer();
    lex->setParent(this);
    lex->setFont(codeFont);
    setLexer(lex);
    releaseLexer(previous);
    applyPythonColours();
    setNoneAutocomplete();
    unsetFold();
    codeFont = QFont();
    codeFont.setFamily(state.c->getCodeFont());
    codeFont.setFixedPitch(true);
    codeFont.setPointSize(state.pointSize);
}

void CodeEditor::fitLineNumberMargin()
{
    // The set width holds four digits at the set size; a longer file or a zoomed view needs more,
    // or the numbers are cut off on the left. A few pixels stay free on either side.
    const QByteArray widest(QByteArray::number(std::max(1, lines())).size(), '9');
    const int needed = int(SendScintilla(SCI_TEXTWIDTH, ulong(STYLE_LINENUMBER), widest.constData())) + 6;
    const int width = std::max(lineNumberWidth, needed);
    if (width != marginWidth(0))
        setMarginWidth(0, width);
}

void CodeEditor::resetPythonPrintStyle()
{
    codeFont = QFont();
    codeFont.setFamily(state.c->getCodeFont());
    codeFont.setFixedPitch(true);
    codeFont.setPointSize(state.pointSize);
    setFont(codeFont);
    if (QsciLexer *lex = lexer())
        lex->setFont(codeFont);
    setMarginsFont(codeFont);
    setMarginWidth(0, QFontMetrics(codeFont).horizontalAdvance(QStringLiteral("00000")) + 5);
    lineNumberWidth = marginWidth(0);
    setMarginLineNumbers(0, true);
    setMarginsBackgroundColor(QColor(QStringLiteral("#000000")));
    setMarginsForegroundColor(QColor(QStringLiteral("#FFFFFF")));
    setFoldMarginColors(QColor(QStringLiteral("blue")), QColor(QStringLiteral("blue")));
}

void CodeEditor::setFold()
{
    setFolding(QsciScintilla::CircledTreeFoldStyle);
}

void CodeEditor::unsetFold()
{
    setFolding(QsciScintilla::NoFoldStyle);
}

// --- autocompletion ---

void CodeEditor::setPythonAutocomplete()
{
    setAutoCompletionThreshold(1);
    setAutoCompletionSource(QsciScintilla::AcsAPIs);
    updateAutoComplete();
}

void CodeEditor::updateAutoComplete()
{
    QsciLexer *lex = lexer();
    if (!lex)
        return;
    QPointer<QsciAPIs> previous = autocomplete;
    // The library's list receives the accepted entries (and reports them); the entries are
    // looked up in the word index, whose update costs what the changed lines cost. The
    // library's own update of its entries checks every word against those already found:
    // with many names, one key took minutes.
    auto *apis = new LoggingQsciAPIs(lex);
    autocomplete = apis;
    keywords = keywordPieces(lex->keywords(1));
    completion.registerImage(1, listImage());
    apis->prepare();
    // The lexer asks only its newest list; the old one would only hold memory.
    if (previous && previous != apis)
        delete previous.data();
    words.setOn(true);
    words.rebuild(ScintillaText(*this), keywords);
}

void CodeEditor::updateAutoCompleteLater()
{
    updateAutoComplete();
}


void CodeEditor::setNoneAutocomplete()
{
    QsciLexer *lex = lexer();
    if (!lex)
        return;
    words.setOn(false);
    QPointer<QsciAPIs> previous = autocomplete;
    auto *apis = new QsciAPIs(lex);
    autocomplete = apis;
    apis->clear();
    apis->prepare();
    setAutoCompletionThreshold(1);
    setAutoCompletionSource(QsciScintilla::AcsAPIs);
    if (previous && previous != apis)
        delete previous.data();
}

// --- painting ---

// The editor library paints the bounding rectangle of what is dirty. A typed letter that changes
// a fold level dirties its line and the margin strip below it, whose bounding rectangle is every
// visible line: the parts of a region that is mostly clean are painted one by one instead.
void CodeEditor::paintEvent(QPaintEvent *e)
{
    ++painting;
    const auto done = qScopeGuard([this] { --painting; });
    QRegion region = e->region();
    if (!marginKept.isEmpty()) {
        region -= marginKept;
        marginKept = QRegion();
        if (region.isEmpty())
            return;
        if (region != e->region()) {
            QPaintEvent kept(region);
            paintEvent(&kept);
            return;
        }
    }
    const int parts = region.rectCount();
    if (parts > 1 && parts <= 8) {
        const QRect bounds = region.boundingRect();
        qint64 area = 0;
        for (const QRect &r : region)
            area += qint64(r.width()) * r.height();
        if (area * 2 < qint64(bounds.width()) * bounds.height()) {
            for (const QRect &r : region) {
                QPaintEvent part(r);
                QsciScintilla::paintEvent(&part);
            }
            return;
        }
    }
    QsciScintilla::paintEvent(e);
}

void CodeEditor::focusOutEvent(QFocusEvent *e)
{
    cancelList();
    QsciScintilla::focusOutEvent(e);
}

void CodeEditor::mousePressEvent(QMouseEvent *e)
{
    cancelList();
    QsciScintilla::mousePressEvent(e);
}

void CodeEditor::hideEvent(QHideEvent *e)
{
    cancelList(); // the list is a window of its own: it would stay over whatever shows instead
    QsciScintilla::hideEvent(e);
}

// The editor library styles a changed line while painting it. When that changes a fold level
// (a letter typed on a blank line or into the indentation), the library gives the paint up and
// repaints the whole view. Styled here first, as far as that paint would style (the line after
// the caret's too), the paint finds nothing to style: the line and the fold margin below it are
// repainted, nothing else (see paintEvent). Asking for a line's last child styles exactly that
// (up to the start of the line two below it), without the whole repaint that asking for styling
// outright brings. When the style at the end of that changed (a string or comment opened that runs
// on), the rest of the view is styled too, as the paint would have done.
void CodeEditor::styleBeforePaint()
{
    const long line = SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS));
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    const long end = line + 2 < lines ? SendScintilla(SCI_POSITIONFROMLINE, line + 2) : SendScintilla(SCI_GETLENGTH);
    if (end <= 0 || SendScintilla(SCI_GETENDSTYLED) >= end)
        return;
    // A line's last child is looked for (and styled to) below it only when a line follows it.
    const auto styleTo = [&](long l) {
        if (lines >= 2)
            SendScintilla(SCI_GETLASTCHILD, ulong(std::min(l, lines - 2)), long(SC_FOLDLEVELNUMBERMASK));
    };
    const long styleAtEnd = SendScintilla(SCI_GETSTYLEAT, end - 1);
    styleTo(line);
    if (SendScintilla(SCI_GETSTYLEAT, end - 1) == styleAtEnd)
        return;
    const long height = std::max(1L, SendScintilla(SCI_TEXTHEIGHT, 0));
    const long lastShown = SendScintilla(SCI_GETFIRSTVISIBLELINE) + (viewport()->height() - 1) / height + 1;
    const long lastLine = SendScintilla(SCI_DOCLINEFROMVISIBLE, lastShown);
    if (lastLine - 1 > line)
        styleTo(lastLine - 1);
}

// The editor library's sloppy brace matching, but its search for the partner stays within the
// lines shown and a margin: a "(" typed into a large file searched to its end for a partner
// that does not exist yet. A partner beyond that is not known, and nothing is marked.
void CodeEditor::matchBraces()
{
    // The library tells of a caret move from inside its paint too, and a mark changed then outside
    // the rectangle being painted makes it drop that paint and repaint the whole view: the braces
    // are marked once the paint is over.
    if (painting > 0) {
        if (!bracesPending) {
            bracesPending = true;
            QMetaObject::invokeMethod(this, [this] {
                bracesPending = false;
                matchBraces();
            }, Qt::QueuedConnection);
        }
        return;
    }
    QsciLexer *lex = lexer();
    const int braceStyle = lex ? lex->braceStyle() : -1;
    const bool python = lex && qstrcmp(lex->lexer(), "python") == 0;
    bool colon = false;
    const auto braceAt = [&](long pos) -> long {
        const char ch = char(SendScintilla(SCI_GETCHARAT, ulong(pos)));
        if (ch == ':' && python) {
            colon = true;
            return pos;
        }
        if (ch == '\0' || !std::strchr("[](){}", ch))
            return -1;
        return braceStyle < 0 || (SendScintilla(SCI_GETSTYLEAT, ulong(pos)) & 0x1f) == braceStyle ? pos : -1;
    };
    // The guide column is seen only where indentation guides are drawn, and the library redraws
    // the whole view for every column but none.
    const bool guides = SendScintilla(SCI_GETINDENTATIONGUIDES) != 0;
    const auto highlightGuide = [this, guides](long column) {
        if (guides)
            SendScintilla(SCI_SETHIGHLIGHTGUIDE, ulong(column));
    };
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    long brace = caret > 0 ? braceAt(caret - 1) : -1;
    if (brace < 0)
        brace = braceAt(caret);
    if (brace < 0) {
        markBraces(-1, -1);
        highlightGuide(0);
        return;
    }
    long other = -1;
    if (colon) {
        // The end of the block the colon opens, as the library marks it.
        const long line = SendScintilla(SCI_LINEFROMPOSITION, ulong(brace));
        other = SendScintilla(SCI_GETLINEENDPOSITION, ulong(SendScintilla(SCI_GETLASTCHILD, ulong(line), -1L)));
    } else {
        const long lineCount = SendScintilla(SCI_GETLINECOUNT);
        const long shown = SendScintilla(SCI_DOCLINEFROMVISIBLE, ulong(SendScintilla(SCI_GETFIRSTVISIBLELINE)));
        const long shownEnd = SendScintilla(SCI_DOCLINEFROMVISIBLE,
                                            ulong(SendScintilla(SCI_GETFIRSTVISIBLELINE) + SendScintilla(SCI_LINESONSCREEN)));
        const long caretLine = SendScintilla(SCI_LINEFROMPOSITION, ulong(brace));
        const long first = std::max(0L, std::min(shown, caretLine) - kBraceMarginLines);
        const long last = std::max(shownEnd, caretLine) + kBraceMarginLines;
        const int length = int(SendScintilla(SCI_GETLENGTH));
        const int from = int(SendScintilla(SCI_POSITIONFROMLINE, ulong(first)));
        const int to = last + 1 < lineCount ? int(SendScintilla(SCI_POSITIONFROMLINE, ulong(last + 1))) : length;
        const auto *range = reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, ulong(from), long(to - from)));
        const int found = bracematch::partner(range, from, to, length, int(brace), int(SendScintilla(SCI_GETENDSTYLED)),
                                              [this](int pos) { return int(SendScintilla(SCI_GETSTYLEAT, ulong(pos))); });
        if (found == bracematch::kBeyond) {
            markBraces(-1, -1);
            highlightGuide(0);
            return;
        }
        other = found;
    }
    markBraces(int(brace), int(other));
    if (other < 0) {
        highlightGuide(0);
        return;
    }
    long columnAtBrace = SendScintilla(SCI_GETCOLUMN, ulong(brace));
    long columnOpposite = SendScintilla(SCI_GETCOLUMN, ulong(other));
    if (colon) {
        const long line = SendScintilla(SCI_LINEFROMPOSITION, ulong(brace));
        columnAtBrace = SendScintilla(SCI_GETCOLUMN, ulong(SendScintilla(SCI_GETLINEINDENTPOSITION, ulong(line))));
        const long columnNext =
            SendScintilla(SCI_GETCOLUMN, ulong(SendScintilla(SCI_GETLINEINDENTPOSITION, ulong(line + 1))));
        const long indent = SendScintilla(SCI_GETINDENT);
        if (columnNext - indent > 1)
            columnAtBrace = columnNext - indent;
        if (columnOpposite == 0)
            columnOpposite = columnAtBrace;
    }
    highlightGuide(std::min(columnAtBrace, columnOpposite));
}

// A matched brace and its partner green, an unmatched one red, hovered or not.
void CodeEditor::defineBraceIndicators()
{
    for (const auto &[indicator, colour] : {std::pair{kMatchedBraceIndicator, "green"}, std::pair{kUnmatchedBraceIndicator, "red"}}) {
        indicatorDefine(QsciScintilla::TextColorIndicator, indicator);
        setIndicatorForegroundColor(QColor(QLatin1String(colour)), indicator);
        setIndicatorHoverForegroundColor(QColor(QLatin1String(colour)), indicator);
    }
}

// The library's own brace highlight redraws the whole view whenever it changes; the marks of two
// indicators redraw only the characters they cover. The old marks are found where they are now
// (the text may have moved them), not where they were put.
void CodeEditor::markBraces(int brace, int other)
{
    const std::pair<int, int> now{brace, other};
    if (now == braces && textEdits == bracesEdits)
        return;
    const long length = SendScintilla(SCI_GETLENGTH);
    for (const int indicator : {kMatchedBraceIndicator, kUnmatchedBraceIndicator}) {
        SendScintilla(SCI_SETINDICATORCURRENT, indicator);
        for (long at = 0; at < length;) {
            const long end = SendScintilla(SCI_INDICATOREND, indicator, at);
            if (end <= at)
                break;
            if (SendScintilla(SCI_INDICATORVALUEAT, indicator, at))
                SendScintilla(SCI_INDICATORCLEARRANGE, ulong(at), end - at);
            at = end;
        }
    }
    braces = now;
    bracesEdits = textEdits;
    if (brace < 0)
        return;
    SendScintilla(SCI_SETINDICATORCURRENT, other < 0 ? kUnmatchedBraceIndicator : kMatchedBraceIndicator);
    SendScintilla(SCI_INDICATORFILLRANGE, ulong(brace), 1L);
    if (other >= 0 && other < length)
        SendScintilla(SCI_INDICATORFILLRANGE, ulong(other), 1L);
}

// The fold levels of the lines shown and two lines either side, as the fold margin draws them
// (a line's mark depends on its level, its neighbours' and whether it is unfolded).
CodeEditor::FoldLook CodeEditor::foldLook() const
{
    FoldLook look;
    if (folding() == NoFoldStyle)
        return look;
    const long height = std::max(1L, SendScintilla(SCI_TEXTHEIGHT, 0UL));
    look.firstShown = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    look.lineCount = SendScintilla(SCI_GETLINECOUNT);
    const long rows = viewport()->height() / height + 1;
    const long first = SendScintilla(SCI_DOCLINEFROMVISIBLE, ulong(look.firstShown));
    const long last = SendScintilla(SCI_DOCLINEFROMVISIBLE, ulong(look.firstShown + rows));
    if (last - first > 4 * rows + 8) {
        look.firstShown = -1; // folded blocks between: not worth it
        return look;
    }
    look.firstLine = std::max(0L, first - 2);
    const long end = std::min(look.lineCount, last + 3);
    for (long line = look.firstLine; line < end; ++line) {
        look.levels.push_back(SendScintilla(SCI_GETFOLDLEVEL, ulong(line)));
        look.levels.push_back(SendScintilla(SCI_GETFOLDEXPANDED, ulong(line)));
    }
    return look;
}

// A key that changes a line's fold level (a blank or Backspace in its indentation) has the
// editor library repaint the whole margin from that line to the bottom of the view. The rows of
// the lines whose marks look as before stay as they are on the screen: the next paint leaves
// their margin out. Only when the key added or removed no line and scrolled nothing.
void CodeEditor::keepUnchangedMargin(const FoldLook &before)
{
    marginKept = QRegion();
    if (before.firstShown < 0)
        return;
    // The lines shown are styled first, as the paint would style them: their levels are final.
    const long lastHeld = before.firstLine + long(before.levels.size() / 2) - 1;
    const long lines = SendScintilla(SCI_GETLINECOUNT);
    if (lines >= 2)
        SendScintilla(SCI_GETLASTCHILD, ulong(std::min(lastHeld, lines - 2)), long(SC_FOLDLEVELNUMBERMASK));
    const FoldLook after = foldLook();
    if (after.firstShown != before.firstShown || after.lineCount != before.lineCount
        || after.firstLine != before.firstLine || after.levels.size() != before.levels.size())
        return;
    const long held = long(after.levels.size() / 2);
    const auto same = [&](long i) {
        return i < 0 || i >= held
               || (after.levels[std::size_t(2 * i)] == before.levels[std::size_t(2 * i)]
                   && after.levels[std::size_t(2 * i + 1)] == before.levels[std::size_t(2 * i + 1)]);
    };
    int margins = int(SendScintilla(SCI_GETMARGINLEFT)); // the blank strip before the text too
    for (int m = 0; m <= 4; ++m)
        margins += int(SendScintilla(SCI_GETMARGINWIDTHN, ulong(m)));
    const int height = int(std::max(1L, SendScintilla(SCI_TEXTHEIGHT, 0UL)));
    const long rows = viewport()->height() / height + 1;
    for (long row = 0; row <= rows; ++row) {
        const long line = SendScintilla(SCI_DOCLINEFROMVISIBLE, ulong(after.firstShown + row));
        const long i = line - after.firstLine;
        if (line >= after.lineCount || i < 2 || i + 2 >= held)
            continue; // the edges of the held lines are repainted as the library asks
        if (same(i - 2) && same(i - 1) && same(i) && same(i + 1) && same(i + 2))
            marginKept += QRect(0, int(row) * height, margins, height);
    }
}

// --- keys ---

void CodeEditor::keyPressEvent(QKeyEvent *event)
{
    const EditorCompletion::ListKey listKey = completion.keyPressed(event);
    if (listKey == EditorCompletion::ListKey::Taken)
        return;
    const int editsBefore = textEdits;
    const bool oneCharacter = typesOneCharacter(event) || deletesCharacter(event);
    const FoldLook before = oneCharacter ? foldLook() : FoldLook();
    if ((oneCharacter || breaksLine(event)) && !EditorAccessibility::isOn())
        typeCharacter(event);
    else
        libraryKeyPress(event);
    if (textEdits != editsBefore) {
        styleBeforePaint();
        if (oneCharacter)
            keepUnchangedMargin(before);
    }
    completion.keyHandled(listKey);
    if (event->key() == Qt::Key_K && event->modifiers() == Qt::ControlModifier)
        toggle_commenting();
}

// The editor library types a key's text only when its first UTF-16 unit is printable, which the
// first half of a character beyond the BMP (an emoji) never is: the key was dropped. Such a
// character goes in as an input method's text does, typed as one character.
void CodeEditor::libraryKeyPress(QKeyEvent *event)
{
    const QString text = event->text();
    if (text.size() == 2 && typesOneCharacter(event)) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QsciScintilla::inputMethodEvent(&commit);
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

// The editor library answers the notice of every insertion and deletion by counting the
// characters from the start of the document to the change for accessibility, whether anything
// listens or not: a walk over half a large file for every typed letter or Backspace. While no
// assistive technology listens, a typed character or a deleting key acts with those notices
// held back (the notices before each change still come, and count the deleted characters),
// and the notices' other effects follow here: the outline's update, the editor's textChanged
// (the unsaved mark and the help-keyword marks) and linesChanged.
void CodeEditor::typeCharacter(QKeyEvent *event)
{
    const long mask = SendScintilla(SCI_GETMODEVENTMASK);
    const int linesBefore = lines();
    noticesHeld = true;
    heldInsertions.clear();
    heldDeletions.clear();
    changedAfterHeld = false;
    const int changesBefore = helpMarks.pendingChanges();
    SendScintilla(SCI_SETMODEVENTMASK,
                  ulong(mask & ~long(SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT | SC_PERFORMED_USER | SC_PERFORMED_UNDO
                                     | SC_PERFORMED_REDO | SC_STARTACTION)));
    libraryKeyPress(event);
    SendScintilla(SCI_SETMODEVENTMASK, ulong(mask));
    noticesHeld = false;
    const int held = heldInsertions.size() + heldDeletions.size();
    if (held == 0)
        return;
    // The changes as one edit (Backspace over an indentation deletes it and inserts the new one;
    // a character typed over a selection deletes it first): the outline and the marking pass
    // follow it as they follow a single change, instead of reading the whole text.
    const int now = int(SendScintilla(SCI_GETLENGTH));
    const int removed = heldLengthBefore - heldStart - heldTail;
    const int inserted = now - heldStart - heldTail;
    const bool asOne = removed >= 0 && inserted >= 0;
    if (asOne && helpMarks.pendingChanges() - changesBefore > 1 && changesBefore == 0)
        helpMarks.mergePending(heldStart, removed, inserted);
    if (outlineKept) {
        const char *bytes = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
        if (asOne)
            outline.edit(heldStart, removed, inserted, bytes, now);
        else
            outlineKept = false; // read whole at the next key release
    }
    // A deletion's characters were counted before it (see recordChange). When every byte of the
    // changed span went before anything came (a line break and its indentation), what the span
    // holds now is all that came.
    if (keptCharacters && !heldInsertions.isEmpty()) {
        int deleted = 0;
        for (const Insertion &d : qAsConst(heldDeletions))
            deleted += d.length;
        if (heldInsertions.size() == 1 && !changedAfterHeld) {
            const std::optional<int> added = charactersAt(heldInsertions.first().pos, heldInsertions.first().length);
            keptCharacters = added ? std::optional<int>(*keptCharacters + *added) : std::nullopt;
        } else if (asOne && !changedAfterHeld && deleted == removed) {
            const std::optional<int> added = charactersAt(heldStart, inserted);
            keptCharacters = added ? std::optional<int>(*keptCharacters + *added) : std::nullopt;
        } else {
            keptCharacters.reset();
        }
    }
    heldInsertions.clear();
    heldDeletions.clear();
    for (int i = 0; i < held; ++i)
        emit textChanged();
    if (lines() != linesBefore)
        emit linesChanged();
}

void CodeEditor::beginEdits()
{
    if (editsHeld++ > 0)
        return;
    // Each insertion's notice costs a walk from the start of the document (see typeCharacter)
    // and each change a marking pass: over many edits, time that grows with the square of the
    // text. The notices before each change still come, so every edit is counted.
    maskBeforeEdits = SendScintilla(SCI_GETMODEVENTMASK);
    editsBeforeHeld = textEdits;
    linesBeforeHeld = lines();
    SendScintilla(SCI_SETMODEVENTMASK,
                  ulong(maskBeforeEdits & ~long(SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT | SC_PERFORMED_USER
                                                | SC_PERFORMED_UNDO | SC_PERFORMED_REDO | SC_STARTACTION
                                                | SC_MULTISTEPUNDOREDO | SC_LASTSTEPINUNDOREDO
                                                | SC_MULTILINEUNDOREDO)));
}

void CodeEditor::endEdits()
{
    if (editsHeld <= 0 || --editsHeld > 0)
        return;
    SendScintilla(SCI_SETMODEVENTMASK, ulong(maskBeforeEdits));
    if (textEdits == editsBeforeHeld)
        return;
    // What the held notices kept up to date is read whole again; the recorded changes make the
    // marking pass of textChanged search the whole text once.
    outlineKept = false;
    keptCharacters.reset();
    emit textChanged();
    if (lines() != linesBeforeHeld)
        emit linesChanged();
}

void CodeEditor::keyReleaseEvent(QKeyEvent *e)
{
    // The outline of the whole text, as updateCodeView(text()) gives it: read from the document's
    // bytes once, then kept from change to change.
    if (CodeView *view = tabHost() ? tabHost()->outlineView() : nullptr) {
        if (!outlineKept) {
            const int length = int(SendScintilla(SCI_GETLENGTH));
            const char *bytes = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
            outline.rebuild(bytes, length);
            outlineKept = true;
        }
        view->setOutline(outline.code(), outline.lines());
    }
    if (e->key() == Qt::Key_Return)
        updateAutoCompleteLater();
    if (e->key() == Qt::Key_Backspace)
        resetBreakpoint();
}

void CodeEditor::resetBreakpoint()
{
    markerDeleteAll();
    breakpoint = false;
    breakpointLine.reset();
}

void CodeEditor::updateCodeView(const QString &text)
{
    CodeView *view = tabHost() ? tabHost()->outlineView() : nullptr;
    if (!view)
        return;
    view->updateCodeView(view->makeDictForCodeView(text));
}

// --- comment toggling ---

int CodeEditor::lineEndPosition(int line) const
{
    return int(const_cast<CodeEditor *>(this)->SendScintilla(SCI_GETLINEENDPOSITION, line));
}

QString CodeEditor::lineWithoutEnd(int line) const
{
    QString t = text(line);
    if (t.endsWith(QLatin1String("\r\n")))
        t.chop(2);
    else if (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r')))
        t.chop(1);
    return t;
}

QString CodeEditor::lineEndOf(int line) const
{
    const QString t = text(line);
    if (t.endsWith(QLatin1String("\r\n")))
        return QStringLiteral("\r\n");
    if (t.endsWith(QLatin1Char('\n')))
        return QStringLiteral("\n");
    if (t.endsWith(QLatin1Char('\r')))
        return QStringLiteral("\r");
    return QString();
}

QVector<CodeEditor::LineRange> CodeEditor::get_selections() const
{
    auto *self = const_cast<CodeEditor *>(this);
    QVector<LineRange> ranges;
    const int count = int(self->SendScintilla(SCI_GETSELECTIONS));
    for (int i = 0; i < count; ++i) {
        const int start = int(self->SendScintilla(SCI_GETSELECTIONNSTART, i));
        const int end = int(self->SendScintilla(SCI_GETSELECTIONNEND, i));
        int startLine, startIndex, endLine, endIndex;
        lineIndexFromPosition(start, &startLine, &startIndex);
        lineIndexFromPosition(end, &endLine, &endIndex);
        ranges.append({startLine, endLine});
    }
    std::sort(ranges.begin(), ranges.end());
    return ranges;
}

bool CodeEditor::merge_test(const QVector<LineRange> &selections)
{
    for (int i = 1; i < selections.size(); ++i) {
        if (selections[i - 1].second == selections[i].first)
            return true;
    }
    return false;
}

QVector<CodeEditor::LineRange> CodeEditor::merge_selections(const QVector<LineRange> &selections)
{
    if (selections.size() < 2)
        return selections;
    QVector<LineRange> merged;
    bool skip_flag = false;
    const int count = selections.size();
    for (int i = 1; i < count; ++i) {
        const LineRange &previous = selections[i - 1];
        const LineRange &current = selections[i];
        if (previous.second == current.first && !skip_flag) {
            merged.append({previous.first, current.second});
            skip_flag = true;
        } else {
            if (!skip_flag)
                merged.append(previous);
            if (i == count - 1)
                merged.append(current);
            skip_flag = false;
        }
    }
    return merged;
}

QString CodeEditor::_comment(const QString &line, int indent_level) const
{
    if (pystr::strip(line).isEmpty())
        return line;
    QString result = line;
    result.insert(utf16Index(line, indent_level), comment_string);
    return result;
}

QString CodeEditor::_uncomment(const QString &line, int) const
{
    if (!pystr::strip(line).startsWith(comment_string))
        return line;
    QString result = line;
    result.remove(result.indexOf(comment_string), comment_string.size());
    return result;
}

void CodeEditor::set_commenting(int arg_from_line, int arg_to_line,
                                QString (CodeEditor::*func)(const QString &, int) const)
{
    // Lines are taken without their own line ends and put back with them, so LF, CR LF and CR
    // documents keep their line ends and every line has the same indentation rule.
    QStringList pieces;
    QStringList ends;
    for (int line = arg_from_line; line <= arg_to_line; ++line) {
        pieces.append(lineWithoutEnd(line));
        ends.append(line < arg_to_line ? lineEndOf(line) : QString());
    }
    int min_indent_level = std::numeric_limits<int>::max();
    for (const QString &piece : qAsConst(pieces))
        min_indent_level = std::min(min_indent_level, indentationOf(piece));

    QString replacement;
    for (int i = 0; i < pieces.size(); ++i)
        replacement += (this->*func)(pieces[i], min_indent_level) + ends[i];

    const int start = int(SendScintilla(SCI_POSITIONFROMLINE, arg_from_line));
    const int end = lineEndPosition(arg_to_line);
    SendScintilla(SCI_SETSEL, start, end);
    replaceSelectedText(replacement);
}

void CodeEditor::toggle_commenting()
{
    QVector<LineRange> selections = get_selections();
    while (merge_test(selections))
        selections = merge_selections(selections);

    beginUndoAction();
    for (const LineRange &range : qAsConst(selections)) {
        const QString first = pystr::lstrip(lineWithoutEnd(range.first));
        if (first.startsWith(comment_string))
            set_commenting(range.first, range.second, &CodeEditor::_uncomment);
        else
            set_commenting(range.first, range.second, &CodeEditor::_comment);
    }
    SendScintilla(SCI_CLEARSELECTIONS);
    bool firstRange = true;
    for (const LineRange &range : qAsConst(selections)) {
        const long start = SendScintilla(SCI_POSITIONFROMLINE, range.first);
        const long end = lineEndPosition(range.second);
        SendScintilla(firstRange ? SCI_SETSELECTION : SCI_ADDSELECTION, start, end);
        firstRange = false;
    }
    endUndoAction();
}
