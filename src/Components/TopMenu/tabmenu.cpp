/*
 * Lays out a tab widget with four empty pages, styled from a file on disk and set in the
 * configured editor font. Pages and their layouts are made apart: the layouts have no owner until
 * AddAllToolBar puts a toolbar in each and installs it on its page. m_layoutsInstalled records
 * that handover, and the destructor reads it to know whether the layouts are still its own to
 * delete.
 */
#include "tabmenu.h"

#include <QCursor>
#include <QFile>
#include <QFont>
#include <QTabWidget>
#include <QTextStream>
#include <QToolBar>
#include <QVBoxLayout>

#include "failure.h"

TabMenu::TabMenu(QWidget *parent)
    : QWidget(parent)
    , mainWindow(parent)
{
    layout_widget = new QVBoxLayout(this);

    // Read before any parentless widget or layout is created: if a setting is missing and this
    // throws, the destructor does not run, and layout_widget already belongs to this widget.
    c = std::make_unique<Configuration>();
    const QFont font(c->getEditorFont(), c->getEditorFontSize());

    TalvoTabs = new QTabWidget();
    TalvoTabs->setFont(font);
    TalvoTabs->setStyleSheet(readStyleSheet());
    TalvoTabs->setCursor(QCursor(Qt::PointingHandCursor));

    tabFile = new QWidget();
    tabSetting = new QWidget();
    tabCloud = new QWidget();
    tabHelp = new QWidget();
    TalvoTabs->addTab(tabFile, QStringLiteral("Dosya"));
    TalvoTabs->addTab(tabSetting, QStringLiteral("Ayarlar"));
    TalvoTabs->addTab(tabCloud, QStringLiteral("Bulut"));
    TalvoTabs->addTab(tabHelp, QStringLiteral("Yardım"));

    tabFile_layout = new QVBoxLayout();
    tabSetting_layout = new QVBoxLayout();
    tabCloud_layout = new QVBoxLayout();
    tabHelp_layout = new QVBoxLayout();

    layout_widget->addWidget(TalvoTabs);
}

TabMenu::~TabMenu()
{
    // Layouts never installed on a page have no owner.
    if (!m_layoutsInstalled) {
        delete tabFile_layout;
        delete tabSetting_layout;
        delete tabCloud_layout;
        delete tabHelp_layout;
    }
}

void TabMenu::AddAllToolBar(QToolBar *fileToolbar, QToolBar *settingsToolbar,
                            QToolBar *cloudToolbar, QToolBar *helpToolbar)
{
    // A second call changes nothing; the toolbars passed to it are not taken over.
    if (m_layoutsInstalled)
        return;
    const struct {
        QWidget *page;
        QVBoxLayout *layout;
        QToolBar *toolbar;
    } pages[] = {
        {tabFile, tabFile_layout, fileToolbar},
        {tabSetting, tabSetting_layout, settingsToolbar},
        {tabCloud, tabCloud_layout, cloudToolbar},
        {tabHelp, tabHelp_layout, helpToolbar},
    };
    for (const auto &p : pages) {
        p.layout->addWidget(p.toolbar);
        p.page->setLayout(p.layout);
    }
    m_layoutsInstalled = true;
}

QString TabMenu::readStyleSheet()
{
    const QString path = Configuration::getHomeDir() + QStringLiteral("qssfiles/qtabwidget.qss");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // The menu still works unstyled; say what is missing.
        TALVO_REPORT(QStringLiteral("Stil dosyası okunamadı: %1 (%2)").arg(path, file.errorString()));
        return QString();
    }
    QTextStream in(&file);
    // Set before the first read, so the text is decoded as UTF-8 and not with the system locale's
    // codec.
    in.setCodec("UTF-8");
    return in.readAll();
}
