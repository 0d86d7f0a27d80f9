#pragma once

// Shared by the editor, tab set and outline tests: a private program folder with the default
// settings (plus overrides), and a main window whose tab set and outline the tests can reach.

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>

#include "codeeditor.h"
#include "codeview.h"
#include "configuration.h"
#include "tabwidget.h"
#include "talvo.h"
#include "testhome.h"

struct SettingOverride {
    QString section;
    QString key;
    QString value;
};

// Writes the default settings with the given overrides into the TestHome's Config/talvo.ini.
inline bool writeSettings(const QList<SettingOverride> &overrides = {}, QString *error = nullptr)
{
    try {
        IniContent content = Configuration().setStandard();
        content.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
        for (const SettingOverride &o : overrides)
            content.set(o.section, o.key, o.value);
        Configuration::writeFile(content);
        return true;
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

// Writes the help-keyword file of the TestHome (replacing the shipped one).
inline bool writeHelpKeywords(const TestHome &home, const QByteArray &json)
{
    return home.write(QStringLiteral("Data/HtmlHelpFiles/HelpKeyValueList.json"), json);
}

// Stands in for the tab editors' logging subclass: records what reaches `messenger` (the
// accepted autocompletion entries).
class RecordingEditor : public CodeEditor
{
public:
    using CodeEditor::CodeEditor;
    QStringList received;
    void messenger(const QString &text) override { received.append(text); }
};

// Types one character the way a keyboard does (works for Turkish letters too).
inline void typeChar(QWidget *w, QChar ch)
{
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

inline void typeText(QWidget *w, const QString &text)
{
    for (const QChar ch : text)
        typeChar(w, ch);
}

// Of the full scan's entries, those the editor's list offers: an entry whose name (before its
// first "(", blanks made single) holds a blank is a whole line, and offers no word.
inline QStringList wordEntries(const QStringList &entries)
{
    QStringList words;
    for (const QString &entry : entries) {
        const int call = entry.indexOf(QLatin1Char('('));
        if (!(call >= 0 ? entry.left(call) : entry).simplified().contains(QLatin1Char(' ')))
            words << entry;
    }
    return words;
}

// The main window with its own tab set and outline, or ones the test makes when it has none.
struct WindowFixture {
    MainWindow window;
    TabWidget *tabs = nullptr;

    explicit WindowFixture(TabWidget *customTabs = nullptr)
    {
        if (customTabs) {
            tabs = customTabs;
            customTabs->mainWindow = &window;
            customTabs->setParent(&window);
            window.setDocumentTabs(customTabs);
        } else if (window.documentTabs()) {
            tabs = window.documentTabs();
        } else {
            tabs = new TabWidget(&window);
            tabs->setParent(&window);
            window.setDocumentTabs(tabs);
        }
        if (!window.outlineView())
            window.setOutlineView(new CodeView(&window, tabs)); // the window deletes its outline
        tabs->newTab(nullptr, window.outlineView());
    }

    // A new editor of the window, in a new tab that becomes current.
    CodeEditor *addEditor(const QString &text = QString(), const QString &filename = QString())
    {
        auto *editor = new CodeEditor(&window);
        editor->setFile(filename, documentio::DiskState());
        if (!text.isNull())
            editor->setText(text);
        tabs->newTab(editor);
        tabs->setCurrentIndex(tabs->count() - 1);
        return editor;
    }
};
