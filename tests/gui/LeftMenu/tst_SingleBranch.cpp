// Keeping one branch of the snippet tree open: every opening closes the recorded open rows that
// are not ancestors of the row just opened, and never that row itself. Sequences of openings and
// closings are played through the tree view, as the learner's clicks reach it.
#include "menufixture.h"

class tst_SingleBranch : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void sequences_data();
    void sequences();
    void closingByHandForgetsTheRow();

private:
    MenuFixture m_fx;
};

namespace {

QStringList paths(const QList<QPersistentModelIndex> &list)
{
    QStringList out;
    for (const QPersistentModelIndex &i : list)
        out << pathOf(i);
    return out;
}

void collectOpen(QTreeView *view, const QModelIndex &parent, QStringList &out)
{
    QAbstractItemModel *model = view->model();
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex i = model->index(r, 0, parent);
        if (view->isExpanded(i))
            out << pathOf(i);
        collectOpen(view, i, out);
    }
}

QStringList openRows(UcLMMenus &panel)
{
    QStringList out;
    if (panel.treeView->model())
        collectOpen(panel.treeView, QModelIndex(), out);
    out.sort();
    return out;
}

} // namespace

void tst_SingleBranch::init()
{
    QVERIFY(m_fx.setUp());
    for (const char *name : {"menus.json", "dal.json", "tuhaf.json", "yalin.json"}) {
        QFile f(QStringLiteral(TEST_DATA_DIR "leftmenu/branches/") + QLatin1String(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(m_fx.tree(QLatin1String(name), f.readAll()));
    }
}

// Steps: "+path" opens a row, "-path" closes it, "load:file" loads a category tree.
void tst_SingleBranch::sequences_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("openPath");   // expandedChildData
    QTest::addColumn<QStringList>("openTopics"); // expandedData
    QTest::addColumn<QStringList>("open");       // every open row of the view, sorted

    const QString walk = QStringLiteral("+T1 +T1/A1 +T1/A1/B1");
    QTest::newRow("opening a topic") << "dal.json" << "+T1" << QStringList{"T1"} << QStringList{"T1"}
                                     << QStringList{"T1"};
    QTest::newRow("going down one branch closes nothing")
        << "dal.json" << walk << QStringList{"T1", "T1/A1", "T1/A1/B1"} << QStringList{"T1"}
        << QStringList{"T1", "T1/A1", "T1/A1/B1"};
    QTest::newRow("a sibling closes the branch beside it")
        << "dal.json" << walk + " +T1/A2" << QStringList{"T1", "T1/A2"} << QStringList{"T1"}
        << QStringList{"T1", "T1/A2"};
    QTest::newRow("and goes down its own branch")
        << "dal.json" << walk + " +T1/A2 +T1/A2/B2" << QStringList{"T1", "T1/A2", "T1/A2/B2"} << QStringList{"T1"}
        << QStringList{"T1", "T1/A2", "T1/A2/B2"};
    QTest::newRow("another topic closes the topic and its captions")
        << "dal.json" << walk + " +T1/A2 +T2" << QStringList{"T2"} << QStringList{"T2"} << QStringList{"T2"};
    QTest::newRow("the topic opened again shows its captions closed")
        << "dal.json" << walk + " +T1/A2 +T2 +T1" << QStringList{"T1"} << QStringList{"T1"} << QStringList{"T1"};
    QTest::newRow("a caption closed by hand and opened again")
        << "dal.json" << "+T1 +T1/A1 -T1/A1 +T1/A1" << QStringList{"T1", "T1/A1"} << QStringList{"T1"}
        << QStringList{"T1", "T1/A1"};
    QTest::newRow("closing by hand leaves the row inside it recorded")
        << "dal.json" << walk + " -T1/A1" << QStringList{"T1", "T1/A1/B1"} << QStringList{"T1"}
        << QStringList{"T1", "T1/A1/B1"};
    QTest::newRow("opening it again closes what stayed open inside")
        << "dal.json" << walk + " -T1/A1 +T1/A1" << QStringList{"T1", "T1/A1"} << QStringList{"T1"}
        << QStringList{"T1", "T1/A1"};
    QTest::newRow("a topic closed by hand closes its captions when it opens again")
        << "dal.json" << walk + " -T1 +T1" << QStringList{"T1"} << QStringList{"T1"} << QStringList{"T1"};
    QTest::newRow("a tree without snippets keeps one branch too")
        << "yalin.json" << "+T1 +T1/A1 +T1/A2" << QStringList{"T1", "T1/A2"} << QStringList{"T1"}
        << QStringList{"T1", "T1/A2"};
    QTest::newRow("captions without snippets, other topic")
        << "yalin.json" << "+T1 +T1/A1 +T1/A1/B1 +T2 +T2/C1" << QStringList{"T2", "T2/C1"} << QStringList{"T2"}
        << QStringList{"T2", "T2/C1"};
    // Rows whose texts would have misled a rule by names.
    QTest::newRow("a topic of one snippet ahead does not close the branch")
        << "tuhaf.json" << "+T1 +T1/A1 +T1/A2" << QStringList{"T1", "T1/A2"} << QStringList{"T1"}
        << QStringList{"T1", "T1/A2"};
    QTest::newRow("a caption named like a topic stays a caption")
        << "tuhaf.json" << "+T1 +T1/A1 +T1/T2" << QStringList{"T1", "T1/T2"} << QStringList{"T1"}
        << QStringList{"T1", "T1/T2"};
    QTest::newRow("the row just opened stays open")
        << "tuhaf.json" << "+T1 +T1/T2 +T1/T2/D1" << QStringList{"T1", "T1/T2", "T1/T2/D1"} << QStringList{"T1"}
        << QStringList{"T1", "T1/T2", "T1/T2/D1"};
    QTest::newRow("same caption names under two topics")
        << "tuhaf.json" << "+T2 +T2/C1 +T2/C1/D1 +T1 +T1/T2 +T1/T2/D1" << QStringList{"T1", "T1/T2", "T1/T2/D1"}
        << QStringList{"T1"} << QStringList{"T1", "T1/T2", "T1/T2/D1"};
    QTest::newRow("a newly loaded tree starts afresh")
        << "dal.json" << walk + " load:tuhaf.json +T2" << QStringList{"T2"} << QStringList{"T2"}
        << QStringList{"T2"};
    QTest::newRow("reloading the same tree shows it closed")
        << "dal.json" << walk + " load:dal.json" << QStringList() << QStringList() << QStringList();
}

void tst_SingleBranch::sequences()
{
    QFETCH(QString, file);
    QFETCH(QString, steps);
    QFETCH(QStringList, openPath);
    QFETCH(QStringList, openTopics);
    QFETCH(QStringList, open);

    TestPanel panel;
    panel.solGenislik(&panel);
    QVERIFY(panel.ReadFromFile(file));
    panel.hideTreeView(true);
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step.startsWith(QLatin1String("load:"))) {
            QVERIFY(panel.ReadFromFile(step.mid(5)));
            continue;
        }
        const QModelIndex row = rowAt(panel, step.mid(1));
        QVERIFY2(row.isValid(), qPrintable(step));
        if (step.startsWith(QLatin1Char('+'))) {
            QVERIFY2(!panel.treeView->isExpanded(row), qPrintable(step));
            panel.treeView->expand(row);
        } else {
            QVERIFY2(panel.treeView->isExpanded(row), qPrintable(step));
            panel.treeView->collapse(row);
        }
        QVERIFY2(panel.treeView->isExpanded(row) == step.startsWith(QLatin1Char('+')), qPrintable(step));
    }
    QCOMPARE(paths(panel.expandedChildData), openPath);
    QCOMPARE(paths(panel.expandedData), openTopics);
    QCOMPARE(openRows(panel), open);
    QVERIFY(panel.messages.isEmpty());
}

void tst_SingleBranch::closingByHandForgetsTheRow()
{
    TestPanel panel;
    QVERIFY(panel.ReadFromFile(QStringLiteral("dal.json")));
    panel.hideTreeView(true);
    panel.treeView->expand(rowAt(panel, QStringLiteral("T1")));
    panel.treeView->expand(rowAt(panel, QStringLiteral("T1/A1")));
    panel.treeView->collapse(rowAt(panel, QStringLiteral("T1")));
    QCOMPARE(paths(panel.expandedData), QStringList());
    QCOMPARE(paths(panel.expandedChildData), QStringList{"T1/A1"});
    // A double click on a caption (the view's own toggle) is followed the same way.
    panel.treeView->expand(rowAt(panel, QStringLiteral("T2")));
    QCOMPARE(paths(panel.expandedChildData), QStringList{"T2"});
    QVERIFY(!panel.treeView->isExpanded(rowAt(panel, QStringLiteral("T1/A1"))));
}

LEFTMENU_TEST_MAIN(tst_SingleBranch)
#include "tst_SingleBranch.moc"
