// The code outline: its map of class and def lines, its construction and the dead-code action.

#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>

#include "editorfixture.h"

using Outline = QMap<int, QString>;
Q_DECLARE_METATYPE(Outline)

class tst_CodeView : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> m_home;

private slots:
    void init()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(writeSettings());
    }
    void cleanup() { m_home.reset(); }

    void outlineMap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Outline>("expected");
        QTest::newRow("empty") << "" << Outline{};
        QTest::newRow("class with method") << "class A:\n    def f(self):\n        pass\n"
                                           << Outline{{1, "class A:"}, {2, "def f(self):"}};
        QTest::newRow("look-alikes") << "classes = []\ndefine = 2\n#def x\nasync def g():\ndef\ndef\tname():\n"
                                     << Outline{};
        QTest::newRow("CR LF is one boundary") << "a\r\ndef g():" << Outline{{2, "def g():"}};
        QTest::newRow("form feed ends a line") << "a\fdef g():" << Outline{{2, "def g():"}};
        QTest::newRow("separators 0x1c and U+2028") << QStringLiteral("a\x1c" "b\u2028def h():")
                                                    << Outline{{3, "def h():"}};
        QTest::newRow("no-break space stripped") << QStringLiteral("\u00a0def k():\u00a0") << Outline{{1, "def k():"}};
        QTest::newRow("inside a string counts") << "s = '''\ndef x():\n'''" << Outline{{2, "def x():"}};
        QTest::newRow("Turkish names") << "class Öğrenci:\n    def ödev_ekle(self):\n"
                                       << Outline{{1, "class Öğrenci:"}, {2, "def ödev_ekle(self):"}};
    }
    void outlineMap()
    {
        QFETCH(QString, text);
        QTEST(CodeView::makeDictForCodeView(text), "expected");
    }

    void updateKeepsDataButNoItems()
    {
        MainWindow window;
        auto *tabs = new TabWidget(&window);
        CodeView outline(&window, tabs);
        QCOMPARE(window.objectName(), QStringLiteral("codeViewMainWidget"));
        QCOMPARE(outline.verticalScrollBar()->objectName(), QStringLiteral("codeViewScrollBarV"));
        QCOMPARE(outline.horizontalScrollBar()->objectName(), QStringLiteral("codeViewScrollBarH"));
        QCOMPARE(outline.popMenu->objectName(), QStringLiteral("codeViewPopMenu"));
        QCOMPARE(outline.popMenu->actions().size(), 5);
        QCOMPARE(outline.popMenu->actions().at(0)->text(), QStringLiteral("Geçersiz dosya bulundu "));
        QVERIFY(outline.parent() == nullptr);
        QCOMPARE(outline.x(), 0);
        QCOMPARE(outline.y(), 0);
        outline.updateCodeView(Outline{{3, "def c():"}, {1, "class A:"}, {2, "def b():"}});
        QCOMPARE(outline.count(), 0);
        QCOMPARE(outline.code, QStringList({"class A:", "def b():", "def c():"}));
        QCOMPARE(outline.linenumbers, QList<int>({1, 2, 3}));
        delete tabs;
    }

    void deadCodeActionWithoutTab()
    {
        WindowFixture f;
        f.window.statusBar->clearMessage();
        f.window.codeView->onCode();
        QCOMPARE(f.window.statusBar->currentMessage(), QString());
    }

    void deadCodeActionWithoutFileName()
    {
        auto *tabs = new TabWidget();
        WindowFixture f(tabs);
        CodeView outline(&f.window, tabs);
        f.window.codeView = &outline;
        CodeEditor *editor = f.addEditor(QStringLiteral("x = 1\n"));
        editor->debugging = true;
        // A new document whose save-as is cancelled has no file name afterwards.
        QTimer closer;
        QStringList cancelled;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [&cancelled] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                cancelled << QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            }
        });
        closer.start();
        editor->breakpointAction->trigger();
        closer.stop();
        QCOMPARE(cancelled, QStringList{QStringLiteral("QFileDialog")});
        QCOMPARE(f.window.statusBar->currentMessage(),
                 QStringLiteral("Dosya adı olmadan kullanılmayan kod bulunamıyor!"));
        QVERIFY(!editor->debugging);
        f.window.codeView = nullptr;
    }
};

QTEST_MAIN(tst_CodeView)
#include "tst_CodeView.moc"
