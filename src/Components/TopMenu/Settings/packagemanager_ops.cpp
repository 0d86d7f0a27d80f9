// Install, update and removal on worker threads, and the lifetime of the dialog around them.
#include "packagemanager.h"

#include "customizemessagebox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "failure.h"
#include "packagename.h"
#include "pipcommand.h"
#include "pystr.h"

namespace {

void writeLine(const QString &line)
{
    std::fprintf(stdout, "%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

// Every worker thread of every package manager, so the program's exit can wait for them.
QMutex s_workersLock;
QList<QThread *> s_workers;

// The tail of the installer's error output shown after a failure.
constexpr int kErrorLinesShown = 40;

} // namespace

// --- starting an operation (GUI thread) ----------------------------------------------------

void PMDialog::_downloadPackage()
{
    const QString name = pystr::strip(Search_line->text());
    const QString version = Version_list->currentText();
    if (!packages::isValidName(name)) {
        showBox(CustomizeMessageBox_plain(QStringLiteral("Geçersiz paket adı: \"%1\"").arg(name)), QMessageBox::Critical);
        return;
    }
    if (!packages::isValidVersion(version)) {
        showBox(QStringLiteral("Geçerli bir sürüm numarası seçilmedi."), QMessageBox::Critical);
        return;
    }
    block();
    List_line->setCurrentRow(0);
    Description_line->clear();
    startWorker([this, name, version] { download_command(false, name, version); });
}

void PMDialog::_updatePackage()
{
    const QListWidgetItem *item = List_line->currentItem();
    const QString name = item ? item->text() : QString();
    const QString version = Version_list->currentText();
    if (!packages::isValidName(name) || !packages::isValidVersion(version)) {
        showBox(QStringLiteral("Güncellenecek paket ya da sürüm seçilmedi."), QMessageBox::Critical);
        return;
    }
    block();
    Description_line->clear();
    startWorker([this, name, version] { download_command(true, name, version); });
}

void PMDialog::_uninstallPackage()
{
    const QListWidgetItem *item = List_line->currentItem();
    const QString name = item ? item->text() : QString();
    if (!packages::isValidName(name)) {
        showBox(QStringLiteral("Kaldırılacak paket seçilmedi."), QMessageBox::Critical);
        return;
    }
    if (packages::sameName(name, QStringLiteral("pip"))) {
        // Without pip the package manager could neither list nor install anything again.
        showBox(QStringLiteral("pip kaldırılamaz: Paket Yöneticisi paketleri onunla kurar ve kaldırır."),
                QMessageBox::Critical);
        return;
    }
    block();
    Description_line->clear();
    startWorker([this, name] { uninstall_command(name); });
}

// --- the workers (their own threads; they touch no widget) ---------------------------------

void PMDialog::download_command(bool update, const QString &name, const QString &version)
{
    const pip::RunResult result = pip::runStreaming(m_interpreter, pip::installArguments(name, version),
                                                    [this](const QString &line) { emit outSignal(line); },
                                                    pip::environment(baseAddress));
    if (result.succeeded()) {
        emit okSignal(name, true);
        emit _updateSignal();
        emit _messagesSignal(0, update ? QStringLiteral("Güncelleme Başarı ile Tamamlandı.")
                                       : QStringLiteral("Kurulum Başarı ile Tamamlandı."));
        return;
    }
    reportFailure(result, 1, update ? QStringLiteral("Güncelleme yapılırken bir hata oluştu.")
                                    : QStringLiteral("Kurulum yapılırken bir hata oluştu."));
}

void PMDialog::uninstall_command(const QString &name)
{
    const pip::RunResult result = pip::runStreaming(m_interpreter, pip::uninstallArguments(name),
                                                    [this](const QString &line) { emit outSignal(line); },
                                                    pip::environment(baseAddress));
    if (result.succeeded()) {
        emit okSignal(QString(), false);
        QMetaObject::invokeMethod(this, [this] { Version_list->clear(); }, Qt::QueuedConnection);
        emit _messagesSignal(0, QStringLiteral("Paket Başarılı Bir Şekilde Kaldırıldı."));
    } else {
        reportFailure(result, 1, QStringLiteral("Kaldırma işlemi gerçekleştirilirken bir hata oluştu."));
    }
    QMetaObject::invokeMethod(this, [this] { _btnChanged(); }, Qt::QueuedConnection);
}

// Every way an operation can fail ends in one error box that says why in one line; the
// installer's own error output goes to the description box first.
void PMDialog::reportFailure(const pip::RunResult &result, int err, const QString &message)
{
    const QString reason = pip::failureReason(result, pip::simpleIndexUrl(baseAddress).value_or(QString()));
    writeLine(reason);
    QStringList lines = QString::fromUtf8(result.errorOutput).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && pystr::strip(lines.last()).isEmpty())
        lines.removeLast();
    if (lines.size() > kErrorLinesShown)
        lines = lines.mid(lines.size() - kErrorLinesShown);
    for (const QString &line : qAsConst(lines))
        emit outSignal(pip::outputLine(line.toUtf8()));
    emit outSignal(reason + QLatin1Char('\n'));
    emit _messagesSignal(err, message.toHtmlEscaped() + QStringLiteral("<br>")
                               + reason.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

// --- output and results (GUI thread) -------------------------------------------------------

void PMDialog::_setDescText(const QString &text)
{
    Description_line->insertPlainText(text);
    QTextCursor cursor = Description_line->textCursor();
    cursor.movePosition(QTextCursor::End);
    Description_line->setTextCursor(cursor);
}

void PMDialog::block()
{
    Search_button->setEnabled(false);
    Search_line->setEnabled(false);
    List_line->setEnabled(false);
    Download_button->setEnabled(false);
    Update_button->setEnabled(false);
}

void PMDialog::noneBlock()
{
    Search_button->setEnabled(true);
    Search_line->setEnabled(true);
    List_line->setEnabled(true);
}

void PMDialog::_messages(int err, const QString &text)
{
    // The box comes after the lookup that follows the operation, as the learner reads it.
    if (lookingUp()) {
        m_afterLookup = [this, err, text] { _messages(err, text); };
        return;
    }
    showBox(text, err == 1 ? QMessageBox::Critical : QMessageBox::Information);
    noneBlock();
}

// --- lifetime ------------------------------------------------------------------------------

void PMDialog::startWorker(std::function<void()> body)
{
    QThread *thread = QThread::create([body = std::move(body)] {
        try {
            body();
        } catch (const std::exception &e) {
            // The install or removal the learner asked for ended here, unseen but for this.
            TALVO_REPORT_TELL(e, QStringLiteral("Paket işlemi tamamlanamadı: %1").arg(QString::fromUtf8(e.what())),
                              failure::Tell::StatusBar);
        }
    });
    ++m_workers;
    {
        QMutexLocker lock(&s_workersLock);
        s_workers.append(thread);
    }
    // Queued behind everything the worker sent, so the count drops after its last signal.
    connect(thread, &QThread::finished, this, &PMDialog::workerEnded, Qt::QueuedConnection);
    connect(thread, &QThread::finished, thread, [thread] {
        {
            QMutexLocker lock(&s_workersLock);
            s_workers.removeAll(thread);
        }
        thread->deleteLater();
    });
    // The program's end stops them (main's shutdown); at the latest the application object's
    // end waits for them.
    static const bool joinAtExit = [] {
        qAddPostRoutine([] { PMDialog::waitForWorkers(); });
        return true;
    }();
    Q_UNUSED(joinAtExit)
    thread->start();
}

void PMDialog::workerEnded()
{
    --m_workers;
    if (m_released && m_workers == 0 && !lookingUp())
        deleteLater();
}

void PMDialog::releaseWhenDone()
{
    m_released = true;
    hide();
    if (m_workers == 0 && !lookingUp())
        deleteLater();
}

int PMDialog::runningWorkers()
{
    QMutexLocker lock(&s_workersLock);
    int running = 0;
    for (QThread *t : qAsConst(s_workers))
        running += t->isRunning() ? 1 : 0;
    return running;
}

bool PMDialog::endWorkers(int boundMs)
{
    const auto waitAll = [](const QDeadlineTimer &bound) {
        QMutexLocker lock(&s_workersLock);
        bool allEnded = true;
        // Held while waiting: a worker's finished handler, which removes it, runs on this
        // (the GUI) thread, so none goes meanwhile.
        for (QThread *t : qAsConst(s_workers)) {
            if (t->isRunning() && !t->wait(bound))
                allEnded = false;
        }
        return allEnded;
    };
    if (waitAll(QDeadlineTimer(std::max(0, boundMs))))
        return true;
    pip::stopAll();
    return waitAll(QDeadlineTimer(2 * pip::kStopGraceMs + 1000));
}

void PMDialog::waitForWorkers()
{
    for (;;) {
        QThread *next = nullptr;
        {
            QMutexLocker lock(&s_workersLock);
            for (QThread *t : qAsConst(s_workers)) {
                if (t->isRunning()) {
                    next = t;
                    break;
                }
            }
        }
        if (!next)
            return;
        next->wait();
        QMutexLocker lock(&s_workersLock);
        s_workers.removeAll(next); // its finished handler will not run after the loop has ended
    }
}
