/*
 * Gives a test its own database file, empty chat tables and a list that catches the reports. The
 * constructor swaps the report sink and the destructor puts the old one back, so fixtures must end
 * in reverse order of creation. A test fills the file first and loads it afterwards, since nothing
 * here calls the loader.
 */
#pragma once

// A private program folder with a chat database built from SQL text, for the chat tests.
#include "chatdata.h"
#include "chatreport.h"
#include "sqlitedb.h"
#include "testhome.h"

#include <QDir>
#include <QStringList>

#include <memory>

// No constraint ties QuestionId to Questions, so a script may insert an answer whose question
// doesn't exist.
inline const char *chatSchema()
{
    return "CREATE TABLE Questions(Id INTEGER PRIMARY KEY, Question TEXT);"
           "CREATE TABLE Answers(Id INTEGER PRIMARY KEY, QuestionId INTEGER, Answer TEXT);"
           "CREATE TABLE Reflections(ReflectionKey TEXT, ReflectionValue TEXT);"
           "CREATE TABLE Dialogs(Id INTEGER PRIMARY KEY, Dialog TEXT, DialogKeyword TEXT);"
           "CREATE TABLE StaticMessages(MessageName TEXT, MessageValue TEXT);";
}

class ChatFixture
{
public:
    ChatFixture() : m_home(false)
    {
        QDir().mkpath(m_home.file(QStringLiteral("Config")));
        chat::clearChatTables();
        m_oldSink = chat::setReportSink([this](const QString &line) { reports.append(line); });
    }
    ~ChatFixture()
    {
        // The sink holds this; left installed, it would append to a destroyed list.
        chat::setReportSink(m_oldSink);
        chat::clearChatTables();
    }

    QString dbPath() const { return m_home.file(QStringLiteral("Config/chatbot-database.db")); }
    // Creates the database with the schema (unless withSchema is false) and runs sql on it.
    void build(const QString &sql, bool withSchema = true)
    {
        // The schema has no IF NOT EXISTS, so a second build on the same file needs withSchema
        // false.
        SqliteDb db(dbPath(), SqliteDb::Mode::ReadWriteCreate);
        if (withSchema)
            db.execScript(QString::fromUtf8(chatSchema()));
        if (!sql.isEmpty())
            db.execScript(sql);
    }
    void exec(const QString &sql, const QVariantList &params)
    {
        SqliteDb db(dbPath(), SqliteDb::Mode::ReadWriteCreate);
        db.exec(sql, params);
    }
    void addDialog(int id, const QString &script, const QString &keywords)
    {
        exec(QStringLiteral("INSERT INTO Dialogs(Id, Dialog, DialogKeyword) VALUES(?, ?, ?)"), {id, script, keywords});
    }

    TestHome &home() { return m_home; }
    QStringList reports;

private:
    TestHome m_home;
    chat::ReportSink m_oldSink;
};
