#pragma once

#include <QWidget>

#include <memory>

#include "configuration.h"

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// One row of the start actions: an icon, a bold title above a one-line description. It reacts to
// no input; the list or the start page handles clicks. Reads its fonts once, when built.
class UcSpMenuItem : public QWidget
{
    Q_OBJECT
public:
    // Throws ConfigError when the interface font settings are missing or not whole numbers.
    explicit UcSpMenuItem(QWidget *parent = nullptr);
    ~UcSpMenuItem() override;

    std::unique_ptr<Configuration> c;
    QWidget *mainWindow = nullptr;  // the parent given at construction
    QHBoxLayout *horizontalLayout = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *lbl_icon = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lbl_title = nullptr;
    QLabel *lbl_description = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
    // The icon (a resource path; one that names no image leaves the cell empty), title and text.
    void setValue(const QString &menuName, const QString &description, const QString &icon);
};
