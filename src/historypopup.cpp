/*
 * Shows the recent files in a fixed-size popup and opens the clicked one, or asks about removing
 * it when its file is gone. The constructor fills the list first and then chooses between the
 * placeholder and the title with the list. A click stores its path in removeItemPath, which
 * removeItemClick() reads later, after which loadRecents() rebuilds the rows. m_comeBack links the
 * click to exec(): set during a run, it makes exec() run the dialog once more.
 */
#include "historypopup.h"

#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

#include <exception>

#include "configuration.h"
#include "customizemessagebox.h"
#include "emptyrecent.h"
#include "failure.h"
#include "geometry.h"
#include "historyrecentitem.h"
#include "recentbox.h"
#include "recentmanager.h"
#include "recentrows.h"
#include "screenfit.h"

HistoryPopup::HistoryPopup(QWidget *mainWindow, OpenFile openFile, Configuration *settings)
    : QDialog(nullptr), m_mainWindow(mainWindow), m_openFile(std::move(openFile)), m_settings(settings)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::Popup);
    setMinimumSize(415, 218); // with rows, fitToRows() makes room for them
    setMaximumSize(415, 218);

    // Stands in when the caller gave no settings. The title font is taken before loadRecents()
    // replaces *m_settings, so it follows the values held until then.
    const Configuration fresh;
    const Configuration &c = m_settings ? *m_settings : fresh;
    font_history_menu.setFamily(c.getEditorFont());
    font_history_menu.setPointSize(c.getHistoryMenuFontSize() + 6);
    font_history_menu.setWeight(75);

    lbl_title_recent = new QLabel();
    lbl_title_recent->setObjectName(QStringLiteral("lblTitleRecent"));
    lbl_title_recent->setText(QStringLiteral("Son Kullanılan Dosyalar"));
    lbl_title_recent->setStyleSheet(QStringLiteral("color:#0070ba;"));
    lbl_title_recent->setFont(font_history_menu);
    lbl_title_recent->setContentsMargins(0, 0, 0, 0);

    lw_recent = new QListWidget();
    lw_recent->setMinimumWidth(400);
    lw_recent->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    lw_recent->setFrameShape(QFrame::NoFrame);
    connect(lw_recent.data(), &QListWidget::itemClicked, this, &HistoryPopup::onClickRecentItem);
    lw_recent->setSelectionMode(QAbstractItemView::NoSelection);
    lw_recent->setStyleSheet(QStringLiteral(
        "QListWidget{ background-color: #f0f0f0;}QListWidget::item{}QListWidget::item:hover{background-color:#d0d7da;}; "));

    rm = std::make_unique<RecentManager>();
    useRemoveFailureBox(*rm);
    // Needs both rm and lw_recent in place, and must come before the layout, which depends on
    // whether any row was added.
    loadRecents();

    auto *layout = new QVBoxLayout(this);
    if (lw_recent->count() == 0) {
        // In this branch the title and the list never enter the layout and stay without a parent;
        // the destructor takes care of them.
        emptyrecent = new UcEmptyRecent(this);
        layout->addWidget(emptyrecent);
    } else {
        layout->addWidget(lbl_title_recent);
        layout->addWidget(lw_recent, 2);
        layout->setSpacing(10);
        fitToRows();
    }
    // The offset counts from the window's client area, as geometry() leaves out the frame.
    if (m_mainWindow)
        move(m_mainWindow->geometry().topLeft() + QPoint(240, 107));
}

void HistoryPopup::fitToRows()
{
    // Wide enough for a whole row (nothing cut, no sideways scrolling) and high enough for up to
    // four rows, within the screen's free area; never smaller than the placeholder's 415 x 218.
    lw_recent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lw_recent->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    int rowWidth = 0;
    int rowsHeight = 0;
    for (int i = 0; i < lw_recent->count(); ++i) {
        const QSize hint = lw_recent->item(i)->sizeHint();
        rowWidth = qMax(rowWidth, hint.width());
        if (i < 4)
            rowsHeight += hint.height();
    }
    // Six rows of 50 pixels give a rowsHeight of 200, and as 6 is more than 4 the scroll bar's
    // width is added, so it does not cover the row's end.
    const int frame = 2 * lw_recent->frameWidth();
    const int scrollBar = lw_recent->count() > 4 ? lw_recent->verticalScrollBar()->sizeHint().width() : 0;
    lw_recent->setMinimumSize(qMax(400, rowWidth + scrollBar + frame), rowsHeight + frame);
    const QSize wanted = layout()->sizeHint().expandedTo(QSize(415, 218));
    const QSize fitted = geometry::fitted(wanted, screenfit::availableArea().size());
    // Equal minimum and maximum fix the size, replacing the 415 x 218 set in the constructor.
    setMinimumSize(fitted);
    setMaximumSize(fitted);
}

HistoryPopup::~HistoryPopup()
{
    // A QPointer is null if its widget has already been deleted, so no stale pointer is passed on.
    recentrows::deleteIfLoose(lbl_title_recent);
    recentrows::deleteIfLoose(lw_recent);
}

void HistoryPopup::loadRecents()
{
    // Stands outside the try: an exception from here reaches the caller, and from the constructor
    // it means no popup is made.
    rm->removeAllItemNotExist();
    try {
        lw_recent->clear();
        Configuration c;
        if (m_settings)
            *m_settings = c;
        const RecentListing listing = rm->listEntries();
        for (const RecentEntry &entry : listing.entries) {
            auto *row = new UcHistoryRecentItem(m_mainWindow);
            row->setCursor(QCursor(Qt::PointingHandCursor));
            // Shortened for the row only; the item keeps the full entry.
            row->setValue(recentstore::shorten(entry.filename, 28, 25), recentstore::shorten(entry.filepath, 75, 75),
                          entry.opendate);
            recentrows::addRow(lw_recent, entry, row);
        }
        // An error can come together with entries; the rows are still shown and the error is only
        // printed.
        if (!listing.error.isEmpty())
            recentstore::printError(listing.error);
    } catch (const std::exception &e) {
        // The list was cleared first, so after a failure it holds just the rows added so far,
        // perhaps none.
        recentstore::printError(QString::fromUtf8(e.what()));
        failure::tell(QStringLiteral("Son kullanılan dosyalar listesi okunamadı: %1").arg(QString::fromUtf8(e.what())),
                      failure::Tell::StatusBar);
    }
    lw_recent->setCurrentIndex(QModelIndex());
}

int HistoryPopup::exec()
{
    int result = 0;
    do {
        // Reset before each run, so only a question asked during this run brings the popup back.
        // The click handler runs inside QDialog::exec()'s event loop and has therefore set the
        // flag before exec() returns.
        m_comeBack = false;
        result = QDialog::exec();
    } while (m_comeBack);
    return result;
}

void HistoryPopup::onClickRecentItem(QListWidgetItem *item)
{
    if (!item)
        return;
    // A removal refills the list inside the question's event loop, deleting this item.
    removeItemPath = recentrows::pathOf(item);
    try {
        if (!removeItemPath.isEmpty() && QFileInfo::exists(removeItemPath)) {
            if (m_openFile)
                m_openFile(removeItemPath);
            // If m_openFile throws, this is skipped and the catch below closes the popup instead.
            close();
            return;
        }
        // Qt closes an open popup when a modal box appears; the popup comes back afterwards
        // (exec runs it again), so the learner sees the list with or without the removed row.
        // Shown again by hand, outside its own modal run, it would keep the keyboard and the
        // mouse from every other window once it closed.
        const QPointer<HistoryPopup> self(this);
        const bool wasOpen = isVisible();
        CustomizeMessageBox_Yes_No(
            QStringLiteral("<b>Dosya bulunamadı </br><b>Son kullanılan dosyalar listesinden çıkarmak ister misiniz ?"),
            [this] { removeItemClick(); });
        // self is null if the popup was deleted while the question stood, and m_comeBack must then
        // not be touched. wasOpen keeps a call made on a hidden popup from requesting another run.
        if (self && wasOpen && !isVisible())
            m_comeBack = true;
    } catch (const std::exception &e) {
        recentstore::printError(QString::fromUtf8(e.what()));
        failure::tell(QStringLiteral("Dosya açılamadı: %1").arg(QString::fromUtf8(e.what())), failure::Tell::StatusBar);
        close();
    }
}

void HistoryPopup::removeItemClick()
{
    try {
        // The rows are rebuilt only when removeItem() reports a removal; otherwise the list stays
        // as it was.
        if (rm->removeItem(removeItemPath))
            loadRecents();
    } catch (const std::exception &e) {
        recentstore::printError(QString::fromUtf8(e.what()));
        failure::tell(QStringLiteral("Dosya listeden çıkarılamadı: %1").arg(QString::fromUtf8(e.what())),
                      failure::Tell::StatusBar);
    }
}
