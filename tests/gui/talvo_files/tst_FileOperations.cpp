// The main window's file operations with real dialogs, answered by the test.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <Qsci/qscilexer.h>

#include <memory>

#include "codeeditor.h"
#include "configuration.h"
#include "documentio.h"
#include "filesfixture.h"
#include "historypopup.h"
#include "loggedaction.h"
#include "hoverbutton.h"
#include "recentmanager.h"
#include "runcontroller.h"
#include "savejournal.h"
#include "startpage.h"
#include "startpagefixture.h"
#include "tabwidget.h"
#include "talvo.h"
#include "talvoresources.h"
#include "testhome.h"
#include "toolbar.h"
#include "mainwindowprobe.h"
#include "windowparts.h"

namespace {

const QString kDefaultTitle = QStringLiteral("TalVo Kod Editörü");
// A save the learner called off is told as such, never as a failure.
const QString kSaveCancelled = QStringLiteral("Kaydetmekten vazgeçildi; dosya kaydedilmedi.");

// Returns the file paths in the order the store holds them. Tests rely on that order: value(0) is
// compared with the file just used, and a whole-list comparison such as QStringList{path} also
// proves that nothing else was recorded.
QStringList recentPaths(const QString &store)
{
    QStringList out;
    for (const RecentEntry &e : recentstore::readEntries(store).entries)
        out << e.filepath;
    return out;
}

// A stand-in for the exam window: only its started flag matters here.
std::unique_ptr<QWidget> examWindow(bool started)
{
    auto w = std::make_unique<QWidget>();
    // The flag is a dynamic property on a plain QWidget, so a test can flip it on the same widget
    // while the main window knows about it. examRefusal() does so to see the refusal lifted and
    // the save still working.
    w->setProperty("isStarted", started);
    return w;
}

} // namespace

// Each test builds its own MainWindow inside the throwaway folders that init() prepares, then
// calls a file operation directly. Dialogs block that call, so the answers are queued in a
// ModalScript beforehand; the script also records what it met in seen, in order, which lets a test
// check both how many dialogs came up and what they said. Results are then compared in four places
// that must agree: the bytes on disk, the tab, the window's title and status bar, and the recent
// files store.
class tst_FileOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newFileTabs();
    void newTabTakesTheKeyboard_data();
    void newTabTakesTheKeyboard();
    void openThroughTheDialog();
    void openDialogCancelled();
    void openBadInput_data();
    void openBadInput();
    void openKeepsTheNameAbsolute();
    void openAFileWhoseSaveWasCut();
    void openSameFileTwiceAndSavedTabStaysClean();
    void oneTabPerFile_data();
    void oneTabPerFile();
    void replacedFileOfAnOpenTab_data();
    void replacedFileOfAnOpenTab();
    void saveWritesByteForByte();
    void saveAsNames_data();
    void saveAsNames();
    void saveAsCancelled();
    void failedSaveOffersSaveAs();
    void failedSaveAsSaysWhyInABox();
    void saveAsStartsInTheBoxAndLeavesTheOldFile();
    void appendedExtensionAsksBeforeReplacing();
    void saveAsOntoTheFileOfAnotherTab_data();
    void saveAsOntoTheFileOfAnotherTab();
    void closingUnsavedTabKeepsItWhenSaveIsCancelled();
    void runSavesTheEditorItRuns();
    void exampleProgram();
    void exampleCancelledAndUnwritable();
    void printToPdf();
    void printCancelled();
    void examRefusal();
    void refreshTitleAndWorkingFolder();
    void closeWithoutTab();
    void historyOpensAChosenFile();
    void startPageHandsOverToTheWindow_data();
    void startPageHandsOverToTheWindow();
    void startPageActionsWithTheWindow();

private:
    // Owns the folder that holds the program's own data, among it the recents file that store()
    // names. It is replaced for each test, so recent entries do not carry over.
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<QTemporaryDir> m_learner; // HOME of the learner
    // The working folder belongs to the whole process, and opening or saving a file moves it. It
    // is kept here so that cleanup() can put it back between tests.
    QString m_oldCwd;
    QByteArray m_oldHome;

    // The folder that file dialogs start in. The Belgeler part comes from the user-dirs.dirs file
    // written in init(), so this path and that line must be changed together.
    QString box() const { return m_learner->path() + QStringLiteral("/Belgeler/TalvoKutu"); }
    // Plain string joining: work("a.py") ends in /calisma/a.py, while work(QString()) gives the
    // folder with its trailing slash. Where a path without the slash is needed, as in comparisons
    // with QDir::currentPath(), callers add chopped(1).
    QString work(const QString &name) const { return m_learner->path() + QStringLiteral("/calisma/") + name; }
    QString store() const { return m_home->file(QStringLiteral("Data/recents.json")); }
    // Gives null when no tab is current or when the current widget is not a CodeEditor. Tests that
    // reach through the result first make sure that a tab is open.
    CodeEditor *current(MainWindow &w) const { return qobject_cast<CodeEditor *>(w.documentTabs()->currentWidget()); }
};

void tst_FileOperations::initTestCase()
{
    talvoInitResources();
    // Both values are read once, before init() first replaces HOME and before a window moves the
    // working folder, so what cleanup() restores is the state the test program was started with.
    m_oldCwd = QDir::currentPath();
    m_oldHome = qgetenv("HOME");
}

void tst_FileOperations::init()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    writeStartSettings();
    // Comes after m_home is set, because store() dereferences it. Without the removal, a store
    // already present could put entries in front of those that a test expects to be alone.
    QFile::remove(store());
    // A learner home whose documents folder is a localised one, as xdg-user-dir reports it.
    m_learner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_learner->isValid());
    // Links in the temporary path are resolved before it becomes HOME, so the environment names
    // the folder by its real path.
    const QString home = QFileInfo(m_learner->path()).canonicalFilePath();
    QVERIFY(QDir().mkpath(home + QStringLiteral("/.config")));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/calisma")));
    // $HOME stands in the file as literal text and is resolved by whatever reads it. The folder
    // name differs from the English Documents on purpose of the checks: a program that assumed
    // Documents would fail the comparisons with box().
    QVERIFY(putFile(home + QStringLiteral("/.config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n"));
    // The environment is set before a test creates its MainWindow, so that the window already
    // finds the learner's folders when it is constructed.
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
}

void tst_FileOperations::cleanup()
{
    // The process leaves the learner's folders first, since a test usually ends with the working
    // folder inside them, and m_learner.reset() below deletes that tree.
    QDir::setCurrent(m_oldCwd);
    qputenv("HOME", m_oldHome);
    qunsetenv("XDG_CONFIG_HOME");
    m_learner.reset();
    m_home.reset();
}

void tst_FileOperations::newFileTabs()
{
    MainWindow w;
    // With no tab open there is nothing to save, so the action starts disabled. The same check at
    // the end of this test shows that the first tab switches it on.
    QVERIFY(!MainWindowProbe::mainToolBar(w)->saveAction->isEnabled());
    w.newFile();
    w.newFile();
    QCOMPARE(w.documentTabs()->count(), 2);
    // A new document carries the star from the start, before a single character is typed. Two
    // unnamed tabs share the same label, so tests tell them apart by index or widget.
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("Program*"));
    QCOMPARE(w.documentTabs()->tabText(1), QStringLiteral("Program*"));
    QCOMPARE(w.documentTabs()->currentIndex(), 1);
    QVERIFY(w.documentTabs()->tabToolTip(1).isEmpty());
    // The window and its tab widget each hand out a current editor. Both have to follow the tab
    // that was just made, otherwise a command would act on another document than the one shown.
    QCOMPARE(w.textPad(), current(w));
    QCOMPARE(w.documentTabs()->textPad(), current(w));
    // Asks for a null name, which is stricter than an empty one: QString("") would pass isEmpty()
    // but fail here.
    QVERIFY(current(w)->filename().isNull());
    QCOMPARE(w.windowTitle(), kDefaultTitle);
    QVERIFY(MainWindowProbe::mainToolBar(w)->saveAction->isEnabled());
    QVERIFY(MainWindowProbe::runButton(w)->isEnabled());
    QVERIFY(!QFileInfo::exists(box()));           // new touches no box folder
    QVERIFY(recentPaths(store()).isEmpty());
}

void tst_FileOperations::newTabTakesTheKeyboard_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Yeni") << QStringLiteral("new");
    QTest::newRow("Aç") << QStringLiteral("open");
    QTest::newRow("Örnek") << QStringLiteral("example");
    QTest::newRow("an open file asked for again") << QStringLiteral("again");
}

// Whatever held the keyboard before (here the run button), the learner types into the tab just
// made or brought forward.
void tst_FileOperations::newTabTakesTheKeyboard()
{
    QFETCH(QString, way);
    QVERIFY(putFile(work(QStringLiteral("a.py")), "x = 1\n"));
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // For "again" the file is opened first and then covered by a new tab, so asking for it a
    // second time has to switch tabs. In the other ways only the unnamed tab exists. Either way
    // the tab called before is the one in front when the operation starts.
    if (way == QLatin1String("again")) {
        QVERIFY(w.openFile(work(QStringLiteral("a.py"))));
        w.newFile();
    } else {
        w.newFile();
    }
    CodeEditor *before = current(w);
    QVERIFY(before);
    windowPart<HoverButton>(w)->setFocus();
    // focusWidget() reports the child that holds or would get the focus in this window, so the
    // check does not depend on the desktop making the window active. The casts give both sides of
    // QCOMPARE one pointer type.
    QCOMPARE(w.focusWidget(), static_cast<const QWidget *>(MainWindowProbe::runButton(w)));
    ModalScript script;
    if (way == QLatin1String("new")) {
        w.newFile();
    } else if (way == QLatin1String("open") || way == QLatin1String("again")) {
        QVERIFY(w.openFile(work(QStringLiteral("a.py"))));
    } else {
        // ornek.py does not exist yet, so no question about replacing a file follows and one
        // answer is enough.
        script.then(ModalScript::choose(work(QStringLiteral("ornek.py"))));
        QVERIFY(w.saveAsExample());
    }
    // Checked before the focus: if no tab had been made or brought forward, the focus check alone
    // could pass on the old editor.
    QVERIFY(current(w) != before);
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(current(w)));
}

void tst_FileOperations::openThroughTheDialog()
{
    QVERIFY(QDir().mkpath(box()));
    const QString path = box() + QStringLiteral("/ödev 'bir'.py");
    // The file has Windows line ends and a non-ASCII letter. The editor is expected to show plain
    // \n line ends, so "print('ş')\r\nx = 1\r\n" on disk becomes "print('ş')\nx = 1\n" in the tab.
    QVERIFY(putFile(path, "print('ş')\r\nx = 1\r\n"));
    MainWindow w;
    ModalScript script;
    script.then(ModalScript::choose(path));
    QVERIFY(w.open(false, QStringLiteral("/yok/bu.py"))); // getPath is ignored without starter
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Aç"));
    // Checks where the dialog started, not merely where the chosen file lay: the box folder is the
    // starting point even though no document was open before.
    QCOMPARE(script.seen[0].directory, box());
    QCOMPARE(script.seen[0].filters, QStringList{QStringLiteral("Python scripts (*.py)")});
    QCOMPARE(w.documentTabs()->count(), 1);
    CodeEditor *editor = current(w);
    QCOMPARE(editor->text(), QStringLiteral("print('ş')\nx = 1\n"));
    QCOMPARE(editor->filename(), path);
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("ödev 'bir'.py"));
    QCOMPARE(w.documentTabs()->tabToolTip(0), path);
    QCOMPARE(w.windowTitle(), path);
    // Opening moves the process's working folder to the folder of the file, so relative paths are
    // resolved beside the opened document from then on.
    QCOMPARE(QDir::currentPath(), box());
    QCOMPARE(recentPaths(store()), QStringList{path});
    QVERIFY(MainWindowProbe::mainToolBar(w)->saveAction->isEnabled());
}

void tst_FileOperations::openDialogCancelled()
{
    MainWindow w;
    ModalScript script;
    script.then(ModalScript::reject());
    QVERIFY(!w.open());
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(w.documentTabs()->count(), 0);
    // Calling off an open leaves the status bar empty, whereas calling off a save as writes
    // kSaveCancelled there. In the first case no work of the learner is at stake.
    QVERIFY(w.mainStatusBar()->currentMessage().isEmpty());
    QVERIFY(QFileInfo(box()).isDir()); // made before the dialog
}

void tst_FileOperations::openBadInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("status");
    // The status column holds only the beginning of each message, since the rest depends on the
    // temporary path. The test therefore uses startsWith() for the status bar and contains() for
    // the box.
    QTest::newRow("not UTF-8") << QStringLiteral("latin1.py") << QStringLiteral("Dosya UTF-8 olarak okunamadı: ");
    QTest::newRow("a folder") << QStringLiteral("klasör") << QStringLiteral("Bu bir klasör");
    QTest::newRow("missing") << QStringLiteral("yok.py") << QStringLiteral("Dosya bulunamadı: ");
}

void tst_FileOperations::openBadInput()
{
    QFETCH(QString, name);
    QFETCH(QString, status);
    // The byte 0xfc is ü in Latin-1 but cannot occur in valid UTF-8, so decoding has to fail. Both
    // this file and the folder are made for each row; the row's name picks which one is opened,
    // and yok.py stays absent.
    QVERIFY(putFile(work(QStringLiteral("latin1.py")), "print('\xfc')\n"));
    QVERIFY(QDir().mkpath(work(QStringLiteral("klasör"))));
    MainWindow w;
    ModalScript script; // the message boxes are read and closed
    // A window left without a tab is nothing to hand over to: the start page stays.
    QVERIFY(!w.open(true, work(name)));
    QCOMPARE(w.documentTabs()->count(), 0);
    QVERIFY2(w.mainStatusBar()->currentMessage().startsWith(status), qPrintable(w.mainStatusBar()->currentMessage()));
    // Said in a box as well, naming the file (and for a file that is not UTF-8, the byte).
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].className, QStringLiteral("QMessageBox"));
    // The box shows rich text, so the expected message and path are escaped in the same way before
    // searching. A path holding & or < would otherwise be looked for in a form the box does not
    // contain.
    QVERIFY2(script.seen[0].text.contains(status.toHtmlEscaped()) && script.seen[0].text.contains(work(name).toHtmlEscaped()),
             qPrintable(script.seen[0].text));
    if (name == QLatin1String("latin1.py"))
        QVERIFY2(script.seen[0].text.contains(QStringLiteral("0xfc")), qPrintable(script.seen[0].text));
    QVERIFY(!MainWindowProbe::mainToolBar(w)->saveAction->isEnabled());
    QVERIFY(QFileInfo(box()).isDir()); // made with starter set, too
    QVERIFY(recentPaths(store()).isEmpty());

    // A window that holds a tab keeps its actions on after a failed open.
    w.newFile();
    // openFile() gives true here although the file could not be read and no tab was added. Its
    // result must not be taken as proof that this file is open; the tab count and the second
    // message box show what happened.
    QVERIFY(w.openFile(work(name)));
    QCOMPARE(w.documentTabs()->count(), 1);
    // Waits instead of comparing at once, because the second box may be recorded only after the
    // event loop has run.
    QTRY_COMPARE(script.seen.size(), 2);
    QVERIFY(MainWindowProbe::mainToolBar(w)->saveAction->isEnabled());
}

// Another window's save of the file was cut half-way (killed): this window opening it reads what
// the learner saved there, not half of it over the old text ("UTF-8 olarak okunamadı … 0xe2"), and
// is told that the save was completed and where the text the file held before went.
void tst_FileOperations::openAFileWhoseSaveWasCut()
{
    const QString file = work(QStringLiteral("yarım.py"));
    // The old text is 9 × 9000 = 81000 bytes and the new one 65535 + 3 + 5 + 36000 = 101543. A cut
    // after 65536 bytes keeps only 0xe2 of the three-byte apostrophe, with old text still behind
    // it, which is what a plain read would stumble over.
    const QByteArray old = QByteArray("eski = 1\n").repeated(9000);
    // The first piece of the new text ends inside a character: the cut leaves half of it.
    const QByteArray saved = QByteArray(65535, 'a') + "\xe2\x80\x99yeni\n" + QByteArray("yeni = 2\n").repeated(4000);
    QVERIFY(putFile(file, old));
    savejournal::Faults faults;
    // The trailing slash is dropped because the path is compared with the result of
    // QDir::cleanPath(), which has none. With the slash the two would differ and the fault would
    // not apply to this folder.
    const QString folder = work(QString()).chopped(1);
    // Reports just the folder of the document as taking no new files, so other folders, such as
    // the one that receives the kept copy, work normally.
    faults.folderTakesNewFiles = [folder](const QString &at) { return QDir::cleanPath(at) != folder; };
    // The hook is asked before each piece with the bytes written so far. At 0 it lets the first
    // piece through; at the next call the count is above 0 and it abandons the write, which leaves
    // the file part new and part old.
    faults.beforePiece = [](qint64 written) { return written > 0 ? savejournal::kAbandon : 0; };
    savejournal::setFaultsForTests(faults);
    QVERIFY(!documentio::writeDocumentBytes(file, saved));
    // The faults are global state. They are cleared before the window opens the file, since
    // completing the cut save needs the very writes that they make fail.
    savejournal::setFaultsForTests({});
    // Guards the setup: the file must be neither the old nor the new text. If the write had failed
    // before the first piece, or had succeeded, the rest of the test would prove nothing about
    // recovery.
    QVERIFY(fileBytes(file) != old && fileBytes(file) != saved);

    MainWindow w;
    ModalScript script;
    QVERIFY(w.open(true, file));
    QCOMPARE(w.documentTabs()->count(), 1);
    QCOMPARE(current(w)->text().toUtf8(), saved);
    // Opening repairs the disk as well as the view: the file itself holds the complete new text
    // before the learner saves again, and the earlier text is found under a separate name in the
    // box folder.
    QCOMPARE(fileBytes(file), saved);
    const QString kept = box() + QStringLiteral("/yarım (kaydedilmeden önceki hâli).py");
    QCOMPARE(fileBytes(kept), old);
    QCOMPARE(script.seen.size(), 1);
    QVERIFY2(script.seen[0].text.contains(QStringLiteral("kaydı yarıda kalmıştı")) && script.seen[0].text.contains(QStringLiteral("kayıt tamamlandı"))
                 && script.seen[0].text.contains(kept.toHtmlEscaped()),
             qPrintable(script.seen[0].text));
    QVERIFY(!script.seen[0].text.contains(QStringLiteral("UTF-8")));
    // Saved again, it asks nothing: the tab knows the file as it is now.
    current(w)->append(QStringLiteral("son = 3\n"));
    QVERIFY(w.save());
    // The count is still 1, so the repair did not leave the tab believing that somebody else had
    // changed the file.
    QCOMPARE(script.seen.size(), 1);
    QVERIFY(fileBytes(file).endsWith("son = 3\n"));
}

void tst_FileOperations::openKeepsTheNameAbsolute()
{
    QVERIFY(putFile(work(QStringLiteral("göreli.py")), "a = 1"));
    QVERIFY(QDir::setCurrent(m_learner->path() + QStringLiteral("/calisma")));
    MainWindow w; // moves the working folder to HOME
    // Set a second time because constructing the window changed it. The relative name below is
    // looked up from here, and without this line it would point into HOME.
    QVERIFY(QDir::setCurrent(m_learner->path() + QStringLiteral("/calisma")));
    QVERIFY(w.open(true, QStringLiteral("göreli.py")));
    CodeEditor *editor = current(w);
    QVERIFY(editor);
    QCOMPARE(editor->filename(), work(QStringLiteral("göreli.py")));
    // A later change of working folder cannot send the save elsewhere.
    QVERIFY(putFile(m_learner->path() + QStringLiteral("/göreli.py"), "başka"));
    // A file of the same relative name now waits in the new working folder. If the editor had kept
    // "göreli.py" as given, the save would land on that one; the last two comparisons show which
    // of the two files was written.
    QDir::setCurrent(m_learner->path());
    editor->setText(QStringLiteral("a = 2"));
    QVERIFY(w.save());
    QCOMPARE(fileBytes(work(QStringLiteral("göreli.py"))), QByteArray("a = 2"));
    QCOMPARE(fileBytes(m_learner->path() + QStringLiteral("/göreli.py")), QByteArray("ba\xC5\x9F\x6B\x61"));
}

void tst_FileOperations::openSameFileTwiceAndSavedTabStaysClean()
{
    QVERIFY(putFile(work(QStringLiteral("a.py")), "\xEF\xBB\xBFx = 1"));
    // An empty file is a valid document: it gets a tab and an empty text like any other, and is
    // not treated as a failed read.
    QVERIFY(putFile(work(QStringLiteral("bos.py")), ""));
    MainWindow w;
    QVERIFY(w.openFile(work(QStringLiteral("a.py"))));
    QVERIFY(w.openFile(work(QStringLiteral("a.py"))));
    QVERIFY(w.openFile(work(QStringLiteral("bos.py"))));
    // Three calls give two tabs, since the second call for a.py finds its tab. Neither label has a
    // star, so loading text into an editor does not count as an edit.
    QCOMPARE(w.documentTabs()->count(), 2);
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("a.py"));
    QCOMPARE(w.documentTabs()->tabText(1), QStringLiteral("bos.py"));
    QCOMPARE(w.documentTabs()->currentIndex(), 1);
    // The byte-order mark is the document's first character, and a save keeps it.
    auto *first = qobject_cast<CodeEditor *>(w.documentTabs()->widget(0));
    // Scintilla counts bytes of UTF-8: 3 for the mark and 5 for "x = 1" make 8. If the mark had
    // been dropped on reading, the length would be 5 and the save below would change the file.
    QCOMPARE(int(first->SendScintilla(QsciScintillaBase::SCI_GETLENGTH)), 8);
    QCOMPARE(first->text(0).right(5), QStringLiteral("x = 1"));
    QVERIFY(current(w)->text().isEmpty());
    w.documentTabs()->setCurrentIndex(0);
    // Saves a tab that was not edited. The file must come out with the same bytes, so merely
    // opening and saving a document leaves it untouched.
    QVERIFY(w.save());
    QCOMPARE(fileBytes(work(QStringLiteral("a.py"))), QByteArray("\xEF\xBB\xBFx = 1"));
    // The same path twice renews its entry instead of adding another.
    QCOMPARE(recentPaths(store()).size(), 2);
}

void tst_FileOperations::oneTabPerFile_data()
{
    // How the file is asked for again, and under which name ("@" is the learner's work folder).
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("name");
    // Each row reaches the same a.py by another entry point or another spelling. Comparing the
    // plain path strings would miss the ones with .. and the link, so the rows demand that the
    // file itself is recognised.
    QTest::newRow("recent popup, same name") << "openFile" << "@/a.py";
    QTest::newRow("through ..") << "openFile" << "@/alt/../a.py";
    QTest::newRow("through a link") << "openFile" << "@/bağ.py";
    QTest::newRow("start page, relative to the working folder") << "open" << "a.py";
    QTest::newRow("Aç dialog, through a link") << "dialog" << "@/bağ.py";
    QTest::newRow("recent popup row") << "history" << "@/alt/../a.py";
    QTest::newRow("command line") << "commandLine" << "@/bağ.py";
    QTest::newRow("cloud download") << "cloud" << "@/a.py";
}

void tst_FileOperations::oneTabPerFile()
{
    QFETCH(QString, way);
    QFETCH(QString, name);
    QVERIFY(QDir().mkpath(work(QStringLiteral("alt"))));
    QVERIFY(putFile(work(QStringLiteral("a.py")), "x = 1\n"));
    QVERIFY(putFile(work(QStringLiteral("b.py")), "y = 2\n"));
    QVERIFY(QFile::link(work(QStringLiteral("a.py")), work(QStringLiteral("bağ.py"))));
    // "@/alt/../a.py" becomes the full path of calisma followed by /alt/../a.py. The "open" row
    // has no @, stays the bare name a.py, and is resolved against the working folder set further
    // down.
    const QString again = QString(name).replace(QLatin1Char('@'), work(QString()).chopped(1));

    MainWindow w;
    QVERIFY(w.openFile(work(QStringLiteral("a.py"))));
    auto *first = current(w);
    // The tab is edited so that it differs from the disk. Were the file loaded again, the text
    // would fall back to "x = 1" and the checks at the end would catch the lost edit.
    first->setText(QStringLiteral("x = 2  # yeni\n"));
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("a.py*"));
    QVERIFY(w.openFile(work(QStringLiteral("b.py"))));
    QCOMPARE(w.documentTabs()->currentIndex(), 1);
    QVERIFY(QDir::setCurrent(work(QString()))); // where b.py's tab has put it
    // The store keeps whole seconds, and a renewed entry keeps its place among entries of the same
    // second: the two files were used before this second, so that a.py's renewal comes first.
    QVERIFY(putFile(store(), storeBytes({{QStringLiteral("b.py"), work(QStringLiteral("b.py")), QStringLiteral("01/01/2024 10:00:01")},
                                         {QStringLiteral("a.py"), work(QStringLiteral("a.py")), QStringLiteral("01/01/2024 10:00:00")}})));

    ModalScript script;
    if (way == QLatin1String("openFile")) {
        QVERIFY(w.openFile(again));
    } else if (way == QLatin1String("open")) {
        QVERIFY(w.open(true, again));
    } else if (way == QLatin1String("dialog")) {
        script.then(ModalScript::choose(again));
        QVERIFY(w.open());
    } else if (way == QLatin1String("history")) {
        // The store is replaced by a single entry that spells the path through alt/.., so the
        // popup has exactly one row and clicking it asks for the file under that name.
        QVERIFY(putFile(store(), storeBytes({{QStringLiteral("a.py"), again, QStringLiteral("01/01/2024 10:00:00")}})));
        script.then([](QWidget *d) {
            auto *popup = qobject_cast<HistoryPopup *>(d);
            QVERIFY(popup);
            QCOMPARE(popup->lw_recent->count(), 1);
            clickRow(popup->lw_recent, popup->lw_recent->item(0));
        });
        w.history();
    } else if (way == QLatin1String("commandLine")) {
        // The start page opens the argument during its construction, so handedOver() can be asked
        // straight away. The window is hidden again because handing over shows it.
        StartPage page(&w, {QStringLiteral("talvo"), again});
        QVERIFY(page.handedOver());
        w.hide();
    } else if (way == QLatin1String("cloud")) {
        // A tab with unsaved edits keeps them when the learner says so.
        script.then(ModalScript::click(QStringLiteral("Hayır")));
        w.openCloudFile(again);
    }

    // The same checks hold for all the ways above: still two tabs, the first one in front with its
    // unsaved text, and its original name kept instead of the spelling used to ask for it.
    QCOMPARE(w.documentTabs()->count(), 2);
    QCOMPARE(current(w), first);
    QCOMPARE(w.textPad(), first);
    QCOMPARE(w.documentTabs()->textPad(), first);
    QCOMPARE(first->filename(), work(QStringLiteral("a.py")));
    QCOMPARE(first->text(), QStringLiteral("x = 2  # yeni\n"));
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("a.py*"));
    QCOMPARE(w.windowTitle(), work(QStringLiteral("a.py")));
    // The renewed entry is listed first and under the tab's own path. value(0) gives an empty
    // string for an empty store, so a missing entry fails the comparison instead of stopping the
    // program.
    QCOMPARE(recentPaths(store()).value(0), work(QStringLiteral("a.py")));
    QVERIFY(w.save());
    QCOMPARE(fileBytes(work(QStringLiteral("a.py"))), QByteArray("x = 2  # yeni\n"));
    w.documentTabs()->setTabText(1, QStringLiteral("b.py"));
}

void tst_FileOperations::replacedFileOfAnOpenTab_data()
{
    // A file that is open in a tab is written anew (a cloud download, the example program):
    // the tab takes the new text, after asking when it holds unsaved edits.
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("answer"); // to the question about the edits; empty: none asked
    QTest::addColumn<bool>("takesNewText");
    QTest::newRow("download, clean tab") << "cloud" << false << QString() << true;
    QTest::newRow("download, edits dropped on Evet") << "cloud" << true << "Evet" << true;
    QTest::newRow("download, edits kept on Hayır") << "cloud" << true << "Hayır" << false;
    QTest::newRow("example, clean tab") << "example" << false << QString() << true;
    QTest::newRow("example, edits kept on Hayır") << "example" << true << "Hayır" << false;
}

void tst_FileOperations::replacedFileOfAnOpenTab()
{
    QFETCH(QString, way);
    QFETCH(bool, edited);
    QFETCH(QString, answer);
    QFETCH(bool, takesNewText);
    const bool cloud = way == QLatin1String("cloud");
    // The two ways use different folders: the download lies in the box folder, the example in the
    // place that saveAsExample() proposes, under Documents.
    const QString path = cloud ? box() + QStringLiteral("/odev.py")
                               : m_learner->path() + QStringLiteral("/Documents/TalvoKutu/merhabadunya.py");
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(putFile(path, "eski = 1\n"));
    const QString newText = cloud ? QStringLiteral("print('bulut')\n") : documentio::exampleText;

    MainWindow w;
    QVERIFY(w.openFile(path));
    // Puts another tab in front, so the later check that tab is current also proves that the
    // replaced file's tab was brought forward.
    w.newFile();
    auto *tab = qobject_cast<CodeEditor *>(w.documentTabs()->widget(0));
    if (edited)
        tab->setText(QStringLiteral("eski = 2\n"));
    // Read after the optional edit: it is "eski = 2\n" for an edited tab and "eski = 1\n"
    // otherwise. In the rows answered with Hayır the tab must still hold exactly this.
    const QString oldText = tab->text();

    ModalScript script;
    if (cloud) {
        // The file is already new on disk when the window hears of it, as openCloudFile() is only
        // given a path. The path is passed with /./ in it, so the tab has to be found despite the
        // different spelling.
        QVERIFY(putFile(path, newText.toUtf8())); // what the download wrote
    } else {
        // Qt's own question about replacing the file would open inside this answer, where the
        // script cannot reach it: the learner's "Yes" to it is taken as given.
        script.then([path](QWidget *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            QVERIFY(dialog);
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            ModalScript::acceptAs(path)(d);
        });
    }
    if (!answer.isEmpty())
        script.then(ModalScript::click(answer));
    if (cloud)
        w.openCloudFile(QFileInfo(path).path() + QStringLiteral("/./odev.py"));
    else
        QVERIFY(w.saveAsExample());

    const QString question = QStringLiteral("<b>%1</b> sekmesinde kaydedilmemiş değişiklikler var.<br><br>"
                                            "Dosyanın yeni hâli yüklensin mi ? (Değişiklikler kaybolur.)")
                                 .arg(QFileInfo(path).fileName());
    // Only boxes with this exact question are counted. In the example rows seen also holds the
    // save dialog, so its plain size would not tell whether the question was asked.
    int asked = 0;
    for (const ModalScript::Seen &seen : script.seen)
        asked += seen.text == question ? 1 : 0;
    QCOMPARE(asked, answer.isEmpty() ? 0 : 1);
    QCOMPARE(w.documentTabs()->count(), 2);
    QCOMPARE(current(w), tab);
    QCOMPARE(w.textPad(), tab);
    QCOMPARE(tab->text(), takesNewText ? newText : oldText);
    const QString name = QFileInfo(path).fileName();
    // The star remains only in the rows where an edited tab refused the new text. Taking the new
    // text makes the tab clean, because it then equals the file.
    QCOMPARE(w.documentTabs()->tabText(0), takesNewText || !edited ? name : name + QLatin1Char('*'));
    // The answer decides about the tab alone. Even after Hayır the file on disk keeps the new
    // text, and the edits exist only in the editor until they are saved.
    QCOMPARE(fileBytes(path), newText.toUtf8());
    QCOMPARE(recentPaths(store()).value(0), path);
    // Removes the star from the labels, so that the window can close at the end of the test
    // without asking about unsaved text.
    for (int i = 0; i < w.documentTabs()->count(); ++i)
        w.documentTabs()->setTabText(i, QStringLiteral("x"));
}

void tst_FileOperations::saveWritesByteForByte()
{
    QVERIFY(putFile(work(QStringLiteral("a.py")), "eski"));
    MainWindow w;
    QVERIFY(w.openFile(work(QStringLiteral("a.py"))));
    CodeEditor *editor = current(w);
    // The text mixes a \r\n with letters outside ASCII. The save must pass the line end through as
    // it is and write UTF-8: ı as C4 B1, ğ as C4 9F and ş as C5 9F, with no newline added at the
    // end.
    editor->setText(QStringLiteral("# ığ\r\nprint(\"ş\")"));
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("a.py*"));
    QVERIFY(w.save());
    QCOMPARE(fileBytes(work(QStringLiteral("a.py"))), QByteArray("# \xC4\xB1\xC4\x9F\r\nprint(\"\xC5\x9F\")"));
    QCOMPARE(w.mainStatusBar()->currentMessage(), work(QStringLiteral("a.py")) + QStringLiteral(" kaydedildi"));
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("a.py"));
    QCOMPARE(recentPaths(store()), QStringList{work(QStringLiteral("a.py"))});
    // Hidden files are listed too, so a temporary or journal file left beside the document would
    // show up here as a second entry.
    QCOMPARE(QDir(work(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.py")});
}

void tst_FileOperations::saveAsNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("saved");
    // The rule the rows pin down is that a name not ending in exactly ".py" gets it appended. Case
    // counts and nothing is replaced, so Deneme.PY becomes Deneme.PY.py and a.pyw becomes
    // a.pyw.py.
    QTest::newRow("no extension") << QStringLiteral("deneme") << QStringLiteral("deneme.py");
    QTest::newRow("capital PY") << QStringLiteral("Deneme.PY") << QStringLiteral("Deneme.PY.py");
    QTest::newRow("pyw") << QStringLiteral("a.pyw") << QStringLiteral("a.pyw.py");
    // (Qt's own dialog reads double quotes as a list of names; the file layer takes them, see its test.)
    QTest::newRow("blanks, quotes, Turkish") << QStringLiteral("ödev 'bir' çığ.py") << QStringLiteral("ödev 'bir' çığ.py");
}

void tst_FileOperations::saveAsNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, saved);
    MainWindow w;
    w.newFile();
    current(w)->setText(QStringLiteral("print(1)\r\n"));
    ModalScript script;
    script.then(ModalScript::choose(work(chosen)));
    QVERIFY(w.save()); // a new document goes through save as
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Kaydet"));
    QCOMPARE(script.seen[0].directory, box());
    // No name is proposed for a new document; the learner has to type one. The example program
    // differs, as its dialog comes with merhabadunya.py filled in.
    QVERIFY(script.seen[0].fileName.isEmpty());
    QCOMPARE(script.seen[0].filters, QStringList{QStringLiteral("Python scripts (*.py)")});
    // From here on the checks use the completed name and not the one typed, so the file, editor,
    // tab, title, status bar and recent list must all agree on the added extension.
    const QString path = work(saved);
    QCOMPARE(fileBytes(path), QByteArray("print(1)\r\n"));
    QCOMPARE(current(w)->filename(), path);
    QCOMPARE(w.documentTabs()->tabText(0), saved);
    QCOMPARE(w.windowTitle(), path);
    QCOMPARE(QDir::currentPath(), work(QString()).chopped(1));
    QCOMPARE(w.mainStatusBar()->currentMessage(), path + QStringLiteral(" kaydedildi"));
    QCOMPARE(recentPaths(store()), QStringList{path});
}

void tst_FileOperations::saveAsCancelled()
{
    MainWindow w;
    w.newFile();
    current(w)->setText(QStringLiteral("kaybolmasın"));
    ModalScript script;
    script.then(ModalScript::reject());
    QVERIFY(!w.saveAs());
    // The message is the one for a cancelled save. The tab keeps its text, its star and its
    // missing name, so the learner can simply try again.
    QCOMPARE(w.mainStatusBar()->currentMessage(), kSaveCancelled);
    QVERIFY(current(w)->filename().isEmpty());
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("Program*"));
    QCOMPARE(current(w)->text(), QStringLiteral("kaybolmasın"));
    QVERIFY(QFileInfo(box()).isDir());
}

void tst_FileOperations::failedSaveOffersSaveAs()
{
    QVERIFY(QDir().mkpath(work(QStringLiteral("gidecek"))));
    QVERIFY(putFile(work(QStringLiteral("gidecek/a.py")), "eski"));
    MainWindow w;
    QVERIFY(w.openFile(work(QStringLiteral("gidecek/a.py"))));
    current(w)->setText(QStringLiteral("yeni metin"));
    // Taking the whole folder away makes the write fail whatever rights the test runs with, which
    // removing write permission would not do for an administrator.
    QVERIFY(QDir(work(QStringLiteral("gidecek"))).removeRecursively());

    // The write fails: its reason is said in a box the learner answers (not only in the status
    // bar behind the save dialog), then save as is offered; cancelling it keeps the tab.
    QString statusAtDialog;
    ModalScript script;
    // The status bar is read inside the second answer, while the save dialog is still open. Once
    // that dialog is cancelled, the failure reason is replaced by kSaveCancelled and could no
    // longer be checked from outside.
    script.then(ModalScript::click(QStringLiteral("Tamam"))).then([&w, &statusAtDialog](QWidget *d) {
        statusAtDialog = w.mainStatusBar()->currentMessage();
        ModalScript::reject()(d);
    });
    QVERIFY(!w.save());
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(script.seen[0].icon, QMessageBox::Warning);
    QVERIFY2(script.seen[0].text.startsWith(QStringLiteral("Dosya kaydedilemedi.<br><br>Kaydedilemedi, klasör bulunamadı: ")),
             qPrintable(script.seen[0].text));
    QVERIFY(script.seen[0].text.contains(QStringLiteral("kayıt penceresi açılacak")));
    QCOMPARE(script.seen[1].title, QStringLiteral("Kaydet"));
    QVERIFY2(statusAtDialog.startsWith(QStringLiteral("Kaydedilemedi, klasör bulunamadı: ")), qPrintable(statusAtDialog));
    QCOMPARE(w.mainStatusBar()->currentMessage(), kSaveCancelled);
    // After a failed write and a cancelled dialog the tab still points to the old path and has its
    // star. Nothing may look saved, since the editor now holds the only copy of the text.
    QCOMPARE(current(w)->filename(), work(QStringLiteral("gidecek/a.py")));
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("a.py*"));
    QCOMPARE(current(w)->text(), QStringLiteral("yeni metin"));

    // Chosen elsewhere, the text reaches a file and the tab moves to it.
    ModalScript again;
    again.then(ModalScript::click(QStringLiteral("Tamam"))).then(ModalScript::choose(work(QStringLiteral("kurtarildi.py"))));
    // The folder is still missing, so this save fails first in the same way and needs the same two
    // steps: the warning is closed, then a place is chosen.
    QVERIFY(w.save());
    QCOMPARE(fileBytes(work(QStringLiteral("kurtarildi.py"))), QByteArray("yeni metin"));
    QCOMPARE(current(w)->filename(), work(QStringLiteral("kurtarildi.py")));
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("kurtarildi.py"));
}

// A save as whose write fails says why in a box; the tab keeps its text and its name.
void tst_FileOperations::failedSaveAsSaysWhyInABox()
{
    QVERIFY(QDir().mkpath(work(QStringLiteral("gidecek"))));
    QVERIFY(putFile(work(QStringLiteral("gidecek/a.py")), "eski"));
    MainWindow w;
    w.newFile();
    current(w)->setText(QStringLiteral("yeni metin"));
    ModalScript script;
    // The folder goes while the program asks about replacing the file in it.
    script.then(ModalScript::choose(work(QStringLiteral("gidecek/a"))))
        .then([this](QWidget *box) {
            // Runs while the question is on screen, after the name was accepted and before
            // anything is written. The folder therefore still exists when the program looks for
            // gidecek/a.py and is gone when it writes.
            QVERIFY(QDir(work(QStringLiteral("gidecek"))).removeRecursively());
            ModalScript::click(QStringLiteral("Evet"))(box);
        })
        .then(ModalScript::click(QStringLiteral("Tamam")));
    QVERIFY(!w.saveAs());
    // The three entries are the save dialog, the question about replacing the file, and the
    // warning with the reason.
    QCOMPARE(script.seen.size(), 3);
    QCOMPARE(script.seen[2].icon, QMessageBox::Warning);
    QVERIFY2(script.seen[2].text.startsWith(QStringLiteral("Dosya kaydedilemedi.<br><br>Kaydedilemedi, klasör bulunamadı: ")),
             qPrintable(script.seen[2].text));
    // After a failed save the box announces that a save dialog will open; a failed save as must
    // not, because no second dialog follows here.
    QVERIFY(!script.seen[2].text.contains(QStringLiteral("kayıt penceresi")));
    QVERIFY(current(w)->filename().isEmpty());
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("Program*"));
    QCOMPARE(current(w)->text(), QStringLiteral("yeni metin"));
}

void tst_FileOperations::saveAsStartsInTheBoxAndLeavesTheOldFile()
{
    QVERIFY(putFile(work(QStringLiteral("eski.py")), "ilk"));
    MainWindow w;
    QVERIFY(w.openFile(work(QStringLiteral("eski.py"))));
    current(w)->setText(QStringLiteral("ikinci"));
    ModalScript script;
    script.then(ModalScript::choose(box() + QStringLiteral("/yeni.py")));
    QVERIFY(w.saveAs());
    // Save as starts in the box folder and without a name even though the open document lives
    // elsewhere and already has one.
    QCOMPARE(script.seen[0].directory, box());
    QVERIFY(script.seen[0].fileName.isEmpty());
    // The old file keeps the text it had on disk. The edit goes only to the new file, so save as
    // works as a copy and the tab moves on to it.
    QCOMPARE(fileBytes(work(QStringLiteral("eski.py"))), QByteArray("ilk"));
    QCOMPARE(fileBytes(box() + QStringLiteral("/yeni.py")), QByteArray("ikinci"));
    QCOMPARE(current(w)->filename(), box() + QStringLiteral("/yeni.py"));
    // The tab names the file it now stands for, its tooltip too.
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("yeni.py"));
    QCOMPARE(w.documentTabs()->tabToolTip(0), box() + QStringLiteral("/yeni.py"));
    QCOMPARE(w.windowTitle(), box() + QStringLiteral("/yeni.py"));
    QCOMPARE(QDir::currentPath(), box());
}

void tst_FileOperations::appendedExtensionAsksBeforeReplacing()
{
    QVERIFY(putFile(work(QStringLiteral("not.py")), "önemli"));
    MainWindow w;
    w.newFile();
    current(w)->setText(QStringLiteral("yeni"));
    {
        ModalScript script;
        // The dialog is given "not", which does not exist, so it has nothing to warn about. Only
        // after ".py" is added does the name meet the existing not.py, and the program must ask
        // that question itself.
        script.then(ModalScript::choose(work(QStringLiteral("not")))).then(ModalScript::click(QStringLiteral("Hayır")));
        QVERIFY(!w.saveAs());
        QCOMPARE(script.seen.size(), 2);
        QCOMPARE(script.seen[1].text, QStringLiteral("<b>not.py</b> zaten var.<br><br>Üzerine yazılsın mı ?"));
        // Declining leaves the file's bytes alone and counts as a cancelled save: the result is
        // false, the message is kSaveCancelled and the tab stays unnamed.
        QCOMPARE(fileBytes(work(QStringLiteral("not.py"))), QByteArray("\xC3\xB6nemli"));
        QCOMPARE(w.mainStatusBar()->currentMessage(), kSaveCancelled);
        QVERIFY(current(w)->filename().isEmpty());
    }
    ModalScript script;
    script.then(ModalScript::choose(work(QStringLiteral("not")))).then(ModalScript::click(QStringLiteral("Evet")));
    QVERIFY(w.saveAs());
    QCOMPARE(fileBytes(work(QStringLiteral("not.py"))), QByteArray("yeni"));
}

void tst_FileOperations::saveAsOntoTheFileOfAnotherTab_data()
{
    // Whether the other tab of the file has unsaved changes, and the answer to the question then.
    QTest::addColumn<bool>("otherUnsaved");
    QTest::addColumn<QString>("answer");
    QTest::newRow("other tab saved") << false << QString();
    QTest::newRow("other tab unsaved, dropped") << true << QStringLiteral("Evet");
    QTest::newRow("other tab unsaved, kept") << true << QStringLiteral("Hayır");
}

// Two tabs of one file would each save over the other: the tab saved as takes the file alone.
void tst_FileOperations::saveAsOntoTheFileOfAnotherTab()
{
    QFETCH(bool, otherUnsaved);
    QFETCH(QString, answer);
    QVERIFY(putFile(work(QStringLiteral("a.py")), "eski\n"));
    MainWindow w;
    QVERIFY(w.openFile(work(QStringLiteral("a.py"))));
    // A QPointer turns null when the editor is destroyed. That lets the end of the test ask
    // whether the other tab's editor is gone without touching freed memory.
    QPointer<CodeEditor> other = current(w);
    if (otherUnsaved)
        other->setText(QStringLiteral("öteki\n"));
    w.newFile();
    CodeEditor *mine = current(w);
    mine->setText(QStringLiteral("yeni\n"));
    QCOMPARE(w.documentTabs()->count(), 2);

    // Named without ".py", so that the dialog itself asks nothing and the program asks first.
    ModalScript script;
    script.then(ModalScript::choose(work(QStringLiteral("a")))).then(ModalScript::click(QStringLiteral("Evet")));
    if (!answer.isEmpty())
        script.then(ModalScript::click(answer));
    const bool kept = answer == QStringLiteral("Hayır");
    // saveAs() succeeds unless the learner keeps the other tab. The expected dialogs are the save
    // dialog and the question about replacing, plus a third box only when the other tab has edits
    // to lose.
    QCOMPARE(w.saveAs(), !kept);
    QCOMPARE(script.seen.size(), answer.isEmpty() ? 2 : 3);
    QCOMPARE(script.seen[1].text, QStringLiteral("<b>a.py</b> zaten var.<br><br>Üzerine yazılsın mı ?"));
    if (!answer.isEmpty())
        QCOMPARE(script.seen[2].text, QStringLiteral("<b>a.py</b> başka bir sekmede de açık ve o sekmede kaydedilmemiş "
                                                     "değişiklikler var.<br><br>O sekme kapatılıp dosyanın üzerine "
                                                     "yazılsın mı ? (O sekmedeki değişiklikler kaybolur.)"));
    QCOMPARE(current(w), mine);
    if (kept) {
        // The file still holds its old text after Hayır, so the question about the other tab is
        // settled before anything is written.
        QCOMPARE(fileBytes(work(QStringLiteral("a.py"))), QByteArray("eski\n"));
        QCOMPARE(w.documentTabs()->count(), 2);
        QCOMPARE(other->text(), QStringLiteral("öteki\n"));
        QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("a.py*"));
        QVERIFY(mine->filename().isEmpty());
        QCOMPARE(w.mainStatusBar()->currentMessage(), kSaveCancelled);
        return;
    }
    QCOMPARE(fileBytes(work(QStringLiteral("a.py"))), QByteArray("yeni\n"));
    // The other tab is closed and the saved one moves from index 1 to 0, which is why the label is
    // looked up at 0.
    QCOMPARE(w.documentTabs()->count(), 1);
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("a.py"));
    QCOMPARE(mine->filename(), work(QStringLiteral("a.py")));
    QCOMPARE(w.textPad(), mine);
    QTRY_VERIFY(!other); // its editor goes with the tab
}

void tst_FileOperations::closingUnsavedTabKeepsItWhenSaveIsCancelled()
{
    MainWindow w;
    w.newFile();
    current(w)->setText(QStringLiteral("print('merhaba')"));
    ModalScript script;
    // Evet only leads to the save dialog; cancelling that must also call off the closing. Treating
    // the answer as permission to close would throw away the only copy of the text.
    script.then(ModalScript::click(QStringLiteral("Evet"))).then(ModalScript::reject());
    w.closeFile();
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(script.seen[0].text, QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"));
    QCOMPARE(script.seen[1].title, QStringLiteral("Kaydet"));
    QCOMPARE(w.documentTabs()->count(), 1);
    QCOMPARE(current(w)->text(), QStringLiteral("print('merhaba')"));

    // Saved through the question, the tab goes.
    ModalScript save;
    save.then(ModalScript::click(QStringLiteral("Evet"))).then(ModalScript::choose(work(QStringLiteral("m.py"))));
    w.closeFile();
    QCOMPARE(w.documentTabs()->count(), 0);
    QCOMPARE(fileBytes(work(QStringLiteral("m.py"))), QByteArray("print('merhaba')"));
    // Closing the last tab returns the window to its state at start: the default title and a
    // disabled save action.
    QCOMPARE(w.windowTitle(), kDefaultTitle);
    QVERIFY(!MainWindowProbe::mainToolBar(w)->saveAction->isEnabled());
}

void tst_FileOperations::runSavesTheEditorItRuns()
{
    // The run is handed an editor that is not the current tab: that editor's text reaches its
    // file, the current tab's unsaved text stays unsaved.
    QVERIFY(putFile(work(QStringLiteral("a.py")), "eski a\n"));
    QVERIFY(putFile(work(QStringLiteral("b.py")), "eski b\n"));
    MainWindow w;
    QVERIFY(w.openFile(work(QStringLiteral("a.py"))));
    const QPointer<CodeEditor> a = current(w);
    QVERIFY(w.openFile(work(QStringLiteral("b.py"))));
    const QPointer<CodeEditor> b = current(w);
    QVERIFY(a && b && a != b);
    a->setText(QStringLiteral("yeni a\n"));
    b->setText(QStringLiteral("yeni b\n"));
    // Brings a.py forward again, so that the current tab and the editor handed to run() differ. A
    // run that saved whatever is current would write the wrong file.
    w.documentTabs()->setCurrentWidget(a);
    QCOMPARE(w.textPad(), a.data());

    auto *run = w.findChild<RunController *>();
    QVERIFY(run);
    QStringList commands;
    // Takes the place of starting a real console: the command is recorded and true reports a
    // successful start. The unnamed second parameter, a place for text, is left unused.
    run->startConsoleForTesting = [&commands](const QString &command, QString *) {
        commands << command;
        return true;
    };
    ModalScript script; // the checker pass may say in a box that it could not run
    run->run(b);
    // These checks need no waiting, since the save happens inside run() before it returns. The
    // command is the part that arrives later.
    QCOMPARE(fileBytes(work(QStringLiteral("b.py"))), QByteArray("yeni b\n"));
    QCOMPARE(fileBytes(work(QStringLiteral("a.py"))), QByteArray("eski a\n"));
    QCOMPARE(w.documentTabs()->tabText(w.documentTabs()->indexOf(a)), QStringLiteral("a.py*"));
    QCOMPARE(run->runEditor(), b.data());
    // The console starts once the checker (off the GUI thread) has started.
    QTRY_COMPARE_WITH_TIMEOUT(commands.size(), 1, 30000);
    QVERIFY2(commands.first().contains(QStringLiteral("b.py")), qPrintable(commands.first()));
}

void tst_FileOperations::exampleProgram()
{
    MainWindow w;
    // The proposal lies under Documents, while box() lies under Belgeler. The two folders are
    // separate in this setup, so the test can tell which one is used for what.
    const QString proposed = m_learner->path() + QStringLiteral("/Documents/TalvoKutu/merhabadunya.py");
    QVERIFY(QDir().mkpath(QFileInfo(proposed).path()));
    ModalScript script;
    script.then(ModalScript::acceptAs(proposed)); // the proposal as it is
    QVERIFY(w.saveAsExample());
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Kaydet"));
    QCOMPARE(script.seen[0].directory, QFileInfo(proposed).path());
    QCOMPARE(script.seen[0].fileName, QStringLiteral("merhabadunya.py"));
    // Compares the raw bytes on disk, while the editor's text is compared further down as
    // characters. Together they catch an encoding slip in either the write or the read.
    QCOMPARE(fileBytes(proposed), QByteArray::fromHex("7072696E7428224D6572686162612044C3BC6E79612229"));
    QCOMPARE(w.documentTabs()->count(), 1);
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("merhabadunya.py"));
    QCOMPARE(current(w)->text(), QStringLiteral("print(\"Merhaba Dünya\")"));
    QCOMPARE(current(w)->filename(), proposed);
    QCOMPARE(w.textPad(), current(w));
    QCOMPARE(w.mainStatusBar()->currentMessage(), proposed + QStringLiteral(" kaydedildi"));
    QCOMPARE(recentPaths(store()), QStringList{proposed});
    QVERIFY(MainWindowProbe::mainToolBar(w)->saveAction->isEnabled());
    // The box folder lives in the documents folder that the system names, not under Documents.
    QVERIFY(QFileInfo(box()).isDir());

    // An existing file chosen again gets the example text; a bare name gets ".py".
    QVERIFY(putFile(work(QStringLiteral("deneme.py")), "eski"));
    ModalScript again;
    again.then(ModalScript::choose(work(QStringLiteral("deneme")))).then(ModalScript::click(QStringLiteral("Evet")));
    QVERIFY(w.saveAsExample());
    QCOMPARE(fileBytes(work(QStringLiteral("deneme.py"))), documentio::exampleText.toUtf8());
    QCOMPARE(current(w)->text(), documentio::exampleText);
}

void tst_FileOperations::exampleCancelledAndUnwritable()
{
    MainWindow w;
    {
        ModalScript script;
        script.then(ModalScript::reject());
        QVERIFY(!w.saveAsExample());
        QCOMPARE(w.documentTabs()->count(), 0);
        // A cancelled example leaves no message, unlike a cancelled save as: no document of the
        // learner was waiting to be saved.
        QVERIFY(w.mainStatusBar()->currentMessage().isEmpty());
    }
    // The name with ".py" added names a folder: the write fails; a line, no tab, no message.
    QVERIFY(QDir().mkpath(work(QStringLiteral("engel.py"))));
    // Capturing starts before the call and the text is taken right after it, so it holds what
    // saveAsExample() printed and not the output of the checks.
    StdoutCapture out;
    ModalScript script;
    script.then(ModalScript::choose(work(QStringLiteral("engel")))).then(ModalScript::click(QStringLiteral("Evet")));
    const bool result = w.saveAsExample();
    const QByteArray printed = out.text();
    QVERIFY(!result);
    QCOMPARE(script.seen.size(), 2);
    // The message must begin a line, either the first one or one after other output. The compared
    // text stops before the ö, so the check needs only ASCII characters.
    QVERIFY2(printed.contains("\nKaydedilemedi, bu bir klas") || printed.startsWith("Kaydedilemedi, bu bir klas"), printed.constData());
    QCOMPARE(w.documentTabs()->count(), 0);
    QVERIFY(w.mainStatusBar()->currentMessage().isEmpty());
}

void tst_FileOperations::printToPdf()
{
    QVERIFY(putFile(work(QStringLiteral("yaz.py")), "print('yazdır')\n"));
    MainWindow w;
    QVERIFY(w.openFile(work(QStringLiteral("yaz.py"))));
    CodeEditor *editor = current(w);
    // Printing changes the editor's style for a while, so the size is noted beforehand to see
    // whether it is put back. Style 0 of the lexer serves as the sample.
    const int editingSize = editor->lexer()->font(0).pointSize();
    QVERIFY(editingSize != 10);
    const QString pdf = work(QStringLiteral("çıktı.pdf"));
    QString firstFile;
    ModalScript script;
    script.then([pdf, &firstFile](QWidget *d) {
        auto *dialog = qobject_cast<QPrintDialog *>(d);
        QVERIFY(dialog);
        // Read while the dialog is open, since the printer belongs to it. An empty name shows that
        // no output file was set in advance.
        firstFile = dialog->printer()->outputFileName();
        // Types the target into the print dialog's own file name field, as a learner printing to a
        // file would. The field is found by its object name, which ties this step to Qt's print
        // dialog on this platform.
        dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(pdf);
        dialog->accept();
    });
    w.onPrint();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Print"));
    QVERIFY(firstFile.isEmpty());
    QVERIFY(fileBytes(pdf).startsWith("%PDF"));
    // Back in the editing style: its own size, autocompletion and folding on.
    QCOMPARE(editor->lexer()->font(0).pointSize(), editingSize);
    QVERIFY(editor->autoCompletionSource() != QsciScintilla::AcsNone);
    QVERIFY(editor->folding() != QsciScintilla::NoFoldStyle);

    // A second print starts from a new printer; an empty document prints too.
    editor->setText(QString());
    const QString pdf2 = work(QStringLiteral("bos.pdf"));
    // Starts as "?" so that the later isEmpty() check can pass only if the answer ran and read the
    // name. It also shows that çıktı.pdf from the first print is not remembered.
    QString secondFile = QStringLiteral("?");
    ModalScript again;
    again.then([pdf2, &secondFile](QWidget *d) {
        auto *dialog = qobject_cast<QPrintDialog *>(d);
        secondFile = dialog->printer()->outputFileName();
        dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(pdf2);
        dialog->accept();
    });
    w.onPrint();
    QVERIFY(secondFile.isEmpty());
    QVERIFY(fileBytes(pdf2).startsWith("%PDF"));
}

void tst_FileOperations::printCancelled()
{
    MainWindow w;
    w.newFile();
    CodeEditor *editor = current(w);
    const int size = editor->lexer()->font(0).pointSize();
    // Size and autocompletion are noted before the dialog, because a cancelled print has to leave
    // the editor exactly as it was, just as a finished one does.
    const auto source = editor->autoCompletionSource();
    ModalScript script;
    script.then(ModalScript::reject());
    w.onPrint();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(editor->lexer()->font(0).pointSize(), size);
    QCOMPARE(editor->autoCompletionSource(), source);
}

void tst_FileOperations::examRefusal()
{
    QVERIFY(putFile(work(QStringLiteral("a.py")), "x"));
    MainWindow w;
    auto exam = examWindow(true);
    windowPart<ExamBadge>(w)->examWindowOpened(exam.get(), "Döngüler");
    ModalScript script;
    // One answer for each of the three refused calls below. newFile() gives no result, so its
    // refusal is seen only through the box and the tab count.
    for (int i = 0; i < 3; ++i)
        script.then(ModalScript::click(QStringLiteral("Tamam")));
    w.newFile();
    QVERIFY(!w.open());
    QVERIFY(!w.openFile(work(QStringLiteral("a.py"))));
    QCOMPARE(script.seen.size(), 3);
    for (const ModalScript::Seen &s : script.seen) {
        QCOMPARE(s.text, QStringLiteral("Aktif Sınavınız varken yeni pencere açamazsınız"));
        QCOMPARE(s.icon, QMessageBox::Critical);
    }
    QCOMPARE(w.documentTabs()->count(), 0);
    // The refusal comes before the box folder is made. A cancelled open dialog, by contrast, does
    // leave that folder behind.
    QVERIFY(!QFileInfo::exists(box()));
    QVERIFY(recentPaths(store()).isEmpty());

    // An exam window whose exam has not started refuses nothing; saving works during an exam.
    exam->setProperty("isStarted", false);
    // The same window now allows both calls, so the flag is looked at when an operation is asked
    // for and not once when the exam window was announced.
    w.newFile();
    QVERIFY(w.openFile(work(QStringLiteral("a.py"))));
    QCOMPARE(w.documentTabs()->count(), 2);
    exam->setProperty("isStarted", true);
    current(w)->setText(QStringLiteral("y"));
    QVERIFY(w.save());
    QCOMPARE(fileBytes(work(QStringLiteral("a.py"))), QByteArray("y"));
}

void tst_FileOperations::refreshTitleAndWorkingFolder()
{
    QVERIFY(QDir().mkpath(work(QStringLiteral("bir"))));
    QVERIFY(QDir().mkpath(work(QStringLiteral("iki"))));
    QVERIFY(putFile(work(QStringLiteral("bir/a.py")), "a"));
    QVERIFY(putFile(work(QStringLiteral("iki/b.py")), "b"));
    MainWindow w;
    const QString title = w.windowTitle();
    // Refreshing without an editor is allowed and must leave the title as it was.
    w.refresh(nullptr);
    QCOMPARE(w.windowTitle(), title);

    QVERIFY(w.openFile(work(QStringLiteral("bir/a.py"))));
    QVERIFY(w.openFile(work(QStringLiteral("iki/b.py"))));
    QCOMPARE(QDir::currentPath(), work(QStringLiteral("iki")));
    w.documentTabs()->setCurrentIndex(0);
    // Switching tabs moves the working folder too, so a relative path in a program is resolved
    // beside the document in front and not beside the one opened last.
    QCOMPARE(QDir::currentPath(), work(QStringLiteral("bir")));
    QCOMPARE(w.windowTitle(), work(QStringLiteral("bir/a.py")));

    // An unnamed tab changes only the title.
    w.newFile();
    QCOMPARE(w.windowTitle(), kDefaultTitle);
    QCOMPARE(QDir::currentPath(), work(QStringLiteral("bir")));

    // A folder that went away: the reason shows, title and working folder stay.
    QVERIFY(QDir(work(QStringLiteral("iki"))).removeRecursively());
    w.documentTabs()->setCurrentIndex(1);
    QVERIFY2(w.mainStatusBar()->currentMessage().contains(work(QStringLiteral("iki"))), qPrintable(w.mainStatusBar()->currentMessage()));
    // The title is still that of the unnamed tab, because changing the folder failed before the
    // title was set. The current editor does follow the switch, as the last check shows, so
    // commands act on the visible tab.
    QCOMPARE(w.windowTitle(), kDefaultTitle);
    QCOMPARE(QDir::currentPath(), work(QStringLiteral("bir")));
    QCOMPARE(w.textPad(), current(w));
}

void tst_FileOperations::closeWithoutTab()
{
    MainWindow w;
    ModalScript script;
    w.closeFile();
    // Closing with no tab open does nothing: no question appears, and the actions that need a
    // document stay off.
    QVERIFY(script.seen.isEmpty());
    QCOMPARE(w.windowTitle(), kDefaultTitle);
    QVERIFY(!MainWindowProbe::mainToolBar(w)->saveAction->isEnabled());
    QVERIFY(!MainWindowProbe::runButton(w)->isEnabled());
}

void tst_FileOperations::historyOpensAChosenFile()
{
    QVERIFY(putFile(work(QStringLiteral("son.py")), "son = 1"));
    QVERIFY(putFile(store(), storeBytes({{QStringLiteral("son.py"), work(QStringLiteral("son.py")), QStringLiteral("01/01/2024 10:00:00")}})));
    MainWindow w;
    w.move(30, 40);
    QPoint at;
    ModalScript script;
    script.then([&at](QWidget *d) {
        auto *popup = qobject_cast<HistoryPopup *>(d);
        QVERIFY(popup);
        // The position is read inside the answer, while the popup is open. With the window at (30,
        // 40), the offset of (240, 107) puts it at (270, 147).
        at = popup->pos();
        clickRow(popup->lw_recent, popup->lw_recent->item(0));
    });
    w.history();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].className, QStringLiteral("HistoryPopup"));
    QCOMPARE(at, w.geometry().topLeft() + QPoint(240, 107));
    QCOMPARE(w.documentTabs()->count(), 1);
    QCOMPARE(current(w)->filename(), work(QStringLiteral("son.py")));
    // Choosing a row opens the file and also closes the popup; it does not stay above the window.
    QVERIFY(!MainWindowProbe::historyPopup(w)->isVisible());
}

void tst_FileOperations::startPageHandsOverToTheWindow_data()
{
    QTest::addColumn<QString>("argument");  // empty: none; FILE, DIR
    QTest::addColumn<int>("tabs");
    QTest::newRow("file on the command line") << QStringLiteral("FILE") << 1;
    QTest::newRow("folder on the command line") << QStringLiteral("DIR") << 0;
    QTest::newRow("a file that is not UTF-8") << QStringLiteral("LATIN1") << 0;
}

void tst_FileOperations::startPageHandsOverToTheWindow()
{
    QFETCH(QString, argument);
    QFETCH(int, tabs);
    QVERIFY(putFile(work(QStringLiteral("komut satırı.py")), "print(1)"));
    QVERIFY(putFile(work(QStringLiteral("latin1.py")), "print('\xfc')\n"));
    // Turns the row's word into a path. Anything other than FILE and LATIN1 falls through to the
    // work folder itself, which is the DIR case.
    const QString path = argument == QLatin1String("FILE")     ? work(QStringLiteral("komut satırı.py"))
                         : argument == QLatin1String("LATIN1") ? work(QStringLiteral("latin1.py"))
                                                               : work(QString());
    MainWindow w;
    ModalScript script;
    // The argument is handled in the constructor, so the script has to exist already: a box raised
    // there would otherwise wait for an answer that nobody gives.
    StartPage page(&w, {QStringLiteral("talvo"), path});
    QCOMPARE(w.documentTabs()->count(), tabs);
    if (tabs == 1) {
        QVERIFY(w.isVisible());
        QVERIFY(!page.isVisible());
        QCOMPARE(current(w)->filename(), path);
        // A file that opens properly raises no box at all. The page steps back and the window
        // takes over.
        QVERIFY(script.seen.isEmpty());
        w.hide();
        return;
    }
    // The command line says why in a box, as every other way of opening does; the start page
    // stays for another choice instead of a window without a tab.
    QCOMPARE(script.seen.size(), 1);
    QVERIFY2(script.seen[0].text.contains(argument == QLatin1String("DIR") ? QStringLiteral("klasör") : QStringLiteral("UTF-8")),
             qPrintable(script.seen[0].text));
    QVERIFY(!w.isVisible());
    QVERIFY(page.isVisible());
    QVERIFY(!page.handedOver());
    page.hide();
}

void tst_FileOperations::startPageActionsWithTheWindow()
{
    // Finds a menu row by the code stored under Qt::UserRole and not by its label or position, so
    // rewording or reordering the menu does not break the test. An unknown code gives null.
    const auto row = [](StartPage &page, const QString &code) {
        for (int i = 0; i < page.lw_menu->count(); ++i)
            if (page.lw_menu->item(i)->data(Qt::UserRole).toString() == code)
                return page.lw_menu->item(i);
        return static_cast<QListWidgetItem *>(nullptr);
    };
    {
        // The example with its dialog cancelled: the page stays, the window stays hidden.
        MainWindow w;
        // Only the program's name is passed, so there is nothing to open and the page stays up for
        // a choice.
        StartPage page(&w, {QStringLiteral("talvo")});
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        ModalScript script;
        script.then(ModalScript::reject());
        clickRow(page.lw_menu, row(page, QStringLiteral("example")));
        // One script serves the whole block, and seen keeps growing: 1 after the cancelled
        // example, 2 after the cancelled open, 4 after the unreadable file with its dialog and its
        // message box.
        QCOMPARE(script.seen.size(), 1);
        QVERIFY(page.isVisible());
        QVERIFY(!w.isVisible());
        // "Aç" cancelled likewise; then "Yeni" hands over with one unnamed tab.
        script.then(ModalScript::reject());
        clickRow(page.lw_menu, row(page, QStringLiteral("open")));
        QCOMPARE(script.seen.size(), 2);
        QCOMPARE(script.seen[1].title, QStringLiteral("Aç"));
        QVERIFY(page.isVisible());
        // "Aç" of a file that cannot be read: the box says why, and the page stays for another
        // choice (the window had nothing to show but an empty frame).
        QVERIFY(putFile(work(QStringLiteral("latin1.py")), "print('\xfc')\n"));
        script.then(ModalScript::choose(work(QStringLiteral("latin1.py")))); // the box is closed unanswered
        clickRow(page.lw_menu, row(page, QStringLiteral("open")));
        QTRY_COMPARE(script.seen.size(), 4);
        QVERIFY2(script.seen[3].text.contains(QStringLiteral("UTF-8")), qPrintable(script.seen[3].text));
        QVERIFY(page.isVisible());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.documentTabs()->count(), 0);
        clickRow(page.lw_menu, row(page, QStringLiteral("new")));
        QVERIFY(w.isVisible());
        QVERIFY(!page.isVisible());
        QCOMPARE(w.documentTabs()->count(), 1);
        QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("Program*"));
        w.documentTabs()->setTabText(0, QStringLiteral("Program")); // let the window go without a question
        w.hide();
    }
    {
        // "Atla": the window comes up without a tab.
        MainWindow w;
        StartPage page(&w, {QStringLiteral("talvo")});
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Skipping hands over with an empty window on purpose. This differs from a failed or
        // cancelled open, where the page stays because the learner did not ask for a window
        // without a tab.
        clickRow(page.lw_menu, row(page, QStringLiteral("skip")));
        QVERIFY(w.isVisible());
        QCOMPARE(w.documentTabs()->count(), 0);
        w.hide();
    }
}

// Supplies main() with a QApplication, which the widgets here need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_FileOperations)
#include "tst_FileOperations.moc"
