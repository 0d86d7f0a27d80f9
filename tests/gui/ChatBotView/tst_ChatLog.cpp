// The chat log: ASCII filtering per code point, the record lines, timestamps, appending and a
// log folder that is missing or cannot be written.
#include <QtTest>

#include <array>

#include "chatlog.h"
#include "testhome.h"

// Checks the text filter and timestamp format on plain values, then writes exchanges through
// log_mesaj_ekle and reads the resulting file back. Each file test works in a TestHome, a program
// folder of its own that the logger looks up at the time of the call. The clock is shared by the
// whole process, so tests that compare full lines fix it first and cleanup() resets it after each
// test.
class tst_ChatLog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { chatlog::setClock({}); }
    void deEmojify_data();
    void deEmojify();
    void timestampCutsMilliseconds();
    void exchangeLines();
    void emptyTextsAndSpecialCharacters();
    void appendsAcrossStartsAndFollowsTheProgramFolder();
    void missingLogFolderIsMade();
    void unwritableLogDropsRecords();

private:
    // Returns the log's records, or an empty list if the file cannot be opened. A byte outside
    // ASCII replaces the whole result with a marker line, so every comparison also checks the
    // encoding.
    static QStringList lines(const TestHome &home)
    {
        QFile f(home.file(QStringLiteral("Log/chat.log")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = f.readAll();
        for (char ch : bytes)
            if (uchar(ch) > 127)
                return {QStringLiteral("not ASCII")};
        QStringList out = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
        // Each record ends in a newline, so "a\nb\n" splits into three parts; just that one empty
        // tail is dropped, and a further blank line would still show up.
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }
    static void fixClock()
    {
        chatlog::setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123)); });
    }
};

// Turkish letters become their plain ASCII counterparts, other named characters become their
// bracketed Unicode name, and characters without a name become [x].
void tst_ChatLog::deEmojify_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("ascii and controls kept") << QStringLiteral("a\tb\nc~") << QStringLiteral("a\tb\nc~");
    QTest::newRow("goodbye") << QStringLiteral("Görüşmek Üzere 😊") << QStringLiteral("Gorusmek Uzere [SMILING FACE WITH SMILING EYES]");
    QTest::newRow("dotless i") << QStringLiteral("Nasıl yardımcı olabilirim?") << QStringLiteral("Nasil yardimci olabilirim?");
    QTest::newRow("one name per supplementary character")
        << QStringLiteral("\U0001F60A\U0001F60A") << QStringLiteral("[SMILING FACE WITH SMILING EYES][SMILING FACE WITH SMILING EYES]");
    QTest::newRow("no name") << QStringLiteral("\u0085\uE000") << QStringLiteral("[x][x]");
    // The code point lies outside the BMP and is stored as a surrogate pair, yet must give a
    // single [x]. The explicit length 1 is needed because the array has no terminating zero.
    QTest::newRow("unassigned") << QString::fromUcs4(std::array<uint, 1>{0x50000}.data(), 1) << QStringLiteral("[x]");
    QTest::newRow("other letters by name") << QStringLiteral("é€") << QStringLiteral("[LATIN SMALL LETTER E WITH ACUTE][EURO SIGN]");
    QTest::newRow("ideograph") << QStringLiteral("一") << QStringLiteral("[CJK UNIFIED IDEOGRAPH-4E00]");
    QTest::newRow("empty") << QString() << QString();
}

void tst_ChatLog::deEmojify()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(chatlog::deEmojify(in), out);
}

// Fields are padded with zeros, and milliseconds follow a colon with three digits even when they
// are 0.
void tst_ChatLog::timestampCutsMilliseconds()
{
    QCOMPARE(chatlog::timestamp(QDateTime(QDate(2024, 3, 5), QTime(9, 5, 7, 0))), QStringLiteral("2024-03-05 09:05:07:000"));
    QCOMPARE(chatlog::timestamp(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999))),
             QStringLiteral("2024-12-31 23:59:59:999"));
}

// The user's line comes first and gets a full stop added; the robot's text is written without one.
void tst_ChatLog::exchangeLines()
{
    TestHome home;
    fixClock();
    log_mesaj_ekle(QStringLiteral("merhaba"), QStringLiteral("Merhaba"));
    QCOMPARE(lines(home), (QStringList{QStringLiteral("DEBUG:root: 2024-03-05 14:07:09:123 -> Kullanici: merhaba."),
                                       QStringLiteral("DEBUG:root: 2024-03-05 14:07:09:123 -> Ro-Bot   : Merhaba")}));
}

// An empty user text leaves out its line, while an empty robot text still writes the bare prefix.
// Placeholders must come through literally, and a line break in a text goes on without a new
// prefix, so the three calls give 1 + 2 + 3 = 6 lines.
void tst_ChatLog::emptyTextsAndSpecialCharacters()
{
    TestHome home;
    fixClock();
    log_mesaj_ekle(QString(), QStringLiteral("yalnız robot"));
    log_mesaj_ekle(QStringLiteral("soru"), QString());
    log_mesaj_ekle(QStringLiteral("%1 %s {0} {}"), QStringLiteral("satır\nikinci"));
    QCOMPARE(lines(home), (QStringList{
                              QStringLiteral("DEBUG:root: 2024-03-05 14:07:09:123 -> Ro-Bot   : yalniz robot"),
                              QStringLiteral("DEBUG:root: 2024-03-05 14:07:09:123 -> Kullanici: soru."),
                              QStringLiteral("DEBUG:root: 2024-03-05 14:07:09:123 -> Ro-Bot   : "),
                              QStringLiteral("DEBUG:root: 2024-03-05 14:07:09:123 -> Kullanici: %1 %s {0} {}."),
                              QStringLiteral("DEBUG:root: 2024-03-05 14:07:09:123 -> Ro-Bot   : satir"),
                              QStringLiteral("ikinci"),
                          }));
}

// An existing log is extended, not overwritten, and the path is not kept from an earlier call:
// while the second home exists, records go to its file.
void tst_ChatLog::appendsAcrossStartsAndFollowsTheProgramFolder()
{
    fixClock();
    TestHome home;
    QVERIFY(home.write(QStringLiteral("Log/chat.log"), "DEBUG:root: eski\n"));
    log_mesaj_ekle(QString(), QStringLiteral("yeni"));
    QCOMPARE(lines(home).size(), 2);
    QCOMPARE(lines(home).first(), QStringLiteral("DEBUG:root: eski"));
    {
        TestHome other; // another program folder: its own file
        log_mesaj_ekle(QString(), QStringLiteral("öteki"));
        QCOMPARE(lines(other).size(), 1);
    }
}

// The clock is not fixed here, so only the number of lines can be compared.
void tst_ChatLog::missingLogFolderIsMade()
{
    TestHome home;
    QDir(home.file(QStringLiteral("Log"))).removeRecursively();
    log_mesaj_ekle(QStringLiteral("a"), QStringLiteral("b"));
    QCOMPARE(lines(home).size(), 2);
}

void tst_ChatLog::unwritableLogDropsRecords()
{
    TestHome home;
    QDir(home.file(QStringLiteral("Log"))).removeRecursively();
    // A folder in the file's place makes opening fail even for an administrator, whom file
    // permissions might not stop.
    QVERIFY(QDir().mkpath(home.file(QStringLiteral("Log/chat.log")))); // a folder where the file should be
    log_mesaj_ekle(QStringLiteral("a"), QStringLiteral("b"));
    // The second call shows that logging can go on being called after a failure; the records are
    // dropped and the folder stays untouched.
    log_mesaj_ekle(QStringLiteral("c"), QStringLiteral("d"));
    QVERIFY(QFileInfo(home.file(QStringLiteral("Log/chat.log"))).isDir());
}

// The log needs no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(tst_ChatLog)
#include "tst_ChatLog.moc"
