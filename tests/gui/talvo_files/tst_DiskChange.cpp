// Saving a tab whose file another writer changed meanwhile: the learner is asked, and each answer
// does what it says; nothing is written without one. A save written in place names the real
// reason when it fails.
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "codeeditor.h"
#include "configuration.h"
#include "accounthost.h"
#include "documentio.h"
#include "exambadge.h"
#include "runhost.h"
#include "filesfixture.h"
#include "mainwindowprobe.h"
#include "windowparts.h"
#include "savejournal.h"
#include "startpagefixture.h"
#include "tabwidget.h"
#include "talvo.h"
#include "talvoresources.h"
#include "testhome.h"

namespace {

const QString kReload = QStringLiteral("Diskteki Hâli Yükle");
const QString kOverwrite = QStringLiteral("Üzerine Yaz");
const QString kKeepBoth = QStringLiteral("İkisini de Sakla");
const QString kCancel = QStringLiteral("Vazgeç");
const QString kEscape = QStringLiteral("Escape");

ModalScript::Handler answerWith(const QString &answer)
{
    if (answer == kEscape)
        return [](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); };
    return ModalScript::click(answer);
}

} // namespace

class tst_DiskChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveAfterAnotherWriter_data();
    void saveAfterAnotherWriter();
    void closingTheTabKeepsItWhenTheAnswerIsToWait();
    void keepBothWhereNoNewFileFitsOffersSaveAs();
    void inPlaceSaveNamesTheRealReason();
    void reloadIsOneUndoableEdit();
    void unsavedMarkFollowsTheEditorsState_data();
    void unsavedMarkFollowsTheEditorsState();
    void readersTakeTheReloadedText_data();
    void readersTakeTheReloadedText();
    void keepBothSkipsANameAnotherTabHolds();
    void saveAsThroughALinkAsksForTheTabOfItsTarget_data();
    void saveAsThroughALinkAsksForTheTabOfItsTarget();
    void questionNamesThisProgramsOwnOtherTab();
    void aRepointedLinkLeavesOneTabPerFile_data();
    void aRepointedLinkLeavesOneTabPerFile();

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<QTemporaryDir> m_learner;
    QString m_oldCwd;
    QByteArray m_oldHome;
    QString work(const QString &name) const { return m_learner->path() + QStringLiteral("/calisma/") + name; }
    CodeEditor *current(MainWindow &w) const { return qobject_cast<CodeEditor *>(w.documentTabs()->currentWidget()); }
};

void tst_DiskChange::initTestCase()
{
    talvoInitResources();
    m_oldCwd = QDir::currentPath();
    m_oldHome = qgetenv("HOME");
}

void tst_DiskChange::init()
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

void tst_DiskChange::cleanup()
{
    savejournal::setFaultsForTests({});
    QDir::setCurrent(m_oldCwd);
    qputenv("HOME", m_oldHome);
    qunsetenv("XDG_CONFIG_HOME");
    m_learner.reset();
    m_home.reset();
}

void tst_DiskChange::saveAfterAnotherWriter_data()
{
    QTest::addColumn<QString>("writer");      // what the other writer does to the file
    QTest::addColumn<QString>("answer");      // the learner's answer; empty when nothing may be asked
    QTest::addColumn<bool>("saved");          // save()'s result
    QTest::addColumn<QByteArray>("fileAfter"); // ortak.py afterwards
    QTest::addColumn<QString>("tabText");
    QTest::addColumn<QString>("tabFile");     // the file the tab belongs to afterwards
    QTest::addColumn<QString>("editorText");
    QTest::addColumn<bool>("asksAgain");      // the next save asks again

    const QByteArray theirs("diğer pencere\n");
    const QByteArray mine("benim metnim\n");
    const QString mineText = QString::fromUtf8(mine);
    const QString theirsText = QString::fromUtf8(theirs);
    QTest::newRow("reload") << QStringLiteral("write") << kReload << false << theirs << QStringLiteral("ortak.py") << QStringLiteral("ortak.py") << theirsText << false;
    QTest::newRow("overwrite") << QStringLiteral("write") << kOverwrite << true << mine << QStringLiteral("ortak.py") << QStringLiteral("ortak.py") << mineText << false;
    QTest::newRow("keep both") << QStringLiteral("write") << kKeepBoth << true << theirs << QStringLiteral("ortak (2).py") << QStringLiteral("ortak (2).py") << mineText << false;
    QTest::newRow("cancel") << QStringLiteral("write") << kCancel << false << theirs << QStringLiteral("ortak.py*") << QStringLiteral("ortak.py") << mineText << true;
    QTest::newRow("escape") << QStringLiteral("write") << kEscape << false << theirs << QStringLiteral("ortak.py*") << QStringLiteral("ortak.py") << mineText << true;
    // Nothing of the file's content is lost: no question.
    QTest::newRow("touched, same content") << QStringLiteral("touch") << QString() << true << mine << QStringLiteral("ortak.py") << QStringLiteral("ortak.py") << mineText << false;
    QTest::newRow("deleted") << QStringLiteral("delete") << QString() << true << mine << QStringLiteral("ortak.py") << QStringLiteral("ortak.py") << mineText << false;
}

void tst_DiskChange::saveAfterAnotherWriter()
{
    QFETCH(QString, writer);
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    QFETCH(QByteArray, fileAfter);
    QFETCH(QString, tabText);
    QFETCH(QString, tabFile);
    QFETCH(QString, editorText);
    QFETCH(bool, asksAgain);
    const QString file = work(QStringLiteral("ortak.py"));
    QVERIFY(putFile(file, "ilk\n"));
    MainWindow w;
    QVERIFY(w.openFile(file));
    QPointer<CodeEditor> editor = current(w);
    QVERIFY(editor);
    editor->setText(QStringLiteral("benim metnim\n"));

    // The second writer: another window, here a plain write.
    if (writer == QLatin1String("write")) {
        QVERIFY(putFile(file, "diğer pencere\n"));
    } else if (writer == QLatin1String("touch")) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(30), QFileDevice::FileModificationTime));
    } else {
        QVERIFY(QFile::remove(file));
    }

    ModalScript script;
    if (!answer.isEmpty())
        script.then(answerWith(answer));
    QCOMPARE(w.save(), saved);
    if (answer.isEmpty()) {
        QCOMPARE(script.seen.size(), 0);
    } else {
        QCOMPARE(script.seen.size(), 1);
        QVERIFY2(script.seen[0].text.startsWith(QStringLiteral("<b>ortak.py</b> bu sekmede açıldıktan ya da son kaydedildikten "
                                                               "sonra diskte değişti")),
                 qPrintable(script.seen[0].text));
    }
    QCOMPARE(fileBytes(file), fileAfter);
    // Called off, nothing failed: it is told so, not as a failed save.
    if (answer == kCancel || answer == kEscape)
        QCOMPARE(w.mainStatusBar()->currentMessage(),
                 QStringLiteral("Kaydetmekten vazgeçildi: ortak.py diskte değişmişti; sekme ve dosya olduğu gibi kaldı."));
    QVERIFY(editor);
    QCOMPARE(editor->text(), editorText);
    QCOMPARE(w.documentTabs()->tabText(w.documentTabs()->indexOf(editor)), tabText);
    QCOMPARE(editor->filename(), work(tabFile));
    if (answer == kKeepBoth) {
        QCOMPARE(fileBytes(work(QStringLiteral("ortak (2).py"))), QByteArray("benim metnim\n"));
        QCOMPARE(w.windowTitle(), work(tabFile));
    } else {
        QVERIFY(!QFileInfo::exists(work(QStringLiteral("ortak (2).py"))));
    }

    // Answered, the tab knows the disk: its next save asks nothing, unless the learner waited.
    editor->setText(QStringLiteral("son\n"));
    ModalScript next;
    if (asksAgain)
        next.then(ModalScript::click(kOverwrite));
    QVERIFY(w.save());
    QCOMPARE(next.seen.size(), asksAgain ? 1 : 0);
    QCOMPARE(fileBytes(work(tabFile)), QByteArray("son\n"));
}

void tst_DiskChange::closingTheTabKeepsItWhenTheAnswerIsToWait()
{
    const QString file = work(QStringLiteral("ortak.py"));
    QVERIFY(putFile(file, "ilk\n"));
    MainWindow w;
    QVERIFY(w.openFile(file));
    current(w)->setText(QStringLiteral("benim\n"));
    QVERIFY(putFile(file, "onların\n"));
    ModalScript script;
    script.then(ModalScript::click(QStringLiteral("Evet"))).then(answerWith(kEscape));
    w.closeFile();
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(script.seen[0].text, QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"));
    QCOMPARE(w.documentTabs()->count(), 1);
    QCOMPARE(current(w)->text(), QStringLiteral("benim\n"));
    QCOMPARE(fileBytes(file), QByteArray("onların\n"));

    // Overwritten through the question, the tab goes.
    ModalScript again;
    again.then(ModalScript::click(QStringLiteral("Evet"))).then(ModalScript::click(kOverwrite));
    w.closeFile();
    QCOMPARE(w.documentTabs()->count(), 0);
    QCOMPARE(fileBytes(file), QByteArray("benim\n"));
}

void tst_DiskChange::keepBothWhereNoNewFileFitsOffersSaveAs()
{
    const QString file = work(QStringLiteral("ortak.py"));
    QVERIFY(putFile(file, "ilk\n"));
    const QString folder = QFileInfo(file).absolutePath();
    savejournal::Faults f;
    f.folderTakesNewFiles = [folder](const QString &candidate) { return QDir::cleanPath(candidate) != folder; };
    savejournal::setFaultsForTests(f);
    MainWindow w;
    QVERIFY(w.openFile(file));
    current(w)->setText(QStringLiteral("benim\n"));
    QVERIFY(putFile(file, "onların\n"));
    ModalScript script;
    script.then(ModalScript::click(kKeepBoth)).then(ModalScript::choose(work(QStringLiteral("baska/yer.py"))));
    QVERIFY(QDir().mkpath(work(QStringLiteral("baska"))));
    QVERIFY(w.save());
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(script.seen[1].title, QStringLiteral("Kaydet"));
    QCOMPARE(fileBytes(file), QByteArray("onların\n"));
    QCOMPARE(fileBytes(work(QStringLiteral("baska/yer.py"))), QByteArray("benim\n"));
    QCOMPARE(current(w)->filename(), work(QStringLiteral("baska/yer.py")));
}

void tst_DiskChange::inPlaceSaveNamesTheRealReason()
{
    const QString file = work(QStringLiteral("yerinde.py"));
    QVERIFY(putFile(file, "eski\n"));
    const QString folder = QFileInfo(file).absolutePath();
    savejournal::Faults f;
    // The folder takes no new file, and the disk is full.
    f.folderTakesNewFiles = [folder](const QString &candidate) { return QDir::cleanPath(candidate) != folder; };
    f.bytesAvailable = [](const QString &) { return qint64(0); };
    savejournal::setFaultsForTests(f);
    MainWindow w;
    QVERIFY(w.openFile(file));
    current(w)->setText(QString(20000, QLatin1Char('x')));

    // The failure is said before the learner answers whatever comes next.
    QStringList said;
    const auto note = [&w, &said](QWidget *d) {
        said << w.mainStatusBar()->currentMessage();
        ModalScript::reject()(d);
    };
    ModalScript script;
    script.then(note).then(note);
    QVERIFY(!w.save());
    for (const ModalScript::Seen &s : script.seen)
        said << s.text;
    const QString all = said.join(QLatin1Char('\n'));
    QVERIFY2(all.contains(QStringLiteral("diskte yeterli yer yok")), qPrintable(all));
    QVERIFY2(!all.contains(QStringLiteral("izin")), qPrintable(all));
    QCOMPARE(fileBytes(file), QByteArray("eski\n"));
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("yerinde.py*"));
}

// "Diskteki Hâli Yükle" replaces the tab's text as one edit: Ctrl+Z brings the learner's text
// back (the editor library's own text replacement clears the undo history).
void tst_DiskChange::reloadIsOneUndoableEdit()
{
    const QString file = work(QStringLiteral("ortak.py"));
    QVERIFY(putFile(file, "ilk\n"));
    MainWindow w;
    QVERIFY(w.openFile(file));
    QPointer<CodeEditor> editor = current(w);
    QVERIFY(editor);
    editor->selectAll();
    editor->replaceSelectedText(QStringLiteral("benim metnim\n"));
    QVERIFY(putFile(file, "diğer pencere\n"));
    ModalScript script;
    script.then(ModalScript::click(kReload));
    w.save();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(editor->text(), QStringLiteral("diğer pencere\n"));
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("ortak.py"));
    QVERIFY(!editor->isModified());

    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("benim metnim\n"));
    QVERIFY(editor->isModified());
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("ortak.py*"));
    // Forward again to the file's text: the mark goes with the modified state.
    QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("diğer pencere\n"));
    QVERIFY(!editor->isModified());
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("ortak.py"));
    // The learner's own text can still be written over the file.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    ModalScript none;
    QVERIFY(w.save());
    QCOMPARE(none.seen.size(), 0);
    QCOMPARE(fileBytes(file), QByteArray("benim metnim\n"));
}

// After every way a tab's text reaches its file, its unsaved mark and the editor's modified
// state agree, and the next edit marks it again.
void tst_DiskChange::unsavedMarkFollowsTheEditorsState_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("save") << QStringLiteral("save");
    QTest::newRow("reload") << QStringLiteral("reload");
    QTest::newRow("keep both") << QStringLiteral("keep both");
    QTest::newRow("overwrite") << QStringLiteral("overwrite");
    QTest::newRow("save as") << QStringLiteral("save as");
}

void tst_DiskChange::unsavedMarkFollowsTheEditorsState()
{
    QFETCH(QString, how);
    const QString file = work(QStringLiteral("ortak.py"));
    QVERIFY(putFile(file, "ilk\n"));
    MainWindow w;
    QVERIFY(w.openFile(file));
    QPointer<CodeEditor> editor = current(w);
    QVERIFY(editor);
    QVERIFY(!editor->isModified());
    editor->append(QStringLiteral("ek\n"));
    QVERIFY(editor->isModified());
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("ortak.py*"));
    ModalScript script;
    if (how == QLatin1String("save")) {
        QVERIFY(w.save());
    } else if (how == QLatin1String("save as")) {
        script.then(ModalScript::choose(work(QStringLiteral("yeni.py"))));
        QVERIFY(w.saveAs());
    } else {
        QVERIFY(putFile(file, "diğer pencere\n"));
        script.then(ModalScript::click(how == QLatin1String("reload") ? kReload
                                       : how == QLatin1String("keep both") ? kKeepBoth
                                                                           : kOverwrite));
        w.save();
    }
    QVERIFY(editor);
    const bool marked = w.documentTabs()->tabText(0).contains(QLatin1Char('*'));
    QCOMPARE(marked, editor->isModified());
    QVERIFY(!marked);
    editor->append(QStringLiteral("bir daha\n"));
    QVERIFY(editor->isModified());
    QVERIFY(w.documentTabs()->tabText(0).endsWith(QLatin1Char('*')));
}

// The run, the style check, the dead-code scan and the sends save first and read the file;
// after "Diskteki Hâli Yükle" the file holds what the tab shows, so they go on. After a cancelled
// question they stop.
void tst_DiskChange::readersTakeTheReloadedText_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::newRow("reload") << kReload << true << QByteArray("diğer pencere\n");
    QTest::newRow("overwrite") << kOverwrite << true << QByteArray("benim\n");
    QTest::newRow("cancel") << kCancel << false << QByteArray("diğer pencere\n");
}

void tst_DiskChange::readersTakeTheReloadedText()
{
    QFETCH(QString, answer);
    QFETCH(bool, goesOn);
    QFETCH(QByteArray, fileAfter);
    const QString file = work(QStringLiteral("ortak.py"));
    for (const bool send : {false, true}) {
        QVERIFY(putFile(file, "ilk\n"));
        MainWindow w;
        QVERIFY(w.openFile(file));
        QPointer<CodeEditor> editor = current(w);
        editor->setText(QStringLiteral("benim\n"));
        QVERIFY(putFile(file, "diğer pencere\n"));
        ModalScript script;
        script.then(ModalScript::click(answer));
        // The run reaches the window as its run host; the sends as their account host.
        const bool saved = send ? static_cast<AccountHost &>(w).saveOverFile(editor)
                                : static_cast<RunHost &>(w).saveForReading(editor);
        QCOMPARE(script.seen.size(), 1);
        QVERIFY2(script.seen[0].text.startsWith(QStringLiteral("<b>ortak.py</b> bu sekmede açıldıktan")),
                 qPrintable(script.seen[0].text));
        QCOMPARE(saved, goesOn);
        QCOMPARE(fileBytes(file), fileAfter);
        QVERIFY(editor);
        if (goesOn)
            QCOMPARE(editor->text().toUtf8(), fileAfter);
        // The tab knows what it wrote: the next save asks nothing.
        if (goesOn) {
            ModalScript none;
            QVERIFY(w.save());
            QCOMPARE(none.seen.size(), 0);
        }
    }
}

// "İkisini de Sakla" takes no name another tab holds, even when that tab's file was removed.
void tst_DiskChange::keepBothSkipsANameAnotherTabHolds()
{
    const QString file = work(QStringLiteral("ortak.py"));
    const QString second = work(QStringLiteral("ortak (2).py"));
    QVERIFY(putFile(file, "ilk\n"));
    QVERIFY(putFile(second, "ikinci sekme\n"));
    MainWindow w;
    QVERIFY(w.openFile(second));
    QPointer<CodeEditor> secondTab = current(w);
    QVERIFY(w.openFile(file));
    QPointer<CodeEditor> editor = current(w);
    QVERIFY(secondTab && editor && secondTab != editor);
    QVERIFY(QFile::remove(second)); // behind the program
    editor->setText(QStringLiteral("benim\n"));
    QVERIFY(putFile(file, "diğer pencere\n"));
    ModalScript script;
    script.then(ModalScript::click(kKeepBoth));
    QVERIFY(w.save());
    QCOMPARE(editor->filename(), work(QStringLiteral("ortak (3).py")));
    QCOMPARE(fileBytes(work(QStringLiteral("ortak (3).py"))), QByteArray("benim\n"));
    QVERIFY(!QFileInfo::exists(second));
    // The other tab's next save writes its own file again, asking nobody.
    ModalScript none;
    QVERIFY(w.save(secondTab));
    QCOMPARE(none.seen.size(), 0);
    QCOMPARE(fileBytes(second), QByteArray("ikinci sekme\n"));
    QCOMPARE(fileBytes(work(QStringLiteral("ortak (3).py"))), QByteArray("benim\n"));
}

// A save as onto a link whose target was removed, which another tab holds, asks about that tab
// (the write creates the target, and the tab's text lives nowhere else); without a yes nothing
// is written.
void tst_DiskChange::saveAsThroughALinkAsksForTheTabOfItsTarget_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("no") << QStringLiteral("Hayır");
    QTest::newRow("yes") << QStringLiteral("Evet");
}

void tst_DiskChange::saveAsThroughALinkAsksForTheTabOfItsTarget()
{
    QFETCH(QString, answer);
    const QString target = work(QStringLiteral("hedef.py"));
    const QString link = work(QStringLiteral("bag.py"));
    QVERIFY(putFile(target, "hedefin metni\n"));
    QVERIFY(QFile::link(target, link));
    MainWindow w;
    QVERIFY(w.openFile(target));
    QPointer<CodeEditor> holder = current(w);
    QVERIFY(QFile::remove(target));
    w.newFile();
    QPointer<CodeEditor> editor = current(w);
    QVERIFY(editor && editor != holder);
    editor->setText(QStringLiteral("yeni belge\n"));
    ModalScript script;
    script.then(ModalScript::choose(link)).then(ModalScript::click(answer));
    const bool yes = answer == QLatin1String("Evet");
    QCOMPARE(w.saveAs(), yes);
    QCOMPARE(script.seen.size(), 2);
    QVERIFY2(script.seen[1].text.contains(QStringLiteral("başka bir sekmede de açık")), qPrintable(script.seen[1].text));
    if (yes) {
        QCOMPARE(fileBytes(target), QByteArray("yeni belge\n"));
        QVERIFY(w.documentTabs()->indexOf(holder) < 0); // one tab per file
        QCOMPARE(w.documentTabs()->count(), 1);
    } else {
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(holder);
        QCOMPARE(holder->text(), QStringLiteral("hedefin metni\n"));
        QCOMPARE(w.documentTabs()->count(), 2);
    }
}

// When the writer was another tab of this program, the question says so. (Only while an exam
// runs can that tab stay after its save: no tab closes then.)
void tst_DiskChange::questionNamesThisProgramsOwnOtherTab()
{
    const QString file = work(QStringLiteral("ortak.py"));
    QVERIFY(putFile(file, "ilk\n"));
    MainWindow w;
    QVERIFY(w.openFile(file));
    QPointer<CodeEditor> first = current(w);
    // A second tab of the file, as a hard link or an older version could give one.
    w.newFile();
    QPointer<CodeEditor> second = current(w);
    second->setFile(file, documentio::diskStateOf(file, "ilk\n"));
    second->setText(QStringLiteral("ikinci\n"));
    QWidget exam;
    exam.setProperty("isStarted", true);
    windowPart<ExamBadge>(w)->examWindowOpened(&exam, "Döngüler");
    QVERIFY(w.save(second));
    QVERIFY(first);
    // The tab that did not write keeps its text, marked: neither its close nor its save passes unasked.
    QVERIFY(w.documentTabs()->tabText(w.documentTabs()->indexOf(first)).endsWith(QLatin1Char('*')));
    first->setText(QStringLiteral("birinci\n"));
    ModalScript script;
    script.then(ModalScript::click(kCancel));
    QVERIFY(!w.save(first));
    QCOMPARE(script.seen.size(), 1);
    QVERIFY2(script.seen[0].text.contains(QStringLiteral("bu programda açık olan başka bir sekme yazmış")),
             qPrintable(script.seen[0].text));
    QCOMPARE(fileBytes(file), QByteArray("ikinci\n"));
}

// A link re-pointed behind the program leaves two tabs on one file: the one that opened the link
// and the one of its new target. The question after the change on disk says that another writer
// changed it, not that the other tab wrote it (that tab only read the file); and once this tab's
// text is written there, no second tab holds the file: the other one goes (asked first when it
// holds text of its own), so that no tab that looks saved keeps a text that is in no file.
void tst_DiskChange::aRepointedLinkLeavesOneTabPerFile_data()
{
    QTest::addColumn<bool>("otherEdited"); // the other tab holds unsaved text
    QTest::addColumn<QString>("answer");   // to the question about the other tab; empty: none asked
    QTest::newRow("the other tab clean") << false << QString();
    QTest::newRow("the other tab edited, closed") << true << QStringLiteral("Evet");
    QTest::newRow("the other tab edited, kept") << true << QStringLiteral("Hayır");
}

void tst_DiskChange::aRepointedLinkLeavesOneTabPerFile()
{
    QFETCH(bool, otherEdited);
    QFETCH(QString, answer);
    const QString a = work(QStringLiteral("a.py"));
    const QString b = work(QStringLiteral("b.py"));
    const QString link = work(QStringLiteral("bag.py"));
    QVERIFY(putFile(a, "a metni\n"));
    QVERIFY(putFile(b, "b metni\n"));
    QVERIFY(QFile::link(a, link));
    MainWindow w;
    QVERIFY(w.openFile(link));
    QPointer<CodeEditor> mine = current(w);
    QVERIFY(w.openFile(b));
    QPointer<CodeEditor> other = current(w);
    QVERIFY(mine && other && mine != other);
    QVERIFY(QFile::remove(link));
    QVERIFY(QFile::link(b, link));
    if (otherEdited)
        other->setText(QStringLiteral("ötekinin metni\n"));
    mine->setText(QStringLiteral("benim metnim\n"));

    ModalScript script;
    script.then(ModalScript::click(kOverwrite));
    if (!answer.isEmpty())
        script.then(ModalScript::click(answer));
    const bool written = answer != QStringLiteral("Hayır");
    QCOMPARE(w.save(mine), written);
    QCOMPARE(script.seen.size(), answer.isEmpty() ? 1 : 2);
    const QString question = script.seen[0].text;
    QVERIFY2(!question.contains(QStringLiteral("sekme yazmış")), qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("başka bir pencere ya da program yazmış"))
                 && question.contains(QStringLiteral("<b>b.py</b> sekmesinde de açık")),
             qPrintable(question));
    if (!answer.isEmpty())
        QVERIFY2(script.seen[1].text.contains(QStringLiteral("başka bir sekmede de açık")), qPrintable(script.seen[1].text));
    QVERIFY(mine);
    if (!written) {
        // Nothing written: both tabs keep their texts, this one still marked.
        QCOMPARE(fileBytes(b), QByteArray("b metni\n"));
        QVERIFY(other);
        QCOMPARE(other->text(), QStringLiteral("ötekinin metni\n"));
        QCOMPARE(w.documentTabs()->count(), 2);
        QVERIFY(w.documentTabs()->tabText(w.documentTabs()->indexOf(mine)).endsWith(QLatin1Char('*')));
        return;
    }
    QCOMPARE(fileBytes(b), QByteArray("benim metnim\n"));
    QVERIFY(w.documentTabs()->indexOf(other) < 0); // its tab closed: one tab per file
    QCOMPARE(w.documentTabs()->count(), 1);
    QCOMPARE(w.mainStatusBar()->currentMessage(), link + QStringLiteral(" kaydedildi; dosyanın açık olduğu öteki sekme kapatıldı."));
    QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("bag.py"));
    // The next save writes without a question, and the one tab holds the file's text.
    mine->setText(QStringLiteral("son\n"));
    ModalScript next;
    QVERIFY(w.save(mine));
    QCOMPARE(next.seen.size(), 0);
    QCOMPARE(fileBytes(b), QByteArray("son\n"));
}

QTEST_MAIN(tst_DiskChange)
#include "tst_DiskChange.moc"
