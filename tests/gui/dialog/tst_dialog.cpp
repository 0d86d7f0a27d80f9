/*
 * Drives Dialog, fontDialog and EnterDialog as real widgets under Qt Test and checks both what
 * they show and what they leave on disk. Before each case init() puts back default settings, the
 * message box style sheet and a fresh temporary folder, on whose path the file cases build their
 * names. A typical EnterDialog case creates its files, sets up a BoxWatcher, shows the dialog,
 * types a name, presses Ok and then compares visibility, box texts and file contents. The watcher
 * has to exist before Ok is pressed, because it answers the message boxes that the press brings
 * up.
 */
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "configuration.h"
#include "customizemessagebox.h"
#include "dialog.h"
#include "modaldriver.h"
#include "talvoresources.h"
#include "testhome.h"

namespace {

// Truncates an existing file and counts a short write as failure. The folder must already exist,
// since QFile creates no directories. The destructor closes the file, so the bytes are flushed
// before the caller goes on.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array, so cases write non-empty contents: a
// matching comparison then also proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Records every message box shown while it lives and answers with the given button text
// (Escape for "(escape)", the Ok button when no button has that text).
struct BoxWatcher {
    QStringList texts;
    // Read when a box appears, not at construction, so it can be set any time before Ok is
    // pressed.
    QString answerWith;
    // Declared last so that the list and the answer are built before it and outlive it. The lambda
    // captures this, so a BoxWatcher must stay where it was created. The text is stored before the
    // box is answered, and the fallback needs a box that has an Ok button, since button() returns
    // null otherwise.
    MessageBoxWatcher watcher{[this](QMessageBox *box) {
        texts << box->text();
        if (answerWith == QLatin1String("(escape)"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (QAbstractButton *b = buttonWithText(box, answerWith))
            b->click();
        else
            box->button(QMessageBox::Ok)->click();
    }};
};

// Goes through the button rather than accept(), so the dialog's own wiring is tested. click()
// emits before it returns, so directly connected slots have finished when the caller checks the
// outcome.
void pressOk(EnterDialog &d)
{
    d.buttonBox->button(QDialogButtonBox::Ok)->click();
}

} // namespace

// Qt Test runs the private slots in declaration order. init() and cleanup() surround each case and
// each data row, and a slot ending in _data supplies the rows for the slot of the same name
// instead of running as a test.
class tst_dialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Dialog and fontDialog
    void dialogIsTopLevelAtParentOffset();
    void dialogOutlivesItsMainWindow();
    void fontDialogParentsTheChooserIcon();

    // EnterDialog
    void modes_data();
    void modes();
    void checkPath_data();
    void checkPath();
    void cancelChangesNothing();
    void renameFile();
    void renameFileOntoExistingName_data();
    void renameFileOntoExistingName();
    void renameFileLetterCaseCounts();
    void renameFileEmptyName();
    void renameFileNamedLikeItsFolder();
    void renameFileWithBackslashPath();
    void renameFolder();
    void renameFolderDotDot();
    void renameFolderEmptyNameStaysOpen();
    void renameFolderOntoExistingFolder();
    void createFolder_data();
    void createFolder();
    void unshowableBoxDoesNotEscape();

private:
    // One home for the whole run; init() only resets the files in it that a case may have changed.
    std::unique_ptr<TestHome> m_home;
    // Replaced for each case or row; destroying it deletes the folder with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root; // with a trailing "/"
};

void tst_dialog::initTestCase()
{
    talvoInitResources();
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
}

// Runs before every data row too, so no row sees files left by another.
void tst_dialog::init()
{
    QFile::remove(m_home->file(QStringLiteral("Config/talvo.ini"))); // a case may leave it broken
    Configuration::writeFile(Configuration().setStandard());
    const QString qss = QStringLiteral("qssfiles/qmessagebox.qss");
    // QFile::copy() refuses to overwrite, so a copy left from an earlier case has to go first. The
    // result is ignored because there may be nothing to remove.
    QFile::remove(m_home->file(qss));
    QVERIFY(QFile::copy(TestHome::buildHome() + qss, m_home->file(qss)));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->path() + QLatin1Char('/');
}

void tst_dialog::cleanup()
{
    m_dir.reset();
}

void tst_dialog::cleanupTestCase()
{
    m_home.reset();
}

void tst_dialog::dialogIsTopLevelAtParentOffset()
{
    QWidget mainWindow;
    mainWindow.move(100, 50);
    QLineEdit textPad;
    // The casts give both list elements the type QObject *, without which the loop's type could
    // not be deduced. Both values must lead to the same dialog.
    for (QObject *second : {static_cast<QObject *>(nullptr), static_cast<QObject *>(&textPad)}) {
        Dialog d(&mainWindow, second);
        // The main window is remembered but does not become the Qt parent, so it does not own the
        // dialog.
        QCOMPARE(d.parentWidget(), nullptr);
        QVERIFY(d.isWindow());
        // The dialog opens 200 right of and 100 below the main window: (100, 50) gives (300, 150).
        // The size is 500 by 400.
        QCOMPARE(d.geometry(), QRect(300, 150, 500, 400));
        QCOMPARE(d.mainWindow.data(), &mainWindow);
        QVERIFY(!d.isModal());
        QCOMPARE(d.windowTitle(), QString());
        QCOMPARE(d.styleSheet(), QString());
    }
}

void tst_dialog::dialogOutlivesItsMainWindow()
{
    auto *mainWindow = new QWidget;
    auto *d = new Dialog(mainWindow);
    // Becomes null if deleting the main window takes the dialog along, so the check below fails
    // before d is touched.
    QPointer<Dialog> alive(d);
    delete mainWindow;
    QVERIFY(alive);
    QCOMPARE(d->mainWindow.data(), nullptr);
    // No parent owns the dialog, so it has to be deleted by hand.
    delete d;
}

void tst_dialog::fontDialogParentsTheChooserIcon()
{
    fontDialog parent;
    QVERIFY(!parent.windowIcon().isNull());
    QVERIFY(!parent.isVisible());
    QCOMPARE(parent.layout(), nullptr);
    // Must be checked before the chooser is created, since that becomes a child of this widget.
    QVERIFY(parent.children().isEmpty());
    QFontDialog chooser(&parent);
    // A widget without an icon of its own reports its parent's. Equal cache keys show that it is
    // the same icon, not merely some icon.
    QCOMPARE(chooser.windowIcon().cacheKey(), parent.windowIcon().cacheKey());
    const QImage logo(QStringLiteral(":/icon/images/headerLogo1.png"));
    QVERIFY(!logo.isNull());
}

// When renaming, fileDir selects the folder or file title and the label is the old name; when
// creating, the label is "in: " plus the target folder.
void tst_dialog::modes_data()
{
    QTest::addColumn<bool>("rename");
    QTest::addColumn<bool>("fileDir");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::newRow("rename folder") << true << true << QStringLiteral("Rename Directory") << QStringLiteral("eski");
    QTest::newRow("rename file") << true << false << QStringLiteral("Rename File") << QStringLiteral("eski");
    QTest::newRow("create folder") << false << false << QStringLiteral("Create Directory")
                                   << QStringLiteral("in: /tmp/kutu/");
}

void tst_dialog::modes()
{
    QFETCH(bool, rename);
    QFETCH(bool, fileDir);
    QFETCH(QString, title);
    QFETCH(QString, label);
    QWidget parent;
    EnterDialog d(&parent, QStringLiteral("eski"), QStringLiteral("/tmp/eski"), fileDir, QVariant(), rename,
                  QStringLiteral("/tmp/kutu/"));
    // Unlike Dialog, EnterDialog keeps its parent.
    QCOMPARE(d.parentWidget(), &parent);
    QCOMPARE(d.windowTitle(), title);
    QCOMPARE(d.label->text(), label);
    // The old name is not filled in, so pressing Ok at once submits an empty name.
    QCOMPARE(d.text->text(), QString());
    QCOMPARE(d.text->placeholderText(), QStringLiteral("Enter name"));
    QVERIFY(d.isModal());
    QCOMPARE(d.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

void tst_dialog::checkPath_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("backslashes") << QStringLiteral("C:\\Users\\öğrenci\\a.py") << QStringLiteral("C:/Users/öğrenci/a.py");
    QTest::newRow("slashes unchanged") << QStringLiteral("/home/a/b.py") << QStringLiteral("/home/a/b.py");
    QTest::newRow("mixed") << QStringLiteral("a\\b/c") << QStringLiteral("a/b/c");
    QTest::newRow("empty") << QString() << QString();
}

// Called without a dialog. Each backslash becomes a slash and the rest is kept: a\b/c gives a/b/c.
void tst_dialog::checkPath()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(EnterDialog::checkPath(in), out);
}

void tst_dialog::cancelChangesNothing()
{
    const QString file = m_root + QStringLiteral("a.txt");
    QVERIFY(writeFile(file, "x"));
    // With the last two arguments left out the dialog renames; the cases that create folders pass
    // false and a target folder.
    EnterDialog d(nullptr, QStringLiteral("a.txt"), file, false, QVariant());
    d.show();
    d.text->setText(QStringLiteral("b.txt"));
    d.buttonBox->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(!d.isVisible());
    QVERIFY(QFile::exists(file));
    QVERIFY(!QFile::exists(m_root + QStringLiteral("b.txt")));
    // The same dialog is shown again, so Escape is tested on one that was already cancelled.
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
    QVERIFY(QFile::exists(file));
}

void tst_dialog::renameFile()
{
    const QString file = m_root + QStringLiteral("a.txt");
    QVERIFY(writeFile(file, "içerik"));
    BoxWatcher boxes;
    EnterDialog d(nullptr, QStringLiteral("a.txt"), file, false, QVariant());
    d.show();
    d.text->setText(QStringLiteral("yeni ad.txt"));
    pressOk(d);
    QVERIFY(!d.isVisible());
    // The result is Rejected even after a successful rename, so a caller cannot tell success from
    // it.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!QFile::exists(file));
    QCOMPARE(readFile(m_root + QStringLiteral("yeni ad.txt")), QByteArray("içerik"));
    // Lets the event loop run briefly, so a box opened late by a timer or queued call would still
    // be recorded.
    QTest::qWait(30);
    QVERIFY(boxes.texts.isEmpty());
}

void tst_dialog::renameFileOntoExistingName_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("Hayır abandons") << QStringLiteral("Hayır")
                                    << QStringList{QStringLiteral("Dosya zaten mevcut <br>Devam etmek istemisiniz?")};
    // Agreeing does not overwrite: the rename is tried, fails because the target exists, and a
    // second box reports that.
    QTest::newRow("Evet tries and fails") << QStringLiteral("Evet")
                                          << QStringList{QStringLiteral("Dosya zaten mevcut <br>Devam etmek istemisiniz?"),
                                                         QStringLiteral("Dosya yeniden adlandırılamadı<br>")};
    QTest::newRow("Escape abandons") << QStringLiteral("(escape)")
                                     << QStringList{QStringLiteral("Dosya zaten mevcut <br>Devam etmek istemisiniz?")};
}

void tst_dialog::renameFileOntoExistingName()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    const QString file = m_root + QStringLiteral("a.txt");
    const QString other = m_root + QStringLiteral("b.txt");
    QVERIFY(writeFile(file, "a"));
    QVERIFY(writeFile(other, "b"));
    BoxWatcher boxes;
    boxes.answerWith = answer;
    EnterDialog d(nullptr, QStringLiteral("a.txt"), file, false, QVariant());
    d.show();
    d.text->setText(QStringLiteral("b.txt"));
    pressOk(d);
    QVERIFY(!d.isVisible());
    const QStringList &seen = boxes.texts;
    // Checked before the loop so that at(i) stays in range. Only the start of each text is
    // compared, leaving what follows the line break free.
    QCOMPARE(seen.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i)
        QVERIFY2(seen.at(i).startsWith(messages.at(i)), qPrintable(seen.at(i)));
    // Whatever the answer, the existing file is untouched and the source stays.
    QCOMPARE(readFile(other), QByteArray("b"));
    QCOMPARE(readFile(file), QByteArray("a"));
}

// Needs a file system that tells letter case apart; elsewhere B.txt and b.txt would be one file.
void tst_dialog::renameFileLetterCaseCounts()
{
    const QString file = m_root + QStringLiteral("a.txt");
    QVERIFY(writeFile(file, "a"));
    QVERIFY(writeFile(m_root + QStringLiteral("b.txt"), "b"));
    BoxWatcher boxes;
    EnterDialog d(nullptr, QStringLiteral("a.txt"), file, false, QVariant());
    d.show();
    d.text->setText(QStringLiteral("B.txt"));
    pressOk(d);
    QVERIFY(boxes.texts.isEmpty()); // "B.txt" is not "b.txt": no question
    QCOMPARE(readFile(m_root + QStringLiteral("B.txt")), QByteArray("a"));
    QCOMPARE(readFile(m_root + QStringLiteral("b.txt")), QByteArray("b"));
}

// An empty file name closes the dialog with one failure box and no question, whereas an empty
// folder name leaves the dialog open without a box.
void tst_dialog::renameFileEmptyName()
{
    const QString file = m_root + QStringLiteral("a.txt");
    QVERIFY(writeFile(file, "a"));
    BoxWatcher boxes;
    EnterDialog d(nullptr, QStringLiteral("a.txt"), file, false, QVariant());
    d.show();
    pressOk(d);
    QVERIFY(!d.isVisible());
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().startsWith(QStringLiteral("Dosya yeniden adlandırılamadı<br>")));
    QCOMPARE(readFile(file), QByteArray("a"));
}

// Only the last part of the path may change: data/data becomes data/yeni. Replacing the first
// match of the old name in the path would hit the folder instead.
void tst_dialog::renameFileNamedLikeItsFolder()
{
    QVERIFY(QDir().mkpath(m_root + QStringLiteral("data")));
    const QString file = m_root + QStringLiteral("data/data");
    QVERIFY(writeFile(file, "d"));
    EnterDialog d(nullptr, QStringLiteral("data"), file, false, QVariant());
    d.show();
    d.text->setText(QStringLiteral("yeni"));
    pressOk(d);
    QCOMPARE(readFile(m_root + QStringLiteral("data/yeni")), QByteArray("d"));
    QVERIFY(!QFile::exists(file));
}

void tst_dialog::renameFileWithBackslashPath()
{
    const QString file = m_root + QStringLiteral("a.txt");
    QVERIFY(writeFile(file, "a"));
    QString windowsStyle = file;
    // Without conversion this would be no usable path on POSIX, where a backslash is an ordinary
    // character in a name.
    windowsStyle.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QString shownName = QStringLiteral("klasör\\a.txt");
    EnterDialog d(nullptr, shownName, windowsStyle, false, QVariant());
    QCOMPARE(d.label->text(), shownName); // the label shows the name as it was passed
    QCOMPARE(d.filePath, file);
    QCOMPARE(d.fileName, QStringLiteral("klasör/a.txt"));
    d.show();
    d.text->setText(QStringLiteral("c.txt"));
    pressOk(d);
    // The new file lands in the folder of filePath; the klasör part of the shown name has no
    // influence.
    QCOMPARE(readFile(m_root + QStringLiteral("c.txt")), QByteArray("a"));
}

void tst_dialog::renameFolder()
{
    const QString folder = m_root + QStringLiteral("eski");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/alt")));
    QVERIFY(writeFile(folder + QStringLiteral("/alt/x.py"), "print(1)"));
    BoxWatcher boxes;
    EnterDialog d(nullptr, QStringLiteral("eski"), folder, true, QVariant());
    d.show();
    d.text->setText(QStringLiteral("yeni klasör"));
    pressOk(d);
    QVERIFY(!d.isVisible());
    QVERIFY(!QFileInfo::exists(folder));
    // Reading a file two levels down shows that the folder moved with its contents.
    QCOMPARE(readFile(m_root + QStringLiteral("yeni klasör/alt/x.py")), QByteArray("print(1)"));
    QTest::qWait(30);
    QVERIFY(boxes.texts.isEmpty());
}

// The name ".." alone stops the rename, though the path is a real folder: the dialog closes
// silently and the disk stays as it was.
void tst_dialog::renameFolderDotDot()
{
    const QString folder = m_root + QStringLiteral("eski");
    QVERIFY(QDir().mkpath(folder));
    BoxWatcher boxes;
    EnterDialog d(nullptr, QStringLiteral(".."), folder, true, QVariant());
    d.show();
    d.text->setText(QStringLiteral("yeni"));
    pressOk(d);
    QVERIFY(!d.isVisible());
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(!QFileInfo::exists(m_root + QStringLiteral("yeni")));
    QTest::qWait(30);
    QVERIFY(boxes.texts.isEmpty());
}

void tst_dialog::renameFolderEmptyNameStaysOpen()
{
    const QString folder = m_root + QStringLiteral("eski");
    QVERIFY(QDir().mkpath(folder));
    BoxWatcher boxes;
    EnterDialog d(nullptr, QStringLiteral("eski"), folder, true, QVariant());
    d.show();
    pressOk(d);
    QVERIFY(d.isVisible());
    QVERIFY(QFileInfo(folder).isDir());
    QTest::qWait(30);
    QVERIFY(boxes.texts.isEmpty());
    // The dialog must still work after the refused empty name, so the second press on the same
    // object renames the folder.
    d.text->setText(QStringLiteral("sonra"));
    pressOk(d);
    QVERIFY(!d.isVisible());
    QVERIFY(QFileInfo(m_root + QStringLiteral("sonra")).isDir());
}

void tst_dialog::renameFolderOntoExistingFolder()
{
    // POSIX rename() would silently replace an empty target folder; the dialog never replaces.
    const QString folder = m_root + QStringLiteral("eski");
    const QString target = m_root + QStringLiteral("dolu");
    QVERIFY(QDir().mkpath(folder));
    // The source holds a file and the target is empty, so a silent replacement would show up in
    // both checks at the end.
    QVERIFY(writeFile(folder + QStringLiteral("/a.py"), "a"));
    QVERIFY(QDir().mkpath(target));
    BoxWatcher boxes;
    EnterDialog d(nullptr, QStringLiteral("eski"), folder, true, QVariant());
    d.show();
    d.text->setText(QStringLiteral("dolu"));
    pressOk(d);
    QVERIFY(!d.isVisible());
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().startsWith(QStringLiteral("Yol yeniden adlandırılamadı<br><br>")),
             qPrintable(boxes.texts.first()));
    // Something must follow the fixed heading, so that the box says more than that the rename
    // failed.
    QCOMPARE(boxes.texts.first().size() > QStringLiteral("Yol yeniden adlandırılamadı<br><br>").size(), true);
    QCOMPARE(readFile(folder + QStringLiteral("/a.py")), QByteArray("a"));
    QVERIFY(QDir(target).isEmpty());
}

void tst_dialog::createFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withParentA"); // a folder "a" exists beforehand
    QTest::addColumn<QString>("created");  // relative; empty when it must fail
    QTest::newRow("plain") << QStringLiteral("yeni") << false << QStringLiteral("yeni");
    // Slashes at both ends are stripped, so //yeni/ creates yeni inside the target folder and not
    // at the file system root.
    QTest::newRow("slashes around are dropped") << QStringLiteral("//yeni/") << false << QStringLiteral("yeni");
    QTest::newRow("two parts, parent exists") << QStringLiteral("a/b") << true << QStringLiteral("a/b");
    // Only the last part is created; a missing parent makes it fail.
    QTest::newRow("two parts, parent missing") << QStringLiteral("a/b") << false << QString();
    QTest::newRow("empty name") << QString() << false << QString();
    // A folder that is already there counts as failure, not as success.
    QTest::newRow("existing folder") << QStringLiteral("a") << true << QString();
}

void tst_dialog::createFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, withParentA);
    QFETCH(QString, created);
    if (withParentA)
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("a")));
    BoxWatcher boxes;
    EnterDialog d(nullptr, QString(), QString(), false, QVariant(), false, m_root);
    QCOMPARE(d.label->text(), QStringLiteral("in: ") + m_root);
    d.show();
    d.text->setText(name);
    pressOk(d);
    QVERIFY(!d.isVisible());
    // An empty created value marks a row that must fail with exactly one box. The dialog closes in
    // either case.
    if (created.isEmpty()) {
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().startsWith(QStringLiteral("Dizin oluşturulamadı<br>")), qPrintable(boxes.texts.first()));
    } else {
        QTest::qWait(30);
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(QFileInfo(m_root + created).isDir());
    }
}

void tst_dialog::unshowableBoxDoesNotEscape()
{
    const QString file = m_root + QStringLiteral("a.txt");
    const QString other = m_root + QStringLiteral("b.txt");
    QVERIFY(writeFile(file, "a"));
    QVERIFY(writeFile(other, "b"));
    EnterDialog d(nullptr, QStringLiteral("a.txt"), file, false, QVariant());
    // The folder yok is never made, so creating x in it fails and the dialog has to report an
    // error. Both dialogs are built before the settings are broken.
    EnterDialog create(nullptr, QString(), QString(), false, QVariant(), false, m_root + QStringLiteral("yok/"));
    // Every box reads the settings afresh: a settings file broken while the program runs (here a
    // repeated section) makes it fail before it shows.
    const QByteArray settings = m_home->read(QStringLiteral("Config/talvo.ini"));
    QVERIFY(m_home->write(QStringLiteral("Config/talvo.ini"), settings + "\n[Font]\neditor_font = Sans\n"));
    int shown = 0; // a box that shows after all is closed and counted, never waited on
    MessageBoxWatcher watcher([&shown](QMessageBox *) { ++shown; });
    // Proves the setup: with these settings a box really throws, so the checks below do exercise
    // that path.
    QVERIFY_EXCEPTION_THROWN(CustomizeMessageBox_Ok(QStringLiteral("x"), QMessageBox::Critical), std::exception);

    d.show();
    d.text->setText(QStringLiteral("b.txt")); // the question cannot be shown: nothing is renamed
    // The exception is raised inside a slot, and Qt does not support exceptions passing through
    // signal delivery, so the dialog has to catch it itself.
    pressOk(d);
    QVERIFY(!d.isVisible());
    QCOMPARE(readFile(file), QByteArray("a"));
    QCOMPARE(readFile(other), QByteArray("b"));

    create.show();
    create.text->setText(QStringLiteral("x"));
    create.buttonBox->button(QDialogButtonBox::Ok)->click(); // fails; its message goes to stderr
    QVERIFY(!create.isVisible());
    QCOMPARE(shown, 0);
}

// Creates the QApplication that widgets need and runs the slots. The moc include is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_dialog)
#include "tst_dialog.moc"
