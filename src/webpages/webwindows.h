#pragma once

#include "webpages.h"

// The web windows themselves: the classes of the help and exam components behind the
// WebPages interface. Linked into the web module (and into tests that link the windows in).
class WebWindows : public WebPages
{
public:
    // The one object of the process.
    static WebPages *instance();

    void execLicense(QWidget *parent) override;
    void execHelp(QWidget *parent) override;
    void execPage(QWidget *parent, const QUrl &url) override;
    std::unique_ptr<QDialog> helpPageDialog(const QString &title) override;
    std::unique_ptr<QDialog> helpPageDialogForReference(const QString &reference) override;
    QWidget *examWindow(ExamHost *host, const QString &token, const nlohmann::ordered_json &record) override;
    QString examLesson(const QWidget *window) const override;
    bool endExamForClose(QWidget *window) override;
};
