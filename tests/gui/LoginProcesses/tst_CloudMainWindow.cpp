// The cloud road from the real main window against the bundled service: upload a new document,
// list and download it again, send it to the teacher, delete it, a refused upload, and the box
// folder opened in the file manager.
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "cloudfixture.h"
#include "codeeditor.h"
#include "filesfixture.h"
#include "fileswindow.h"
#include "fileuploadwindow.h"
#include "loggedaction.h"
#include "loginwindow.h"
#include "machineid.h"
#include "recentmanager.h"
#include "tabwidget.h"
#include "talvo.h"
#include "talvoresources.h"
#include "toolbar.h"
#include "mainwindowprobe.h"
#include "windowparts.h"

namespace {

ModalScript::Handler typeName(const QString &name)
{
    return [name](QWidget *w) {
        auto *dialog = qobject_cast<fileUploadWindow *>(w);
        QVERIFY2(dialog, qPrintable(QString::fromLatin1(w->metaObject()->className())));
        dialog->inputName->setText(name);
        QTimer::singleShot(0, dialog->button, &QPushButton::click);
    };
}

ModalScript::Handler press(const QString &row, QPushButton *FilesWindow::*button)
{
    return [row, button](QWidget *w) {
        auto *window = qobject_cast<FilesWindow *>(w);
        QVERIFY2(window, qPrintable(QString::fromLatin1(w->metaObject()->className())));
        const QList<QListWidgetItem *> found = window->list->findItems(row, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(row));
        window->list->setCurrentItem(found.first());
        QTimer::singleShot(0, window->*button, &QPushButton::click);
    };
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_CloudMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cloudRoad();
    void refusedNewUploadUnnamesTheDocument();
    void refusedNewFileThatCannotBeRemovedIsTold();
    void namedDocumentSentIsSavedWithoutItsMark_data();
    void namedDocumentSentIsSavedWithoutItsMark();
    void sendOverAChangedFileAsksFirst_data();
    void sendOverAChangedFileAsksFirst();
    void signedOutRefusesWithoutTouchingTheDocument();
    void talvoBoxOpensTheFolder();
    void talvoBoxFailureIsShown_data();
    void talvoBoxFailureIsShown();

private:
    ServiceProcess m_service;
    std::unique_ptr<CloudFixture> m_fx;
    CodeEditor *current(MainWindow &w) const { return qobject_cast<CodeEditor *>(w.documentTabs()->currentWidget()); }
    QString store() const { return m_fx->home->file(QStringLiteral("Data/recents.json")); }
    QStringList recentPaths() const
    {
        QStringList out;
        for (const RecentEntry &e : recentstore::readEntries(store()).entries)
            out << e.filepath;
        return out;
    }
    // The learner signed in on an earlier run: the main window's silent sign-in takes it.
    void rememberSignIn() const
    {
        QVERIFY(m_fx->home->write(QStringLiteral("Config/token"), "token: " + m_fx->token.toUtf8() + "\n"));
    }
    // Drops the unsaved marks so the window goes without questions.
    static void settle(MainWindow &w)
    {
        for (int i = 0; i < w.documentTabs()->count(); ++i)
            w.documentTabs()->setTabText(i, w.documentTabs()->tabText(i).remove(QLatin1Char('*')));
    }
};

void tst_CloudMainWindow::initTestCase()
{
    talvoInitResources();
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    machineid::setHardwareAddressForTesting(0x001A2B3C4D5EULL);
}

void tst_CloudMainWindow::init()
{
    QVERIFY(m_service.reset());
    m_fx = std::make_unique<CloudFixture>();
    QString why;
    QVERIFY2(m_fx->setUp(m_service, &why), qPrintable(why));
}

void tst_CloudMainWindow::cleanup()
{
    m_fx.reset();
}

void tst_CloudMainWindow::cloudRoad()
{
    rememberSignIn();
    MainWindow w;
    // The silent sign-in is not waited for by the window.
    QTRY_VERIFY_WITH_TIMEOUT(MainWindowProbe::accountPopup(w) && MainWindowProbe::accountPopup(w)->loginOk, 20000);
    QVERIFY(MainWindowProbe::accountToken(w) == m_fx->token); // no token in the log
    w.newFile();
    CodeEditor *first = current(w);
    QVERIFY(first);
    first->setText(QStringLiteral("print('bulut')\r\n"));

    // Upload: the new document becomes a box file; its tab and the recent files say so.
    {
        CloudScript script;
        script.then(typeName(QStringLiteral("odev"))).then(ModalScript::click(QStringLiteral("Tamam")));
        windowPart<ToolBar>(w)->sendCloud->trigger();
        QCOMPARE(script.seen.size(), 2);
        QVERIFY2(script.seen[1].text.startsWith(QStringLiteral("<b>Başarılı!")), qPrintable(script.seen[1].text));
    }
    const QString boxFile = m_fx->box + QStringLiteral("odev.py");
    QCOMPARE(first->filename(), boxFile);
    QCOMPARE(w.documentTabs()->tabText(w.documentTabs()->indexOf(first)), QStringLiteral("odev.py"));
    QVERIFY(!first->isModified()); // as its tab shows
    QCOMPARE(recentPaths().value(0), boxFile);

    // List and download on a machine without the box file: it is written, and the tab that
    // still names it takes its text instead of a second tab of the same file.
    QVERIFY(QFile::remove(boxFile));
    first->setText(QStringLiteral("print('yerel')\n"));
    w.documentTabs()->setTabText(w.documentTabs()->indexOf(first), QStringLiteral("odev.py"));
    w.newFile();
    const int tabs = w.documentTabs()->count();
    {
        CloudScript script;
        script.then(press(QStringLiteral("odev.py"), &FilesWindow::buttonOpen)).then(ModalScript::click(QStringLiteral("Tamam")));
        windowPart<ToolBar>(w)->installCloud->trigger();
        QCOMPARE(script.seen.size(), 2);
        QCOMPARE(script.seen[0].className, QStringLiteral("FilesWindow"));
    }
    QCOMPARE(bytesOf(boxFile), QByteArray("print('bulut')\n"));
    QCOMPARE(w.documentTabs()->count(), tabs);
    QCOMPARE(current(w), first);
    QCOMPARE(first->filename(), boxFile);
    QCOMPARE(first->text(), QStringLiteral("print('bulut')\n"));
    QCOMPARE(w.documentTabs()->tabText(w.documentTabs()->indexOf(first)), QStringLiteral("odev.py"));

    // Send to the teacher: saved in place, asked, stored for the learner's teacher.
    {
        CloudScript script;
        script.then(ModalScript::click(QStringLiteral("Evet"))).then(ModalScript::click(QStringLiteral("Tamam")));
        windowPart<ToolBar>(w)->sendTeacher->trigger();
        QCOMPARE(script.seen.size(), 2);
        QCOMPARE(script.seen[1].text, QStringLiteral("<b>Başarılı!<br></b>odev.py adlı dosya öğretmene gönderildi."));
    }
    const QList<StoredAssignment> stored = storedAssignments(m_service.databasePath());
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().fileName, QStringLiteral("odev.py"));
    QCOMPARE(stored.first().content, QByteArray("print('bulut')\n"));

    // Delete the only cloud file: the list closes itself and nothing opens.
    const int before = w.documentTabs()->count();
    {
        CloudScript script;
        script.then(press(QStringLiteral("odev.py"), &FilesWindow::buttonDel))
            .then(ModalScript::click(QStringLiteral("Evet")))
            .then(ModalScript::click(QStringLiteral("Tamam")));
        windowPart<ToolBar>(w)->installCloud->trigger();
        QCOMPARE(script.seen.size(), 3);
    }
    QCOMPARE(w.documentTabs()->count(), before);
    QVERIFY(productservice::Client(m_service.baseUrl(), 10000).fileList(m_fx->token).files.isEmpty());
    settle(w);
}

void tst_CloudMainWindow::refusedNewUploadUnnamesTheDocument()
{
    rememberSignIn();
    MainWindow w;
    // The silent sign-in is not waited for by the window.
    QTRY_VERIFY_WITH_TIMEOUT(MainWindowProbe::accountPopup(w) && MainWindowProbe::accountPopup(w)->loginOk, 20000);
    QVERIFY(MainWindowProbe::accountToken(w) == m_fx->token); // no token in the log
    w.newFile();
    CodeEditor *editor = current(w);
    QVERIFY(editor);
    editor->setText(QStringLiteral("print(1)\n"));
    const QString tabText = w.documentTabs()->tabText(w.documentTabs()->indexOf(editor));
    QVERIFY(m_service.script(QStringLiteral("file/upload"), 200, R"({"ok":false,"description":"Reddedildi"})"));
    const QStringList recentsBefore = recentPaths();
    CloudScript script;
    script.then(typeName(QStringLiteral("red")))
        .then(ModalScript::click(QStringLiteral("Tamam")))
        .then(ModalScript::reject());
    windowPart<ToolBar>(w)->sendCloud->trigger();
    QCOMPARE(script.seen.size(), 3);
    QVERIFY(editor->filename().isEmpty());
    QVERIFY(!QFileInfo::exists(m_fx->box + QStringLiteral("red.py")));
    QCOMPARE(editor->text(), QStringLiteral("print(1)\n"));
    // The text lives only in its tab now: the tab is marked unsaved.
    QVERIFY2(w.documentTabs()->tabText(w.documentTabs()->indexOf(editor)).contains(QLatin1Char('*')),
             qPrintable(w.documentTabs()->tabText(w.documentTabs()->indexOf(editor))));
    QVERIFY(w.documentTabs()->tabText(w.documentTabs()->indexOf(editor)).startsWith(QString(tabText).remove(QLatin1Char('*'))));
    QCOMPARE(recentPaths(), recentsBefore);

    // A document with its own file keeps it after a refusal.
    const QString own = m_fx->writeOwn(QStringLiteral("kendi.py"), "x\n");
    editor->setFile(own, documentio::DiskState());
    QVERIFY(m_service.script(QStringLiteral("file/upload"), 200, R"({"ok":false,"description":"Reddedildi"})"));
    CloudScript again;
    windowPart<ToolBar>(w)->sendCloud->trigger();
    QCOMPARE(again.seen.size(), 1);
    QCOMPARE(editor->filename(), own);
    QVERIFY(QFileInfo::exists(own));
    settle(w);
}

// The refused new box file cannot be removed (a folder with a file in it took its place while
// the refusal was on screen): the learner sees the path and why, and the document keeps it.
void tst_CloudMainWindow::refusedNewFileThatCannotBeRemovedIsTold()
{
    rememberSignIn();
    MainWindow w;
    // The silent sign-in is not waited for by the window.
    QTRY_VERIFY_WITH_TIMEOUT(MainWindowProbe::accountPopup(w) && MainWindowProbe::accountPopup(w)->loginOk, 20000);
    w.newFile();
    CodeEditor *editor = current(w);
    QVERIFY(editor);
    editor->setText(QStringLiteral("print(1)\n"));
    QVERIFY(m_service.script(QStringLiteral("file/upload"), 200, R"({"ok":false,"description":"Reddedildi"})"));
    const QString boxFile = m_fx->box + QStringLiteral("kalan.py");
    bool swapped = false;
    CloudScript script;
    script.then(typeName(QStringLiteral("kalan")))
        .then([&](QWidget *box) {
            QVERIFY(QFile::remove(boxFile));
            QVERIFY(QDir().mkpath(boxFile + QStringLiteral("/icinde")));
            swapped = true;
            ModalScript::click(QStringLiteral("Tamam"))(box);
        })
        .then(ModalScript::reject())
        .then(ModalScript::click(QStringLiteral("Tamam")));
    windowPart<ToolBar>(w)->sendCloud->trigger();
    QVERIFY(swapped);
    QCOMPARE(script.seen.size(), 4);
    QCOMPARE(script.seen[1].text, QStringLiteral("Reddedildi"));
    QCOMPARE(script.seen[3].icon, QMessageBox::Critical);
    QVERIFY2(script.seen[3].text.contains(boxFile) && script.seen[3].text.contains(QStringLiteral("silinemedi")),
             qPrintable(script.seen[3].text));
    QVERIFY(QFileInfo(boxFile).isDir());
    QCOMPARE(editor->filename(), boxFile);
    QCOMPARE(w.documentTabs()->tabText(w.documentTabs()->indexOf(editor)), QStringLiteral("kalan.py"));
    QCOMPARE(editor->text(), QStringLiteral("print(1)\n"));
    QVERIFY(QDir(boxFile).removeRecursively());
    settle(w);
}

// A changed document with its own file is written over it on the way out, also when the
// service refuses it: its tab shows the file's name without the unsaved mark, as after a save.
void tst_CloudMainWindow::namedDocumentSentIsSavedWithoutItsMark_data()
{
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<bool>("refused");
    QTest::newRow("cloud") << false << false;
    QTest::newRow("cloud, refused") << false << true;
    QTest::newRow("teacher") << true << false;
}

void tst_CloudMainWindow::namedDocumentSentIsSavedWithoutItsMark()
{
    QFETCH(bool, teacher);
    QFETCH(bool, refused);
    rememberSignIn();
    MainWindow w;
    // The silent sign-in is not waited for by the window.
    QTRY_VERIFY_WITH_TIMEOUT(MainWindowProbe::accountPopup(w) && MainWindowProbe::accountPopup(w)->loginOk, 20000);
    const QString own = m_fx->writeOwn(QStringLiteral("kendi.py"), "x = 1\n");
    QVERIFY(w.openFile(own));
    CodeEditor *editor = current(w);
    QVERIFY(editor);
    QCOMPARE(editor->filename(), own);
    editor->setText(QStringLiteral("x = 2\n"));
    QCOMPARE(w.documentTabs()->tabText(w.documentTabs()->indexOf(editor)), QStringLiteral("kendi.py*"));
    if (refused)
        QVERIFY(m_service.script(QStringLiteral("file/upload"), 200, R"({"ok":false,"description":"Reddedildi"})"));
    CloudScript script;
    if (teacher)
        script.then(ModalScript::click(QStringLiteral("Evet")));
    script.then(ModalScript::click(QStringLiteral("Tamam")));
    (teacher ? windowPart<ToolBar>(w)->sendTeacher : windowPart<ToolBar>(w)->sendCloud)->trigger();
    QCOMPARE(script.seen.size(), teacher ? 2 : 1);
    QCOMPARE(script.seen.last().icon, refused ? QMessageBox::Critical : QMessageBox::Information);
    QCOMPARE(bytesOf(own), QByteArray("x = 2\n"));
    QCOMPARE(editor->filename(), own);
    QCOMPARE(w.documentTabs()->tabText(w.documentTabs()->indexOf(editor)), QStringLiteral("kendi.py"));
}

// The save before a send asks as Ctrl+S does when another window or program changed the file:
// a cancelled question sends nothing, and after any answer the tab knows what is on disk.
void tst_CloudMainWindow::sendOverAChangedFileAsksFirst_data()
{
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::newRow("cloud, cancel") << false << QStringLiteral("Vazgeç") << QByteArray("diğer pencere\n");
    QTest::newRow("teacher, cancel") << true << QStringLiteral("Vazgeç") << QByteArray("diğer pencere\n");
    QTest::newRow("cloud, overwrite") << false << QStringLiteral("Üzerine Yaz") << QByteArray("benim\n");
    QTest::newRow("cloud, reload") << false << QStringLiteral("Diskteki Hâli Yükle") << QByteArray("diğer pencere\n");
}

void tst_CloudMainWindow::sendOverAChangedFileAsksFirst()
{
    QFETCH(bool, teacher);
    QFETCH(QString, answer);
    QFETCH(QByteArray, fileAfter);
    rememberSignIn();
    MainWindow w;
    QTRY_VERIFY_WITH_TIMEOUT(MainWindowProbe::accountPopup(w) && MainWindowProbe::accountPopup(w)->loginOk, 20000);
    const QString own = m_fx->writeOwn(QStringLiteral("ortak.py"), "ilk\n");
    QVERIFY(w.openFile(own));
    CodeEditor *editor = current(w);
    QVERIFY(editor);
    editor->setText(QStringLiteral("benim\n"));
    QVERIFY(putFile(own, "diğer pencere\n"));
    const bool sends = answer != QStringLiteral("Vazgeç");
    CloudScript script;
    script.then(ModalScript::click(answer));
    if (sends)
        script.then(ModalScript::click(QStringLiteral("Tamam")));
    (teacher ? windowPart<ToolBar>(w)->sendTeacher : windowPart<ToolBar>(w)->sendCloud)->trigger();
    QVERIFY(!script.seen.isEmpty());
    QVERIFY2(script.seen.first().text.startsWith(QStringLiteral("<b>ortak.py</b> bu sekmede açıldıktan ya da son "
                                                                "kaydedildikten sonra diskte değişti")),
             qPrintable(script.seen.first().text));
    QCOMPARE(script.seen.size(), sends ? 2 : 1);
    QCOMPARE(bytesOf(own), fileAfter);
    QCOMPARE(requestsTo(m_service, "file/upload").size(), sends ? 1 : 0);
    QCOMPARE(requestsTo(m_service, "institution").size(), 0);
    if (!sends) {
        QCOMPARE(editor->text(), QStringLiteral("benim\n"));
        settle(w);
        return;
    }
    QCOMPARE(editor->text().toUtf8(), fileAfter);
    const bool marked = w.documentTabs()->tabText(w.documentTabs()->indexOf(editor)).contains(QLatin1Char('*'));
    QVERIFY(!marked);
    QCOMPARE(editor->isModified(), marked);
    // The tab knows what was written: its next save asks nothing.
    editor->setText(QStringLiteral("son\n"));
    ModalScript none;
    QVERIFY(w.save());
    QCOMPARE(none.seen.size(), 0);
    QCOMPARE(bytesOf(own), QByteArray("son\n"));
}

void tst_CloudMainWindow::signedOutRefusesWithoutTouchingTheDocument()
{
    MainWindow w;
    QVERIFY(MainWindowProbe::accountPopup(w) && !MainWindowProbe::accountPopup(w)->loginOk);
    // Only the popup's sign-in counts, not a token the main window happens to hold.
    w.setAccountToken(m_fx->token);
    w.newFile();
    CodeEditor *editor = current(w);
    editor->setText(QStringLiteral("print(1)\n"));
    const QString tabText = w.documentTabs()->tabText(w.documentTabs()->indexOf(editor));
    CloudScript script;
    windowPart<ToolBar>(w)->sendCloud->trigger();
    windowPart<ToolBar>(w)->sendTeacher->trigger();
    windowPart<ToolBar>(w)->installCloud->trigger();
    QCOMPARE(script.seen.size(), 3);
    QCOMPARE(script.seen[2].text,
             QStringLiteral("Dosyalarınızı Görebilmeniz için sisteme giriş yapmış olmanız gerekmektedir."));
    QVERIFY(editor->filename().isEmpty());
    QCOMPARE(w.documentTabs()->tabText(w.documentTabs()->indexOf(editor)), tabText);
    QVERIFY(m_service.requests().isEmpty() || requestsTo(m_service, "file").isEmpty());
    settle(w);
}

void tst_CloudMainWindow::talvoBoxOpensTheFolder()
{
    // A file manager of the test's own records what it was asked to open.
    const QString bin = m_fx->learnerHome + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(bin));
    const QString record = m_fx->learnerHome + QStringLiteral("/acilan.txt");
    QVERIFY(putFile(bin + QStringLiteral("/xdg-open"),
                    "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > \"" + QFile::encodeName(record) + ".tmp\"\nmv \""
                        + QFile::encodeName(record) + ".tmp\" \"" + QFile::encodeName(record) + "\"\n"));
    QFile::setPermissions(bin + QStringLiteral("/xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The documents folder has a blank in it and does not exist yet: it is made with its parents.
    QVERIFY(putFile(m_fx->learnerHome + QStringLiteral("/.config/user-dirs.dirs"),
                    "XDG_DOCUMENTS_DIR=\"$HOME/Benim Belgelerim\"\n"));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ':' + oldPath);
    {
        MainWindow w;
        windowPart<ToolBar>(w)->talvoBox->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 20000);
    }
    qputenv("PATH", oldPath);
    const QString folder = m_fx->learnerHome + QStringLiteral("/Benim Belgelerim/TalvoKutu");
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(bytesOf(record), "1|" + QFile::encodeName(folder) + "\n");
}

void tst_CloudMainWindow::talvoBoxFailureIsShown_data()
{
    QTest::addColumn<QByteArray>("script"); // empty: no xdg-open on PATH
    QTest::addColumn<QString>("reason");
    QTest::newRow("no program to open folders") << QByteArray("#!/bin/sh\nexit 3\n")
                                                << "xdg-open 3 çıkış koduyla bitti (klasörü açacak bir program bulunamadı).";
    QTest::newRow("xdg-open missing") << QByteArray() << "xdg-open başlatılamadı";
}

void tst_CloudMainWindow::talvoBoxFailureIsShown()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, reason);
    const QString bin = m_fx->learnerHome + QStringLiteral("/bin");
    QVERIFY(QDir().mkpath(bin));
    if (!script.isEmpty()) {
        QVERIFY(putFile(bin + QStringLiteral("/xdg-open"), script));
        QFile::setPermissions(bin + QStringLiteral("/xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QVERIFY(putFile(m_fx->learnerHome + QStringLiteral("/.config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n"));
    const QByteArray oldPath = qgetenv("PATH");
    // xdg-user-dir stays reachable; xdg-open only as the test's own, or not at all.
    const QString plain = m_fx->learnerHome + QStringLiteral("/plainbin");
    QVERIFY(QDir().mkpath(plain));
    QVERIFY(QFile::link(QStringLiteral("/usr/bin/xdg-user-dir"), plain + QStringLiteral("/xdg-user-dir")));
    CloudScript script2;
    {
        MainWindow w;
        qputenv("PATH", QFile::encodeName(bin) + ':' + QFile::encodeName(plain));
        windowPart<ToolBar>(w)->talvoBox->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(script2.seen.size(), 1, 20000);
        qputenv("PATH", oldPath);
    }
    const QString folder = m_fx->learnerHome + QStringLiteral("/Belgeler/TalvoKutu");
    QCOMPARE(script2.seen[0].icon, QMessageBox::Critical);
    const QString text = script2.seen[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("Klasör açılamadı: %1<br>").arg(folder.toHtmlEscaped())), qPrintable(text));
    QVERIFY2(text.contains(reason.toHtmlEscaped()), qPrintable(text));
}

QTEST_MAIN(tst_CloudMainWindow)
#include "tst_CloudMainWindow.moc"
