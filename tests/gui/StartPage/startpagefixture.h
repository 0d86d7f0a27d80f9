#pragma once

// Shared by the start page and recent-files popup tests: settings, store fixtures, clicks on
// list rows and a capture of standard output.

#include <QFile>
#include <QListWidget>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

#include "configuration.h"

struct Setting {
    QString section;
    QString key;
    QString value;
};

// The default settings with a Linux tag, the first-run reset already done, and the overrides.
inline void writeStartSettings(const QList<Setting> &overrides = {})
{
    IniContent ini = Configuration().setStandard();
    ini.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
    ini.set(QStringLiteral("PreferenceRecent"), QStringLiteral("prefrecent"), QStringLiteral("second"));
    for (const Setting &s : overrides)
        ini.set(s.section, s.key, s.value);
    Configuration::writeFile(ini);
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A store file of the given (name, path, date) entries, in the store's own byte form.
inline QByteArray storeBytes(const QList<QStringList> &entries)
{
    QByteArray s = "{\"files\": [";
    for (int i = 0; i < entries.size(); ++i) {
        const QStringList &e = entries.at(i);
        const auto q = [](const QString &t) { return QByteArray("\"") + t.toUtf8() + "\""; };
        s += (i ? ", " : "") + QByteArray("{\"filename\": ") + q(e.at(0)) + ", \"filepath\": " + q(e.at(1))
             + ", \"opendate\": " + q(e.at(2)) + "}";
    }
    return s + "]}";
}

// A real click on a row of a list, as the learner makes it.
inline void clickRow(QListWidget *list, QListWidgetItem *item)
{
    const QRect r = list->visualItemRect(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

inline QListWidgetItem *itemWithPath(QListWidget *list, const QString &path)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toMap().value(QStringLiteral("filepath")).toString() == path)
            return list->item(i);
    return nullptr;
}

// Catches what the code under test prints to standard output.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        m_file.open();
        m_saved = ::dup(STDOUT_FILENO);
        ::dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~StdoutCapture() { restore(); }
    QByteArray text()
    {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stdout);
        ::dup2(m_saved, STDOUT_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};
