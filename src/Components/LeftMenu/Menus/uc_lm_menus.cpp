// The left menu panel: its widgets, the tree model classes, opening and closing the tree, and
// how problems with the menu files reach the learner.
#include "uc_lm_menus.h"

#include "failure.h"
#include "snippetrowdelegate.h"

#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <exception>

#include "customizemessagebox.h"
#include "helptitles.h"

namespace {


// Builds the sheet with the point size in its one open place, so 12 gives "font: 12pt;". Rows with
// children keep the blue ground, while rows without any, matched by !has-children, get the yellow
// box and a lighter ground under the mouse.
QString treeStyleSheet(int size)
{
    const QString n = QString::number(size);
    return QStringLiteral(
               "QTreeView {background-color: #6b899f; padding: 8px; outline: 0px; "
               "selection-background-color: transparent; font: %1pt;}"
               "QTreeView::item {padding-left: 10px; margin-bottom:8px; background-color: rgb(0, 172, 234); "
               "color: white; selection-background-color: transparent;}"
               "QTreeView::branch:has-siblings:!adjoins-item {border-image: url(:/icon/images/vline.png) 0; "
               "background-color: transparent;}"
               "QTreeView::branch:has-siblings:adjoins-item {border-image: url(:/icon/images/branch-more.png) 0; "
               "background-color: transparent;}"
               "QTreeView::branch:!has-children:!has-siblings:adjoins-item {border-image: "
               "url(:/icon/images/branch-end.png) 0; background-color: transparent;}"
               "QTreeView::branch:has-children:!has-siblings:closed, "
               "QTreeView::branch:closed:has-children:has-siblings {border-image: none; "
               "image: url(:/icon/images/branch-closed.png); background-color: transparent; "
               "padding-right:8px; padding-bottom:10px;}"
               "QTreeView::branch:open:has-children:!has-siblings, "
               "QTreeView::branch:open:has-children:has-siblings {border-image: none; "
               "image: url(:/icon/images/branch-open.png); background-color: transparent; "
               "padding-right:8px; padding-bottom:10px;}"
               "QTreeView::item:!has-children {border-radius: 0px 0px 0px 0px; border: 3px solid #fff933; "
               "padding-left: 20px; margin:10px; background-color: #fff933; color: black;}"
               "QTreeView::item:!has-children::hover {border-radius: 0px 0px 0px 0px; border: 3px solid #fff933; "
               "padding-left: 20px; margin:10px; background-color: #ffeaf4; color: black;}"
               "QTreeView::item:open {background-color: #00bcdd;}")
        .arg(n);
}

} // namespace

// --- small classes ----------------------------------------------------------------------------

MenuButton::MenuButton(const QIcon &icon, QWidget *parent)
    : QPushButton(icon, QString(), parent)
{
    // Only the starting height: setupUi sets both arrows to 32 afterwards.
    setFixedHeight(50);
}

// An empty path leaves the decoration role unset, so the item shows nothing.
StandardItem::StandardItem(const QString &image_path)
{
    if (!image_path.isEmpty())
        setData(QIcon(image_path), Qt::DecorationRole);
}

// The set is shared, not copied, so texts the panel adds later count for drags from this model
// too.
SceneTreeModel::SceneTreeModel(std::shared_ptr<const QSet<QString>> childNodes, QObject *parent)
    : QStandardItemModel(parent)
    , m_childNodes(std::move(childNodes))
{
}

QMimeData *SceneTreeModel::mimeData(const QModelIndexList &indexes) const
{
    // The caller owns the returned object. It is never null: a row that may not be dragged yields
    // an object without text.
    auto *data = new QMimeData;
    if (indexes.isEmpty())
        return data;
    // The view selects whole rows, so the first index is column 0 of the dragged row.
    const QString name = indexes.first().data(Qt::DisplayRole).toString();
    // Membership is tested by the row's text alone, not by its place in the tree; without a set no
    // text is attached.
    if (m_childNodes && m_childNodes->contains(name))
        data->setText(name);
    return data;
}

// Qt's views remove the dragged rows after a move, so offering copy alone keeps the snippet in the
// tree.
Qt::DropActions SceneTreeModel::supportedDropActions() const
{
    return Qt::CopyAction;
}

// Accepts whatever is asked about; the tree itself takes no drops, because setupUi makes it
// drag-only.
bool SceneTreeModel::canDropMimeData(const QMimeData *, Qt::DropAction, int, int, const QModelIndex &) const
{
    return true;
}

// --- the panel --------------------------------------------------------------------------------

UcLMMenus::UcLMMenus(QWidget *parent)
    : QWidget(parent)
    , m_childNodes(std::make_shared<QSet<QString>>())
{
    font = QFont(c.getEditorFont(), c.getEditorFontSize());
    // Has to be set before setupUi, which creates the tree view with it as parent.
    formParent = parent;
    setupUi(this);
}

UcLMMenus::~UcLMMenus() = default;

void UcLMMenus::setupUi(QWidget *Form)
{
    // The tree belongs to formParent only until the grid layout below takes it over into Form. The
    // explicit hide lasts through that and through showing the panel, so the tree starts closed.
    treeView = new QTreeView(formParent);
    treeView->setFont(QFont(c.getEditorFont(), c.getEditorFontSize()));
    treeView->hide();

    // Both arrows are built without a parent; adding them to leftMenuLayout later gives them to
    // frame_solmenu, which then deletes them.
    downButton = new MenuButton(QIcon(QStringLiteral(":/icon/images/down.png")));
    upButton = new MenuButton(QIcon(QStringLiteral(":/icon/images/up.png")));
    toolButtons.clear();
    Form->setObjectName(QStringLiteral("Form"));

    frame_solmenu = new QFrame(Form);
    frame_solmenu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    frame_solmenu->setFrameShadow(QFrame::Raised);
    frame_solmenu->setObjectName(QStringLiteral("frame_solmenu"));

    gridLayout = new QGridLayout(Form);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->addWidget(frame_solmenu, 0, 0, 1, 1);
    gridLayout->setSpacing(0);

    leftMenuLayout = new QVBoxLayout(frame_solmenu);
    leftMenuLayout->setObjectName(QStringLiteral("leftMenuLayout"));
    leftMenuLayout->setContentsMargins(0, 0, 0, 0);

    upButton->setIconSize(QSize(50, 50));
    upButton->setCursor(Qt::PointingHandCursor);
    upButton->setFixedWidth(leftToolMenuWidth);
    upButton->setFixedHeight(32);
    upButton->setStyleSheet(QStringLiteral("QPushButton {background-color: #394b58; border:none}"
                                           "QPushButton:hover {background-color: #6b899f; border:none}"));
    downButton->setIconSize(QSize(50, 50));
    downButton->setFixedWidth(leftToolMenuWidth);
    downButton->setFixedHeight(32);
    downButton->setCursor(Qt::PointingHandCursor);
    downButton->setStyleSheet(QStringLiteral("QPushButton {background-color: #394b58; border:none;}"
                                             "QPushButton:hover {background-color: #6b899f; border:none} "));

    listWidget = new QListWidget(frame_solmenu);
    listWidget->setStyleSheet(QStringLiteral("background-color: #394b58; border:none; "));
    listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->setFixedWidth(leftToolMenuWidth);

    // Needs the list widget built above. Categories count from 1 and list rows from 0, so
    // activeMenu 1 selects row 0 below, and 0 gives -1, Qt's value for no current row.
    FillMenuCategories();
    // With no category there is no active row (activeMenu stays 0).
    listWidget->setCurrentRow(activeMenu - 1);

    leftMenuLayout->addWidget(upButton);
    leftMenuLayout->addWidget(listWidget);
    leftMenuLayout->addWidget(downButton);
    leftMenuLayout->setSpacing(0);

    connect(downButton, &QPushButton::clicked, this, [this] { moveDown(); });
    connect(upButton, &QPushButton::clicked, this, [this] { moveUp(); });

    // Equal minimum and maximum widths fix the tree at treeWidth; 16777215 is Qt's largest widget
    // size, so the height can grow freely from 410.
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    treeView->setMinimumSize(treeWidth, 410);
    treeView->setMaximumSize(treeWidth, 16777215);
    gridLayout->addWidget(treeView, 0, 1, 1, 1);
    treeView->setCursor(Qt::PointingHandCursor);
    // SnippetRowDelegate reads this value for its wrap width: in a 340-pixel column with root
    // decoration, a row with two ancestors gets 340 - 3 * 32 = 244 pixels.
    treeView->setIndentation(32);
    treeView->setStyleSheet(treeStyleSheet(c.getEditorFontSize()));
    treeView->setItemsExpandable(true);
    treeView->setDragDropMode(QAbstractItemView::DragOnly);
    // Standard items are editable by default, so without this a double click would open an editor
    // on the row's text.
    treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeView->setHeaderHidden(true);
    // Snippet code wraps at its blanks in the narrow tree, each row as tall as its text.
    treeView->setWordWrap(true);
    // The view does not take ownership of a delegate; being built with treeView as its parent is
    // what gets it deleted.
    treeView->setItemDelegate(new SnippetRowDelegate(treeView));

    // Mind the names: the panel's slot expanded answers clicks, while the view's own expanded
    // signal goes to expandTreeView.
    connect(treeView, &QTreeView::clicked, this, &UcLMMenus::expanded);
    connect(treeView, &QTreeView::expanded, this, &UcLMMenus::expandTreeView);
    connect(treeView, &QTreeView::collapsed, this, &UcLMMenus::collapseTreeView);

    // Runs after FillMenuCategories, so the lists and the flag start empty and false whatever that
    // call left in them.
    descriptions = helpref::Descriptions();
    expandedData.clear();
    expandedChildData.clear();
    treeViewRootData.clear();
    treeViewWayBuffer.clear();
    treeViewWay.clear();
    forceNewPage = false;

    // Under a parent not yet on screen the panel stays invisible here, and start-up problems wait
    // for showEvent.
    show();
    FillHelpDialogWords();
}

void UcLMMenus::solGenislik(QWidget *container)
{
    // Held weakly: once the container is deleted, hideTreeView skips the width.
    if (container)
        solmenu = container;
}

// A closed tree opens at openWidth, and a second call without control closes it to 115, the width
// of the button bar (leftToolMenuWidth). With control true an open tree stays open. isVisible is
// also false while the panel itself is hidden, so a call made then takes the opening branch.
void UcLMMenus::hideTreeView(bool control)
{
    // Without a container only the tree changes.
    if (!treeView->isVisible() || control) {
        treeView->show();
        if (solmenu)
            solmenu->setFixedWidth(openWidth);
    } else {
        treeView->hide();
        if (solmenu)
            solmenu->setFixedWidth(115);
    }
}

QString UcLMMenus::treeMenuFolder() const
{
    // The parts are joined as they are, so the separator between them has to come from the
    // settings.
    return c.getHomeDir() + c.getTreeMenuPath(QStringLiteral("tree_menu_path"));
}

QString UcLMMenus::helpFolder() const
{
    return c.getHomeDir() + c.getHtmlHelpPath(QStringLiteral("html_help_path"));
}

// --- reporting --------------------------------------------------------------------------------

// The learner's message about a file: its name, then why (both plain text in a rich box).
QString UcLMMenus::fileProblem(const QString &file, const QString &why)
{
    // The two-argument arg fills both places in one pass, so a file name such as a%2.json is shown
    // as it is. Escaping keeps a < in either text from starting a tag.
    return QStringLiteral("Menü dosyası yüklenemedi: <b>%1</b><br>%2").arg(file.toHtmlEscaped(), why.toHtmlEscaped());
}

// Logs the problem at once but only queues the learner's message. While the panel is invisible no
// timer is started; showEvent does that later.
void UcLMMenus::noteStartupProblem(const QString &file, const QString &why)
{
    TALVO_REPORT(QStringLiteral("Talvo: menü dosyası yüklenemedi: %1: %2").arg(file, why));
    m_startupProblems.append(fileProblem(file, why));
    if (isVisible())
        scheduleStartupReport();
}

void UcLMMenus::scheduleStartupReport()
{
    // A report already under way picks up problems added before it runs, so three noted in a row
    // give one box with three paragraphs.
    if (m_startupProblems.isEmpty() || m_reportScheduled)
        return;
    // The timer is tied to the panel and does not fire once the panel is deleted.
    m_reportScheduled = true;
    // After construction, so that the learner sees one message for all start-up problems.
    QTimer::singleShot(0, this, [this] {
        // Reset before the box opens, because the box runs its own event loop: a problem noted
        // meanwhile can then schedule a report of its own.
        m_reportScheduled = false;
        if (m_startupProblems.isEmpty())
            return;
        const QString message = m_startupProblems.join(QStringLiteral("<br><br>"));
        // Emptied before showing for the same reason, so that a report started while the box is
        // open does not repeat these texts.
        m_startupProblems.clear();
        showMenuError(message);
    });
}

// Comes with each showing of the panel; with nothing queued the call returns at once, so showing
// it again repeats no message.
void UcLMMenus::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    scheduleStartupReport();
}

// The message is markup, so callers must escape plain texts first, as fileProblem does.
void UcLMMenus::showMenuError(const QString &message)
{
    try {
        CustomizeMessageBox_Ok(message, QMessageBox::Critical);
    } catch (const std::exception &e) {
        // Logs why the program's own box failed; the learner still gets the original message
        // below.
        TALVO_REPORT(e);
        // Without the program's own box (its style sheet or settings are missing), a plain one.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Talvo Mesaj Kutusu"), message, QMessageBox::Ok);
        // Set explicitly so that the <b> and <br> from fileProblem are rendered.
        box.setTextFormat(Qt::RichText);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
        box.exec();
    }
}

// Returns only when the dialog is closed. It must not be null, and it is not deleted here.
void UcLMMenus::execHelpDialog(QDialog *helpDialog)
{
    helpDialog->exec();
}
