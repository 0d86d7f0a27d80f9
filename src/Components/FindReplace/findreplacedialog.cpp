/*
 * Finds and replaces text in one QScintilla editor from a dialog with two tabs that keep their
 * search text, direction and case choice in step. Typing searches at once from the origin held in
 * line and index, while the buttons search from an edge of the editor's selection. Both ways end
 * in search(), which selects the match in the editor; the caret's move then reports back through
 * textPadClicked, which renews the origin. Replace all instead collects its matches from one
 * snapshot of the text. The editor can be closed while the dialog is open, so textPad is tested
 * before use.
 */
#include "findreplacedialog.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "customizemessagebox.h"
#include "failure.h"
#include "geometry.h"
#include "textsearch.h"

namespace {

const char *const labelStyle = "color:rgb(82, 95, 99)";
const char *const notFoundStyle = "background-color: rgb(255, 203, 201);";
const char *const foundStyle = "background-color: rgb(255, 255, 255);";

QString buttonStyle(const char *colour, const char *hover)
{
    return QStringLiteral("QPushButton { color: white;padding: 5px;font-size: 14px;margin: 4px 2px;"
                          "border-radius: 4px; background-color: %1;} QPushButton::hover{background-color:%2}")
        .arg(QLatin1String(colour), QLatin1String(hover));
}

// The page becomes the widget's parent and so owns it. Positions are fixed pixels on the page,
// with no layout, which fits the dialog's fixed size.
template <typename W>
W *place(QWidget *page, const char *name, int x, int y, int w, int h)
{
    auto *widget = new W(page);
    widget->setGeometry(x, y, w, h);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

template <typename W>
W *placeStyled(QWidget *page, const char *name, int x, int y, int w, int h, const QString &style, const QFont &font)
{
    W *widget = place<W>(page, name, x, y, w, h);
    widget->setStyleSheet(style);
    widget->setFont(font);
    return widget;
}

// The QPointer turns null when the dialog is deleted, so raiseOpen cannot reach a dead one.
QPointer<FindReplaceDialog> &lastOpened()
{
    static QPointer<FindReplaceDialog> dialog;
    return dialog;
}

// The translation context is this fixed string, not the class name; a text without a translation
// comes back unchanged.
QString tr_(const char *source)
{
    return QCoreApplication::translate("Find_Replace_Dialog", source);
}

} // namespace

// The parent is remembered but not given to QDialog, so this is a top-level window that is not
// deleted along with the main window. The configuration has to exist before initUI, which reads
// the editor's font from it.
FindReplaceDialog::FindReplaceDialog(QWidget *parent, QsciScintilla *textPad)
    : QDialog(nullptr)
    , mainWindow(parent)
    , textPad(textPad)
    , c(std::make_unique<Configuration>())
{
    initUI();
}

FindReplaceDialog::~FindReplaceDialog() = default;

void FindReplaceDialog::initUI()
{
    setObjectName(QStringLiteral("findAndReplaceWidget"));
    setFixedSize(577, 360);
    setWindowTitle(QStringLiteral("Bul ve Değiştir"));
    setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));

    QFont font;
    font.setFamily(c->getEditorFont());
    font.setPointSize(c->getEditorFontSize());

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setFocusPolicy(Qt::TabFocus);
    tabWidget->setContextMenuPolicy(Qt::NoContextMenu);
    tabWidget->setStyleSheet(QStringLiteral(" background-color: rgb(255, 255, 255);"));
    tabWidget->setTabShape(QTabWidget::Rounded);
    tabWidget->setIconSize(QSize(20, 20));
    tabWidget->setElideMode(Qt::ElideNone);
    tabWidget->setUsesScrollButtons(false);
    tabWidget->setDocumentMode(false);
    tabWidget->setTabsClosable(false);
    tabWidget->setMovable(false);
    tabWidget->setTabBarAutoHide(false);
    tabWidget->setFont(font);

    const QString label = QLatin1String(labelStyle);
    // Created without a parent; addTab hands the page to the tab widget, which then owns it and
    // the controls on it.
    findDialog = new QWidget();
    findDialog->setObjectName(QStringLiteral("findDialog"));
    find_findText = place<QLineEdit>(findDialog, "find_findText", 190, 30, 341, 31);
    find_findButton = placeStyled<QPushButton>(findDialog, "find_findButton", 10, 250, 141, 41,
                                               buttonStyle("rgb(0, 170, 255)", "rgb(4, 124, 184)"), font);
    find_downButton = placeStyled<QRadioButton>(findDialog, "find_downButton", 240, 145, 105, 30, label, font);
    find_upButton = placeStyled<QRadioButton>(findDialog, "find_upButton", 140, 145, 95, 30, label, font);
    find_matchCase = placeStyled<QCheckBox>(findDialog, "find_matchCase", 140, 195, 246, 30, label, font);
    find_labelSearch = placeStyled<QLabel>(findDialog, "find_labelSearch", 20, 30, 161, 31, label, font);
    find_labelDirect = placeStyled<QLabel>(findDialog, "find_labelDirect", 20, 150, 101, 16, label, font);
    tabWidget->addTab(findDialog, QString());

    replaceDialog = new QWidget();
    replaceDialog->setObjectName(QStringLiteral("replaceDialog"));
    replace_findButton = placeStyled<QPushButton>(replaceDialog, "replace_findButton", 10, 250, 141, 41,
                                                  buttonStyle("rgb(146, 212, 161)", "rgb(97, 140, 107)"), font);
    replace_labelDirect = placeStyled<QLabel>(replaceDialog, "replace_labelDirect", 20, 150, 101, 16, label, font);
    replace_labelSearch = placeStyled<QLabel>(replaceDialog, "replace_labelSearch", 20, 30, 161, 31, label, font);
    replace_findText = place<QLineEdit>(replaceDialog, "replace_findText", 190, 30, 341, 31);
    replace_upButton = placeStyled<QRadioButton>(replaceDialog, "replace_upButton", 140, 145, 95, 30, label, font);
    replace_downButton = placeStyled<QRadioButton>(replaceDialog, "replace_downButton", 240, 145, 105, 30, label, font);
    replace_matchCase = placeStyled<QCheckBox>(replaceDialog, "replace_matchCase", 140, 195, 246, 30, label, font);
    replace_replaceText = place<QLineEdit>(replaceDialog, "replace_replaceText", 190, 90, 341, 31);
    replace_labelReplace = placeStyled<QLabel>(replaceDialog, "replace_labelReplace", 20, 90, 161, 31, label, font);
    replaceButton = placeStyled<QPushButton>(replaceDialog, "replaceButton", 180, 250, 141, 41,
                                             buttonStyle("rgb(227, 183, 154)", "rgb(171, 121, 89)"), font);
    replaceAllButton = placeStyled<QPushButton>(replaceDialog, "replaceAllButton", 340, 250, 141, 41,
                                                buttonStyle("rgb(197, 210, 250)", "rgb(116, 140, 212)"), font);
    tabWidget->addTab(replaceDialog, QString());

    auto *layout = new QVBoxLayout();
    layout->addWidget(tabWidget);
    tabWidget->setCurrentIndex(0);
    find_downButton->setChecked(true);
    replace_downButton->setChecked(true);
    // Both boxes start half checked, which counts as case-sensitive because the searches test for
    // anything but Unchecked. Setting that state switches tristate on, so it is switched off
    // afterwards; the first click then clears the box and later ones go between checked and
    // unchecked.
    for (QCheckBox *box : {find_matchCase, replace_matchCase}) {
        box->setCheckState(Qt::PartiallyChecked);
        box->setTristate(false);
    }

    // The order of these connections is the order in which one signal's receivers run.
    connect(tabWidget, &QTabWidget::currentChanged, this, &FindReplaceDialog::tabWidgetChanged);
    // The lambda passes on which button changed, since toggled itself carries just the new state.
    for (QRadioButton *radio : {find_downButton, find_upButton, replace_downButton, replace_upButton})
        connect(radio, &QRadioButton::toggled, this, [this, radio] { btnstate(radio); });
    connect(find_findButton, &QPushButton::clicked, this, &FindReplaceDialog::find_btnClick);
    connect(replace_findButton, &QPushButton::clicked, this, &FindReplaceDialog::replace_findbtnClick);
    connect(replaceButton, &QPushButton::clicked, this, &FindReplaceDialog::replace_btnClick);
    connect(replaceAllButton, &QPushButton::clicked, this, &FindReplaceDialog::replaceAll_btnClick);
    connect(replace_findText, &QLineEdit::textChanged, this, [this] { findTextChange(); });
    connect(find_findText, &QLineEdit::textChanged, this, [this] { findTextChange(); });
    if (textPad) {
        connect(textPad, &QsciScintilla::cursorPositionChanged, this, [this] { textPadClicked(); });
        // The tab may be closed while the dialog is open; say so once control is back in the loop.
        connect(textPad, &QObject::destroyed, this, [this] {
            QMetaObject::invokeMethod(this, [this] { editorClosed(); }, Qt::QueuedConnection);
        });
    }
    // The two boxes copy each other's state without looping, because stateChanged is not emitted
    // when the state stays the same. These copies must be connected before the searches below:
    // findTextChange reads find_matchCase alone, so a click on the other box has to reach it
    // first.
    connect(find_matchCase, &QCheckBox::stateChanged, replace_matchCase,
            [this](int state) { replace_matchCase->setCheckState(Qt::CheckState(state)); });
    connect(replace_matchCase, &QCheckBox::stateChanged, find_matchCase,
            [this](int state) { find_matchCase->setCheckState(Qt::CheckState(state)); });
    connect(find_matchCase, &QCheckBox::stateChanged, this, [this] { findTextChange(); });
    connect(replace_matchCase, &QCheckBox::stateChanged, this, [this] { findTextChange(); });

    retranslateUi();

    // The search state must be set before the selected text goes into the field: setText triggers
    // findTextChange straight away, and that takes -1, -1 as no origin yet and starts at the top
    // of the text.
    isFind = false;
    firstSearch = true;
    line = -1;
    index = -1;
    if (textPad && textPad->hasSelectedText())
        find_findText->setText(textPad->selectedText());

    setLayout(layout);
    center();
    lastOpened() = this;
    show();
}

bool FindReplaceDialog::raiseOpen()
{
    // Only the dialog opened last is known here, as each new one overwrites lastOpened(). False
    // means that there is none or that it is hidden, so nothing was raised.
    FindReplaceDialog *open = lastOpened();
    if (!open || !open->isVisible())
        return false;
    open->raise();
    open->activateWindow();
    return true;
}

// Both pages must already be in the tab widget, since they are added with empty titles and found
// again here through indexOf.
void FindReplaceDialog::retranslateUi()
{
    find_findButton->setText(tr_("Bul"));
    find_downButton->setText(tr_("Aşağı"));
    find_upButton->setText(tr_("Yukarı"));
    find_matchCase->setText(tr_("Büyük-Küçük Harf Duyarlılığı"));
    find_labelSearch->setText(tr_("Aranacak Kelime"));
    find_labelDirect->setText(tr_("Arama Yönü"));
    tabWidget->setTabText(tabWidget->indexOf(findDialog), tr_("Bul"));
    replace_findButton->setText(tr_("Bul"));
    replace_labelDirect->setText(tr_("Arama Yönü"));
    replace_labelSearch->setText(tr_("Aranacak Kelime"));
    replace_upButton->setText(tr_("Yukarı"));
    replace_downButton->setText(tr_("Aşağı"));
    replace_matchCase->setText(tr_("Büyük-Küçük Harf Duyarlılığı"));
    replace_labelReplace->setText(tr_("Yeni Kelime"));
    replaceButton->setText(tr_("Değiştir"));
    replaceAllButton->setText(tr_("Tümünü Değiştir"));
    tabWidget->setTabText(tabWidget->indexOf(replaceDialog), tr_("Değiştir"));
}

void FindReplaceDialog::center()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(geometry::centredOffset(screen->geometry().size(), geometry().size()));
}

// --- search state kept in step ---

void FindReplaceDialog::tabWidgetChanged(int index)
{
    // The tab just opened takes over the other tab's text. If that changes its field, textChanged
    // runs findTextChange, which reads the field of the tab that is now current.
    if (index == 0)
        find_findText->setText(replace_findText->text());
    else if (index == 1)
        replace_findText->setText(find_findText->text());
}

void FindReplaceDialog::btnstate(QRadioButton *btn)
{
    // toggled also arrives from the button being switched off; acting on that one as well would
    // set the direction the wrong way round.
    if (!btn->isChecked())
        return;
    const bool down = btn == find_downButton || btn == replace_downButton;
    // Qt ignores switching off the checked button of an exclusive pair, so it is the calls with
    // true that do the work and clear their neighbours. The toggles they cause come back here, but
    // find the buttons already set and end there.
    replace_downButton->setChecked(down);
    find_downButton->setChecked(down);
    replace_upButton->setChecked(!down);
    find_upButton->setChecked(!down);
}

void FindReplaceDialog::findTextChange()
{
    if (!textPad)
        return;
    const bool forward = find_downButton->isChecked();
    // Without an origin the search starts at the top of the text.
    if (line == -1 && index == -1) {
        line = 0;
        index = 0;
    }
    // Edits since the caret last moved may have shortened the text under the origin.
    if (line >= textPad->lines() || line < 0 || index < 0)
        textPad->lineIndexFromPosition(textPad->length(), &line, &index);
    // One box is enough here, as the two are kept in step.
    const bool cs = find_matchCase->checkState() != Qt::Unchecked;
    const QString text = tabWidget->currentIndex() == 1 ? replace_findText->text() : find_findText->text();
    // Searching from the origin rather than from the end of the match lets a match grow while
    // typing: with "ca" found at one place, adding "t" can find "cat" at that same place.
    const bool found = search(text, cs, true, forward, textPad->positionFromLineIndex(line, index));
    if (!found)
        textPad->setSelection(line, index, line, index);
    // An empty field finds nothing either, but it is not shown as a failure: it takes the other
    // branch and gets the plain colours and label back.
    if (!found && !text.isEmpty()) {
        find_findText->setStyleSheet(QLatin1String(notFoundStyle));
        replace_findText->setStyleSheet(QLatin1String(notFoundStyle));
        find_findButton->setText(QStringLiteral("Bulunamadı"));
        replace_findButton->setText(QStringLiteral("Bulunamadı"));
    } else {
        find_findText->setStyleSheet(QLatin1String(foundStyle));
        replace_findText->setStyleSheet(QLatin1String(foundStyle));
        // The next press of a find button sees this flag and changes both labels to the one for
        // finding the next match.
        firstSearch = true;
        find_findButton->setText(QStringLiteral("Bul"));
        replace_findButton->setText(QStringLiteral("Bul"));
    }
}

void FindReplaceDialog::textPadClicked()
{
    if (!textPad)
        return;
    int lineTo = -1;
    int indexTo = -1;
    // The first two values are the start of the selection, so after a search the origin is the
    // start of the match although the caret stands at its end. With nothing selected QScintilla
    // sets them to -1, and the next search while typing begins at the top.
    textPad->getSelection(&line, &index, &lineTo, &indexTo);
}

// --- find next, replace, replace all ---

void FindReplaceDialog::findNext(QRadioButton *upButton, QCheckBox *matchCase, QLineEdit *findText)
{
    if (firstSearch) {
        firstSearch = false;
        find_findButton->setText(QStringLiteral("Sonrakini Bul"));
        replace_findButton->setText(QStringLiteral("Sonrakini Bul"));
    }
    if (!textPad)
        return;
    const bool backward = upButton->isChecked();
    const bool cs = matchCase->checkState() != Qt::Unchecked;
    // Forward starts at the selection's end and backward at its start, so the current match is
    // passed over: with bytes 4 to 6 selected the search starts at 6 or at 4. The result is not
    // needed here; search() keeps it in m_lastSearchFound for the replace button.
    search(findText->text(), cs, true, !backward, selectionEdge(backward));
}

void FindReplaceDialog::find_btnClick()
{
    findNext(find_upButton, find_matchCase, find_findText);
}

void FindReplaceDialog::replace_findbtnClick()
{
    findNext(replace_upButton, replace_matchCase, replace_findText);
}

long FindReplaceDialog::selectionEdge(bool start) const
{
    // With nothing selected both edges are the caret.
    return textPad->SendScintilla(start ? QsciScintillaBase::SCI_GETSELECTIONSTART : QsciScintillaBase::SCI_GETSELECTIONEND);
}

// from is a byte position in the editor's UTF-8 text, while the search runs on a UTF-16 QString,
// so positions are converted both ways. In "şa" the letter a is at byte 2 but at index 1. The text
// is read anew on each call, so the offsets fit it after edits.
bool FindReplaceDialog::search(const QString &text, bool cs, bool wrap, bool forward, long from)
{
    // Cleared before the early return, so that an empty search also stops replace_btnClick from
    // replacing an older match.
    m_lastSearchFound = false;
    if (!textPad || text.isEmpty())
        return false;
    const QString document = textPad->text();
    const textsearch::Utf8Offsets offsets(document);
    const textsearch::Match m =
        textsearch::find(document, text, offsets.toUtf16(int(from)), forward, wrap, cs);
    if (!m.found())
        return false;
    selectBytes(offsets.toUtf8(m.start), offsets.toUtf8(m.end));
    m_lastSearchFound = true;
    return true;
}

void FindReplaceDialog::selectBytes(long start, long end)
{
    // As the editor's own find: a folded line opens, the match is selected (caret at its end)
    // and scrolled into view.
    textPad->SendScintilla(QsciScintillaBase::SCI_ENSUREVISIBLEENFORCEPOLICY,
                           textPad->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start));
    textPad->SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
}

// Works on Scintilla's target range, so nothing has to be selected first. The length is passed
// along, so an empty replacement simply deletes the range. Returns the end of the new text: 5
// bytes put in place of 10 to 13 give 15.
long FindReplaceDialog::replaceBytes(long start, long end, const QByteArray &replacement)
{
    textPad->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, start, end);
    textPad->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, replacement.size(), replacement.constData());
    return start + replacement.size();
}

bool FindReplaceDialog::selectionMatches(const QString &text, bool cs) const
{
    if (!textPad || text.isEmpty() || !textPad->hasSelectedText())
        return false;
    const QString document = textPad->text();
    const textsearch::Utf8Offsets offsets(document);
    const int start = offsets.toUtf16(int(selectionEdge(true)));
    const int end = offsets.toUtf16(int(selectionEdge(false)));
    // The match has to end exactly where the selection ends, so a selection that merely begins
    // with the text does not count.
    return textsearch::matchEnd(document, start, text, cs) == end;
}

void FindReplaceDialog::replace_btnClick()
{
    if (!textPad)
        return;
    const bool backward = replace_upButton->isChecked();
    const bool cs = replace_matchCase->checkState() != Qt::Unchecked;
    const QString text = replace_findText->text();
    // Only after a search that found something, and only a selection that is a match: after a
    // find the learner may have selected something else. The new text becomes the selection.
    if (m_lastSearchFound && selectionMatches(text, cs)) {
        // The start is kept before the edit, because the new text is selected from it afterwards.
        const long start = selectionEdge(true);
        const long end = replaceBytes(start, selectionEdge(false), replace_replaceText->text().toUtf8());
        textPad->SendScintilla(QsciScintillaBase::SCI_SETSEL, start, end);
    }
    // Starting beyond the new text keeps it from being searched again: with "a" at byte 5 replaced
    // by "aa", bytes 5 to 7 are selected and a forward search goes on from 7.
    const long from = selectionEdge(backward);
    isFind = search(text, cs, true, !backward, from);
    // With no match left, the selection shrinks to a caret at the edge where the search began.
    if (!isFind && textPad->hasSelectedText())
        textPad->SendScintilla(QsciScintillaBase::SCI_SETSEL, from, from);
}

namespace {
// The editor's beginEdits and endEdits around many edits, where it has them (the program's
// editors do; a plain one goes without). The editor may go in between.
class HeldEdits
{
public:
    explicit HeldEdits(QObject *editor) : m_editor(editor)
    {
        // The methods are looked up by name, so the editor's class need not be known here. Both
        // must exist before beginEdits is called, as a beginning without an end would leave the
        // editor holding its edits.
        m_held = m_editor && m_editor->metaObject()->indexOfMethod("beginEdits()") >= 0
            && m_editor->metaObject()->indexOfMethod("endEdits()") >= 0
            && QMetaObject::invokeMethod(m_editor, "beginEdits", Qt::DirectConnection);
    }
    ~HeldEdits()
    {
        // The pointer is null if the editor was deleted meanwhile, and m_held is false if nothing
        // was begun; in both cases there is nothing to end.
        if (m_editor && m_held)
            QMetaObject::invokeMethod(m_editor, "endEdits", Qt::DirectConnection);
    }
    // A copy would call endEdits a second time for a single beginEdits.
    HeldEdits(const HeldEdits &) = delete;
    HeldEdits &operator=(const HeldEdits &) = delete;

private:
    QPointer<QObject> m_editor;
    bool m_held = false;
};
} // namespace

void FindReplaceDialog::replaceAll_btnClick()
{
    if (!textPad)
        return;
    const bool cs = replace_matchCase->checkState() != Qt::Unchecked;
    const QString findText = replace_findText->text();
    const QString replaceText = replace_replaceText->text();
    // Every match of the text as it is now, found before anything changes: from the caret to the
    // end, then from the top up to the first of those. A replacement is never searched again.
    const QString document = textPad->text();
    // These offsets describe the text before the first replacement; the loop corrects them with
    // shift as the text changes.
    const textsearch::Utf8Offsets offsets(document);
    const int caret = offsets.toUtf16(int(textPad->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)));
    int firstPass = 0;
    // firstPass receives how many of the matches belong to the pass from the caret to the end;
    // they come first in the list. An empty search text gives no matches, so i stays 0 and the
    // message says that nothing was found.
    const QVector<textsearch::Match> matches =
        findText.isEmpty() ? QVector<textsearch::Match>()
                           : textsearch::replaceAllMatches(document, findText, caret, cs, &firstPass);
    const QByteArray replacement = replaceText.toUtf8();
    int i = 0;
    long shift = 0; // what the replacements before this one in its pass added
    long lastStart = -1;
    long lastEnd = -1;
    {
        // The editor's handling of each change follows once, after the last replacement: for
        // every one of tens of thousands it went through the whole text again.
        const HeldEdits held(textPad);
        for (const textsearch::Match &m : matches) {
            // Tested in each round, since a replacement makes the editor emit signals whose
            // receivers may close it.
            if (!textPad)
                break;
            if (i == firstPass)
                shift = 0; // the second pass lies wholly before the first
            // Example with "ab" replaced by "abcd", matches at bytes 10 and 20 and, in the second
            // pass, at 2. The first becomes 10 to 14 and shift is 2; the next is then found at 22
            // to 24, ends at 26 and makes shift 4. For the match at 2 shift is 0 again, because
            // the changes so far lie behind it.
            const long start = offsets.toUtf8(m.start) + shift;
            const long end = offsets.toUtf8(m.end) + shift;
            lastStart = start;
            lastEnd = replaceBytes(start, end, replacement);
            // Becomes negative when the replacement is shorter than the match.
            shift += lastEnd - end;
            ++i;
        }
    }
    // The block above has ended, so the held edits are released before the last replacement is
    // selected.
    if (textPad && i > 0) {
        textPad->SendScintilla(QsciScintillaBase::SCI_SETSEL, lastStart, lastEnd);
        // A second pass ends with the incremental search, as the pass from the top does.
        if (i > firstPass)
            findTextChange();
    }
    // An exception must not leave a slot and pass through Qt's event loop, so it is caught and
    // reported here.
    try {
        messageBoxShow(i, findText, replaceText);
    } catch (const std::exception &e) {
        TALVO_REPORT(e); // the replacements show in the editor
    }
}

QString FindReplaceDialog::replacedMessage(int i, const QString &find_text, const QString &replace_text)
{
    // The three values go in through one call, so a "%1" typed by the learner stays as it is; with
    // chained calls a later value would be put into it.
    return QStringLiteral("%1 Adet \"%2\" İfadesi \"%3\" ile Değiştirildi.").arg(QString::number(i), find_text,
                                                                              replace_text);
}

void FindReplaceDialog::messageBoxShow(int i, const QString &find_text, const QString &replace_text)
{
    if (i > 0) {
        // The box reads rich text: the learner's texts go in escaped, blanks kept.
        CustomizeMessageBox_Ok(QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>")
                                   .arg(replacedMessage(i, find_text, replace_text).toHtmlEscaped()),
                               QMessageBox::Information);
    } else {
        CustomizeMessageBox_Ok(QStringLiteral("Değiştirilecek kelime bulunamadı."), QMessageBox::Critical);
    }
}

void FindReplaceDialog::keyPressEvent(QKeyEvent *event)
{
    // Every other key that reaches the dialog stops here.
    if (event->key() == Qt::Key_Escape) {
        // Hides the dialog with a rejected result.
        reject();
        return;
    }
    // Enter searches with the fields of the current tab. The event is not passed to QDialog, whose
    // own handling of Enter would click the default button.
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        if (tabWidget->currentIndex() == 0)
            find_btnClick();
        else if (tabWidget->currentIndex() == 1)
            replace_findbtnClick();
    }
}

void FindReplaceDialog::editorClosed()
{
    // The controls are switched off before the message appears, so no search can be started from
    // them once the editor is gone.
    tabWidget->setEnabled(false);
    try {
        CustomizeMessageBox_Ok(QStringLiteral("Aramanın yapıldığı dosyanın sekmesi kapatıldı; "
                                              "Bul ve Değiştir penceresi kapanıyor."),
                               QMessageBox::Information);
    } catch (const std::exception &e) {
        TALVO_REPORT(e); // the dialog closes all the same
    }
    // Stands after the try block so that the dialog also closes when showing the message failed.
    close();
}
