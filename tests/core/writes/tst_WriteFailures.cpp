// Every file the program writes, written in a child process that either meets a file-size limit
// part-way (RLIMIT_FSIZE, as a full disk) or is killed (SIGKILL) at a random moment: afterwards
// the file holds the old version whole or the new one whole, and a failed write says why.
// Appending logs (activity, exam and chat logs) keep every whole record; a record that a kill cut
// off is dropped when the log is next written.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <signal.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "activitylog.h"
#include "chatlog.h"
#include "cloudbox.h"
#include "configuration.h"
#include "documentio.h"
#include "error_outputs_to_db.h"
#include "examcore.h"
#include "orderedjson.h"
#include "recentmanager.h"
#include "savejournal.h"
#include "sqlitedb.h"
#include "testhome.h"
#include "tokenfile.h"

namespace {

using Json = nlohmann::ordered_json;

struct Outcome {
    bool ok = true;
    QString reason;
};

// One writer: writes version v (1 is the old file; 2 and later are larger than the limit) and
// tells whether a file is whole: one version entire, or for an appending log a run of whole
// records (each of some version). A record must never be cut or mixed with another.
struct Writer {
    QString file; // relative to the test home
    std::function<Outcome(int v)> write;
    std::function<bool(const QByteArray &bytes)> whole;
    bool appends = false;
    bool saysDiskFull = true; // the reason names the full disk in Turkish
    // What must not change when a write fails: the file's bytes, or what the database holds.
    std::function<QByteArray(const QString &path)> state = {};
};

constexpr qint64 kLimit = 64 * 1024;
constexpr int kBig = 192 * 1024;

// A version's payload: small for the old file, larger than the limit for the new ones.
QByteArray payload(int v)
{
    const QByteArray line = QByteArray("sürüm ") + QByteArray::number(v) + " çalışıyor\n";
    return v == 1 ? line : line.repeated(kBig / line.size());
}

bool isVersion(const QByteArray &bytes, const std::function<QByteArray(int)> &expected)
{
    for (int v = 1; v < 12; ++v)
        if (bytes == expected(v))
            return true;
    return false;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Json logRecord(int v)
{
    Json r = Json::object();
    r["MachineId"] = "1";
    r["time"] = "2024-03-05T14:05:09.123";
    r["action"] = payload(v).toStdString();
    r["totalchars"] = v;
    r["totallines"] = 1;
    return r;
}

// A JSON array of whole log records.
bool wholeLog(const QByteArray &bytes)
{
    const std::optional<Json> value = orderedjson::parse(bytes);
    if (!value || !value->is_array() || value->empty())
        return false;
    for (const Json &r : *value)
        if (r != logRecord(r.value("totalchars", 0)))
            return false;
    return true;
}

Outcome appendLog(const QString &path, int v)
{
    Outcome o;
    o.ok = activitylog::appendRecord(path, activitylog::recordBytes(logRecord(v)), &o.reason);
    return o;
}

QByteArray errorRows(const QString &path)
{
    try {
        SqliteDb db(path, SqliteDb::Mode::ReadWriteCreate);
        if (db.query(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString() != QLatin1String("ok"))
            return "damaged";
        QByteArray all;
        for (const auto &row : db.query(QStringLiteral("SELECT message FROM error ORDER BY rowid")))
            all += row.value(0).toString().toUtf8() + '\0';
        return all;
    } catch (const std::exception &e) {
        return QByteArray("unreadable: ") + e.what();
    }
}

struct Child {
    pid_t pid = -1;
    int pipe = -1;
};

// Runs body in a child process; the outcome travels back through a pipe.
Child startChild(const std::function<Outcome()> &body, qint64 sizeLimit)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (sizeLimit > 0) {
            // As on a full disk, the write fails with an error instead of the signal ending the process.
            ::signal(SIGXFSZ, SIG_IGN);
            struct rlimit rl {rlim_t(sizeLimit), rlim_t(sizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &rl);
        }
        const Outcome o = body();
        const QByteArray bytes = QByteArray(1, o.ok ? '1' : '0') + o.reason.toUtf8();
        if (::write(fds[1], bytes.constData(), size_t(bytes.size())) < 0)
            ::_exit(3);
        ::_exit(0);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

std::optional<Outcome> finish(const Child &c)
{
    QByteArray bytes;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(c.pipe, buf, sizeof buf)) > 0)
        bytes.append(buf, int(n));
    ::close(c.pipe);
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || bytes.isEmpty())
        return std::nullopt;
    return Outcome{bytes.at(0) == '1', QString::fromUtf8(bytes.mid(1))};
}

std::optional<Outcome> inChild(const std::function<Outcome()> &body, qint64 sizeLimit = 0)
{
    return finish(startChild(body, sizeLimit));
}

} // namespace

class tst_WriteFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fullDisk_data();
    void fullDisk();
    void killed_data();
    void killed();

private:
    std::unique_ptr<TestHome> m_home;
    QMap<QString, Writer> m_writers;
    // What the next start does for a writer's file after a kill (the in-place save's journal).
    QMap<QString, std::function<Outcome()>> m_recover;
    void table();
    QString path(const Writer &w) const { return m_home->file(w.file); }
    void reset(const Writer &w);
};

void tst_WriteFailures::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
    QDir().mkpath(m_home->file(QStringLiteral("ev")));
    const Configuration empty;
    Configuration::writeFile(m_home->file(QStringLiteral("Config/talvo.ini")), empty.setStandard());
    chatlog::setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9)); });
    const QString home = m_home->path();

    m_writers[QStringLiteral("editor save")] = {
        QStringLiteral("ev/odev.py"),
        [home](int v) {
            Outcome o;
            o.ok = documentio::writeDocumentBytes(home + QStringLiteral("/ev/odev.py"), payload(v), &o.reason);
            return o;
        },
        [](const QByteArray &b) { return isVersion(b, payload); }};

    // The learner's file in a folder that takes no new file (mode 0555, the file 0666): written in
    // place, its old content kept in the journal under a TMPDIR every user may write to. Root
    // ignores modes, so the writer and the next start run as "nobody" then.
    const QString folder = home + QStringLiteral("/salt");
    const QString journals = home + QStringLiteral("/herkes");
    QDir().mkpath(folder);
    QDir().mkpath(journals);
    QFile::setPermissions(home, QFileDevice::Permissions(0x7755));
    QFile::setPermissions(journals, QFileDevice::Permissions(0x7777));
    const auto asLearner = [journals] {
        qputenv("TMPDIR", QFile::encodeName(journals));
        if (::geteuid() != 0)
            return true;
        const struct passwd *pw = ::getpwnam("nobody");
        return ::setgroups(0, nullptr) == 0 && ::setgid(pw ? pw->pw_gid : 65534) == 0
            && ::setuid(pw ? pw->pw_uid : 65534) == 0;
    };
    Writer inPlace{QStringLiteral("salt/odev.py"),
                   [folder, asLearner](int v) {
                       const QString file = folder + QStringLiteral("/odev.py");
                       if (v == 1) {
                           // The old version, written by the owner of the folder.
                           QFile::setPermissions(folder, QFileDevice::Permissions(0x7755));
                           QFile::remove(file);
                           Outcome o;
                           o.ok = documentio::writeDocumentBytes(file, payload(v), &o.reason)
                               && QFile::setPermissions(file, QFileDevice::Permissions(0x6666))
                               && QFile::setPermissions(folder, QFileDevice::Permissions(0x5555));
                           return o;
                       }
                       if (!asLearner())
                           return Outcome{false, QStringLiteral("kullanıcı değiştirilemedi")};
                       Outcome o;
                       o.ok = documentio::writeDocumentBytes(file, payload(v), &o.reason);
                       return o;
                   },
                   [](const QByteArray &b) { return isVersion(b, payload); },
                   false,
                   true,
                   {}};
    // The next start, before anything reads the file.
    m_recover[QStringLiteral("editor save in place")] = [asLearner, home] {
        if (!asLearner())
            return Outcome{false, QStringLiteral("kullanıcı değiştirilemedi")};
        // The copy of the old version it keeps goes to a box folder of the test's own.
        qputenv("HOME", QFile::encodeName(home + QStringLiteral("/ev")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/ev/.config")));
        savejournal::restoreInterrupted();
        return Outcome{};
    };
    m_writers[QStringLiteral("editor save in place")] = inPlace;

    const auto ini = [](int v) {
        IniContent c;
        c.addSection(QStringLiteral("Sürüm"));
        c.set(QStringLiteral("Sürüm"), QStringLiteral("metin"), QString::fromUtf8(payload(v)).trimmed());
        return c;
    };
    m_writers[QStringLiteral("settings")] = {
        QStringLiteral("Config/ayar.ini"),
        [home, ini](int v) {
            Outcome o;
            try {
                Configuration::writeFile(home + QStringLiteral("/Config/ayar.ini"), ini(v));
            } catch (const ConfigError &e) {
                o = {false, e.message()};
            }
            return o;
        },
        [ini](const QByteArray &b) { return isVersion(b, [ini](int v) { return ini(v).serialize(); }); }};

    // Each recording adds an entry whose path carries the version (the printed reason is not shown).
    m_writers[QStringLiteral("recent files")] = {
        QStringLiteral("Data/recents.json"),
        [](int v) {
            RecentManager rm;
            Outcome o;
            o.ok = rm.addItem(QStringLiteral("odev.py"), QStringLiteral("/ev/") + QString::fromUtf8(payload(v)).trimmed());
            o.reason = o.ok ? QString() : QStringLiteral("kaydedilemedi");
            return o;
        },
        [](const QByteArray &b) {
            const std::optional<Json> store = orderedjson::parse(b);
            return store && store->is_object() && store->contains("files") && !store->at("files").empty();
        },
        false, false};

    const auto token = [](int v) { return QString::fromUtf8(payload(v).toBase64()); };
    m_writers[QStringLiteral("token file")] = {
        QStringLiteral("Config/token"),
        [home, token](int v) {
            Outcome o;
            o.ok = tokenfile::store(token(v), o.reason, home + QStringLiteral("/Config/token"));
            return o;
        },
        [token](const QByteArray &b) {
            const QVector<tokenfile::Line> lines = tokenfile::splitLines(QString::fromUtf8(b));
            const std::optional<QString> t = tokenfile::tokenOf(lines);
            if (lines.size() != 1 || !t)
                return false;
            for (int v = 1; v < 12; ++v)
                if (*t == token(v))
                    return true;
            return false;
        }};

    m_writers[QStringLiteral("activity log")] = {
        QStringLiteral("Log/etkinlik.json"),
        [home](int v) { return appendLog(home + QStringLiteral("/Log/etkinlik.json"), v); }, wholeLog, true};

    m_writers[QStringLiteral("exam log")] = {
        QStringLiteral("Log/ExamLogs/Deneme-2024_03_05-14_05_09.000.json"),
        [home](int v) {
            const examcore::LogFile log = examcore::createExamLog(home + QStringLiteral("/Log/ExamLogs"), QStringLiteral("Deneme"),
                                                                  QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9)));
            if (!log.ok)
                return Outcome{false, log.error};
            return appendLog(log.path, v);
        },
        wholeLog, true};

    m_writers[QStringLiteral("chat log")] = {
        QStringLiteral("Log/chat.log"),
        [](int v) {
            const QString text = QString::fromUtf8(payload(v)).simplified();
            log_mesaj_ekle(text, text);
            return Outcome{};
        },
        [](const QByteArray &b) {
            if (b.isEmpty() || !b.endsWith('\n'))
                return false;
            const QString ts = chatlog::timestamp(QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9)));
            const QStringList lines = QString::fromLatin1(b.left(b.size() - 1)).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                bool found = false;
                for (int v = 1; v < 12 && !found; ++v) {
                    const QString text = chatlog::deEmojify(QString::fromUtf8(payload(v)).simplified());
                    // A kill inside an exchange's one write may leave its question alone.
                    found = lines.at(i) == QStringLiteral("DEBUG:root:") + chatlog::userRecord(ts, text)
                            || lines.at(i) == QStringLiteral("DEBUG:root:") + chatlog::robotRecord(ts, text);
                }
                if (!found)
                    return false;
            }
            return true;
        },
        true, false};

    m_writers[QStringLiteral("error database")] = {
        QStringLiteral("Config/errors.db"),
        [home](int v) {
            Outcome o;
            try {
                error_outputs_to_db db;
                db.parentdir = home;
                db.writeNewLog(QStringLiteral("odev.py"), QString::fromUtf8(payload(v)));
            } catch (const std::exception &e) {
                o = {false, QString::fromUtf8(e.what())};
            }
            return o;
        },
        // SQLite's journal keeps each row whole or absent (the next connection rolls a cut one back).
        [home](const QByteArray &) {
            const QByteArray rows = errorRows(home + QStringLiteral("/Config/errors.db"));
            if (rows.isEmpty() || !rows.endsWith('\0'))
                return false;
            for (const QByteArray &row : rows.left(rows.size() - 1).split('\0'))
                if (!isVersion(row, payload))
                    return false;
            return true;
        },
        false, false, errorRows};

    m_writers[QStringLiteral("exam answer")] = {
        QStringLiteral("ev/cevap.py"),
        [home](int v) {
            const examcore::AnswerFile a =
                examcore::saveAnswer(QString::fromUtf8(payload(v)), home + QStringLiteral("/ev/cevap.py"),
                                     home + QStringLiteral("/ev/"), QStringLiteral("Deneme"), QDateTime::currentDateTime());
            return Outcome{a.ok && a.writeWarning.isEmpty(), a.writeWarning + a.error};
        },
        [](const QByteArray &b) { return isVersion(b, payload); }};

    m_writers[QStringLiteral("cloud download")] = {
        QStringLiteral("ev/TalvoKutu/indirilen.py"),
        [home](int v) {
            QDir().mkpath(home + QStringLiteral("/ev/TalvoKutu"));
            const cloudbox::WriteResult r =
                cloudbox::writeDownload(home + QStringLiteral("/ev/TalvoKutu/indirilen.py"), payload(v));
            return Outcome{r.ok, r.error};
        },
        [](const QByteArray &b) { return isVersion(b, payload); }};
    for (Writer &w : m_writers)
        if (!w.state)
            w.state = readAll;
}

void tst_WriteFailures::cleanupTestCase()
{
    // Without root the test home could not be removed with a folder that takes no new file.
    QFile::setPermissions(m_home->file(QStringLiteral("salt")), QFileDevice::Permissions(0x7755));
}

void tst_WriteFailures::table()
{
    QTest::addColumn<QString>("writer");
    for (const QString &name : m_writers.keys())
        QTest::newRow(qPrintable(name)) << name;
}

// The file holds version 1 alone, written by a child (the test process opens no writer's files).
void tst_WriteFailures::reset(const Writer &w)
{
    const QString p = path(w);
    const QString folder = QFileInfo(p).absolutePath();
    for (const QString &f : QDir(folder).entryList({QFileInfo(p).fileName() + QStringLiteral("*")}, QDir::Files))
        QFile::remove(folder + QLatin1Char('/') + f);
    const std::optional<Outcome> o = inChild([&w] { return w.write(1); });
    QVERIFY(o && o->ok);
    QVERIFY(w.whole(readAll(p)));
}

void tst_WriteFailures::fullDisk_data()
{
    table();
}

void tst_WriteFailures::fullDisk()
{
    QFETCH(QString, writer);
    const Writer &w = m_writers[writer];
    reset(w);
    if (QTest::currentTestFailed())
        return;
    const QByteArray before = w.state(path(w));
    const std::optional<Outcome> o = inChild([&w] { return w.write(2); }, kLimit);
    QVERIFY2(o, "the writer's process did not end normally");
    // The chat log has no one to tell; its file must stay whole all the same.
    if (writer != QLatin1String("chat log")) {
        QVERIFY2(!o->ok, "a write over the limit was reported as done");
        QVERIFY(!o->reason.isEmpty());
        if (w.saysDiskFull)
            QVERIFY2(o->reason.contains(QStringLiteral("diskte yeterli yer yok")), qPrintable(o->reason));
    }
    QVERIFY2(w.state(path(w)) == before, "the old file did not stay as it was");

    // With room again the next write is whole.
    const std::optional<Outcome> again = inChild([&w] { return w.write(2); });
    QVERIFY(again && again->ok);
    QVERIFY(w.whole(readAll(path(w))));
    QVERIFY(w.state(path(w)) != before);
}

void tst_WriteFailures::killed_data()
{
    table();
}

void tst_WriteFailures::killed()
{
    QFETCH(QString, writer);
    const Writer &w = m_writers[writer];
    QRandomGenerator random(QRandomGenerator::global()->generate());
    int cut = 0;
    for (int round = 0; round < 8; ++round) {
        reset(w);
        if (QTest::currentTestFailed())
            return;
        // The child writes version after version until it is killed.
        const Child c = startChild([&w] {
            for (int v = 2;; v = 2 + (v - 1) % 9)
                if (!w.write(v).ok)
                    return Outcome{false, QString()};
        }, 0);
        QVERIFY(c.pid > 0);
        QThread::usleep(random.bounded(2000, 60000));
        ::kill(c.pid, SIGKILL);
        finish(c);
        if (m_recover.contains(writer)) {
            const std::optional<Outcome> back = inChild(m_recover.value(writer));
            QVERIFY(back && back->ok);
        }
        if (w.appends && !w.whole(readAll(path(w)))) {
            // A record cut by the kill: the next record leaves the log whole again.
            ++cut;
            const std::optional<Outcome> next = inChild([&w] { return w.write(3); });
            QVERIFY(next && next->ok);
        }
        QVERIFY2(w.whole(readAll(path(w))), qPrintable(QStringLiteral("round %1: the file is not whole").arg(round)));
    }
    if (cut)
        qInfo("%d of 8 kills cut a record", cut);
}

QTEST_GUILESS_MAIN(tst_WriteFailures)
#include "tst_WriteFailures.moc"
