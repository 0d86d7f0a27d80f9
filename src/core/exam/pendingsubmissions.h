#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

// The exam answers whose submission failed when their time had ended, kept so that the learner
// can send them from the exam list once the service is back: one JSON file, a list of objects
// {exam_id, exam_name, answer, log, key}, rewritten whole (atomically) on every change.
//
//   PendingSubmissions pending;                  // Config/pending_exams.json of the program folder
//   pending.add({id, name, answerPath, logPath}, error);
//   for (const auto &e : pending.entries()) ...; pending.remove(e.examId, error);
class PendingSubmissions
{
public:
    struct Entry {
        nlohmann::ordered_json examId; // as the record had it
        QString examName;
        QString answerPath;
        QString logPath;
        QByteArray actionKey; // the last sending's key while its reply never came; else empty
    };

    explicit PendingSubmissions(QString file = defaultPath());
    static QString defaultPath();
    QString file() const { return m_file; }

    // The kept answers in the order they were kept; none for a missing or unreadable file.
    QList<Entry> entries() const;
    // Keeps e, in place of an entry of the same exam_id. False with the reason.
    bool add(const Entry &e, QString &error);
    // Drops the entry of that exam_id (none is no failure). False with the reason.
    bool remove(const nlohmann::ordered_json &examId, QString &error);

private:
    bool write(const QList<Entry> &entries, QString &error);
    QString m_file;
};
