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
// left in any live script is rejected. Every window is recorded with what it showed when it opened. A handler must
// close its window (directly or through the windows it opens in turn): one that stays open
// fails the test and is then rejected, so the test ends instead of hanging.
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
        live().append(this);
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }
    ~ModalScript() { live().removeAll(this); }
    ModalScript(const ModalScript &) = delete;
    ModalScript &operator=(const ModalScript &) = delete;
    ModalScript &then(Handler h)
    {
        m_handlers.enqueue(std::move(h));
        return *this;
    }

    QVector<Seen> seen;

    // Types `path` into a file dialog's name field, as the learner does, and accepts once the
    // dialog names exactly that file. (QFileDialog::selectFile depends on where the focus is: with
    // the name field focused it only moves to the folder.)
    static Handler choose(const QString &path)
    {
        return [path](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            QVERIFY2(dialog, qPrintable(QStringLiteral("expected a file dialog, got %1").arg(className(w))));
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY2(name, "the file dialog has no name field");
            name->setText(path);
            acceptAs(path)(w);
        };
    }
    // Accepts a file dialog as it stands, after checking that it names exactly `path`.
    static Handler acceptAs(const QString &path)
    {
        return [path](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            QVERIFY2(dialog, qPrintable(QStringLiteral("expected a file dialog, got %1").arg(className(w))));
            const QStringList chosen = dialog->selectedFiles();
            QVERIFY2(chosen == QStringList{path},
                     qPrintable(QStringLiteral("the file dialog names %1 instead of %2")
                                    .arg(chosen.join(QStringLiteral(", ")), path)));
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept is protected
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
        // A window still waiting for the service (its "busy" property) is met once it is ready.
        if (modal->property("busy").toBool())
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
        // Every live script records the window; only one answers it: the newest that still has
        // handlers, or else the newest of all, which closes it.
        if (actor() != this)
            return;
        QPointer<QWidget> guard(modal);
        if (m_handlers.isEmpty()) {
            close(modal);
            return;
        }
        m_handlers.dequeue()(modal);
        if (guard && guard->isVisible()) {
            const QString what = QStringLiteral("%1 \"%2\"").arg(s.className, s.title);
            close(guard);
            QFAIL(qPrintable(what + QStringLiteral(" stayed open after its scripted answer")));
        }
    }
    static QList<ModalScript *> &live()
    {
        static QList<ModalScript *> scripts;
        return scripts;
    }
    static ModalScript *actor()
    {
        for (int i = live().size() - 1; i >= 0; --i)
            if (!live()[i]->m_handlers.isEmpty())
                return live()[i];
        return live().isEmpty() ? nullptr : live().last();
    }
    static QString className(QWidget *w)
    {
        return w ? QString::fromLatin1(w->metaObject()->className()) : QStringLiteral("nothing");
    }
    static void close(QWidget *w)
    {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
    }

    QTimer m_timer;
    QPointer<QWidget> m_last;
    QQueue<Handler> m_handlers;
};

