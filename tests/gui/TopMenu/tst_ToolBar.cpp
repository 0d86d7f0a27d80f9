// The toolbars of the top menu: their actions, shortcuts and pages, and the activity-log record
// that every action but "Aç" hands over before its operation runs.
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "../talvo/windowtestsupport.h"
#include "loggedaction.h"
#include "loggingcodeeditor.h"
#include "logginglmmenus.h"
#include "tabmenu.h"
#include "testhome.h"
#include "toolbar.h"
#include "mainwindowprobe.h"
#include "windowparts.h"

namespace {
// A main window that keeps the records its toolbar hands over, with the zoom of the current
// editor at that moment (to see that the record comes before the operation).
class RecordingWindow : public MainWindow
{
public:
    struct Record {
        QString text;
        int zoom;
    };
    QVector<Record> records;
    // Each call stores the text together with the zoom read at that instant, which lets a test
    // tell whether the operation had already run when the record arrived.
    void log_messenger(const QString &some_info) override
    {
        CodeEditor *editor = textPad();
        // With no document open textPad gives null, and -100 is stored instead. Zooming out in
        // Scintilla stops at -10, so the marker cannot be mistaken for a zoomed editor.
        const int zoom = editor ? int(editor->SendScintilla(QsciScintillaBase::SCI_GETZOOM)) : -100;
        records.push_back({some_info, zoom});
    }
};
}

class TestToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void toolbarsAndTheirButtons();
    void actionsTable_data();
    void actionsTable();
    void recordComesBeforeTheOperation();
    void openIsNotRecorded();
    void shortcutsAnswerOnTheirPageOnly();
    void closeShortcutOnEveryPage();
    void disabledActionRecordsNothing();
    void editorKeysTriggerTheirActions_data();
    void editorKeysTriggerTheirActions();
    void noContextMenuOnToolbars();

private:
    // Made once in initTestCase and shared by all tests of the class, unlike a home made in init.
    // Each test builds a window of its own, but files and settings in the home carry over.
    std::unique_ptr<TestHome> m_home;
};

void TestToolBar::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    detectos().writeIni();
}

void TestToolBar::cleanupTestCase()
{
    m_home.reset();
}

void TestToolBar::toolbarsAndTheirButtons()
{
    MainWindow w;
    const ToolBar *t = MainWindowProbe::mainToolBar(w);
    QCOMPARE(t->parent.data(), static_cast<QWidget *>(&w));
    QCOMPARE(t->operations(), static_cast<MainWindowOps *>(&w));
    QCOMPARE(t->parentWidget(), static_cast<QWidget *>(&w));
    QCOMPARE(t->tabMenu.data(), MainWindowProbe::tabMenu(w));
    // Each row ties a toolbar to its object name, the index of the page that must hold it, and its
    // button texts from left to right.
    const struct {
        QToolBar *bar;
        const char *name;
        int page;
        QStringList texts;
    } bars[] = {
        {t->toolbarFile, "toolbar", 0,
         {"Yeni", "Aç", "Son Kullanılan Dosyalar", "Kaydet", "Farklı Kaydet", "Yazdır", "Geri Al", "İleri Al",
          "Yakınlaştır", "Uzaklaştır", "Bul & Değiştir", "Python Yorumlayıcıyı Başlat"}},
        {t->toolbarSettings, "toolbarSettings", 1, {"Ayarlar", "Paket Yöneticisi"}},
        {t->toolbarCloud, "toolbarCloud", 2, {"Buluta Gönder", "Buluttan İndir", "Öğretmene Gönder", "Talvo Kutu"}},
        {t->toolbarHelp, "toolbarHelp", 3, {"Talvo Hakkında", "Yardım"}},
    };
    for (const auto &b : bars) {
        QCOMPARE(b.bar->objectName(), QString::fromLatin1(b.name));
        QCOMPARE(b.bar->parentWidget(), MainWindowProbe::tabMenu(w)->TalvoTabs->widget(b.page));
        QStringList texts;
        // actions() returns the actions in the order in which they were added, so the comparison
        // covers order as well as content. A separator is an action with an empty text and would
        // make the lists differ.
        for (QAction *a : b.bar->actions())
            texts << a->text();
        QCOMPARE(texts, b.texts);
        QCOMPARE(b.bar->height(), 50);
        QCOMPARE(b.bar->maximumHeight(), 50);
        QCOMPARE(b.bar->iconSize(), QSize(50, 50));
        QVERIFY(!b.bar->isMovable());
        QCOMPARE(b.bar->styleSheet(), QStringLiteral("QToolButton::hover {background-color: #6b899f};"));
    }
    // "Kapat" has no button; it sits on the component itself.
    QVERIFY(!t->toolbarFile->actions().contains(t->closeAction));
    QVERIFY(t->actions().contains(t->closeAction));
    // Every action belongs to the component, not to a toolbar.
    for (LoggedAction *a : t->findChildren<LoggedAction *>(QString(), Qt::FindDirectChildrenOnly))
        QCOMPARE(a->parent(), static_cast<const QObject *>(t));
    // The toolbars hold 12 + 2 + 4 + 2 = 20 actions, and "Kapat" is the 21st. A new action changes
    // this number as well as the table above and the rows of actionsTable.
    QCOMPARE(t->findChildren<LoggedAction *>(QString(), Qt::FindDirectChildrenOnly).size(), 21);
}

void TestToolBar::actionsTable_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("newAction") << "newAction" << "Yeni" << "Ctrl+N";
    QTest::newRow("closeAction") << "closeAction" << "Kapat" << "Ctrl+W";
    QTest::newRow("openAction") << "openAction" << "Aç" << "Ctrl+O";
    QTest::newRow("historyAction") << "historyAction" << "Son Kullanılan Dosyalar" << "Ctrl+H";
    QTest::newRow("saveAction") << "saveAction" << "Kaydet" << "Ctrl+S";
    QTest::newRow("saveAsAction") << "saveAsAction" << "Farklı Kaydet" << "Ctrl+Shift+S";
    QTest::newRow("printAction") << "printAction" << "Yazdır" << "Ctrl+P";
    QTest::newRow("undoAction") << "undoAction" << "Geri Al" << "Ctrl+Z";
    QTest::newRow("redoAction") << "redoAction" << "İleri Al" << "Ctrl+Shift+Z";
    // The first plus joins modifier and key, the last one is the key itself.
    QTest::newRow("zoomInAction") << "zoomInAction" << "Yakınlaştır" << "Ctrl++";
    QTest::newRow("zoomOutAction") << "zoomOutAction" << "Uzaklaştır" << "Ctrl+-";
    QTest::newRow("findAction") << "findAction" << "Bul & Değiştir" << "Ctrl+F";
    QTest::newRow("interpreterAction") << "interpreterAction" << "Python Yorumlayıcıyı Başlat" << "F10";
    QTest::newRow("settingsAction") << "settingsAction" << "Ayarlar" << "F9";
    QTest::newRow("packageAction") << "packageAction" << "Paket Yöneticisi" << "F8";
    QTest::newRow("sendCloud (no shortcut)") << "sendCloud" << "Buluta Gönder" << "";
    QTest::newRow("installCloud (no shortcut)") << "installCloud" << "Buluttan İndir" << "";
    QTest::newRow("sendTeacher (no shortcut)") << "sendTeacher" << "Öğretmene Gönder" << "";
    QTest::newRow("talvoBox (no shortcut)") << "talvoBox" << "Talvo Kutu" << "";
    QTest::newRow("licenseAction") << "licenseAction" << "Talvo Hakkında" << "F2";
    QTest::newRow("helpAction") << "helpAction" << "Yardım" << "F1";
}

void TestToolBar::actionsTable()
{
    QFETCH(QString, member);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    MainWindow w;
    const ToolBar *t = MainWindowProbe::mainToolBar(w);
    // The data function runs before any window exists, so its rows can carry only member names;
    // this map turns a name into the pointer of the window just built.
    const QMap<QString, LoggedAction *> byMember = {
        {"newAction", t->newAction}, {"closeAction", t->closeAction}, {"openAction", t->openAction},
        {"historyAction", t->historyAction}, {"saveAction", t->saveAction}, {"saveAsAction", t->saveAsAction},
        {"printAction", t->printAction}, {"undoAction", t->undoAction}, {"redoAction", t->redoAction},
        {"zoomInAction", t->zoomInAction}, {"zoomOutAction", t->zoomOutAction}, {"findAction", t->findAction},
        {"interpreterAction", t->interpreterAction}, {"settingsAction", t->settingsAction},
        {"packageAction", t->packageAction}, {"sendCloud", t->sendCloud}, {"installCloud", t->installCloud},
        {"sendTeacher", t->sendTeacher}, {"talvoBox", t->talvoBox}, {"licenseAction", t->licenseAction},
        {"helpAction", t->helpAction}};
    LoggedAction *a = byMember.value(member);
    // value() returns null for a name that is not in the map, so a mistyped row fails here and is
    // not dereferenced below.
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    QVERIFY2(!a->icon().isNull(), "icon missing from the resource bundle");
    QVERIFY(!a->isCheckable());
}

void TestToolBar::recordComesBeforeTheOperation()
{
    RecordingWindow w;
    CodeEditor *editor = addTab(w, QStringLiteral("/tmp/a.py"));
    const int zoom = int(editor->SendScintilla(QsciScintillaBase::SCI_GETZOOM));
    // trigger() runs directly connected slots before it returns, so record and zoom can be checked
    // at once. Starting from zoom 0, the record must hold 0 and the editor end at 1; in the
    // reverse order the record would hold 1.
    windowPart<ToolBar>(w)->zoomInAction->trigger();
    QCOMPARE(w.records.size(), 1);
    QCOMPARE(w.records[0].text, QStringLiteral("Eylem: Yakınlaştır"));
    QCOMPARE(w.records[0].zoom, zoom); // recorded while the editor was still unzoomed
    QCOMPARE(int(editor->SendScintilla(QsciScintillaBase::SCI_GETZOOM)), zoom + 1);
    // The find and replace dialog opens on the tab and runs until it is closed.
    int findDialogs = 0;
    // Triggering the find action does not return while its dialog is open, so the dialog has to be
    // closed from inside its own event loop. The timer looks for it every 10 ms.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&findDialogs] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("findAndReplaceWidget") && top->isVisible()) {
                // A closed dialog is no longer visible and is skipped by later ticks, so the count
                // is the number of times a dialog was opened.
                ++findDialogs;
                top->close();
            }
    });
    closer.start(10);
    windowPart<ToolBar>(w)->findAction->trigger();
    closer.stop();
    QCOMPARE(findDialogs, 1);
    QCOMPARE(w.records.last().text, QStringLiteral("Eylem: Bul & Değiştir")); // the "&" stays
}

void TestToolBar::openIsNotRecorded()
{
    RecordingWindow w;
    // It has to exist before the first trigger, because that call returns only once the dialog is
    // gone.
    ModalCatcher dismiss; // the open dialog and the recent-files popup are closed unanswered
    windowPart<ToolBar>(w)->openAction->trigger();
    QVERIFY(w.records.isEmpty());
    // This is the counterpart to the check above: the same window does record another action, so
    // the empty list was not caused by a recorder that hears nothing.
    windowPart<ToolBar>(w)->historyAction->trigger();
    QCOMPARE(w.records.size(), 1);
    QCOMPARE(w.records[0].text, QStringLiteral("Eylem: Son Kullanılan Dosyalar"));
}

void TestToolBar::shortcutsAnswerOnTheirPageOnly()
{
    RecordingWindow w;
    addTab(w, QStringLiteral("/tmp/a.py"));
    w.show();
    // Qt matches shortcuts only in the active window, so keys sent earlier could be lost.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QSignalSpy save(MainWindowProbe::mainToolBar(w)->saveAction, &QAction::triggered);
    QSignalSpy settings(MainWindowProbe::mainToolBar(w)->settingsAction, &QAction::triggered);
    QSignalSpy package(MainWindowProbe::mainToolBar(w)->packageAction, &QAction::triggered);
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(save.count(), 1);
    // An action's shortcut answers only while a widget that carries the action is visible. The
    // settings toolbar sits on a hidden page here, so F9 finds nothing to trigger.
    QTest::keyClick(&w, Qt::Key_F9);
    QCOMPARE(settings.count(), 0); // "Ayarlar" page not shown

    windowPart<TabMenu>(w)->TalvoTabs->setCurrentIndex(1);
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    // Still 1 from the first press: the file toolbar is hidden now, and Ctrl+S has gone quiet in
    // its turn.
    QCOMPARE(save.count(), 1);
    ModalCatcher dismiss; // the settings dialog and the package manager open modally
    QTest::keyClick(&w, Qt::Key_F9);
    QCOMPARE(settings.count(), 1);
    w.activateWindow(); // back from the settings dialog
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F8);
    QCOMPARE(package.count(), 1);
    QCOMPARE(dismiss.seen.size(), 2);
    QCOMPARE(dismiss.seen[0].className, QStringLiteral("SettingsDialog"));
    QCOMPARE(dismiss.seen[1].className, QStringLiteral("PMDialog"));
    // Five key presses leave three records: Ctrl+S on the first page, then F9 and F8 on the
    // second. The two presses on the wrong page add nothing, which puts "Ayarlar" at index 1.
    QCOMPARE(w.records.size(), 3);
    QCOMPARE(w.records[1].text, QStringLiteral("Eylem: Ayarlar"));
}

void TestToolBar::closeShortcutOnEveryPage()
{
    RecordingWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (int page = 0; page < 4; ++page) {
        // Every pass needs a new tab because the one before was closed by the shortcut. The close
        // action sits on the toolbar component and not on a toolbar, so hiding a page does not
        // silence it.
        addTab(w, QStringLiteral("/tmp/a.py"));
        windowPart<TabMenu>(w)->TalvoTabs->setCurrentIndex(page);
        QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(w.documentTabs()->count(), 0);
    }
    // With no tab Ctrl+W still triggers "Kapat": it is recorded and closes nothing.
    const int before = w.records.size();
    QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(w.records.size(), before + 1);
    QCOMPARE(w.records.last().text, QStringLiteral("Eylem: Kapat"));
}

// No tab is added here, so saving, running and undoing have nothing to work on. A disabled QAction
// does not answer its shortcut and never emits triggered, hence no record. The three keys belong
// to the first page, which is the one showing, so the silence comes from the disabled state and
// not from a hidden toolbar.
void TestToolBar::disabledActionRecordsNothing()
{
    RecordingWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_F10);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w.records.isEmpty());
}

void TestToolBar::editorKeysTriggerTheirActions_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("Dosya") << 0;
    QTest::newRow("Bulut") << 2; // a Ctrl key in the editor brings "Dosya" forward first
}

// The editor's own key map knows Ctrl+Z and the zoom keys; typed in a tab's editor they must
// still reach the toolbar's actions, which log them as a click would, whichever ribbon page shows.
void TestToolBar::editorKeysTriggerTheirActions()
{
    QFETCH(int, page);
    RecordingWindow w;
    // The window's own new tab: its editor wired to the window's diagnostics and menus.
    w.newFile();
    // The cast gives null if the new tab holds another kind of editor, which would make the rest
    // of the test meaningless.
    auto *editor = qobject_cast<LoggingCodeEditor *>(w.textPad());
    QVERIFY(editor);
    if (editor->autocomplete) {
        QSignalSpy prepared(editor->autocomplete.data(), &QsciAPIs::apiPreparationFinished);
        // Lets the autocompletion finish preparing before keys are typed. The result is left
        // unchecked on purpose: if the signal came before the spy was made, the wait simply runs
        // out after 5 seconds and the test goes on.
        prepared.wait(5000);
    }
    editor->setFile(QStringLiteral("/tmp/a.py"), documentio::DiskState());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    editor->setFocus();
    // Focus can arrive later than the call that asks for it, so this keeps processing events until
    // the editor has it.
    QTRY_VERIFY(editor->hasFocus());
    // Gives the first key, Ctrl+Z, a change to undo.
    editor->insert(QStringLiteral("x = 1"));
    const int zoom = int(editor->SendScintilla(QsciScintillaBase::SCI_GETZOOM));

    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString record;
    };
    // The order matters: redo needs the undo before it, and zooming out takes back the zooming in,
    // so the editor ends as it began.
    const QVector<Key> keys = {
        {Qt::Key_Z, Qt::ControlModifier, QStringLiteral("Eylem: Geri Al")},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("Eylem: İleri Al")},
        {Qt::Key_Plus, Qt::ControlModifier, QStringLiteral("Eylem: Yakınlaştır")},
        {Qt::Key_Minus, Qt::ControlModifier, QStringLiteral("Eylem: Uzaklaştır")},
    };
    QStringList texts;
    QList<int> zooms;
    QList<int> pages;
    for (const Key &k : keys) {
        // Set again for each key, because the key before has brought the first page forward.
        // Without this only the first key of the "Bulut" row would start from page 2.
        windowPart<TabMenu>(w)->TalvoTabs->setCurrentIndex(page);
        // Sent to the editor and not to the window, so that the key passes the editor's own key
        // handling on its way.
        QTest::keyClick(editor, Qt::Key(k.key), k.modifiers);
        pages << MainWindowProbe::tabMenu(w)->TalvoTabs->currentIndex();
        texts << editor->text();
        zooms << int(editor->SendScintilla(QsciScintillaBase::SCI_GETZOOM));
    }
    QStringList recorded;
    for (const auto &r : w.records)
        recorded << r.text;
    QStringList wanted;
    for (const Key &k : keys)
        wanted << k.record;
    // One record per key, in order: a key that the editor consumed itself would be missing, and
    // one that triggered its action twice would appear twice.
    QCOMPARE(recorded, wanted);
    // Undo empties the text, redo brings it back, and the zoom keys leave it alone.
    QCOMPARE(texts, QStringList({QString(), QStringLiteral("x = 1"), QStringLiteral("x = 1"), QStringLiteral("x = 1")}));
    // From zoom 0 the list is 0, 0, 1, 0. If the editor and the action both handled a zoom key,
    // the third value would be 2.
    QCOMPARE(zooms, QList<int>({zoom, zoom, zoom + 1, zoom}));
    // Every key must end on the first page, whichever page it started from.
    QCOMPARE(pages, QList<int>({0, 0, 0, 0}));

}

void TestToolBar::noContextMenuOnToolbars()
{
    MainWindow w;
    for (QToolBar *bar : {MainWindowProbe::mainToolBar(w)->toolbarFile, MainWindowProbe::mainToolBar(w)->toolbarSettings, MainWindowProbe::mainToolBar(w)->toolbarCloud,
                          MainWindowProbe::mainToolBar(w)->toolbarHelp})
        QCOMPARE(bar->contextMenuPolicy(), Qt::PreventContextMenu);
}

TALVO_WEBVIEW_TEST_MAIN(TestToolBar)
#include "tst_ToolBar.moc"
