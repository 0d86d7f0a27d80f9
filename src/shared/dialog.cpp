/*
 * Places top-level dialogs beside their parent window and asks for a name with which to rename an
 * entry or create a directory. The mode given to the name dialog decides what OK does: a rename
 * goes through accept(), which picks the folder or the file path, and a creation goes to
 * acceptMakeFolder(). Both renames end in renameEntry(), which refuses a taken target. A failed
 * operation is shown in a message box, and the dialog then closes just as it does after success.
 */
#include "dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include <cerrno>
#include <exception>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "customizemessagebox.h"
#include "failure.h"

Dialog::Dialog(QWidget *parent, QObject *textPad)
    : QDialog(nullptr)
{
    // The base gets nullptr, so the window has no Qt parent to delete it; the parent only supplies
    // the position and is kept in mainWindow.
    Q_UNUSED(textPad)
    const QPoint origin = parent ? QPoint(parent->x(), parent->y()) : QPoint();
    // A parent at (50, 30) puts the dialog at (250, 130); without a parent it opens at (200, 100).
    setGeometry(origin.x() + 200, origin.y() + 100, 500, 400);
    setPalette(QPalette());
    mainWindow = parent;
}

fontDialog::fontDialog(QWidget *parent)
    : QWidget(parent)
{
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/headerLogo1.png")));
}

namespace {

// A message box that cannot be shown (a missing style sheet or setting) must not escape the
// slot; the failure is reported with its message and the place that asked for the box.
void showCritical(const QString &message, const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    try {
        CustomizeMessageBox_Ok(message, QMessageBox::Critical);
    } catch (const std::exception &e) {
        // Messages carry tags such as <br>, which the status bar text must not show.
        const QString plain = QTextDocumentFragment::fromHtml(message).toPlainText();
        // The box was the learner's only word of it.
        failure::report(file, line, QStringLiteral("%1 (%2)").arg(plain, QString::fromUtf8(e.what())), plain,
                        failure::Tell::StatusBar);
    }
}

// A rename that never replaces an existing entry; the error text is the system's.
bool renameEntry(const QString &from, const QString &to, QString *error)
{
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to count
    // that name as taken too.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) {
        *error = qt_error_string(EEXIST);
        return false;
    }
    QFile entry(from);
    if (entry.rename(to))
        return true;
    *error = entry.errorString();
    return false;
}

} // namespace

EnterDialog::EnterDialog(QWidget *parent, const QString &fileName, const QString &filePath, bool fileDir,
                         const QVariant &fileInfo, bool rename, const QString &folderPath)
    : QDialog(parent)
    , fileName(fileName)
    , filePath(filePath)
    , fileDir(fileDir)
    , fileInfo(fileInfo)
    , rename(rename)
    , folderPath(folderPath)
{
    initUI();
}

void EnterDialog::initUI()
{
    setModal(true);
    if (rename)
        setWindowTitle(fileDir ? QStringLiteral("Rename Directory") : QStringLiteral("Rename File"));
    else
        setWindowTitle(QStringLiteral("Create Directory"));

    auto *layout = new QVBoxLayout(this);
    label = new QLabel(rename ? fileName : QStringLiteral("in: ") + folderPath, this);
    text = new QLineEdit(this);
    text->setPlaceholderText(QStringLiteral("Enter name"));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(label);
    layout->addWidget(text);
    layout->addWidget(buttonBox);

    if (rename)
        connect(buttonBox, &QDialogButtonBox::accepted, this, &EnterDialog::accept);
    else
        connect(buttonBox, &QDialogButtonBox::accepted, this, &EnterDialog::acceptMakeFolder);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &EnterDialog::onReject);

    // Runs after the label was built, so the label keeps the name as it was passed in, while the
    // rename slots can split the path at '/' alone.
    fileName = checkPath(fileName);
    filePath = checkPath(filePath);
}

QString EnterDialog::checkPath(const QString &path)
{
    QString out = path;
    out.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return out;
}

void EnterDialog::accept()
{
    if (fileDir)
        renameFolder();
    else
        renameFile();
}

void EnterDialog::renameFolder()
{
    // The parent-directory entry is not a folder to rename, so OK only closes the dialog.
    if (label->text() == QLatin1String("..")) {
        close();
        return;
    }
    const QString newName = text->text();
    // With "/a/b/old" and the new name "new", the last slash is at 4, left(4) gives "/a/b" and the
    // target is "/a/b/new".
    const int slash = filePath.lastIndexOf(QLatin1Char('/'));
    const QString target = (slash >= 0 ? filePath.left(slash) : filePath) + QLatin1Char('/') + newName;
    if (newName.isEmpty())
        return; // stays open for another name or Cancel
    QString error;
    // The box text is HTML, so the system's error is escaped before it is joined to it.
    if (!renameEntry(filePath, target, &error))
        showCritical(QStringLiteral("Yol yeniden adlandırılamadı<br><br>") + error.toHtmlEscaped());
    close();
}

void EnterDialog::renameFile()
{
    const QString newName = text->text();
    // The + 1 keeps the slash: "/a/b/old.py" gives "/a/b/". A bare "old.py" gives -1 + 1 = 0,
    // hence an empty folder and a target relative to the current directory.
    const QString folder = filePath.left(filePath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString target = folder + newName;

    // The existence question compares names exactly, letter case included.
    const QStringList entries = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (entries.contains(newName, Qt::CaseSensitive)) {
        // Cleared before the box opens, because clickCancel() sets it through the box's callback
        // and it is read as soon as the call returns.
        m_renameAbandoned = false;
        try {
            CustomizeMessageBox_Yes_No(QStringLiteral("Dosya zaten mevcut <br>Devam etmek istemisiniz?"), {},
                                       [this] { clickCancel(); });
        } catch (const std::exception &e) {
            TALVO_REPORT_TELL(e, QStringLiteral("Dosya zaten mevcut; yeniden adlandırılmadı."), failure::Tell::StatusBar);
            m_renameAbandoned = true; // unanswered: nothing is renamed
        }
        if (m_renameAbandoned) {
            close();
            return;
        }
    }
    QString error;
    if (!renameEntry(filePath, target, &error))
        showCritical(QStringLiteral("Dosya yeniden adlandırılamadı<br>") + error.toHtmlEscaped());
    close();
}

void EnterDialog::acceptMakeFolder()
{
    QString name = text->text();
    // Trailing slashes are trimmed only when the name also starts with one: "/x/" becomes "x",
    // while "x/" stays as typed.
    if (name.startsWith(QLatin1Char('/'))) {
        while (name.startsWith(QLatin1Char('/')))
            name.remove(0, 1);
        while (name.endsWith(QLatin1Char('/')))
            name.chop(1);
    }
    // Nothing is put between the two parts, so folderPath has to end with a slash.
    const QString path = folderPath + name;
    QString error;
#ifdef Q_OS_UNIX
    // Creates one level only, so a name like "x/y" fails when "x" is absent. The process umask
    // narrows the 0777 mode.
    const bool made = ::mkdir(QFile::encodeName(path).constData(), 0777) == 0;
    // errno is read at once, before another call can overwrite it.
    if (!made)
        error = qt_error_string(errno);
#else
    // QDir::mkdir() returns only a bool, so an existing entry is looked for separately to give its
    // own error text.
    const bool made = !QFileInfo::exists(path) && QDir().mkdir(path);
    if (!made)
        error = QFileInfo::exists(path) ? qt_error_string(EEXIST) : QStringLiteral("Dizin oluşturulamadı");
#endif
    if (!made)
        showCritical(QStringLiteral("Dizin oluşturulamadı<br>") + error.toHtmlEscaped());
    close();
}

void EnterDialog::onReject()
{
    close();
}

void EnterDialog::clickCancel()
{
    m_renameAbandoned = true;
}
