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
#include "geometry.h"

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

QString tr_(const char *source)
{
    return QCoreApplication::translate("Find_Replace_Dialog", source);
}

} // namespace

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
    for (QCheckBox *box : {find_matchCase, replace_matchCase}) {
        box->setCheckState(Qt::PartiallyChecked);
        box->setTristate(false);
    }

    // The order of these connections is the order in which one signal's receivers run.
    connect(tabWidget, &QTabWidget::currentChanged, this, &FindReplaceDialog::tabWidgetChanged);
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
    connect(find_matchCase, &QCheckBox::stateChanged, replace_matchCase,
            [this](int state) { replace_matchCase->setCheckState(Qt::CheckState(state)); });
    connect(replace_matchCase, &QCheckBox::stateChanged, find_matchCase,
            [this](int state) { find_matchCase->setCheckState(Qt::CheckState(state)); });
    connect(find_matchCase, &QCheckBox::stateChanged, this, [this] { findTextChange(); });
    connect(replace_matchCase, &QCheckBox::stateChanged, this, [this] { findTextChange(); });

    retranslateUi();

    isFind = false;
    firstSearch = true;
    line = -1;
    index = -1;
    if (textPad && textPad->hasSelectedText())
        find_findText->setText(textPad->selectedText());

    setLayout(layout);
    center();
    show();
}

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
    if (index == 0)
        find_findText->setText(replace_findText->text());
    else if (index == 1)
        replace_findText->setText(find_findText->text());
}

void FindReplaceDialog::btnstate(QRadioButton *btn)
{
    if (!btn->isChecked())
        return;
    const bool down = btn == find_downButton || btn == replace_downButton;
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
    if (line == -1 && index == -1) {
        line = 0;
        index = 0;
    }
    // Edits since the caret last moved may have shortened the text under the origin.
    if (line >= textPad->lines() || line < 0 || index < 0)
        textPad->lineIndexFromPosition(textPad->length(), &line, &index);
    const bool cs = find_matchCase->checkState() != Qt::Unchecked;
    const QString text = tabWidget->currentIndex() == 1 ? replace_findText->text() : find_findText->text();
    const bool found = textPad->findFirst(text, false, cs, false, true, forward, line, index);
    if (!found)
        textPad->setSelection(line, index, line, index);
    if (!found && !text.isEmpty()) {
        find_findText->setStyleSheet(QLatin1String(notFoundStyle));
        replace_findText->setStyleSheet(QLatin1String(notFoundStyle));
        find_findButton->setText(QStringLiteral("Bulunamadı"));
        replace_findButton->setText(QStringLiteral("Bulunamadı"));
    } else {
        find_findText->setStyleSheet(QLatin1String(foundStyle));
        replace_findText->setStyleSheet(QLatin1String(foundStyle));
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
    int lineFrom, indexFrom, lineTo, indexTo;
    textPad->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    textPad->findFirst(findText->text(), false, cs, false, true, !backward, backward ? lineFrom : lineTo,
                       backward ? indexFrom : indexTo);
}

void FindReplaceDialog::find_btnClick()
{
    findNext(find_upButton, find_matchCase, find_findText);
}

void FindReplaceDialog::replace_findbtnClick()
{
    findNext(replace_upButton, replace_matchCase, replace_findText);
}

bool FindReplaceDialog::selectionMatches(const QString &text, bool cs) const
{
    if (!textPad || text.isEmpty() || !textPad->hasSelectedText())
        return false;
    const long start = textPad->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = textPad->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    const QByteArray bytes = textPad->isUtf8() ? text.toUtf8() : text.toLatin1();
    textPad->SendScintilla(QsciScintillaBase::SCI_SETSEARCHFLAGS, cs ? QsciScintillaBase::SCFIND_MATCHCASE : 0);
    textPad->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, start, end);
    const long found = textPad->SendScintilla(QsciScintillaBase::SCI_SEARCHINTARGET, bytes.size(), bytes.constData());
    return found == start && textPad->SendScintilla(QsciScintillaBase::SCI_GETTARGETEND) == end;
}

void FindReplaceDialog::replace_btnClick()
{
    if (!textPad)
        return;
    const bool backward = replace_upButton->isChecked();
    const bool cs = replace_matchCase->checkState() != Qt::Unchecked;
    const QString text = replace_findText->text();
    // Only a selection that is a match is replaced: after a find the learner may have selected
    // something else.
    if (selectionMatches(text, cs))
        textPad->replace(replace_replaceText->text());
    int lineFrom, indexFrom, lineTo, indexTo;
    textPad->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    const int startLine = backward ? lineFrom : lineTo;
    const int startIndex = backward ? indexFrom : indexTo;
    isFind = textPad->findFirst(text, false, cs, false, true, !backward, startLine, startIndex);
    if (!isFind && startLine >= 0 && startIndex >= 0)
        textPad->setSelection(startLine, startIndex, startLine, startIndex);
}

void FindReplaceDialog::replaceAll_btnClick()
{
    if (!textPad)
        return;
    int i = 0;
    bool return_begin = false;
    // The stop point of the second pass: where the first pass began. It is a byte position and
    // moves with every replacement the second pass makes before it.
    long stop = textPad->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const bool cs = replace_matchCase->checkState() != Qt::Unchecked;
    const QString findText = replace_findText->text();
    const QString replaceText = replace_replaceText->text();
    auto stateFirst_ = [&] { return textPad->findFirst(findText, false, cs, false, false, true); };
    auto state_ = [&] { return textPad->findFirst(findText, false, cs, false, false, true, 0, 0); };

    bool found = stateFirst_();
    if (!found) {
        found = state_();
        return_begin = true;
    }
    while (found && textPad) {
        const long oldLength = textPad->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND) -
                               textPad->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
        textPad->replace(replaceText);
        ++i;
        if (return_begin)
            stop += textPad->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND) -
                    textPad->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART) - oldLength;
        found = stateFirst_();
        if (!found && !return_begin) {
            // End of the first pass: go on from the top; nothing there was replaced yet.
            return_begin = true;
            found = state_();
            if (!found)
                break;
        } else if (!found) {
            findTextChange();
            break;
        }
        // In the second pass a match at or after the stop point lies in text the first pass
        // made: every original match has been replaced once.
        if (return_begin && textPad->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART) >= stop) {
            findTextChange();
            break;
        }
    }
    try {
        messageBoxShow(i, findText, replaceText);
    } catch (const std::exception &e) {
        qWarning("Bul ve Değiştir sonucu gösterilemedi: %s", e.what());
    }
}

QString FindReplaceDialog::replacedMessage(int i, const QString &find_text, const QString &replace_text)
{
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
    // Every key that reaches the dialog stops here: Escape does not close it.
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        if (tabWidget->currentIndex() == 0)
            find_btnClick();
        else if (tabWidget->currentIndex() == 1)
            replace_findbtnClick();
    }
}

void FindReplaceDialog::editorClosed()
{
    tabWidget->setEnabled(false);
    try {
        CustomizeMessageBox_Ok(QStringLiteral("Aramanın yapıldığı dosyanın sekmesi kapatıldı; "
                                              "Bul ve Değiştir penceresi kapanıyor."),
                               QMessageBox::Information);
    } catch (const std::exception &e) {
        qWarning("Bul ve Değiştir: %s", e.what());
    }
    close();
}
