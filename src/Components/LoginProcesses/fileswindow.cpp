/*
 * Lists the learner's cloud files and downloads or removes the selected one. Each request runs
 * through offthread::run under a fresh serial kept in m_awaited, and its callback acts only while
 * that serial is still the awaited one. A download's body waits in res while the learner is asked
 * about replacing a local file, then writeAndFinish stores it and ends the dialog. The slots catch
 * exceptions themselves, since none may pass through Qt's event loop.
 */
#include "fileswindow.h"

#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "cloudbox.h"
#include "cloudboxmessages.h"
#include "cloudservice.h"
#include "customizemessagebox.h"
#include "documentio.h"
#include "failure.h"
#include "longtext.h"
#include "offthread.h"
#include "platformname.h"

namespace {

const QString buttonSheet = QStringLiteral(
    "QPushButton { color: white;padding: 5px;margin: 4px 2px;border-radius: 4px; background-color: rgb(0, 170, 255);}"
    " QPushButton::hover{background-color:rgb(4, 124, 184)}");

// Where trying again later cannot help, the reason alone.
void showDownloadFailed(const QString &reason, bool laterMayHelp = false)
{
    CustomizeMessageBox_Ok(cloudboxmessages::downloadFailedBecause(reason, laterMayHelp), QMessageBox::Critical);
}

// A download that failed part-way: logged where it failed, then the learner's box (and, when even
// that cannot show, its own report).
void downloadFailedAfter(const std::exception &failed, const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    // Default arguments are evaluated where the function is called, so file and line name the
    // catch block that called, not this helper.
    failure::report(file, line, failed);
    try {
        // Nobody knows whether it lasts.
        showDownloadFailed(QString::fromUtf8(failed.what()), true);
    } catch (const std::exception &e) {
        cloudboxmessages::report(e);
    }
}

} // namespace

FilesWindow::FilesWindow(const QString &name_, const QStringList *files, const QString &token)
    : QDialog(nullptr), name(name_), authToken(token)
{
    c = std::make_unique<Configuration>();
    QFont font;
    font.setFamily(c->getEditorFont());
    font.setPointSize(c->getEditorFontSize());

    setWindowTitle(QStringLiteral("Bulut Yöneticisi"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
    setMinimumSize(460, 250);
    // Equal minimum and maximum fix the size, which the absolute positions below count on.
    setMaximumSize(460, 250);
    setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));

    groupBox = new QWidget(this);
    groupBox->setStyleSheet(QStringLiteral(" background-color: rgb(255, 255, 255);"));
    groupBox->setObjectName(QStringLiteral("settingsTab"));
    groupBox->setFont(font);

    list = new QListWidget(groupBox);
    list->setGeometry(10, 10, 300, 200);
    list->setFont(font);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without a list the dialog starts empty, and fetchList fills it later.
    if (files) {
        list->addItems(*files);
        if (list->count() > 0)
            list->setCurrentRow(0);
    }

    const auto makeButton = [&](const QString &text, int y) {
        auto *b = new QPushButton(text, groupBox);
        // Buttons are 40 high and start at 30, 90 and 150, which leaves gaps of 20 and ends the
        // column at 190, beside the list that ends at 210. The waiting line starts below both, at
        // 212.
        b->setGeometry(320, y, 100, 40);
        b->setStyleSheet(buttonSheet);
        b->setFont(font);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press one of them.
        b->setAutoDefault(false);
        return b;
    };
    buttonOpen = makeButton(QStringLiteral("Dosyayı Aç"), 30);
    buttonDel = makeButton(QStringLiteral("Dosyayı Sil"), 90);
    buttonClose = makeButton(QStringLiteral("Çıkış"), 150);
    connect(buttonOpen, &QPushButton::clicked, this, &FilesWindow::open);
    connect(buttonDel, &QPushButton::clicked, this, &FilesWindow::deleteFile);
    connect(buttonClose, &QPushButton::clicked, this, &FilesWindow::close);
    waiting = new QLabel(groupBox);
    // The waiting text holds a file name, which must not be read as rich text.
    waiting->setTextFormat(Qt::PlainText);
    waiting->setWordWrap(true);
    waiting->setGeometry(10, 212, 420, 22);
    waiting->setFont(font);
    waiting->hide();

    hbox = new QHBoxLayout;
    hbox->addWidget(groupBox);
    setLayout(hbox);
}

FilesWindow::~FilesWindow() = default;

QString FilesWindow::localPath(const QString &fileName) const
{
    // Depends on directoryPath, so downloaded has to set that first. Callers take an empty result
    // as a refused name.
    return cloudbox::boxFilePath(directoryPath, fileName);
}

void FilesWindow::open()
{
    try {
        QListWidgetItem *row = list->currentItem();
        if (!row) {
            showDownloadFailed(QStringLiteral("İndirilecek bir dosya seçilmedi."));
            return;
        }
        const QString fileName = row->text();
        // A name that could not be written inside the box folder is not even fetched.
        if (!cloudbox::isPlainFileName(fileName)) {
            showDownloadFailed(cloudbox::refusedNameText(fileName));
            return;
        }
        // Serials are counted up before use, so the first is 1 and 0 is left to mean that nothing
        // is awaited.
        const unsigned serial = ++m_serial;
        m_awaited = serial;
        showWaiting(QStringLiteral("«%1» indiriliyor; sunucunun yanıtı bekleniyor…").arg(fileName));
        cloudbox::ServiceReply unsent;
        unsent.text = QStringLiteral("İndirme isteği gönderilemedi.");
        // The worker gets its own copies of the token and the name and touches no widget. The
        // second function handles the answer and does use the window.
        offthread::run<cloudbox::ServiceReply>(
            this, [token = authToken, fileName] { return cloudbox::downloadFile(token, fileName); },
            [this, serial, fileName](const cloudbox::ServiceReply &reply) {
                if (m_awaited != serial)
                    return; // given up with the window
                // Cleared before the reply is handled, so busy() is already false while the boxes
                // of downloaded are open.
                m_awaited = 0;
                showWaiting(QString());
                downloaded(fileName, reply);
            },
            unsent);
    } catch (const std::exception &failed) {
        downloadFailedAfter(failed);
    }
}

void FilesWindow::downloaded(const QString &fileName, const cloudbox::ServiceReply &reply)
{
    try {
        if (!reply.ok()) {
            showDownloadFailed(reply.text, reply.laterMayHelp);
            return;
        }
        // Kept in a member because downSuccess may need it after the question, when this reply is
        // out of reach.
        res = reply.body;
        const documentio::FolderResult box = documentio::cloudBoxFolder(plt());
        if (!box.ok) {
            showDownloadFailed(box.error);
            return;
        }
        // localPath reads this member, so it is set before the call below.
        directoryPath = box.path;
        const QString path = localPath(fileName);
        if (path.isEmpty()) {
            showDownloadFailed(cloudbox::refusedNameText(fileName));
            return;
        }
        const QFileInfo there(path);
        // exists() follows links and is false for a link whose target is missing, so isSymLink()
        // is asked too. Without it such a link would be written to with no question.
        if (there.exists() || there.isSymLink()) {
            CustomizeMessageBox_Yes_No(
                cloudboxmessages::plainForBox(QStringLiteral("Talvokutunuzda %1 adlı bir dosya zaten var. Buluttan indirebilmeniz için TalvoKutunuzdaki "
                               "dosyayı silmeniz veya farklı adlandırmanız gerekir.  Devam ederseniz TalvoKutunuzdaki "
                               "dosya silinecek ve buluttan indirilen dosya TalvoKutunuza kaydedilecektir. Devam etmek "
                               "istiyormusunuz?")
                    .arg(fileName)),
                [this] { downSuccess(); }, [this] { downCancel(); });
            return;
        }
        writeAndFinish(fileName, path);
    } catch (const std::exception &failed) {
        downloadFailedAfter(failed);
    }
}

void FilesWindow::fetchList()
{
    const unsigned serial = ++m_serial;
    m_awaited = serial;
    showWaiting(QStringLiteral("Dosyalarınızın listesi getiriliyor; sunucunun yanıtı bekleniyor…"));
    cloudbox::ServiceReply unsent;
    unsent.text = QStringLiteral("Dosya listesi isteği gönderilemedi.");
    offthread::run<cloudbox::ServiceReply>(
        this, [token = authToken] { return cloudbox::listFiles(token); },
        [this, serial](const cloudbox::ServiceReply &reply) {
            // If the window ended while request 1 was out, done() has set m_awaited to 0, and 1 !=
            // 0 drops the answer here.
            if (m_awaited != serial)
                return;
            m_awaited = 0;
            showWaiting(QString());
            try {
                if (!reply.ok()) {
                    CustomizeMessageBox_Ok(cloudboxmessages::plainForBox(reply.text), QMessageBox::Critical);
                    // With no list there is nothing to open or delete, so the dialog ends as
                    // rejected.
                    reject();
                    return;
                }
                // Rows are added after those the constructor put in; nothing is cleared first.
                list->addItems(reply.files);
                if (list->count() > 0)
                    list->setCurrentRow(0);
            } catch (const std::exception &e) {
                cloudboxmessages::report(e);
                reject();
            }
        },
        unsent);
}

void FilesWindow::showWaiting(const QString &text, bool canGiveUp)
{
    // The text is also the switch: an empty one ends the wait and enables the controls again,
    // whatever canGiveUp says.
    const bool on = !text.isEmpty();
    buttonOpen->setEnabled(!on);
    buttonDel->setEnabled(!on);
    list->setEnabled(!on);
    // While waiting, this button doubles as the way to give up. With canGiveUp false it is
    // disabled and keeps its usual label.
    buttonClose->setEnabled(!on || canGiveUp);
    buttonClose->setText(on && canGiveUp ? QStringLiteral("Vazgeç") : QStringLiteral("Çıkış"));
    waiting->setText(text);
    waiting->setVisible(on);
}

void FilesWindow::writeAndFinish(const QString &fileName, const QString &path)
{
    // Writes whatever res holds, so res must be the body of the file that path names. On failure
    // the dialog stays open and fullpath is untouched.
    const cloudbox::WriteResult written = cloudbox::writeDownload(path, res);
    if (!written.ok) {
        showDownloadFailed(written.error);
        return;
    }
    // The box text is markup, so the file name is escaped before it goes in.
    CustomizeMessageBox_Ok(QStringLiteral("<b>İndirme Başarılı<br></b>Buluttan indirilen \"%1\" dosyası TalvoKutunuza kaydedildi")
                               .arg(fileName.toHtmlEscaped()),
                           QMessageBox::Information);
    // Set only after a successful write, so a caller can tell from fullpath whether a file was
    // stored.
    fullpath = path;
    close();
}

void FilesWindow::downSuccess()
{
    try {
        QListWidgetItem *row = list->currentItem();
        // The "yes" branch of the question in downloaded. It takes the name from the current row
        // again, so the selection must still be the row whose body is in res.
        const QString path = row ? localPath(row->text()) : QString();
        if (path.isEmpty()) {
            showDownloadFailed(row ? cloudbox::refusedNameText(row->text()) : QStringLiteral("İndirilecek bir dosya seçilmedi."));
            return;
        }
        writeAndFinish(row->text(), path);
    } catch (const std::exception &failed) {
        downloadFailedAfter(failed);
    }
}

void FilesWindow::downCancel()
{
    try {
        // Only the question is dropped: the dialog stays open with its list, and fullpath is not
        // set.
        CustomizeMessageBox_Ok(QStringLiteral("İndirme iptal edildi."), QMessageBox::Critical);
    } catch (const std::exception &e) {
        cloudboxmessages::report(e);
    }
}

void FilesWindow::deleteFile()
{
    try {
        // Nothing is sent from here; the removal starts in deleteProcess, once the learner has
        // agreed.
        CustomizeMessageBox_Yes_No(QStringLiteral("Dosyayı silmek istediğinize emin misiniz?"), [this] { deleteProcess(); });
    } catch (const std::exception &e) {
        cloudboxmessages::report(e);
    }
}

void FilesWindow::deleteProcess()
{
    try {
        QListWidgetItem *row = list->currentItem();
        if (!row) {
            CustomizeMessageBox_Ok(QStringLiteral("Silinecek bir dosya seçilmedi."), QMessageBox::Critical);
            return;
        }
        // Copied out of the row, since the callback needs the name later and finds the row again
        // by its text.
        const QString fileName = row->text();
        const unsigned serial = ++m_serial;
        m_awaited = serial;
        // A removal under way is not given up: it may have been done already.
        showWaiting(QStringLiteral("«%1» siliniyor; sunucunun yanıtı bekleniyor…").arg(fileName), false);
        cloudbox::ServiceReply unsent;
        unsent.text = QStringLiteral("Silme isteği gönderilemedi.");
        offthread::run<cloudbox::ServiceReply>(
            this, [token = authToken, fileName] { return cloudbox::removeFile(token, fileName); },
            [this, serial, fileName](const cloudbox::ServiceReply &reply) {
                if (m_awaited != serial)
                    return;
                m_awaited = 0;
                showWaiting(QString());
                removed(fileName, reply);
            },
            unsent);
    } catch (const std::exception &e) {
        cloudboxmessages::report(e);
    }
}

void FilesWindow::removed(const QString &fileName, const cloudbox::ServiceReply &reply)
{
    try {
        if (reply.failed()) {
            CustomizeMessageBox_Ok(cloudboxmessages::plainForBox(reply.text), QMessageBox::Critical);
            return;
        }
        // A refusal is an answer from the service and gets the milder icon; a failed request is
        // shown as critical above. In both cases the row stays.
        if (reply.refused()) {
            CustomizeMessageBox_Ok(cloudboxmessages::plainForBox(reply.text), QMessageBox::Information);
            return;
        }
        // The row of the file just removed goes, even when the learner had deselected it.
        const QList<QListWidgetItem *> rows = list->findItems(fileName, Qt::MatchExactly);
        // takeItem hands the item over to the caller, so it has to be deleted here. If the same
        // name is listed twice, one row goes per removal.
        if (!rows.isEmpty())
            delete list->takeItem(list->row(rows.first()));
        // Shortened before it is escaped: the other way round, the cut could fall inside an entity
        // such as &amp; and leave a broken one.
        CustomizeMessageBox_Ok(QStringLiteral("<b>Başarılı!<br></b>") + longtext::forBox(reply.text).toHtmlEscaped(), QMessageBox::Information);
        // After the last file is gone the dialog has nothing left to offer and ends.
        if (list->count() < 1)
            accept();
    } catch (const std::exception &e) {
        cloudboxmessages::report(e);
    }
}

bool FilesWindow::close()
{
    // Hides QWidget::close, which is not virtual, so a call through a QWidget pointer does not
    // come here. It ends through accept() and so through done(), which drops an answer still
    // awaited.
    accept();
    return true;
}

void FilesWindow::done(int result)
{
    // The list and the download change nothing on the service: giving them up is safe.
    m_awaited = 0;
    // accept() and reject() both lead to done(), which makes it the one place where the wait has
    // to be cancelled. No serial is 0, so a late answer cannot match.
    QDialog::done(result);
}
