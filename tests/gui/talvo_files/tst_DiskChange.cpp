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
#include "documentio.h"
#include "filesfixture.h"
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
    QVERIFY(editor);
    QCOMPARE(editor->text(), editorText);
    QCOMPARE(w.documentTabs()->tabText(w.documentTabs()->indexOf(editor)), tabText);
    QCOMPARE(editor->filename, work(tabFile));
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
    QCOMPARE(current(w)->filename, work(QStringLiteral("baska/yer.py")));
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

QTEST_MAIN(tst_DiskChange)
#include "tst_DiskChange.moc"
