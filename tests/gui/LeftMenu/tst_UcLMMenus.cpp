// The left menu panel: its widgets, the category bar from "menus.json", activation and its
// toggle, stepping with the arrows, loading a tree, drags by mimeData and bad menu files.
#include <QDragEnterEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "loggingcodeeditor.h"
#include "menufixture.h"

Q_DECLARE_METATYPE(QList<int>)

namespace {

// Fixture menu files (tests/data/leftmenu): five categories, the second one asks for a new page;
// zeta.json has topics of every kind the loader meets; alfa.json gives the ways
// [T, A, B], [T, C], [T, D] and, with its null and {} captions, [V, E, F].
QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(TEST_DATA_DIR "leftmenu/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_UcLMMenus : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void widgetsOfThePanel();
    void categoryBarFollowsTheFile();
    void fontSizeSetsIconsAndSheets();
    void openingAndClosingTheTree();
    void activationSequences_data();
    void activationSequences();
    void stepping_data();
    void stepping();
    void treeRowsAndMarkers();
    void markerTestsTheNameUpToItsFirstHash();
    void longSnippetWrapsInItsRow();
    void waysOfTheTree();
    void loadingTwiceGivesTheSameTree();
    void dragPayload_data();
    void dragPayload();
    void dropIntoTheEditor_data();
    void dropIntoTheEditor();
    void badTreeFileKeepsThePanel_data();
    void badTreeFileKeepsThePanel();
    void badTreeFileStopsAStep();
    void badMenusFile_data();
    void badMenusFile();
    void repeatedNamesCountOnce();
    void badTreeFileAtStartIsToldOnce();

private:
    void writeStandard();
    MenuFixture m_fx;
};

void tst_UcLMMenus::writeStandard()
{
    for (const char *name : {"menus.json", "zeta.json", "alfa.json", "beta.json", "gama.json", "delta.json"}) {
        const QByteArray bytes = fixture(QString::fromLatin1(name));
        QVERIFY(!bytes.isEmpty());
        QVERIFY(m_fx.tree(QString::fromLatin1(name), bytes));
    }
    QVERIFY(m_fx.helpPage(QStringLiteral("alt/sayfa.html")));
}

void tst_UcLMMenus::init()
{
    QVERIFY(m_fx.setUp());
    writeStandard();
}

void tst_UcLMMenus::widgetsOfThePanel()
{
    MenuButton alone{QIcon()};
    QCOMPARE(alone.height(), 50);
    QCOMPARE(alone.minimumHeight(), 50);

    TestPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("Form"));
    QCOMPARE(panel.upButton->minimumSize(), QSize(115, 32));
    QCOMPARE(panel.upButton->maximumSize(), QSize(115, 32));
    QCOMPARE(panel.downButton->maximumSize(), QSize(115, 32));
    QCOMPARE(panel.upButton->iconSize(), QSize(50, 50));
    QCOMPARE(panel.listWidget->maximumWidth(), 115);
    QCOMPARE(panel.listWidget->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(panel.listWidget->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(panel.frame_solmenu->objectName(), QStringLiteral("frame_solmenu"));
    QCOMPARE(panel.leftMenuLayout->indexOf(panel.upButton), 0);
    QCOMPARE(panel.leftMenuLayout->indexOf(panel.listWidget), 1);
    QCOMPARE(panel.leftMenuLayout->indexOf(panel.downButton), 2);

    QTreeView *tree = panel.treeView;
    QCOMPARE(tree->objectName(), QStringLiteral("treeView"));
    QCOMPARE(tree->parentWidget(), static_cast<QWidget *>(&panel));
    QCOMPARE(tree->minimumSize(), QSize(UcLMMenus::treeWidth, 410));
    QCOMPARE(tree->maximumSize(), QSize(UcLMMenus::treeWidth, 16777215));
    QCOMPARE(tree->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(tree->indentation(), 32);
    QCOMPARE(tree->dragDropMode(), QAbstractItemView::DragOnly);
    QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(tree->isHeaderHidden());
    QVERIFY(tree->styleSheet().contains(QStringLiteral("font: 10pt")));
    QVERIFY(!tree->isVisible());
    QVERIFY(!tree->model());
    QVERIFY(panel.isVisible()); // it shows itself
    QCOMPARE(panel.property("forceNewPage"), QVariant(false));
}

void tst_UcLMMenus::categoryBarFollowsTheFile()
{
    TestPanel panel;
    QCOMPARE(panel.menuItemCount, 5);
    QCOMPARE(panel.toolButtons.keys(), (QList<int>{1, 2, 3, 4, 5}));
    QStringList captions;
    for (QToolButton *b : qAsConst(panel.toolButtons))
        captions << b->text();
    QCOMPARE(captions, (QStringList{QStringLiteral("Zeta\nKategori"), "Alfa", "Beta", "Gama", "Delta"}));
    const QList<QPair<QString, bool>> files{{"zeta.json", false}, {"alfa.json", true}, {"beta.json", false},
                                            {"gama.json", false}, {"delta.json", false}};
    QCOMPARE(panel.jsonFiles, files);
    QCOMPARE(panel.listWidget->count(), 5);
    for (int k = 1; k <= 5; ++k) {
        QToolButton *button = panel.toolButtons.value(k);
        QCOMPARE(button->objectName(), QStringLiteral("toolButton"));
        QCOMPARE(button->size(), QSize(115, 115));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        // Row k-1 holds button k.
        QVERIFY(panel.listWidget->itemWidget(panel.listWidget->item(k - 1))->isAncestorOf(button));
    }
    QVERIFY(panel.toolButtons.value(3)->icon().isNull()); // no such image: caption alone
    QVERIFY(!panel.toolButtons.value(1)->icon().isNull());
    // Right after start: button 1 looks active, nothing is loaded, the flag is off.
    QCOMPARE(panel.toolButtons.value(1)->styleSheet(), panel.activeButtonSheet());
    QCOMPARE(panel.toolButtons.value(2)->styleSheet(), panel.initialButtonSheet());
    QVERIFY(panel.initialButtonSheet().contains(QStringLiteral("QToolButton:hover")));
    QCOMPARE(panel.activeMenu, 1);
    QCOMPARE(panel.previousActiveMenu, 1);
    QCOMPARE(panel.listWidget->currentRow(), 0);
    QVERIFY(!panel.forceNewPage);
    QVERIFY(panel.messages.isEmpty());
}

void tst_UcLMMenus::fontSizeSetsIconsAndSheets()
{
    QVERIFY(m_fx.setUp(12));
    writeStandard();
    TestPanel panel;
    QCOMPARE(panel.toolButtons.value(1)->iconSize(), QSize(48, 48));
    QCOMPARE(panel.toolButtons.value(1)->size(), QSize(115, 115));
    QCOMPARE(panel.activeButtonSheet(),
             QStringLiteral("background-color: #6b899f; color: white; font: 12pt; padding-top:10px;"));
    QCOMPARE(panel.normalButtonSheet(),
             QStringLiteral("background-color: #394b58; color: white; font: 12pt; padding-top:10px;"));
    QVERIFY(panel.treeView->styleSheet().contains(QStringLiteral("font: 12pt")));
    QCOMPARE(panel.font.pointSize(), 12);
}

void tst_UcLMMenus::openingAndClosingTheTree()
{
    TestPanel panel;
    panel.hideTreeView(); // no container yet: only the tree changes
    QVERIFY(panel.treeView->isVisible());
    panel.hideTreeView();
    QVERIFY(!panel.treeView->isVisible());

    QWidget container;
    panel.solGenislik(&container);
    panel.solGenislik(nullptr); // keeps the container given before
    QCOMPARE(panel.solmenu.data(), &container);
    panel.hideTreeView();
    QVERIFY(panel.treeView->isVisible());
    QCOMPARE(container.maximumWidth(), UcLMMenus::openWidth);
    panel.hideTreeView(true);
    QVERIFY(panel.treeView->isVisible());
    QCOMPARE(container.maximumWidth(), UcLMMenus::openWidth);
    panel.hideTreeView();
    QVERIFY(!panel.treeView->isVisible());
    QCOMPARE(container.maximumWidth(), 115);
    QCOMPARE(container.minimumWidth(), 115);
}

// Clicks as button numbers; after them: active key, tree shown, flag, top rows shown.
void tst_UcLMMenus::activationSequences_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("active");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("firstTopic");
    QTest::addColumn<QList<int>>("normalButtons"); // buttons that lost their hover rule

    QTest::newRow("first click on the first button shows it")
        << QList<int>{1} << 1 << true << false << QStringLiteral("Ekrana Yazdırma Konusu") << QList<int>{};
    QTest::newRow("second click hides it, highlight and flag stay")
        << QList<int>{2, 2} << 2 << false << true << QStringLiteral("T") << QList<int>{1};
    QTest::newRow("third click shows it again") << QList<int>{2, 2, 2} << 2 << true << true << QStringLiteral("T")
                                                << QList<int>{1};
    QTest::newRow("another category shows its tree")
        << QList<int>{1, 3} << 3 << true << false << QStringLiteral("Beta Konu") << QList<int>{1};
    QTest::newRow("hidden tree opens on another category")
        << QList<int>{1, 1, 4} << 4 << true << false << QStringLiteral("Gama Konu") << QList<int>{1};
    QTest::newRow("3 then 5 leaves 1 and 3 normal")
        << QList<int>{3, 5} << 5 << true << false << QStringLiteral("Delta Konu") << QList<int>{1, 3};
}

void tst_UcLMMenus::activationSequences()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, active);
    QFETCH(bool, shown);
    QFETCH(bool, flag);
    QFETCH(QString, firstTopic);
    QFETCH(QList<int>, normalButtons);

    TestPanel panel;
    panel.solGenislik(&panel);
    for (int k : clicks)
        panel.toolButtons.value(k)->click();
    QCOMPARE(panel.activeMenu, active);
    QCOMPARE(panel.treeView->isVisible(), shown);
    QCOMPARE(panel.maximumWidth(), shown ? UcLMMenus::openWidth : 115);
    QCOMPARE(panel.forceNewPage, flag);
    QCOMPARE(panel.property("forceNewPage").toBool(), flag);
    QCOMPARE(topTexts(panel).value(0), firstTopic);
    for (int k = 1; k <= 5; ++k) {
        const QString sheet = panel.toolButtons.value(k)->styleSheet();
        if (k == active)
            QCOMPARE(sheet, panel.activeButtonSheet());
        else if (normalButtons.contains(k))
            QCOMPARE(sheet, panel.normalButtonSheet());
        else
            QCOMPARE(sheet, panel.initialButtonSheet());
    }
    QVERIFY(panel.messages.isEmpty());
}

// Arrow presses ('u' up, 'd' down, a digit: a click on that button) from the start.
void tst_UcLMMenus::stepping_data()
{
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("up at the start does nothing") << "u" << 1 << 1 << 0 << false << false;
    QTest::newRow("down at the start opens category 2") << "d" << 2 << 2 << 1 << true << true;
    QTest::newRow("down twice") << "dd" << 3 << 3 << 2 << true << true;
    QTest::newRow("down then up returns to 1, open") << "du" << 1 << 1 << 0 << true << true;
    QTest::newRow("down at the last does nothing") << "5d" << 5 << 1 << 0 << true << true;
    QTest::newRow("a step keeps an open tree open") << "1d" << 2 << 2 << 1 << true << true;
    QTest::newRow("a step opens a hidden tree") << "11d" << 2 << 2 << 1 << true << true;
}

void tst_UcLMMenus::stepping()
{
    QFETCH(QString, presses);
    QFETCH(int, active);
    QFETCH(int, previous);
    QFETCH(int, row);
    QFETCH(bool, shown);
    QFETCH(bool, loaded);

    TestPanel panel;
    panel.solGenislik(&panel);
    for (const QChar p : presses) {
        if (p == QLatin1Char('u'))
            panel.upButton->click();
        else if (p == QLatin1Char('d'))
            panel.downButton->click();
        else
            panel.toolButtons.value(p.digitValue())->click();
    }
    QCOMPARE(panel.activeMenu, active);
    QCOMPARE(panel.previousActiveMenu, previous);
    QCOMPARE(panel.listWidget->currentRow(), row);
    QCOMPARE(panel.treeView->isVisible(), shown);
    QCOMPARE(panel.treeView->model() != nullptr, loaded);
    if (shown)
        QCOMPARE(panel.maximumWidth(), UcLMMenus::openWidth);
    QCOMPARE(panel.toolButtons.value(active)->styleSheet(), panel.activeButtonSheet());
    if (presses == QLatin1String("du")) // the button left keeps the 10-point normal style
        QCOMPARE(panel.toolButtons.value(2)->styleSheet(),
                 QStringLiteral("background-color: #394b58; color: white; font: 10pt; padding-top:10px;"));
}

void tst_UcLMMenus::treeRowsAndMarkers()
{
    TestPanel panel;
    QVERIFY(panel.ReadFromFile(QStringLiteral("zeta.json")));
    QStandardItemModel *model = treeModel(panel);
    QVERIFY(qobject_cast<SceneTreeModel *>(model));
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(panel.treeView->columnWidth(0), UcLMMenus::treeColumnWidth);
    QVERIFY(!panel.treeView->hasAutoScroll());
    QCOMPARE(topTexts(panel), (QStringList{"Ekrana Yazdırma Konusu", "KonuAdı", "Sayfasız Konu", "Sayfasız Çapa",
                                           "Dışarıdaki Sayfa", "Alt Klasör"}));
    // The marker: something exists at the help folder + the name up to its first "#"; for
    // "#ornekler …" that is the help folder itself.
    const QList<bool> markers{true, false, false, true, false, true};
    for (int r = 0; r < markers.size(); ++r) {
        const QModelIndex cell = model->index(r, 1);
        QCOMPARE(!cell.data(Qt::DecorationRole).value<QIcon>().isNull(), markers.at(r));
        QVERIFY(cell.data(Qt::DisplayRole).toString().isEmpty());
    }
    QCOMPARE(model->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Ekrana Yazdırma Konusu"));

    const QModelIndex snippet = rowAt(panel, QStringLiteral("Ekrana Yazdırma Konusu/Metin/Tek satır"));
    QVERIFY(snippet.isValid());
    const QModelIndex code = model->index(0, 0, snippet);
    QCOMPARE(code.data().toString(), QStringLiteral("print(\"a\")"));
    QCOMPARE(code.data(Qt::ToolTipRole).toString(),
             QStringLiteral("Bu kodu editöre sürükle-bırak şeklinde taşıyabilirsiniz"));
    QCOMPARE(code.data(Qt::FontRole).value<QFont>(), panel.font);
    QCOMPARE(rowAt(panel, QStringLiteral("Ekrana Yazdırma Konusu/Metin")).data(Qt::ToolTipRole).toString(),
             QStringLiteral("Metin"));
    // A caption whose value is a string holds the snippet directly, line breaks kept.
    const QModelIndex multi = rowAt(panel, QStringLiteral("Ekrana Yazdırma Konusu/Çok satır"));
    QCOMPARE(model->index(0, 0, multi).data().toString(), QStringLiteral("for i in range(2):\n    print(i)"));
    // null and {} give rows without children; a topic's string sits right under it.
    QCOMPARE(model->rowCount(rowAt(panel, QStringLiteral("Sayfasız Konu/Boş başlık"))), 0);
    QCOMPARE(model->rowCount(rowAt(panel, QStringLiteral("Sayfasız Konu/Boş nesne"))), 0);
    QCOMPARE(model->rowCount(rowAt(panel, QStringLiteral("KonuAdı"))), 0);
    QCOMPARE(model->index(0, 0, rowAt(panel, QStringLiteral("Sayfasız Çapa"))).data().toString(),
             QStringLiteral("print(2)"));
    // Every row can be dragged, none edited (the view never starts an edit).
    QVERIFY(model->flags(code) & Qt::ItemIsDragEnabled);
}

void tst_UcLMMenus::markerTestsTheNameUpToItsFirstHash()
{
    QVERIFY(m_fx.helpPage(QStringLiteral("sayfa.html")));
    QVERIFY(m_fx.tree(QStringLiteral("isaret.json"),
                      "{\"sayfa.html#a Çapalı\": null, \"sayfa.html Çapasız\": null, \"sayfa.html Başlık#x\": null,"
                      " \"alt#a Klasör\": null, \"yok.html#a Yok\": null}"));
    TestPanel panel;
    QVERIFY(panel.ReadFromFile(QStringLiteral("isaret.json")));
    QStandardItemModel *model = treeModel(panel);
    // The existence of the reference's page alone does not give the marker; a folder does.
    const QList<bool> markers{true, false, false, true, false};
    QCOMPARE(model->rowCount(), markers.size());
    for (int r = 0; r < markers.size(); ++r)
        QCOMPARE(!model->index(r, 1).data(Qt::DecorationRole).value<QIcon>().isNull(), markers.at(r));
}

void tst_UcLMMenus::longSnippetWrapsInItsRow()
{
    QVERIFY(m_fx.tree(QStringLiteral("uzun.json"),
                      "{\"a.html#a Konu\": {\"Başlık\": {\"Alt\": \"print(\\\"Merhaba dünya, bugün Python ile ilk "
                      "programımı yazıyorum\\\")\"}, \"Kısa\": \"x = 1\"}}"));
    TestPanel panel;
    panel.solGenislik(&panel);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.ReadFromFile(QStringLiteral("uzun.json")));
    panel.hideTreeView(true);
    panel.treeView->expandAll();
    QCoreApplication::processEvents();
    const QModelIndex longCode = panel.treeView->model()->index(0, 0, rowAt(panel, QStringLiteral("Konu/Başlık/Alt")));
    const QModelIndex shortCode = panel.treeView->model()->index(0, 0, rowAt(panel, QStringLiteral("Konu/Kısa")));
    QVERIFY(longCode.data().toString().startsWith(QStringLiteral("print(")));
    QCOMPARE(shortCode.data().toString(), QStringLiteral("x = 1"));
    // The long line wraps at its blanks: its row is taller by lines, not cut after a few letters.
    const int line = QFontMetrics(panel.font).height();
    const int longHeight = panel.treeView->sizeHintForIndex(longCode).height();
    const int shortHeight = panel.treeView->sizeHintForIndex(shortCode).height();
    QVERIFY2(longHeight >= shortHeight + 2 * line, qPrintable(QStringLiteral("%1 vs %2").arg(longHeight).arg(shortHeight)));
}

void tst_UcLMMenus::waysOfTheTree()
{
    TestPanel panel;
    QVERIFY(panel.ReadFromFile(QStringLiteral("alfa.json")));
    QStringList ways;
    for (const QList<QStandardItem *> &way : qAsConst(panel.treeViewWay)) {
        QStringList texts;
        for (QStandardItem *item : way)
            texts << item->text();
        ways << texts.join(QLatin1Char(','));
    }
    QCOMPARE(ways, (QStringList{"T,A,B", "T,C", "T,D", "V,E,F"}));
    QVERIFY(panel.treeViewWayBuffer.isEmpty());
    QCOMPARE(panel.treeViewRootData, (QStringList{"T", "U", "V"}));
}

void tst_UcLMMenus::loadingTwiceGivesTheSameTree()
{
    TestPanel panel;
    panel.toolButtons.value(2)->click();
    const QStringList first = topTexts(panel);
    const int ways = panel.treeViewWay.size();
    QPointer<QAbstractItemModel> oldModel = panel.treeView->model();
    panel.toolButtons.value(2)->click();
    QCOMPARE(topTexts(panel), first);
    QCOMPARE(panel.treeViewWay.size(), ways);
    QVERIFY(oldModel.isNull()); // the replaced model is released
}

void tst_UcLMMenus::dragPayload_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<QString>("text");
    QTest::newRow("snippet") << "Ekrana Yazdırma Konusu/Metin/Tek satır/print(\"a\")" << 0 << true << "print(\"a\")";
    QTest::newRow("multi-line snippet") << "Ekrana Yazdırma Konusu/Çok satır/for i in range(2):\n    print(i)" << 0
                                        << true << "for i in range(2):\n    print(i)";
    QTest::newRow("topic") << "Ekrana Yazdırma Konusu" << 0 << false << "";
    QTest::newRow("help marker") << "Ekrana Yazdırma Konusu" << 1 << false << "";
    QTest::newRow("caption") << "Ekrana Yazdırma Konusu/Metin" << 0 << false << "";
    QTest::newRow("caption equal to a snippet") << "Alt Klasör/print(\"a\")" << 0 << true << "print(\"a\")";
    QTest::newRow("empty snippet") << "Alt Klasör//" << 0 << true << "";
}

void tst_UcLMMenus::dragPayload()
{
    QFETCH(QString, row);
    QFETCH(int, column);
    QFETCH(bool, hasText);
    QFETCH(QString, text);
    TestPanel panel;
    QVERIFY(panel.ReadFromFile(QStringLiteral("zeta.json")));
    QAbstractItemModel *model = panel.treeView->model();
    const QModelIndex index = rowAt(panel, row);
    QVERIFY(index.isValid());
    QCOMPARE(model->supportedDragActions(), Qt::CopyAction);
    QCOMPARE(model->supportedDropActions(), Qt::CopyAction);
    // What the view hands over: the whole row of the pressed cell.
    panel.treeView->setCurrentIndex(index.sibling(index.row(), column));
    const QModelIndexList dragged = panel.treeView->selectionModel()->selectedIndexes();
    QVERIFY(!dragged.isEmpty());
    std::unique_ptr<QMimeData> data(model->mimeData(dragged));
    QVERIFY(data);
    QCOMPARE(data->hasText(), hasText);
    QCOMPARE(data->text(), text);
}

void tst_UcLMMenus::dropIntoTheEditor_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("editorText");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty editor, ordinary category") << 1 << "" << true;
    QTest::newRow("written editor, ordinary category") << 1 << "x = 1\n" << true;
    QTest::newRow("empty editor, new-page category") << 2 << "" << true;
    QTest::newRow("written editor, new-page category") << 2 << "x = 1\n" << false;
    QTest::newRow("before any activation") << 0 << "x = 1\n" << true;
}

void tst_UcLMMenus::dropIntoTheEditor()
{
    QFETCH(int, category);
    QFETCH(QString, editorText);
    QFETCH(bool, accepted);
    TestPanel panel;
    if (category > 0)
        panel.toolButtons.value(category)->click();
    QVERIFY(panel.ReadFromFile(QStringLiteral("zeta.json"))); // the snippet rows to drag

    QWidget window;
    LoggingCodeEditor editor(&window, nullptr, &panel);
    editor.setText(editorText);
    const QModelIndex snippet = rowAt(panel, QStringLiteral("Ekrana Yazdırma Konusu/Çok satır/for i in range(2):\n"
                                                            "    print(i)"));
    std::unique_ptr<QMimeData> data(panel.treeView->model()->mimeData({snippet}));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(editor.viewport(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    if (!accepted) {
        QVERIFY(editor.warningMes); // the learner is told to use a new page
        editor.warningMes->close();
        return;
    }
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &drop);
    QVERIFY2(editor.text().contains(QStringLiteral("for i in range(2):\n    print(i)")), qPrintable(editor.text()));

    // A topic carries no text, and the editor refuses it.
    std::unique_ptr<QMimeData> topic(panel.treeView->model()->mimeData({rowAt(panel, QStringLiteral("KonuAdı"))}));
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, topic.get(), Qt::LeftButton, Qt::NoModifier);
    refused.setAccepted(false);
    QApplication::sendEvent(editor.viewport(), &refused);
    QVERIFY(!refused.isAccepted());
}

void tst_UcLMMenus::badTreeFileKeepsThePanel_data()
{
    QTest::addColumn<QByteArray>("bytes"); // "-": the file is missing
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray("-") << QStringLiteral("bulunamadı");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("boş");
    QTest::newRow("array at the top") << QByteArray("[]") << QStringLiteral("nesnesi yok");
    QTest::newRow("array as content") << QByteArray("{\"a.html#a K\": {\"B\": [\"x\"]}}") << QStringLiteral("dizi");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{\"a.html#a K\": null}") << QStringLiteral("BOM");
    QTest::newRow("not UTF-8") << QByteArray("{\"a.html#a K\xFC\": null}") << QStringLiteral("UTF-8");
    QTest::newRow("not JSON") << QByteArray("{\"a.html#a K\": ") << QStringLiteral("JSON");
}

void tst_UcLMMenus::badTreeFileKeepsThePanel()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    TestPanel panel;
    panel.solGenislik(&panel);
    panel.toolButtons.value(2)->click(); // a good category is shown
    QAbstractItemModel *shown = panel.treeView->model();
    const int ways = panel.treeViewWay.size();

    const QString path = m_fx.home->file(QStringLiteral("Data/TreeMenuFiles/beta.json"));
    if (bytes == "-")
        QVERIFY(QFile::remove(path));
    else
        QVERIFY(m_fx.tree(QStringLiteral("beta.json"), bytes));
    panel.toolButtons.value(3)->click();

    QCOMPARE(panel.messages.size(), 1);
    QVERIFY2(panel.messages.first().contains(QStringLiteral("beta.json")), qPrintable(panel.messages.first()));
    QVERIFY2(panel.messages.first().contains(reason), qPrintable(panel.messages.first()));
    QCOMPARE(panel.treeView->model(), shown);
    QCOMPARE(topTexts(panel).value(0), QStringLiteral("T"));
    QCOMPARE(panel.treeViewWay.size(), ways);
    QCOMPARE(panel.activeMenu, 2);
    QVERIFY(panel.forceNewPage);
    QVERIFY(panel.treeView->isVisible());
    QCOMPARE(panel.toolButtons.value(2)->styleSheet(), panel.activeButtonSheet());
    QCOMPARE(panel.toolButtons.value(3)->styleSheet(), panel.initialButtonSheet());
}

void tst_UcLMMenus::badTreeFileStopsAStep()
{
    TestPanel panel;
    panel.solGenislik(&panel);
    panel.toolButtons.value(2)->click();
    QVERIFY(QFile::remove(m_fx.home->file(QStringLiteral("Data/TreeMenuFiles/beta.json"))));
    const QString activeSheet = panel.toolButtons.value(2)->styleSheet();
    const QString nextSheet = panel.toolButtons.value(3)->styleSheet();
    panel.downButton->click();
    QCOMPARE(panel.messages.size(), 1);
    QCOMPARE(panel.activeMenu, 2);
    QCOMPARE(panel.previousActiveMenu, 1);
    QCOMPARE(panel.listWidget->currentRow(), 0);
    QCOMPARE(panel.toolButtons.value(2)->styleSheet(), activeSheet);
    QCOMPARE(panel.toolButtons.value(3)->styleSheet(), nextSheet);
    QCOMPARE(topTexts(panel).value(0), QStringLiteral("T"));
    // The step after it goes on from the category that stayed active.
    QVERIFY(m_fx.tree(QStringLiteral("beta.json"), fixture(QStringLiteral("beta.json"))));
    panel.downButton->click();
    QCOMPARE(panel.activeMenu, 3);
    QCOMPARE(topTexts(panel).value(0), QStringLiteral("Beta Konu"));
}

void tst_UcLMMenus::repeatedNamesCountOnce()
{
    // A caption twice in menus.json: one button, at the place of the first, with the last entry.
    QVERIFY(m_fx.menus("{\"Alfa\": {\"jsonfile\": \"zeta.json\", \"icon\": \"i\"},"
                       " \"Beta\": {\"jsonfile\": \"beta.json\", \"icon\": \"i\"},"
                       " \"Alfa\": {\"jsonfile\": \"tekrar.json\", \"icon\": \"i\", \"forceNewPage\": false}}"));
    // A topic and a caption twice in a tree file: one row each, with the later content.
    QVERIFY(m_fx.tree(QStringLiteral("tekrar.json"),
                      "{\"a.html#a Konu\": {\"B\": \"1\", \"C\": null, \"B\": \"2\"}, \"b.html#b Öteki\": null,"
                      " \"a.html#a Konu\": {\"B\": \"3\", \"B\": \"4\"}}"));
    TestPanel panel;
    panel.solGenislik(&panel);
    QCoreApplication::processEvents();
    QVERIFY2(panel.messages.isEmpty(), qPrintable(panel.messages.join(QLatin1Char('\n'))));
    QCOMPARE(panel.menuItemCount, 2);
    QCOMPARE(panel.listWidget->count(), 2);
    QCOMPARE(panel.toolButtons.value(1)->text(), QStringLiteral("Alfa"));
    QCOMPARE(panel.toolButtons.value(2)->text(), QStringLiteral("Beta"));
    const QList<QPair<QString, bool>> files{{"tekrar.json", true}, {"beta.json", false}};
    QCOMPARE(panel.jsonFiles, files);
    QCOMPARE(panel.descriptions.title(QStringLiteral("a.html#a")), std::optional<QString>(QStringLiteral("Konu")));

    panel.toolButtons.value(1)->click();
    QVERIFY(panel.messages.isEmpty());
    QVERIFY(panel.forceNewPage);
    QCOMPARE(topTexts(panel), (QStringList{QStringLiteral("Konu"), QStringLiteral("Öteki")}));
    const QModelIndex topic = rowAt(panel, QStringLiteral("Konu"));
    QCOMPARE(panel.treeView->model()->rowCount(topic), 1);
    const QModelIndex caption = rowAt(panel, QStringLiteral("Konu/B"));
    QVERIFY(caption.isValid());
    QCOMPARE(panel.treeView->model()->rowCount(caption), 1);
    QCOMPARE(panel.treeView->model()->index(0, 0, caption).data().toString(), QStringLiteral("4"));
    QCOMPARE(panel.treeViewWay.size(), 1);
}

void tst_UcLMMenus::badMenusFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray("-") << QStringLiteral("bulunamadı");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("boş");
    QTest::newRow("array") << QByteArray("[{\"jsonfile\": \"zeta.json\", \"icon\": \"i\"}]") << QStringLiteral("nesnesi yok");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF") + fixture(QStringLiteral("menus.json")) << QStringLiteral("BOM");
    QTest::newRow("not UTF-8") << QByteArray("{\"D\xF6ng\xFC\": {\"jsonfile\": \"zeta.json\", \"icon\": \"i\"}}")
                               << QStringLiteral("UTF-8");
    QTest::newRow("entry without jsonfile") << QByteArray("{\"A\": {\"icon\": \"i\"}}") << QStringLiteral("jsonfile");
}

void tst_UcLMMenus::badMenusFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    if (bytes == "-")
        QVERIFY(QFile::remove(m_fx.home->file(QStringLiteral("Data/TreeMenuFiles/menus.json"))));
    else
        QVERIFY(m_fx.menus(bytes));
    TestPanel panel;
    panel.solGenislik(&panel);
    QCOMPARE(panel.menuItemCount, 0);
    QVERIFY(panel.toolButtons.isEmpty());
    QVERIFY(panel.jsonFiles.isEmpty());
    QCOMPARE(panel.listWidget->count(), 0);
    QCOMPARE(panel.activeMenu, 0);
    // The arrows have nothing to step to.
    panel.downButton->click();
    panel.upButton->click();
    QCOMPARE(panel.activeMenu, 0);
    QVERIFY(!panel.treeView->model());
    // One message, once the panel is on screen.
    QTRY_COMPARE(panel.messages.size(), 1);
    QVERIFY2(panel.messages.first().contains(QStringLiteral("menus.json")), qPrintable(panel.messages.first()));
    QVERIFY2(panel.messages.first().contains(reason), qPrintable(panel.messages.first()));
    QTest::qWait(20);
    QCOMPARE(panel.messages.size(), 1);
}

void tst_UcLMMenus::badTreeFileAtStartIsToldOnce()
{
    QVERIFY(m_fx.tree(QStringLiteral("beta.json"), "\xEF\xBB\xBF{}"));
    QVERIFY(QFile::remove(m_fx.home->file(QStringLiteral("Data/TreeMenuFiles/gama.json"))));
    TestPanel panel;
    QCOMPARE(panel.menuItemCount, 5); // the bar is whole
    // The other categories' topics still have their help.
    QVERIFY(panel.descriptions.hasTitle(QStringLiteral("Delta Konu")));
    QVERIFY(panel.descriptions.hasTitle(QStringLiteral("T")));
    QVERIFY(!panel.descriptions.hasTitle(QStringLiteral("Gama Konu")));
    QTRY_COMPARE(panel.messages.size(), 1);
    QVERIFY(panel.messages.first().contains(QStringLiteral("beta.json")));
    QVERIFY(panel.messages.first().contains(QStringLiteral("gama.json")));
    QTest::qWait(20);
    QCOMPARE(panel.messages.size(), 1);
}

LEFTMENU_TEST_MAIN(tst_UcLMMenus)
#include "tst_UcLMMenus.moc"
