#pragma once

#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class Configuration;
class QLabel;
class QListWidget;
class QListWidgetItem;
class RecentManager;
class UcEmptyRecent;

// The main window's recent-files popup: a small frameless popup listing the store's entries in
// stored order (long names and paths shortened). A row opens its file and closes the popup; a
// row whose file has vanished offers to remove it. Built anew for every opening; the caller runs
// it with exec(). GUI thread only.
class HistoryPopup : public QDialog
{
    Q_OBJECT
public:
    using OpenFile = std::function<void(const QString &)>;

    // mainWindow places the popup and parents its rows; openFile opens a chosen file; settings,
    // when given, is the main window's own copy, read for the title font and replaced by a fresh
    // one at every load of the list. Throws ConfigError when the store's settings are missing.
    HistoryPopup(QWidget *mainWindow, OpenFile openFile, Configuration *settings = nullptr);
    ~HistoryPopup() override;

    QFont font_history_menu;
    QPointer<QLabel> lbl_title_recent;
    QPointer<QListWidget> lw_recent;
    UcEmptyRecent *emptyrecent = nullptr;
    QString removeItemPath;
    std::unique_ptr<RecentManager> rm;

    void loadRecents();

    // Runs the popup modally until it closes. A question the popup asks (a vanished file) makes
    // Qt close the popup under it; the popup then comes back, as the learner left it.
    int exec() override;

public slots:
    void onClickRecentItem(QListWidgetItem *item);
    void removeItemClick();

private:
    void fitToRows();
    bool m_comeBack = false;
    QPointer<QWidget> m_mainWindow;
    OpenFile m_openFile;
    Configuration *m_settings = nullptr;
};
