#include "codeeditor.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QAccessible>
#include <QAccessibleWidget>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPixmap>
#include <QPaintEvent>
#include <QPixmapCache>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>

#include "codeview.h"
#include "completionlist.h"
#include "completionwords.h"
#include "loggingqsciapis.h"
#include "orderedjson.h"
#include "outlinescan.h"
#include "pystr.h"
#include "pythonlexer.h"
#include "webpages.h"
#include "runthread.h"
#include "tabwidget.h"
#include "talvo.h"

const QString CodeEditor::comment_string = QStringLiteral("#");
const QString CodeEditor::line_ending = QStringLiteral("\n");

namespace {

// Python's int() on a settings text: optional sign, surrounding white space allowed.
int wholeNumber(const QString &text, const char *what)
{
    bool ok = false;
    const int value = pystr::toInt(text, &ok);
    if (!ok)
        throw ConfigError(QStringLiteral("%1 bir tam sayı değil: \"%2\"").arg(QString::fromUtf8(what), text));
    return value;
}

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

const QStringList &fixedWords()
{
    static const QStringList words = {
        QStringLiteral("super"), QStringLiteral("self"), QStringLiteral("__name__"),
        QStringLiteral("__main__"), QStringLiteral("__init__"), QStringLiteral("__str__"),
        QStringLiteral("__repr__")};
    return words;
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

// The editor's accessibility while no assistive technology listens. The editor library's own
// interface, once made, converts the caret's byte position to a character count from the start
// of the document at every change of the view (a walk over the whole text above the caret, several
// times a key); Qt makes it at the first accessibility event even when nothing listens. Until
// accessibility is switched on, editors get a plain editable-text interface; when it is, those
// plain ones are dropped, and the library's full ones are made from then on.
class EditorAccessibility : public QAccessible::ActivationObserver
{
public:
    static void install()
    {
        static EditorAccessibility *instance = nullptr;
        if (instance)
            return;
        instance = new EditorAccessibility; // for the process
        QAccessible::installActivationObserver(instance);
        QAccessible::installFactory(&EditorAccessibility::factory);
    }

    // Whether assistive technology may be listening.
    static bool isOn() { return switchedOn() || QAccessible::isActive(); }

    void accessibilityActiveChanged(bool active) override
    {
        switchedOn() = active;
        if (!active)
            return;
        const QVector<QPointer<QObject>> plain = std::move(plainOnes());
        plainOnes().clear();
        for (const QPointer<QObject> &object : plain) {
            if (object) {
                if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object))
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
            }
        }
    }

private:
    static bool &switchedOn()
    {
        static bool on = false;
        return on;
    }

    static QVector<QPointer<QObject>> &plainOnes()
    {
        static QVector<QPointer<QObject>> objects;
        return objects;
    }

    static QAccessibleInterface *factory(const QString &, QObject *object)
    {
        auto *editor = qobject_cast<CodeEditor *>(object);
        if (!editor || switchedOn() || QAccessible::isActive())
            return nullptr;
        plainOnes().erase(std::remove(plainOnes().begin(), plainOnes().end(), QPointer<QObject>()), plainOnes().end());
        plainOnes().append(editor);
        return new QAccessibleWidget(editor, QAccessible::EditableText);
    }
};

} // namespace

CodeEditor::CodeEditor(QWidget *parent)
    : QsciScintilla(parent)
{
    EditorAccessibility::install();
    c = std::make_unique<Configuration>();
    initUi(parent);
    setStyleSheet(QStringLiteral("background-color:#D3EBFF"));
    // The editor paints every pixel of its view: what lies beneath need not be painted first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QsciScintilla::indicatorReleased, this, &CodeEditor::onIndicatorReleased);
    // Sent before the text changes, so ahead of textChanged and its marking pass.
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &CodeEditor::recordChange);
    loadHelpKeywords();
}

CodeEditor::~CodeEditor()
{
    if (wordListWorker) {
        wordListWorker->disconnect(this);
        if (wordListStop)
            wordListStop->store(true); // its index would be thrown away
        wordListWorker->wait(); // it only reads its own copy of the text
        delete wordListWorker;
    }
    QsciLexer *lex = lexer();
    setLexer(nullptr);
    releaseLexer(lex);
}

void CodeEditor::initUi(QWidget *parent)
{
    filename = QString();
    mainWindow = qobject_cast<MainWindow *>(parent);
    debugging = false;

    {
        const Configuration settings;
        pointSize = wholeNumber(settings.getFontSize(), "Yazı tipi boyutu");
        tabWidthSetting = wholeNumber(settings.getTab(), "Sekme genişliği");
    }

    verticalScrollBar()->setObjectName(QStringLiteral("codeEditorScroolBarV"));
    horizontalScrollBar()->setObjectName(QStringLiteral("codeEditorScroolBarH"));

    setMatchedBraceBackgroundColor(QColor(QStringLiteral("#ffffff")));
    setMatchedBraceForegroundColor(QColor(QStringLiteral("green")));
    setUnmatchedBraceBackgroundColor(QColor(QStringLiteral("#ffffff")));
    setUnmatchedBraceForegroundColor(QColor(QStringLiteral("red")));
    setBraceMatching(QsciScintilla::SloppyBraceMatch);
    setEdgeColumn(79);

    codeFont = QFont();
    codeFont.setFamily(c->getCodeFont());
    codeFont.setFixedPitch(true);
    codeFont.setPointSize(pointSize);
    setMarginsFont(codeFont);
    const QFontMetrics metrics(codeFont);
    setMarginsFont(codeFont);
    // The tab width is subtracted as pixels; a margin never gets a negative width.
    setMarginWidth(0, std::max(0, metrics.horizontalAdvance(QStringLiteral("00000")) - tabWidthSetting));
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
    setTabWidth(tabWidthSetting);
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
    connect(this, &QsciScintillaBase::SCN_CHARADDED, this, &CodeEditor::onCharAdded);
}

void CodeEditor::loadHelpKeywords()
{
    valueList.clear();
    helpKeywordError.clear();
    const QString path = c->getHomeDir() + c->getHtmlHelpPath(QStringLiteral("html_help_path"))
        + QStringLiteral("HelpKeyValueList.json");
    QString error;
    const std::optional<orderedjson::Json> doc = orderedjson::readFile(path, &error);
    if (!doc) {
        helpKeywordError = QStringLiteral("Yardım anahtar kelimeleri okunamadı: %1").arg(error);
    } else if (!doc->is_object()) {
        helpKeywordError = QStringLiteral("Yardım anahtar kelimeleri okunamadı: %1 bir JSON nesnesi değil").arg(path);
    } else {
        for (auto it = doc->begin(); it != doc->end(); ++it) {
            // Only text values name a page; an empty keyword would match everywhere.
            if (!it.value().is_string() || it.key().empty())
                continue;
            valueList.append({QString::fromStdString(it.key()),
                              QString::fromStdString(it.value().get<std::string>())});
        }
    }
    if (!helpKeywordError.isEmpty())
        qWarning("%s", qUtf8Printable(helpKeywordError));
}

// --- focus, help links, text changes ---

void CodeEditor::onFocusIn()
{
    if (mainWindow)
        mainWindow->refresh(this);
}

const std::map<int, QString> &CodeEditor::wordDict() const
{
    if (!wordTable)
        wordTable = marksBuilt ? marks.table() : std::map<int, QString>();
    return *wordTable;
}

QString CodeEditor::helpKeywordAt(int pos) const
{
    const std::map<int, QString> &words = wordDict();
    auto it = words.upper_bound(pos);
    if (it == words.begin())
        return QString();
    --it;
    if (pos >= it->first + it->second.toUtf8().size())
        return QString(); // released after the word: no page
    return it->second;
}

QUrl CodeEditor::helpPageUrl(const QString &helpFolder, const QString &page)
{
    const int hash = page.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(helpFolder + (hash < 0 ? page : page.left(hash)));
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    return url;
}

void CodeEditor::onIndicatorReleased(int line, int index, Qt::KeyboardModifiers)
{
    try {
        const QString keyword = helpKeywordAt(positionFromLineIndex(line, index));
        if (keyword.isEmpty())
            return;
        QString page;
        for (const auto &entry : qAsConst(valueList)) {
            if (entry.first == keyword)
                page = entry.second;
        }
        const Configuration settings;
        const QString folder = settings.getHomeDir() + settings.getHtmlHelpPath(QStringLiteral("html_help_path"));
        if (WebPages *pages = webpages::get())
            pages->execPage(mainWindow, helpPageUrl(folder, page));
    } catch (const std::exception &e) {
        qWarning("Yardım sayfası açılamadı: %s", e.what());
    }
}

void CodeEditor::onTextChanged()
{
    TabWidget *notebook = mainWindow ? mainWindow->notebook : nullptr;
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
            if (!tabText.contains(QLatin1Char('*'))) {
                notebook->setTabText(own, filename.isEmpty()
                                              ? tabText + QLatin1Char('*')
                                              : TabWidget::fileNameOf(filename) + QLatin1Char('*'));
            }
        }
    }
    indicatorFill();
}

void CodeEditor::setText(const QString &text)
{
    QsciScintilla::setText(text);
    indicatorFill();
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
    noteLinesChanged(position, (modificationType & SC_MOD_BEFOREDELETE) ? length : 0);
    ++textEdits;
    if (changes.isEmpty())
        lengthBeforeChanges = int(SendScintilla(SCI_GETLENGTH));
    if (modificationType & SC_MOD_BEFOREINSERT)
        changes.append({position, 0, length});
    else
        changes.append({position, length, 0});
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

void CodeEditor::fillMarks(const std::vector<std::pair<int, int>> &occurrences)
{
    for (const auto &o : occurrences)
        SendScintilla(SCI_INDICATORFILLRANGE, o.first, o.second);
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
        indicatorLook = indicatorSettings();
    }
    SendScintilla(SCI_SETINDICATORCURRENT, 0);
    wordTable.reset();
    const int length = int(SendScintilla(SCI_GETLENGTH));
    const char *bytes = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    int expectedLength = lengthBeforeChanges;
    for (const TextChange &change : qAsConst(changes))
        expectedLength += change.inserted - change.removed;
    // Several changes without a pass between them, or a changed keyword list: search it all.
    const bool whole = !marksBuilt || marksKeywords != valueList || changes.size() > 1
        || (!changes.isEmpty() && expectedLength != length);
    if (whole) {
        if (marksKeywords != valueList || !marksBuilt) {
            std::vector<std::pair<QByteArray, QString>> keys;
            for (const auto &entry : qAsConst(valueList))
                keys.emplace_back(entry.first.toUtf8(), entry.first);
            marks.setKeywords(keys);
            marksKeywords = valueList;
        }
        SendScintilla(SCI_INDICATORCLEARRANGE, 0, length);
        // The table always describes the current text, so no release finds a word that is gone.
        marks.rebuild(bytes, length);
        fillMarks(marks.allOccurrences());
        marksBuilt = true;
    } else if (!changes.isEmpty()) {
        const TextChange change = changes.first();
        const KeywordMarks::Range dirty =
            marks.edit(change.pos, change.removed, change.inserted, bytes, length);
        if (dirty.to > dirty.from) {
            SendScintilla(SCI_INDICATORCLEARRANGE, dirty.from, dirty.to - dirty.from);
            fillMarks(marks.occurrencesIn(dirty.from, dirty.to));
        }
    }
    changes.clear();
}

// --- margin and context menu ---

QStatusBar *CodeEditor::mainStatusBar() const
{
    return mainWindow ? mainWindow->statusBar : nullptr;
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
    if (mainWindow && mainWindow->codeView)
        mainWindow->codeView->onCode();
}

void CodeEditor::styleCheckContext()
{
    if (mainWindow && mainWindow->codeView)
        mainWindow->codeView->onCodeCheck();
}

void CodeEditor::termContext()
{
    try {
        const Configuration settings;
        const QString command = settings.getTerminal(settings.getSystem());
        (new RunThread(command))->start(); // deletes itself when the shell returns
    } catch (const std::exception &e) {
        // No terminal command for this system: nothing starts.
        qWarning("Terminal açılamadı: %s", e.what());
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
    codeFont.setFamily(c->getCodeFont());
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
    codeFont.setFamily(c->getCodeFont());
    codeFont.setFixedPitch(true);
    codeFont.setPointSize(pointSize);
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
    codeFont.setFamily(c->getCodeFont());
    codeFont.setFixedPitch(true);
    codeFont.setPointSize(pointSize);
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

QStringList CodeEditor::keywordPieces(const char *set1)
{
    QStringList pieces = QString::fromUtf8(set1 ? set1 : "").split(QLatin1Char(' '), Qt::KeepEmptyParts);
    pieces += fixedWords();
    return pieces;
}

QStringList CodeEditor::wordListEntries(const QStringList &keywordPieces, const QString &text)
{
    const QString suffix = QStringLiteral("?1");
    QStringList entries;
    for (const QString &piece : keywordPieces)
        entries.append(piece + suffix);

    const QSet<QString> keywordSet(keywordPieces.cbegin(), keywordPieces.cend());
    QStringList secondList;
    QSet<QString> seen;
    auto collect = [&](const QString &name) {
        if (!seen.contains(name)) {
            seen.insert(name);
            secondList.append(name);
        }
    };

    // Items of the lines that hold "def" or "class" anywhere.
    for (const QString &line : pystr::splitlines(text)) {
        QString item;
        if (line.contains(QLatin1String("def")))
            item = pystr::strip(pystr::strip(line), QStringLiteral("def"));
        else if (line.contains(QLatin1String("class")))
            item = pystr::strip(pystr::strip(line), QStringLiteral("clas"));
        else
            continue;
        collect(item.remove(QLatin1Char(':')));
    }

    QString replaced = text;
    for (const QChar ch : QStringLiteral("\"'()[]:,<>/=;"))
        replaced.replace(ch, QLatin1Char(' '));
    const QStringList lines = replaced.split(QLatin1Char('\n'), Qt::KeepEmptyParts);

    // Also runs on a worker thread (see updateAutoCompleteLater): nothing shared is written.
    auto startsWithDigit = [](const QString &word) {
        return !word.isEmpty() && word.at(0) >= QLatin1Char('0') && word.at(0) <= QLatin1Char('9');
    };
    for (const QString &line : lines) {
        if (pystr::strip(line).startsWith(QLatin1Char('#')))
            continue;
        for (const QString &word : pystr::split(line)) {
            const int length = pystr::length(word);
            if (startsWithDigit(word) || word.contains(QLatin1Char('#'))
                || keywordSet.contains(word) || seen.contains(word) || length > 15 || length < 3)
                continue;
            QString name = word;
            for (const QChar ch : QStringLiteral("{}<>;,:"))
                name.remove(ch);
            // Deleting the braces can give a name already collected; each name is kept once.
            collect(name);
        }
    }

    for (const QString &line : lines)
        entries.append(line + suffix);
    for (const QString &name : qAsConst(secondList))
        entries.append(name + suffix);
    return entries;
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
    registerListImage(1, listImage());
    apis->prepare();
    // The lexer asks only its newest list; the old one would only hold memory.
    if (previous && previous != apis)
        delete previous.data();
    wordIndexOn = true;
    syncWordIndex();
}

void CodeEditor::updateAutoCompleteLater()
{
    updateAutoComplete();
}

bool CodeEditor::wordIndexReady() const
{
    return wordIndexBuilt && !wordListWorker;
}

namespace {

constexpr int kWorkerLines = 20000; // changed lines read on a worker thread from this many on
constexpr int kNearLines = 100;     // lines each side of the caret offered until the index is ready

// Whether the bytes hold a CR that is not followed by LF.
bool hasLoneCR(const char *bytes, int length)
{
    const char *end = bytes + length;
    for (const char *p = bytes; (p = static_cast<const char *>(std::memchr(p, '\r', std::size_t(end - p)))); ++p) {
        if (p + 1 >= end || p[1] != '\n')
            return true;
    }
    return false;
}

} // namespace

// Called before each change, while the document still holds the old text.
void CodeEditor::noteLinesChanged(int position, int removed)
{
    const int lineCount = int(SendScintilla(SCI_GETLINECOUNT));
    const int first = int(SendScintilla(SCI_LINEFROMPOSITION, ulong(position)));
    const int last = removed > 0 ? int(SendScintilla(SCI_LINEFROMPOSITION, ulong(position + removed))) : first;
    const int tail = std::max(0, lineCount - 1 - last);
    if (!linesDirty) {
        dirtyFirst = first;
        cleanTail = tail;
        linesDirty = true;
    } else {
        dirtyFirst = std::min(dirtyFirst, first);
        cleanTail = std::min(cleanTail, tail);
    }
}

void CodeEditor::syncWordIndex()
{
    if (wordListWorker) {
        wordListWanted = true; // the worker's copy is older than this rebuild
        return;
    }
    wordIndex.setKeywords(keywords);
    const int lineCount = int(SendScintilla(SCI_GETLINECOUNT));
    const int oldEnd = wordIndex.lineCount() - cleanTail;
    const int newEnd = lineCount - cleanTail;
    const bool whole = !wordIndexBuilt || wordIndexLoneCR || (linesDirty && (oldEnd < dirtyFirst || newEnd < dirtyFirst))
                       || (!linesDirty && wordIndex.lineCount() != lineCount);
    if (!whole && !linesDirty) {
        wordIndex.resetContext();
        return;
    }
    if (whole || newEnd - dirtyFirst >= kWorkerLines) {
        if (lineCount >= kWorkerLines) {
            startWordListWorker();
            return;
        }
        const int length = int(SendScintilla(SCI_GETLENGTH));
        const char *bytes = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
        wordIndexLoneCR = hasLoneCR(bytes, length);
        wordIndex.setText(QByteArray(bytes, length));
        wordIndexBuilt = true;
        linesDirty = false;
        return;
    }
    // The changed lines, each without its LF.
    QVector<QByteArray> changed;
    changed.reserve(newEnd - dirtyFirst);
    const int length = int(SendScintilla(SCI_GETLENGTH));
    for (int l = dirtyFirst; l < newEnd; ++l) {
        const int start = int(SendScintilla(SCI_POSITIONFROMLINE, ulong(l)));
        int end = l + 1 < lineCount ? int(SendScintilla(SCI_POSITIONFROMLINE, ulong(l + 1))) : length;
        if (end > start && char(SendScintilla(SCI_GETCHARAT, ulong(end - 1))) == '\n')
            --end;
        else if (end > start && l + 1 < lineCount) {
            wordIndexLoneCR = true; // a line ended by a CR alone: read whole
            wordIndexBuilt = false;
            syncWordIndex();
            return;
        }
        const auto *bytes = reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, ulong(start), long(end - start)));
        changed.append(QByteArray(bytes, end - start));
    }
    wordIndex.replaceLines(dirtyFirst, oldEnd - dirtyFirst, changed);
    linesDirty = false;
    if (wordIndex.lineCount() != lineCount) {
        wordIndexBuilt = false; // lost step with the text: read whole
        syncWordIndex();
    }
}

void CodeEditor::startWordListWorker()
{
    wordListWanted = false;
    const int length = int(SendScintilla(SCI_GETLENGTH));
    const QByteArray bytes(static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER)), length);
    const QStringList pieces = keywords;
    auto built = std::make_shared<std::pair<CompletionIndex, bool>>();
    wordListStop = std::make_shared<std::atomic_bool>(false);
    // Changes from here on are changes to the copy.
    linesDirty = false;
    wordListWorker = QThread::create([bytes, pieces, built, stop = wordListStop] {
        built->first.setKeywords(pieces);
        built->first.setText(bytes, stop.get());
        built->second = hasLoneCR(bytes.constData(), bytes.size());
    });
    connect(wordListWorker, &QThread::finished, this, [this, built] {
        wordListWorker->deleteLater();
        wordListWorker = nullptr;
        wordIndex = std::move(built->first);
        wordIndexLoneCR = built->second;
        wordIndexBuilt = true;
        if (wordListWanted) {
            wordListWanted = false;
            syncWordIndex();
        }
    });
    wordListWorker->start(QThread::LowPriority);
}

// Until the index is ready: the keywords and the lines around the caret.
CompletionIndex CodeEditor::nearCaretIndex()
{
    CompletionIndex near;
    near.setKeywords(keywords);
    const int line = int(SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS)));
    const int lineCount = int(SendScintilla(SCI_GETLINECOUNT));
    const int first = std::max(0, line - kNearLines);
    const int last = std::min(lineCount - 1, line + kNearLines);
    const int start = int(SendScintilla(SCI_POSITIONFROMLINE, ulong(first)));
    const int end = last + 1 < lineCount ? int(SendScintilla(SCI_POSITIONFROMLINE, ulong(last + 1)))
                                         : int(SendScintilla(SCI_GETLENGTH));
    const auto *bytes = reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, ulong(start), long(end - start)));
    near.setText(QByteArray(bytes, end - start));
    return near;
}

void CodeEditor::setNoneAutocomplete()
{
    QsciLexer *lex = lexer();
    if (!lex)
        return;
    wordIndexOn = false;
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
    const QRegion &region = e->region();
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

// --- autocompletion list ---
//
// The editor library opens a new list window for every letter of a word and destroys the one
// before: the list here is made once and refilled. What it offers, selects and inserts, where it
// shows and which keys it takes follow the library's list as this editor configures it (the
// word list alone as source, no fill-up or stop characters, hidden when nothing matches, closed
// when the caret goes back to where it opened, five rows shown).

namespace {

constexpr int kListRows = 5;          // rows shown before the list scrolls
constexpr int kListDefaultWidth = 100; // the library's narrowest list, pixels

} // namespace

bool CodeEditor::isListActive() const
{
    return completionShown;
}

void CodeEditor::cancelList()
{
    completionShown = false;
    if (completion && completion->isVisible())
        completion->hide();
    if (completion && completion->count() > 0)
        completion->setEntries({}, completionImages);
}

void CodeEditor::registerListImage(int id, const QPixmap &image)
{
    registerImage(id, image);
    completionImages.insert(id, image);
}

void CodeEditor::onCharAdded(int ch)
{
    // The list follows the word as the character goes in, whatever else happens.
    if (completionShown)
        completionFollowsWord();
    const long pos = SendScintilla(SCI_GETSELECTIONSTART);
    if (pos != long(SendScintilla(SCI_GETSELECTIONEND)) || pos == 0)
        return;
    QsciLexer *lex = lexer();
    const QStringList separators = lex ? lex->autoCompletionWordSeparators() : QStringList();
    const QString typed = QChar(ch);
    const bool startsContext = std::any_of(separators.cbegin(), separators.cend(),
                                           [&](const QString &s) { return s.endsWith(typed); });
    if (completionShown && startsContext) {
        cancelList();
        startCompletion(false);
        return;
    }
    const AutoCompletionSource source = autoCompletionSource();
    setAutoCompletionSource(AcsNone);
    QMetaObject::invokeMethod(this, "handleCharAdded", Qt::DirectConnection, Q_ARG(int, ch));
    setAutoCompletionSource(source);
    if (isCallTipActive()) {
        cancelList(); // a shown call tip closes the list
        return;
    }
    if (source == AcsNone)
        return;
    if (startsContext)
        startCompletion(false);
    else if (autoCompletionThreshold() >= 1 && completionwords::isWordCharacter(uint(ch), wordCharacters()))
        startCompletion(true);
}

void CodeEditor::startCompletion(bool checkThreshold)
{
    QsciLexer *lex = lexer();
    const int caret = int(SendScintilla(SCI_GETCURRENTPOS));
    const auto charAt = [this](int p) { return char(SendScintilla(SCI_GETCHARAT, p)); };
    const QStringList context = completionwords::context(
        charAt, caret, QByteArray(wordCharacters()), lex ? lex->autoCompletionWordSeparators() : QStringList());
    if (context.isEmpty())
        return;
    const int typed = context.last().toUtf8().size();
    if (checkThreshold && typed < autoCompletionThreshold())
        return;
    CompletionIndex::Result words;
    const AutoCompletionSource source = autoCompletionSource();
    if ((source == AcsAll || source == AcsAPIs) && lex && lex->apis() && wordIndexOn) {
        if (wordIndexReady())
            words = wordIndex.lookup(context);
        else
            words = nearCaretIndex().lookup(context);
    }
    if (words.count == 0)
        return;
    showCompletion(typed, words);
}

QFont CodeEditor::completionFont()
{
    // The list shows the default style's font as the library realises it: zoom included.
    const long nameLength = SendScintilla(SCI_STYLEGETFONT, STYLE_DEFAULT, 0L);
    QByteArray name(int(std::max(0L, nameLength)) + 1, '\0');
    SendScintilla(SCI_STYLEGETFONT, STYLE_DEFAULT, name.data());
    long size = SendScintilla(SCI_STYLEGETSIZEFRACTIONAL, STYLE_DEFAULT)
                + long(SendScintilla(SCI_GETZOOM)) * SC_FONT_SIZE_MULTIPLIER;
    size = std::max(size, long(2 * SC_FONT_SIZE_MULTIPLIER));
    QFont f;
    switch (SendScintilla(SCI_GETFONTQUALITY) & SC_EFF_QUALITY_MASK) {
    case SC_EFF_QUALITY_NON_ANTIALIASED: f.setStyleStrategy(QFont::NoAntialias); break;
    case SC_EFF_QUALITY_ANTIALIASED: f.setStyleStrategy(QFont::PreferAntialias); break;
    default: f.setStyleStrategy(QFont::PreferDefault); break;
    }
    f.setFamily(QString::fromUtf8(name.constData()));
    f.setPointSizeF(double(size) / SC_FONT_SIZE_MULTIPLIER);
    f.setItalic(SendScintilla(SCI_STYLEGETITALIC, STYLE_DEFAULT) != 0);
    const long weight = SendScintilla(SCI_STYLEGETWEIGHT, STYLE_DEFAULT);
    int qtWeight;
    if (weight < 0)
        qtWeight = int(-weight);
    else if (weight <= 200)
        qtWeight = QFont::Light;
    else if (weight <= SC_WEIGHT_NORMAL)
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

void CodeEditor::showCompletion(int typed, const CompletionIndex::Result &words)
{
    SendScintilla(SCI_CALLTIPCANCEL);
    if (!completion) {
        completion = new CompletionList(this);
        connect(completion, &CompletionList::chosen, this, &CodeEditor::acceptCompletion);
    }
    const int caret = int(SendScintilla(SCI_GETCURRENTPOS));
    completionAt = caret;
    completionTyped = typed;
    QWidget *view = viewport();
    const QRect client = view->rect();
    const auto location = [this](int p) {
        return QPoint(int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, long(p))),
                      int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, long(p))));
    };
    QPoint pt = location(caret - typed);
    // The screen's free area around the word, in the view's coordinates.
    double boundsTop = client.top();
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
        const long offset = SendScintilla(SCI_GETXOFFSET);
        const long wanted = std::max(0L, offset + pt.x() - client.width() + kListDefaultWidth);
        if (wanted != offset)
            SendScintilla(SCI_SETXOFFSET, wanted);
        pt = location(caret);
    }

    completion->setFont(completionFont());
    completion->setEntries(words.entries, words.first, words.count, completionImages);
    const QSize wanted = completion->desiredSize(kListRows);
    const int height = wanted.height();
    const int width = std::max(kListDefaultWidth, wanted.width());
    const int lineHeight = int(SendScintilla(SCI_TEXTHEIGHT, 0));
    const int left = pt.x() - completion->textOffset();
    int top;
    if (pt.y() + lineHeight >= boundsBottom - height && pt.y() + lineHeight / 2 >= (boundsBottom + boundsTop) / 2)
        top = pt.y() - height; // no room below, more above
    else
        top = pt.y() + lineHeight;
    completion->selectRow(0);
    completionShown = true;
    if (typed != 0 && !completionFollowsWord())
        return;
    const QPoint origin = view->mapToGlobal(view->pos());
    completion->setGeometry(origin.x() + left, origin.y() + top, width, height);
    if (!completion->isVisible())
        completion->show();
}

bool CodeEditor::completionFollowsWord()
{
    const int start = completionAt - completionTyped;
    const int caret = int(SendScintilla(SCI_GETCURRENTPOS));
    QByteArray word;
    if (caret > start) {
        word.resize(caret - start);
        SendScintilla(SCI_GETTEXTRANGE, start, caret, word.data());
    }
    const int row = completionwords::firstMatch(completion->entryData(), completion->count(), word,
                                                SendScintilla(SCI_AUTOCGETIGNORECASE) != 0);
    if (row < 0) {
        cancelList();
        return false;
    }
    completion->selectRow(row);
    return true;
}

void CodeEditor::acceptCompletion()
{
    if (!completionShown)
        return;
    const int row = completion->selectedRow();
    if (row < 0 || row >= completion->count()) {
        cancelList();
        return;
    }
    const completionwords::Entry entry = completion->entryData()[row];
    completion->hide();
    if (wordIndexReady())
        wordIndex.selected(entry.text);
    if (QsciLexer *lex = lexer()) {
        if (QsciAbstractAPIs *apis = lex->apis())
            apis->autoCompletionSelected(entry.text);
    }
    if (!completionShown)
        return; // closed while the choice was reported
    cancelList();
    const int first = completionAt - completionTyped;
    const int end = int(SendScintilla(SCI_GETCURRENTPOS));
    if (first < 0 || end < first)
        return;
    beginUndoAction();
    SendScintilla(SCI_DELETERANGE, first, end - first);
    SendScintilla(SCI_INSERTTEXT, first, entry.value.constData());
    SendScintilla(SCI_SETEMPTYSELECTION, first + entry.value.size());
    endUndoAction();
    SendScintilla(SCI_CHOOSECARETX);
}

CodeEditor::ListKey CodeEditor::completionKey(const QKeyEvent *event)
{
    int key = event->key();
    int modifiers = int(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        modifiers |= Qt::SHIFT;
    }
    const QsciCommand *command = standardCommands()->boundTo(key | modifiers);
    if (!command)
        return ListKey::Passed; // a character or an unbound key: the list follows what it types
    switch (command->command()) {
    case QsciCommand::LineDown: completion->moveSelection(1); return ListKey::Taken;
    case QsciCommand::LineUp: completion->moveSelection(-1); return ListKey::Taken;
    case QsciCommand::PageDown: completion->moveSelection(kListRows); return ListKey::Taken;
    case QsciCommand::PageUp: completion->moveSelection(-kListRows); return ListKey::Taken;
    case QsciCommand::VCHome: completion->moveSelection(-5000); return ListKey::Taken;
    case QsciCommand::LineEnd: completion->moveSelection(5000); return ListKey::Taken;
    case QsciCommand::Tab:
    case QsciCommand::Newline: acceptCompletion(); return ListKey::Taken;
    case QsciCommand::DeleteBack:
    case QsciCommand::DeleteBackNotLine: return ListKey::Deletes;
    default: break;
    }
    // The keys of caret movement and line editing close the list before they act; the others
    // (delete, undo, clipboard, select all) leave it open, as the library's list did.
    static const QSet<int> closing = {
        SCI_LINEDOWNEXTEND, SCI_PARADOWN, SCI_PARADOWNEXTEND, SCI_LINEUPEXTEND, SCI_PARAUP, SCI_PARAUPEXTEND,
        SCI_CHARLEFT, SCI_CHARLEFTEXTEND, SCI_CHARRIGHT, SCI_CHARRIGHTEXTEND, SCI_WORDLEFT, SCI_WORDLEFTEXTEND,
        SCI_WORDRIGHT, SCI_WORDRIGHTEXTEND, SCI_WORDLEFTEND, SCI_WORDLEFTENDEXTEND, SCI_WORDRIGHTEND,
        SCI_WORDRIGHTENDEXTEND, SCI_HOME, SCI_HOMEEXTEND, SCI_LINEENDEXTEND, SCI_HOMEWRAP, SCI_HOMEWRAPEXTEND,
        SCI_LINEENDWRAP, SCI_LINEENDWRAPEXTEND, SCI_DOCUMENTSTART, SCI_DOCUMENTSTARTEXTEND, SCI_DOCUMENTEND,
        SCI_DOCUMENTENDEXTEND, SCI_SCROLLTOSTART, SCI_SCROLLTOEND, SCI_STUTTEREDPAGEUP, SCI_STUTTEREDPAGEUPEXTEND,
        SCI_STUTTEREDPAGEDOWN, SCI_STUTTEREDPAGEDOWNEXTEND, SCI_PAGEUPEXTEND, SCI_PAGEDOWNEXTEND,
        SCI_EDITTOGGLEOVERTYPE, SCI_CANCEL, SCI_BACKTAB, SCI_FORMFEED, SCI_VCHOMEEXTEND, SCI_VCHOMEWRAP,
        SCI_VCHOMEWRAPEXTEND, SCI_VCHOMEDISPLAY, SCI_VCHOMEDISPLAYEXTEND, SCI_ZOOMIN, SCI_ZOOMOUT, SCI_DELWORDLEFT,
        SCI_DELWORDRIGHT, SCI_DELWORDRIGHTEND, SCI_DELLINELEFT, SCI_DELLINERIGHT, SCI_LINECOPY, SCI_LINECUT,
        SCI_LINEDELETE, SCI_LINETRANSPOSE, SCI_LINEREVERSE, SCI_LINEDUPLICATE, SCI_LOWERCASE, SCI_UPPERCASE,
        SCI_LINESCROLLDOWN, SCI_LINESCROLLUP, SCI_WORDPARTLEFT, SCI_WORDPARTLEFTEXTEND, SCI_WORDPARTRIGHT,
        SCI_WORDPARTRIGHTEXTEND, SCI_HOMEDISPLAY, SCI_HOMEDISPLAYEXTEND, SCI_LINEENDDISPLAY,
        SCI_LINEENDDISPLAYEXTEND, SCI_LINEDOWNRECTEXTEND, SCI_LINEUPRECTEXTEND, SCI_CHARLEFTRECTEXTEND,
        SCI_CHARRIGHTRECTEXTEND, SCI_HOMERECTEXTEND, SCI_VCHOMERECTEXTEND, SCI_LINEENDRECTEXTEND,
        SCI_PAGEUPRECTEXTEND, SCI_PAGEDOWNRECTEXTEND, SCI_SELECTIONDUPLICATE};
    if (closing.contains(int(command->command())))
        cancelList();
    return ListKey::Passed;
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

// --- keys ---

void CodeEditor::keyPressEvent(QKeyEvent *event)
{
    const ListKey listKey = completionShown ? completionKey(event) : ListKey::Passed;
    if (listKey == ListKey::Taken)
        return;
    const int editsBefore = textEdits;
    if ((typesOneCharacter(event) || deletesCharacter(event)) && !EditorAccessibility::isOn())
        typeCharacter(event);
    else
        libraryKeyPress(event);
    if (textEdits != editsBefore)
        styleBeforePaint();
    if (listKey == ListKey::Deletes && completionShown) {
        // Back past where the list opened closes it; otherwise it follows the shorter word.
        const int caret = int(SendScintilla(SCI_GETCURRENTPOS));
        if (caret < completionAt - completionTyped || (SendScintilla(SCI_AUTOCGETCANCELATSTART) && caret <= completionAt))
            cancelList();
        else
            completionFollowsWord();
    }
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
    const int changesBefore = changes.size();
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
    if (asOne && changes.size() - changesBefore > 1 && changesBefore == 0) {
        changes.clear();
        changes.append({heldStart, removed, inserted});
    }
    if (outlineKept) {
        const char *bytes = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
        if (asOne)
            outline.edit(heldStart, removed, inserted, bytes, now);
        else
            outlineKept = false; // read whole at the next key release
    }
    // A deletion's characters were counted before it (see recordChange).
    if (keptCharacters && !heldInsertions.isEmpty()) {
        if (heldInsertions.size() == 1 && !changedAfterHeld) {
            const std::optional<int> added = charactersAt(heldInsertions.first().pos, heldInsertions.first().length);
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
    if (mainWindow && mainWindow->codeView) {
        if (!outlineKept) {
            const int length = int(SendScintilla(SCI_GETLENGTH));
            const char *bytes = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
            outline.rebuild(bytes, length);
            outlineKept = true;
        }
        mainWindow->codeView->setOutline(outline.code(), outline.lines());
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
    if (!mainWindow || !mainWindow->codeView)
        return;
    CodeView *view = mainWindow->codeView;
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
