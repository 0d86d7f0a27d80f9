#pragma once

#include <QWidget>

#include <memory>

#include "configuration.h"

class QTabWidget;
class QToolBar;
class QVBoxLayout;

// The four-tab top menu of the main window's header: "Dosya", "Ayarlar", "Bulut", "Yardım".
// It provides the tab widget and four empty pages; the toolbar component fills them through
// AddAllToolBar. GUI thread only.
class TabMenu : public QWidget
{
    Q_OBJECT
public:
    // Throws ConfigError when the interface font settings are missing.
    explicit TabMenu(QWidget *parent = nullptr);
    ~TabMenu() override;

    // One toolbar on each page, in page order; called once by the toolbar component.
    void AddAllToolBar(QToolBar *fileToolbar, QToolBar *settingsToolbar, QToolBar *cloudToolbar,
                       QToolBar *helpToolbar);

    // The text of qssfiles/qtabwidget.qss; empty, with a line on standard error, when the file
    // cannot be read (the tabs then keep Qt's look).
    static QString readStyleSheet();

    QWidget *mainWindow = nullptr;
    QVBoxLayout *layout_widget = nullptr;
    QTabWidget *TalvoTabs = nullptr; // read by the editor's F10 handling
    QWidget *tabFile = nullptr;
    QWidget *tabSetting = nullptr;
    QWidget *tabCloud = nullptr;
    QWidget *tabHelp = nullptr;
    // Created empty and parentless; AddAllToolBar installs each on its page, which then owns it.
    QVBoxLayout *tabFile_layout = nullptr;
    QVBoxLayout *tabSetting_layout = nullptr;
    QVBoxLayout *tabCloud_layout = nullptr;
    QVBoxLayout *tabHelp_layout = nullptr;

private:
    std::unique_ptr<Configuration> c;
    bool m_layoutsInstalled = false;
};
