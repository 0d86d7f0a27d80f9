#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWidget>

#include <memory>
#include <optional>

#include "configuration.h"
#include "helpreference.h"
#include "helptitles.h"

class QResizeEvent;
class QStackedWidget;
class QWebEngineView;

// The web page of a help view: navigations go only to local files inside the help folder.
class HelpPage : public QWebEnginePage
{
    Q_OBJECT
public:
    HelpPage(const QString &helpFolder, QObject *parent = nullptr);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    QString m_helpFolder;
};

// The one page of the help-page dialog: a web view on a help reference's page, scrolled to its
// anchor. A reference that names no page inside the help folder loads nothing.
class TanimSayfasi : public QWidget
{
    Q_OBJECT
public:
    // dosyaAdi is a help reference ("page.html#anchor"). Throws ConfigError for missing settings.
    explicit TanimSayfasi(const QString &dosyaAdi);

    QWebEngineView *view = nullptr;
    Configuration c;
    QUrl url; // what the view was given; empty when nothing could be loaded

    // The view's fixed height follows the page; it must not become the page's minimum, or the
    // dialog could never be made smaller again.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

// The help-page dialog, opened by a help title (a value of the process-wide table). Parentless,
// titled "Yardım Menüsü"; built hidden, the caller sets its flags and sizes and runs exec().
class TreeHelpDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TreeHelpDialog(const QString &dosyaAdi);
    // The dialog on a help reference itself: a chat link that names a page of the help folder
    // rather than a topic's title.
    static std::unique_ptr<TreeHelpDialog> forReference(const QString &reference);

    // The first reference whose title equals val exactly; none when no entry has it.
    static std::optional<QString> getKey(const QString &val);

    QStackedWidget *pagesWidget = nullptr;
    TanimSayfasi *page = nullptr;

    // Before it shows, the sizes its caller set are limited to the screen's free area.
    void setVisible(bool visible) override;

private:
    struct ByReference {};
    TreeHelpDialog(const QString &reference, ByReference);
    void build(const QString &reference);
};
