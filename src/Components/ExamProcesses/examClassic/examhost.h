#pragma once

class QWidget;

// What the exam window needs of the main window that opened it.
class ExamHost
{
public:
    virtual ~ExamHost() = default;
    // Refreshes the exam list and badge with the current token; may throw (the caller reports).
    virtual void refreshExamImage() = 0;
    // The exam window is closing; keepOpenExam is true while its submission is still pending.
    virtual void examWindowClosed(QWidget *window, bool keepOpenExam) = 0;
};
