#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <utility>

#include "configuration.h"

class QFrame;
class QGridLayout;
class QLabel;
class QVBoxLayout;

// The form of a list row for a file or an exam: an icon, the name in bold above a word-wrapped
// description, and for files the date beside them. It shows the texts it is given unchanged, as
// plain text, and handles no input, so clicks reach the list. The subclasses (the start page's
// and the history popup's recent rows, the exam row) give it their sizes, names and colours.
// GUI thread only.
class ItemRow : public QWidget
{
    Q_OBJECT
public:
    ~ItemRow() override;

    QWidget *mainWindow = nullptr; // the parent given at construction: the window of the list
    std::unique_ptr<Configuration> c;
    QGridLayout *gridLayout_2 = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *lbl_icon = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lbl_title = nullptr;
    QLabel *lbl_description = nullptr;
    QLabel *lbl_date = nullptr; // none in a row without a date

    void retranslateUi(QWidget *form);
    // filename: the title; filepath: the description and its tooltip; opendate: the date, where
    // the row shows one.
    void setValue(const QString &filename, const QString &filepath, const QString &opendate = QString());
    // The title as drawn: in a row whose title is cut to its width, with "…" (lbl_title->text()
    // stays whole).
    QString shownTitle() const;

protected:
    enum class Date {
        None,    // no date label
        Start,   // exactly 152 wide, at least 30 high
        History, // fixed width 110, no height limits, in the text's colour
    };
    // What tells the rows apart.
    struct Look {
        // The names: of the form, of the placeholder texts' translation context, of the icon's
        // resource, of the title and of the description.
        Look(QString formName, QString context, QString icon, QSize iconSize, QString titleName,
             QString descriptionName)
            : formName(std::move(formName)), context(std::move(context)), icon(std::move(icon)), iconSize(iconSize),
              titleName(std::move(titleName)), descriptionName(std::move(descriptionName))
        {
        }
        QString formName;
        QString context;
        QString icon;
        QSize iconSize;
        QString titleName;
        QString descriptionName;
        int titleSize = 0;
        int textSize = 0;
        QString titleSheet; // empty: none
        QString textSheet;
        bool elidedTitle = false; // one line cut with "…" to the row's width, never widening it
        int descriptionMaxWidth = 0;
        bool descriptionFixed = false; // fixed width instead of a limit
        bool descriptionLeft = false;  // aligned left in its column
        bool tooltipLineBreaks = false; // a markup-looking tooltip keeps its line breaks
        Date date = Date::Start;
    };
    // The object names, translation context and icon of a recent-file row; its sizes are the
    // caller's.
    static Look recentLook();
    // Reads the settings (Configuration) and registers the icons' resources.
    explicit ItemRow(QWidget *parent);
    void setupUi(QWidget *form, const Look &look);

private:
    QString m_context;
    bool m_tooltipLineBreaks = false;
};
