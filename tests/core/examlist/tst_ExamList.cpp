/*
 * Checks the exam list's rules on JSON records built by hand: which dates can be read, whether an
 * exam is open, how many are, which record a row stands for and what text it shows. The current
 * time is passed in as a Clock, so no result depends on the day of the run. Two date readings are
 * compared with their own tables: the count's takes one-digit hours, the row's does not but takes
 * fractions and zones. Unreadable input is expected to throw ExamListError, not to give an empty
 * value.
 */
#include "examlist.h"
#include "refusalnotice.h"

#include <QtTest>

using examlist::json;

// The exam list's rules without a window: the two date readings, the open-exam test at its
// strict edges, the count, and the texts of a row.
class TestExamList : public QObject
{
    Q_OBJECT

    static QDateTime at(const char *text) { return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODateWithMs); }
    // Reads milliseconds, which the edge tests need. A text without a zone becomes local time, the
    // same kind readExamDateTime() returns, so the two compare directly.
    static examlist::Clock fixed(const QDateTime &t)
    {
        // Captures a copy, since the clock is called after the temporary passed as t may be gone.
        return [t] { return t; };
    }
    // Base record for the tests, which then change single fields. The default nullptr becomes JSON
    // null, meaning not started; the dates are not checked here, so a test may pass unreadable
    // ones.
    static json record(const char *start, const char *due, json started = nullptr)
    {
        return json{{"exam_id", 7}, {"exam_name", "Sınav"}, {"exam_time", 40},
                    {"start_date", start}, {"due_date", due}, {"started_at", started}};
    }

private slots:
    void examDateReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // empty: unreadable
        QTest::newRow("T") << "2022-11-03T14:05:00" << "2022-11-03T14:05:00";
        QTest::newRow("blank") << "2022-11-03 14:05:00" << "2022-11-03T14:05:00";
        // The character between date and time is not compared with anything particular: even an x
        // passes.
        QTest::newRow("any separator") << "2022-11-03x14:05:00" << "2022-11-03T14:05:00";
        // Missing minutes and seconds count as zero, but an hour must be there: the "empty time"
        // row below fails.
        QTest::newRow("hours only") << "2022-11-03T14" << "2022-11-03T14:00:00";
        QTest::newRow("no seconds") << "2022-11-03T14:05" << "2022-11-03T14:05:00";
        // Leading zeros may be missing in the time but not in the date, as the "short month" row
        // shows.
        QTest::newRow("no leading zeros") << "2022-11-03T4:5:7" << "2022-11-03T04:05:07";
        QTest::newRow("fraction") << "2022-11-03T14:05:00.5" << "";
        QTest::newRow("zone Z") << "2022-11-03T14:05:00Z" << "";
        QTest::newRow("zone offset") << "2022-11-03T14:05:00+03:00" << "";
        QTest::newRow("no time") << "2022-11-03" << "";
        QTest::newRow("empty time") << "2022-11-03T" << "";
        QTest::newRow("short month") << "2022-1-03T14:05:00" << "";
        QTest::newRow("month 13") << "2022-13-03T14:05:00" << "";
        QTest::newRow("hour 24") << "2022-11-03T24:00:00" << "";
        // A plain number conversion such as toInt() would take "+4" as 4, so this row makes sure a
        // sign is refused.
        QTest::newRow("signed") << "2022-11-03T+4:05:00" << "";
    }
    void examDateReading()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        if (expected.isEmpty()) {
            QVERIFY_EXCEPTION_THROWN(examlist::readExamDateTime(text), examlist::ExamListError);
            return;
        }
        const QDateTime t = examlist::readExamDateTime(text);
        QCOMPARE(t.toString(Qt::ISODate), expected);
        // The text carries no zone, so it must be taken as local time; as UTC it would move the
        // opening of an exam by the local offset.
        QCOMPARE(t.timeSpec(), Qt::LocalTime);
    }

    void isoReadingOfTheRow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown"); // empty: unreadable
        QTest::newRow("T") << "2022-11-03T14:05:09" << "03-11-2022, 14:05:09";
        QTest::newRow("blank") << "2022-11-03 14:05:09" << "03-11-2022, 14:05:09";
        // Six fraction digits are accepted and do not show in the row; five, in the last row, are
        // refused.
        QTest::newRow("fraction") << "2022-11-03T14:05:09.123456" << "03-11-2022, 14:05:09";
        // The time is shown as written, 14:05:09, and not moved to the machine's zone, so the
        // result is the same wherever the test runs.
        QTest::newRow("zone kept") << "2022-11-03T14:05:09+03:00" << "03-11-2022, 14:05:09";
        QTest::newRow("hour and minute") << "2022-11-03T14:05" << "03-11-2022, 14:05:00";
        // The count's reading accepts this form, so a record can be counted and still fail when
        // its row text is made.
        QTest::newRow("no leading zero") << "2022-11-03T4:05:09" << "";
        QTest::newRow("one-digit second") << "2022-11-03T14:05:9" << "";
        QTest::newRow("five-digit fraction") << "2022-11-03T14:05:09.12345" << "";
    }
    void isoReadingOfTheRow()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        if (shown.isEmpty()) {
            QVERIFY_EXCEPTION_THROWN(examlist::readIsoDateTime(text), examlist::ExamListError);
            return;
        }
        QCOMPARE(examlist::readIsoDateTime(text).toString(QStringLiteral("dd-MM-yyyy, HH:mm:ss")), shown);
    }

    void openExamIsStrictAtBothEdges()
    {
        const json r = record("2022-11-03T14:05:00", "2022-11-03T15:05:00");
        // The rule is start < now < due. At exactly 14:05:00.000 the exam is still closed, one
        // millisecond later it is open; it stays open at 15:04:59.999 and is closed at
        // 15:05:00.000.
        QVERIFY(!examlist::isOpenExam(r, fixed(at("2022-11-03T14:05:00.000"))));
        QVERIFY(examlist::isOpenExam(r, fixed(at("2022-11-03T14:05:00.001"))));
        QVERIFY(examlist::isOpenExam(r, fixed(at("2022-11-03T15:04:59.999"))));
        QVERIFY(!examlist::isOpenExam(r, fixed(at("2022-11-03T15:05:00.000"))));
        QVERIFY(!examlist::isOpenExam(r, fixed(at("2021-01-01T00:00:00"))));
        // Started: never open, and its dates are not even read.
        const json started = record("x", "y", "2022-11-03T14:10:00");
        QVERIFY(!examlist::isOpenExam(started, fixed(at("2022-11-03T14:30:00"))));
    }

    void theClockIsReadForEachComparison()
    {
        // The first reading lies after the start, the second after the due date.
        const json r = record("2022-11-03T14:05:00", "2022-11-03T15:05:00");
        int calls = 0;
        const examlist::Clock moving = [&calls] {
            // 14:30 passes the start at 14:05, then 16:00 fails the due date at 15:05. With a
            // single reading of 14:30 the exam would come out open.
            return ++calls == 1 ? at("2022-11-03T14:30:00") : at("2022-11-03T16:00:00");
        };
        QVERIFY(!examlist::isOpenExam(r, moving));
        QCOMPARE(calls, 2);
    }

    void countFailsOnUnreadableRecords_data()
    {
        QTest::addColumn<QByteArray>("list");
        const QByteArray ok = R"({"started_at":null,"start_date":"2022-11-03T14:00:00","due_date":"2022-11-03T16:00:00"})";
        // A missing started_at is an error, not the same as null, which means not started.
        QTest::newRow("no started_at") << QByteArray(R"([{"start_date":"2022-11-03T14:00:00","due_date":"2022-11-03T16:00:00"}])");
        // The good record comes first, so this shows that one unreadable record makes the whole
        // count fail instead of being skipped.
        QTest::newRow("no due_date") << QByteArray("[" + ok + R"(,{"started_at":null,"start_date":"2022-11-03T14:00:00"}])");
        QTest::newRow("fractional due") << QByteArray(R"([{"started_at":null,"start_date":"2022-11-03T14:00:00","due_date":"2022-11-03T16:00:00.5"}])");
        // Both dates are read before the test: a future start does not spare a bad due date.
        QTest::newRow("bad due after a future start") << QByteArray(R"([{"started_at":null,"start_date":"2030-01-01T00:00:00","due_date":"soon"}])");
        QTest::newRow("not a list") << QByteArray(R"({"a":1})");
        QTest::newRow("not an object") << QByteArray("[1]");
    }
    void countFailsOnUnreadableRecords()
    {
        QFETCH(QByteArray, list);
        // Parsed outside the check, so the expected exception can come from the count alone. Rows
        // such as [1] are valid JSON of the wrong shape and must still end as ExamListError.
        const json parsed = json::parse(list.toStdString());
        QVERIFY_EXCEPTION_THROWN(examlist::countOpenExams(parsed, fixed(at("2022-11-03T15:00:00"))),
                                 examlist::ExamListError);
    }

    void countTakesOnlyOpenExams()
    {
        // At 15:00 the first two are open, one with T and one with a blank. The third is started,
        // the fourth begins at 15:30, the fifth ended at 14:30 and the last is started, which
        // leaves 2.
        const json list = json::array({record("2022-11-03T14:00:00", "2022-11-03T16:00:00"),
                                       record("2022-11-03 14:00:00", "2022-11-03 16:00:00"),
                                       record("2022-11-03T14:00:00", "2022-11-03T16:00:00", "2022-11-03T14:30:00"),
                                       record("2022-11-03T15:30:00", "2022-11-03T16:00:00"),
                                       record("2022-11-03T12:00:00", "2022-11-03T14:30:00"),
                                       // Started: the unreadable dates are never read.
                                       record("bad", "bad", "yes")});
        QCOMPARE(examlist::countOpenExams(list, fixed(at("2022-11-03T15:00:00"))), 2);
        QCOMPARE(examlist::countOpenExams(json::array(), fixed(at("2022-11-03T15:00:00"))), 0);
    }

    void shownNameCutsAfter28Characters()
    {
        const QString n28 = QStringLiteral("ÇĞİÖŞÜçğıöşü0123456789abcdef");
        // Guards the test's own input: the cases below sit right at the limit and prove nothing if
        // the text has another length.
        QCOMPARE(n28.size(), 28);
        QCOMPARE(examlist::shownName(n28), n28);
        const QString n29 = n28 + QStringLiteral("g");
        // 29 characters become the first 25 and three dots, which is 28 again, so a cut name is no
        // longer than the longest whole one.
        QCOMPARE(examlist::shownName(n29), n28.left(25) + QStringLiteral("..."));
        // Counted in characters, not in UTF-16 units.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(28);
        QCOMPARE(examlist::shownName(emoji), emoji);
        // 28 emoji are 56 UTF-16 units and still stay whole; the 29th character brings the cut
        // after 25 emoji, not after 25 units.
        QCOMPARE(examlist::shownName(emoji + QStringLiteral("a")),
                 QString::fromUtf8("\xF0\x9F\x98\x80").repeated(25) + QStringLiteral("..."));
        QCOMPARE(examlist::shownName(QString()), QString());
    }

    void descriptionHasItsExactBytes()
    {
        const json r = record("2022-11-03T04:05:06", "2022-12-01 23:59:00");
        // The spaces before the colons are part of the expected text. The due date is written with
        // a blank and the start with T, and both come out in the same form.
        QCOMPARE(examlist::description(r),
                 QStringLiteral("Sınav Süresi     :40 dk\nBaşlangıç Tarihi:03-11-2022, 04:05:06\n"
                                "Bitiş Tarihi        :01-12-2022, 23:59:00"));
        // Each variant is a copy, so r keeps its length of 40 and the cases do not affect one
        // another.
        json text = r;
        text["exam_time"] = "45";
        QVERIFY(examlist::description(text).startsWith(QStringLiteral("Sınav Süresi     :45 dk\n")));
        json fraction = r;
        fraction["exam_time"] = 7.5;
        QVERIFY(examlist::description(fraction).startsWith(QStringLiteral("Sınav Süresi     :7.5 dk\n")));
        // No length: the row says so, not "None dk", and no record is left out for it.
        json noTime = r;
        noTime.erase("exam_time");
        QVERIFY(examlist::description(noTime).startsWith(QStringLiteral("Sınav Süresi     :belirtilmemiş\nBaşlangıç")));
        json nullTime = r;
        nullTime["exam_time"] = nullptr;
        QCOMPARE(examlist::description(nullTime), examlist::description(noTime));
        // Passes the count's reading but is no ISO date and time.
        QVERIFY_EXCEPTION_THROWN(examlist::description(record("2022-11-03T4:05:06", "2022-12-01T23:59:00")),
                                 examlist::ExamListError);
    }

    // A long text shows its first part and its length, so a row never lays out a whole book.
    void shortText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString sixty = QString(60, QLatin1Char('7'));
        QTest::newRow("short") << QStringLiteral("40") << QStringLiteral("40");
        QTest::newRow("at the limit") << sixty << sixty;
        // The limit is 60: 61 characters show the first 60 and the full count, while exactly 60
        // stay as they are.
        QTest::newRow("one past") << sixty + QStringLiteral("8") << sixty + QStringLiteral("… (61 karakter)");
        QTest::newRow("a book") << QString(100000, QLatin1Char('a'))
                                << QString(60, QLatin1Char('a')) + QStringLiteral("… (100000 karakter)");
        // A pair of surrogates (one character) is not cut in two; the length counts characters.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        // 59 letters and two emoji are 61 characters but 63 units. A cut after 60 units would
        // split the first emoji, so it moves back to 59 and that emoji is dropped whole.
        QTest::newRow("emoji at the cut") << QString(59, QLatin1Char('b')) + emoji.repeated(2)
                                          << QString(59, QLatin1Char('b')) + QStringLiteral("… (61 karakter)");
    }
    void shortText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(examlist::shortText(text), shown);
        // The two functions must agree: a text is long exactly when shortText() changed it.
        QCOMPARE(examlist::isLongText(text), shown != text);
    }

    void aLongLengthIsShownByItsFirstPart()
    {
        json r = record("2022-11-03T04:05:06", "2022-12-01 23:59:00");
        r["exam_time"] = std::string(100000, '5');
        const QString d = examlist::description(r);
        // The shortened length keeps its unit after the mark, and both dates still follow.
        QCOMPARE(d, QStringLiteral("Sınav Süresi     :") + QString(60, QLatin1Char('5'))
                        + QStringLiteral("… (100000 karakter) dk\nBaşlangıç Tarihi:03-11-2022, 04:05:06\n"
                                         "Bitiş Tarihi        :01-12-2022, 23:59:00"));
    }

    // A refusal is told once while its text stays; a new text or a list between makes it news.
    void refusalIsToldOnce()
    {
        // One notice goes through all the steps, so their order matters: each answer depends on
        // the text told last and on whether a list came between.
        examlist::RefusalNotice notice;
        QVERIFY(notice.shouldTell(QStringLiteral("Kapalı")));
        QVERIFY(!notice.shouldTell(QStringLiteral("Kapalı")));
        QVERIFY(notice.shouldTell(QStringLiteral("Bakımda")));
        QVERIFY(!notice.shouldTell(QStringLiteral("Bakımda")));
        // A list taken in between clears the memory, so the text just told is news again.
        notice.listTaken();
        QVERIFY(notice.shouldTell(QStringLiteral("Bakımda")));
        // Records a text as already told without asking first, so the next shouldTell() with the
        // same text says no.
        notice.told(QStringLiteral("Tıklandı"));
        QVERIFY(!notice.shouldTell(QStringLiteral("Tıklandı")));
        // An empty text is a text too: told once.
        QVERIFY(notice.shouldTell(QString()));
        QVERIFY(!notice.shouldTell(QString()));
    }

    void findExamTakesTheFirstExactName()
    {
        // The dates are unreadable on purpose: the search does not read them, so it still finds
        // records that the count would fail on.
        json list = json::array({record("a", "b"), record("c", "d"), record("e", "f")});
        list[0]["exam_name"] = "Sınav A";
        list[1]["exam_name"] = "Sınav B";
        list[1]["exam_id"] = 1;
        list[2]["exam_name"] = "Sınav B";
        list[2]["exam_id"] = 2;
        const json *found = examlist::findExam(list, QStringLiteral("Sınav B"));
        QVERIFY(found);
        // Two records are named "Sınav B"; id 1 stands before id 2 in the list and is the one
        // returned.
        QCOMPARE((*found)["exam_id"].get<int>(), 1);
        // The name must match in full and in case, and a value that is no list gives null instead
        // of throwing.
        QVERIFY(!examlist::findExam(list, QStringLiteral("sınav b")));
        QVERIFY(!examlist::findExam(list, QStringLiteral("Sınav")));
        QVERIFY(!examlist::findExam(json::object(), QStringLiteral("Sınav A")));
    }

    // A row opens the record it was made from: two exams may share a name.
    void findExamByTheRowsId()
    {
        json list = json::array({record("a", "b", "2026-01-01T10:00:00"), record("c", "d"), record("e", "f")});
        list[0]["exam_id"] = 1; // started earlier, same name
        list[1]["exam_id"] = 2;
        // One id is a number and one a text. The way through examIdKey() and back must keep that
        // difference, or the record would no longer match its own id.
        list[2]["exam_id"] = "x2";
        const json *found = examlist::findExam(list, QStringLiteral("Sınav"), examlist::examIdFromKey(examlist::examIdKey(list[1])));
        QVERIFY(found);
        // Compares addresses, not contents: the result points into the list itself, so it is good
        // only while the list lives and is not changed.
        QCOMPARE(found, &list[1]);
        found = examlist::findExam(list, QStringLiteral("Sınav"), examlist::examIdFromKey(examlist::examIdKey(list[2])));
        QCOMPARE(found, &list[2]);
        // All three records bear this name, yet an id that matches none gives null: a given id
        // does not fall back to the name.
        QVERIFY(!examlist::findExam(list, QStringLiteral("Sınav"), json(3)));
        // A record without an id is found by its name.
        list[1].erase("exam_id");
        QCOMPARE(examlist::examIdKey(list[1]), QString());
        // The empty key means no id, so the name decides and the first record wins, although the
        // key came from the second.
        QCOMPARE(examlist::findExam(list, QStringLiteral("Sınav"), examlist::examIdFromKey(QString())), &list[0]);
    }
};

// Needs no display: the rules are tested with a core application alone.
QTEST_GUILESS_MAIN(TestExamList)
#include "tst_ExamList.moc"
