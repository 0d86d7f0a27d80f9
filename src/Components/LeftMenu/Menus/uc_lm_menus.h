#pragma once

#include <QFont>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "configuration.h"
#include "helpreference.h"
#include "menufiles.h"

class QFrame;
class QGridLayout;
class QListWidget;
class QToolButton;
class QTreeView;
class QVBoxLayout;
class QDialog;

// Push button of the category bar's arrows: the given icon, 50 pixels high.
class MenuButton : public QPushButton
{
    Q_OBJECT
public:
    explicit MenuButton(const QIcon &icon, QWidget *parent = nullptr);
};

// Item without text that shows one image (the topic's help marker).
class StandardItem : public QStandardItem
{
public:
    explicit StandardItem(const QString &image_path = QString());
};

// The model of one loaded category tree: two columns at the top level (topic, help marker).
// A drag carries the dragged row's text as plain text when it is the text of a snippet that
// the panel has loaded, and nothing otherwise; drags copy, they never move a row.
class SceneTreeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit SceneTreeModel(std::shared_ptr<const QSet<QString>> childNodes, QObject *parent = nullptr);

    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;

private:
    std::shared_ptr<const QSet<QString>> m_childNodes;
};

// The left menu panel: a bar of category buttons between an up and a down arrow, and beside it
// the snippet tree of the active category (help topics, captions, code snippets that drag into
// an editor as text). A click in a topic's help cell opens its help page. One per main window;
// GUI thread only.
//
// Bad menu files never end the program: the bar or tree keeps what it showed and the learner is
// told once (showMenuError).
class UcLMMenus : public QWidget
{
    Q_OBJECT
    // Read by the editor tabs when plain text is dragged onto them.
    Q_PROPERTY(bool forceNewPage MEMBER forceNewPage)
public:
    static constexpr int leftToolMenuWidth = 115;
    // The snippet tree, its first column and the panel with the tree open. Each is 80 pixels
    // wider than the 310, 260 and 427 first laid out: in 260 pixels a snippet three levels deep
    // had some 150 pixels left, which cut its longer code (a call such as
    // print(renkler.index("mor"))) instead of showing it whole; 1366-pixel screens still fit.
    static constexpr int treeWidth = 390;
    static constexpr int treeColumnWidth = 340;
    static constexpr int openWidth = 507;

    // Throws ConfigError when the font settings are missing; bad menu files do not throw.
    explicit UcLMMenus(QWidget *parent = nullptr);
    ~UcLMMenus() override;

    void setupUi(QWidget *Form);
    // Keeps the container whose fixed width follows the tree; none keeps the previous one.
    void solGenislik(QWidget *solmenu = nullptr);
    // Shows the tree when it is hidden or when control is true, else hides it.
    void hideTreeView(bool control = false);

    void FillMenuCategories();
    void FillHelpDialogWords();
    // Activates a category: highlight, load its tree, show or toggle the tree. Returns false,
    // after telling the learner, when the tree file cannot be loaded; nothing changes then.
    virtual bool MenuActionClick(const QString &jsonFile, int index, bool forceNewPage);

    // Loads a category tree file into a new model of the tree view. On failure returns false
    // with the reason, and the view, its model and the bookkeeping lists stay as they were.
    bool ReadFromFile(const QString &dosya, QString *error = nullptr);

    // --- state (names as the rest of the program reads them) ---
    Configuration c;
    QFont font;
    QPointer<QWidget> formParent; // the constructor's parent argument
    QTreeView *treeView = nullptr;
    MenuButton *downButton = nullptr;
    MenuButton *upButton = nullptr;
    QMap<int, QToolButton *> toolButtons;  // category k (from 1) → its button
    QList<QPair<QString, bool>> jsonFiles; // entry k−1: [tree file, new-page flag] of category k
    QFrame *frame_solmenu = nullptr;
    QGridLayout *gridLayout = nullptr;
    QVBoxLayout *leftMenuLayout = nullptr;
    QListWidget *listWidget = nullptr;
    helpref::Descriptions descriptions;
    QList<QPersistentModelIndex> expandedData;      // topic rows recorded as open
    QList<QPersistentModelIndex> expandedChildData; // the open path: topic, then its open captions
    QStringList treeViewRootData;                   // titles of the loaded topics
    QList<QStandardItem *> treeViewWayBuffer;
    QList<QList<QStandardItem *>> treeViewWay;      // per snippet: its topic, then new captions
    bool forceNewPage = false;
    QPointer<QWidget> solmenu;
    int menuItemCount = 0;
    int activeMenu = 0;          // 0 while the bar holds no category
    int previousActiveMenu = 0;

    // Style sheets of the category buttons.
    QString initialButtonSheet() const;
    QString activeButtonSheet() const;
    QString normalButtonSheet() const;

public slots:
    void moveUp();
    void moveDown();
    void expanded(const QModelIndex &index);
    void expandTreeView(const QModelIndex &index);
    void collapseTreeView(const QModelIndex &index);

protected:
    // Tells the learner about a menu file or help page that cannot be used. Overridable for tests.
    virtual void showMenuError(const QString &message);
    // Runs the help-page dialog modally. Overridable for tests.
    virtual void execHelpDialog(QDialog *helpDialog);
    void showEvent(QShowEvent *event) override;

private:
    void TreeViewFill(SceneTreeModel *model, const menufiles::Json &data);
    void AddChild(const menufiles::Json &children, QStandardItem *parent);
    // Closes a recorded row through the view and forgets it, whether or not the view emits.
    void closeRow(const QPersistentModelIndex &row);
    // One arrow step to category a; when its activation fails, everything is put back.
    void stepTo(int a, int rowBefore, bool selectRow);
    void noteStartupProblem(const QString &file, const QString &why);
    // The learner's message about a menu file: its name, then why (plain texts in a rich box).
    static QString fileProblem(const QString &file, const QString &why);
    void scheduleStartupReport();
    QString treeMenuFolder() const;
    QString helpFolder() const;

    // The snippet texts of every tree loaded; shared with the models, which test drags against it.
    std::shared_ptr<QSet<QString>> m_childNodes;
    QStandardItem *m_treeViewParent = nullptr; // the topic being filled
    QStringList m_startupProblems;             // told once, when the panel is on screen
    bool m_reportScheduled = false;
};
