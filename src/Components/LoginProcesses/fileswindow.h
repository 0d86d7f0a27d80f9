#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

#include "configuration.h"

namespace cloudbox {
struct ServiceReply;
}
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

// The cloud file list: one modal dialog per listing. "Dosyayı Aç" downloads the current row into
// the box folder (asking before it replaces a file there) and ends the dialog with fullpath set;
// "Dosyayı Sil" removes the file from the cloud; "Çıkış" ends it. Only plain file names are
// written, directly into the box folder. GUI thread only; the list and the download are awaited off
// it, the window answering meanwhile.
//
// open() and close() take the place of QDialog's; the delete operation is deleteFile() here,
// since `delete` is a C++ keyword.
class FilesWindow : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy)
public:
    // Throws ConfigError when the font settings are missing.
    explicit FilesWindow(const QString &name, const QStringList *files = nullptr, const QString &token = QString());
    ~FilesWindow() override;

    QString name;
    QString directoryPath;   // the box folder of the last download attempt; null before
    QString authToken;
    QString fullpath;        // the file this dialog wrote; null until then
    std::unique_ptr<Configuration> c;
    QListWidget *list = nullptr;
    QByteArray res;          // the last downloaded body
    QHBoxLayout *hbox = nullptr;
    QWidget *groupBox = nullptr;
    QPushButton *buttonOpen = nullptr;
    QPushButton *buttonDel = nullptr;
    QPushButton *buttonClose = nullptr;
    QLabel *waiting = nullptr; // the wait for the service's answer, while it lasts

    // Fetches the file list off the window's thread and fills the list when it comes; a list that
    // cannot be had is told in a box and ends the dialog.
    void fetchList();
    // Whether the list, a download or a removal is awaited ("Vazgeç" gives up the first two).
    bool busy() const { return m_awaited != 0; }

public slots:
    void open() override;
    void deleteFile();
    bool close();
    void deleteProcess();
    void downSuccess();
    void downCancel();

protected:
    // Ended while waiting (Escape, "Vazgeç"): the answer lands nowhere.
    void done(int result) override;

private:
    void showWaiting(const QString &text, bool canGiveUp = true);
    // Goes on with a removal's reply: its row goes and the learner is told.
    void removed(const QString &fileName, const cloudbox::ServiceReply &reply);
    // Goes on with a download's reply: the box folder, the question before a file is replaced,
    // the write.
    void downloaded(const QString &fileName, const cloudbox::ServiceReply &reply);
    unsigned m_awaited = 0; // the serial of the answer awaited; 0 for none
    unsigned m_serial = 0;
    // Writes res at the row's path and ends the dialog; false (shown) when it cannot.
    void writeAndFinish(const QString &fileName, const QString &path);
    // The local path of the current row's name in directoryPath, or null when it is not safe.
    QString localPath(const QString &fileName) const;
};
