// The shipped left menu as the learner meets it: every category opens without a message, every
// topic's help cell opens its page, and the example programs ask for a new page.
#include <QDragEnterEvent>
#include <QMessageBox>
#include <QMimeData>

#include "loggingcodeeditor.h"
#include "menufixture.h"
#include "snippetrowdelegate.h"

class tst_ShippedLeftMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyCategoryOpens();
    void everyTopicOpensItsPage();
    void examplesNeedANewPage();
    void everySnippetShowsWhole();

private:
    std::unique_ptr<TestHome> m_home;
};

void tst_ShippedLeftMenu::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    IniContent ini = Configuration().setStandard();
    ini.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
    Configuration::writeFile(ini);
}

void tst_ShippedLeftMenu::everyCategoryOpens()
{
    TestPanel panel;
    panel.solGenislik(&panel);
    QVERIFY(panel.menuItemCount >= 6);
    for (int k = 1; k <= panel.menuItemCount; ++k) {
        if (k == 1)
            panel.toolButtons.value(1)->click();
        else
            panel.downButton->click(); // the arrows reach every category
        QCOMPARE(panel.activeMenu, k);
        QVERIFY(panel.treeView->isVisible());
        QVERIFY(panel.treeView->model()->rowCount() > 0);
        QVERIFY(!panel.toolButtons.value(k)->icon().isNull());
    }
    QTest::qWait(10);
    QVERIFY2(panel.messages.isEmpty(), qPrintable(panel.messages.join(QLatin1Char('\n'))));
}

void tst_ShippedLeftMenu::everyTopicOpensItsPage()
{
    TestPanel panel;
    int topics = 0;
    for (const auto &entry : qAsConst(panel.jsonFiles)) {
        QVERIFY(panel.ReadFromFile(entry.first));
        QAbstractItemModel *model = panel.treeView->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex marker = model->index(r, 1);
            QVERIFY(!marker.data(Qt::DecorationRole).value<QIcon>().isNull());
            panel.opened.clear();
            panel.expanded(marker);
            QCOMPARE(panel.opened.size(), 1);
            QVERIFY(QFileInfo(panel.opened.first().url.toLocalFile()).isFile());
            QVERIFY(!panel.opened.first().url.fragment().isEmpty());
            ++topics;
        }
    }
    QVERIFY(topics >= 6);
    QVERIFY(panel.messages.isEmpty());
}

void tst_ShippedLeftMenu::examplesNeedANewPage()
{
    TestPanel panel;
    const int last = panel.menuItemCount;
    QVERIFY(panel.jsonFiles.at(last - 1).second);
    panel.toolButtons.value(last)->click();
    QVERIFY(panel.forceNewPage);
    // The first snippet of the tree, wherever it sits.
    QModelIndex at = panel.treeView->model()->index(0, 0);
    while (panel.treeView->model()->rowCount(at) > 0)
        at = panel.treeView->model()->index(0, 0, at);
    std::unique_ptr<QMimeData> data(panel.treeView->model()->mimeData({at}));
    QVERIFY(data->hasText());
    QVERIFY(data->text().count(QLatin1Char('\n')) >= 5); // a whole program

    QWidget window;
    LoggingCodeEditor empty(&window, nullptr, &panel);
    QDragEnterEvent intoEmpty(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    intoEmpty.setAccepted(false);
    QApplication::sendEvent(empty.viewport(), &intoEmpty);
    QVERIFY(intoEmpty.isAccepted());

    LoggingCodeEditor written(&window, nullptr, &panel);
    written.setText(QStringLiteral("print(1)\n"));
    QDragEnterEvent intoWritten(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    intoWritten.setAccepted(false);
    QApplication::sendEvent(written.viewport(), &intoWritten);
    QVERIFY(!intoWritten.isAccepted());
    QVERIFY(written.warningMes);
    written.warningMes->close();
}

// Every row of every shipped tree shows its text whole: the rows wrap only at blanks, so each
// word of a snippet's code (a call such as print(renkler.index("mor")) is one) must fit the
// width its row has at its depth, less the row's padding and the style's text margins.
void tst_ShippedLeftMenu::everySnippetShowsWhole()
{
    TestPanel panel;
    panel.solGenislik(&panel);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *rows = qobject_cast<SnippetRowDelegate *>(panel.treeView->itemDelegate());
    QVERIFY(rows);
    constexpr int margins = 10 + 2 * 4; // "padding-left: 10px" of the items, the text margins
    QStringList cut;
    int snippets = 0;
    for (const auto &entry : qAsConst(panel.jsonFiles)) {
        QVERIFY(panel.ReadFromFile(entry.first));
        panel.treeView->ensurePolished();
        const QFontMetrics metrics(panel.treeView->font());
        QAbstractItemModel *model = panel.treeView->model();
        QVector<QModelIndex> todo{QModelIndex()};
        while (!todo.isEmpty()) {
            const QModelIndex parent = todo.takeLast();
            for (int r = 0; r < model->rowCount(parent); ++r) {
                const QModelIndex at = model->index(r, 0, parent);
                todo.append(at);
                if (model->rowCount(at) == 0)
                    ++snippets;
                const int room = rows->rowWidth(at) - margins;
                for (const QString &line : at.data().toString().split(QLatin1Char('\n')))
                    for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        if (metrics.horizontalAdvance(word) > room)
                            cut << QStringLiteral("%1: %2 (%3 > %4)").arg(entry.first, word)
                                       .arg(metrics.horizontalAdvance(word)).arg(room);
            }
        }
    }
    QVERIFY(snippets >= 50);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

LEFTMENU_TEST_MAIN(tst_ShippedLeftMenu)
#include "tst_ShippedLeftMenu.moc"
