#pragma once

// A private D-Bus session bus, as every desktop session has one: the benchmarks run the program
// on an X server and a session bus, as a learner's desktop does. Without a bus, every Qt program
// spends its first window's show looking for one (the D-Bus library tries to start a bus of its
// own), which a learner's desktop never makes it do.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>

class SessionBus
{
public:
    SessionBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                       QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(5000))
            return; // no dbus-daemon on this machine
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (!out.contains('\n') && m_daemon.state() == QProcess::Running && t.elapsed() < 10000) {
            m_daemon.waitForReadyRead(200);
            out += m_daemon.readAllStandardOutput();
        }
        if (out.contains('\n') && m_daemon.state() == QProcess::Running)
            m_address = QString::fromUtf8(out.left(out.indexOf('\n'))).trimmed();
    }

    ~SessionBus()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(5000))
                m_daemon.kill();
            m_daemon.waitForFinished(2000);
        }
    }

    SessionBus(const SessionBus &) = delete;
    SessionBus &operator=(const SessionBus &) = delete;

    bool isValid() const { return !m_address.isEmpty(); }
    // The value of DBUS_SESSION_BUS_ADDRESS for the programs of the session.
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};
