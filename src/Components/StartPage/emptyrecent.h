#pragma once

#include <QFont>
#include <QWidget>

#include <memory>

#include "configuration.h"

class QFrame;
class QGridLayout;
class QLabel;

// Shown instead of a recent-files list that has no entry: a picture above a grey, centred
// two-line notice. Built complete; reacts to nothing. Reads its font once, when built.
class UcEmptyRecent : public QWidget
{
    Q_OBJECT
public:
    // Throws ConfigError when the interface font settings are missing or not whole numbers.
    explicit UcEmptyRecent(QWidget *parent = nullptr);
    ~UcEmptyRecent() override;

    QWidget *mainWindow = nullptr;  // the parent given at construction
    std::unique_ptr<Configuration> c;
    QFont font;
    QGridLayout *gridLayout = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *lbl_image = nullptr;
    QLabel *lbl_info = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};
