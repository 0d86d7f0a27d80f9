#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

#include "configuration.h"

class QHBoxLayout;
class QListWidget;
class QPushButton;
class QWidget;

// The cloud file list: one modal dialog per listing. "Dosyayı Aç" downloads the current row into
// the box folder (asking before it replaces a file there) and ends the dialog with fullpath set;
// "Dosyayı Sil" removes the file from the cloud; "Çıkış" ends it. Only plain file names are
// written, directly into the box folder. GUI thread only.
//
// open() and close() take the place of QDialog's; the delete operation is deleteFile() here,
// since `delete` is a C++ keyword.
class FilesWindow : public QDialog
{
    Q_OBJECT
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

public slots:
    void open() override;
    void deleteFile();
    bool close();
    void deleteProcess();
    void downSuccess();
    void downCancel();

private:
    // Writes res at the row's path and ends the dialog; false (shown) when it cannot.
    void writeAndFinish(const QString &fileName, const QString &path);
    // The local path of the current row's name in directoryPath, or null when it is not safe.
    QString localPath(const QString &fileName) const;
};
