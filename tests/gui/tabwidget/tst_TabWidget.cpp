// The document tab set: tab texts, the current editor, the unsaved mark and the close question.

#include <QAbstractButton>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "editorfixture.h"

namespace {
// The tab set with the main window's save replaced by a scripted result; the question itself
// is the real styled box, answered by the test.
class ScriptedTabs : public TabWidget
{
public:
    using TabWidget::TabWidget;
    // It serves both as the result saveEditor returns and as the switch for removing the star, so
    // a scripted failure leaves the tab marked as unsaved.
    bool saveResult = true;
    int saves = 0;
    // A closed tab's editor gets deleted while this list lives on; a QPointer entry then reads as
    // null instead of dangling.
    QList<QPointer<CodeEditor>> savedEditors;
    std::function<void()> duringSave; // what else happens while the save's dialogs are open
    QList<bool> actionStates;

protected:
    // The base class's save is not called, so no save dialog opens and no file is written here.
    bool saveEditor(CodeEditor *editor) override
    {
        // Counted and recorded before the result is looked at, so a failed save shows up in the
        // checks too.
        ++saves;
        savedEditors.append(editor);
        if (saveResult) {
            // What a successful save does to the tab: its text becomes the file name again.
            const int at = indexOf(editor);
            // tabText returns a copy, so the star is removed from that copy and the text set
            // again: "a.py*" becomes "a.py". The index comes from the editor, which need not be in
            // the current tab.
            setTabText(at, tabText(at).remove(QLatin1Char('*')));
        }
        // Runs after the star is gone but before the result is returned, so the tabs can change
        // while closeTab is still waiting for its save.
        if (duringSave)
            duringSave();
        return saveResult;
    }
    void setEditingActionsActive(bool active) override
    {
        // Recorded, then passed on, so the real behaviour stays. A test can compare the whole list
        // and so also notices a call too many.
        actionStates.append(active);
        TabWidget::setEditingActionsActive(active);
    }
};

// The data table of closeUnsavedTab carries these as int and the test casts them back. Hayir is
// matched to the button label "Hayır".
enum class Reply { Evet, Hayir, Escape, None };

// Answers the next question box; records its text.
struct Answerer {
    Reply reply;
    int asked = 0;
    QString text;
    QTimer timer;
    explicit Answerer(Reply r)
        : reply(r)
    {
        timer.setInterval(20);
        // closeTab does not return until its question is answered, so the answer has to come from
        // a timer that fires inside the box's own event loop. Create the Answerer before calling
        // closeTab. The timer is a member, so the captured pointer never outlives the object.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Goes up at each tick that finds a visible box, so 1 means a single question that
            // closed on the first answer.
            ++asked;
            text = box->text();
            const QString label = reply == Reply::Evet ? QStringLiteral("Evet") : QStringLiteral("Hayır");
            // The key goes to the box itself, which tests how the box treats Escape rather than a
            // click on one of its buttons.
            if (reply == Reply::Escape) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton *button : box->buttons()) {
                // The whole text is compared, so a changed label, or a shortcut "&" inside it,
                // ends in the failure below.
                if (button->text() == label) {
                    button->click();
                    return;
                }
            }
            // The box is rejected first because QFAIL returns from the lambda at once; in the
            // other order the box would stay open and closeTab would keep waiting.
            box->reject();
            QFAIL(qPrintable(QStringLiteral("the question has no button %1").arg(label)));
        });
        timer.start();
    }
};
}

// Qt Test runs init before and cleanup after each data row, so no two rows share a home. A slot
// ending in _data fills the rows for the test of the same name.
class tst_TabWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> m_home;

private slots:
    void init()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        // QVERIFY returns at the first failure, so no settings are written when the home is not
        // valid.
        QVERIFY(writeSettings());
    }
    // Runs after the test function has returned, so the windows and tabs that are its locals are
    // destroyed before the home goes.
    void cleanup() { m_home.reset(); }

    void construction()
    {
        MainWindow window;
        // The tab set is on the stack and gets the window, yet must have no parent. Declared after
        // the window, it is also destroyed before it.
        ScriptedTabs tabs(&window);
        QVERIFY(tabs.parent() == nullptr);
        QCOMPARE(tabs.tabBar()->objectName(), QStringLiteral("tabWidgetTabBar"));
        QVERIFY(tabs.isMovable());
        QVERIFY(tabs.tabsClosable());
        QCOMPARE(tabs.tabBar()->font().family(), Configuration().getEditorFont());
        QCOMPARE(tabs.tabBar()->font().pointSize(), Configuration().getEditorFontSize());
        QVERIFY(!tabs.textPad());
        // A null editor must be ignored: no tab is added and the count stays 0.
        tabs.newTab(nullptr, window.outlineView());
        QCOMPARE(tabs.count(), 0);
    }

    void tabTextsAndCurrentEditor()
    {
        auto *tabs = new ScriptedTabs();
        WindowFixture f(tabs);

        auto *fresh = new CodeEditor(&f.window);
        tabs->newTab(fresh);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Program*"));
        QCOMPARE(tabs->tabToolTip(0), QString());
        // The first tab is current at once.
        QCOMPARE(tabs->textPad(), fresh);
        QCOMPARE(tabs->getCurrentTextPad(), fresh);

        auto *file = new CodeEditor(&f.window);
        // The file is set before newTab, which has to take it over: the name alone becomes the tab
        // text, the full path the tooltip, and there is no star.
        file->setFile(QStringLiteral("/tmp/ödev/çözüm.py"), documentio::DiskState());
        tabs->newTab(file);
        QCOMPARE(tabs->tabText(1), QStringLiteral("çözüm.py"));
        QCOMPARE(tabs->tabToolTip(1), QStringLiteral("/tmp/ödev/çözüm.py"));
        // The second stays in the background until the caller selects it.
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->textPad(), fresh);
        tabs->setCurrentIndex(1);
        QCOMPARE(tabs->textPad(), file);
        QCOMPARE(f.window.textPad(), file);
    }

    // The tab follows its editor's file, however the file changes: the name with the unsaved mark
    // as it was, the path as tooltip; without a file it is a new document's tab again.
    void tabFollowsItsEditorsFile_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("text");
        QTest::newRow("new document gets a file") << QString() << true << "/tmp/kutu/ödev.py" << "ödev.py*";
        QTest::newRow("saved file moves") << "/tmp/a.py" << false << "/tmp/b/çözüm.py" << "çözüm.py";
        QTest::newRow("unsaved file moves") << "/tmp/a.py" << true << "/tmp/b/c.py" << "c.py*";
        QTest::newRow("file let go") << "/tmp/a.py" << true << QString() << "Program*";
    }

    void tabFollowsItsEditorsFile()
    {
        QFETCH(QString, before);
        QFETCH(bool, unsaved);
        QFETCH(QString, after);
        QFETCH(QString, text);
        auto *tabs = new ScriptedTabs();
        WindowFixture f(tabs);
        // Takes index 0, so the editor under test is at index 1 and a change to the wrong tab
        // would be seen.
        f.addEditor(QString(), QStringLiteral("/tmp/başka.py"));
        CodeEditor *editor = f.addEditor(QString(), before);
        // The star is added by hand only for an editor with a file. A new document's tab already
        // reads "Program*" and would otherwise become "Program**".
        if (unsaved && !before.isEmpty())
            tabs->setTabText(1, tabs->tabText(1) + QLatin1Char('*'));
        // Created after the editor is set up, so only the setFile below is counted.
        QSignalSpy changed(editor, &CodeEditor::fileChanged);
        const documentio::DiskState disk = documentio::diskStateOf(after, "x");
        editor->setFile(after, after.isEmpty() ? documentio::DiskState() : disk);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(editor->filename(), after);
        QCOMPARE(editor->disk().known, !after.isEmpty());
        QCOMPARE(tabs->tabText(1), text);
        QCOMPARE(tabs->tabToolTip(1), after);
        // Only its own tab.
        QCOMPARE(tabs->tabText(0), QStringLiteral("başka.py"));
        QCOMPARE(tabs->tabToolTip(0), QStringLiteral("/tmp/başka.py"));
    }

    void closeCleanTabWithoutQuestion()
    {
        auto *tabs = new ScriptedTabs();
        WindowFixture f(tabs);
        QPointer<CodeEditor> editor = f.addEditor(QStringLiteral("a = 1\n"), QStringLiteral("/tmp/a.py"));
        QSignalSpy closing(tabs, &TabWidget::closingTab);
        // No question is expected. If one came it would be answered instead of blocking the test,
        // and the count would show it.
        Answerer answerer(Reply::Evet);
        QVERIFY(tabs->closeTab(0));
        QCOMPARE(answerer.asked, 0);
        QCOMPARE(closing.count(), 1);
        QCOMPARE(tabs->count(), 0);
        QVERIFY(!tabs->textPad());
        QCOMPARE(f.window.windowTitle(), QStringLiteral("TalVo Kod Editörü"));
        // Exactly one call: closing the last tab turns the editing actions off.
        QCOMPARE(tabs->actionStates, QList<bool>({false}));
        // The closed tab's editor is deleted.
        QTRY_VERIFY(editor.isNull());
    }

    void closeUnsavedTab_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<bool>("saveWorks");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("saves");
        QTest::newRow("Evet, saved") << int(Reply::Evet) << true << true << 1;
        QTest::newRow("Evet, save failed or cancelled: tab stays") << int(Reply::Evet) << false << false << 1;
        QTest::newRow("Hayır drops the text") << int(Reply::Hayir) << true << true << 0;
        // saveWorks has no effect in this row or the one before, as neither reply may reach the
        // save; the expected count is 0.
        QTest::newRow("Escape keeps the tab") << int(Reply::Escape) << true << false << 0;
    }
    void closeUnsavedTab()
    {
        QFETCH(int, reply);
        QFETCH(bool, saveWorks);
        QFETCH(bool, closed);
        QFETCH(int, saves);
        auto *tabs = new ScriptedTabs();
        WindowFixture f(tabs);
        tabs->saveResult = saveWorks;
        QPointer<CodeEditor> editor = f.addEditor(QStringLiteral("a = 1\n"), QStringLiteral("/tmp/a.py"));
        // The text goes in at the start, so the document becomes "xa = 1\n", which is checked
        // again when the tab stays.
        typeText(editor, QStringLiteral("x"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("a.py*"));

        Answerer answerer{Reply(reply)};
        QCOMPARE(tabs->closeTab(0), closed);
        QCOMPARE(answerer.asked, 1);
        QCOMPARE(answerer.text, QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"));
        QCOMPARE(tabs->saves, saves);
        QCOMPARE(tabs->count(), closed ? 0 : 1);
        if (closed) {
            QTRY_VERIFY(editor.isNull());
            QCOMPARE(f.window.windowTitle(), QStringLiteral("TalVo Kod Editörü"));
        } else {
            QVERIFY(editor);
            QCOMPARE(editor->text(), QStringLiteral("xa = 1\n"));
            QCOMPARE(tabs->textPad(), editor.data());
            // The tab is still there, so the editing actions must not have been switched at all.
            QVERIFY(tabs->actionStates.isEmpty());
        }
    }

    void backgroundUnsavedTabBecomesCurrentFirst()
    {
        auto *tabs = new ScriptedTabs();
        WindowFixture f(tabs);
        CodeEditor *first = f.addEditor(QStringLiteral("a\n"), QStringLiteral("/tmp/bir.py"));
        first->insertAt(QStringLiteral("x"), 0, 0);
        CodeEditor *second = f.addEditor(QStringLiteral("b\n"), QStringLiteral("/tmp/iki.py"));
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("bir.py*"));

        // -1 means that no box was seen. The second tab is current before the close, so a 0 shows
        // that closeTab selected the asked tab before it opened the question.
        int currentWhenAsked = -1;
        QTimer watcher;
        watcher.setInterval(20);
        connect(&watcher, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                currentWhenAsked = tabs->currentIndex();
                for (QAbstractButton *button : box->buttons()) {
                    if (button->text() == QStringLiteral("Hayır"))
                        button->click();
                }
            }
        });
        watcher.start();
        QVERIFY(tabs->closeTab(0));
        QCOMPARE(currentWhenAsked, 0);
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->textPad(), second);
        QCOMPARE(tabs->tabText(0), QStringLiteral("iki.py"));
    }

    // What else happens to the tabs while a close is in flight (inside the question or the save):
    // the tab closed is the one asked about, by its editor, and the save is of that editor.
    void closeHoldsTheTabByItsEditor_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("duringQuestion"); // else during the save
        QTest::newRow("save closes a tab to the left") << "close left" << false;
        QTest::newRow("save closes a tab to the right") << "close right" << false;
        QTest::newRow("a tab opens during the save") << "open" << false;
        QTest::newRow("a tab moves during the question") << "move" << true;
        QTest::newRow("current tab changes during the question") << "current" << true;
        QTest::newRow("a tab to the left closes during the question") << "close left" << true;
        QTest::newRow("the closing tab itself goes during the question") << "close itself" << true;
    }
    void closeHoldsTheTabByItsEditor()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, duringQuestion);
        auto *tabs = new ScriptedTabs();
        WindowFixture f(tabs);
        // The order is sol 0, kayitsiz 1, kapanan 2, sag 3, and the tab closed is at 2. When sol
        // goes meanwhile, kapanan moves to 1 and index 2 is sag, so a close that kept the number
        // would take the wrong tab.
        QPointer<CodeEditor> left = f.addEditor(QStringLiteral("a\n"), QStringLiteral("/tmp/sol.py"));
        QPointer<CodeEditor> unsaved = f.addEditor(QStringLiteral("b\n"), QStringLiteral("/tmp/kayitsiz.py"));
        typeText(unsaved, QStringLiteral("x"));
        QPointer<CodeEditor> closing = f.addEditor(QStringLiteral("c\n"), QStringLiteral("/tmp/kapanan.py"));
        typeText(closing, QStringLiteral("y"));
        QPointer<CodeEditor> right = f.addEditor(QStringLiteral("d\n"), QStringLiteral("/tmp/sag.py"));
        QPointer<CodeEditor> opened;
        const auto act = [&] {
            // saveNoClick takes an editor; the checks below expect that editor's tab to be gone
            // without any call to saveEditor.
            if (meanwhile == QLatin1String("close left"))
                tabs->saveNoClick(left);
            else if (meanwhile == QLatin1String("close right"))
                tabs->saveNoClick(right);
            else if (meanwhile == QLatin1String("open"))
                opened = f.addEditor(QStringLiteral("e\n"), QStringLiteral("/tmp/yeni.py"));
            else if (meanwhile == QLatin1String("move"))
                tabs->tabBar()->moveTab(tabs->indexOf(closing), 0);
            else if (meanwhile == QLatin1String("current"))
                tabs->setCurrentWidget(unsaved);
            else if (meanwhile == QLatin1String("close itself"))
                tabs->saveNoClick(closing);
        };
        if (!duringQuestion)
            tabs->duringSave = act;
        bool acted = false;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // The flag makes the change happen once; the timer keeps firing, and later ticks only
            // answer. In the "close itself" row the box is still answered with Evet, although its
            // tab has gone.
            if (duringQuestion && !acted) {
                acted = true;
                act();
                return; // answered at the next tick, with the box still open
            }
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == QStringLiteral("Evet"))
                    button->click();
            }
        });
        answer.start();
        const QPointer<CodeEditor> asked = closing;
        // A tab that went meanwhile counts as closed, and nothing is saved for it.
        QVERIFY(tabs->closeTab(tabs->indexOf(closing)));
        if (meanwhile == QLatin1String("close itself"))
            QVERIFY(tabs->savedEditors.isEmpty());
        else
            QCOMPARE(tabs->savedEditors, QList<QPointer<CodeEditor>>({asked}));
        QTRY_VERIFY(!closing);
        QVERIFY(unsaved);
        QCOMPARE(tabs->indexOf(unsaved) >= 0, true);
        QCOMPARE(unsaved->text(), QStringLiteral("xb\n"));
        QCOMPARE(tabs->tabText(tabs->indexOf(unsaved)), QStringLiteral("kayitsiz.py*"));
        const bool leftGone = meanwhile == QLatin1String("close left");
        const bool rightGone = meanwhile == QLatin1String("close right");
        QCOMPARE(tabs->indexOf(left) >= 0, !leftGone);
        QCOMPARE(tabs->indexOf(right) >= 0, !rightGone);
        // Four tabs less the closed one give 3. A neighbour closed meanwhile makes it 2, a tab
        // opened makes it 4, and "close itself" stays at 3 because that tab counts only once.
        QCOMPARE(tabs->count(), 3 - int(leftGone) - int(rightGone) + int(bool(opened)));
    }

    void closeWithNoTab()
    {
        auto *tabs = new ScriptedTabs();
        WindowFixture f(tabs);
        QSignalSpy closing(tabs, &TabWidget::closingTab);
        // With no tab the result is false, yet closingTab is still emitted, the title is reset and
        // the actions are turned off. The signal alone therefore does not prove that a tab was
        // closed.
        QVERIFY(!tabs->closeTab(-1));
        QCOMPARE(closing.count(), 1);
        QCOMPARE(f.window.windowTitle(), QStringLiteral("TalVo Kod Editörü"));
        QCOMPARE(tabs->actionStates, QList<bool>({false}));
    }

    void tabChangeRefreshesTheOutline()
    {
        auto *tabs = new ScriptedTabs();
        WindowFixture f(tabs);
        f.addEditor(QStringLiteral("def f():\n    pass\n"), QStringLiteral("/tmp/f.py"));
        QCOMPARE(f.window.outlineView()->code, QStringList({QStringLiteral("def f():")}));
        // An empty document leaves the outline of the previous tab.
        f.addEditor(QStringLiteral(""), QStringLiteral("/tmp/bos.py"));
        QCOMPARE(f.window.outlineView()->code, QStringList({QStringLiteral("def f():")}));
        f.addEditor(QStringLiteral("class K:\n    pass\n"), QStringLiteral("/tmp/k.py"));
        QCOMPARE(f.window.outlineView()->code, QStringList({QStringLiteral("class K:")}));
        // Line numbers count from 1, and the single entry shows that the new outline replaces the
        // old one instead of being added to it.
        QCOMPARE(f.window.outlineView()->linenumbers, QList<int>({1}));
    }
};

// Supplies main with a QApplication, which the widgets need. The Q_OBJECT class is defined in a
// source file, so its moc output has to be included after it.
QTEST_MAIN(tst_TabWidget)
#include "tst_TabWidget.moc"
