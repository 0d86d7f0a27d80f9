/*
 * Builds the message texts the cloud dialogs show and ties a tab's editor to its file. Outside
 * text goes through plainForBox, which shortens it first and then makes it literal, while success
 * and portalMessage build markup on purpose and escape just the part put into it. The editor is
 * reached through Qt's property and meta-call system, so its concrete class is not needed here.
 */
#include "cloudboxmessages.h"

#include <QMetaObject>
#include <QTextDocument>

#include <cstdio>

#include <Qsci/qsciscintilla.h>

#include "customizemessagebox.h"
#include "failure.h"
#include "longtext.h"

namespace cloudboxmessages {

const QString separatorInName = QStringLiteral("Dosya adında \"/\" ya da \"\\\" bulunamaz. Lütfen başka bir ad giriniz.");
const QString editorGone = QStringLiteral("Dosyanın sekmesi kapatıldı; işlem yapılmadı.");
const QString downloadFailed = QStringLiteral("İşlem başarısız oldu lütfen daha sonra tekrar deneyiniz.");

QString plainForBox(const QString &text)
{
    // A service's text of any length: the box lays out its first part only.
    return CustomizeMessageBox_plain(longtext::forBox(text));
}

QString downloadFailedBecause(const QString &reason, bool laterMayHelp)
{
    if (reason.trimmed().isEmpty())
        return downloadFailed;
    return plainForBox(laterMayHelp ? downloadFailed + QLatin1Char('\n') + reason : reason);
}

QString assignmentMayHaveArrived(const QString &reason)
{
    QString text = QStringLiteral("Dosyanız öğretmene ulaşmış olabilir; sunucu aldığını bildiremedi. Dosyayı "
                                  "değiştirmeden yeniden gönderirseniz öğretmeninize iki kez gitmez.");
    if (!reason.trimmed().isEmpty())
        text += QLatin1Char('\n') + reason;
    return plainForBox(text);
}

QString success(const QString &text, const QString &name)
{
    QString filled = text;
    // Just the name is escaped: a&b.py goes in as a&amp;b.py. The text around it is taken as
    // markup, so callers pass fixed wording.
    filled.replace(QStringLiteral("{}"), name.toHtmlEscaped());
    return QStringLiteral("<b>Başarılı!<br></b>") + filled;
}

QString portalMessage(const QString &portalHost)
{
    const QString address = (portalHost + QStringLiteral("/portal")).toHtmlEscaped();
    // One arg call fills both %1 marks, the link's target and its visible text.
    return QStringLiteral("Öğretmene gönderebilmek için <a href='%1'>%1</a> adresinden öğrenci olarak giriş yaparak "
                          "okuduğunuz okulu ve öğretmeninizi seçmelisiniz.")
        .arg(address);
}

QString documentFile(const QsciScintilla *editor)
{
    return editor ? editor->property("filename").toString() : QString();
}

void setDocumentFile(QsciScintilla *editor, const QString &path, const documentio::DiskState &disk)
{
    if (!editor)
        return;
    // The tab editor's one setter of its file, which the tab set follows.
    const bool set = QMetaObject::invokeMethod(editor, "setFile", Qt::DirectConnection, Q_ARG(QString, path),
                                               Q_ARG(documentio::DiskState, disk));
    // invokeMethod looks setFile up by name and argument types at run time, so a renamed slot or a
    // changed type shows up here and not when compiling. The direct call has finished when this
    // returns, so a caller can read documentFile straight afterwards.
    TALVO_CHECK(set, return);
}

void report(const std::exception &e, const char *file, int line)
{
    const QString text = QString::fromUtf8(e.what());
    failure::report(file, line, e);
    try {
        CustomizeMessageBox_Ok(plainForBox(text), QMessageBox::Critical);
    } catch (const std::exception &boxFailure) {
        // The box is how the learner hears of the failure; without it, the status bar.
        TALVO_REPORT_TELL(boxFailure, text, failure::Tell::StatusBar);
    }
}

} // namespace cloudboxmessages
