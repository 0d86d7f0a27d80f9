/*
 * Tests sound playing from the choice of player and the building of a URI up to real playback,
 * both in this process and through a helper program. The asynchronous tests hand playsoundAsync a
 * callback from an AsyncResults, wait on its semaphore with a time limit and then look at the
 * collected errors, where an empty string stands for a sound that played. The in-process player
 * and the helper path are settings of the whole process, so throughTheHelperProgram puts them back
 * for the test after it.
 */
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QtTest>

#include <mutex>

#include "playsound.h"
#include "testhome.h"

// Lets addColumn and QFETCH carry a Body inside a QVariant; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(soundlib::Body)

namespace {

// Collects the outcome of playsoundAsync threads.
struct AsyncResults {
    // Released once per report, so acquiring n waits until n sounds have ended, in whichever
    // order.
    QSemaphore finished;
    // Guards errors, since two playing threads can report at the same moment.
    std::mutex lock;
    // One entry per report, in order of arrival. Tests read it without the lock, but only after
    // acquiring a report for each sound started so far.
    QStringList errors;

    // The returned function keeps a pointer to this object, so the AsyncResults must outlive every
    // sound started with it.
    std::function<void(const QString &)> callback()
    {
        return [this](const QString &error) {
            {
                std::lock_guard<std::mutex> guard(lock);
                errors.append(error);
            }
            // Released after the append and outside the lock: a test that wakes here finds the
            // entry already in errors.
            finished.release();
        };
    }
};

} // namespace

// Qt Test runs the slots in the order declared here and feeds each test from the slot of the same
// name ending in _data. The order matters for the last one.
class tst_soundlib : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bodyChoice_data();
    void bodyChoice();
    void thisSystemUsesGStreamer();
    void uri_data();
    void uri();
    void shippedSoundsPlayToTheEnd_data();
    void shippedSoundsPlayToTheEnd();
    void nonBlockingIsRefused();
    void badFileRaises_data();
    void badFileRaises();
    void failingThreadLeavesProcessAndNextSound();
    void overlappingSounds();
    void throughTheHelperProgram();
    void stopAllEndsEveryThreadFirst();
};

// The threads here play in this process unless a test sets the helper program.
void tst_soundlib::initTestCase()
{
    // Qt Test calls this once before the first test, so the asynchronous tests start with a player
    // in place.
    playsoundInProcessWith(&playsound);
}

void tst_soundlib::bodyChoice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<soundlib::Body>("body");
    QTest::newRow("Windows") << QStringLiteral("Windows") << soundlib::Body::Windows;
    QTest::newRow("Darwin") << QStringLiteral("Darwin") << soundlib::Body::Mac;
    QTest::newRow("Linux") << QStringLiteral("Linux") << soundlib::Body::GStreamer;
    // The match is on the exact name: whatever is neither "Windows" nor "Darwin", even an empty
    // name, goes to GStreamer.
    QTest::newRow("lower-case windows is not Windows") << QStringLiteral("windows") << soundlib::Body::GStreamer;
    QTest::newRow("FreeBSD") << QStringLiteral("FreeBSD") << soundlib::Body::GStreamer;
    QTest::newRow("empty") << QString() << soundlib::Body::GStreamer;
}

void tst_soundlib::bodyChoice()
{
    QFETCH(QString, name);
    QFETCH(soundlib::Body, body);
    QCOMPARE(soundlib::bodyFor(name), body);
}

void tst_soundlib::thisSystemUsesGStreamer()
{
    // Holds only where the tests run on neither Windows nor macOS; the playback tests below count
    // on GStreamer too.
    QCOMPARE(soundlib::bodyFor(soundlib::systemName()), soundlib::Body::GStreamer);
}

void tst_soundlib::uri_data()
{
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("expected");
    const QString cwd = QDir::currentPath();
    // A web address passes through untouched, so even its space is not encoded.
    QTest::newRow("https unchanged") << QStringLiteral("https://ornek.test/a b.mp3")
                                     << QStringLiteral("https://ornek.test/a b.mp3");
    QTest::newRow("http unchanged") << QStringLiteral("http://ornek.test/x.mp3") << QStringLiteral("http://ornek.test/x.mp3");
    QTest::newRow("absolute path") << QStringLiteral("/opt/talvo/Data/Sounds/error.mp3")
                                   << QStringLiteral("file:///opt/talvo/Data/Sounds/error.mp3");
    QTest::newRow("space becomes %20") << QStringLiteral("/tmp/ses dosyası/a.mp3")
                                       << QStringLiteral("file:///tmp/ses%20dosyas%C4%B1/a.mp3");
    QTest::newRow("Turkish letters as UTF-8 bytes") << QStringLiteral("/tmp/ğüşiöç.mp3")
                                                    << QStringLiteral("file:///tmp/%C4%9F%C3%BC%C5%9Fi%C3%B6%C3%A7.mp3");
    // Of these characters only _ . - ~ stay as they are; + % # ? become %2B %25 %23 %3F, since a
    // bare # or ? would end the path part of the URI.
    QTest::newRow("unreserved kept, others encoded") << QStringLiteral("/a/_.-~+%#?.mp3")
                                                     << QStringLiteral("file:///a/_.-~%2B%25%23%3F.mp3");
    // The "." goes, "b/.." cancels out and the double slash shrinks to one, which leaves
    // /a/c/d.mp3.
    QTest::newRow("normalised") << QStringLiteral("/a/./b/../c//d.mp3") << QStringLiteral("file:///a/c/d.mp3");
    // The expected value encodes the current directory as well but spares its slashes, so the row
    // holds wherever the test is started.
    QTest::newRow("relative against cwd") << QStringLiteral("x.mp3")
                                          << QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(cwd, "/"))
            + QStringLiteral("/x.mp3");
}

void tst_soundlib::uri()
{
    QFETCH(QString, sound);
    QFETCH(QString, expected);
    QCOMPARE(soundlib::playbinUri(sound), expected);
}

void tst_soundlib::shippedSoundsPlayToTheEnd_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("error") << QStringLiteral("error.mp3");
    QTest::newRow("notification") << QStringLiteral("notification.mp3");
}

void tst_soundlib::shippedSoundsPlayToTheEnd()
{
    QFETCH(QString, name);
    TestHome home;
    QVERIFY(home.isValid());
    const QString path = home.file(QStringLiteral("Data/Sounds/") + name);
    // A missing file would make playsound throw as well; checking first gives a failure that names
    // the path.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    try {
        playsound(path); // returns only after the end of the stream
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
}

void tst_soundlib::nonBlockingIsRefused()
{
    try {
        // The file does not exist either, so getting this message shows that the flag is refused
        // before the file is looked at.
        playsound(QStringLiteral("/nonexistent.mp3"), false);
        QFAIL("no error");
    } catch (const NotImplementedError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("block=False cannot be used on this platform yet"));
    }
}

void tst_soundlib::badFileRaises_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the file does not exist
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("not a sound") << QByteArray("bu bir ses dosyası değil\n").repeated(40);
    // The content is one zero byte, because an empty array would mean that no file is written.
    QTest::newRow("empty file") << QByteArray("\0", 1).left(0).append('\0');
}

void tst_soundlib::badFileRaises()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    // The space in the name sends the failing path through the URI encoding too.
    const QString path = dir.filePath(QStringLiteral("bozuk ses.mp3"));
    if (!content.isEmpty()) {
        // The inner block closes the file, and so flushes it, before playsound opens it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    try {
        playsound(path);
        QFAIL("a bad sound played without an error");
    } catch (const PlaysoundException &e) {
        QVERIFY(!e.message().isEmpty());
    }
}

void tst_soundlib::failingThreadLeavesProcessAndNextSound()
{
    TestHome home;
    AsyncResults results;
    // The missing file's error has to arrive through the callback; an exception leaving the thread
    // would end the whole process.
    playsoundAsync(home.file(QStringLiteral("Data/Sounds/yok.mp3")), results.callback());
    QVERIFY(results.finished.tryAcquire(1, 30000));
    QCOMPARE(results.errors.size(), 1);
    QVERIFY(!results.errors.first().isEmpty());

    playsoundAsync(home.file(QStringLiteral("Data/Sounds/error.mp3")), results.callback());
    QVERIFY(results.finished.tryAcquire(1, 30000));
    QCOMPARE(results.errors.size(), 2);
    QCOMPARE(results.errors.last(), QString());
}

void tst_soundlib::overlappingSounds()
{
    TestHome home;
    AsyncResults results;
    playsoundAsync(home.file(QStringLiteral("Data/Sounds/error.mp3")), results.callback());
    playsoundAsync(home.file(QStringLiteral("Data/Sounds/notification.mp3")), results.callback());
    // Waits for both reports together, because either sound may end first; the check below expects
    // two equal entries, so their order does not matter.
    QVERIFY(results.finished.tryAcquire(2, 30000));
    QCOMPARE(results.errors, QStringList({QString(), QString()}));
}

// The program's way: each sound in the helper program, which leaves the sound libraries out
// of this process; its failures come back as the thread's error, and a helper that cannot be
// started leaves the sound to the thread's player in this process, when there is one.
void tst_soundlib::throughTheHelperProgram()
{
    TestHome home;
    AsyncResults results;
    const QString helper = QStringLiteral(TALVO_BUILD_HOME "talvo-sound");
    QVERIFY2(QFile::exists(helper), qPrintable(helper));
    playsoundThroughHelper(helper);
    // Each sound is waited for before the next one starts, which makes first() the good sound and
    // last() the missing file.
    playsoundAsync(home.file(QStringLiteral("Data/Sounds/error.mp3")), results.callback());
    QVERIFY(results.finished.tryAcquire(1, 30000));
    playsoundAsync(home.file(QStringLiteral("Data/Sounds/yok.mp3")), results.callback());
    QVERIFY(results.finished.tryAcquire(1, 30000));
    QCOMPARE(results.errors.size(), 2);
    QCOMPARE(results.errors.first(), QString());
    QVERIFY2(results.errors.last().contains(QStringLiteral("playbin")), qPrintable(results.errors.last()));

    // The player set in initTestCase is still in place, so this unusable helper path must not cost
    // the sound.
    playsoundThroughHelper(home.file(QStringLiteral("yok/talvo-sound")));
    playsoundAsync(home.file(QStringLiteral("Data/Sounds/notification.mp3")), results.callback());
    QVERIFY(results.finished.tryAcquire(1, 30000));
    QCOMPARE(results.errors.last(), QString());

    // The program links no player of its own: a helper that cannot be started is the error.
    playsoundInProcessWith(nullptr);
    playsoundAsync(home.file(QStringLiteral("Data/Sounds/notification.mp3")), results.callback());
    QVERIFY(results.finished.tryAcquire(1, 30000));
    QVERIFY2(results.errors.last().contains(QStringLiteral("ses programı başlatılamadı"))
                 && results.errors.last().contains(QStringLiteral("yok/talvo-sound")),
             qPrintable(results.errors.last()));
    // Both settings outlast this test; without the reset the next one would begin with no player
    // and a broken helper path.
    playsoundInProcessWith(&playsound);
    playsoundThroughHelper(QString());
}

// Last: it ends sound for the rest of the process.
void tst_soundlib::stopAllEndsEveryThreadFirst()
{
    TestHome home;
    AsyncResults results;
    // Played in real time, so both are still playing when the program ends: one in this process,
    // one through the helper program.
    qputenv("TALVO_AUDIO_SINK", "fakesink sync=true");
    playsoundAsync(home.file(QStringLiteral("Data/Sounds/error.mp3")), results.callback());
    playsoundThroughHelper(QStringLiteral(TALVO_BUILD_HOME "talvo-sound"));
    playsoundAsync(home.file(QStringLiteral("Data/Sounds/notification.mp3")), results.callback());
    QTest::qWait(300); // the helper has started
    QElapsedTimer stopping;
    // Started after the wait above, so the limit of 2000 ms measures the stop alone.
    stopping.start();
    playsoundStopAll();
    QVERIFY2(stopping.elapsed() < 2000, qPrintable(QString::number(stopping.elapsed())));
    // Every thread has reported before the call returned.
    QCOMPARE(results.finished.available(), 2);
    playsoundAsync(home.file(QStringLiteral("Data/Sounds/error.mp3")), results.callback());
    // Two reports are still unclaimed, so a third permit could come only from the sound started
    // after the stop. The failed acquire shows that it reported nothing within 500 ms.
    QVERIFY(!results.finished.tryAcquire(3, 500));
}

QTEST_GUILESS_MAIN(tst_soundlib)
#include "tst_soundlib.moc"
