#pragma once

// Shared by the file-operation tests: a private program folder and learner home, and a script
// of answers for the modal windows (file dialogs, print dialog, message boxes) that the
// operations open.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "codeeditor.h"

// Answers modal windows in the order they appear, one handler each; a window with no handler
// left is rejected. Every window is recorded with what it showed when it opened.
class ModalScript
{
public:
    struct Seen {
        QString className;
        QString title;
        QString text;          // a message box's text
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString directory;     // a file dialog's folder
        QStringList filters;   // a file dialog's name filters
        QString fileName;      // a file dialog's name field
    };
    using Handler = std::function<void(QWidget *)>;

    ModalScript()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    ModalScript &then(Handler h)
    {
        m_handlers.enqueue(std::move(h));
        return *this;
    }

    QVector<Seen> seen;

    static Handler choose(const QString &path)
    {
        return [path](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            QVERIFY(dialog);
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept();
        };
    }
    static Handler reject()
    {
        return [](QWidget *w) {
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
        };
    }
    static Handler click(const QString &text)
    {
        return [text](QWidget *w) {
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
                if (b->text() == text) {
                    b->click();
                    return;
                }
            }
            QFAIL(qPrintable(QStringLiteral("no button %1").arg(text)));
        };
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_last)
            return;
        m_last = modal;
        Seen s;
        s.className = QString::fromLatin1(modal->metaObject()->className());
        s.title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            s.text = box->text();
            s.icon = box->icon();
        }
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            s.directory = dialog->directory().absolutePath();
            s.filters = dialog->nameFilters();
            if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                s.fileName = edit->text();
        }
        seen.push_back(s);
        if (!m_handlers.isEmpty())
            m_handlers.dequeue()(modal);
        QPointer<QWidget> guard(modal);
        QTimer::singleShot(100, [guard] {
            if (guard && guard->isVisible() && guard == QApplication::activeModalWidget()) {
                if (auto *d = qobject_cast<QDialog *>(guard.data()))
                    d->reject();
            }
        });
    }

    QTimer m_timer;
    QPointer<QWidget> m_last;
    QQueue<Handler> m_handlers;
};

