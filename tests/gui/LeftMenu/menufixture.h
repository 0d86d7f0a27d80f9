#pragma once

// Shared fixture of the left menu tests: a private program folder with its own menu files, and a
// panel that records its messages and help dialogs instead of running them modally.

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QSize>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QtTest>

#include <memory>

#include "configuration.h"
#include "talvoresources.h"
#include "testhome.h"
#include "treehelpdialog.h"
#include "uc_lm_menus.h"

// A main() that WebEngine accepts (the help dialog holds a web view).
#define LEFTMENU_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char *argv[])                                                            \
    {                                                                                           \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                            \
        QApplication app(argc, argv);                                                           \
        talvoInitResources();                                                                   \
        TestObject tc;                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                              \
        return QTest::qExec(&tc, argc, argv);                                                   \
    }

struct OpenedHelp {
    QString title;
    QString windowTitle;
    QSize minimum;
    QSize maximum;
    Qt::WindowFlags flags;
    QUrl url;
    bool modal = true;
};

template <typename Base>
class Recording : public Base
{
public:
    using Base::Base;
    QStringList messages;
    QList<OpenedHelp> opened;

protected:
    void showMenuError(const QString &message) override { messages << message; }
    void execHelpDialog(QDialog *shown) override
    {
        auto *dialog = qobject_cast<TreeHelpDialog *>(shown);
        QVERIFY2(dialog, "the left menu opened a dialog that is not the help-page dialog");
        OpenedHelp o;
        o.windowTitle = dialog->windowTitle();
        o.minimum = dialog->minimumSize();
        o.maximum = dialog->maximumSize();
        o.flags = dialog->windowFlags();
        o.url = dialog->page ? dialog->page->url : QUrl();
        o.modal = dialog->isModal();
        opened << o;
    }
};
using TestPanel = Recording<UcLMMenus>;

class MenuFixture
{
public:
    // A fresh program folder with the settings' default content (interface font size as given)
    // and an empty tree-menu folder.
    bool setUp(int fontSize = 10)
    {
        home.reset(); // restores TALVO_HOME before the next copy takes it
        home = std::make_unique<TestHome>();
        if (!home->isValid())
            return false;
        IniContent ini = Configuration().setStandard();
        ini.set(QStringLiteral("Size"), QStringLiteral("editorsize"), QString::number(fontSize));
        ini.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
        Configuration::writeFile(ini);
        QDir menus(home->file(QStringLiteral("Data/TreeMenuFiles")));
        menus.removeRecursively();
        return QDir().mkpath(menus.path());
    }
    bool menus(const QByteArray &json) const { return tree(QStringLiteral("menus.json"), json); }
    bool tree(const QString &file, const QByteArray &json) const
    {
        return home->write(QStringLiteral("Data/TreeMenuFiles/") + file, json);
    }
    bool helpPage(const QString &file) const
    {
        return home->write(QStringLiteral("Data/HtmlHelpFiles/") + file,
                           "<html><body><h1 id=\"a\">Sayfa</h1></body></html>");
    }
    QString helpFolder() const { return home->file(QStringLiteral("Data/HtmlHelpFiles/")); }

    std::unique_ptr<TestHome> home;
};

// Helpers on a panel's tree.
inline QStandardItemModel *treeModel(UcLMMenus &panel)
{
    return qobject_cast<QStandardItemModel *>(panel.treeView->model());
}

// The index of a row by its path of texts ("T1/A1/B1"); invalid when there is none.
inline QModelIndex rowAt(UcLMMenus &panel, const QString &path)
{
    QAbstractItemModel *model = panel.treeView->model();
    QModelIndex parent;
    QModelIndex found;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        found = QModelIndex();
        for (int r = 0; model && r < model->rowCount(parent); ++r) {
            const QModelIndex candidate = model->index(r, 0, parent);
            if (candidate.data().toString() == part) {
                found = candidate;
                break;
            }
        }
        if (!found.isValid())
            return QModelIndex();
        parent = found;
    }
    return found;
}

// The path of texts of a row, as rowAt takes it.
inline QString pathOf(const QModelIndex &index)
{
    QStringList parts;
    for (QModelIndex i = index; i.isValid(); i = i.parent())
        parts.prepend(i.data().toString());
    return parts.join(QLatin1Char('/'));
}

inline QStringList topTexts(UcLMMenus &panel)
{
    QStringList out;
    QAbstractItemModel *model = panel.treeView->model();
    for (int r = 0; model && r < model->rowCount(); ++r)
        out << model->index(r, 0).data().toString();
    return out;
}
