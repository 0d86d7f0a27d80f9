/*
 * Runs the service executable as a child process and steers it through its test endpoints. start()
 * launches it and reads the chosen port from the first line it prints; requests(), reset() and
 * script() then go through control(), which needs that port and returns a null array on failure.
 * stop() and killHard() set the port back to 0. start() begins with stop(), so one object can be
 * started repeatedly, keeping its folder until it is destroyed.
 */
#include "serviceprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

QByteArray ServiceProcess::Recorded::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return QByteArray();
}

bool ServiceProcess::Recorded::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ServiceProcess::ServiceProcess()
{
    QTemporaryDir dir;
    // The QTemporaryDir dies at the end of this constructor and would take the folder with it, so
    // removal is left to the destructor.
    dir.setAutoRemove(false);
    m_dir = dir.path();
}

ServiceProcess::~ServiceProcess()
{
    stop();
    // The path is empty when the folder could not be created. QDir reads an empty path as the
    // current directory, which must not be deleted.
    if (!m_dir.isEmpty())
        QDir(m_dir).removeRecursively();
}

QString ServiceProcess::binary()
{
    return QStringLiteral(TALVO_SERVICE_BIN);
}

bool ServiceProcess::start(const QStringList &extraArguments)
{
    stop();
    // Port 0 lets the system choose a free port, which is why the real one must be read from the
    // output.
    QStringList args{QStringLiteral("--test"), QStringLiteral("--port"), QStringLiteral("0")};
    if (!extraArguments.contains(QStringLiteral("--db"))) {
        m_db = m_dir + QStringLiteral("/service.sqlite");
        args << QStringLiteral("--db") << m_db;
    }
    args << extraArguments;
    m_process.setProgram(binary());
    m_process.setArguments(args);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start();
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("talvo-service did not start: ") + m_process.errorString();
        return false;
    }
    QByteArray out;
    QDeadlineTimer deadline(20000);
    // The line may arrive in pieces, so output is gathered until a newline comes or 20 seconds in
    // total are over. A failed wait matters just when the process has ended.
    while (!out.contains('\n') && !deadline.hasExpired()) {
        if (!m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))) {
            if (m_process.state() != QProcess::Running)
                break;
        }
        out += m_process.readAllStandardOutput();
    }
    const int nl = out.indexOf('\n');
    if (nl < 0 || !out.startsWith("PORT ")) {
        m_error = QStringLiteral("talvo-service gave no port: ") + QString::fromUtf8(out)
            + QString::fromUtf8(m_process.readAllStandardError());
        stop();
        return false;
    }
    // For "PORT 4242\n" the newline is at 9, so 4 characters from position 5 give 4242. Text that
    // is no number gives 0, and start() returns false.
    m_port = quint16(out.mid(5, nl - 5).trimmed().toUInt());
    return m_port != 0;
}

void ServiceProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        // The service gets 5 seconds to end by itself before it is killed.
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    m_port = 0;
}

bool ServiceProcess::killHard()
{
    if (m_process.state() == QProcess::NotRunning)
        return false;
    m_process.kill();
    const bool gone = m_process.waitForFinished(10000);
    m_port = 0;
    return gone;
}

bool ServiceProcess::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

QString ServiceProcess::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

quint16 ServiceProcess::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort(); // closed again when probe goes
}

QByteArray ServiceProcess::control(const QByteArray &method, const QByteArray &path, const QByteArray &body)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, m_port);
    if (!socket.waitForConnected(10000))
        return QByteArray();
    QByteArray req = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    // A POST without a body still sends Content-Length: 0.
    if (!body.isEmpty() || method == "POST")
        req += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    req += "\r\n" + body;
    socket.write(req);
    QByteArray reply;
    QDeadlineTimer deadline(20000);
    // The reply's length is not parsed: reading goes on until the service closes the connection,
    // as the request asks, or 20 seconds pass.
    while (!deadline.hasExpired()) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        reply += socket.readAll();
    }
    reply += socket.readAll();
    const int split = reply.indexOf("\r\n\r\n");
    // Any status but 200 becomes a null array, which is what reset() and script() test for.
    if (split < 0 || !reply.startsWith("HTTP/1.1 200"))
        return QByteArray();
    return reply.mid(split + 4);
}

QList<ServiceProcess::Recorded> ServiceProcess::requests()
{
    QList<Recorded> out;
    const QByteArray body = control("GET", "/__test/requests", QByteArray());
    try {
        // When control() failed, its empty result makes parse() throw and the list stays empty. An
        // exception at a later entry keeps the records before it.
        const auto list = nlohmann::json::parse(body.constData(), body.constData() + body.size());
        for (const auto &r : list) {
            Recorded rec;
            rec.method = QByteArray::fromStdString(r.at("method").get<std::string>());
            rec.target = QByteArray::fromStdString(r.at("target").get<std::string>());
            for (const auto &h : r.at("headers"))
                rec.headers.append({QByteArray::fromStdString(h.at(0).get<std::string>()),
                                    QByteArray::fromStdString(h.at(1).get<std::string>())});
            // Bodies travel as base64 because JSON text cannot carry arbitrary bytes.
            rec.body = QByteArray::fromBase64(QByteArray::fromStdString(r.at("body_base64").get<std::string>()));
            out.append(rec);
        }
    } catch (const std::exception &) {
    }
    return out;
}

bool ServiceProcess::reset()
{
    return !control("POST", "/__test/reset", "{}").isNull();
}

bool ServiceProcess::script(const QString &pathPrefix, int status, const QByteArray &body, int delayMs, int times,
                            const QList<QPair<QByteArray, QByteArray>> &headers)
{
    // The body and header texts must be valid UTF-8, since dump() throws on other bytes.
    nlohmann::json j = {{"path", pathPrefix.toStdString()}, {"status", status},
                        {"body", body.toStdString()}, {"delay_ms", delayMs}, {"times", times}};
    // Starting from an array makes no headers come out as [] instead of null. Each header becomes
    // a [name, value] pair, the shape requests() reads back.
    nlohmann::json h = nlohmann::json::array();
    for (const auto &p : headers)
        h.push_back({p.first.toStdString(), p.second.toStdString()});
    j["headers"] = h;
    return !control("POST", "/__test/script", QByteArray::fromStdString(j.dump())).isNull();
}
