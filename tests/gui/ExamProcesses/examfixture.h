#pragma once

#include <QDir>
#include <QMessageBox>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

#include "configuration.h"
#include "documentio.h"
#include "examhost.h"
#include "examwindow.h"
#include "serviceprocess.h"
#include "testhome.h"

// The main window's Run button, exam icon and avatar, global, as the program shows them on a
// 1366 x 768 screen under openbox (the window's frame puts them 20 px lower).
inline const QRect kMainRun(1180, 42, 55, 55);
inline const QRect kMainExamIcon(1241, 42, 55, 55);
inline const QRect kMainAvatar(1302, 42, 55, 55);

// The main window as the exam window sees it: one tab set with one editor.
class FakeHost : public ExamHost
{
public:
    int tabs = 1;
    int current = 0;
    // The first editor (current 0) and a second one (current 1); an editor that is reset has gone.
    std::optional<QString> text = QString();
    QString fileName;
    documentio::DiskState disk; // what the exam told of its write
    std::unique_ptr<QObject> editor = std::make_unique<QObject>();
    std::optional<QString> otherText = QString();
    QString otherFileName;
    std::unique_ptr<QObject> otherEditor = std::make_unique<QObject>();
    bool openExamSet = true;
    QWidget *activeExamWindow = nullptr;
    int refreshes = 0;
    QStringList events; // "refresh", "closed", "clearOpenExam" in order
    QList<QRect> keepClear; // the main window's buttons on the screen

    void refreshExamImage() override
    {
        ++refreshes;
        events << QStringLiteral("refresh");
    }
    void examWindowClosed(QWidget *window, bool keepOpenExam) override
    {
        if (activeExamWindow == window)
            activeExamWindow = nullptr;
        if (!keepOpenExam)
            openExamSet = false;
        events << QStringLiteral("closed");
    }
    int editorTabCount() const override { return tabs; }
    int currentEditorIndex() const override { return current; }
    std::optional<QString> currentEditorText() const override { return current == 1 ? otherText : text; }
    QObject *currentEditor() const override
    {
        if (!currentEditorText())
            return nullptr;
        return current == 1 ? otherEditor.get() : editor.get();
    }
    std::optional<QString> editorText(const QObject *e) const override
    {
        if (e && e == editor.get())
            return text;
        if (e && e == otherEditor.get())
            return otherText;
        return std::nullopt;
    }
    QString editorFileName(const QObject *e) const override
    {
        return e && e == editor.get() ? fileName : e && e == otherEditor.get() ? otherFileName : QString();
    }
    void examWroteEditorFile(QObject *e, const QString &path, const documentio::DiskState &state) override
    {
        if (e == editor.get()) {
            fileName = path;
            disk = state;
        } else if (e == otherEditor.get()) {
            otherFileName = path;
        }
    }
    QList<QRect> keepClearAreas() const override { return keepClear; }
    documentio::DiskState editorDiskState(const QObject *e) const override
    {
        return e && e == editor.get() ? disk : documentio::DiskState();
    }
    QString token; // the learner's token now; empty: none
    QString currentToken() const override { return token; }
    void clearOpenExam() override
    {
        openExamSet = false;
        events << QStringLiteral("clearOpenExam");
    }
};

// What the window asked and told, with the answers given in order (none left: "Hayır").
struct ScriptedDialogs {
    struct Told {
        QString text;
        QMessageBox::Icon icon;
    };
    QStringList asked;
    QList<Told> told;
    QList<std::function<bool()>> answers;
    std::function<void()> onTell;

    void install(ExamWindow *w)
    {
        w->dialogs.ask = [this](const QString &m) {
            asked << m;
            if (answers.isEmpty())
                return false;
            return answers.takeFirst()();
        };
        w->dialogs.tell = [this](const QString &m, QMessageBox::Icon icon) {
            told.append({m, icon});
            if (onTell)
                onTell();
        };
    }
    void answer(bool yes) { answers << [yes] { return yes; }; }
};

// A private program folder whose settings point at a bundled service in its test mode, and a
// learner's home with its documents folder.
struct ExamFixture {
    TestHome home;
    ServiceProcess service;
    QTemporaryDir learner;
    QByteArray oldHome;

    bool setUp()
    {
        if (!home.isValid() || !service.start())
            return false;
        IniContent ini = Configuration().setStandard();
        ini.addSection(QStringLiteral("WebService"));
        ini.set(QStringLiteral("WebService"), QStringLiteral("base_url"), service.baseUrl());
        Configuration::writeFile(ini);
        oldHome = qgetenv("HOME");
        qputenv("HOME", learner.path().toLocal8Bit());
        qputenv("LC_ALL", "C.UTF-8");
        return QDir().mkpath(learner.filePath(QStringLiteral("Documents")));
    }
    ~ExamFixture() { qputenv("HOME", oldHome); }

    QString logFolder() const { return home.file(QStringLiteral("Log/ExamLogs")); }
    QStringList logFiles() const { return QDir(logFolder()).entryList(QDir::Files); }
    // The learner's box folder by the program's one rule (xdg-user-dir, else HOME's documents).
    QString boxFolder() const { return documentio::documentsFolder(QStringLiteral("Linux")).path + QStringLiteral("/TalvoKutu"); }

    QList<ServiceProcess::Recorded> requestsTo(const QByteArray &path)
    {
        QList<ServiceProcess::Recorded> out;
        for (const ServiceProcess::Recorded &r : service.requests())
            if (r.target == "/api/v1/user/" + path || (path.endsWith('/') && r.target.startsWith("/api/v1/user/" + path)))
                out << r;
        return out;
    }
    int finishRequests()
    {
        int n = 0;
        for (const ServiceProcess::Recorded &r : requestsTo("student/exams"))
            n += r.body.contains("finish_exam_id") ? 1 : 0;
        return n;
    }
};

inline nlohmann::ordered_json examRecord(const QString &name, const nlohmann::ordered_json &minutes, int id = 7)
{
    nlohmann::ordered_json r;
    r["exam_id"] = id;
    r["exam_name"] = name.toStdString();
    r["exam_time"] = minutes;
    r["start_date"] = "2024-03-05 10:00:00";
    r["due_date"] = "2099-03-05 10:00:00";
    r["started_at"] = nullptr;
    return r;
}

// A 2 x 1 PNG as a data URL.
inline QByteArray pngDataUrl()
{
    return "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAIAAAB7QOjdAAAADUlEQVR4nGP4zwAE/wEHAAH/4iOeWQAAAABJRU5ErkJggg==";
}

inline QByteArray startReply(int images)
{
    QByteArray medias = "[";
    for (int i = 0; i < images; ++i)
        medias += (i ? "," : "") + QByteArray("{\"file_name\":\"s") + QByteArray::number(i) + ".png\"}";
    medias += "]";
    return R"({"ok":true,"result":{"data":{"exam":{"exam_name":"Döngüler"},"question":{"id":5,)"
           R"("question":"Bir <i>döngü</i> yazınız.","medias":)" + medias + "}}}}";
}
