#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

#include "configuration.h"
#include "startmenumager.h"

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QVBoxLayout;
class RecentManager;
class UcEmptyRecent;
class UcSpMenuItem;

// What the start page asks of the main window. The program's host is the main window itself,
// which implements it; tests put a recording one in its place.
class StartPageHost
{
public:
    virtual ~StartPageHost();
    virtual void newFile() = 0;
    // True when the operation went far enough for the page to hand over: the window holds a tab
    // (see MainWindow::open). A cancelled dialog, or a file that could not be opened, keeps the page.
    virtual bool open(bool starter, const QString &getPath) = 0;
    virtual bool saveAsExample() = 0;
    virtual void showHelp() = 0;
    // Shows the main window: the page hands over.
    virtual void showWindow() = 0;
};

// The first window after the splash: the start actions and the help row on the left, the recent
// files (or a placeholder) on the right. It hands over by showing the main window and hiding
// itself, and is never shown again; closing it before that leaves no window, so the program
// ends. A top-level window of its own, not a child of the main window. GUI thread only.
class StartPage : public QDialog
{
    Q_OBJECT
public:
    // Builds, shows and fills the page, then opens the first command-line argument when it names
    // something that exists (or warns "Dosya bulunamadı"), handing over once it is open. Throws ConfigError for missing
    // settings and MessageBoxError when the warning cannot be shown.
    // The host (the main window) must outlive the page.
    explicit StartPage(StartPageHost *host, const QStringList &arguments = QCoreApplication::arguments());
    ~StartPage() override;

    std::unique_ptr<Configuration> c;
    QFont font_editor;

    QWidget *container_widget = nullptr;
    QGridLayout *gridLayout = nullptr;
    QFrame *pnl_content = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QFrame *pnl_left = nullptr;
    QFrame *pnl_right = nullptr;

    QFrame *headFrame = nullptr;
    QLabel *head_lbl_image = nullptr;
    QHBoxLayout *headHLayout = nullptr;
    QFrame *lwFrame = nullptr;
    QListWidget *lw_menu = nullptr;
    QHBoxLayout *lwLayout = nullptr;
    UcSpMenuItem *btnHelp = nullptr;
    StartMenuModel helpItem;
    QVBoxLayout *leftVLayout = nullptr;
    QPushButton *closePushButton = nullptr;

    // Placed in the right panel only when the list has entries; owned here until then.
    QPointer<QLabel> lbl_title_recent;
    QPointer<QListWidget> lw_recent;
    UcEmptyRecent *emptyrecent = nullptr;
    QVBoxLayout *rightVLayout = nullptr;
    std::unique_ptr<RecentManager> rm;
    QString removeItemPath;  // path of the recent row clicked last
    // Why the list could not be read when the page was built; none when it was.
    QPointer<QLabel> lbl_recent_notice;

    void setupUi(QDialog *startpage_container);
    void leftPanelUI(QFrame *panel);
    void rightPanelUI(QFrame *panel);
    void retranslateUi(QWidget *startpage_container);
    void loadRightMenu();
    void center();
    // Refills the recent list from the store; a store it cannot read leaves the rows read so far
    // and prints "error: {0}". The first-run reset before it throws ConfigError without its flag.
    void loadRecents();

    // True once the page has handed over to the main window.
    bool handedOver() const { return m_handedOver; }

signals:
    // Once, after the main window was shown in the page's place.
    void handedOverToWindow();

public slots:
    void onClickMenuItem(QListWidgetItem *item);
    void onClickHelp();
    void onClickRecentItem(QListWidgetItem *item);
    void removeItemClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void construct(const QStringList &arguments);
    void openCommandLineFile(const QStringList &arguments);
    void handOver();
    void releasePictures();

    StartPageHost *m_host = nullptr;
    bool m_handedOver = false;
    QString m_recentNotice; // the latest listing's notice
};
