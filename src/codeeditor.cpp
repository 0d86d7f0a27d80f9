#include "codeeditor.h"

#include <Qsci/qsciapis.h>

#include <QAction>
#include <QColor>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPaintEvent>
#include <QPixmapCache>
#include <QScrollBar>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "editoraccessibility.h"
#include "editorhost.h"
#include "failure.h"
#include "heaptrim.h"
#include "loggingqsciapis.h"
#include "outlinescan.h"
#include "pystr.h"
#include "pythonlexer.h"
#include "scintillatext.h"
#include "webpages.h"
#include "runthread.h"

namespace {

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
    mainWindow = dynamic_cast<EditorHost *>(parent) ? parent : nullptr;
    debugging = false;

    verticalScrollBar()->setObjectName(QStringLiteral("codeEditorScroolBarV"));
    horizontalScrollBar()->setObjectName(QStringLiteral("codeEditorScroolBarH"));

    braceMarks.defineIndicators();
    // The library's own matching searches to the text's end for every caret move; the editor's
    // is bounded (see BraceMarks).
    setBraceMatching(QsciScintilla::NoBraceMatch);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this] { braceMarks.match(); });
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
        TALVO_REPORT(helpKeywordError);
}

// --- focus, help links, text changes ---

void CodeEditor::onFocusIn()
{
    if (EditorHost *window = host())
        window->editorFocused(this);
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
    if (EditorHost *window = host(); window && !window->editorTextChanged(this))
        return;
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
        braceMarks.defineIndicators(); // the colours above were set for every indicator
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

EditorHost *CodeEditor::host() const
{
    return dynamic_cast<EditorHost *>(mainWindow.data());
}

void CodeEditor::showStatus(const QString &text) const
{
    if (EditorHost *window = host())
        window->editorStatus(text);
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
    if (EditorHost *window = host())
        window->findDeadCode(this);
}

void CodeEditor::styleCheckContext()
{
    if (EditorHost *window = host())
        window->checkStyle(this);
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

void CodeEditor::paintEvent(QPaintEvent *e)
{
    repaint.paint(e, [this](QPaintEvent *p) { paintEvent(p); }, [this](QPaintEvent *p) { QsciScintilla::paintEvent(p); });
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

// --- keys ---

void CodeEditor::keyPressEvent(QKeyEvent *event)
{
    const EditorCompletion::ListKey listKey = completion.keyPressed(event);
    if (listKey == EditorCompletion::ListKey::Taken)
        return;
    const int editsBefore = textEdits;
    const bool oneCharacter = typesOneCharacter(event) || deletesCharacter(event);
    const EditorRepaint::FoldLook before = oneCharacter ? repaint.foldLook() : EditorRepaint::FoldLook();
    if ((oneCharacter || breaksLine(event)) && !EditorAccessibility::isOn())
        typeCharacter(event);
    else
        libraryKeyPress(event);
    if (textEdits != editsBefore) {
        repaint.styleBeforePaint();
        if (oneCharacter)
            repaint.keepUnchangedMargin(before);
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
    if (EditorHost *window = host(); window && window->outlineShown()) {
        if (!outlineKept) {
            const int length = int(SendScintilla(SCI_GETLENGTH));
            const char *bytes = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
            outline.rebuild(bytes, length);
            outlineKept = true;
        }
        window->outlineChanged(this, outline.code(), outline.lines());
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
    if (EditorHost *window = host(); window && window->outlineShown())
        window->outlineReadFrom(this, text);
}
