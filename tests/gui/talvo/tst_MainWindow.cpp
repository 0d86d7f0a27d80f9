// The main window: construction effects, layout, the document actions and run button, the
// window-level shortcuts, centring and closing.
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QMessageBox>
#include <QtTest>
#include <QtWebEngineWidgets/QWebEnginePage>
#include <QtWebEngineWidgets/QWebEngineView>

#include <memory>
#include <type_traits>
#include <utility>

#include "chatbotview.h"
#include "chatdata.h"
#include "codeview.h"
#include "errorconsole.h"
#include "SyntaxCheck.h"
#include "runcontroller.h"
#include "geometry.h"
#include "help.h"
#include "hoverbutton.h"
#include "loggedaction.h"
#include "tabmenu.h"
#include "pystr.h"
#include "testhome.h"
#include "toolbar.h"
#include "windowtestsupport.h"
#include "mainwindowprobe.h"
#include "windowparts.h"

// The probe only reads: what it hands out of a const window is a const view or a value.
template <typename T>
constexpr bool readOnlyView = (!std::is_pointer_v<T> && !std::is_reference_v<T>)
                              || std::is_const_v<std::remove_pointer_t<std::remove_reference_t<T>>>;
#define TALVO_PROBE_READS(part)                                                                    \
    static_assert(readOnlyView<decltype(MainWindowProbe::part(std::declval<const MainWindow &>()))>, \
                  #part " hands out a mutable part")
TALVO_PROBE_READS(runButton);
TALVO_PROBE_READS(headerLayout);
TALVO_PROBE_READS(logoLabel);
TALVO_PROBE_READS(tabMenu);
TALVO_PROBE_READS(centralSplitter);
TALVO_PROBE_READS(editorSplitter);
TALVO_PROBE_READS(robotLabel);
TALVO_PROBE_READS(mainToolBar);
TALVO_PROBE_READS(errorList);
TALVO_PROBE_READS(diagnostics);
TALVO_PROBE_READS(chatPanel);
TALVO_PROBE_READS(leftMenu);
TALVO_PROBE_READS(userLabel);
TALVO_PROBE_READS(accountPopup);
TALVO_PROBE_READS(historyPopup);
TALVO_PROBE_READS(settings);
TALVO_PROBE_READS(badge);
TALVO_PROBE_READS(activeExam);
TALVO_PROBE_READS(examListTimer);
TALVO_PROBE_READS(examLabel);
TALVO_PROBE_READS(examBadge);
TALVO_PROBE_READS(examListPopup);
TALVO_PROBE_READS(examListTitle);
TALVO_PROBE_READS(examListWidget);
TALVO_PROBE_READS(examRefusalNotice);
#undef TALVO_PROBE_READS

// The explanation of a program's error text for `editor`, as the run asks for it through the
// window's run host, once it is listed (none when it did not come within 20 s).
std::optional<QString> explained(MainWindow &w, const QString &text, QObject *editor)
{
    struct Answer {
        bool came = false;
        std::optional<QString> text;
    };
    const auto answer = std::make_shared<Answer>();
    static_cast<RunHost &>(w).explainError(text, editor, nullptr, [answer](std::optional<QString> explanation) {
        answer->came = true;
        answer->text = std::move(explanation);
    });
    if (!QTest::qWaitFor([&answer] { return answer->came; }, 20000))
        qWarning("no explanation came within 20 s");
    return answer->text;
}

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void constructionLeavesWindowHiddenWithoutTab();
    void layoutOfHeaderAndColumn();
    void documentActionsFollowTabs();
    void firstTabGivesTheColumnItsHeight();
    void runButtonAndF12();
    void runButtonMaskIgnoresCorners();
    void errorRowsAreDrawnBeforeTheAssistantsPause();
    void centredWithFloorDivision();
    void f1OpensGuideOnEveryPage_data();
    void f1OpensGuideOnEveryPage();
    void logoReleaseOpensGuide_data();
    void logoReleaseOpensGuide();
    void licenseWindowShowsLicencePage();
    void guideFolderFollowsSettingsFile();
    void editCommandsReachCurrentEditor();
    void closingATabForgetsOnlyItsOwnDiagnostics();
    void recordsCountTheEditorsText_data();
    void recordsCountTheEditorsText();
    void failedLogWriteIsSaidOnce();
    void missingErrorTextsAreSaidOnceInTheChatPanel();
    void chatTablesAreReadWhenThePanelUnfolds_data();
    void chatTablesAreReadWhenThePanelUnfolds();
    void closeWithoutTabsAsksNothing();
    void closeAsksEachUnsavedTabInTurn();
    void closeStopsWhenUnsavedWorkStays();

private:
    std::unique_ptr<TestHome> m_home;
    QTemporaryDir m_userHome;
    QByteArray m_oldUserHome;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(m_userHome.isValid());
    m_oldUserHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_userHome.path()));
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    detectos().writeIni(); // the start-up writes the settings before the window exists
}

void TestMainWindow::cleanupTestCase()
{
    m_home.reset();
    qputenv("HOME", m_oldUserHome);
}

void TestMainWindow::constructionLeavesWindowHiddenWithoutTab()
{
    QDir::setCurrent(QDir::tempPath());
    MainWindow w;
    QVERIFY(!w.isVisible());
    QCOMPARE(w.documentTabs()->count(), 0);
    QVERIFY(!w.textPad());
    QVERIFY(MainWindowProbe::accountToken(w).isNull());
    QVERIFY(!MainWindowProbe::activeExam(w));
    QVERIFY(MainWindowProbe::openExamName(w).is_null());
    QCOMPARE(MainWindowProbe::examCount(w), 0);
    const RunController *run = w.findChild<RunController *>();
    QVERIFY(run);
    QCOMPARE(run->state.activeErrorCount, 0);
    QCOMPARE(run->state.previousErrorCount, 0);
    QVERIFY(run->state.falseDataBase.isEmpty());
    // The consoles start in the working folder: the user's home after construction.
    QCOMPARE(QDir::current().canonicalPath(), QDir(m_userHome.path()).canonicalPath());
    // The tab set names the window first, the outline second; the outline's name stays.
    QCOMPARE(w.objectName(), QStringLiteral("codeViewMainWidget"));
    QCOMPARE(w.windowTitle(), QStringLiteral("TalVo Kod Editörü"));
    // 1600 x 900, at least 1200 x 700; a smaller screen limits both (down to what the window's
    // own layout needs, on a screen smaller than any laptop's).
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize needed = w.minimumSizeHint().boundedTo(QSize(1200, 700));
    QCOMPARE(w.minimumSize(), geometry::fitted(QSize(1200, 700), area).expandedTo(needed));
    QCOMPARE(w.size(), geometry::fitted(QSize(1600, 900), area).expandedTo(w.minimumSize()));
    QCOMPARE(MainWindowProbe::examListTicksLeft(w), DURATION_INT);
    QVERIFY(MainWindowProbe::examListTimer(w) && MainWindowProbe::examListTimer(w)->isActive());
    QCOMPARE(MainWindowProbe::examListTimer(w)->interval(), 1000);
}

void TestMainWindow::layoutOfHeaderAndColumn()
{
    MainWindow w;
    QMenuBar *header = w.findChild<QMenuBar *>(QStringLiteral("header"));
    QCOMPARE(w.menuBar(), header);
    QCOMPARE(header->objectName(), QStringLiteral("header"));
    QCOMPARE(header->height(), 120);
    QCOMPARE(w.QMainWindow::statusBar(), w.mainStatusBar());
    QCOMPARE(w.mainStatusBar()->objectName(), QStringLiteral("mainStatusBar"));
    QCOMPARE(w.mainStatusBar()->minimumHeight(), 30);
    QCOMPARE(MainWindowProbe::tabMenu(w)->minimumWidth(), 935);
    QCOMPARE(MainWindowProbe::tabMenu(w)->minimumHeight(), 125);
    QCOMPARE(MainWindowProbe::tabMenu(w)->maximumHeight(), 125);
    QCOMPARE(MainWindowProbe::runButton(w)->objectName(), QStringLiteral("btnRun"));
    QCOMPARE(MainWindowProbe::runButton(w)->toolTip(), QStringLiteral("Çalıştır"));
    QCOMPARE(MainWindowProbe::robotLabel(w)->objectName(), QStringLiteral("LabelFold"));
    QVERIFY(!MainWindowProbe::robotLabel(w)->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(MainWindowProbe::logoLabel(w)->size(), QSize(85, 95));
    // Header row: logo, spacer, top menu, run button, in this order.
    QCOMPARE(MainWindowProbe::headerLayout(w)->itemAt(0)->widget(), static_cast<const QWidget *>(MainWindowProbe::logoLabel(w)));
    QVERIFY(MainWindowProbe::headerLayout(w)->itemAt(1)->spacerItem());
    QCOMPARE(MainWindowProbe::headerLayout(w)->itemAt(2)->widget(), static_cast<const QWidget *>(MainWindowProbe::tabMenu(w)));
    QCOMPARE(MainWindowProbe::headerLayout(w)->itemAt(3)->widget(), static_cast<const QWidget *>(MainWindowProbe::runButton(w)));
    // Central row: the editor column takes all extra width; no divider beside it moves.
    QCOMPARE(w.centralWidget(), static_cast<const QWidget *>(MainWindowProbe::centralSplitter(w)));
    const int column = MainWindowProbe::centralSplitter(w)->indexOf(windowPart<QSplitter>(w, QStringLiteral("editorSplitter")));
    QVERIFY(column >= 0);
    QCOMPARE(MainWindowProbe::centralSplitter(w)->indexOf(windowPart<QLabel>(w, QStringLiteral("LabelFold"))), column + 1);
    QVERIFY(!MainWindowProbe::centralSplitter(w)->handle(column + 1)->isEnabled());
    QCOMPARE(MainWindowProbe::editorSplitter(w)->indexOf(w.documentTabs()), 0);
    // The outline is never placed anywhere.
    QVERIFY(!w.outlineView()->parent());

    w.resize(1600, 900); // the test screen is smaller than that
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const int before = MainWindowProbe::editorSplitter(w)->width();
    w.resize(1900, 900);
    QTRY_COMPARE(MainWindowProbe::editorSplitter(w)->width(), before + 300);
}

void TestMainWindow::documentActionsFollowTabs()
{
    MainWindow w;
    const ToolBar *t = MainWindowProbe::mainToolBar(w);
    const QList<QAction *> documentActions = {t->saveAction, t->saveAsAction, t->printAction,
                                              t->undoAction, t->redoAction, t->zoomInAction,
                                              t->zoomOutAction, t->interpreterAction, t->findAction};
    const QList<QAction *> alwaysOn = {t->newAction, t->closeAction, t->openAction, t->historyAction,
                                       t->settingsAction, t->packageAction, t->sendCloud,
                                       t->installCloud, t->sendTeacher, t->talvoBox,
                                       t->licenseAction, t->helpAction};
    auto check = [&](bool open) {
        for (QAction *a : documentActions)
            QVERIFY2(a->isEnabled() == open, qPrintable(a->text()));
        for (QAction *a : alwaysOn)
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        QCOMPARE(MainWindowProbe::runButton(w)->isEnabled(), open);
    };
    check(false);
    const QPointer<CodeEditor> first = addTab(w, QStringLiteral("/tmp/a.py"));
    check(true);
    w.changeToolbarButtonActive(true); // twice in a row changes nothing
    check(true);
    addTab(w, QStringLiteral("/tmp/b.py"));
    w.closeFile();
    check(true);
    w.closeFile(); // the last tab: the tab set switches them off again
    QCOMPARE(w.documentTabs()->count(), 0);
    check(false);
    QVERIFY(!w.textPad());
    QTRY_VERIFY(first.isNull()); // the closed tab's editor is deleted
    w.closeFile(); // no tab: closes nothing, stays off
    check(false);
}

void TestMainWindow::firstTabGivesTheColumnItsHeight()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    addTab(w, QStringLiteral("/tmp/a.py"));
    QTRY_VERIFY(w.documentTabs()->height() > 0);
    QVERIFY(MainWindowProbe::editorSplitter(w)->sizes().value(0) > 0);
}

void TestMainWindow::runButtonAndF12()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(MainWindowProbe::runButton(w)->shortcut(), QKeySequence(Qt::Key_F12));
    QSignalSpy clicked(MainWindowProbe::runButton(w), &QAbstractButton::clicked);
    QTest::keyClick(&w, Qt::Key_F12);
    QTest::qWait(300); // an animated click would arrive within this
    QCOMPARE(clicked.count(), 0); // no tab: F12 does nothing
    addTab(w, QStringLiteral("/tmp/a.py"));
    // The key itself clicks the button, with no animation delay before the run.
    QTest::keyClick(&w, Qt::Key_F12);
    QCOMPARE(clicked.count(), 1);
    // From a page other than "Dosya" as well.
    windowPart<TabMenu>(w)->TalvoTabs->setCurrentIndex(2);
    QTest::keyClick(&w, Qt::Key_F12);
    QCOMPARE(clicked.count(), 2);
}

// A run's errors go to the assistant, whose offer pauses the window first: by then the error
// list has painted its rows, so the learner sees them before the pause.
void TestMainWindow::errorRowsAreDrawnBeforeTheAssistantsPause()
{
    MainWindow w;
    addTab(w, QStringLiteral("/tmp/a.py"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto diagnostics = std::make_shared<DiagnosticVector>();
    Diagnostic d;
    d.file = QStringLiteral("/tmp/a.py");
    d.severity = QStringLiteral("error");
    d.message = QStringLiteral("\"x\" is not defined");
    diagnostics->push_back(d);
    windowPart<ErrorConsole>(w)->add(diagnostics, w.textPad(), false);
    windowPart<QSplitter>(w, QStringLiteral("editorSplitter"))->setSizes({500, 214}); // the list opened, as the checker pass opens it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(MainWindowProbe::errorList(w)->isVisible() && MainWindowProbe::errorList(w)->height() > 100);

    struct PaintSeen : QObject {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *e) override
        {
            painted = painted || e->type() == QEvent::Paint;
            return false;
        }
    } seen;
    windowPart<ErrorConsole>(w)->tableWidget->viewport()->installEventFilter(&seen);
    QList<bool> paintedAtPause;
    UcChatBotView::Services services;
    // The pause is a timer now (the window answers meanwhile); the rows are drawn when it starts.
    services.singleShot = [&](int ms, std::function<void()>) {
        if (ms == 200)
            paintedAtPause << seen.painted;
    };
    services.sleep = [&](int) { paintedAtPause << false; }; // never a sleep of the window
    windowPart<UcChatBotView>(w)->setServices(services);
    RunController *run = w.findChild<RunController *>();
    QVERIFY(run);
    run->state.activeErrorCount = 1;
    static_cast<RunHost &>(w).offerHelp();
    QCOMPARE(paintedAtPause, QList<bool>({true}));
}

void TestMainWindow::runButtonMaskIgnoresCorners()
{
    MainWindow w;
    addTab(w, QStringLiteral("/tmp/a.py"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(MainWindowProbe::runButton(w)->size(), QSize(55, 55));
    QSignalSpy clicked(MainWindowProbe::runButton(w), &QAbstractButton::clicked);
    // Through the window, so that the mask decides which widget the press reaches.
    const QPoint corner = MainWindowProbe::runButton(w)->mapTo(&w, QPoint(2, 2));
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, corner);
    QCOMPARE(clicked.count(), 0);
    const QPoint centre = MainWindowProbe::runButton(w)->mapTo(&w, QPoint(27, 27));
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(clicked.count(), 1);
}

void TestMainWindow::centredWithFloorDivision()
{
    MainWindow w;
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    auto floorHalf = [](int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); };
    const QPoint expected(floorHalf(screen.width() - w.width()), floorHalf(screen.height() - w.height()));
    QCOMPARE(w.pos(), expected);
    QCOMPARE(geometry::centredOffset(screen, QSize(1600, 900)), QPoint(floorHalf(screen.width() - 1600), floorHalf(screen.height() - 900)));
    // The help window centres itself by the same rule, at its minimum size.
    HelpDialog help(&w);
    QCOMPARE(help.size(), help.minimumSize());
    QCOMPARE(help.pos(), QPoint(floorHalf(screen.width() - help.width()), floorHalf(screen.height() - help.height())));
}

void TestMainWindow::f1OpensGuideOnEveryPage_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("Dosya") << 0;
    QTest::newRow("Ayarlar") << 1;
    QTest::newRow("Bulut") << 2;
    QTest::newRow("Yardım (its own F1 action visible too)") << 3;
}

void TestMainWindow::f1OpensGuideOnEveryPage()
{
    QFETCH(int, page);
    MainWindow w;
    windowPart<TabMenu>(w)->TalvoTabs->setCurrentIndex(page);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QUrl url;
    ModalCatcher catcher;
    catcher.inspect = [&url](QWidget *modal) {
        if (auto *view = modal->findChild<QWebEngineView *>())
            url = view->page()->requestedUrl();
    };
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(catcher.seen.size(), 1); // exactly once, and not lost to an ambiguous binding
    QCOMPARE(catcher.seen[0].className, QStringLiteral("HelpDialog"));
    QCOMPARE(catcher.seen[0].title, QStringLiteral("Yardım"));
    QCOMPARE(url, QUrl::fromLocalFile(m_home->path() + QStringLiteral("/Data/HtmlHelpFiles/TalVoKilavuz/index.html")));
}

void TestMainWindow::logoReleaseOpensGuide_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestMainWindow::logoReleaseOpensGuide()
{
    QFETCH(int, button);
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ModalCatcher catcher;
    QTest::mouseClick(windowPart<QLabel>(w, QStringLiteral("lbl_img_logo")), Qt::MouseButton(button));
    QCOMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen[0].className, QStringLiteral("HelpDialog"));
}

void TestMainWindow::licenseWindowShowsLicencePage()
{
    MainWindow w;
    QUrl url;
    ModalCatcher catcher;
    catcher.inspect = [&url](QWidget *modal) {
        if (auto *view = modal->findChild<QWebEngineView *>())
            url = view->page()->requestedUrl();
    };
    w.showLicense();
    QCOMPARE(catcher.seen.size(), 1);
    QCOMPARE(catcher.seen[0].className, QStringLiteral("GPLDialog"));
    QCOMPARE(catcher.seen[0].title, QStringLiteral("TalVo Hakkında"));
    QCOMPARE(url, QUrl::fromLocalFile(m_home->path() + QStringLiteral("/Data/LicenseFiles/license.html")));
    QVERIFY(QFile::exists(url.toLocalFile()));
}

void TestMainWindow::guideFolderFollowsSettingsFile()
{
    MainWindow w;
    QUrl url;
    auto open = [&] {
        ModalCatcher catcher;
        catcher.inspect = [&url](QWidget *modal) {
            if (auto *view = modal->findChild<QWebEngineView *>())
                url = view->page()->requestedUrl();
        };
        w.showHelp();
        return catcher.seen.size();
    };
    const IniContent original = Configuration().config;
    {
        Configuration c;
        c.updateConfig(QStringLiteral("HtmlHelpFiles"), QStringLiteral("html_help_path"), QStringLiteral("Baska/"));
    }
    QCOMPARE(open(), 1); // no restart: the next call reads the file again
    QCOMPARE(url, QUrl::fromLocalFile(m_home->path() + QStringLiteral("/Baska/TalVoKilavuz/index.html")));

    // Without the section the guide opens nothing and the learner sees no message.
    IniContent without;
    for (const QString &s : original.sections()) {
        if (s == QStringLiteral("HtmlHelpFiles"))
            continue;
        without.addSection(s);
        for (const QString &k : original.keys(s))
            without.set(s, k, original.raw(s, k));
    }
    Configuration::writeFile(without);
    QCOMPARE(open(), 0);
    Configuration::writeFile(original);
}

void TestMainWindow::editCommandsReachCurrentEditor()
{
    MainWindow w;
    CodeEditor *first = addTab(w, QStringLiteral("/tmp/a.py"));
    CodeEditor *second = addTab(w, QStringLiteral("/tmp/b.py"));
    QCOMPARE(w.textPad(), second);
    second->insert(QStringLiteral("x = 1"));
    const int zoom = int(second->SendScintilla(QsciScintillaBase::SCI_GETZOOM));
    w.zoomIn();
    QCOMPARE(int(second->SendScintilla(QsciScintillaBase::SCI_GETZOOM)), zoom + 1);
    w.zoomOut();
    QCOMPARE(int(second->SendScintilla(QsciScintillaBase::SCI_GETZOOM)), zoom);
    w.undo();
    QCOMPARE(second->text(), QString());
    w.redo();
    QCOMPARE(second->text(), QStringLiteral("x = 1"));
    QCOMPARE(first->text(), QString());
}

void TestMainWindow::closingATabForgetsOnlyItsOwnDiagnostics()
{
    MainWindow w;
    CodeEditor *a = addTab(w, QStringLiteral("/tmp/a.py"));
    CodeEditor *b = addTab(w, QStringLiteral("/tmp/b.py"));
    CodeEditor *c = addTab(w, QStringLiteral("/tmp/c.py"));
    for (CodeEditor *e : {a, b, c})
        explained(w, QStringLiteral("NameError: name 'x' is not defined"), e);
    QVERIFY(MainWindowProbe::diagnostics(w)->hasStoredDiagnostics(a) && MainWindowProbe::diagnostics(w)->hasStoredDiagnostics(b)
            && MainWindowProbe::diagnostics(w)->hasStoredDiagnostics(c));
    QCOMPARE(w.textPad(), c);

    // A background tab goes: its own list goes with it, the current tab keeps its own.
    QVERIFY(w.documentTabs()->closeTab(0));
    QVERIFY(!MainWindowProbe::diagnostics(w)->hasStoredDiagnostics(a));
    QVERIFY(MainWindowProbe::diagnostics(w)->hasStoredDiagnostics(b));
    QVERIFY(MainWindowProbe::diagnostics(w)->hasStoredDiagnostics(c));

    // A close that the learner dismisses keeps the tab, and every list.
    w.documentTabs()->setTabText(w.documentTabs()->indexOf(b), QStringLiteral("b.py*"));
    {
        ModalCatcher dismiss([](QWidget *box) { QTest::keyClick(box, Qt::Key_Escape); }); // unanswered
        QVERIFY(!w.documentTabs()->closeTab(w.documentTabs()->indexOf(b)));
        QCOMPARE(dismiss.seen.size(), 1);
    }
    QCOMPARE(w.documentTabs()->count(), 2);
    QVERIFY(MainWindowProbe::diagnostics(w)->hasStoredDiagnostics(b));
    QVERIFY(MainWindowProbe::diagnostics(w)->hasStoredDiagnostics(c));

    // The current tab goes: its list goes, the other stays and is shown.
    QCOMPARE(w.textPad(), b);
    w.documentTabs()->setTabText(w.documentTabs()->indexOf(b), QStringLiteral("b.py"));
    QVERIFY(w.documentTabs()->closeTab(w.documentTabs()->indexOf(b)));
    QCOMPARE(w.textPad(), c);
    QVERIFY(MainWindowProbe::diagnostics(w)->hasStoredDiagnostics(c));
    QCOMPARE(MainWindowProbe::errorList(w)->tableWidget->rowCount(), 1);
}

// The counts of a record are those of the current editor's text() and lines(), whatever the
// text holds (they are read from the document without copying it).
void TestMainWindow::recordsCountTheEditorsText_data()
{
    QTest::addColumn<QByteArray>("bytes"); // set into the document as they are
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("Turkish and an emoji") << QStringLiteral("yaş = 1\nprint(\"çalış 😀\")\n").toUtf8();
    QTest::newRow("CR LF and a lone CR") << QByteArray("a = 1\r\nb = 2\rc\r\n");
    QTest::newRow("a NUL ends text()") << QByteArray("ab\0cd\ne", 8);
    QTest::newRow("not UTF-8") << QByteArray("x = '\xff\xc3'\n\xe2\x82");
}

void TestMainWindow::recordsCountTheEditorsText()
{
    QFETCH(QByteArray, bytes);
    MainWindow w;
    addTab(w, QStringLiteral("/tmp/a.py"));
    CodeEditor *editor = w.textPad();
    QVERIFY(editor);
    editor->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    editor->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, ulong(bytes.size()), bytes.constData());
    QCOMPARE(int(editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH)), bytes.size());
    const std::optional<activitylog::EditorState> state = w.currentEditorState();
    QVERIFY(state);
    QCOMPARE(state->chars, pystr::length(editor->text()));
    QCOMPARE(state->lines, editor->lines());
}

void TestMainWindow::failedLogWriteIsSaidOnce()
{
    // The log "folder" is a file: no record can be written.
    QVERIFY(m_home->write(QStringLiteral("engel"), "x"));
    const IniContent original = Configuration().config;
    Configuration().updateConfig(QStringLiteral("Logging"), QStringLiteral("log_folder"), QStringLiteral("engel"));
    {
        MainWindow w;
        addTab(w, QStringLiteral("/tmp/a.py"));
        QStringList said;
        connect(w.mainStatusBar(), &QStatusBar::messageChanged, this, [&said](const QString &m) {
            if (m.startsWith(QStringLiteral("Etkinlik kaydı yazılamadı")))
                said << m;
        });
        for (int i = 0; i < 3; ++i)
            windowPart<ToolBar>(w)->zoomInAction->trigger();
        windowPart<ToolBar>(w)->zoomOutAction->trigger();
        QCOMPARE(said.size(), 1);
        QVERIFY(said.first().contains(QStringLiteral("engel")));
    }
    Configuration::writeFile(original);
}

void TestMainWindow::missingErrorTextsAreSaidOnceInTheChatPanel()
{
    const QString db = m_home->file(QStringLiteral("Config/error_texts.db"));
    QVERIFY(QFile::rename(db, db + QStringLiteral(".yok")));
    {
        MainWindow w;
        CodeEditor *editor = addTab(w, QStringLiteral("/tmp/a.py"));
        QVERIFY(MainWindowProbe::chatPanel(w)->form->isHidden()); // folded at the start
        const QString tb = QStringLiteral("Traceback (most recent call last):\n  File \"/tmp/a.py\", line 1, in <module>\n"
                                          "    1/0\nZeroDivisionError: division by zero\n");
        QCOMPARE(explained(w, tb, editor), std::optional<QString>(tb));
        QCOMPARE(explained(w, tb, editor), std::optional<QString>(tb));
        const QString transcript = MainWindowProbe::chatPanel(w)->textEdit_message->toPlainText();
        QCOMPARE(transcript.count(writeLog::noErrorTextsNote), 1);
        // The welcome, held back while the panel was folded, comes first.
        const int welcome = transcript.indexOf(QStringLiteral("Merhaba! Ben Talvo"));
        QVERIFY(welcome >= 0 && welcome < transcript.indexOf(writeLog::noErrorTextsNote));
        QVERIFY(!MainWindowProbe::chatPanel(w)->form->isHidden()); // unfolded, so that the note is seen
        QVERIFY(MainWindowProbe::robotLabel(w)->isHidden());
    }
    QVERIFY(QFile::rename(db + QStringLiteral(".yok"), db));
}

// The start reads no chat table: the welcome and the tables wait for the panel to unfold; a
// database that cannot be read is said then, in the panel, after the built-in welcome.
void TestMainWindow::chatTablesAreReadWhenThePanelUnfolds_data()
{
    QTest::addColumn<QByteArray>("database"); // empty: the shipped one
    QTest::addColumn<QString>("welcome");     // a piece of the welcome that is shown
    QTest::newRow("shipped") << QByteArray() << QStringLiteral("Örneğin");
    QTest::newRow("not a database") << QByteArray("bu bir veritabanı değil\n")
                                    << QStringLiteral("merak ettiğin bir şeyi yazabilirsin");
}

void TestMainWindow::chatTablesAreReadWhenThePanelUnfolds()
{
    QFETCH(QByteArray, database);
    QFETCH(QString, welcome);
    const QString name = QStringLiteral("Config/chatbot-database.db");
    const QByteArray shipped = m_home->read(name);
    QVERIFY(!shipped.isEmpty());
    if (!database.isEmpty())
        QVERIFY(m_home->write(name, database));
    const QString note = QStringLiteral("Sohbet yardımcısının verileri yüklenemedi");
    chat::clearChatTables();
    {
        MainWindow w;
        addTab(w, QStringLiteral("/tmp/a.py"));
        const UcChatBotView *panel = MainWindowProbe::chatPanel(w);
        QVERIFY(panel->form->isHidden());
        QVERIFY(!chat::chatDataLoaded());
        QVERIFY(panel->textEdit_message->toPlainText().isEmpty());

        QTest::mousePress(windowPart<QLabel>(w, QStringLiteral("LabelFold")), Qt::LeftButton);
        QVERIFY(!panel->form->isHidden());
        QVERIFY(chat::chatDataLoaded());
        QCOMPARE(chat::chatDataStatus().ok, database.isEmpty());
        const QString transcript = panel->textEdit_message->toPlainText();
        QVERIFY2(transcript.contains(welcome), qPrintable(transcript));
        QCOMPARE(transcript.count(note), database.isEmpty() ? 0 : 1);
        if (!database.isEmpty())
            QVERIFY(transcript.indexOf(welcome) < transcript.indexOf(note));

        // Folded and unfolded again: the welcome is not repeated.
        QTest::mousePress(windowPart<QLabel>(w, QStringLiteral("LabelFold")), Qt::LeftButton);
        QTest::mousePress(windowPart<QLabel>(w, QStringLiteral("LabelFold")), Qt::LeftButton);
        QCOMPARE(panel->textEdit_message->toPlainText().count(welcome), 1);
    }
    QVERIFY(m_home->write(name, shipped));
    chat::clearChatTables();
}

void TestMainWindow::closeWithoutTabsAsksNothing()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ModalCatcher catcher;
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
    QCOMPARE(catcher.seen.size(), 0);
}

void TestMainWindow::closeAsksEachUnsavedTabInTurn()
{
    MainWindow w;
    CodeEditor *a = addTab(w);                              // "Program*"
    addTab(w, QStringLiteral("/tmp/saved.py"));             // no question
    CodeEditor *c = addTab(w);                              // "Program*"
    a->setObjectName(QStringLiteral("first"));
    c->setObjectName(QStringLiteral("third"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QStringList askedFor;
    ModalCatcher catcher([&](QWidget *box) {
        askedFor << (w.textPad() ? w.textPad()->objectName() : QString());
        QVERIFY(clickButton(box, QStringLiteral("Hayır")));
    });
    QVERIFY(w.close());
    QCOMPARE(catcher.seen.size(), 2);
    QCOMPARE(askedFor, QStringList({QStringLiteral("first"), QStringLiteral("third")}));
    QCOMPARE(w.documentTabs()->count(), 0);
    QVERIFY(!w.isVisible());
}

void TestMainWindow::closeStopsWhenUnsavedWorkStays()
{
    MainWindow w;
    CodeEditor *editor = addTab(w);
    editor->setText(QStringLiteral("print('merhaba')"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // "Evet" with a save that does not reach a file (its save-as dialog is cancelled) keeps the
    // tab, and with it the window.
    ModalCatcher saveIt([](QWidget *box) {
        if (qobject_cast<QMessageBox *>(box))
            QVERIFY(clickButton(box, QStringLiteral("Evet")));
    });
    QVERIFY(!w.close());
    QCOMPARE(saveIt.seen.size(), 2);
    QCOMPARE(saveIt.seen[1].className, QStringLiteral("QFileDialog"));
    QVERIFY(w.isVisible());
    QCOMPARE(w.documentTabs()->count(), 1);
    QCOMPARE(editor->text(), QStringLiteral("print('merhaba')"));
}

TALVO_WEBVIEW_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
