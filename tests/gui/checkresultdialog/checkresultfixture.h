#pragma once

// What the tests of the two check-result dialogs share: a fresh home with settings, a folder for
// the documents and a main window for every test function, and documents saved there.

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "checkerfixture.h"
#include "editorfixture.h"
#include "testhome.h"

class CheckResultFixture
{
protected:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<WindowFixture> m_window;

    // For init(): false when the home, its settings or the folder cannot be made.
    bool setUpFixture()
    {
        m_home = std::make_unique<TestHome>();
        if (!m_home->isValid() || !writeSettings())
            return false;
        m_files = std::make_unique<QTemporaryDir>();
        if (!m_files->isValid())
            return false;
        m_window = std::make_unique<WindowFixture>();
        return true;
    }
    // For cleanup(): the window first, then the files and the home it used.
    void tearDownFixture()
    {
        m_window.reset();
        m_files.reset();
        m_home.reset();
    }
    // The document `name` of the folder, written with `bytes`, in a new tab made current.
    CodeEditor *savedDocument(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files->filePath(name);
        if (!writeFile(path, bytes))
            return nullptr;
        CodeEditor *editor = m_window->addEditor(QString::fromUtf8(bytes), path);
        m_window->window.documentTabs()->setCurrentWidget(editor);
        return editor;
    }
};
