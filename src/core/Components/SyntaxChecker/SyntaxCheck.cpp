/*
 * Checks a learner's Python program with the pyright checker in a process of its own, explains
 * run-time tracebacks, and keeps the resulting rows per editor, showing them through the host's
 * callbacks. Both jobs have three steps: a prepare step copies what is needed from the host and
 * settings, a compute step works from that copy and may run on a worker thread, and an apply step
 * stores and shows the rows. Workers hand results back through the Mailbox, and m_passSerial, the
 * cancel flags and m_alive decide whether a result still counts. Log writes go through a queue
 * that keeps their order.
 */
#include "SyntaxCheck.h"

#include "codeproposal.h"

#include "failure.h"
#include "logfailure.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

#include <QCryptographicHash>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "linetracking.h"
#include "passcancel.h"
#include "pystr.h"
#include "runerrorfirst.h"
#include "syntaxreport.h"
#include "sqlitedb.h"
#include "tracebackexplainer.h"

namespace {

const QString configName = QStringLiteral("pyrightconfig.json");

// The checker must be executable; a read-only installation that already is stays untouched,
// and a failure here is left to the start of the process to report.
void makeExecutable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isExecutable())
        return;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                    | QFileDevice::ExeOther);
}

// The checker's settings for one pass: the program folder's file, with the learner's folder as
// the root of its execution environment, so that modules beside the file resolve as Python's
// own sys.path[0] finds them. Written into `dir`, a private temporary folder: nothing is put
// beside the learner's file, whose folder the learner may not be allowed to write to.
QString writePassConfig(const QString &source, const QString &learnerFolder, const QString &dir)
{
    QFile src(source);
    if (!src.open(QIODevice::ReadOnly))
        throw DiagnosticsError(QStringLiteral("%1 okunamadı: %2").arg(QDir::toNativeSeparators(source), src.errorString()));
    const QByteArray bytes = src.readAll();
    nlohmann::ordered_json config;
    try {
        // The last two arguments make a syntax error throw, which becomes the message below, and
        // let the settings file hold comments.
        config = nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, true, true);
    } catch (const std::exception &e) {
        throw DiagnosticsError(QStringLiteral("%1 geçerli bir JSON dosyası değil: %2")
                                   .arg(QDir::toNativeSeparators(source), QString::fromUtf8(e.what())));
    }
    if (!config.is_object())
        throw DiagnosticsError(QStringLiteral("%1 bir JSON nesnesi değil.").arg(QDir::toNativeSeparators(source)));
    // Any execution environments of the program folder's file are replaced, so the learner's
    // folder is the one root; the other settings are carried over in their order.
    config["executionEnvironments"] = nlohmann::ordered_json::array(
        {nlohmann::ordered_json{{"root", QDir::toNativeSeparators(learnerFolder).toStdString()}}});
    const std::string text = config.dump(4);
    QSaveFile out(dir + QLatin1Char('/') + configName);
    // A short write or a failed commit counts as failure as well, so the checker is not started
    // with half a settings file.
    if (!out.open(QIODevice::WriteOnly) || out.write(text.data(), qint64(text.size())) != qint64(text.size())
        || !out.commit())
        throw DiagnosticsError(QStringLiteral("Tip denetleyicisinin ayar dosyası geçici klasöre yazılamadı (%1): %2")
                                   .arg(QDir::toNativeSeparators(dir), out.errorString()));
    return out.fileName();
}

QString outputText(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).trimmed();
}

// Turns each way the checker can fail into an exception with its own text. The order matters: exit
// status and code mean something only for a process that started and ended by itself, so those two
// cases are ruled out first. A limit of 1500 ms is told as 1.5 seconds.
void requireFinished(const CheckerProcessResult &r, const QString &program, int timeoutMs)
{
    const QString exe = QDir::toNativeSeparators(program);
    if (!r.started)
        throw DiagnosticsError(QStringLiteral("Tip denetleyicisi başlatılamadı (%1): %2").arg(exe, r.errorString));
    if (r.timedOut)
        throw DiagnosticsError(QStringLiteral("Tip denetleyicisi %1 saniye içinde bitmedi ve durduruldu (%2).")
                                   .arg(timeoutMs / 1000.0)
                                   .arg(exe));
    // What the checker wrote to its error stream explains a failure best; standard output is the
    // substitute, cut to 2000 characters because it may be a whole report.
    QString detail = outputText(r.stdErr);
    if (detail.isEmpty())
        detail = outputText(r.stdOut).left(2000);
    if (r.exitStatus == QProcess::CrashExit)
        throw DiagnosticsError(QStringLiteral("Tip denetleyicisi çöktü (%1). %2").arg(exe, detail));
    // Exit code 1 is a normal end for pyright: it ran and found errors. Other codes besides 0 mean
    // that it gave no usable report.
    if (r.exitCode != 0 && r.exitCode != 1)
        throw DiagnosticsError(
            QStringLiteral("Tip denetleyicisi %1 çıkış koduyla bitti (%2). %3").arg(r.exitCode).arg(exe, detail));
}

// Both pairs add up to 714, so opening and closing move space from one part to the other and keep
// the total.
const QList<int> openSizes{500, 214};
const QList<int> closedSizes{714, 0};

} // namespace

// The way back from a worker to the object's thread. Workers share ownership of it, so it outlives
// the writeLog that made it, and a late result finds an empty context instead of a destroyed
// object.
struct writeLog::Mailbox {
    QMutex lock;
    QObject *context = nullptr;
    // Posts `f` to the context's thread; nothing once the context went.
    void post(std::function<void()> f)
    {
        // Held across the call to invokeMethod, so the destructor cannot clear the context between
        // the test and the queueing. The function runs later from the event loop, not inside post.
        QMutexLocker hold(&lock);
        if (context)
            QMetaObject::invokeMethod(context, std::move(f), Qt::QueuedConnection);
    }
};

writeLog::writeLog(const QString &data_folder_, Host host)
    : m_host(std::move(host))
    , m_context(std::make_unique<QObject>())
    , m_mailbox(std::make_shared<Mailbox>())
{
    // The context belongs to the thread that constructs this object, so whatever is posted runs
    // there and may touch the members without a lock.
    m_mailbox->context = m_context.get();
    data_folder = QDir(data_folder_).filePath(c.getLogFolder());
    const QString system = c.getSystem();
    if (system == QLatin1String("windows"))
        pyright = QStringLiteral("pyright-win.exe");
    else if (system == QLatin1String("mac"))
        pyright = QStringLiteral("pyright-mac");
    else
        pyright = QStringLiteral("pyright-linux");
    // parentdir is kept without a trailing slash because paths are built by appending "/Bin" or
    // "/Config/..." to it. The size test leaves a bare "/" alone.
    QString folder = QDir::cleanPath(QDir::fromNativeSeparators(data_folder_));
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    parentdir = QDir::toNativeSeparators(folder);
    runtimeErrorList.clear();
}

writeLog::~writeLog()
{
    // Nothing a worker delivers reaches this object any more; the workers end with their checker.
    cancelPasses();
    {
        // A post already under way finishes queueing before the context is cleared, and later ones
        // do nothing. This comes before the join below, so a worker that ends during the wait has
        // nowhere to deliver to.
        QMutexLocker hold(&m_mailbox->lock);
        m_mailbox->context = nullptr;
    }
    // Every wait of a cancelled worker gives up within a slice: they are joined, whatever the bound
    // the program's end gave them before.
    waitForPasses(-1);
    // Writes still held back for the host's afterListShown would be lost otherwise, since that
    // callback does nothing once this object is gone.
    flushErrorLog();
    waitForLogWrites(5000);
}

// --- the per-tab store ------------------------------------------------------------------

writeLog::Entry *writeLog::entry(QObject *textPad) const
{
    // Entries of destroyed editors go first, so a new editor at a reused address starts empty.
    m_errDict.erase(std::remove_if(m_errDict.begin(), m_errDict.end(),
                                   [](const Entry &e) { return e.editor.isNull(); }),
                    m_errDict.end());
    if (!textPad)
        return nullptr;
    // The pointer holds only until the next lookup: each lookup sweeps the store and may move or
    // erase entries.
    for (Entry &e : m_errDict)
        if (e.key == textPad)
            return &e;
    return nullptr;
}

void writeLog::setEntry(QObject *textPad, const DiagnosticList &list)
{
    if (!textPad)
        return;
    // The entry shares the list with whoever passed it in, so line tracking that changes the
    // stored rows changes them there too.
    if (Entry *e = entry(textPad))
        e->list = list;
    else
        m_errDict.push_back({QPointer<QObject>(textPad), textPad, list});
}

void writeLog::eraseEntry(QObject *textPad)
{
    // Called for its sweep of destroyed editors; the result is not needed.
    entry(textPad);
    m_errDict.erase(std::remove_if(m_errDict.begin(), m_errDict.end(),
                                   [textPad](const Entry &e) { return e.key == textPad; }),
                    m_errDict.end());
}

DiagnosticList writeLog::storedDiagnostics(QObject *textPad) const
{
    // An editor without an entry gives a null list, which hasStoredDiagnostics treats like an
    // empty one.
    const Entry *e = entry(textPad);
    return e ? e->list : DiagnosticList();
}

bool writeLog::hasStoredDiagnostics(QObject *textPad) const
{
    const DiagnosticList list = storedDiagnostics(textPad);
    return list && !list->empty();
}

// --- small operations -------------------------------------------------------------------

void writeLog::addErrorConsole(QObject *textPad, bool sound)
{
    if (hasStoredDiagnostics(textPad))
        m_host.add(storedDiagnostics(textPad), textPad, sound);
}

void writeLog::newErrorConsole(QObject *textPad)
{
    if (hasStoredDiagnostics(textPad)) {
        addErrorConsole(textPad);
        m_host.setSizes(openSizes);
    } else {
        m_host.clear();
        m_host.setSizes(closedSizes);
    }
}

void writeLog::removeError(QObject *textPad)
{
    if (hasStoredDiagnostics(textPad))
        eraseEntry(textPad);
    // The host is told even when no rows were stored. forget is one of the optional callbacks, so
    // it is tested first; clear, add and setSizes are called without a test and must be set.
    if (m_host.forget)
        m_host.forget(textPad);
}

bool writeLog::shown(QObject *textPad) const
{
    // A host that gives no isShown has every tab treated as the shown one.
    return !m_host.isShown || m_host.isShown(textPad);
}

void writeLog::clearIndıcator(QObject *textPad)
{
    m_host.closeTab(textPad);
}

void writeLog::closePressed(QObject *textPad)
{
    // The editor's marks are cleared only if rows were stored for it, while the list is emptied
    // and closed in either case.
    if (hasStoredDiagnostics(textPad)) {
        m_host.textPadClear(textPad);
        eraseEntry(textPad);
    }
    m_host.clear();
    m_host.setSizes(closedSizes);
}

quint64 writeLog::generate_system_id()
{
    return error_outputs_to_db::generate_system_id();
}

void writeLog::initialize_log(QObject *)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd-HH_mm_ss.zzz"));
    const QString id = QString::number(generate_system_id());
    QDir().mkpath(data_folder);
    // Without a finished pass the file holds a JSON null.
    const nlohmann::ordered_json j = parseData ? parseData->toJson() : nlohmann::ordered_json();
    QSaveFile out(QDir(data_folder).filePath(QStringLiteral("Error_%1-%2.json").arg(id, stamp)));
    const std::string text = j.dump(4, ' ', true);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.data(), qint64(text.size())) != qint64(text.size())
        || !out.commit())
        throw DiagnosticsError(QStringLiteral("Kayıt dosyası yazılamadı: %1").arg(out.errorString()));
}

// --- the type-checker pass --------------------------------------------------------------

QProcessEnvironment checkerEnvironment(const QProcessEnvironment &base)
{
    QProcessEnvironment env = base;
    // Asks the checker for its messages in Turkish; the rest of the base environment passes
    // through unchanged.
    env.insert(QStringLiteral("VSCODE_NLS_CONFIG"), QStringLiteral("{\"locale\":\"tr\"}"));
    return env;
}

QString writeLog::checkerFailureMessage(const QString &siteBase, const QString &programFolder, const QString &detail)
{
    // The real reason comes first: the download advice below fits only a missing checker.
    QString shown = detail.trimmed();
    // Cut before the escaping below, since a cut afterwards could split an entity such as "&lt;"
    // in two.
    if (shown.size() > 2000)
        shown = shown.left(2000) + QStringLiteral("…");
    QString text = QStringLiteral("<b>Tip denetleyicisi çalışmadı, kod denetlenemedi.</b><br>");
    // Escaped first and given line breaks second; the other way round the <br> tags themselves
    // would be escaped and shown as text.
    if (!shown.isEmpty())
        text += QStringLiteral("Neden: ") + shown.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
            + QStringLiteral("<br>");
    text += QStringLiteral("<br>");
    const QString indent = QLatin1Char('\n') + QString(12, QLatin1Char(' '));
    text += QStringLiteral("Hata mesajlarını görüntüleyebilmeniz için lütfen pyright programının son <br>sürümünü ")
        + indent + QStringLiteral("<a href='") + (siteBase + QStringLiteral("/releases/pyright/")).toHtmlEscaped()
        + QStringLiteral("'> <b>buraya_tıklayarak</b></a> indiriniz ve zip dosyayı <br>") + indent
        + QStringLiteral("<b>%1</b> klasörü içine açınız.")
              .arg(QDir::toNativeSeparators(programFolder + QStringLiteral("/Bin")).toHtmlEscaped());
    return text;
}

namespace {

// The error log's writer: one thread, its writes in the order they were handed over.
class LogWriter
{
public:
    ~LogWriter()
    {
        {
            // Stopping does not drop writes: loop returns only once it finds the queue empty, so
            // the join below waits for everything handed over before.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    void post(std::function<void()> write)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The thread starts with the first write, so a session that logs nothing has none. It
        // waits for the mutex held here and therefore finds the write already queued.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { loop(); });
        m_queue.push_back(std::move(write));
        m_wake.notify_all();
    }
    bool waitIdle(int boundMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // An empty queue is not enough, as the last write has left the queue while it still runs;
        // m_busy covers that time. A negative bound counts as 0 and just asks for the present
        // state.
        return m_idle.wait_for(lock, std::chrono::milliseconds(std::max(0, boundMs)),
                               [this] { return m_queue.empty() && !m_busy; });
    }

private:
    void loop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty())
                return; // stopped, all written
            std::function<void()> write = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            // Released during the write, so that post does not make its caller wait for the disk.
            // The write must not throw, because nothing catches it on this thread; attempt in
            // runErrorLogWrite sees to that.
            lock.unlock();
            write();
            lock.lock();
            m_busy = false;
            if (m_queue.empty())
                m_idle.notify_all();
        }
    }
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_queue;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

LogWriter &logWriter()
{
    // One writer for the whole program, made at first use. Its destructor at the program's end
    // finishes the queue and joins the thread.
    static LogWriter writer;
    return writer;
}

// Registry of the passes' threads, so that the program's end can stop and wait for them.
QMutex s_passesLock;
// Both containers are guarded by s_passesLock. They serve the passes and the explanations of all
// writeLog objects alike.
QSet<QThread *> s_passThreads;
// Weak, so the registry does not keep the flags of ended workers alive; registerPass drops the
// expired ones.
std::vector<std::weak_ptr<std::atomic<bool>>> s_passCancels;

QString lookupTemplateIn(const QString &programFolder, const QVariant &key)
{
    // Opened anew for each lookup, so a worker thread does not share a database connection with
    // the GUI thread.
    SqliteDb db(programFolder + QStringLiteral("/Config/error_texts.db"), SqliteDb::Mode::ReadOnly);
    const QVector<SqliteDb::Row> rows = db.query(QStringLiteral("select * from errorMessage where hash = ?"), {key});
    // A missing row and a first column that is not text both count as no such key, and the caller
    // gets an exception instead of an empty template.
    if (rows.isEmpty() || rows.first().isEmpty() || rows.first().at(0).type() != QVariant::String)
        throw DiagnosticsError(QStringLiteral("Hata açıklamaları tablosunda bu anahtar yok"));
    return rows.first().at(0).toString();
}

// The checker, waited for in slices so that a cancelled pass stops it at once.
CheckerProcessResult runChecker(const QString &program, const QStringList &arguments, const QString &workingFolder,
                                const std::function<void()> &started, int timeoutMs, const std::atomic<bool> *cancel)
{
    CheckerProcessResult r;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(checkerEnvironment());
    // The checker reads its configuration from its working folder: the folder of the file.
    process.setWorkingDirectory(workingFolder);
    process.start(QIODevice::ReadOnly);
    // Called as soon as the start was asked for, before it is known to have worked; a checker that
    // cannot start has been announced too.
    if (started)
        started();
    if (!process.waitForStarted(30000)) {
        r.errorString = process.errorString();
        process.kill();
        process.waitForFinished(2000);
        return r;
    }
    r.started = true;
    QElapsedTimer clock;
    clock.start();
    bool finished = false;
    // Each wait lasts at most 50 ms, so a cancel is noticed within about that time. With a limit
    // of 1000 ms and 980 gone the slice is 20 ms. It never falls below 1, because a negative time
    // would make QProcess wait without limit.
    while (!finished && clock.elapsed() < timeoutMs && !(cancel && *cancel))
        finished = process.waitForFinished(int(std::min<qint64>(50, std::max<qint64>(1, timeoutMs - clock.elapsed()))));
    if (!finished) {
        // A cancelled checker gets this mark as well, so callers must look at the cancel flag
        // before they report a timeout.
        r.timedOut = true;
        r.errorString = process.errorString();
        process.kill();
        process.waitForFinished(5000);
    }
    r.exitStatus = process.exitStatus();
    r.exitCode = process.exitCode();
    r.stdOut = process.readAllStandardOutput();
    r.stdErr = process.readAllStandardError();
    return r;
}

void registerPass(QThread *thread, const std::shared_ptr<std::atomic<bool>> &cancel)
{
    QMutexLocker lock(&s_passesLock);
    s_passThreads.insert(thread);
    s_passCancels.erase(std::remove_if(s_passCancels.begin(), s_passCancels.end(),
                                       [](const std::weak_ptr<std::atomic<bool>> &c) { return c.expired(); }),
                        s_passCancels.end());
    s_passCancels.push_back(cancel);
}

// Runs `work` on a thread of its own, registered until it ends.
void startWorker(std::function<void()> work, const std::shared_ptr<std::atomic<bool>> &cancel)
{
    QThread *thread = QThread::create(std::move(work));
    // Registered before the start, so that waitForPasses cannot overlook a thread that is already
    // running.
    registerPass(thread, cancel);
    // The thread object belongs to the thread that created it, so this runs in that thread's event
    // loop after the work has ended. Until then an ended thread stays in the set, which does no
    // harm: waitForPasses skips it.
    QObject::connect(thread, &QThread::finished, thread, [thread] {
        {
            QMutexLocker lock(&s_passesLock);
            s_passThreads.remove(thread);
        }
        thread->deleteLater();
    });
    thread->start();
}

} // namespace

// Cancels the registered workers of every writeLog, not just this one, and waits for them. A
// negative bound waits without limit. Returns false if a thread was still running when the time
// was up.
bool writeLog::waitForPasses(int boundMs)
{
    // One deadline for all threads together: with a bound of 3000 ms, if the first takes 2000, the
    // others have 1000 left between them.
    const QDeadlineTimer bound = boundMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(boundMs);
    // Kept during the waits. The handler that removes and deletes an ended thread needs the same
    // lock, so no pointer in the set goes stale under the loop.
    QMutexLocker lock(&s_passesLock);
    for (const std::weak_ptr<std::atomic<bool>> &c : s_passCancels)
        if (const auto cancel = c.lock())
            *cancel = true;
    bool allEnded = true;
    for (QThread *thread : qAsConst(s_passThreads)) {
        if (thread->isRunning() && !thread->wait(bound))
            allEnded = false;
    }
    return allEnded;
}

namespace {

// What a file is now: where it lives, when it was last written or replaced, and its content; a
// write, a rename over it or a removal changes it.
QByteArray fileMarkOf(const QString &path, QByteArray *content = nullptr)
{
    // Builds a text that can be compared later to see whether the file is still the same. Where
    // content is given, it receives the very bytes that were hashed, so a caller need not read the
    // file a second time.
    if (path.isEmpty())
        return QByteArray();
    QByteArray mark;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArray("missing");
    // The inode shows a rename over the file, and the change time shows a write whose modification
    // time was set back. The hash added at the end covers a change that leaves these values equal.
    mark = QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino)) + ':'
        + QByteArray::number(qlonglong(st.st_size)) + ':' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + ':' + QByteArray::number(qlonglong(st.st_ctim.tv_sec))
        + '.' + QByteArray::number(qlonglong(st.st_ctim.tv_nsec));
#else
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArray("missing");
    mark = QByteArray::number(info.size()) + ':' + QByteArray::number(info.lastModified().toMSecsSinceEpoch());
#endif
    QFile f(path);
    // The mark still differs from that of a readable file, and content is left as the caller had
    // it.
    if (!f.open(QIODevice::ReadOnly))
        return mark + ":unreadable";
    const QByteArray bytes = f.readAll();
    if (content)
        *content = bytes;
    return mark + ':' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

bool writeLog::fileStillChecked(const PassInput &in)
{
    // Two conditions: the file held the editor's bytes when the pass was prepared, and it has not
    // changed since. The second reads and hashes the file again, so each call costs a full read.
    return in.fileHoldsText && fileMarkOf(in.filename) == in.fileMark;
}

writeLog::PassInput writeLog::preparePass(QObject *textPad)
{
    try {
        // Everything the worker needs is copied here, because the host's callbacks and the
        // settings belong to the GUI thread. filename, text and bytes are optional callbacks.
        PassInput in;
        in.filename = m_host.filename ? m_host.filename(textPad) : QString();
        in.programText = m_host.text ? m_host.text(textPad) : QString();
        // The checker reads the file: what it finds is of these bytes, the run's save, only while
        // the file still holds them when the result comes.
        QByteArray content;
        // The mark and the compared bytes come from the same read, so they describe one state of
        // the file.
        in.fileMark = fileMarkOf(in.filename, &content);
        if (m_host.bytes && !in.filename.isEmpty())
            in.fileHoldsText = content == m_host.bytes(textPad);
        in.programFolder = parentdir;
        in.pyright = pyright;
        in.interpreter = c.getPythonInterpreter();
        in.homeDir = Configuration::getHomeDir();
        in.logEnabled = c.getLogEnabled() == QLatin1String("True");
        in.checkerTimeoutMs = checkerTimeoutMs;
        in.compileTimeoutMs = compileTimeoutMs;
        // The first call loads the table of error texts, so this happens here and not on the
        // worker.
        in.rows = runtimeErrors();
        return in;
    } catch (const std::exception &e) {
        // No file to check: the pass then tells the checker's failure.
        TALVO_REPORT(e);
        return PassInput();
    }
}

writeLog::PassOutput writeLog::computePass(const PassInput &in, const std::function<void()> &started,
                                           const std::atomic<bool> *cancel)
{
    // Works from the input alone, so it can run on any thread. The outcome is one of three:
    // parseData is set, failure holds a text, or cancelled is true. A standard exception becomes
    // the failure text and does not leave the function.
    PassOutput out;
    const passcancel::Scope scope(cancel); // the compile and the repair search's waits give up with it
    // started is to be called exactly once: runChecker calls tell when the process is launched,
    // and the call at the end covers the failures that come before that.
    bool told = false;
    const auto tell = [&] {
        if (!told && started) {
            told = true;
            started();
        }
    };
    try {
        if (in.filename.isEmpty())
            throw DiagnosticsError(QStringLiteral("Denetlenecek dosyanın adı yok."));
        const QFileInfo file(in.filename);
        const QString folder = file.absolutePath();
        const QString bin = in.programFolder + QStringLiteral("/Bin");
        const QString executable = QDir(QDir::fromNativeSeparators(bin)).filePath(in.pyright);
        // Only the file with this name is given the execute permission.
        if (in.pyright == QLatin1String("pyright-linux"))
            makeExecutable(executable);
        // Removed with its folder when the pass ends, whatever its outcome.
        const QTemporaryDir configDir(QDir::tempPath() + QStringLiteral("/talvo-denetim-XXXXXX"));
        if (!configDir.isValid())
            throw DiagnosticsError(QStringLiteral("Tip denetleyicisi için geçici klasör oluşturulamadı (%1): %2")
                                       .arg(QDir::toNativeSeparators(QDir::tempPath()), configDir.errorString()));
        const QString config = writePassConfig(QDir::fromNativeSeparators(bin) + QLatin1Char('/') + configName, folder,
                                               configDir.path());
        const QString stubs = QStringLiteral("--typeshed-path=")
            + QDir::toNativeSeparators(in.homeDir + QStringLiteral("Bin/typeshed-fallback"));
        // The interpreter's compile of the same file runs beside the checker: its start-up is then
        // not waited for after the checker's end, before the rows are shown.
        PendingCompileReport compile(in.interpreter, QDir::toNativeSeparators(file.absoluteFilePath()));
        // An absolute path, so that a file name starting with "-" is never read as an option.
        out.result = runChecker(executable,
                                {stubs, QStringLiteral("-p"), QDir::toNativeSeparators(config),
                                 QStringLiteral("--outputjson"), file.absoluteFilePath()},
                                folder, tell, in.checkerTimeoutMs, cancel);
        // Tested before requireFinished, which would take the stopped process for one that ran out
        // of time and report a failure to the learner.
        if (cancel && *cancel) {
            out.cancelled = true;
            return out;
        }
        requireFinished(out.result, executable, in.checkerTimeoutMs);
        DiagnosticsResult data = decodeCheckerReport(out.result.stdOut);
        // When the checker counts no errors the compile's answer is not asked for, and the rows
        // stay as the checker gave them.
        if (data.errorCount() != 0) {
            // Compiled only, never run, through the learner's own interpreter.
            const std::optional<QString> report = compile.result(in.compileTimeoutMs);
            const QString programFolder = in.programFolder;
            *data.diagnostics = ::firstReadRows(
                *data.diagnostics, report, in.rows,
                [programFolder](const QVariant &key) { return lookupTemplateIn(programFolder, key); },
                QDir::toNativeSeparators(file.absoluteFilePath()), in.programText, in.interpreter);
        }
        // Set as the last step, so an exception anywhere above leaves parseData empty and
        // applyPass takes the failure path.
        out.parseData = std::move(data);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        out.failure = QString::fromUtf8(e.what());
    }
    tell(); // before the failure box, which waits for the learner
    return out;
}

// Puts a pass's outcome into the store and the window, and records it in cmdControl: 1 when there
// are rows, 2 when the checker found no errors, kCheckerDidNotRun when there is no usable result.
// applyExplain relies on the 1 to know that the stored rows belong to this run. Must run on the
// object's own thread.
void writeLog::applyPass(QObject *textPad, PassOutput out)
{
    result = out.result;
    // The checker's failure told, with where the learner can report it.
    const auto tellFailure = [this](const QString &failure) {
        QString base;
        // A missing service address must not hide the checker's failure, so the message is then
        // shown with an empty base.
        try {
            base = c.getWebServiceUrl();
        } catch (const std::exception &urlFailure) {
            TALVO_REPORT(urlFailure);
        }
        m_host.showCritical(checkerFailureMessage(base, parentdir, failure));
    };
    if (!out.parseData) {
        // Without a checker the run's own traceback is still worth explaining.
        cmdControl = kCheckerDidNotRun;
        tellFailure(out.failure);
        return;
    }
    parseData = std::move(out.parseData);
    try {
        if (parseData->errorCount() != 0) {
            const QString text = m_host.text ? m_host.text(textPad) : QString();
            if (c.getLogEnabled() == QLatin1String("True"))
                m_host.errorgridlog(textPad, parseData->toJson());
            // Stored before the test for the shown tab, so that a hidden tab has its rows ready
            // when it is opened.
            setEntry(textPad, parseData->diagnostics);
            // Another tab's list is its own: it is shown when that tab is.
            if (shown(textPad)) {
                addErrorConsole(textPad);
                m_host.setSizes(openSizes);
            }
            cmdControl = 1;
            // The rows as this pass found them: line tracking may move the listed ones later.
            const DiagnosticVector rows = *parseData->diagnostics;
            // The closure takes its own copy of the database object, the rows and the text,
            // because it may run later and on the writer thread.
            const auto write = [db = dataBase, rows, text]() mutable { db.writePyrightError(rows, text); };
            if (m_host.afterListShown) {
                // Held back until the host says that the list is on the screen, so the disk does
                // not delay the rows. The callback flushes everything pending, not just this
                // write.
                m_pendingLog.push_back(write);
                const std::weak_ptr<int> alive = m_alive;
                m_host.afterListShown([this, alive] {
                    if (!alive.expired())
                        flushErrorLog();
                });
            } else {
                writeErrorLog(write);
            }
        } else {
            // For a hidden tab the list in the window belongs to another tab, so just the editor's
            // marks and its entry go; closePressed would empty that other list.
            if (shown(textPad)) {
                closePressed(textPad);
            } else if (hasStoredDiagnostics(textPad)) {
                m_host.textPadClear(textPad);
                eraseEntry(textPad);
            }
            cmdControl = 2;
        }
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        // A value already set stays: if the failure came after cmdControl became 1, the rows are
        // stored and still belong to this run.
        if (cmdControl == 0)
            cmdControl = kCheckerDidNotRun;
        tellFailure(QString::fromUtf8(e.what()));
    }
}

// The waiting form of a pass: all three steps run on the calling thread and nothing can cancel it.
// The window is blocked until the checker ends.
void writeLog::parser(QObject *textPad, const std::function<void()> &checkerStarted)
{
    cmdControl = 0;
    PassInput in = preparePass(textPad);
    PassOutput out = computePass(in, checkerStarted, nullptr);
    // Written meanwhile by another program: the findings are of bytes the file no longer holds.
    if (out.parseData && !fileStillChecked(in)) {
        cmdControl = kCheckerDidNotRun;
        return;
    }
    applyPass(textPad, std::move(out));
}

// Starts a pass on a worker and returns at once. An older pass is cancelled first. done is called
// once on this object's thread, with true if the result was applied, and not at all if the object
// is gone by then.
void writeLog::parserAsync(QObject *textPad, std::function<void()> checkerStarted, std::function<void(bool)> done)
{
    cancelPasses();
    cmdControl = 0;
    // The number of this pass. Each later pass or cancel raises m_passSerial, so a result whose
    // number no longer matches is out of date even if it was already queued.
    const quint64 serial = ++m_passSerial;
    PassInput in = preparePass(textPad);
    // The tab's rows so far are of the text before this pass.
    eraseEntry(textPad);
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_passCancel = cancel;
    ++m_passesInFlight;
    const QPointer<QObject> editor(textPad);
    const std::shared_ptr<Mailbox> mailbox = m_mailbox;
    // Expires with this object. The delivered functions hold a bare this and must test alive
    // before they touch a member.
    const std::weak_ptr<int> alive = m_alive;
    const auto deliver = [mailbox](std::function<void()> f) { mailbox->post(std::move(f)); };
    // On the worker only computePass runs, with copied input. Members are used just in the
    // delivered functions, which run on the object's thread, so they need no lock.
    auto job = [this, in, cancel, serial, editor, alive, deliver, checkerStarted = std::move(checkerStarted),
                done = std::move(done)]() mutable {
        const auto started = [&] {
            deliver([this, alive, serial, checkerStarted] {
                if (!alive.expired() && serial == m_passSerial && checkerStarted)
                    checkerStarted();
            });
        };
        PassOutput out = computePass(in, started, cancel.get());
        deliver([this, alive, serial, editor, in, out = std::move(out), done]() mutable {
            if (alive.expired())
                return;
            // Counted down before the serial is compared, so cancelled and overtaken passes leave
            // the count as well.
            --m_passesInFlight;
            bool applied = false;
            // An overtaken pass leaves cmdControl and m_passCancel alone, as both belong to the
            // newer pass by now.
            if (serial == m_passSerial && !out.cancelled) {
                m_passCancel.reset();
                // The result belongs to the text it was made for: an editor that went or was
                // edited since, or whose file was written since, gets none (its run's error is
                // still explained).
                const QString now = editor && m_host.text ? m_host.text(editor) : QString();
                // A failed pass has no findings that could be out of date, so the file is not
                // compared and the failure is still told.
                if (editor && now == in.programText && (!out.parseData || fileStillChecked(in))) {
                    applyPass(editor, std::move(out));
                    applied = true;
                } else {
                    cmdControl = kCheckerDidNotRun;
                }
            }
            // Also called with false for a cancelled or overtaken pass, so the caller can end what
            // it began.
            if (done)
                done(applied);
        });
    };
    startWorker(std::move(job), cancel);
}

void writeLog::cancelPasses()
{
    // The flag below stops work that is still running; the new number turns away results that were
    // finished before they saw the flag. Both are needed.
    ++m_passSerial;
    if (m_passCancel)
        *m_passCancel = true;
    m_passCancel.reset();
    // Explanations compare the same serial, so their results would be refused from here on anyway;
    // the flags spare the rest of their work.
    for (const std::weak_ptr<std::atomic<bool>> &c : m_explainCancels)
        if (const auto cancel = c.lock())
            *cancel = true;
    m_explainCancels.clear();
}

DiagnosticVector writeLog::firstReadRows(const DiagnosticVector &checker, const QString &file,
                                       const QString &programText, PendingCompileReport &compile)
{
    // Compiled only, never run, through the learner's own interpreter.
    const std::optional<QString> report = compile.result(compileTimeoutMs);
    // Does the same merge as computePass, but with this object's settings and table, so it belongs
    // on the object's thread.
    return ::firstReadRows(checker, report, runtimeErrors(),
                           [this](const QVariant &key) { return lookupTemplate(key); }, QDir::toNativeSeparators(file),
                           programText, c.getPythonInterpreter());
}

// --- the run-time error table -----------------------------------------------------------

const QString writeLog::noErrorTextsNote = QStringLiteral(
    "Hata açıklamaları yüklenemedi (Config/error_texts.db). Çalışma hataları Python'un kendi "
    "İngilizce metniyle gösteriliyor.");

const RuntimeErrorList &writeLog::runtimeErrors()
{
    if (!m_runtimeErrorsRead) {
        // Set before the reading, so a table that could not be read is not tried again on each
        // call; the list then stays empty.
        m_runtimeErrorsRead = true;
        initalizeRuntimeErrorList();
    }
    return runtimeErrorList;
}

void writeLog::initalizeRuntimeErrorList()
{
    const QString path = parentdir + QStringLiteral("/Config/error_texts.db");
    try {
        // Reading and transforming share one try block: if either fails the list is cleared, so
        // rows that are only half transformed are not used.
        runtimeErrorList = readRuntimeErrorRows(path);
        transformRuntimeErrorList();
        runtimeErrorListError.clear();
    } catch (const std::exception &e) {
        runtimeErrorList.clear();
        // applyExplain reads this text later to decide whether the learner is told why errors
        // appear in Python's own words.
        runtimeErrorListError = QString::fromUtf8(e.what());
        failure::report(__FILE__, __LINE__,
                        QStringLiteral("Hata açıklamaları yüklenemedi, çalışma hataları açıklanmayacak (%1): %2")
                            .arg(QDir::toNativeSeparators(path), runtimeErrorListError));
    }
}

void writeLog::transformRuntimeErrorList()
{
    transformRuntimeErrorRows(runtimeErrorList);
}

QString writeLog::lookupTemplate(const QVariant &key) const
{
    return lookupTemplateIn(parentdir, key);
}

// --- the traceback explainer ------------------------------------------------------------

writeLog::ExplainInput writeLog::prepareExplain(const QString &message, QObject *textPad,
                                                const std::shared_ptr<const RunFacts> &facts)
{
    // Takes the copy that the worker needs, on the GUI thread, as preparePass does for a check.
    ExplainInput in;
    in.message = message;
    in.rows = runtimeErrors(); // its failure is told when the text is shown as it is
    in.file = m_host.filename ? m_host.filename(textPad) : QString();
    in.program = m_host.text ? m_host.text(textPad) : QString();
    in.programFolder = parentdir;
    in.facts = facts;
    // Without an interpreter path the field stays empty and the explanation is still tried; the
    // failure is only reported.
    try {
        in.interpreter = c.getPythonInterpreter();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
    }
    return in;
}

std::optional<TracebackExplanation> writeLog::computeExplain(const ExplainInput &in)
{
    // Uses only its argument, so it can run on a worker. An exception costs just the explanation:
    // the caller gets nullopt and the message is listed unexplained.
    try {
        const QString folder = in.programFolder;
        return explainRunReport(
            in.message, in.rows, [folder](const QVariant &key) { return lookupTemplateIn(folder, key); }, in.file,
            in.program, in.interpreter, in.facts.get());
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        return std::nullopt; // shown as it is
    }
}

std::optional<QString> writeLog::applyExplain(QObject *textPad, const ExplainInput &in,
                                              const std::optional<TracebackExplanation> &ex)
{
    const QString &message = in.message;
    const QString &file = in.file;
    // This run's checker findings follow the run's own row; a pass that did not run left none.
    DiagnosticVector checker;
    // Rows are taken over only when this run's check produced them. Rows of severity "runtime
    // error" are left out, since the new one is added in front and would otherwise appear beside
    // an older one.
    if (cmdControl == 1) {
        if (const DiagnosticList stored = storedDiagnostics(textPad)) {
            for (const Diagnostic &d : *stored)
                if (d.severity != QLatin1String("runtime error"))
                    checker.push_back(d);
        }
    }
    // The last line of a traceback names the error: a report ending in "NameError: name 'x' is not
    // defined" gives that line. An empty message asks for index -1, and value() answers with an
    // empty string.
    const QString errorLine = pystr::splitlines(message).value(pystr::splitlines(message).size() - 1);
    // Puts the run's row before the checker's rows, and makes the result both the current
    // parseData and the editor's stored list. The two share one list.
    const auto listed = [&](const Diagnostic &row) {
        const QStringList lines = in.program.split(QLatin1Char('\n'));
        // A traceback may name a line that the program text does not have; the source line is then
        // empty.
        const QString sourceLine = row.start.line >= 0 && row.start.line < lines.size() ? lines.at(row.start.line) : QString();
        DiagnosticsResult r = runtimeResultTemplate();
        *r.diagnostics = runErrorFirst(row, checker, errorLine, sourceLine, in.facts.get());
        parseData = r;
        setEntry(textPad, r.diagnostics);
        return r.diagnostics;
    };
    if (ex) {
        Diagnostic d = runtimeResultTemplate().diagnostics->front();
        d.severity = QStringLiteral("runtime error");
        d.file = file;
        d.message = ex->shown;
        d.start.line = ex->positionLine + kTracebackLineToEditorLine;
        d.end.line = d.start.line;
        d.facts = in.facts;
        // Values of the record replace those the template row has under the same keys.
        for (auto it = ex->record.begin(); it != ex->record.end(); ++it)
            d.json[it.key()] = it.value();
        setProposal(d, ex->proposal);
        const DiagnosticList list = listed(d);
        // A hidden tab keeps its row in the store without touching the list on the screen, but the
        // error is logged all the same.
        if (shown(textPad)) {
            m_host.add(list, textPad, true);
            m_host.setSizes(openSizes);
        }
        writeErrorLog([db = dataBase, file, explanation = ex->explanation, line = ex->positionLine, rule = ex->rule,
                       value = ex->errorValue]() mutable { db.writeCmdError(file, explanation, line, rule, value); });
        return ex->shown;
    }

    Diagnostic d = runtimeResultTemplate().diagnostics->front();
    d.severity = QStringLiteral("runtime error");
    d.file = file;
    d.message = message;
    d.facts = in.facts;
    // The line the traceback names, when it names one, instead of line 0.
    const int named = tracebackLine(message, file);
    // When no line is found in the traceback, the row keeps the template's position.
    if (named > 0) {
        d.start.line = named + kTracebackLineToEditorLine;
        d.end.line = d.start.line;
    }
    // Stored before the test below, so an error that is not shown still has its row in the
    // editor's entry.
    const DiagnosticList list = listed(d);
    // These two errors arise when the turtle window is closed while the program still draws, which
    // is no mistake of the learner. Compared with whole lines, so a message that merely contains
    // the words is shown as usual.
    for (const QString &piece : message.split(QLatin1Char('\n'))) {
        if (piece == QLatin1String("turtle.Terminator")
            || piece == QLatin1String("_tkinter.TclError: invalid command name \".!canvas\""))
            return std::nullopt;
    }
    // Told once for this object. The flag is set only if the host has the callback.
    if (!runtimeErrorListError.isEmpty() && !m_toldNoErrorTexts && m_host.explainerUnavailable) {
        m_toldNoErrorTexts = true;
        m_host.explainerUnavailable(noErrorTextsNote);
    }
    if (shown(textPad)) {
        m_host.add(list, textPad, true);
        m_host.setSizes(openSizes);
    }
    writeErrorLog([db = dataBase, file, message]() mutable { db.writeNewLog(file, message); });
    return message;
}

std::optional<QString> writeLog::showCmdMessage(const QString &message, QObject *textPad,
                                                const std::shared_ptr<const RunFacts> &facts)
{
    // The waiting form of showCmdMessageAsync; the calling thread is busy until the explanation is
    // found.
    const ExplainInput in = prepareExplain(message, textPad, facts);
    return applyExplain(textPad, in, computeExplain(in));
}

void writeLog::showCmdMessageAsync(const QString &message, QObject *textPad,
                                   const std::shared_ptr<const RunFacts> &facts,
                                   std::function<void(std::optional<QString>)> done)
{
    const ExplainInput in = prepareExplain(message, textPad, facts);
    const QPointer<QObject> editor(textPad);
    const std::shared_ptr<Mailbox> mailbox = m_mailbox;
    const std::weak_ptr<int> alive = m_alive;
    // Taken as it is, not raised: an explanation belongs to the current run and must not cancel
    // its check. The next cancelPasses raises the number and makes this one out of date.
    const quint64 serial = m_passSerial;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_explainCancels.erase(std::remove_if(m_explainCancels.begin(), m_explainCancels.end(),
                                          [](const std::weak_ptr<std::atomic<bool>> &c) { return c.expired(); }),
                           m_explainCancels.end());
    // Kept in a list, unlike the single flag of the check, because several explanations may run at
    // once.
    m_explainCancels.push_back(cancel);
    startWorker(
        [this, in, editor, mailbox, alive, serial, cancel, done = std::move(done)]() mutable {
            std::optional<TracebackExplanation> ex;
            {
                // The repair search's compiles give up when the run is replaced or the program ends.
                const passcancel::Scope scope(cancel.get());
                ex = computeExplain(in);
            }
            mailbox->post(
                [this, in, editor, alive, serial, cancel, ex = std::move(ex), done]() {
                    if (alive.expired())
                        return;
                    // A later run began meanwhile, the program is ending, or the editor went:
                    // the row is nobody's.
                    std::optional<QString> listedText;
                    // If any condition fails nothing is stored or shown, and done still gets its
                    // call, with no text.
                    if (editor && serial == m_passSerial && !*cancel)
                        listedText = applyExplain(editor, in, ex);
                    if (done)
                        done(listedText);
                });
        },
        cancel);
}

void writeLog::flushErrorLog()
{
    while (!m_pendingLog.empty()) {
        const std::function<void()> write = std::move(m_pendingLog.front());
        // Taken out before it runs: a failing write may call the host, and a flush entered from
        // there must not write the same rows again.
        m_pendingLog.erase(m_pendingLog.begin());
        runErrorLogWrite(write);
    }
}

void writeLog::writeErrorLog(const std::function<void()> &write)
{
    // Writes held back earlier go first, so the log keeps the order in which the errors arose.
    flushErrorLog();
    runErrorLogWrite(write);
}

void writeLog::logRunError(const QString &file, const QString &text)
{
    writeErrorLog([db = dataBase, file, text]() mutable { db.writeNewLog(file, text); });
}

bool writeLog::waitForLogWrites(int boundMs)
{
    return logWriter().waitIdle(boundMs);
}

void writeLog::runErrorLogWrite(const std::function<void()> &write)
{
    // Holds its own copy of the write, as it may run after the caller has returned. Every
    // exception ends here; one of unknown type gives false with an empty detail.
    const auto attempt = [write](QString *detail) {
        try {
            write();
            return true;
        } catch (const std::exception &e) {
            TALVO_REPORT(e);
            *detail = QString::fromUtf8(e.what());
        } catch (...) {
            TALVO_REPORT_UNKNOWN();
        }
        return false;
    };
    if (m_host.logInBackground) {
        // The disk's syncs are not the window's: one writer thread, in the order the rows came;
        // a failure is told on the GUI thread.
        const std::shared_ptr<Mailbox> mailbox = m_mailbox;
        const std::weak_ptr<int> alive = m_alive;
        logWriter().post([this, attempt, mailbox, alive] {
            QString detail;
            if (attempt(&detail))
                return;
            // The detail crosses back to the object's thread, because telling it calls the host.
            // If the object is gone by then the message is dropped.
            mailbox->post([this, alive, detail] {
                if (!alive.expired())
                    tellLogFailure(detail);
            });
        });
        return;
    }
    QString detail;
    if (!attempt(&detail))
        tellLogFailure(detail);
}

void writeLog::tellLogFailure(const QString &detail)
{
    // Every failed write comes through here, and logfailure::first() decides whether this one is
    // told, so a full disk need not bring a message for each row.
    if (!logfailure::first())
        return;
    const QString text = logfailure::message(detail);
    failure::report(__FILE__, __LINE__, text);
    if (m_host.logWriteFailed)
        m_host.logWriteFailed(text);
}

// --- line tracking ----------------------------------------------------------------------

void writeLog::updateLines(QObject *textPad, QPair<int, int> prev_position, QPair<int, int> position)
{
    if (!hasStoredDiagnostics(textPad))
        return;
    const DiagnosticList list = storedDiagnostics(textPad);
    // The stored rows are changed in place, so the entry needs no new setEntry. The callback lists
    // them again without the sound, since moved lines are no new errors.
    trackDiagnosticLines(*list, prev_position.first, prev_position.second, position.first,
                         [this, textPad] { addErrorConsole(textPad, false); });
}
