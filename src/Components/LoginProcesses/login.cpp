#include "login.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "accounthost.h"
#include "accountmessages.h"
#include "productservice.h"
#include "tokenfile.h"

namespace {
const QString kButtonSheet = QStringLiteral(
    "QPushButton { color: white;padding: 5px;margin: 4px 2px;border-radius: 4px; background-color: rgb(0, 170, 255);}"
    " QPushButton::hover{background-color:rgb(4, 124, 184)}");
}

Login::Login(AccountHost *parent)
    : QDialog(nullptr)
    , parent(parent)
{
    setWindowTitle(QStringLiteral("Giriş Yap"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
    setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));
    setMinimumSize(330, 200);
    setMaximumSize(330, 200);
    setUI();
}

void Login::setUI()
{
    const QFont font(c.getEditorFont(), c.getEditorFontSize());
    auto *panel = new QWidget(this);
    panel->setFont(font);
    panel->setStyleSheet(QStringLiteral(" background-color: rgb(255, 255, 255);"));
    panel->setObjectName(QStringLiteral("settingsTab"));

    email = new QLabel(QStringLiteral("E-mail: "), panel);
    email->move(30, 30);
    email->setFont(font);
    input_email = new QLineEdit(panel);
    input_email->setGeometry(95, 30, 170, 25);
    input_email->setFont(font);
    sifre = new QLabel(QStringLiteral("Şifre: "), panel);
    sifre->move(30, 60);
    sifre->setFont(font);
    input_sifre = new QLineEdit(panel);
    input_sifre->setGeometry(95, 60, 170, 25);
    input_sifre->setEchoMode(QLineEdit::Password);
    input_sifre->setFont(font);
    button = new QPushButton(QStringLiteral("Giriş Yap"), panel);
    button->setGeometry(90, 100, 100, 40);
    button->setFont(font);
    button->setStyleSheet(kButtonSheet);
    connect(button, &QPushButton::clicked, this, &Login::login);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    center();
}

void Login::center()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    const QRect g = geometry();
    move(s.x() + (s.width() - g.width()) / 2, s.y() + (s.height() - g.height()) / 2);
}

bool Login::storeToken(const QString &newToken, QString &error)
{
    return tokenfile::store(newToken, error);
}

void Login::login()
{
    try {
        const QString mail = input_email->text();
        const QString password = input_sifre->text();
        if (mail.isEmpty() || password.isEmpty())
            return;
        const productservice::Result r = productservice::Client::fromSettings(c).signIn(mail, password);
        if (r.kind == productservice::Result::Refused) {
            account::showPlain(r.description, QMessageBox::Critical);
            return;
        }
        if (r.kind == productservice::Result::Failed) {
            account::showPlain(r.error, QMessageBox::Critical);
            return;
        }
        token = r.token;
        if (parent)
            parent->setAccountToken(token);
        kullanici = r.fullName;
        QString error;
        // A failed write still signs the learner in for this run; the next start will not.
        if (!storeToken(token, error))
            storeError = error.isEmpty() ? QStringLiteral("bilinmeyen hata") : error;
        accept();
        if (!storeError.isEmpty())
            account::showPlain(QStringLiteral("Oturum açıldı, ancak oturum bilgisi bu bilgisayara kaydedilemedi (%1). "
                                              "Programı bir dahaki açışınızda yeniden oturum açmanız gerekecek.")
                                   .arg(storeError),
                               QMessageBox::Warning);
        if (parent) {
            try {
                parent->refreshExamImage();
            } catch (const std::exception &e) {
                account::showPlain(QString::fromUtf8(e.what()), QMessageBox::Critical);
            }
        }
    } catch (const std::exception &e) {
        account::showPlain(QString::fromUtf8(e.what()), QMessageBox::Critical);
    }
}
