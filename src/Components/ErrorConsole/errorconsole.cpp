/*
 * Lists the diagnostics of one editor in a table and marks the clicked one in that editor's text.
 * add() keeps the list and the editor, then fills the table in list order, so a row number is also
 * an index into the list; Indicator() relies on that to find the diagnostic behind a click.
 * forget() drops list, editor and rows together, while clear() empties just the table.
 * createTable() runs from the constructor and must come first, since the other methods use the
 * table it makes.
 */
#include "errorconsole.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <Qsci/qsciscintilla.h>

#include "programfolder.h"
#include "soundlib.h"

namespace {
const QString headerLineSheet = QStringLiteral("background-color: rgb(248,220,143);");
const QString headerSectionSheet = QStringLiteral("QHeaderView::section {\n"
                                                  "    background-color: lightgray;\n"
                                                  "    color: black;\n"
                                                  "    padding-left: 4px;\n"
                                                  "    border: 1px solid #ffffff;\n"
                                                  "    font-weight: bold;\n"
                                                  "}");
constexpr int kErrorIndicator = 1; // indicator 0 is the editor's help-keyword marking
}

// --- ConsoleCloseButton -----------------------------------------------------------------

ConsoleCloseButton::ConsoleCloseButton(QWidget *parent)
    : QPushButton(parent), parentdir(ErrorConsole::programFolder())
{
    setIcon(QIcon(parentdir + QStringLiteral("/images/close-hover.png")));
}

void ConsoleCloseButton::enterEvent(QEvent *)
{
    setIcon(QIcon(parentdir + QStringLiteral("/images/close.png")));
}

void ConsoleCloseButton::leaveEvent(QEvent *)
{
    setIcon(QIcon(parentdir + QStringLiteral("/images/close-hover.png")));
}

// --- ErrorConsole -----------------------------------------------------------------------

ErrorConsole::ErrorConsole()
    : QWidget(nullptr)
{
    playSound = [](const QString &path) { playsoundAsync(path); };
    createTable();
}

QString ErrorConsole::programFolder()
{
    return QDir::toNativeSeparators(programfolder::path());
}

QString ErrorConsole::severityPicture(const QString &severity)
{
    if (severity == QLatin1String("error") || severity == QLatin1String("runtime error"))
        return QStringLiteral("/images/error.png");
    if (severity == QLatin1String("warning"))
        return QStringLiteral("/images/warning.png");
    // Any other word, an empty one or "Error" with a capital included, ends up here.
    return QStringLiteral("/images/close-hover.png");
}

QString ErrorConsole::displayFileName(const QString &file)
{
    QStringList segments;
    for (const QString &s : file.split(QRegExp(QStringLiteral("[/\\\\]")))) {
        // Doubled or trailing separators give empty parts: "a//b.py/" still yields "b.py".
        if (s.isEmpty() || s == QLatin1String("."))
            continue;
        segments.append(s);
    }
    // Nothing is left of "/" or "\", which give an empty text, nor of "" or "./", which give ".".
    if (segments.isEmpty()) {
        const bool rooted = file.startsWith(QLatin1Char('/')) || file.startsWith(QLatin1Char('\\'));
        return rooted ? QString() : QStringLiteral(".");
    }
    return segments.last();
}

QString ErrorConsole::cellMessage(const QString &message)
{
    if (message.size() <= kMaxCellChars)
        return message;
    // Only the cell's text is cut; the diagnostic keeps its whole message. A text of exactly 20000
    // characters passes unchanged, one of 20001 loses its last character and gains the "…" line.
    return message.left(kMaxCellChars) + QStringLiteral("\n…");
}

void ErrorConsole::createTable()
{
    // The settings are read before any widget is created, so a throw here leaves no parentless
    // widget behind.
    QFont font;
    font.setFamily(c.getEditorFont());
    font.setPointSize(c.getEditorFontSize());

    auto *header = new QLineEdit;
    header->setFont(font);
    header->setText(QStringLiteral("  Hata Listesi"));
    header->setReadOnly(true);
    header->setStyleSheet(headerLineSheet);

    closeButton = new ConsoleCloseButton;
    closeButton->setStyleSheet(headerLineSheet);
    closeButton->setIconSize(QSize(23, 18));
    closeButton->setText(QString());
    closeButton->setCheckable(true);
    closeButton->setDefault(false);
    closeButton->setAutoDefault(false);
    closeButton->setMouseTracking(true);

    auto *headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->addWidget(header);
    headerRow->addWidget(closeButton);
    headerRow->setSpacing(0);

    tableWidget = new QTableWidget;
    tableWidget->setFont(font);
    tableWidget->setColumnCount(4);
    tableWidget->verticalHeader()->setVisible(false);
    tableWidget->setWordWrap(true);
    tableWidget->setTextElideMode(Qt::ElideNone);
    tableWidget->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Hata Mesajı"), QStringLiteral("Dosya"), QStringLiteral("Satır")});
    for (int column = 1; column <= 3; ++column)
        tableWidget->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignLeft);
    tableWidget->horizontalHeader()->setStyleSheet(headerSectionSheet);
    tableWidget->horizontalHeader()->setFont(font);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Caps the height a long wrapped message can give its row.
    tableWidget->verticalHeader()->setMaximumSectionSize(300);
    tableWidget->horizontalHeader()->setMinimumWidth(20);
    tableWidget->setColumnWidth(0, 10);
    tableWidget->setColumnWidth(3, 45);
    tableWidget->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    tableWidget->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    tableWidget->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    tableWidget->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Fixed);
    // The rows are filled before the list's pane opens and its layout settles; a message wraps to
    // the width its column has when the learner reads it, not to the width it had then.
    connect(tableWidget->horizontalHeader(), &QHeaderView::sectionResized, tableWidget,
            [this] { tableWidget->resizeRowsToContents(); });

    // A click in any column counts; Indicator() ignores the column.
    connect(tableWidget, &QTableWidget::cellClicked, this, [this](int row, int column) { Indicator(row, column); });

    // The widgets above were made without a parent; setLayout() makes the panel their owner.
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(headerRow);
    layout->addWidget(tableWidget);
    setLayout(layout);
}

void ErrorConsole::add(const DiagnosticList &message_, QsciScintilla *textPad_, bool sound)
{
    message = message_;
    textPad = textPad_;
    // Without this, the end of an earlier editor could remove rows that were added later with no
    // editor. On the first call there is no connection yet and nothing happens.
    disconnect(m_editorGone);
    // Rows of an editor that went are nobody's: its tab closed, however it closed.
    if (textPad_)
        m_editorGone = connect(textPad_, &QObject::destroyed, this, [this] {
            // The QPointer is already null when destroyed() is emitted, so this holds unless
            // another editor has been listed since. forget(nullptr) then matches the null pointer.
            if (textPad.isNull())
                forget(nullptr);
        });
    // Going through zero rows also drops the selection of the old list.
    clear();
    // A null list counts as an empty one: the table stays empty, but the sound is still played if
    // asked for.
    const int count = message ? int(message->size()) : 0;
    tableWidget->setRowCount(count);
    const QString folder = programFolder();
    // One icon per picture, so that each image file is read once and not once per row.
    QHash<QString, QIcon> icons;
    for (int i = 0; i < count; ++i) {
        const Diagnostic &r = message->at(std::size_t(i));
        auto *icon = new QTableWidgetItem;
        const QString picture = severityPicture(r.severity);
        auto known = icons.find(picture);
        if (known == icons.end())
            known = icons.insert(picture, QIcon(folder + picture));
        icon->setIcon(*known);
        tableWidget->setItem(i, 0, icon);
        tableWidget->setItem(i, 1, new QTableWidgetItem(cellMessage(r.message)));
        tableWidget->setItem(i, 2, new QTableWidgetItem(displayFileName(r.file)));
        tableWidget->setItem(i, 3, new QTableWidgetItem(QString::number(qint64(r.start.line) + 1)));
    }
    tableWidget->resizeRowsToContents();
    // Calling an empty std::function would throw, hence the second test.
    if (sound && playSound)
        playSound(folder + QStringLiteral("/Data/Sounds/error.mp3"));
}

void ErrorConsole::addCmdMessage(const DiagnosticList &message_, QsciScintilla *textPad_)
{
    add(message_, textPad_, true);
}

void ErrorConsole::forget(QsciScintilla *editor)
{
    // Another editor's rows stay while that editor lives. Once the listed editor is gone, any
    // argument clears the list.
    if (!message || (textPad.data() != editor && !textPad.isNull()))
        return;
    disconnect(m_editorGone);
    message.reset();
    textPad = nullptr;
    clear();
}

void ErrorConsole::clear()
{
    // Removes the rows with their items but keeps the columns and their labels. The list and the
    // editor stay stored.
    tableWidget->setRowCount(0);
}

void ErrorConsole::Indicator(int row, int)
{
    QsciScintilla *editor = textPad.data();
    // The list can be reset while its rows are still on show, so the row is checked against the
    // list and not the table.
    if (!editor || !message || row < 0 || row >= int(message->size()))
        return;
    // Removes the mark of the previous click, so that one diagnostic is marked at a time.
    textPadClear(editor);
    const Diagnostic &d = message->at(std::size_t(row));
    const int S = d.start.line;
    const int L = d.end.line;
    editor->setCursorPosition(S, 0);
    // An indicator's style belongs to the editor, and each list may bring another one, so it is
    // defined again on every click.
    editor->indicatorDefine(QsciScintilla::ThickCompositionIndicator, kErrorIndicator);
    editor->setIndicatorForegroundColor(QColor(QStringLiteral("#ff0000")), kErrorIndicator);
    editor->fillIndicatorRange(S, 0, L, editor->lineLength(L) - 1, kErrorIndicator);
}

void ErrorConsole::textPadClear(QsciScintilla *editor)
{
    if (!editor)
        return;
    // Even an empty document has one line, so n - 1 does not go below 0.
    const int n = editor->lines();
    editor->clearIndicatorRange(0, 0, n - 1, editor->lineLength(n - 1), kErrorIndicator);
}

void ErrorConsole::closeTab(QsciScintilla *editor)
{
    // Accepts null, and an editor that is not the listed one. The rows stay; removing them is the
    // work of forget().
    textPadClear(editor);
    tableWidget->selectionModel()->clearSelection();
}
