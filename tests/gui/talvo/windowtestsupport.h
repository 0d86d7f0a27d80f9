#pragma once

// Helpers shared by the main-window and top-menu tests: a main() for programs that show web
// views, a catcher for modal windows, and a tab added the way the file operations add one.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <QtTest>

#include <Qsci/qsciapis.h>

#include <functional>

#include "codeeditor.h"
#include "detectos.h"
#include "tabwidget.h"
#include "talvo.h"
#include "talvoresources.h"

// Web views need shared GL contexts before the application exists (QTEST_MAIN cannot do it).
#define TALVO_WEBVIEW_TEST_MAIN(TestObject)                                                     \
    int main(int argc, char *argv[])                                                            \
    {                                                                                           \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                            \
        QApplication app(argc, argv);                                                           \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                \
        talvoInitResources();                                                                   \
        TestObject tc;                                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                                              \
        return QTest::qExec(&tc, argc, argv);                                                   \
    }

// Watches for modal windows while it lives: each one is recorded, handed to `answer` (which may
// click a button) and then closed if it is still open.
class ModalCatcher
{
public:
    struct Seen {
        QString className;
        QString title;
        QPointer<QWidget> widget; // gone once the opener has dropped the window
    };

    explicit ModalCatcher(std::function<void(QWidget *)> answer = {})
        : m_answer(std::move(answer))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    QVector<Seen> seen;
    // A check made while the window was open (for example the URL of its web view).
    std::function<void(QWidget *)> inspect;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        seen.push_back({QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(), modal});
        if (inspect)
            inspect(modal);
        if (m_answer)
            m_answer(modal);
        if (modal->isVisible()) {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
    }

    QTimer m_timer;
    QPointer<QWidget> m_last;
    std::function<void(QWidget *)> m_answer;
};

// Clicks the button with this text in a window.
inline bool clickButton(QWidget *window, const QString &text)
{
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->text() == text) {
            b->click();
            return true;
        }
    }
    return false;
}

// Opens a tab as the file operations do: an editor of the window, added, made current, the
// document actions on. A file name gives a saved-looking tab (no "*").
inline CodeEditor *addTab(MainWindow &w, const QString &filename = QString())
{
    auto *editor = new CodeEditor(&w);
    // Its word list is prepared on a thread; let that finish, so that closing the tab soon
    // after does not cut it off. (The finished signal arrives through the event loop.)
    if (editor->autocomplete) {
        QSignalSpy prepared(editor->autocomplete.data(), &QsciAPIs::apiPreparationFinished);
        prepared.wait(5000);
    }
    editor->setFile(filename, documentio::DiskState());
    w.documentTabs()->newTab(editor);
    w.documentTabs()->setCurrentIndex(w.documentTabs()->count() - 1);
    w.changeToolbarButtonActive(true);
    return editor;
}
