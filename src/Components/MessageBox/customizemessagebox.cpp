#include "customizemessagebox.h"

#include <QFile>
#include <QFont>
#include <QIcon>
#include <QPushButton>
#include <QTextCodec>

#include <cstdio>

#include "configuration.h"

MessageBoxError::MessageBoxError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

namespace {

struct BoxLook {
    QFont font;
    QString styleSheet;
};

// One line on standard error per distinct fault, not one per box.
void sayOnce(const QString &line)
{
    static QString last;
    if (line == last)
        return;
    last = line;
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

// Reads the settings afresh for every box, so a change made by the settings dialog shows in
// the next box. Throws (ConfigError) before any widget exists when the settings cannot be read.
BoxLook readLook()
{
    const Configuration config;
    BoxLook look;
    look.font.setFamily(config.getEditorFont());
    look.font.setPointSize(config.getHistoryMenuFontSize() + 6);

    // A sheet that is missing or unreadable leaves the box unstyled, never unusable: every
    // unsaved tab and the window itself can only be closed through a box.
    const QString path = Configuration::getHomeDir() + QStringLiteral("qssfiles/qmessagebox.qss");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        sayOnce(QStringLiteral("Mesaj kutusunun stil dosyası açılamadı: %1 (%2)").arg(path, file.errorString()));
        return look;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        sayOnce(QStringLiteral("Mesaj kutusunun stil dosyası okunamadı: %1 (%2)").arg(path, file.errorString()));
        return look;
    }
    QTextCodec::ConverterState state;
    const QString sheet = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0) {
        sayOnce(QStringLiteral("Mesaj kutusunun stil dosyası UTF-8 değil: %1").arg(path));
        return look;
    }
    look.styleSheet = sheet;
    return look;
}

void applyLook(QMessageBox &box, const QString &message, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
               const BoxLook &look)
{
    box.setIcon(icon);
    box.setText(message); // automatic rich-text detection: "<br>" and "<b>" render
    box.setWindowTitle(QStringLiteral("Talvo Mesaj Kutusu"));
    box.setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
    box.setWindowFlags(box.windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    box.setStandardButtons(buttons);
    box.setCursor(Qt::PointingHandCursor); // on the box itself, so it shows everywhere over it
    box.setFont(look.font);
    box.setStyleSheet(look.styleSheet);
}

} // namespace

void CustomizeMessageBox_Ok(const QString &message, QMessageBox::Icon icon)
{
    const BoxLook look = readLook();
    QMessageBox box;
    applyLook(box, message, icon, QMessageBox::Ok, look);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
}

void CustomizeMessageBox_Yes_No(const QString &message, const std::function<void()> &clickAccept,
                                const std::function<void()> &clickCancel)
{
    const BoxLook look = readLook();
    QMessageBox box;
    applyLook(box, message, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel, look);
    QAbstractButton *yes = box.button(QMessageBox::Ok);
    yes->setText(QStringLiteral("Evet"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Hayır"));
    box.exec();

    // Decided by the clicked button: "Evet" accepts; "Hayır", Escape and a close request all
    // end on the Cancel button (the box's escape button) or on none.
    const bool accepted = box.clickedButton() == yes;
    if (accepted && clickAccept)
        clickAccept();
    else if (!accepted && clickCancel)
        clickCancel();
}
