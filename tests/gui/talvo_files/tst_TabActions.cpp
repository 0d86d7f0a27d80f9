// Tab actions composed with each other, with timers and with the assistant's walk-through: every
// tab with unsaved edits is still open or was asked about, and the tab that was meant is the one
// that closes.
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

#include "chatbotview.h"
#include "checkError.h"
#include "codeeditor.h"
#include "configuration.h"
#include "diagnostic.h"
#include "filesfixture.h"
#include "startpagefixture.h"
#include "tabwidget.h"
#include "talvo.h"
#include "talvoresources.h"
#include "testhome.h"
#include "mainwindowprobe.h"
#include "windowparts.h"

namespace {

const QString kQuestion = QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?");
const QByteArray kXText = "x = 1\n";
const QByteArray kYText = "y = 1\n";
const QString kYChanged = QStringLiteral("y = 2\nprint(y\n"); // line 2 has the run's error
const QString kNewText = QStringLiteral("yeni = 3\n");

enum Sequence {
    CloseNewSaveAsX,              // close the new tab, "Evet", save as x.py, replace
    WindowClose,                  // the window's close with the same tabs
    WindowCloseKept,              // the same, with the first question dismissed (Escape)
    QuestionTimerChangesTab,      // a timer makes y.py's tab current while the question is open
    DialogTimerClosesX,           // a timer closes x.py's tab while the save dialog is open
    DialogTimerOpensZ,            // a timer opens z.py while the save dialog is open
    WalkThroughDuringSaveAs,      // the assistant explains y.py's error while the save dialog is open
    CloseRunTabDuringWalkThrough, // y.py's tab (the run's) is closed while the assistant counts down
};

// Runs `action` from a timer while the modal window is open, waits there until `until` holds,
// then answers the window with `answer`.
ModalScript::Handler whileOpen(std::function<void()> action, std::function<bool()> until, ModalScript::Handler answer)
{
    return [action, until, answer](QWidget *window) {
        const QPointer<QWidget> modal(window);
        auto fired = std::make_shared<bool>(false);
        QTimer::singleShot(0, [fired, action] {
            if (action)
                action();
            *fired = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(*fired && (!until || until()), 20000);
        QVERIFY2(modal && modal->isVisible(), "the window closed before it was answered");
        answer(window);
    };
}

CodeEditor *current(const MainWindow &w)
{
    return qobject_cast<CodeEditor *>(w.documentTabs()->currentWidget());
}

Diagnostic runError()
{
    Diagnostic d;
    d.severity = QStringLiteral("error");
    d.message = QStringLiteral("\"(\" was not closed");
    d.start = {1, 5};
    d.end = {1, 6};
    return d;
}

} // namespace

class tst_TabActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void composedActionsLoseNothing_data();
    void composedActionsLoseNothing();

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<QTemporaryDir> m_learner;
    QString m_oldCwd;
    QByteArray m_oldHome;

    QString work(const QString &name) const { return m_learner->path() + QStringLiteral("/calisma/") + name; }
};

void tst_TabActions::initTestCase()
{
    talvoInitResources();
    m_oldCwd = QDir::currentPath();
    m_oldHome = qgetenv("HOME");
}

void tst_TabActions::init()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    writeStartSettings();
    m_learner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_learner->isValid());
    const QString home = QFileInfo(m_learner->path()).canonicalFilePath();
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/calisma")));
    QVERIFY(putFile(home + QStringLiteral("/.config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n"));
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
}

void tst_TabActions::cleanup()
{
    QDir::setCurrent(m_oldCwd);
    qputenv("HOME", m_oldHome);
    qunsetenv("XDG_CONFIG_HOME");
    m_learner.reset();
    m_home.reset();
}

void tst_TabActions::composedActionsLoseNothing_data()
{
    // The tabs: x.py (saved), y.py (changed), a new tab with text; "new" can be moved leftmost.
    QTest::addColumn<int>("sequence");
    QTest::addColumn<bool>("newFirst");
    QTest::addColumn<QStringList>("remaining"); // the tabs left, left to right
    QTest::addColumn<QStringList>("asked");     // the tabs the close question was asked for, in turn
    QTest::addColumn<QByteArray>("xBytes");
    QTest::addColumn<QByteArray>("yBytes");
    const QByteArray saved = kNewText.toUtf8();
    const QByteArray yChanged = kYChanged.toUtf8();
    const QStringList y{QStringLiteral("y")};
    const QStringList fresh{QStringLiteral("new")};
    QTest::newRow("close, Evet, save as onto x.py") << int(CloseNewSaveAsX) << false << y << fresh << saved << kYText;
    QTest::newRow("close, Evet, save as onto x.py; new tab leftmost")
        << int(CloseNewSaveAsX) << true << y << fresh << saved << kYText;
    QTest::newRow("window close") << int(WindowClose) << false << QStringList() << QStringList{"y", "new"} << saved
                                  << yChanged;
    QTest::newRow("window close; new tab leftmost")
        << int(WindowClose) << true << QStringList() << QStringList{"new", "y"} << saved << yChanged;
    QTest::newRow("window close, the first question dismissed: the window stays")
        << int(WindowCloseKept) << false << QStringList{"y", "new"} << y << kXText << kYText;
    QTest::newRow("current tab changes while the question is open")
        << int(QuestionTimerChangesTab) << false << y << fresh << saved << kYText;
    QTest::newRow("x.py's tab closes while the save dialog is open")
        << int(DialogTimerClosesX) << false << y << fresh << saved << kYText;
    QTest::newRow("a file opens while the save dialog is open")
        << int(DialogTimerOpensZ) << false << QStringList{"y", "z"} << fresh << saved << kYText;
    QTest::newRow("the assistant explains while the save dialog is open")
        << int(WalkThroughDuringSaveAs) << false << y << fresh << saved << kYText;
    QTest::newRow("the run's tab closes during the assistant's walk-through")
        << int(CloseRunTabDuringWalkThrough) << false << QStringList{"x", "new"} << y << kXText << kYText;
}

void tst_TabActions::composedActionsLoseNothing()
{
    QFETCH(int, sequence);
    QFETCH(bool, newFirst);
    QFETCH(QStringList, remaining);
    QFETCH(QStringList, asked);
    QFETCH(QByteArray, xBytes);
    QFETCH(QByteArray, yBytes);
    QVERIFY(putFile(work(QStringLiteral("x.py")), kXText));
    QVERIFY(putFile(work(QStringLiteral("y.py")), kYText));
    QVERIFY(putFile(work(QStringLiteral("z.py")), "z = 1\n"));

    MainWindow w;
    QVERIFY(w.openFile(work(QStringLiteral("x.py"))));
    const QPointer<CodeEditor> x = current(w);
    QVERIFY(w.openFile(work(QStringLiteral("y.py"))));
    const QPointer<CodeEditor> y = current(w);
    y->setText(kYChanged);
    w.newFile();
    const QPointer<CodeEditor> fresh = current(w);
    fresh->setText(kNewText);
    QVERIFY(x && y && fresh && x != y && y != fresh);
    if (newFirst)
        w.documentTabs()->tabBar()->moveTab(w.documentTabs()->indexOf(fresh), 0);
    QCOMPARE(w.documentTabs()->tabText(w.documentTabs()->indexOf(y)), QStringLiteral("y.py*"));
    QPointer<CodeEditor> z;

    QMap<const QObject *, QString> roles{{x.data(), QStringLiteral("x")}, {y.data(), QStringLiteral("y")},
                                         {fresh.data(), QStringLiteral("new")}};
    const auto roleOf = [&](const QObject *editor) { return roles.value(editor, QStringLiteral("?")); };

    // The close question: it is asked for the tab being closed, which is current when it opens.
    QStringList askedFor;
    const auto ask = [&](const QString &answer, std::function<void()> action = {},
                         std::function<bool()> until = {}) -> ModalScript::Handler {
        return [&, answer, action, until](QWidget *box) {
            auto *message = qobject_cast<QMessageBox *>(box);
            QVERIFY2(message && message->text() == kQuestion, "expected the close question");
            askedFor << roleOf(current(w));
            whileOpen(action, until, ModalScript::click(answer))(box);
        };
    };
    const auto saveAsX = [&](ModalScript &script, ModalScript::Handler dialog) {
        // Named without ".py": the program itself asks before replacing x.py.
        script.then(std::move(dialog)).then(ModalScript::click(QStringLiteral("Evet")));
    };
    const ModalScript::Handler chooseX = ModalScript::choose(work(QStringLiteral("x")));

    // The assistant's walk-through of y.py's run error: offered, accepted, and counting down to
    // its explanation (three one-second ticks).
    const bool walkThrough = sequence == WalkThroughDuringSaveAs || sequence == CloseRunTabDuringWalkThrough;
    if (walkThrough) {
        UcChatBotView::Services services;
        services.sleep = [](int) {};
        services.suggestFix = [](const QStringList &, int) {
            FixSuggestion fix;
            fix.suggestion = QStringLiteral("print(y)");
            return fix;
        };
        services.checkSuggestion = [](const QStringList &, int, const fixcheck::Edit &, const Diagnostic &) { return true; };
        windowPart<UcChatBotView>(w)->setServices(services);
        windowPart<UcChatBotView>(w)->offerRunErrorHelp(DiagnosticVector{runError()}, y);
        QCOMPARE(MainWindowProbe::chatPanel(w)->walk().runErrors.size(), size_t(1));
        windowPart<UcChatBotView>(w)->errorButtonClicked(QStringLiteral("Evet"));
        // Its countdown runs (the typing robot is shown first).
        QTRY_VERIFY(MainWindowProbe::chatPanel(w)->robottimer->isActive());
        QVERIFY(!MainWindowProbe::chatPanel(w)->walk().runErrors.empty());
    }
    const auto explained = [&w] { return MainWindowProbe::chatPanel(w)->walk().runErrors.empty() && !MainWindowProbe::chatPanel(w)->walk().trueData.isEmpty(); };

    ModalScript script;
    switch (Sequence(sequence)) {
    case CloseNewSaveAsX:
        script.then(ask(QStringLiteral("Evet")));
        saveAsX(script, chooseX);
        w.documentTabs()->setCurrentWidget(fresh);
        w.closeFile();
        break;
    case WindowClose:
        for (const QString &role : asked) {
            script.then(ask(QStringLiteral("Evet")));
            if (role == QLatin1String("new"))
                saveAsX(script, chooseX);
        }
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        break;
    case WindowCloseKept:
        script.then([&](QWidget *box) {
            askedFor << roleOf(current(w));
            QTest::keyClick(box, Qt::Key_Escape);
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        break;
    case QuestionTimerChangesTab:
        script.then(ask(QStringLiteral("Evet"), [&] { w.documentTabs()->setCurrentWidget(y); },
                        [&] { return current(w) == y; }));
        saveAsX(script, chooseX);
        w.documentTabs()->setCurrentWidget(fresh);
        w.closeFile();
        break;
    case DialogTimerClosesX:
        script.then(ask(QStringLiteral("Evet")));
        saveAsX(script, whileOpen([&] { QVERIFY(w.documentTabs()->closeTab(w.documentTabs()->indexOf(x))); },
                                  [&] { return w.documentTabs()->indexOf(x) < 0; }, chooseX));
        w.documentTabs()->setCurrentWidget(fresh);
        w.closeFile();
        break;
    case DialogTimerOpensZ:
        script.then(ask(QStringLiteral("Evet")));
        saveAsX(script, whileOpen(
                            [&] {
                                QVERIFY(w.openFile(work(QStringLiteral("z.py"))));
                                z = current(w);
                                roles.insert(z.data(), QStringLiteral("z"));
                            },
                            [&] { return bool(z); }, chooseX));
        w.documentTabs()->setCurrentWidget(fresh);
        w.closeFile();
        break;
    case WalkThroughDuringSaveAs:
        script.then(ask(QStringLiteral("Evet")));
        saveAsX(script, whileOpen({}, explained, chooseX));
        w.documentTabs()->setCurrentWidget(fresh);
        w.closeFile();
        break;
    case CloseRunTabDuringWalkThrough:
        script.then(ask(QStringLiteral("Hayır"), {}, explained));
        w.documentTabs()->setCurrentWidget(y);
        w.closeFile();
        break;
    }

    QStringList left;
    for (int i = 0; i < w.documentTabs()->count(); ++i)
        left << roleOf(w.documentTabs()->widget(i));
    QCOMPARE(left, remaining);
    QCOMPARE(askedFor, asked);
    // Nothing unsaved went unasked; what stayed kept its text.
    const QList<QPair<QPointer<CodeEditor>, QString>> unsaved{{y, kYChanged}, {fresh, kNewText}};
    for (const auto &[editor, text] : unsaved) {
        const QString role = roleOf(editor.data());
        if (remaining.contains(role))
            QCOMPARE(editor ? editor->text() : QString(), text);
    }
    for (const QString &role : {QStringLiteral("y"), QStringLiteral("new")})
        QVERIFY2(remaining.contains(role) || askedFor.contains(role), qPrintable(role + QStringLiteral(" was lost")));
    QCOMPARE(fileBytes(work(QStringLiteral("x.py"))), xBytes);
    QCOMPARE(fileBytes(work(QStringLiteral("y.py"))), yBytes);
    if (remaining.contains(QStringLiteral("new")))
        QVERIFY(fresh->filename().isEmpty());
    else if (!remaining.isEmpty())
        QTRY_VERIFY(!fresh); // its tab went, and its editor with it
    if (!remaining.contains(QStringLiteral("x")) && !remaining.isEmpty())
        QTRY_VERIFY(!x);
    if (!walkThrough)
        return;

    // The assistant's fix reaches the tab that ran, or says that it has gone.
    QTRY_VERIFY_WITH_TIMEOUT(explained(), 20000);
    if (!remaining.contains(QStringLiteral("y")))
        QTRY_VERIFY(!y);
    windowPart<UcChatBotView>(w)->errorButtonClicked(UcChatBotView::fixedBtnTxt);
    if (y) {
        QCOMPARE(y->text(), QStringLiteral("y = 2\nprint(y)\n"));
    } else {
        QVERIFY(MainWindowProbe::chatPanel(w)->textEdit_message->toPlainText().contains(QStringLiteral("sekme kapatılmış")));
        QCOMPARE(x->text(), QString::fromUtf8(kXText));
        QCOMPARE(fresh->text(), kNewText);
    }
}

QTEST_MAIN(tst_TabActions)
#include "tst_TabActions.moc"
