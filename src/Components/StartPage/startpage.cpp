/*
 * Builds the frameless start window and leads from it to the main window through the host
 * interface. Construction reads the settings, builds both panels, shows the window, and then fills
 * the action list and tries the command-line file. Clicks on actions, recent rows and the help row
 * end in host calls; when such a call means the main window should take over, handOver shows that
 * window and hides the page. loadRecents refills the recent list from the store, both while the
 * page is being built and after a removal.
 */
#include "startpage.h"


#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <exception>

#include "compositing.h"
#include "customizemessagebox.h"
#include "emptyrecent.h"
#include "failure.h"
#include "geometry.h"
#include "recentbox.h"
#include "recentmanager.h"
#include "recentrows.h"
#include "uc_sp_menuitem.h"
#include "uc_sp_recentitem.h"

StartPageHost::~StartPageHost() = default;

namespace {

// The "error: {0}" line, with the place of the catch on standard error; `told`, when given, in a
// box, since the page has no status bar of its own.
void printError(const std::exception &e, const QString &told = QString(), const char *file = __builtin_FILE(),
                int line = __builtin_LINE())
{
    // The default file and line arguments are evaluated at the call, so they name the catch block
    // and not this helper.
    recentstore::printError(QString::fromUtf8(e.what()), file, line);
    failure::tell(told, failure::Tell::Box);
}

} // namespace

StartPage::StartPage(StartPageHost *host, const QStringList &arguments)
    : QDialog(nullptr), m_host(host)
{
    construct(arguments);
}

StartPage::~StartPage()
{
    // Both widgets are made without a parent and gain one only when rightPanelUI adds them to the
    // panel's layout. With an empty list that never happens, and nothing else would delete them.
    recentrows::deleteIfLoose(lbl_title_recent);
    recentrows::deleteIfLoose(lw_recent);
}

void StartPage::construct(const QStringList &arguments)
{
    // Must come before setupUi: leftPanelUI asks c for the system name, and rightPanelUI gives
    // font_editor to the list's title.
    c = std::make_unique<Configuration>();
    font_editor.setFamily(c->getEditorFont());
    // The title is 6 points larger than the configured size: 10 gives 16.
    font_editor.setPointSize(c->getEditorFontSize() + 6);
    font_editor.setWeight(75);
    setupUi(this);
    // The page has no layout or explicit size of its own, so Qt fits it to container_widget when
    // it is first shown. center() reads that size and therefore has to follow.
    show();
    center();
    loadRightMenu();
    // Comes last because it may hand over and hide the page. In that case handedOverToWindow is
    // emitted while the constructor still runs, before a caller can connect to it, so a caller has
    // to check handedOver() after construction.
    openCommandLineFile(arguments);
}

void StartPage::setupUi(QDialog *startpage_container)
{
    startpage_container->setObjectName(QStringLiteral("StartPage"));
    // Without a frame there is no title bar to close the window with; leftPanelUI adds a button
    // for that.
    startpage_container->setWindowFlags(startpage_container->windowFlags() | Qt::FramelessWindowHint);
    // Rounded corners need a compositor; without one the window is drawn opaque, since its
    // transparent parts (and the labels on them) would show black.
    if (compositingManagerRunning())
        startpage_container->setAttribute(Qt::WA_TranslucentBackground);
    startpage_container->setModal(false);

    container_widget = new QWidget(startpage_container);
    container_widget->setObjectName(QStringLiteral("CustomWidget"));
    container_widget->resize(1004, 660);
    gridLayout = new QGridLayout(container_widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    pnl_content = new QFrame(container_widget);
    pnl_content->setFrameShape(QFrame::StyledPanel);
    pnl_content->setFrameShadow(QFrame::Raised);
    pnl_content->setObjectName(QStringLiteral("pnlContent"));
    pnl_content->setStyleSheet(QStringLiteral("QFrame{background-color: transparent;}"));

    pnl_left = new QFrame(pnl_content);
    pnl_left->setObjectName(QStringLiteral("pnl_left"));
    pnl_left->setStyleSheet(QStringLiteral("QFrame{background-color: transparent; border-radius: 10px;}"));
    pnl_left->setFrameShape(QFrame::StyledPanel);
    pnl_left->setFrameShadow(QFrame::Raised);
    leftPanelUI(pnl_left);

    pnl_right = new QFrame(pnl_content);
    pnl_right->setObjectName(QStringLiteral("pnl_right"));
    pnl_right->setStyleSheet(QStringLiteral("QFrame{background-color: white; border-radius: 10px;}"));
    pnl_right->setFrameShape(QFrame::StyledPanel);
    pnl_right->setFrameShadow(QFrame::Raised);
    rightPanelUI(pnl_right);

    horizontalLayout = new QHBoxLayout(pnl_content);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addWidget(pnl_left);
    horizontalLayout->addWidget(pnl_right);
    gridLayout->addWidget(pnl_content, 1, 0, 1, 1);
    // Needs rightPanelUI to have run, since it writes to lbl_title_recent. Its argument is
    // ignored; the texts go to the page itself.
    retranslateUi(container_widget);
}

void StartPage::leftPanelUI(QFrame *panel)
{
    // Made without a parent, like lwFrame below; adding them to the panel's layout further down
    // gives them one.
    headFrame = new QFrame();
    headFrame->setFrameShape(QFrame::StyledPanel);
    headFrame->setFrameShadow(QFrame::Raised);
    headFrame->setMinimumSize(QSize(380, 150));
    headFrame->setMaximumSize(QSize(380, 150));
    head_lbl_image = new QLabel(headFrame);
    head_lbl_image->setObjectName(QStringLiteral("lblImageMenu"));
    head_lbl_image->setPixmap(QPixmap(QStringLiteral(":/icon/images/startLogo.png")));
    head_lbl_image->setScaledContents(true);
    head_lbl_image->setAlignment(Qt::AlignLeft);
    headHLayout = new QHBoxLayout(headFrame);
    headHLayout->addWidget(head_lbl_image);
    headHLayout->setContentsMargins(20, 0, 0, 0);

    lwFrame = new QFrame();
    lwFrame->setFrameShape(QFrame::StyledPanel);
    lwFrame->setFrameShadow(QFrame::Raised);
    lwFrame->setContentsMargins(25, 0, 25, 0);
    lw_menu = new QListWidget(lwFrame);
    lw_menu->setObjectName(QStringLiteral("lwMenu"));
    QSizePolicy menuPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    menuPolicy.setHorizontalStretch(0);
    menuPolicy.setVerticalStretch(0);
    // A new QSizePolicy has height-for-width switched off, so the list's own flag is carried over.
    menuPolicy.setHeightForWidth(lw_menu->sizePolicy().hasHeightForWidth());
    lw_menu->setSizePolicy(menuPolicy);
    connect(lw_menu, &QListWidget::itemClicked, this, &StartPage::onClickMenuItem);
    lw_menu->setStyleSheet(QStringLiteral("QListWidget::item:hover {background-color:rgb(133,158,175);}"));
    // Rows act as buttons: a click still emits itemClicked but leaves no row highlighted.
    lw_menu->setSelectionMode(QAbstractItemView::NoSelection);
    lwLayout = new QHBoxLayout(lwFrame);
    lwLayout->addWidget(lw_menu);

    helpItem = StartMenuModel(QStringLiteral("Yardım"), QStringLiteral("TalVo Yardım"), QStringLiteral(":/icon/images/help.png"),
                              QStringLiteral("help"));
    btnHelp = new UcSpMenuItem(panel);
    btnHelp->frame->setStyleSheet(QStringLiteral("QFrame::hover {background-color:rgb(133,158,175); border-radius : 0px;}"));
    btnHelp->setValue(helpItem.MenuName, helpItem.MenuDesc, helpItem.MenuIcon);
    btnHelp->setContentsMargins(260, 0, 0, 0);
    // The help row stands outside lw_menu, so itemClicked does not cover it. Its clicks arrive
    // through eventFilter, including those on its labels, which pass unhandled mouse events up to
    // the frame.
    btnHelp->frame->installEventFilter(this);

    leftVLayout = new QVBoxLayout(panel);
    leftVLayout->setAlignment(Qt::AlignCenter);
    leftVLayout->addWidget(headFrame);
    leftVLayout->addWidget(lwFrame);
    leftVLayout->addWidget(btnHelp);
    leftVLayout->setSpacing(5);
    leftVLayout->setContentsMargins(20, 35, 20, 0);

    // Not added to the layout, so it stays in the panel's top left corner, above the arranged
    // widgets.
    closePushButton = new QPushButton(panel);
    closePushButton->setObjectName(QStringLiteral("closeButtonStartPage"));
    closePushButton->setText(c->getSystem() == QLatin1String("windows") ? QStringLiteral("r") : QStringLiteral("X"));
    closePushButton->setMinimumSize(QSize(30, 30));
    closePushButton->setMaximumSize(QSize(30, 30));
    connect(closePushButton, &QPushButton::clicked, this, &QDialog::accept);
}

void StartPage::rightPanelUI(QFrame *panel)
{
    lbl_title_recent = new QLabel();
    lbl_title_recent->setObjectName(QStringLiteral("lblTitleRecent"));
    lbl_title_recent->setFont(font_editor);
    lbl_title_recent->setContentsMargins(10, 10, 10, 10);

    lw_recent = new QListWidget();
    lw_recent->setObjectName(QStringLiteral("lwRecent"));
    lw_recent->setMinimumWidth(480);
    QSizePolicy recentPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    recentPolicy.setHorizontalStretch(0);
    recentPolicy.setVerticalStretch(0);
    recentPolicy.setHeightForWidth(lw_recent->sizePolicy().hasHeightForWidth());
    lw_recent->setSizePolicy(recentPolicy);
    lw_recent->setFrameShape(QFrame::NoFrame);
    connect(lw_recent.data(), &QListWidget::itemClicked, this, &StartPage::onClickRecentItem);
    lw_recent->setStyleSheet(QStringLiteral("QListWidget::item:hover {background-color:rgb(230,238,255);}"));
    lw_recent->setSelectionMode(QAbstractItemView::NoSelection);

    // The store and the list widget must both exist before loadRecents, which uses them unchecked.
    // The failure box is attached first so that it is in place for whatever removals follow.
    rm = std::make_unique<RecentManager>();
    useRemoveFailureBox(*rm);
    loadRecents();

    rightVLayout = new QVBoxLayout(panel);
    // Said once, on the page that first read the list: a set-aside store reads fine next time.
    if (!m_recentNotice.isEmpty()) {
        lbl_recent_notice = new QLabel(panel);
        lbl_recent_notice->setObjectName(QStringLiteral("lblRecentNotice"));
        // Keeps a message that contains characters such as < or & from being read as markup.
        lbl_recent_notice->setTextFormat(Qt::PlainText);
        lbl_recent_notice->setWordWrap(true);
        lbl_recent_notice->setContentsMargins(10, 10, 10, 0);
        lbl_recent_notice->setStyleSheet(QStringLiteral("color:#b3261e;"));
        lbl_recent_notice->setText(m_recentNotice);
        rightVLayout->addWidget(lbl_recent_notice);
    }
    // Decided by the rows just loaded. In the empty case the title and the list stay without a
    // parent, and the destructor takes care of them.
    if (lw_recent->count() == 0) {
        emptyrecent = new UcEmptyRecent(panel);
        rightVLayout->addWidget(emptyrecent);
    } else {
        rightVLayout->addWidget(lbl_title_recent);
        rightVLayout->addWidget(lw_recent);
        rightVLayout->setStretch(1, 2);
        rightVLayout->setSpacing(10);
    }
}

void StartPage::retranslateUi(QWidget *)
{
    setWindowTitle(QCoreApplication::translate("StartPage", "TalVo Kod Editörü"));
    // The label exists even when an empty list kept it off the panel, so no check is needed.
    lbl_title_recent->setText(QCoreApplication::translate("StartPage", "Son Kullanılan Dosyalar"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
}

// Fills the action list in the left panel. An action becomes an item that carries the code, with a
// row widget laid over it that shows the texts and the icon.
void StartPage::loadRightMenu()
{
    const StartMenuManager manager;
    for (const StartMenuModel &menu : manager.menus) {
        auto *row = new UcSpMenuItem(this);
        row->setValue(menu.MenuName, menu.MenuDesc, menu.MenuIcon);
        // Constructing the item with the list as its parent also appends it, so the row order is
        // that of manager.menus.
        auto *item = new QListWidgetItem(lw_menu);
        item->setData(Qt::UserRole, menu.MenuCode);
        // The item has no text of its own to be measured by, so it takes its height from the row
        // widget; otherwise the row would be cut off. The hint is read after setValue so that it
        // reflects the real texts.
        item->setSizeHint(row->sizeHint());
        lw_menu->setItemWidget(item, row);
    }
    // An invalid index clears the current item, so no row starts out marked.
    lw_menu->setCurrentIndex(QModelIndex());
}

void StartPage::center()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen there is nothing to centre on, and the page stays where it was placed.
    if (!screen)
        return;
    move(geometry::centredOffset(screen->geometry().size(), geometry().size()));
}

void StartPage::openCommandLineFile(const QStringList &arguments)
{
    // The first argument is the program's own name, so a size of 1 means that no file was given.
    if (arguments.size() <= 1)
        return;
    // Further arguments are ignored.
    const QString path = arguments.at(1);
    // The program resolves a relative name against the folder it was started from; a name that is
    // still relative here is taken from the working folder.
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        // A file that could not be opened (the window said why) leaves the page to choose again,
        // not a window without a tab.
        if (m_host->open(true, path))
            handOver();
        // Returns even when the open failed, because the path does exist and the warning below
        // would be untrue.
        return;
    }
    // Reached for an empty argument as well as for a name that does not exist.
    CustomizeMessageBox_Ok(QStringLiteral("Dosya bulunamadı"), QMessageBox::Warning);
}

void StartPage::handOver()
{
    // The order matters. The main window appears before the page hides, so the user is not left
    // without a window, and if showing it throws, the page stays visible and is not marked as
    // handed over. The flag is set before the signal so that a slot asking handedOver() gets true.
    m_host->showWindow();
    hide();
    m_handedOver = true;
    releasePictures();
    emit handedOverToWindow();
}

// Once handed over the page is not shown again: its large picture (and the copy the pixmap
// cache keeps of every picture read from a file) would be held for the whole session.
void StartPage::releasePictures()
{
    // Label and cache share the same picture data, so both have to let go before the memory is
    // freed; trimming the heap earlier would gain nothing.
    if (head_lbl_image)
        head_lbl_image->clear();
    // This cache serves the whole program. Widgets still showing a picture keep their own
    // reference, and other pictures are read again when next needed.
    QPixmapCache::clear();
#ifdef __GLIBC__
    malloc_trim(0); // the freed pages go back to the system rather than staying in the heap
#endif
}

void StartPage::loadRecents()
{
    // Stands outside the try, so what it throws reaches the caller: the constructor passes it on,
    // while removeItemClick reports it in a box.
    rm->removeAllItemNotExist();
    try {
        // Deletes the items, so an item pointer obtained before this call must not be used after
        // it.
        lw_recent->clear();
        // Replaces the settings object for the whole page; a pointer or reference into the old one
        // dangles from here on.
        c = std::make_unique<Configuration>();
        const RecentListing listing = rm->listEntries();
        for (const RecentEntry &entry : listing.entries) {
            auto *row = new UcSpRecentItem(this);
            row->setValue(entry.filename, entry.filepath, entry.opendate);
            recentrows::addRow(lw_recent, entry, row);
        }
        // An error does not exclude entries: the rows that could be read are already in the list
        // at this point.
        if (!listing.error.isEmpty())
            recentstore::printError(listing.error);
        // rightPanelUI reads this right after the call and turns a text that is not empty into a
        // label on the page.
        m_recentNotice = listing.notice();
    } catch (const std::exception &e) {
        // No box text is passed, because the message reaches the page through m_recentNotice
        // instead.
        printError(e);
        m_recentNotice = QStringLiteral("Son kullanılan dosyalar listesi okunamadı: %1").arg(QString::fromUtf8(e.what()));
    }
    lw_recent->setCurrentIndex(QModelIndex());
}

void StartPage::onClickMenuItem(QListWidgetItem *item)
{
    if (!item)
        return;
    // The code was stored on the item by loadRightMenu; one that matches no branch is ignored.
    const QString code = item->data(Qt::UserRole).toString();
    // Exceptions are caught in the slot because Qt does not support them passing through its event
    // loop.
    try {
        if (code == QLatin1String("example")) {
            if (m_host->saveAsExample())
                handOver();
        } else if (code == QLatin1String("new")) {
            // Returns no result, so the page hands over unless the call throws.
            m_host->newFile();
            handOver();
        } else if (code == QLatin1String("open")) {
            // Passes the home folder rather than a file; a false result, such as after a cancelled
            // dialog, keeps the page.
            if (m_host->open(false, c->getHomeDir()))
                handOver();
        } else if (code == QLatin1String("help")) {
            // Help does not replace the page, which stays open for another choice.
            m_host->showHelp();
        } else if (code == QLatin1String("skip")) {
            handOver();
        }
    } catch (const std::exception &e) {
        printError(e, QStringLiteral("İşlem yapılamadı: %1").arg(QString::fromUtf8(e.what())));
    }
}

void StartPage::onClickHelp()
{
    // Called from eventFilter, so an exception must not leave this method.
    try {
        m_host->showHelp();
    } catch (const std::exception &e) {
        printError(e, QStringLiteral("Yardım açılamadı: %1").arg(QString::fromUtf8(e.what())));
    }
}

void StartPage::onClickRecentItem(QListWidgetItem *item)
{
    if (!item)
        return;
    // The question below runs its own event loop, in which a removal refills the list and deletes
    // this item: read it now and never touch it afterwards.
    removeItemPath = recentrows::pathOf(item);
    try {
        if (!removeItemPath.isEmpty() && QFileInfo::exists(removeItemPath)) {
            if (m_host->open(true, removeItemPath))
                handOver();
            // The file exists, so the offer to drop it from the list does not apply, even if
            // opening it failed.
            return;
        }
        // An empty path comes here too. The callback passes no item, only this page, and
        // removeItemClick takes the path from removeItemPath, which stays valid when the list is
        // rebuilt.
        CustomizeMessageBox_Yes_No(
            QStringLiteral("<b>Dosya bulunamadı </br><b>Son kullanılan dosyalar listesinden çıkarmak ister misiniz ?"),
            [this] { removeItemClick(); });
    } catch (const std::exception &e) {
        printError(e, QStringLiteral("Dosya açılamadı: %1").arg(QString::fromUtf8(e.what())));
    }
}

void StartPage::removeItemClick()
{
    try {
        // The rows are rebuilt only after a removal that succeeded. A failed one is announced by
        // the callback from useRemoveFailureBox, and exceptions go to the catch below.
        if (rm->removeItem(removeItemPath))
            loadRecents();
    } catch (const std::exception &e) {
        printError(e, QStringLiteral("Dosya listeden çıkarılamadı: %1").arg(QString::fromUtf8(e.what())));
    }
}

bool StartPage::eventFilter(QObject *watched, QEvent *event)
{
    // The null check covers events that arrive before the help row is built. Acting on release
    // resembles a button, though whichever mouse button is released counts.
    if (btnHelp && watched == btnHelp->frame && event->type() == QEvent::MouseButtonRelease) {
        onClickHelp();
        // True stops the event here, so the frame does not receive it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
