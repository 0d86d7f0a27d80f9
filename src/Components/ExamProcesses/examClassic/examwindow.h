#pragma once

#include <QString>
#include <QWidget>
#include <nlohmann/json.hpp>

class ExamHost;

// The top-level window in which the learner takes one timed exam.
class ExamWindow : public QWidget
{
    Q_OBJECT
public:
    ExamWindow(ExamHost *parent, const QString &token, const nlohmann::ordered_json &questionInfo);

    ExamHost *parent;
    QString token;
    nlohmann::ordered_json questionInfo;
    QString lesson;
    bool isStarted = false;

protected:
    void closeEvent(QCloseEvent *event) override;
};
