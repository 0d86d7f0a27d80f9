/*
 * Checks the rules of an exam by calling them directly and comparing results with fixed values,
 * without a window, a network or a running timer. Most checks are table-driven: a slot ending in
 * _data fills rows, and Qt Test then runs the slot of the same name for each row, which fetches
 * its columns by name. Files are written into temporary folders that vanish with the test, and one
 * fixed start time gives predictable file names and due-date sums. The last part drives ExamRun as
 * a state machine: start, then ticks, a question or a submission, where each call is checked for
 * what it permits next.
 */
#include <climits>
#include "examcore.h"
#include "examlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include "activitylog.h"
#include "pendingsubmissions.h"
#include "productservice.h"

using json = nlohmann::ordered_json;
using examcore::ExamRun;

namespace {
// Returns a marker text instead of an empty array when the file can't be opened, so a missing file
// shows up in a failed comparison as "<missing>" and can't pass for an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
// The 123 milliseconds matter. The exam log's name carries them (14_07_09.123) while the answer's
// name stops at the second (14-07-09), and in the due-date rows they take part of a second off the
// time that remains.
const QDateTime kStart(QDate(2024, 3, 5), QTime(14, 7, 9, 123));
} // namespace

// The window-free rules of an exam: length, clock, exam log, answer name, page filling, bridge
// values and the one-submission guard, with the time given and ticks called directly.
class TestExamCore : public QObject
{
    Q_OBJECT

private slots:
    // The rows sit on both sides of each carry: 3599 is still 00:59:59 and 3600 turns to 01:00:00.
    // Hours are not wrapped at a day or cut to two digits, so 360000 seconds, 100 hours, read
    // 100:00:00. A negative count can really occur, since ExamRun's time left goes below 0 when a
    // machine slept past the end.
    void clockText_data()
    {
        QTest::addColumn<long long>("secs");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0LL << "00:00:00";
        QTest::newRow("59") << 59LL << "00:00:59";
        QTest::newRow("2400") << 2400LL << "00:40:00";
        QTest::newRow("2399") << 2399LL << "00:39:59";
        QTest::newRow("3599") << 3599LL << "00:59:59";
        QTest::newRow("3600") << 3600LL << "01:00:00";
        QTest::newRow("3661") << 3661LL << "01:01:01";
        QTest::newRow("360000") << 360000LL << "100:00:00";
        QTest::newRow("negative reads as zero") << -5LL << "00:00:00";
    }
    void clockText()
    {
        QFETCH(long long, secs);
        QFETCH(QString, text);
        QCOMPARE(examcore::clockText(secs), text);
    }

    // The column holds JSON source text, so a row chooses the type as well as the value: 40 is a
    // number and "40" in quotes is a string. Minutes become whole seconds, and anything that gives
    // less than one second or does not fit is refused.
    void duration_data()
    {
        QTest::addColumn<QByteArray>("examTime");
        QTest::addColumn<int>("seconds"); // -1: refused
        QTest::newRow("number") << QByteArray("40") << 2400;
        QTest::newRow("text") << QByteArray("\"40\"") << 2400;
        QTest::newRow("text with blanks") << QByteArray("\" 3 \"") << 180;
        QTest::newRow("2.5 minutes run as 150 s") << QByteArray("2.5") << 150;
        // 0.3333 minutes are 19.998 seconds and must give 20, so the product is rounded; cutting
        // it off would give 19.
        QTest::newRow("a third, to the second") << QByteArray("0.3333") << 20;
        QTest::newRow("whole float") << QByteArray("40.0") << 2400;
        // 0.001 minutes are 0.06 seconds, which leaves no whole second to run, so it is refused
        // like zero.
        QTest::newRow("under a second") << QByteArray("0.001") << -1;
        QTest::newRow("negative fraction") << QByteArray("-2.5") << -1;
        // 1e12 minutes are 6e13 seconds, far beyond an int. The range has to be checked before the
        // conversion, because turning an out-of-range double into an int is undefined in C++.
        QTest::newRow("float too long") << QByteArray("1e12") << -1;
        QTest::newRow("zero") << QByteArray("0") << -1;
        QTest::newRow("negative") << QByteArray("-3") << -1;
        QTest::newRow("text zero") << QByteArray("\"0\"") << -1;
        QTest::newRow("not a number") << QByteArray("\"kırk\"") << -1;
        QTest::newRow("fraction text") << QByteArray("\"2.5\"") << 150;
        QTest::newRow("fraction text with blanks") << QByteArray("\" 1.5 \"") << 90;
        QTest::newRow("two dots") << QByteArray("\"2.5.1\"") << -1;
        QTest::newRow("a dot alone") << QByteArray("\".\"") << -1;
        QTest::newRow("comma") << QByteArray("\"2,5\"") << -1;
        QTest::newRow("null") << QByteArray("null") << -1;
        QTest::newRow("boolean") << QByteArray("true") << -1;
        // The integer path needs its own range check: 99999999999 minutes times 60 is
        // 5999999999940, which an int can't hold.
        QTest::newRow("too long") << QByteArray("99999999999") << -1;
    }
    void duration()
    {
        QFETCH(QByteArray, examTime);
        QFETCH(int, seconds);
        // A refusal is an empty optional, shown as -1 so that one int column can serve both
        // outcomes. No accepted row expects a negative length, so the two can't be mixed up.
        const std::optional<int> got = examcore::durationSeconds(json::parse(examTime.toStdString()));
        QCOMPARE(got.value_or(-1), seconds);
    }

    // A name passes only if it can stand as one part of a path. Separators of either kind, the two
    // directory names "." and "..", a NUL and the empty name fail, while dots inside a longer name
    // such as a..b are fine. This check refuses; the file-name rules further down replace the
    // characters instead.
    void nameComponents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("Turkish") << QStringLiteral("Döngüler") << true;
        QTest::newRow("dots inside") << QStringLiteral("a..b") << true;
        QTest::newRow("slash") << QStringLiteral("a/b") << false;
        QTest::newRow("leading slash") << QStringLiteral("/etc/x") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
        QTest::newRow("dot dot") << QStringLiteral("..") << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void nameComponents()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(examcore::isPlainNameComponent(name), plain);
    }

    // The exam log's name and bytes, and the activity log appending to it by the same rule.
    void examLogBytes()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Log/ExamLogs")); // missing: created
        const examcore::LogFile log = examcore::createExamLog(folder, QStringLiteral("Döngüler"), kStart);
        QVERIFY2(log.ok, qPrintable(log.error));
        QCOMPARE(QFileInfo(log.path).fileName(), QStringLiteral("Döngüler-2024_03_05-14_07_09.123.json"));
        QCOMPARE(QFileInfo(log.path).absolutePath(), QDir(folder).absolutePath());
        // A new log is already a valid, empty JSON array. Appending then only has to put a record
        // in front of the closing bracket, so the file parses as JSON after each of the steps
        // below.
        QCOMPARE(readAll(log.path), QByteArray("[\n]"));

        json first;
        first["action"] = "Eylem: Çalıştır";
        first["totalchars"] = 3;
        json second;
        second["z"] = 1;
        second["a"] = "ü";
        QVERIFY(activitylog::appendRecord(log.path, activitylog::recordBytes(first), nullptr));
        // The first record follows the opening line with no comma. The second one, below, brings
        // ",\n" in front of itself, so the separator depends on whether the array already holds a
        // record.
        QCOMPARE(readAll(log.path), "[\n" + activitylog::recordBytes(first) + "]");
        QVERIFY(activitylog::appendRecord(log.path, activitylog::recordBytes(second), nullptr));
        const QByteArray bytes = readAll(log.path);
        QCOMPARE(bytes, "[\n" + activitylog::recordBytes(first) + ",\n" + activitylog::recordBytes(second) + "]");
        QVERIFY(bytes.contains("\"z\": 1,\n    \"a\": \"ü\"")); // member order and raw letters kept
        QJsonParseError error;
        // Qt's parser reads the bytes back as a second opinion, independent of the library that
        // wrote the records.
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(doc.array().size(), 2);

        // The same exam in the same millisecond: the existing log is kept as it is.
        const examcore::LogFile again = examcore::createExamLog(folder, QStringLiteral("Döngüler"), kStart);
        QVERIFY(again.ok);
        QCOMPARE(again.path, log.path);
        // The bytes still hold both records, so asking for the same log again opened the old one
        // and did not reset it to an empty array. The call reports ok with the same path, and the
        // caller can go on appending.
        QCOMPARE(readAll(log.path), bytes);
    }

    // The exam log and the answer file name the exam by one rule: ":" is "-", separators and
    // control characters are "_"; both take the whole name, dots included. Both stay inside
    // their folders whatever the name.
    void examLogAndAnswerNamesShareOneRule_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("answer");
        // The two endings show what the shared rule does not cover: the log joins with "-" and
        // writes underscores in the date, the answer joins with "_" and has a blank before the
        // time. Only the part in front of them has to be equal for both files.
        const QString l = QStringLiteral("-2024_03_05-14_07_09.123.json");
        const QString a = QStringLiteral("_2024-03-05 14-07-09.py");
        QTest::newRow("Turkish") << "Döngüler" << "Döngüler" + l << "Döngüler" + a;
        QTest::newRow("colon") << "a:b" << "a-b" + l << "a-b" + a;
        QTest::newRow("dot and colon") << "a.b:c" << "a.b-c" + l << "a.b-c" + a;
        QTest::newRow("a chapter number") << "Bölüm 2.1" << "Bölüm 2.1" + l << "Bölüm 2.1" + a;
        // Each separator becomes one underscore and the dots stay, so ../../kacis turns into
        // .._.._kacis. Without a separator the dots are ordinary characters of a single file name
        // and lead to no other folder.
        QTest::newRow("escape with dots") << "../../kacis" << ".._.._kacis" + l << ".._.._kacis" + a;
        QTest::newRow("slash") << "a/b" << "a_b" + l << "a_b" + a;
        QTest::newRow("leading slash") << "/tmp/x" << "_tmp_x" + l << "_tmp_x" + a;
        QTest::newRow("dot dot") << ".." << ".." + l << ".." + a;
        QTest::newRow("backslash") << "..\\x" << ".._x" + l << ".._x" + a;
        QTest::newRow("tab and NUL") << QStringLiteral("a\tb") + QChar(0) + QStringLiteral("c") << "a_b_c" + l << "a_b_c" + a;
        // An empty exam name is not an error here. The file name is then just the ending, which
        // still holds the time.
        QTest::newRow("empty") << QString() << l << a;
    }
    void examLogAndAnswerNamesShareOneRule()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, log);
        QFETCH(QString, answer);
        QCOMPARE(examcore::answerFileName(lesson, kStart), answer);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("logs"));
        const examcore::LogFile made = examcore::createExamLog(folder, lesson, kStart);
        QVERIFY2(made.ok, qPrintable(made.error));
        QCOMPARE(QFileInfo(made.path).fileName(), log);
        // QDir::Hidden is needed because names such as .._x start with a dot and are hidden on
        // Unix; without it the listing would leave them out and the comparison would fail.
        // Comparing the whole list also shows that nothing else was created in the folder.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{log});
        // The parent folder may hold nothing but "logs". A name that climbed out by one level
        // would leave its file here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("logs")});
    }

    void answerFileName_data()
    {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<QString>("name");
        QTest::newRow("no dot") << QStringLiteral("Sınav") << QStringLiteral("Sınav_2024-03-05 14-07-09.py");
        QTest::newRow("dots") << QStringLiteral("a.b.c") << QStringLiteral("a.b.c_2024-03-05 14-07-09.py");
        // The exam name is not treated as a file name with an extension: Final.py keeps its own
        // ending and gets the time and a second .py after it.
        QTest::newRow("Final.py") << QStringLiteral("Final.py") << QStringLiteral("Final.py_2024-03-05 14-07-09.py");
        QTest::newRow("colon") << QStringLiteral("a:b") << QStringLiteral("a-b_2024-03-05 14-07-09.py");
        QTest::newRow("slash stays inside") << QStringLiteral("../x/y") << QStringLiteral(".._x_y_2024-03-05 14-07-09.py");
        QTest::newRow("slash") << QStringLiteral("a/b") << QStringLiteral("a_b_2024-03-05 14-07-09.py");
        QTest::newRow("backslash") << QStringLiteral("a\\b") << QStringLiteral("a_b_2024-03-05 14-07-09.py");
    }
    void answerFileName()
    {
        QFETCH(QString, lesson);
        QFETCH(QString, name);
        QCOMPARE(examcore::answerFileName(lesson, kStart), name);
    }

    // The steps build on each other in one folder, so their order matters. The file made first is
    // then overwritten as a named file, and its presence is what forces the numbered name at the
    // end.
    void saveAnswer()
    {
        QTemporaryDir dir;
        // The box folder is passed with its closing slash, and the expected paths below are formed
        // by joining this text directly with the file name.
        const QString box = dir.path() + QStringLiteral("/");
        // A new document: a new file in the box folder.
        const examcore::AnswerFile made =
            examcore::saveAnswer(QStringLiteral("print('ö')\n"), QString(), box, QStringLiteral("a/b"), kStart);
        QVERIFY2(made.ok, qPrintable(made.error));
        QVERIFY(made.madeNew);
        QCOMPARE(made.path, box + QStringLiteral("a_b_2024-03-05 14-07-09.py"));
        QCOMPARE(readAll(made.path), QByteArray("print('ö')\n"));
        // A named file is overwritten in place, line ends as they are.
        const examcore::AnswerFile named =
            examcore::saveAnswer(QStringLiteral("x = 1\r\n"), made.path, box, QStringLiteral("ignored"), kStart);
        // With a path given, the text goes to that path. The exam name passed along plays no part,
        // and madeNew stays false because the file was already the learner's document.
        QVERIFY(named.ok);
        QVERIFY(!named.madeNew);
        QCOMPARE(named.path, made.path);
        QCOMPARE(readAll(made.path), QByteArray("x = 1\r\n"));
        // No box folder on this system: no answer.
        QVERIFY(!examcore::saveAnswer(QStringLiteral("x"), QString(), QString(), QStringLiteral("e"), kStart).ok);
        // A named file that cannot be written: the editor's text goes into a new file in the box
        // folder, never the old file on disk; without a box folder nothing is the answer.
        const examcore::AnswerFile gone = examcore::saveAnswer(
            QStringLiteral("x"), dir.filePath(QStringLiteral("missing/a.py")), box, QStringLiteral("e"), kStart);
        QVERIFY2(gone.ok, qPrintable(gone.error));
        // The folder "missing" does not exist, so the named path can't be opened for writing. The
        // result is still ok, but it is marked as a replacement by instead, with madeNew false and
        // a warning text, so a caller can tell this case from a new document.
        QVERIFY(gone.instead);
        QVERIFY(!gone.madeNew);
        QVERIFY(!gone.writeWarning.isEmpty());
        QCOMPARE(gone.path, box + QStringLiteral("e_2024-03-05 14-07-09.py"));
        QCOMPARE(readAll(gone.path), QByteArray("x"));
        QVERIFY(gone.disk.known);
        const examcore::AnswerFile nowhere = examcore::saveAnswer(
            QStringLiteral("x"), dir.filePath(QStringLiteral("missing/a.py")), QString(), QStringLiteral("e"), kStart);
        // Both ways are closed here: the named file can't be written and there is no folder for a
        // replacement. The call has to fail with a text saying that nothing was sent, not fall
        // back on something older.
        QVERIFY(!nowhere.ok);
        QVERIFY2(nowhere.error.contains(QStringLiteral("gönderilmedi")), qPrintable(nowhere.error));
        // A second exam of the same name in the same second writes a file of its own.
        const examcore::AnswerFile second =
            examcore::saveAnswer(QStringLiteral("y = 2\n"), QString(), box, QStringLiteral("a/b"), kStart);
        QVERIFY2(second.ok, qPrintable(second.error));
        // The name for "a/b" at this second is taken by the first file, so " (2)" is put before
        // the extension. The two comparisons that follow prove that the older file kept its
        // content.
        QCOMPARE(second.path, box + QStringLiteral("a_b_2024-03-05 14-07-09 (2).py"));
        QCOMPARE(readAll(made.path), QByteArray("x = 1\r\n"));
        QCOMPARE(readAll(second.path), QByteArray("y = 2\n"));
    }

    // An exam's answer file is known by its place and name, never taken for a learner's own file.
    void answerFiles_data()
    {
        // The paths are judged as text and none of them is created on disk. To count as an answer
        // a file must lie directly in the box folder and its name must end in a full date and
        // time, with an optional number in brackets; a date alone or a subfolder is not enough.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("answer");
        const QString box = QStringLiteral("/home/ali/Belgeler/TalvoKutu/");
        QTest::newRow("an answer") << box + "Döngüler_2024-03-05 14-07-09.py" << true;
        QTest::newRow("a second of one second") << box + "Döngüler_2024-03-05 14-07-09 (2).py" << true;
        QTest::newRow("the learner's file") << box + "odev.py" << false;
        QTest::newRow("outside the box") << QStringLiteral("/home/ali/Döngüler_2024-03-05 14-07-09.py") << false;
        QTest::newRow("below the box") << box + "eski/Döngüler_2024-03-05 14-07-09.py" << false;
        QTest::newRow("no time") << box + "Döngüler_2024-03-05.py" << false;
    }
    void answerFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, answer);
        QCOMPARE(examcore::isAnswerFile(path, QStringLiteral("/home/ali/Belgeler/TalvoKutu/")), answer);
    }

    // An accepted body is placed unescaped inside a src attribute, so the check has to keep out
    // characters that could end the attribute or open a tag. The type must be exactly PNG, and
    // there must be data after the prefix.
    void mediaValues_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("png") << QByteArray("data:image/png;base64,iVBORw0KGgo=") << true;
        // "metin" is also a word that fillTemplate replaces, yet it is valid base64. It has to be
        // accepted here and survive the page filling, which a row of fillTemplate_data checks.
        QTest::newRow("base64 holding metin") << QByteArray("data:image/png;base64,metinAA==") << true;
        QTest::newRow("quote breaks out") << QByteArray("data:image/png;base64,AA\" onerror=\"x()") << false;
        QTest::newRow("angle bracket") << QByteArray("data:image/png;base64,AA<script>") << false;
        QTest::newRow("other type") << QByteArray("data:image/svg+xml;base64,AA==") << false;
        QTest::newRow("prefix only") << QByteArray("data:image/png;base64,") << false;
        QTest::newRow("404 JSON") << QByteArray("{\"ok\":false,\"description\":\"yok\"}") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void mediaValues()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        QCOMPARE(examcore::isPngDataUrl(body), accepted);
        const QString tag = examcore::imageTag(3, body);
        // The index appears twice in the tag, in the id and in the name of the click function, so
        // for index 3 the page must offer func_img3. A refused body yields some other text without
        // an image.
        if (accepted) {
            QCOMPARE(tag, QStringLiteral("<img id=\"img3\" src=\"") + QString::fromLatin1(body)
                         + QStringLiteral("\" onclick='func_img3()'/>"));
        } else {
            QVERIFY(!tag.contains(QStringLiteral("<img")));
            // The second condition is needed for the empty row: every string contains the empty
            // string, so the first half alone would fail there.
            QVERIFY(!tag.contains(QString::fromLatin1(body)) || body.isEmpty());
        }
    }

    // A name must become one segment of a URL path. Letters outside ASCII are encoded as their
    // UTF-8 bytes (ş gives %C5%9F), a blank as %20 and a plus as %2B. Characters that would start
    // another segment, a query or a fragment are refused, not encoded.
    void mediaNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("segment"); // empty: refused
        QTest::newRow("plain") << QStringLiteral("soru1.png") << QByteArray("soru1.png");
        QTest::newRow("blank and letters") << QStringLiteral("şekil 1.png") << QByteArray("%C5%9Fekil%201.png");
        QTest::newRow("plus sign") << QStringLiteral("a+b.png") << QByteArray("a%2Bb.png");
        QTest::newRow("slash") << QStringLiteral("../etc/passwd") << QByteArray();
        QTest::newRow("dot dot") << QStringLiteral("..") << QByteArray();
        QTest::newRow("query") << QStringLiteral("a?b=1") << QByteArray();
        QTest::newRow("fragment") << QStringLiteral("a#b") << QByteArray();
        QTest::newRow("control") << QStringLiteral("a\nb") << QByteArray();
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void mediaNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, segment);
        QCOMPARE(examcore::mediaPathSegment(name).value_or(QByteArray()), segment);
    }

    // The words "metin" and "images" in the template are the places for the question and the image
    // tags. They are replaced wherever they occur, even inside a longer word: "imagesize" with the
    // tags "T" becomes "Tize".
    void fillTemplate_data()
    {
        QTest::addColumn<QString>("tpl");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("page");
        const QString soru = QStringLiteral("<b style=\"color:red\">Soru: </b>");
        QTest::newRow("both") << "<p>metin</p><div>images</div>" << "<img/>" << "Topla"
                              << "<p>" + soru + "Topla</p><div><img/></div>";
        QTest::newRow("no images") << "metin|images|images" << "" << "Q" << soru + "Q||";
        QTest::newRow("inside longer words") << "imagesize metinler" << "T" << "Q" << "Tize " + soru + "Qler";
        // This row and the next forbid two replacements run one after the other. Filling the
        // question first and the images second would delete "images" from the question here, as
        // the tags are empty. The reverse order would put the question into the base64 data below.
        // Inserted text must not be searched again.
        QTest::newRow("question holds the words") << "metin" << "" << "images and metin <i>x</i>"
                                                  << soru + "images and metin <i>x</i>";
        QTest::newRow("tags hold metin") << "images metin" << "<img src=\"data:image/png;base64,metinAA==\"/>"
                                         << "Q" << "<img src=\"data:image/png;base64,metinAA==\"/> " + soru + "Q";
    }
    void fillTemplate()
    {
        QFETCH(QString, tpl);
        QFETCH(QString, tags);
        QFETCH(QString, question);
        QFETCH(QString, page);
        QCOMPARE(examcore::fillTemplate(tpl, tags, question), page);
    }

    // A value is an image index directly followed by a data URL, so the leading digits have to be
    // split off, as many as there are: 12 must not be read as 1. The PNG prefix is removed;
    // another prefix stays in the base64 field, and a value without an index gives no result at
    // all.
    void bridgeValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("index"); // empty: ignored
        QTest::addColumn<QByteArray>("base64");
        QTest::newRow("image 0") << "0data:image/png;base64,QUJD" << "0" << QByteArray("QUJD");
        QTest::newRow("image 12") << "12data:image/png;base64,QUJD" << "12" << QByteArray("QUJD");
        QTest::newRow("empty") << "" << "" << QByteArray();
        QTest::newRow("no index") << "data:image/png;base64,QUJD" << "" << QByteArray();
        QTest::newRow("other prefix kept") << "3data:image/gif;base64,QQ" << "3"
                                           << QByteArray("data:image/gif;base64,QQ");
    }
    void bridgeValues()
    {
        QFETCH(QString, value);
        QFETCH(QString, index);
        QFETCH(QByteArray, base64);
        const std::optional<examcore::BridgeValue> v = examcore::parseBridgeValue(value);
        QCOMPARE(v.has_value(), !index.isEmpty());
        if (v) {
            QCOMPARE(v->index, index);
            QCOMPARE(v->base64, base64);
        }
    }

    // The id is shown as it was sent: a string loses its quotes, and a float keeps its fraction,
    // so 7.0 does not become 7 and can't be mistaken for the integer id.
    void idText_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << QByteArray("7") << "7";
        QTest::newRow("text") << QByteArray("\"e-7\"") << "e-7";
        QTest::newRow("whole float") << QByteArray("7.0") << "7.0";
    }
    void idText()
    {
        QFETCH(QByteArray, id);
        QFETCH(QString, text);
        QCOMPARE(examcore::idText(json::parse(id.toStdString())), text);
    }

    // The floating countdown (260 x 90, first at the top right) on a 1366 x 768 screen whose panel
    // leaves 1366 x 738 free: it stays on the free area and off every button given, as near as it
    // can to where it was put.
    void countdownPlace_data()
    {
        // The place is the top left corner. To fit into 1366 x 738 a 260 x 90 window may go no
        // further than x = 1106 and y = 648, which is where the moved-in rows end up.
        QTest::addColumn<QPoint>("home");
        QTest::addColumn<QList<QRect>>("keepClear");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<bool>("free"); // a free place exists
        const QPoint first(1106, 0);
        const QRect avatar(1301, 8, 55, 55);
        const QRect examIcon(1236, 8, 55, 55);
        const QList<QRect> titleButtons {QRect(1292, 19, 18, 18), QRect(1316, 19, 18, 18)};
        QTest::newRow("nothing under it: where it is") << first << QList<QRect>() << first << true;
        // The avatar and the icon cover the rows 8 to 62. The next free row is 63, and the
        // expected 67 leaves a gap of 4 pixels.
        QTest::newRow("over the avatar: just below it")
            << first << QList<QRect>{avatar, examIcon} << QPoint(1106, 67) << true;
        QTest::newRow("maximised exam window and the avatar")
            << first << (titleButtons + QList<QRect>{avatar, examIcon}) << QPoint(1106, 67) << true;
        // The buttons end at x = 1041 and the countdown starts at 1106. Nothing overlaps, so it
        // must not move although there are rectangles to keep clear of.
        QTest::newRow("a normal exam window's buttons only")
            << first << QList<QRect>{QRect(1000, 40, 18, 18), QRect(1024, 40, 18, 18)} << first << true;
        QTest::newRow("off the screen: moved in") << QPoint(1500, -50) << QList<QRect>() << first << true;
        QTest::newRow("below the panel: moved up") << QPoint(1200, 700) << QList<QRect>() << QPoint(1106, 648) << true;
        // The button covers x 700 to 749 and y 340 to 389. With the same gap of 4 the window could
        // go up to y = 246 (54 pixels), down to 394 (94), left to 436 (164) or right to 754 (154),
        // and the shortest move wins.
        QTest::newRow("dragged onto a button: beside it")
            << QPoint(600, 300) << QList<QRect>{QRect(700, 340, 50, 50)} << QPoint(600, 246) << true;
        QTest::newRow("no free place: on the screen all the same")
            << QPoint(1500, 900) << QList<QRect>{QRect(0, 0, 1366, 738)} << QPoint(1106, 648) << false;
    }
    void countdownPlace()
    {
        QFETCH(QPoint, home);
        QFETCH(QList<QRect>, keepClear);
        QFETCH(QPoint, place);
        QFETCH(bool, free);
        const QRect area(0, 0, 1366, 738);
        const QSize size(260, 90);
        const QPoint got = examcore::countdownPlace(size, home, keepClear, area);
        QCOMPARE(got, place);
        QVERIFY(area.contains(QRect(got, size)));
        // Staying on the area holds for each row, but staying off the buttons can only be asked
        // where a free place exists. When the two conflict, being visible comes first.
        if (free)
            for (const QRect &k : keepClear)
                QVERIFY2(!QRect(got, size).intersects(k), qPrintable(QStringLiteral("%1,%2").arg(k.x()).arg(k.y())));
        // An empty area stands for no screen. The wish is then returned unchanged, even one that
        // lies outside, because there is nothing to hold it to.
        QCOMPARE(examcore::countdownPlace(size, home, keepClear, QRect()), home); // no screen: left alone
    }

    // The second sending of an answer waits the configured timeout, cut to the submission's
    // budget (timeout + a few seconds) and never under a second.
    void resendTimeout_data()
    {
        // The wait is timeout + grace - time spent, then cut to the range from one second to the
        // timeout. For 10000 with 10000 spent only the grace is left; with 20000 spent the sum
        // falls below a second and is raised to 1000; with -5 it would exceed the timeout and is
        // cut back to 10000.
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<qint64>("spentMs");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("first timed out: what is left") << 10000 << qint64(10000) << examcore::kSubmissionGraceMs;
        QTest::newRow("short timeout: the same timeout") << 1000 << qint64(1000) << 1000;
        QTest::newRow("first failed at once: the same timeout") << 10000 << qint64(50) << 10000;
        QTest::newRow("budget spent: one second") << 10000 << qint64(20000) << 1000;
        QTest::newRow("clock went back") << 10000 << qint64(-5) << 10000;
    }
    void resendTimeout()
    {
        QFETCH(int, timeoutMs);
        QFETCH(qint64, spentMs);
        QFETCH(int, waitMs);
        QCOMPARE(examcore::resendTimeoutMs(timeoutMs, spentMs), waitMs);
    }

    // The wait after a refusal for load: the service's seconds held to 1..120, and up to half
    // as much again at random.
    void loadRetryDelay_data()
    {
        // For 5 seconds the base is 5000 ms and the extra is random % 2501, so it runs from 0 to
        // 2500 with both ends possible: 2500 gives 7500 and 2501 starts again at 5000. The random
        // number is passed in, which makes the result repeatable.
        QTest::addColumn<int>("retryAfter");
        QTest::addColumn<quint32>("random");
        QTest::addColumn<qint64>("waitMs");
        QTest::newRow("as asked") << 5 << quint32(0) << qint64(5000);
        QTest::newRow("the most jitter") << 5 << quint32(2500) << qint64(7500);
        QTest::newRow("jitter wraps") << 5 << quint32(2501) << qint64(5000);
        QTest::newRow("large random") << 5 << quint32(0xffffffffu) << qint64(5000 + 0xffffffffu % 2501);
        QTest::newRow("now means a second") << 0 << quint32(0) << qint64(1000);
        QTest::newRow("below zero") << -3 << quint32(0) << qint64(1000);
        QTest::newRow("an hour is two minutes") << 3600 << quint32(0) << qint64(120000);
        // INT_MAX must be held to 120 before it is turned into milliseconds, since multiplying it
        // by 1000 would overflow an int. The base is then 120000 and the largest extra 60000,
        // together 180000.
        QTest::newRow("the longest") << INT_MAX << quint32(60000) << qint64(180000);
    }
    void loadRetryDelay()
    {
        QFETCH(int, retryAfter);
        QFETCH(quint32, random);
        QFETCH(qint64, waitMs);
        QCOMPARE(examcore::loadRetryDelayMs(retryAfter, random), waitMs);
    }

    // The service's answer is free text, so its meaning is taken from the wording. One word is not
    // enough: the rows that are false include "zaten" (already) said of a login, and a form of
    // "tamamla" (complete) said of an exam that was not started.
    void alreadySubmitted_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("already");
        QTest::newRow("stand-in's words") << "Bu sınav zaten teslim edildi." << true;
        QTest::newRow("bundled service's words") << "Bu sınav daha önce tamamlandı." << true;
        QTest::newRow("capitals") << "BU SINAV ZATEN TESLİM EDİLDİ" << true;
        QTest::newRow("sent already") << "Cevabınız zaten gönderildi" << true;
        QTest::newRow("English") << "Exam already submitted" << true;
        QTest::newRow("closed") << "kapalı" << false;
        QTest::newRow("not started") << "Başlatılmamış bir sınav tamamlanamaz." << false;
        QTest::newRow("time is up") << "Sınav süresi doldu." << false;
        QTest::newRow("already, of something else") << "Zaten oturum açılmış." << false;
        QTest::newRow("empty") << "" << false;
    }
    void alreadySubmitted()
    {
        QFETCH(QString, description);
        QFETCH(bool, already);
        QCOMPARE(examcore::saysAlreadySubmitted(description), already);
    }

    // A 40-minute exam times out with its 2400th tick, once; declines lose one second per tick.
    // An exam started shortly before its due date ends at the due date; a due date far off, or
    // one that cannot be read, leaves the length.
    void lengthAgainstTheDueDate_data()
    {
        // The length is the smaller of the duration and the whole seconds left until the due date,
        // not below 0. endsAtDue is true only where the due date really shortens the exam.
        QTest::addColumn<int>("duration");
        QTest::addColumn<QString>("due");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("endsAtDue");
        // kStart is 14:07:09.123.
        QTest::newRow("due far off") << 2400 << "2024-03-05T18:00:00" << 2400 << false;
        // From 14:07:09.123 to 14:17:09 there are 599.877 seconds. The part is dropped, giving
        // 599, so the exam can't run beyond its due date.
        QTest::newRow("due in 10 minutes") << 2400 << "2024-03-05T14:17:09" << 599 << true;
        QTest::newRow("due with a blank") << 2400 << "2024-03-05 14:17:10" << 600 << true;
        // 600.877 seconds are left, which is 600 whole ones and equal to the duration. Nothing is
        // shortened, so the flag stays false.
        QTest::newRow("due just at the end") << 600 << "2024-03-05T14:17:10" << 600 << false;
        // A due date in the past gives 0 and not a negative length. An ExamRun of length 0 times
        // out at its first tick, as zeroLengthTimesOutAtOnce shows.
        QTest::newRow("due passed") << 2400 << "2024-03-05T14:00:00" << 0 << true;
        QTest::newRow("unreadable due") << 2400 << "yarın" << 2400 << false;
    }
    void lengthAgainstTheDueDate()
    {
        QFETCH(int, duration);
        QFETCH(QString, due);
        QFETCH(int, seconds);
        QFETCH(bool, endsAtDue);
        // The due date is wrapped as a JSON string and not parsed, because that is the type it has
        // in an exam record. A null value, tried at the end, means no due date and leaves the
        // duration.
        const examcore::ExamLength length = examcore::examLength(duration, json(due.toStdString()), kStart);
        QCOMPARE(length.seconds, seconds);
        QCOMPARE(length.endsAtDue, endsAtDue);
        // The text is checked only for the day, here "05" cut from 2024-03-05, so its wording and
        // date format may change without touching this test.
        if (endsAtDue)
            QVERIFY2(examcore::endsAtDueText(length).contains(due.left(10).split('-').last()),
                     qPrintable(examcore::endsAtDueText(length)));
        QCOMPARE(examcore::examLength(duration, json(), kStart).seconds, duration);
    }

    // "Started" and "submitted" are separate outcomes: the text about an exam handed in is true
    // for saysAlreadySubmitted and must be false here. The last row uses the same verb stem but
    // says that the exam has not begun yet.
    void alreadyStarted_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("started");
        QTest::newRow("the service's text") << "Bu sınava daha önce başladınız." << true;
        QTest::newRow("capitals") << "BU SINAVA DAHA ÖNCE BAŞLADINIZ" << true;
        QTest::newRow("English") << "Exam already started" << true;
        QTest::newRow("submitted") << "Bu sınav zaten teslim edildi." << false;
        QTest::newRow("not open") << "Sınav henüz başlamadı." << false;
    }
    void alreadyStarted()
    {
        QFETCH(QString, description);
        QFETCH(bool, started);
        QCOMPARE(examcore::saysAlreadyStarted(description), started);
    }

    // A failed submission goes back to the running exam while its time lasts, and ends it after.
    void failedSubmissionWhileTimeLasts()
    {
        // 60 seconds from 1000 ms put the deadline at 61000. A failure at 31000 leaves 30 seconds
        // and returns the run to Started, and the next tick counts on from there. A failure at
        // exactly 61000 has no time left, so sendFailed returns false and the run is over.
        ExamRun run(60);
        QVERIFY(run.start(1000));
        QVERIFY(run.beginSubmit());
        QVERIFY(run.sendFailed(31000));
        QCOMPARE(run.state(), ExamRun::Started);
        QCOMPARE(run.timeLeft(), 30);
        QCOMPARE(run.tick(32000), ExamRun::Counting);
        QVERIFY(run.beginSubmit());
        QVERIFY(!run.sendFailed(61000));
        QCOMPARE(run.state(), ExamRun::Submitted);
        QVERIFY(run.over());
        QVERIFY(!run.sendFailed(62000)); // nothing to go back to
    }

    // An exam whose length cannot be run is not offered: it is not counted, and the reason says
    // what the record holds.
    void examsOfNoLengthAreNotOffered_data()
    {
        // The third column is the part of the reason that quotes the record's value. Numbers and
        // strings are shown in the same form, ("0") and ("abc"), while a null has its own word
        // because there is no value to show.
        QTest::addColumn<QByteArray>("examTime");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("shown");
        QTest::newRow("40") << QByteArray("40") << true << QString();
        QTest::newRow("\"2.5\"") << QByteArray("\"2.5\"") << true << QString();
        QTest::newRow("0") << QByteArray("0") << false << QStringLiteral("(\"0\")");
        QTest::newRow("-5") << QByteArray("-5") << false << QStringLiteral("(\"-5\")");
        QTest::newRow("\"abc\"") << QByteArray("\"abc\"") << false << QStringLiteral("(\"abc\")");
        QTest::newRow("null") << QByteArray("null") << false << QStringLiteral("(belirtilmemiş)");
    }
    void examsOfNoLengthAreNotOffered()
    {
        QFETCH(QByteArray, examTime);
        QFETCH(bool, offered);
        QFETCH(QString, shown);
        // The record is put together as text so that exam_time can be any JSON type, which the
        // rows need: number, string or null.
        const json record = json::parse(R"({"exam_id":1,"exam_name":"A","exam_time":)" + examTime.toStdString()
                                        + R"(,"start_date":"2022-11-01T09:00:00","due_date":"2022-11-05T09:00:00","started_at":null})");
        // 3 November lies between the start and due dates of the record, so both exams are open.
        // What differs between the two counts below is then due to the length alone.
        const auto now = [] { return QDateTime(QDate(2022, 11, 3), QTime(15, 0)); };
        const json list = json::array({record, record});
        QCOMPARE(examcore::countOfferedExams(list, now), offered ? 2 : 0);
        // The open count looks at the dates and not at the length, so it stays 2 in each row. Only
        // countOfferedExams leaves out exams that can't be run.
        QCOMPARE(examlist::countOpenExams(list, now), 2);
        const std::optional<QString> problem = examcore::lengthProblem(record);
        QCOMPARE(problem.has_value(), !offered);
        if (problem) {
            QVERIFY2(problem->contains(shown), qPrintable(*problem));
            QVERIFY2(problem->contains(QStringLiteral("başlatılamaz")), qPrintable(*problem));
        }
    }

    // Kept answers survive as a list: one per exam, in the order kept, removed by exam_id; a
    // file that is no list keeps none.
    void pendingSubmissionsKeepOnePerExam()
    {
        QTemporaryDir dir;
        // The folder "Config" does not exist yet. Reading has to give an empty list without an
        // error, and the first add has to create the folder.
        const QString file = dir.filePath(QStringLiteral("Config/pending_exams.json"));
        PendingSubmissions pending(file);
        QVERIFY(pending.entries().isEmpty());
        QString error;
        const auto entry = [](const json &id, const QString &name, const QString &answer, const QString &log,
                              const QByteArray &key) {
            PendingSubmissions::Entry e;
            e.examId = id;
            e.examName = name;
            e.answerPath = answer;
            e.logPath = log;
            e.actionKey = key;
            return e;
        };
        QVERIFY2(pending.add(entry(json(7), QStringLiteral("Döngüler"), QStringLiteral("/a/1.py"), QStringLiteral("/l/1.json"),
                                   QByteArray("key-1")),
                             error),
                 qPrintable(error));
        QVERIFY(pending.add(entry(json("x8"), QStringLiteral("B"), QStringLiteral("/a/2.py"), QStringLiteral("/l/2.json"), {}),
                            error));
        // The copy of what is sent goes with the entry, bytes and hash as they were.
        PendingSubmissions::Entry copied =
            entry(json(7), QStringLiteral("Döngüler"), QStringLiteral("/a/3.py"), QStringLiteral("/l/3.json"), {});
        copied.hasCopy = true;
        copied.answerName = QStringLiteral("3.py");
        copied.answer = QByteArray("cevap = \"ğüş\"\n");
        copied.answerHash = productservice::answerHash(copied.answer);
        copied.logName = QStringLiteral("3.json");
        copied.log = QByteArray("[\n]");
        // Adding id 7 a second time replaces the earlier entry and puts the new one at the end.
        // That is why the list read back is "x8" first and then 7, with the path /a/3.py.
        QVERIFY(pending.add(copied, error));
        // A second object on the same path is used so that the comparison covers what reached the
        // disk, not what the first object may hold. The number 7 and the string "x8" must come
        // back with their JSON types.
        const auto kept = PendingSubmissions(file).entries();
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept[0].examId, json("x8"));
        QVERIFY(!kept[0].hasCopy);
        QCOMPARE(kept[1].examId, json(7));
        QCOMPARE(kept[1].answerPath, QStringLiteral("/a/3.py"));
        QCOMPARE(kept[1].examName, QStringLiteral("Döngüler"));
        QVERIFY(kept[1].hasCopy);
        QCOMPARE(kept[1].answer, copied.answer);
        QCOMPARE(kept[1].answerHash, copied.answerHash);
        QCOMPARE(kept[1].answerName, QStringLiteral("3.py"));
        QCOMPARE(kept[1].log, copied.log);
        QCOMPARE(kept[1].logName, QStringLiteral("3.json"));
        QVERIFY(pending.remove(json(7), error));
        QCOMPARE(pending.entries().size(), 1);
        // Removing an id that is not kept counts as success, since the wanted state is already
        // there. A caller may remove without looking first.
        QVERIFY(pending.remove(json(99), error));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"not\": \"a list\"}");
        f.close();
        // The object that held one entry a moment ago now reports none, so entries() follows the
        // file as it is at the call and does not answer from a list in memory. The close above
        // matters for this: it gets the buffered bytes onto the disk first.
        QVERIFY(pending.entries().isEmpty());
    }

    // An entry knows which answers of its exam may have reached the service; a file kept before
    // that was known (no such field) still loads, with none.
    void pendingEntriesKeepWhatMayHaveArrived()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pending_exams.json"));
        {
            // The file object lives in a block of its own so that it is closed, and its bytes
            // written, before PendingSubmissions reads the path.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // In a raw string the \n stays as two characters, so it reaches the file as a JSON
            // escape and becomes a real line end on loading. The comparison with "x = 1\n" below
            // checks that.
            f.write(R"([{"exam_id": 7, "exam_name": "Eski", "answer": "/a/1.py", "log": "/l/1.json", "key": "k",)"
                    R"( "answer_name": "1.py", "answer_text": "x = 1\n", "answer_hash": "h1", "log_name": "1.json",)"
                    R"( "log_text": "[\n]"}])");
        }
        PendingSubmissions pending(file);
        QList<PendingSubmissions::Entry> kept = pending.entries();
        QCOMPARE(kept.size(), 1);
        QVERIFY(kept[0].hasCopy);
        QCOMPARE(kept[0].answer, QByteArray("x = 1\n"));
        QCOMPARE(kept[0].actionKey, QByteArray("k"));
        QVERIFY(kept[0].mayHaveArrived.isEmpty());
        QVERIFY(!kept[0].otherAnswerMayHaveArrived("h1"));
        PendingSubmissions::Entry e = kept[0];
        // The question is whether an answer other than the given one may have arrived. With h0 and
        // h1 noted, asking for h1 is true because of h0. With h1 alone, or with nothing noted, it
        // is false.
        e.mayHaveArrived = {"h0", "h1"};
        QString error;
        QVERIFY2(pending.add(e, error), qPrintable(error));
        kept = pending.entries();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].mayHaveArrived, QByteArrayList({"h0", "h1"}));
        QVERIFY(kept[0].otherAnswerMayHaveArrived("h1"));
        e.mayHaveArrived = {"h1"};
        QVERIFY(pending.add(e, error));
        QVERIFY(!pending.entries()[0].otherAnswerMayHaveArrived("h1"));
    }

    void countdownTimesOutOnce()
    {
        ExamRun run(2400);
        // Calling tick without a time keeps the clock still, so each call takes off exactly one
        // second and 2400 calls stand for the whole exam.
        QCOMPARE(run.tick(), ExamRun::NotRunning); // not started: nothing counts
        QVERIFY(run.start());
        // A second start is refused and does not begin the count again.
        QVERIFY(!run.start());
        int timeouts = 0;
        int submissions = 0;
        for (int i = 1; i <= 2400; ++i) {
            if (i == 100 || i == 200) { // two declined questions on the way
                // Asking and declining happen between two ticks and cost nothing of their own. The
                // check at the end of the loop still expects 2400 - i, so after tick 100 there are
                // 2300 seconds left as without a question.
                QVERIFY(run.beginAsk());
                QCOMPARE(run.answer(false), ExamRun::Resume);
            }
            if (run.tick() == ExamRun::TimedOut) {
                ++timeouts;
                QCOMPARE(i, 2400);
                // A time-out only reports; the caller still has to claim the submission with
                // beginSubmit. Counting the successful claims shows that one exam leads to one
                // submission.
                if (run.beginSubmit())
                    ++submissions;
            }
            QCOMPARE(run.timeLeft(), 2400 - i);
        }
        QCOMPARE(timeouts, 1);
        QCOMPARE(submissions, 1);
        QCOMPARE(run.tick(), ExamRun::NotRunning); // the submission stops the count
        run.finish();
        QCOMPARE(run.state(), ExamRun::Submitted);
        // Once finished, the run accepts neither another submission nor a question, so the state
        // has no way back from here.
        QVERIFY(!run.beginSubmit());
        QVERIFY(!run.beginAsk());
    }

    // The count follows the clock the exam started on: ticks that came late (a busy program) or
    // not at all (a sleeping machine) take off the time that passed, a question open in between
    // stops nothing, and an exam slept through times out at the next tick.
    void countdownFollowsTheClock_data()
    {
        // The time left is what remains until the deadline, rounded up to whole seconds: at 7400
        // ms there are 2392.6 seconds left, shown as 2393. Each tick also lowers the count by at
        // least one, which is what the row with no passing time shows.
        QTest::addColumn<QList<qint64>>("ticks"); // ms after the start
        QTest::addColumn<QList<int>>("left");
        QTest::addColumn<bool>("timedOut");
        QTest::newRow("on time") << QList<qint64>{1000, 2000, 3001} << QList<int>{2399, 2398, 2397} << false;
        QTest::newRow("a busy program") << QList<qint64>{1000, 7400, 8400} << QList<int>{2399, 2393, 2392} << false;
        QTest::newRow("a sleeping machine") << QList<qint64>{1000, 1201000} << QList<int>{2399, 1199} << false;
        // 3600 seconds after the start of a 2400-second exam the count is -1200. The value is not
        // cut to 0 here; clockText shows it as 00:00:00.
        QTest::newRow("slept past the end") << QList<qint64>{1000, 3600000} << QList<int>{2399, -1200} << true;
        // Half a second is left at 2399500 ms. Rounding up keeps the count at 1, so the exam does
        // not time out before its deadline.
        QTest::newRow("the last second") << QList<qint64>{1000, 2399500} << QList<int>{2399, 1} << false;
        QTest::newRow("the end") << QList<qint64>{2399000, 2400000} << QList<int>{1, 0} << true;
        // Ticks on a clock that stands still (the tests' direct calls) still count one each.
        QTest::newRow("no time passes") << QList<qint64>{0, 0, 0} << QList<int>{2399, 2398, 2397} << false;
    }
    void countdownFollowsTheClock()
    {
        QFETCH(QList<qint64>, ticks);
        QFETCH(QList<int>, left);
        QFETCH(bool, timedOut);
        const qint64 t0 = 5000000;
        ExamRun run(2400);
        QVERIFY(run.start(t0));
        QCOMPARE(run.deadlineMs(), t0 + 2400000);
        ExamRun::Tick last = ExamRun::NotRunning;
        for (int i = 0; i < ticks.size(); ++i) {
            // The question is opened after the first tick and left unanswered, so the ticks from
            // the second on run in the asking state and must count just the same.
            if (i == 1)
                QVERIFY(run.beginAsk()); // the question is open over the later ticks
            last = run.tick(t0 + ticks.at(i));
            QCOMPARE(run.timeLeft(), left.at(i));
        }
        QCOMPARE(last == ExamRun::TimedOut, timedOut);
    }

    // The clock reaches 0 while the close question is open: the time-out submits and the late
    // answer is ignored, whichever it is.
    void lateAnswerAfterTimeOutIsIgnored_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Evet") << true;
        QTest::newRow("Hayır") << false;
    }
    void lateAnswerAfterTimeOutIsIgnored()
    {
        QFETCH(bool, yes);
        // Two seconds are enough: the first tick leaves 1 and counts on, the second reaches 0 and
        // times out although the question is open. beginSubmit must succeed from the asking state,
        // or an unanswered question would hold up the submission.
        ExamRun run(2);
        run.start();
        QVERIFY(run.beginAsk());
        QCOMPARE(run.tick(), ExamRun::Counting);
        QCOMPARE(run.tick(), ExamRun::TimedOut);
        QVERIFY(run.beginSubmit());
        QCOMPARE(run.answer(yes), ExamRun::Ignored);
        QCOMPARE(run.state(), ExamRun::Submitting);
        // The late answer must not free the guard. The first claim still holds, so a second
        // submission is refused.
        QVERIFY(!run.beginSubmit());
    }

    void questionWhileAsking()
    {
        ExamRun run(60);
        run.start();
        QVERIFY(run.beginAsk());
        QVERIFY(!run.beginAsk()); // a second question while one is open is not asked
        // Answering yes makes the claim itself: the run is submitting as soon as answer returns
        // Submit. The caller must not call beginSubmit as well, unlike after a time-out, where
        // that call is required.
        QCOMPARE(run.answer(true), ExamRun::Submit);
        QVERIFY(!run.beginSubmit()); // already submitting
        QCOMPARE(run.answer(true), ExamRun::Ignored);
    }

    void zeroLengthTimesOutAtOnce()
    {
        ExamRun run(0);
        run.start();
        // The end has to be tested as "0 or less". The first tick already takes a count of 0 below
        // it, and a test for exactly 0 would miss it.
        QCOMPARE(run.tick(), ExamRun::TimedOut); // never a count that runs below 0 for ever
        QVERIFY(run.beginSubmit());
    }
};

// The guiless main sets up a QCoreApplication without the GUI part, so the test runs on a machine
// with no display. The moc file is included after it because the class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestExamCore)
#include "tst_ExamCore.moc"
