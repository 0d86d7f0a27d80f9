/*
 * Starts a real service process, signs in as the demo learner and sends exam requests over HTTP,
 * some through productservice::Client and some put together in post(), then checks the JSON
 * envelopes that come back. The helpers for listing, starting, fetching pictures and finishing
 * share the token from signIn(), while submissions() goes round HTTP and reads the service's
 * SQLite database to see what was stored. Order matters: a picture or an answer is refused before
 * the exam is started, and a new start is refused once the answer is in. A successful start
 * changes the exam data, so the tests that make one run a service of their own.
 */
#include "examcore.h"
#include "examlist.h"
#include "productservice.h"
#include "serviceprocess.h"
#include "webrequest.h"

#include <QtTest>

#include <sqlite3.h>

using productservice::Client;
using productservice::Result;
using json = nlohmann::ordered_json;

// The exam area of the bundled service over real HTTP, with the requests built as the exam
// window builds them: the list and its four kinds of exams, the start with its question, the
// pictures, and the one submission per start with its code and log.
class TestExamService : public QObject
{
    Q_OBJECT

    struct Reply {
        int status = 0;
        QByteArray body;
        // On a const Reply a null envelope makes ["ok"] throw. On a temporary, as in
        // start(...).envelope["ok"], the lookup adds a null entry instead, and the comparison with
        // true or false fails in the normal way.
        json envelope; // null when the body is no JSON
    };

    // The defaults name the demo account that owns the laid-out exams. The outcome of the sign-in
    // is not reported here, so a test that needs a clear failure at this point checks that the
    // token is not empty.
    static QString signIn(const ServiceProcess &s, const QString &email = QStringLiteral("ali.veli@ornek.okul"),
                          const QString &password = QStringLiteral("talvo123"))
    {
        return Client(s.baseUrl(), 10000).signIn(email, password).token;
    }
    // Sends through webrequest directly, below Client, so a test can see the HTTP status and can
    // send ids and file names of its own choosing. An empty token means that no Authorization
    // header goes out at all.
    static Reply post(const ServiceProcess &s, const QByteArray &path, const QString &token,
                      const QByteArray &contentType, const QByteArray &body)
    {
        webrequest::Request r;
        // The path is taken as already encoded, so a %20 in a picture's name stays %20 and is not
        // escaped a second time to %2520.
        r.url = QUrl::fromEncoded(s.baseUrl().toUtf8() + "/api/v1/user/" + path);
        if (!token.isEmpty())
            r.headers.append({"Authorization", "Bearer " + token.toUtf8()});
        r.contentType = contentType;
        r.body = body;
        const webrequest::Reply w = webrequest::send(r);
        Reply out;
        out.status = w.status;
        out.body = w.body;
        // A body that is no JSON is normal here: a served picture is a data: text, on which the
        // parser throws. The envelope then stays null, while status and body are still filled in.
        try {
            out.envelope = json::parse(w.body.toStdString());
        } catch (const std::exception &) {
        }
        return out;
    }
    // A failed request gives a null json and an account without exams gives an empty array, so a
    // comparison with json::array() also proves that the request succeeded.
    static json list(const ServiceProcess &s, const QString &token)
    {
        const Result r = Client(s.baseUrl(), 10000).examList(token);
        return r.succeeded() ? r.data : json();
    }
    // Starting and finishing post to the same path. The service tells them apart by the field that
    // carries the exam's id: start_exam_id here, finish_exam_id in finish().
    static Reply start(const ServiceProcess &s, const QString &token, const QString &examId)
    {
        return post(s, "student/exams", token, "application/x-www-form-urlencoded",
                    webrequest::formEncode({{QStringLiteral("start_exam_id"), examId}}));
    }
    // The file name must already be encoded as one path segment, since post() puts it into the URL
    // unchanged. The exam and the question travel in the form, and the service checks them along
    // with the name.
    static Reply media(const ServiceProcess &s, const QString &token, const QByteArray &fileName,
                       const QString &examId, const QString &questionId)
    {
        return post(s, "student/media/" + fileName, token, "application/x-www-form-urlencoded",
                    webrequest::formEncode({{QStringLiteral("exam_id"), examId},
                                            {QStringLiteral("question_id"), questionId}}));
    }
    // Builds the submission as a multipart form with the code under "file" and the exam log under
    // "logs". With withLog false the log part is left out entirely, which is a different request
    // from one with an empty log.
    static Reply finish(const ServiceProcess &s, const QString &token, const QString &examId,
                        const QByteArray &code, const QByteArray &log, bool withLog = true)
    {
        webrequest::Multipart m;
        m.addField(QStringLiteral("mac_address"), QStringLiteral("0x1a2b3c4d5e"));
        m.addField(QStringLiteral("finish_exam_id"), examId);
        m.addFile(QStringLiteral("file"), QStringLiteral("Sınav_2026-12-16 10-00-00.py"), "text/x-python", code);
        if (withLog)
            m.addFile(QStringLiteral("logs"), QStringLiteral("Sınav.json"), "application/json", log);
        // The content type and the body must come from the same Multipart object, because the
        // header names the boundary that separates the parts in the body.
        return post(s, "student/exams", token, m.contentType(), m.body());
    }
    // The record of the list with this exam_name.
    static json byName(const json &exams, const char *name)
    {
        // Returns the first match. When no record has the name the result is null, which the
        // callers notice through is_object() or a failing lookup.
        for (const json &e : exams)
            if (e["exam_name"] == name)
                return e;
        return json();
    }
    static QString idOf(const json &record) { return QString::number(record["exam_id"].get<qint64>()); }
    // The first record open now.
    static json openOne(const json &exams)
    {
        for (const json &e : exams)
            if (examlist::isOpenExam(e))
                return e;
        return json();
    }
    // One row of exam_submissions. The names and contents stay raw bytes, so the tests can compare
    // them exactly, without a text conversion in between.
    struct Submission {
        QByteArray fileName, code, logName, log;
        qint64 lateSeconds = 0;
    };
    // Reads the table through a second, read-only connection while the service is running. A
    // failure to open or to prepare the query gives an empty list, so a test that expects rows
    // fails on the size.
    static QList<Submission> submissions(const ServiceProcess &s)
    {
        QList<Submission> out;
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(s.databasePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // SQLite can hand out a connection even when opening fails, so it is closed on this
            // path too.
            sqlite3_close(db);
            return out;
        }
        sqlite3_stmt *st = nullptr;
        // The order of the columns must match the indexes in the loop below and the order of
        // Submission's fields. Sorting by id puts the earliest submission at index 0, which the
        // tests rely on. If preparing fails, st stays null and the loop is skipped.
        sqlite3_prepare_v2(db, "SELECT file_name, code, log_name, log, late_seconds FROM exam_submissions ORDER BY id", -1, &st, nullptr);
        // Copies the bytes out, because SQLite's pointer is good only until the next step or the
        // finalize. The explicit length keeps any zero bytes in the content.
        const auto col = [&st](int i) {
            return QByteArray(static_cast<const char *>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
        };
        while (st && sqlite3_step(st) == SQLITE_ROW)
            out.append({col(0), col(1), col(2), col(3), sqlite3_column_int64(st, 4)});
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }

private slots:
    void listHoldsTheFourKindsOfDemoExams()
    {
        ServiceProcess s;
        QVERIFY2(s.start(), qPrintable(s.errorText()));
        const QString token = signIn(s);
        QVERIFY(!token.isEmpty());
        // Drops the sign-in from the recorded requests, so the list request below is the single
        // one seen. The token stays valid across the reset.
        QVERIFY(s.reset());
        const json exams = list(s, token);
        QVERIFY2(exams.is_array() && exams.size() == 4, exams.dump().c_str());

        // The request: the bearer header, no body, no form.
        const auto seen = s.requests();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].target, QByteArray("/api/v1/user/student/exams"));
        // Compared inside QVERIFY, since QCOMPARE would print both values, and with them the
        // token, when they differ.
        QVERIFY(seen[0].header("Authorization") == "Bearer " + token.toUtf8());
        QVERIFY(seen[0].body.isEmpty());
        QVERIFY(!seen[0].hasHeader("Content-Type"));

        // Every record carries the six fields in the wire order, with readable dates.
        for (const json &e : exams) {
            // ordered_json keeps the keys as they came over the wire. A plain nlohmann::json would
            // sort them by name, and this check would then say nothing about the order sent.
            std::vector<std::string> keys;
            for (auto it = e.begin(); it != e.end(); ++it)
                keys.push_back(it.key());
            QCOMPARE(keys, (std::vector<std::string>{"exam_id", "exam_name", "exam_time", "start_date", "due_date",
                                                     "started_at"}));
            QVERIFY(e["exam_id"].is_number_integer());
            QVERIFY(e["exam_time"].is_number_integer());
            examlist::readExamDateTime(QString::fromStdString(e["start_date"].get<std::string>()));
            examlist::readIsoDateTime(QString::fromStdString(e["due_date"].get<std::string>()));
        }
        const QDateTime now = QDateTime::currentDateTime();
        const json open = byName(exams, "Python'a Giriş Sınavı");
        QVERIFY(examlist::isOpenExam(open));
        // The length is in minutes: the start test multiplies it by 60, so 5 here becomes a
        // time_left of 300 seconds there.
        QCOMPARE(open["exam_time"].get<int>(), 5);
        const json later = byName(exams, "Döngüler Sınavı");
        QVERIFY(later["started_at"].is_null());
        QVERIFY(examlist::readExamDateTime(QString::fromStdString(later["start_date"].get<std::string>())) > now);
        const json past = byName(exams, "Değişkenler Sınavı");
        QVERIFY(past["started_at"].is_null());
        QVERIFY(examlist::readExamDateTime(QString::fromStdString(past["due_date"].get<std::string>())) < now);
        const json started = byName(exams, "Koşullar Sınavı");
        QVERIFY(started["started_at"].is_string());
        // One of the four records counts as open. The others are kept out by a start date ahead, a
        // due date passed and a start already made.
        QCOMPARE(examlist::countOpenExams(exams), 1);

        // Without a token, or with an unknown one: refused, and the client says the sign-in is
        // no longer valid.
        const Result none = Client(s.baseUrl(), 10000).examList(QString());
        QCOMPARE(none.kind, Result::Refused);
        QVERIFY(none.signInRefused);
        QCOMPARE(none.description, productservice::signInNoLongerValid());
        const Reply stranger = post(s, "student/exams", QStringLiteral("bilinmeyen"), QByteArray(), QByteArray());
        QCOMPARE(stranger.status, 401);
        QCOMPARE(stranger.envelope["ok"], json(false));

        // A new account has no exams, and cannot start the demo learner's.
        QVERIFY(Client(s.baseUrl(), 10000).signUp(QStringLiteral("Yeni Öğrenci"), QStringLiteral("yeni@ornek.okul"),
                                                  QStringLiteral("parola1")).succeeded());
        const QString other = signIn(s, QStringLiteral("yeni@ornek.okul"), QStringLiteral("parola1"));
        QCOMPARE(list(s, other), json::array());
        QCOMPARE(start(s, other, idOf(open)).envelope["ok"], json(false));
        // The whole lists are compared. A start that had gone through after all would show as a
        // started_at that turned from null into a text.
        QVERIFY(list(s, token) == exams); // nothing started by the refusal
    }

    // Walks one exam through its whole life on a single service: pictures refused, start, pictures
    // served, a repeated start, the answer, and a start refused. Each stage needs the state left
    // by the one before, so the blocks cannot be reordered.
    void startGivesTheQuestionAndItsPicturesOnce()
    {
        ServiceProcess s;
        QVERIFY2(s.start(), qPrintable(s.errorText()));
        const QString token = signIn(s);
        const json exams = list(s, token);
        const json open = openOne(exams);
        QVERIFY(open.is_object());

        // Pictures are secret until the start.
        const Reply early = media(s, token, "cubuk_grafik.png", idOf(open), QStringLiteral("1"));
        QCOMPARE(early.status, 404);

        const Reply r = start(s, token, idOf(open));
        QCOMPARE(r.status, 200);
        QCOMPARE(r.envelope["ok"], json(true));
        const json data = r.envelope["result"]["data"];
        QCOMPARE(data["exam"]["exam_name"], open["exam_name"]);
        QCOMPARE(data["exam"]["exam_id"], open["exam_id"]);
        const json question = data["question"];
        QVERIFY(question["id"].is_number_integer());
        QVERIFY(question["question"].is_string() && !question["question"].get<std::string>().empty());
        const json medias = question["medias"];
        QVERIFY(medias.is_array());
        // These three record what the loop has met. Without them a question with an empty medias
        // array would pass, as the loop body would not run once.
        int pictures = 0;
        bool sawNull = false;
        bool sawBlank = false;
        const QString questionId = QString::number(question["id"].get<qint64>());
        for (const json &m : medias) {
            if (m["file_name"].is_null()) {
                sawNull = true;
                continue;
            }
            // The name goes into the path as the exam window writes it: a blank as %20.
            const QString name = QString::fromStdString(m["file_name"].get<std::string>());
            sawBlank = sawBlank || name.contains(QLatin1Char(' '));
            const std::optional<QByteArray> segment = examcore::mediaPathSegment(name);
            // QVERIFY leaves the test function when the optional is empty, so the dereference on
            // the next line is reached only with a value.
            QVERIFY(segment);
            const Reply picture = media(s, token, *segment, idOf(open), questionId);
            QVERIFY2(picture.status == 200, qPrintable(name));
            const QByteArray prefix = "data:image/png;base64,";
            QVERIFY(picture.body.startsWith(prefix));
            const QByteArray base64 = picture.body.mid(prefix.size());
            // fromBase64() skips characters outside its alphabet by default, so decoding alone
            // would let stray bytes pass. The pattern is what rules out line breaks within the
            // text and other foreign characters.
            QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$")).match(QString::fromLatin1(base64)).hasMatch());
            QVERIFY(QByteArray::fromBase64(base64).startsWith("\x89PNG\r\n\x1a\n"));
            ++pictures;
        }
        QVERIFY(pictures >= 1);
        QVERIFY(sawNull); // the element without a picture is served as the client expects it
        QVERIFY(sawBlank); // and a picture whose name has a blank

        // Now started: listed with its start time and no longer open. The same start again (the
        // first reply never reached the learner) goes on with the same question and the time
        // left; once the answer is in, the exam cannot be started again.
        const json after = byName(list(s, token), open["exam_name"].get<std::string>().c_str());
        QVERIFY(after["started_at"].is_string());
        QVERIFY(!examlist::isOpenExam(after));
        // Minutes to seconds: the demo exam of 5 minutes gives 300. The first start must report
        // exactly that, while the repeated one may report anything from 1 to 300, as less than a
        // second may have gone by.
        const qint64 length = open["exam_time"].get<qint64>() * 60;
        QCOMPARE(data["time_left"].get<qint64>(), length);
        const Reply again = start(s, token, idOf(open));
        QCOMPARE(again.envelope["ok"], json(true));
        const json resumed = again.envelope["result"]["data"];
        QCOMPARE(resumed["question"], question);
        QCOMPARE(resumed["exam"], data["exam"]);
        QVERIFY(resumed["time_left"].get<qint64>() > 0 && resumed["time_left"].get<qint64>() <= length);
        // The repeat must not move the start time, or a learner could win back the full time by
        // starting again.
        QCOMPARE(byName(list(s, token), open["exam_name"].get<std::string>().c_str())["started_at"], after["started_at"]);
        QCOMPARE(finish(s, token, idOf(open), "print(1)\n", "[]").envelope["ok"], json(true));
        const Reply afterFinish = start(s, token, idOf(open));
        QCOMPARE(afterFinish.envelope["ok"], json(false));
        QVERIFY(afterFinish.envelope["description"].is_string());

        // Pictures of another question, unknown names, and another exam's ids are refused.
        QCOMPARE(media(s, token, "cubuk_grafik.png", idOf(open), QStringLiteral("999")).status, 404);
        QCOMPARE(media(s, token, "yok.png", idOf(open), questionId).status, 404);
        QCOMPARE(media(s, token, "../cubuk_grafik.png", idOf(open), questionId).status, 404);
        // An exam id that is no number is a malformed request and gets 400, whereas the
        // well-formed but unmatched values above get 404.
        const Reply bad = media(s, token, "cubuk_grafik.png", QStringLiteral("x"), questionId);
        QCOMPARE(bad.status, 400);
        QCOMPARE(bad.envelope["ok"], json(false));
    }

    void startIsRefusedOutsideTheExamsTime_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("not yet open") << "Döngüler Sınavı";
        QTest::newRow("past") << "Değişkenler Sınavı";
        QTest::newRow("already started") << "Koşullar Sınavı";
    }
    void startIsRefusedOutsideTheExamsTime()
    {
        QFETCH(QString, name);
        // Shared by the three rows: the first one starts it and the later ones find it running.
        // That works because the starts made here are refused and leave the exams as they were.
        static ServiceProcess s;
        if (!s.isRunning())
            QVERIFY2(s.start(), qPrintable(s.errorText()));
        const QString token = signIn(s);
        const json exams = list(s, token);
        const json record = byName(exams, name.toUtf8().constData());
        QVERIFY(record.is_object());
        const Reply r = start(s, token, idOf(record));
        QCOMPARE(r.envelope["ok"], json(false));
        QVERIFY(!r.envelope.contains("result"));
        QVERIFY(list(s, token) == exams);
        // "12a" begins with digits, so reading just the leading number would take it for exam 12;
        // the id has to be a number as a whole. 99999 is well formed but belongs to no exam.
        QCOMPARE(start(s, token, QStringLiteral("12a")).envelope["ok"], json(false));
        QCOMPARE(start(s, token, QStringLiteral("99999")).envelope["ok"], json(false));
    }

    // Takes the open exam through a refused early answer, a refused answer without its log, the
    // accepted answer, its repeat and a different second answer, then reads the table. Counting
    // rows shows what the envelopes cannot: the accepted repeat adds no second row.
    void finishStoresExactlyOneSubmissionPerStart()
    {
        ServiceProcess s;
        QVERIFY2(s.start(), qPrintable(s.errorText()));
        const QString token = signIn(s);
        const json exams = list(s, token);
        const json open = openOne(exams);
        const QByteArray code = "print('merhaba')\nx = [30, 70, 50, 20]\n";
        const QByteArray log = R"([{"time": "2026-12-16 10:00:01", "info": "Sınav başladı"}])";

        // Not started yet: refused, nothing stored.
        QCOMPARE(finish(s, token, idOf(open), code, log).envelope["ok"], json(false));
        QCOMPARE(start(s, token, idOf(open)).envelope["ok"], json(true));
        // Without the exam log: refused.
        QCOMPARE(finish(s, token, idOf(open), code, log, false).envelope["ok"], json(false));
        QVERIFY(submissions(s).isEmpty());

        const Reply done = finish(s, token, idOf(open), code, log);
        QCOMPARE(done.status, 200);
        QCOMPARE(done.envelope["ok"], json(true));
        // The same answer once more (its first reply was lost on the way) is accepted as the one
        // kept; another answer is refused.
        QCOMPARE(finish(s, token, idOf(open), code, log).envelope["ok"], json(true));
        const Reply second = finish(s, token, idOf(open), "print(2)\n", log);
        QCOMPARE(second.envelope["ok"], json(false));
        QVERIFY(second.envelope["description"].is_string());

        const QList<Submission> stored = submissions(s);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].lateSeconds, 0); // sent in its time
        QCOMPARE(stored[0].fileName, QStringLiteral("Sınav_2026-12-16 10-00-00.py").toUtf8());
        QCOMPARE(stored[0].code, code);
        QCOMPARE(stored[0].logName, QStringLiteral("Sınav.json").toUtf8());
        QCOMPARE(stored[0].log, log);

        // The already started demo exam, whose time is over: its one answer is kept for the
        // teacher, marked with how late it came.
        const json started = byName(exams, "Koşullar Sınavı");
        const Reply late = finish(s, token, idOf(started), code, log);
        QCOMPARE(late.envelope["ok"], json(true));
        // The delay is told to the client in the reply as well as kept in the table, where it is
        // checked below.
        QVERIFY(late.envelope["result"]["late_seconds"].get<qint64>() > 0);
        QCOMPARE(finish(s, token, idOf(started), "print(3)\n", log).envelope["ok"], json(false));
        QCOMPARE(submissions(s).size(), 2);
        const qint64 length = started["exam_time"].get<qint64>() * 60;
        // The stored delay must come to at least the exam's own length less 5 seconds. For an exam
        // of 10 minutes that would be 600 - 5 = 595 seconds or more.
        QVERIFY2(submissions(s)[1].lateSeconds >= length - 5, qPrintable(QString::number(submissions(s)[1].lateSeconds)));
    }

    // Uses up the open exam, then stops and starts the same ServiceProcess over its database. The
    // list must again hold one open exam, with the used one still in it.
    void aNewStartOfTheServiceOpensAFreshExam()
    {
        ServiceProcess s;
        QVERIFY2(s.start(), qPrintable(s.errorText()));
        QString token = signIn(s);
        const json open = openOne(list(s, token));
        QCOMPARE(start(s, token, idOf(open)).envelope["ok"], json(true));
        QCOMPARE(examlist::countOpenExams(list(s, token)), 0);

        s.stop();
        QVERIFY2(s.start(), qPrintable(s.errorText())); // same database
        token = signIn(s);
        const json exams = list(s, token);
        QCOMPARE(examlist::countOpenExams(exams), 1);
        // The exam taken before stays, started; the laid-out ones are not doubled.
        const json taken = [&] {
            // Searches by id, not by name: byName() returns the first record with a name, and that
            // need not be the exam taken before the restart.
            for (const json &e : exams)
                if (e["exam_id"] == open["exam_id"])
                    return e;
            return json();
        }();
        QVERIFY(taken["started_at"].is_string());
        // The four laid-out exams plus the fresh one. Laying out the whole set again would give
        // eight.
        QCOMPARE(exams.size(), size_t(5));
        QVERIFY(openOne(exams)["exam_id"] != open["exam_id"]);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestExamService)
#include "tst_ExamService.moc"
