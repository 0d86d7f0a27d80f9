#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

// The bundled web service (talvo-service) in a process of its own for a test: started on a free
// 127.0.0.1 port with a fresh database and its test facilities on, stopped with the object.
// Its own process, so a test whose thread blocks in a request can never deadlock it.
//
//   ServiceProcess service;
//   QVERIFY2(service.start(), qPrintable(service.errorText()));
//   service.script("login", 200, R"({"ok":1,"result":{"token":"t","user_fullname":"A B"}})");
//   ... send requests to service.baseUrl() ...
//   const auto seen = service.requests();        // every raw request, in arrival order
//   QCOMPARE(seen.last().target, QByteArray("/api/v1/user/login"));
class ServiceProcess
{
public:
    struct Recorded {
        QByteArray method;
        QByteArray target;                          // raw request target, as sent
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;                            // raw body bytes
        QByteArray header(const QByteArray &name) const; // first match, case-insensitive
        bool hasHeader(const QByteArray &name) const;
    };

    ServiceProcess();
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess &) = delete;
    ServiceProcess &operator=(const ServiceProcess &) = delete;

    // Extra arguments go to talvo-service (e.g. "--cert", file, "--key", file); the database
    // lives in a temporary folder unless "--db" is given. False (see errorText) on failure.
    bool start(const QStringList &extraArguments = {});
    void stop();
    // Ends the service at once (SIGKILL), as a crash or a pulled plug would; true once it is gone.
    bool killHard();
    bool isRunning() const;
    QString errorText() const { return m_error; }

    quint16 port() const { return m_port; }
    QString baseUrl() const;                         // "http://127.0.0.1:<port>"
    QString databasePath() const { return m_db; }

    // Test facilities (plain-http services only).
    QList<Recorded> requests();
    bool reset();
    // The next `times` requests whose target (after "/api/v1/user/") starts with pathPrefix get
    // this raw reply after delayMs, with the given extra reply headers.
    bool script(const QString &pathPrefix, int status, const QByteArray &body, int delayMs = 0, int times = 1,
                const QList<QPair<QByteArray, QByteArray>> &headers = {});

    // A loopback port on which nothing listens (for refused connections).
    static quint16 closedPort();
    static QString binary();

private:
    QByteArray control(const QByteArray &method, const QByteArray &path, const QByteArray &body);

    QProcess m_process;
    QString m_dir;
    QString m_db;
    QString m_error;
    quint16 m_port = 0;
};
