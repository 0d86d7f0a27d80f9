#pragma once

#include <QDialog>
#include <QStringList>

#include "configuration.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The sign-up dialog: name, surname, e-mail and the password twice, and the sign-up request.
// A successful sign-up signs nobody in and stores nothing. Built without a parent; run modally.
// The same form pressed again while its last sending's outcome is open is the same sign-up to the
// service, also from a new dialog (SignUpSendings).
class Register : public QDialog
{
    Q_OBJECT
public:
    // Throws ConfigError when the font settings are missing.
    Register();

    Configuration c;
    QLabel *ad = nullptr;
    QLabel *soyad = nullptr;
    QLabel *email = nullptr;
    QLabel *sifre = nullptr;
    QLabel *sifre_r = nullptr;
    QLineEdit *input_ad = nullptr;
    QLineEdit *input_soyad = nullptr;
    QLineEdit *input_email = nullptr;
    QLineEdit *input_sifre = nullptr;
    QLineEdit *input_sifre_r = nullptr;
    QPushButton *button = nullptr;
    QLabel *waiting = nullptr; // the wait for the service's answer, while it lasts

    void setUI();
    // Whether a sign-up is on its way (the form is then locked).
    bool signingUp() const { return m_sending != 0; }
    void center();

public slots:
    // The button's slot ("register" is a C++ keyword).
    void registerUser();

protected:
    void done(int result) override;

private:
    void showWaiting(bool on);
    unsigned m_sending = 0; // the serial of the sign-up awaited; 0 for none
    unsigned m_serial = 0;
};
