#pragma once

#include <QDialog>
#include <QString>

#include "configuration.h"
#include "productservice.h"

class AccountHost;
class QLabel;
class QLineEdit;
class QPushButton;

// The sign-in dialog: e-mail and password, the sign-in request, and on success the token for the
// main window and the token file. Built without a Qt parent; run modally. An accepted dialog
// lives on in the account popup as the holder of the learner's name and token.
class Login : public QDialog
{
    Q_OBJECT
public:
    // Throws ConfigError when the font settings are missing.
    explicit Login(AccountHost *parent = nullptr);

    AccountHost *parent = nullptr;
    Configuration c;
    QLabel *email = nullptr;
    QLabel *sifre = nullptr;
    QLineEdit *input_email = nullptr;
    QLineEdit *input_sifre = nullptr;
    QPushButton *button = nullptr;
    QLabel *waiting = nullptr; // the wait for the service's answer, while it lasts
    QString token;      // set once the service accepts the sign-in
    QString kullanici;  // the learner's full name, likewise
    // Set when the token could not be written: the sign-in holds for this run only.
    QString storeError;

    void setUI();
    // Writes the token line into the token file; false with the reason in error.
    bool storeToken(const QString &token, QString &error);
    void center();

    // Whether a sign-in is on its way (the button then reads "Vazgeç").
    bool signingIn() const { return m_sending != 0; }

public slots:
    // Sends the sign-in off the window's thread; pressed again while it waits, drops it.
    void login();

protected:
    void done(int result) override;

private:
    void showWaiting(bool on);
    void signedIn(const productservice::Result &r);
    unsigned m_sending = 0; // the serial of the sign-in awaited; 0 for none
    unsigned m_serial = 0;
};
