#include "examwindow.h"

#include "examhost.h"

#include <QCloseEvent>

ExamWindow::ExamWindow(ExamHost *parentWindow, const QString &bearer, const nlohmann::ordered_json &record)
    : QWidget(nullptr), parent(parentWindow), token(bearer), questionInfo(record)
{
    if (record.contains("exam_name") && record["exam_name"].is_string())
        lesson = QString::fromStdString(record["exam_name"].get<std::string>());
    setProperty("isStarted", false);
    setWindowTitle(lesson);
}

void ExamWindow::closeEvent(QCloseEvent *event)
{
    if (parent)
        parent->examWindowClosed(this, false);
    event->accept();
}
