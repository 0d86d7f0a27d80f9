// The category bar: filling it from "menus.json", activating a category, the arrows' steps and
// the help descriptions collected from every category's tree file.
#include "uc_lm_menus.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QToolButton>

#include <exception>

#include "failure.h"
#include "helptitles.h"

// --- category bar -----------------------------------------------------------------------------

QString UcLMMenus::initialButtonSheet() const
{
    // One arg call fills both %1 places. The hover rule lasts until one of the sheets without a
    // selector replaces this sheet whole.
    const QString s = QString::number(c.getEditorFontSize());
    return QStringLiteral("QToolButton {background-color: #394b58; color: white; font: %1pt; padding-top:10px;}\n"
                          "QToolButton:hover {background-color: #6b899f; color: white; font: %1pt; padding-top:10px;}\n")
        .arg(s);
}

QString UcLMMenus::activeButtonSheet() const
{
    return QStringLiteral("background-color: #6b899f; color: white; font: %1pt; padding-top:10px;")
        .arg(c.getEditorFontSize());
}

QString UcLMMenus::normalButtonSheet() const
{
    return QStringLiteral("background-color: #394b58; color: white; font: %1pt; padding-top:10px;")
        .arg(c.getEditorFontSize());
}

void UcLMMenus::FillMenuCategories()
{
    QString file = QStringLiteral("menus.json");
    QString why;
    std::optional<QVector<menufiles::Category>> list;
    try {
        // A failure arrives either as an empty optional with why set or as a ConfigError; both
        // reach the test below, so no button is made and the startup note carries the reason.
        list = menufiles::readCategories(treeMenuFolder() + file, &why);
    } catch (const ConfigError &e) {
        TALVO_REPORT(e);
        why = e.message();
    }
    if (!list) {
        noteStartupProblem(file, why);
        return;
    }

    menuItemCount = list->size();
    const int s = c.getEditorFontSize();
    // Button numbers and activeMenu count from 1, jsonFiles and list rows from 0: category 3 has
    // its file at jsonFiles index 2 and its button in row 2. stepTo relies on this offset.
    int i = 1;
    for (const menufiles::Category &category : *list) {
        auto *item = new QListWidgetItem();
        auto *row = new QWidget();
        const QString jsonfile = category.jsonfile;
        const bool flag = category.forceNewPage;
        jsonFiles.append({jsonfile, flag});

        auto *button = new QToolButton();
        toolButtons.insert(i, button);
        button->setStyleSheet(initialButtonSheet());
        button->setFixedSize(115, 115);
        // Key 1 exists from the first pass on, so later passes only repeat the same state. The
        // first category is merely highlighted here; its tree file is not read.
        toolButtons.value(1)->setStyleSheet(activeButtonSheet());
        previousActiveMenu = 1;
        activeMenu = 1;

        QIcon icon;
        icon.addPixmap(QPixmap(category.icon), QIcon::Normal, QIcon::Off);
        button->setIconSize(QSize(4 * s, 4 * s));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCursor(Qt::PointingHandCursor);
        button->setIcon(icon);
        button->setText(category.caption);
        button->setFont(font);
        // The values are captured by copy because i keeps counting after the connect. Exceptions
        // are caught here since they must not travel through Qt's event handling.
        connect(button, &QToolButton::clicked, this, [this, i, jsonfile, flag] {
            try {
                MenuActionClick(jsonfile, i, flag);
            } catch (const std::exception &e) {
                TALVO_REPORT(e);
                showMenuError(QString::fromUtf8(e.what()).toHtmlEscaped());
            }
        });
        button->setObjectName(QStringLiteral("toolButton"));

        auto *layout = new QHBoxLayout();
        layout->addWidget(button);
        layout->addStretch();
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->setContentsMargins(0, 0, 0, 0);
        row->setLayout(layout);
        // A list item does not size itself to its widget, so it is given the row's hint, which
        // already includes the button.
        item->setSizeHint(row->sizeHint());
        listWidget->addItem(item);
        listWidget->setItemWidget(item, row);
        ++i;
    }
}

bool UcLMMenus::MenuActionClick(const QString &jsonFile, int index, bool newPage)
{
    // The tree is loaded first: a file that cannot be read leaves flag, highlight, keys and
    // the tree as they were (the learner is told why).
    QString why;
    if (!ReadFromFile(jsonFile, &why)) {
        showMenuError(fileProblem(jsonFile, why));
        return false;
    }
    forceNewPage = newPage;
    // The old button is reset before the new one is highlighted, so choosing the active category
    // again, where both are the same button, leaves it highlighted. An activeMenu of 0 means there
    // is none to reset.
    if (activeMenu != 0) {
        if (QToolButton *old = toolButtons.value(activeMenu))
            old->setStyleSheet(normalButtonSheet());
    }
    if (QToolButton *button = toolButtons.value(index))
        button->setStyleSheet(activeButtonSheet());
    previousActiveMenu = activeMenu;
    activeMenu = index;
    if (activeMenu == previousActiveMenu)
        hideTreeView();
    else
        hideTreeView(true);
    return true;
}

// --- category stepping ------------------------------------------------------------------------

namespace {
const QString kLeftSheet = QStringLiteral("background-color: #394b58; color: white; font: 10pt; padding-top:10px;");
const QString kSteppedSheet = QStringLiteral("background-color: #6b899f; color: white; font: 10pt; padding-top:10px;");
} // namespace

void UcLMMenus::moveUp()
{
    // The row is remembered before it moves, so that stepTo can put it back if the category does
    // not load. With activeMenu 3 and row 2, the row becomes 1 and stepTo(2, 2, false) runs; with
    // activeMenu 1 the row may still move, but no category is loaded.
    const int rowBefore = listWidget->currentRow();
    if (rowBefore < 0) {
        if (listWidget->count() > 0)
            listWidget->setCurrentRow(0);
    } else if (rowBefore > 0) {
        listWidget->setCurrentRow(rowBefore - 1);
    }
    if (listWidget->currentItem())
        listWidget->scrollToItem(listWidget->currentItem());
    if (activeMenu > 1)
        stepTo(activeMenu - 1, rowBefore, false);
}

void UcLMMenus::moveDown()
{
    // The guard keeps the target within menuItemCount: with 5 categories, a step from 4 reads
    // jsonFiles index 4, and a step from 5 does nothing.
    if (menuItemCount > activeMenu)
        stepTo(activeMenu + 1, listWidget->currentRow(), true);
}

void UcLMMenus::stepTo(int a, int rowBefore, bool selectRow)
{
    QToolButton *left = toolButtons.value(activeMenu);
    QToolButton *stepped = toolButtons.value(a);
    // The sheets are saved as text because a button may carry any of several sheets by now, and a
    // failed step must restore exactly the one it had.
    const QString leftSheet = left ? left->styleSheet() : QString();
    const QString steppedSheet = stepped ? stepped->styleSheet() : QString();
    const int oldActive = activeMenu;
    const int oldPrevious = previousActiveMenu;

    if (left)
        left->setStyleSheet(kLeftSheet);
    previousActiveMenu = activeMenu;
    activeMenu = a;
    if (stepped)
        stepped->setStyleSheet(kSteppedSheet);
    if (selectRow) {
        listWidget->setCurrentRow(a - 1);
        if (listWidget->currentItem())
            listWidget->scrollToItem(listWidget->currentItem());
    }
    bool ok = false;
    try {
        // activeMenu already equals a, so MenuActionClick takes its same-category branch and calls
        // hideTreeView without true; the call at the end of this method supplies it. ok stays
        // false after a refused file and after an exception, so both are undone below.
        ok = MenuActionClick(jsonFiles.at(a - 1).first, a, jsonFiles.at(a - 1).second);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        showMenuError(QString::fromUtf8(e.what()).toHtmlEscaped());
    }
    if (!ok) {
        // The step did not happen: the bar shows the category that stays active.
        if (left)
            left->setStyleSheet(leftSheet);
        if (stepped)
            stepped->setStyleSheet(steppedSheet);
        // A failed step from 2 to 3 with a previous category of 1 gives back 2 and 1. A rowBefore
        // of -1 leaves the list without a current row again.
        activeMenu = oldActive;
        previousActiveMenu = oldPrevious;
        listWidget->setCurrentRow(rowBefore);
        return;
    }
    hideTreeView(true);
}

// --- help descriptions ------------------------------------------------------------------------

void UcLMMenus::FillHelpDialogWords()
{
    // FillMenuCategories must have filled jsonFiles first. An unreadable file is noted and
    // skipped, so the other categories still contribute their topics.
    for (const auto &entry : qAsConst(jsonFiles)) {
        QString why;
        std::optional<menufiles::Json> document;
        try {
            document = menufiles::readTree(treeMenuFolder() + entry.first, &why);
        } catch (const ConfigError &e) {
            TALVO_REPORT(e);
            why = e.message();
        }
        if (!document) {
            noteStartupProblem(entry.first, why);
            continue;
        }
        menufiles::addTopics(*document, descriptions);
    }
    TreeViewItemFill(descriptions);
}
