/*
 * Shows one help page in a dialog of its own. A title is first turned into a reference, or a
 * reference is taken directly, and both ways meet in build(), which creates the page widget. That
 * widget resolves the reference against the help folder and loads it through a web page that
 * refuses to leave the folder.
 */
#include "treehelpdialog.h"

#include <QIcon>
#include <QResizeEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "screenfit.h"

HelpPage::HelpPage(const QString &helpFolder, QObject *parent)
    : QWebEnginePage(parent)
    , m_helpFolder(helpFolder)
{
}

bool HelpPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool)
{
    return helpref::isInsideHelpFolder(m_helpFolder, url);
}

TanimSayfasi::TanimSayfasi(const QString &dosyaAdi)
{
    auto *layout = new QVBoxLayout();
    view = new QWebEngineView();
    const QString folder = c.getHomeDir() + c.getHtmlHelpPath(QStringLiteral("html_help_path"));
    // The view is the page's parent, so the two are destroyed together.
    view->setPage(new HelpPage(folder, view));
    const helpref::Target target = helpref::resolve(folder, dosyaAdi);
    if (target.ok) {
        url = target.url;
        view->load(url);
    }
    // No margins: the view takes the page's full height, so the layout asks for no more than
    // the page has (with margins every resize asked for more and the window grew without end).
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    layout->addStretch(1);
    setLayout(layout);
}

QSize TanimSayfasi::minimumSizeHint() const
{
    // The width hint is kept and only the height is dropped: at a height of 700 the view is fixed
    // at 700, yet the hint still says 0.
    return QSize(QWidget::minimumSizeHint().width(), 0);
}

void TanimSayfasi::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    view->setFixedHeight(height());
}

TreeHelpDialog::TreeHelpDialog(const QString &dosyaAdi)
    : QDialog(nullptr)
{
    // An unknown title becomes an empty reference, so the dialog is still built.
    build(getKey(dosyaAdi).value_or(QString()));
}

TreeHelpDialog::TreeHelpDialog(const QString &reference, ByReference)
    : QDialog(nullptr)
{
    build(reference);
}

std::unique_ptr<TreeHelpDialog> TreeHelpDialog::forReference(const QString &reference)
{
    // Plain new is needed because the tagged constructor is private and std::make_unique could not
    // call it.
    return std::unique_ptr<TreeHelpDialog>(new TreeHelpDialog(reference, ByReference()));
}

void TreeHelpDialog::build(const QString &reference)
{
    setWindowTitle(QStringLiteral("Yardım Menüsü"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/helpwinIcon.png")));
    auto *layout = new QVBoxLayout();
    setLayout(layout);
    setModal(false);
    pagesWidget = new QStackedWidget();
    page = new TanimSayfasi(reference);
    pagesWidget->addWidget(page);
    layout->addWidget(pagesWidget);
    // Escape closes it even while the page has the keyboard.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QDialog::reject);
}

void TreeHelpDialog::setVisible(bool visible)
{
    // Fits the window only on the change from hidden to visible, so a repeated show keeps the size
    // it has by then.
    if (visible && !isVisible())
        screenfit::fit(this, size(), minimumSize());
    QDialog::setVisible(visible);
}

std::optional<QString> TreeHelpDialog::getKey(const QString &val)
{
    return treehelp::getKey(val);
}
