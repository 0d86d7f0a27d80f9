// The waits a learner sits through on the account, cloud and package roads, timed on the calls
// the program itself makes: productservice::Client against the bundled service (talvo-service on
// a free loopback port) and the package manager's own lookup against its test index
// (tests/data/packagemanager/indexserver.py). Prints the median and the spread of each.
//
//   bench_LearnerWaits [runs]     (default 20 runs of each)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "configuration.h"
#include "examlist.h"
#include "packagemanager.h"
#include "productservice.h"
#include "serviceprocess.h"
#include "testhome.h"

namespace {

const QString kEmail = QStringLiteral("ali.veli@ornek.okul");
const QString kPassword = QStringLiteral("talvo123");

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "bench_LearnerWaits: %s\n", qUtf8Printable(why));
    std::exit(1);
}

// Runs the call `runs` times after one warm-up; each call must say it succeeded.
void measure(const char *what, int runs, const std::function<bool()> &call)
{
    if (!call())
        fail(QStringLiteral("%1 failed at the warm-up").arg(QLatin1String(what)));
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const bool ok = call();
        ms.push_back(t.nsecsElapsed() / 1e6);
        if (!ok)
            fail(QStringLiteral("%1 failed at run %2").arg(QLatin1String(what)).arg(i + 1));
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    std::printf("%-34s median %8.1f ms   min %8.1f ms   max %8.1f ms   (%d runs)\n", what, median, ms.front(),
                ms.back(), runs);
    std::fflush(stdout);
}

bool run(const QString &program, const QStringList &args, QString *error = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(300000) || p.exitCode() != 0) {
        if (error)
            *error = QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestHome home; // before the application, which reads the runtime folder it sets
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    if (!home.isValid())
        fail(QStringLiteral("no private program folder"));

    // --- the bundled service: sign-in and the list of cloud files ---------------------------
    ServiceProcess service;
    if (!service.start())
        fail(service.errorText());
    const productservice::Client client(service.baseUrl(), 20000);
    QString token;
    measure("sign-in (demo account)", runs, [&] {
        const productservice::Result r = client.signIn(kEmail, kPassword);
        token = r.token;
        return r.succeeded();
    });
    // A cloud box as a learner's looks after some weeks: a few dozen files.
    for (int i = 0; i < 30; ++i) {
        const QString name = home.file(QStringLiteral("odev_%1.py").arg(i, 2, 10, QLatin1Char('0')));
        home.write(QFileInfo(name).fileName(), QByteArray("print(") + QByteArray::number(i) + ")\n");
        if (!client.fileUpload(token, name, QString()).succeeded())
            fail(QStringLiteral("upload of %1 failed").arg(name));
    }
    measure("list of cloud files (30 files)", runs, [&] {
        const productservice::Result r = client.fileList(token);
        return r.succeeded() && r.files.size() >= 30;
    });
    const QString again = home.file(QStringLiteral("odev_00.py"));
    measure("upload of a file (one line)", runs, [&] { return client.fileUpload(token, again, QString()).succeeded(); });
    measure("exam list", runs, [&] { return client.examList(token).succeeded(); });
    service.stop();

    // --- the exam start: each start uses up the open demo exam, and every start of the service
    // opens a fresh one, so each round restarts the service on the same database ------------
    {
        const QString db = home.file(QStringLiteral("exams.sqlite"));
        const int rounds = std::min(runs, 10);
        std::vector<double> ms;
        for (int i = 0; i < rounds; ++i) {
            ServiceProcess s;
            if (!s.start({QStringLiteral("--db"), db}))
                fail(s.errorText());
            const productservice::Client c(s.baseUrl(), 20000);
            const productservice::Result in = c.signIn(kEmail, kPassword);
            const productservice::Result list = c.examList(in.token);
            QString examId;
            if (list.data.is_array())
                for (const auto &record : list.data)
                    if (examlist::isOpenExam(record) && record.contains("exam_id"))
                        examId = QString::fromStdString(record["exam_id"].dump());
            if (!in.succeeded() || examId.isEmpty())
                fail(QStringLiteral("no open exam to start in round %1").arg(i + 1));
            QElapsedTimer t;
            t.start();
            const productservice::Result started = c.examStart(in.token, examId);
            ms.push_back(t.nsecsElapsed() / 1e6);
            if (!started.succeeded())
                fail(QStringLiteral("the exam start failed in round %1").arg(i + 1));
            s.stop();
        }
        std::sort(ms.begin(), ms.end());
        const double median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
        std::printf("%-34s median %8.1f ms   min %8.1f ms   max %8.1f ms   (%d runs)\n", "exam start (question, no pictures)",
                    median, ms.front(), ms.back(), rounds);
        std::fflush(stdout);
    }

    // --- the package manager's lookup on the test index -------------------------------------
    // Nothing from this machine's pip set-up may reach the listing the dialog starts.
    for (const QString &name : QProcessEnvironment::systemEnvironment().keys())
        if (name.startsWith(QLatin1String("PIP_")))
            qunsetenv(name.toLatin1().constData());
    qputenv("PIP_CONFIG_FILE", "/dev/null");
    const QString venv = home.file(QStringLiteral("venv"));
    QString error;
    if (!run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-m"), QStringLiteral("venv"), venv}, &error))
        fail(QStringLiteral("python3 -m venv failed: ") + error);

    QProcess index;
    index.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-I"), QStringLiteral(TEST_DATA_DIR "packagemanager/indexserver.py")});
    if (!index.waitForStarted())
        fail(QStringLiteral("the test index did not start"));
    while (!index.canReadLine())
        if (!index.waitForReadyRead(60000))
            fail(QStringLiteral("the test index gave no port"));
    const QByteArray line = index.readLine().trimmed();
    if (!line.startsWith("PORT "))
        fail(QStringLiteral("the test index said: ") + QString::fromUtf8(line));
    const QString base = QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(line.mid(5));

    IniContent ini = Configuration().setStandard();
    ini.addSection(QStringLiteral("Python"));
    ini.set(QStringLiteral("Python"), QStringLiteral("interpreter"), venv + QStringLiteral("/bin/python"));
    ini.addSection(QStringLiteral("PackageIndex"));
    ini.set(QStringLiteral("PackageIndex"), QStringLiteral("base_url"), base);
    Configuration::writeFile(ini);
    {
        auto dialog = std::make_unique<PMDialog>(nullptr);
        dialog->show();
        QElapsedTimer listing;
        listing.start();
        while (dialog->List_line->count() == 0 && listing.elapsed() < 120000)
            QTest::qWait(20);
        if (dialog->List_line->count() == 0)
            fail(QStringLiteral("the package manager listed nothing"));
        // The learner types the name and presses "PyPI'dan Paket Bul": the lookup waits on the
        // GUI thread until the facts are in the description box.
        measure("package lookup (tiny_demo)", runs, [&] {
            dialog->Description_line->clear();
            dialog->Search_line->setText(QStringLiteral("tiny_demo"));
            dialog->Search_button->click();
            return dialog->Description_line->toPlainText().startsWith(QStringLiteral("TINY_DEMO"));
        });
        dialog->close();
        PMDialog::waitForWorkers();
    }
    index.closeWriteChannel(); // the index ends when its input closes
    if (!index.waitForFinished(10000))
        index.kill();
    return 0;
}
