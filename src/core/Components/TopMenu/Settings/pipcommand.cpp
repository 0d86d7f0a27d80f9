/*
 * Builds pip's argument lists, runs Python as a child process and turns the outcome into data or a
 * Turkish message. Both runners go through start and finish: runStreaming hands lines over as they
 * arrive, runCollect returns the output whole. They block the calling thread until the child has
 * ended. The shared flag g_stopping, raised by stopAll, cuts that wait short; nothing lowers it
 * again, so a run started afterwards is stopped as well.
 */
#include "pipcommand.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <atomic>

#include "configuration.h"
#include "orderedjson.h"

namespace pip {

namespace {

// Keeps pip from looking for a newer pip and announcing it during a run.
const QString kNoVersionCheck = QStringLiteral("--disable-pip-version-check");

// Works on raw bytes before decoding. The bytes of a multi-byte UTF-8 character all lie above the
// ASCII range, so trimming cannot cut into one.
bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

QString startError(const QProcess &process, const QString &program)
{
    return QStringLiteral("Python yorumlayıcısı başlatılamadı (%1): %2").arg(program, process.errorString());
}

// Starts the process with its output on a pipe; stdin closed so the installer never waits on
// a question.
bool start(QProcess &process, const QString &program, const QStringList &arguments, RunResult &result,
           const QProcessEnvironment &environment)
{
    // With an empty environment the child inherits this program's, as QProcess does by default.
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setArguments(arguments);
    // Keeps pip's warnings on stderr out of the stdout text that has to parse as JSON.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) {
        result.end = RunResult::End::FailedToStart;
        result.error = startError(process, program);
        return false;
    }
    return true;
}

// Atomic, so that stopAll may be called from another thread than the one blocked in a run.
std::atomic<bool> g_stopping{false};

// The installer ended by the program's end: terminated, then killed after the grace.
void endNow(QProcess &process)
{
    // terminate only asks and the child may ignore it, hence the kill. At worst this takes two
    // graces.
    process.terminate();
    if (!process.waitForFinished(kStopGraceMs)) {
        process.kill();
        process.waitForFinished(kStopGraceMs);
    }
}

// Waits for the end in slices, so that the program's end is heard.
void waitForEnd(QProcess &process)
{
    // The state decides, not the result of the wait, which is also false after a quiet slice. A
    // stop request is noticed within about 100 ms.
    while (process.state() != QProcess::NotRunning) {
        if (g_stopping.load()) {
            endNow(process);
            return;
        }
        process.waitForFinished(100);
    }
}

void finish(QProcess &process, RunResult &result)
{
    // Sampled before the wait, because afterwards the process no longer runs and the cause could
    // not be told.
    const bool stopped = g_stopping.load() && process.state() != QProcess::NotRunning;
    waitForEnd(process);
    // QProcess buffers both channels while it waits, so a talkative child does not block on a full
    // pipe and its text can be read after the end.
    result.errorOutput = process.readAllStandardError();
    // The second half covers a flag raised during the wait, when the child was then ended by a
    // signal or kill. A child that still exits normally in that time keeps its exit code.
    if (stopped || (g_stopping.load() && process.exitStatus() == QProcess::CrashExit)) {
        result.end = RunResult::End::Crashed;
        result.error = QStringLiteral("Program kapanırken paket yükleyici durduruldu.");
    } else if (process.exitStatus() == QProcess::CrashExit) {
        result.end = RunResult::End::Crashed;
        result.error = QStringLiteral("Paket yükleyici beklenmedik biçimde sonlandı.");
    } else {
        result.end = RunResult::End::Exited;
        result.exitCode = process.exitCode();
    }
}

} // namespace

QStringList listArguments()
{
    // "-m pip" runs the pip of the chosen interpreter, so the packages belong to the Python that
    // is started. The JSON format is what parseList reads.
    return {QStringLiteral("-m"), QStringLiteral("pip"), QStringLiteral("list"), QStringLiteral("--format"),
            QStringLiteral("json"), kNoVersionCheck};
}

QStringList installArguments(const QString &name, const QString &version)
{
    // Name and version form one argument, such as "tiny_demo==1.0", and "==" pins exactly that
    // release.
    return {QStringLiteral("-m"), QStringLiteral("pip"), QStringLiteral("install"), name + QStringLiteral("==") + version,
            kNoVersionCheck};
}

QStringList uninstallArguments(const QString &name)
{
    // Without "-y" pip would ask for confirmation, and stdin is the null device.
    return {QStringLiteral("-m"), QStringLiteral("pip"), QStringLiteral("uninstall"), QStringLiteral("-y"), name,
            kNoVersionCheck};
}

std::optional<PackageList> parseList(const QByteArray &output, QString *error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    QString parseError;
    const std::optional<orderedjson::Json> doc = orderedjson::parse(output, &parseError);
    if (!doc) {
        *error = QStringLiteral("Paket listesi okunamadı: %1").arg(parseError);
        return std::nullopt;
    }
    if (!doc->is_array()) {
        *error = QStringLiteral("Paket listesi bir JSON dizisi değil.");
        return std::nullopt;
    }
    PackageList out;
    // One bad record rejects the whole list, so a caller never takes a shortened list for the full
    // one.
    for (const orderedjson::Json &item : *doc) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("version")
            || !item["version"].is_string()) {
            *error = QStringLiteral("Paket listesinde adı ve sürümü olmayan bir kayıt var.");
            return std::nullopt;
        }
        out.append({orderedjson::toQString(item["name"]), orderedjson::toQString(item["version"])});
    }
    return out;
}

QString outputLine(const QByteArray &line)
{
    // Trims both ends, including the "\r" of a Windows line end: "  Collecting x\r\n" becomes
    // "Collecting x\n". A line of blanks alone becomes a bare line feed.
    int begin = 0;
    int end = line.size();
    while (begin < end && isAsciiSpace(line.at(begin)))
        ++begin;
    while (end > begin && isAsciiSpace(line.at(end - 1)))
        --end;
    return QString::fromUtf8(line.constData() + begin, end - begin) + QLatin1Char('\n');
}

RunResult runStreaming(const QString &program, const QStringList &arguments,
                       const std::function<void(const QString &)> &onLine, const QProcessEnvironment &environment)
{
    RunResult result;
    QProcess process;
    if (!start(process, program, arguments, result, environment))
        return result;
    auto deliver = [&](const QByteArray &line) {
        if (!line.isEmpty())
            onLine(outputLine(line));
    };
    // Read until the output ends (the process closed it or ended), then take what is left.
    for (;;) {
        // canReadLine holds only for a line with its line end, so half a line stays buffered until
        // the rest arrives.
        while (process.canReadLine())
            deliver(process.readLine());
        if (process.state() == QProcess::NotRunning || g_stopping.load())
            break;
        // A wait that ends early without output: the output closed before the process ended,
        // and finish() waits for the end. A wait that lasted its slice is only a quiet moment.
        QElapsedTimer slice;
        slice.start();
        // A false result after 2 ms leaves the loop, one after 100 ms goes round again; the 50
        // separates the two cases.
        if (!process.waitForReadyRead(100) && process.state() != QProcess::NotRunning && slice.elapsed() < 50)
            break;
    }
    // Has to come before the last reads, since output may still arrive while it waits for the end.
    finish(process, result);
    while (process.canReadLine())
        deliver(process.readLine());
    deliver(process.readAllStandardOutput()); // a last line without its line end
    return result;
}

RunResult runCollect(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    RunResult result;
    QProcess process;
    if (!start(process, program, arguments, result, environment))
        return result;
    finish(process, result);
    result.output = process.readAllStandardOutput();
    return result;
}

void stopAll()
{
    // Only raises the flag and returns at once; the thread inside each run ends its own child.
    g_stopping.store(true);
}

QString describeFailure(const RunResult &result)
{
    // The error text is filled only when the start failed or the run was cut off; after a normal
    // exit the code is all there is to report.
    switch (result.end) {
    case RunResult::End::FailedToStart:
    case RunResult::End::Crashed:
        return result.error;
    case RunResult::End::Exited:
        break;
    }
    return QStringLiteral("Paket yükleyici %1 çıkış koduyla bitti.").arg(result.exitCode);
}

std::optional<QString> simpleIndexUrl(const QString &base)
{
    QString trimmed = base.trimmed();
    // Removes every trailing slash, so "/simple" never follows a second one. An empty base or the
    // public index gives nothing, which leaves pip's own index setting in force.
    while (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    if (trimmed.isEmpty() || trimmed.compare(QLatin1String("https://pypi.org"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    return trimmed + QStringLiteral("/simple");
}

QProcessEnvironment environment(const QString &base)
{
    // Starts from the full system environment, because the child gets exactly this set and would
    // otherwise lose PATH and the like. An inherited PIP_INDEX_URL is replaced only when the base
    // gives an address.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (const std::optional<QString> index = simpleIndexUrl(base))
        env.insert(QStringLiteral("PIP_INDEX_URL"), *index);
    return env;
}

QString externallyManagedAdvice()
{
    // The system's own Python takes packages only from the system's package manager: a virtual
    // environment of the learner's own takes them from pip.
    const QString venv = QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/talvo-venv"));
    return QStringLiteral("Bu Python kurulumu paket kurmaya izin vermiyor (externally managed): sistemin kendi "
                          "Python'una paketleri yalnızca sistemin paket yöneticisi kurar.\n"
                          "Paket kurmak için bir sanal ortam oluşturun (uçbirimde: python3 -m venv %1) ve %2 "
                          "dosyasına şu satırları ekleyin ([Python] bölümü varsa yalnızca ikinci satırı):\n"
                          "[Python]\n"
                          "interpreter = %3\n"
                          "Talvo yeniden başlayınca paketler bu ortama kurulur ve programlarınız onunla çalışır. "
                          "Ayrıntılar README dosyasında.")
        .arg(venv, QDir::toNativeSeparators(Configuration::getDir()),
             QDir::toNativeSeparators(venv + QStringLiteral("/bin/python")));
}

QString failureReason(const RunResult &result, const QString &indexUrl)
{
    if (result.end != RunResult::End::Exited)
        return describeFailure(result);
    // Both channels are searched as one text. After runStreaming the output field is empty, its
    // lines having gone to onLine, so the marks must come from stderr. The tests below run from
    // cause to symptom, and the first match decides.
    const QString said = QString::fromUtf8(result.errorOutput) + QLatin1Char('\n') + QString::fromUtf8(result.output);
    if (said.contains(QLatin1String("externally-managed-environment")))
        return externallyManagedAdvice();
    // pip retries an unreachable index, then reports the version as not found: the connection
    // is the cause.
    static const char *const unreachable[] = {"NewConnectionError", "Failed to establish a new connection",
                                              "ConnectTimeoutError", "ProxyError", "SSLError",
                                              "Could not fetch URL", "Name or service not known",
                                              "Temporary failure in name resolution", "Connection refused"};
    for (const char *mark : unreachable) {
        if (!said.contains(QLatin1String(mark)))
            continue;
        // Picks the system's reason out of a longer message, stopping at a quote, bracket or line
        // end: "[Errno 111] Connection refused'))" gives "[Errno 111] Connection refused". Without
        // a match the detail is empty and only the index is named.
        static const QRegularExpression errnoText(QStringLiteral("\\[Errno -?[0-9]+\\][^'\"\\)\\]\\n]*"));
        const QString detail = errnoText.match(said).captured(0).trimmed();
        QString where = indexUrl.isEmpty() ? QStringLiteral("pip'in paket dizini") : indexUrl;
        if (!detail.isEmpty())
            where += QStringLiteral(" (%1)").arg(detail);
        return QStringLiteral("Paket dizinine bağlanılamadı: %1").arg(where);
    }
    // Without retries pip says nothing of the connection: an index that gave no release at all
    // of a package the lookup has just listed is named as such.
    if (said.contains(QLatin1String("(from versions: none)")))
        return QStringLiteral("Paket dizininde bu paketin hiçbir sürümü bulunamadı (%1).")
            .arg(indexUrl.isEmpty() ? QStringLiteral("pip'in paket dizini") : indexUrl);
    // Tested after the "none" case, because pip prints that list inside the same "Could not find a
    // version" message.
    if (said.contains(QLatin1String("No matching distribution found"))
        || said.contains(QLatin1String("Could not find a version that satisfies the requirement")))
        return QStringLiteral("Bu sürüm bulunamadı.");
    return QStringLiteral("pip %1 çıkış koduyla bitti.").arg(result.exitCode);
}

} // namespace pip
