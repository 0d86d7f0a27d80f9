#pragma once

#include <QString>
#include <QWidget>

#include <memory>

#include "configuration.h"

class Backend;
class ExamWindow;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWebChannel;
class QWebEngineView;
class QuestionPage;

// The frameless, translucent widget base of the exam window.
class ShadowWindow : public QWidget
{
    Q_OBJECT
public:
    ShadowWindow();
};

// The widgets of the exam window and their build.
class UI_Exam
{
public:
    void setupUi(ExamWindow *Exam);
    void retranslateUi(ExamWindow *Exam);

    // The text of the button that loads the question again.
    static const QString reloadText;

    QVBoxLayout *verticalLayout = nullptr;
    QWidget *titleBar = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *title_label = nullptr;
    QPushButton *maxBtn = nullptr;
    QPushButton *closeBtn = nullptr;
    QStackedWidget *centerStackedWidget = nullptr;
    QWidget *examPage = nullptr;
    QWebEngineView *textQuestionHtmlView = nullptr;
    QuestionPage *questionPage = nullptr;
    QPushButton *startExamBtn = nullptr;
    QPushButton *sendExamBtn = nullptr;
    QPushButton *reloadQuestionBtn = nullptr; // shown while a start could not reach the service
    QPushButton *stopReloadBtn = nullptr; // "Vazgeç", shown while the question asked again is awaited
    QLabel *timerLabel = nullptr;
    QWidget *statusBarExam = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *ipInfo = nullptr;
    QWebChannel *channel = nullptr;
    Backend *backend = nullptr;
    std::unique_ptr<Configuration> c;
};
