#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

// The program's own message boxes: a fresh, parentless, frameless QMessageBox per call, titled
// "Talvo Mesaj Kutusu", with the interface font of the settings file and the style sheet
// "qssfiles/qmessagebox.qss" of the program folder, run modally. GUI thread only.
//
// Everything that can fail happens before the box is shown: an unreadable settings file or a
// missing font setting (ConfigError), a missing or unreadable style sheet (MessageBoxError).
// Then no box shows and no callback runs; the caller gets the error.

class MessageBoxError : public std::runtime_error
{
public:
    explicit MessageBoxError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// One button, "Tamam". Returns when the box has closed (the button, Escape or a close request).
void CustomizeMessageBox_Ok(const QString &message, QMessageBox::Icon icon);

// "Evet" runs clickAccept; "Hayır", Escape or a close request run clickCancel; each only when
// given. The chosen callback runs after the box is hidden and before the call returns.
void CustomizeMessageBox_Yes_No(const QString &message, const std::function<void()> &clickAccept = {},
                                const std::function<void()> &clickCancel = {});

// A plain text (a service's words, a failure's own text) as a box's message: shown exactly as it
// is, nothing in it taken for markup, escaped once.
QString CustomizeMessageBox_plain(const QString &text);

// One button per choice, in the order given; the last one is the box's escape button (Escape and
// a close request end there). Returns the index of the chosen button, or -1 when the box closed
// on the escape button or on none.
int CustomizeMessageBox_Choice(const QString &message, QMessageBox::Icon icon, const QStringList &choices);
