#pragma once

#include <QString>
#include <QWidget>

#include <memory>

#include "configuration.h"

class QFrame;
class QGridLayout;
class QLabel;
class QVBoxLayout;

// The shared form of the two recent-file rows: an icon, the name in bold above the path, and the
// date. It shows the texts it is given unchanged, as plain text, and reacts to no input.
class RecentItemRow : public QWidget
{
    Q_OBJECT
public:
    ~RecentItemRow() override;

    QWidget *mainWindow = nullptr;  // the parent given at construction: the window of the list
    std::unique_ptr<Configuration> c;
    QGridLayout *gridLayout_2 = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *lbl_icon = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lbl_title = nullptr;
    QLabel *lbl_description = nullptr;
    QLabel *lbl_date = nullptr;

    void retranslateUi(QWidget *form);
    void setValue(const QString &filename, const QString &filepath, const QString &opendate);

protected:
    // Sizes and colours that tell the two rows apart.
    struct Look {
        int titleSize = 0;
        int textSize = 0;
        QString titleSheet;          // empty: none
        QString textSheet;
        int descriptionMaxWidth = 0;
        bool descriptionFixed = false;  // fixed width instead of a limit
        bool historyDate = false;       // fixed width 110, no height limits; else 152 wide, 30 high
    };
    explicit RecentItemRow(QWidget *parent);
    void setupUi(QWidget *form, const Look &look);
};

// The row of the start page's recent list; its sizes follow the interface font size.
class UcSpRecentItem : public RecentItemRow
{
    Q_OBJECT
public:
    // Throws ConfigError when the interface font settings are missing or not whole numbers.
    explicit UcSpRecentItem(QWidget *parent = nullptr);
};
