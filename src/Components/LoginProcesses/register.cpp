#include "register.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "accountmessages.h"
#include "productservice.h"

Register::Register()
    : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("Kayıt Ol"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
    setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));
    setMinimumSize(330, 290);
    setMaximumSize(330, 290);
    setUI();
}

void Register::setUI()
{
    const QFont font(c.getEditorFont(), c.getEditorFontSize());
    auto *panel = new QWidget(this);
    panel->setFont(font);
    panel->setStyleSheet(QStringLiteral(" background-color: rgb(255, 255, 255);"));
    panel->setObjectName(QStringLiteral("settingsTab"));

    auto label = [&](const QString &text, int y) {
        auto *l = new QLabel(text, panel);
        l->move(30, y);
        l->setFont(font);
        return l;
    };
    auto edit = [&](const QString &placeholder, int y, bool password) {
        auto *e = new QLineEdit(panel);
        e->setPlaceholderText(placeholder);
        e->setGeometry(100, y, 170, 25);
        e->setFont(font);
        if (password)
            e->setEchoMode(QLineEdit::Password);
        return e;
    };
    ad = label(QStringLiteral("Ad: "), 30);
    input_ad = edit(QStringLiteral("Adı"), 30, false);
    soyad = label(QStringLiteral("Soyad: "), 60);
    input_soyad = edit(QStringLiteral("Soyadı"), 60, false);
    email = label(QStringLiteral("E-mail: "), 90);
    input_email = edit(QStringLiteral("E-mail"), 90, false);
    sifre = label(QStringLiteral("Şifre: "), 120);
    input_sifre = edit(QStringLiteral("Şifre"), 120, true);
    sifre_r = label(QStringLiteral("Şifre: "), 150);
    input_sifre_r = edit(QStringLiteral("Şifre Tekrar"), 150, true);
    button = new QPushButton(QStringLiteral("Kayıt Ol"), panel);
    button->setGeometry(90, 200, 100, 40);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: white;padding: 5px;margin: 4px 2px;border-radius: 4px; background-color: rgb(0, 170, "
        "255);} QPushButton::hover{background-color:rgb(4, 124, 184)}"));
    connect(button, &QPushButton::clicked, this, &Register::registerUser);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    center();
}

void Register::center()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    const QRect g = geometry();
    move(s.x() + (s.width() - g.width()) / 2, s.y() + (s.height() - g.height()) / 2);
}

void Register::registerUser()
{
    try {
        const QString name = input_ad->text();
        const QString surname = input_soyad->text();
        const QString mail = input_email->text();
        const QString password = input_sifre->text();
        const QString repeat = input_sifre_r->text();
        if (name.isEmpty() || surname.isEmpty() || mail.isEmpty() || password.isEmpty() || repeat.isEmpty()) {
            account::showPlain(QStringLiteral("Metin kutuları boş geçilemez."), QMessageBox::Critical);
            return;
        }
        if (password != repeat) {
            account::showPlain(QStringLiteral("Şifreler birbirinin aynısı değil."), QMessageBox::Critical);
            return;
        }
        const productservice::Result r =
            productservice::Client::fromSettings(c).signUp(name + QLatin1Char(' ') + surname, mail, password);
        if (r.kind == productservice::Result::Success) {
            account::showPlain(QStringLiteral("Tebrikler! ") + r.message, QMessageBox::Information);
            accept();
        } else {
            account::showPlain(r.kind == productservice::Result::Refused ? r.description : r.error,
                               QMessageBox::Critical);
        }
    } catch (const std::exception &e) {
        account::showPlain(QString::fromUtf8(e.what()), QMessageBox::Critical);
    }
}
