#pragma once

#include <QString>
#include <QWidget>

#include <memory>

#include "configuration.h"

class QFrame;
class QGridLayout;
class QLabel;
class QVBoxLayout;

// One row of the exam list: the exam icon, the exam's name in bold blue (cut to the row's width)
// above its three-line description (length, start, end), wrapped to 205 pixels. It shows its texts as plain text and
// handles no input, so clicks reach the list. GUI thread only.
class UcSpExamItem : public QWidget
{
    Q_OBJECT
public:
    // Throws ConfigError when the settings give no interface font family or a font size that is
    // not a whole number.
    explicit UcSpExamItem(QWidget *parent = nullptr);
    ~UcSpExamItem() override;

    QWidget *mainWindow = nullptr;  // the parent given at construction; nothing of it is read
    std::unique_ptr<Configuration> c;
    QGridLayout *gridLayout_2 = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *lbl_icon = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lbl_title = nullptr;
    QLabel *lbl_description = nullptr;

    void setupUi(QWidget *uc_sp_recentitem);
    void retranslateUi(QWidget *uc_sp_recentitem);
    // filename: the title; filepath: the description and its tooltip; opendate: not shown.
    void setValue(const QString &filename, const QString &filepath, const QString &opendate = QString());
    // The title as drawn: cut with "…" to the title's width (lbl_title->text() stays whole).
    QString shownTitle() const;
};
