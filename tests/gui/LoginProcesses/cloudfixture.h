#pragma once

// Shared by the cloud box tests: a private program folder whose settings point at a bundled
// service of the test's own, a learner home whose documents folder is "Belgeler" (as
// xdg-user-dir reports it), and a signed-in demo learner.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <memory>

#include "configuration.h"
#include "filesfixture.h"
#include "productservice.h"
#include "serviceprocess.h"
#include "startpagefixture.h"
#include "testhome.h"

class CloudFixture
{
public:
    bool setUp(ServiceProcess &service, QString *why)
    {
        home = std::make_unique<TestHome>();
        if (!home->isValid())
            return fail(why, QStringLiteral("no test home"));
        IniContent ini = Configuration().setStandard();
        ini.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
        ini.set(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent"), QStringLiteral("second"));
        ini.addSection(QStringLiteral("WebService"));
        ini.set(QStringLiteral("WebService"), QStringLiteral("base_url"), service.baseUrl());
        ini.set(QStringLiteral("WebService"), QStringLiteral("portal_host"), QStringLiteral("okul.example"));
        Configuration::writeFile(ini);
        learner = std::make_unique<QTemporaryDir>();
        if (!learner->isValid())
            return fail(why, QStringLiteral("no learner home"));
        m_oldHome = qgetenv("HOME");
        learnerHome = QFileInfo(learner->path()).canonicalFilePath();
        QDir().mkpath(learnerHome + QStringLiteral("/.config"));
        QDir().mkpath(learnerHome + QStringLiteral("/Belgeler"));
        putFile(learnerHome + QStringLiteral("/.config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n");
        qputenv("HOME", QFile::encodeName(learnerHome));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(learnerHome + QStringLiteral("/.config")));
        box = learnerHome + QStringLiteral("/Belgeler/TalvoKutu/");
        const productservice::Result r = productservice::Client(service.baseUrl(), 10000)
                                             .signIn(QStringLiteral("ali.veli@ornek.okul"), QStringLiteral("talvo123"));
        if (!r.succeeded())
            return fail(why, QStringLiteral("demo sign-in failed: %1").arg(r.error + r.description));
        token = r.token;
        // The service keeps its data between tests: start from an empty cloud box.
        const productservice::Client client(service.baseUrl(), 10000);
        for (const QString &name : client.fileList(token).files)
            client.fileRemove(token, name);
        if (!client.fileList(token).files.isEmpty())
            return fail(why, QStringLiteral("cloud box not emptied"));
        return service.reset() || fail(why, QStringLiteral("service not reset"));
    }

    ~CloudFixture()
    {
        if (learner) {
            qputenv("HOME", m_oldHome);
            qunsetenv("XDG_CONFIG_HOME");
        }
    }

    // A file of the test's own, outside the box.
    QString writeOwn(const QString &name, const QByteArray &bytes) const
    {
        const QString path = learnerHome + QLatin1Char('/') + name;
        putFile(path, bytes);
        return path;
    }

    std::unique_ptr<TestHome> home;
    std::unique_ptr<QTemporaryDir> learner;
    QString learnerHome;
    QString box;      // the box folder, "/"-terminated (made on first use)
    QString token;    // the demo learner's bearer token

private:
    static bool fail(QString *why, const QString &text)
    {
        if (why)
            *why = text;
        return false;
    }
    QByteArray m_oldHome;
};

// Answers modal windows in the order they appear, like ModalScript, but a window that has a
// handler is left to it: the cloud dialogs come back after each message box, and each return is a
// new appearance with a handler of its own. Only a window without a handler is rejected.
class CloudScript
{
public:
    using Handler = ModalScript::Handler;
    CloudScript()
    {
        live().append(this);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    ~CloudScript() { live().removeAll(this); }
    CloudScript(const CloudScript &) = delete;
    CloudScript &operator=(const CloudScript &) = delete;
    CloudScript &then(Handler h)
    {
        m_handlers.enqueue(std::move(h));
        return *this;
    }
    QVector<ModalScript::Seen> seen;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_last)
            return;
        // A window still waiting for the service (its "busy" property) is met once it is ready.
        if (modal->property("busy").toBool())
            return;
        m_last = modal;
        ModalScript::Seen s;
        s.className = QString::fromLatin1(modal->metaObject()->className());
        s.title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            s.text = box->text();
            s.icon = box->icon();
        }
        seen.push_back(s);
        // Every live script records the window; only one answers it: the newest that still has
        // handlers, or else the newest of all, which rejects it. An earlier script of the same
        // test must not reject a window a later one is about to answer (a loaded machine runs
        // the later one's timer after the rejection's).
        if (actor() != this)
            return;
        if (!m_handlers.isEmpty()) {
            m_handlers.dequeue()(modal);
            return;
        }
        QPointer<QWidget> guard(modal);
        QTimer::singleShot(100, [guard] {
            if (guard && guard->isVisible() && guard == QApplication::activeModalWidget())
                if (auto *d = qobject_cast<QDialog *>(guard.data()))
                    d->reject();
        });
    }
    static QList<CloudScript *> &live()
    {
        static QList<CloudScript *> scripts;
        return scripts;
    }
    static CloudScript *actor()
    {
        for (int i = live().size() - 1; i >= 0; --i)
            if (!live()[i]->m_handlers.isEmpty())
                return live()[i];
        return live().isEmpty() ? nullptr : live().last();
    }
    QTimer m_timer;
    QPointer<QWidget> m_last;
    QQueue<Handler> m_handlers;
};

// The assignments the service stored: (teacher id, file name, content), in arrival order.
struct StoredAssignment {
    qint64 teacherId = 0;
    QString fileName;
    QByteArray content;
};

inline QList<StoredAssignment> storedAssignments(const QString &database)
{
    QList<StoredAssignment> out;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return out;
    }
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT teacher_id, file_name, content FROM assignments ORDER BY id", -1, &st, nullptr)
        == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            StoredAssignment a;
            a.teacherId = sqlite3_column_int64(st, 0);
            a.fileName = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
            a.content = QByteArray(static_cast<const char *>(sqlite3_column_blob(st, 2)), sqlite3_column_bytes(st, 2));
            out << a;
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// The parts of a recorded multipart body, in order: (name, filename or null, content).
struct SentPart {
    QByteArray name;
    QByteArray fileName;
    bool hasFileName = false;
    QByteArray content;
};

inline QList<SentPart> multipartParts(const ServiceProcess::Recorded &r)
{
    QList<SentPart> out;
    const QByteArray type = r.header("Content-Type");
    const int at = type.indexOf("boundary=");
    if (at < 0)
        return out;
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    int pos = r.body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (r.body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF
        const int headersEnd = r.body.indexOf("\r\n\r\n", pos);
        const int next = r.body.indexOf("\r\n" + delimiter, headersEnd);
        if (headersEnd < 0 || next < 0)
            break;
        const QByteArray headers = r.body.mid(pos, headersEnd - pos);
        SentPart p;
        p.content = r.body.mid(headersEnd + 4, next - headersEnd - 4);
        const int n = headers.indexOf("name=\"");
        if (n >= 0)
            p.name = headers.mid(n + 6, headers.indexOf('"', n + 6) - n - 6);
        const int f = headers.indexOf("filename=\"");
        if (f >= 0) {
            p.hasFileName = true;
            p.fileName = headers.mid(f + 10, headers.indexOf('"', f + 10) - f - 10);
        }
        out << p;
        pos = next + 2;
    }
    return out;
}

// The recorded requests whose target starts with "/api/v1/user/" + path.
inline QList<ServiceProcess::Recorded> requestsTo(ServiceProcess &service, const QByteArray &path)
{
    QList<ServiceProcess::Recorded> out;
    for (const ServiceProcess::Recorded &r : service.requests())
        if (r.target.startsWith("/api/v1/user/" + path))
            out << r;
    return out;
}
