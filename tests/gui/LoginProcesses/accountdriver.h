#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <functional>

#include <QFileInfo>

#include "configuration.h"
#include "detectos.h"
#include "serviceprocess.h"
#include "testhome.h"

// Answers the modal windows of the account dialogs while it lives: every message box is
// recorded and closed; each time a dialog becomes the active modal window again, `answer`
// gets it with the number of times it was seen. Clicks go through the event loop, so a box
// that a click opens is seen by the next poll.
class ModalDriver
{
public:
    struct Box {
        QString text;
        QMessageBox::Icon icon;
    };
    QVector<Box> boxes;

    explicit ModalDriver(std::function<void(QDialog *, int)> answer)
        : m_answer(std::move(answer))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    // Fills a line edit as typing would (non-ASCII included).
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->clear();
        edit->insert(text);
    }
    static void clickLater(QAbstractButton *button)
    {
        QTimer::singleShot(0, button, [button] { button->click(); });
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last) {
            m_pending = nullptr;
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            m_last = modal;
            boxes.push_back({box->text(), box->icon()});
            QTimer::singleShot(0, box, [box] { box->done(0); });
            return;
        }
        if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            // A dialog is answered only when it is still the active modal window at the next poll:
            // one that closes itself right after a box (a sign-up that succeeded) is active again
            // for a moment, and on a loaded machine a poll can fall into that moment.
            if (m_pending != dialog) {
                m_pending = dialog;
                return;
            }
            m_pending = nullptr;
            m_last = modal;
            // Counted per dialog object; a new dialog may reuse a deleted one's address.
            if (m_dialog != dialog) {
                m_dialog = dialog;
                m_count = 0;
            }
            m_answer(dialog, ++m_count);
        }
    }

    std::function<void(QDialog *, int)> m_answer;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    QPointer<QDialog> m_dialog;
    QPointer<QDialog> m_pending;
    int m_count = 0;
};

// The program folder of a test with its settings written (as the start-up does) and pointed
// at a service.
inline bool pointSettingsAt(const TestHome &home, const QString &baseUrl, int startupTimeout = 3)
{
    try {
        if (!QFileInfo::exists(home.file(QStringLiteral("Config/talvo.ini"))))
            detectos().writeIni();
        IniContent ini = IniContent::parse(home.read(QStringLiteral("Config/talvo.ini")));
        ini.addSection(QStringLiteral("WebService"));
        ini.set(QStringLiteral("WebService"), QStringLiteral("base_url"), baseUrl);
        // Generous: under the sanitizer build on a loaded machine a reply can take seconds.
        ini.set(QStringLiteral("WebService"), QStringLiteral("timeout"), QStringLiteral("30"));
        ini.set(QStringLiteral("WebService"), QStringLiteral("startup_timeout"), QString::number(startupTimeout));
        Configuration::writeFile(home.file(QStringLiteral("Config/talvo.ini")), ini);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
