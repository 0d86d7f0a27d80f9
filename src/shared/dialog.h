#pragma once

#include <QDialog>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// Base of the settings, package-manager, help and about dialogs: always a top-level window of
// its own (never a Qt child of the main window, so closing the main window leaves it alive),
// first placed at the parent's frame position + (200, 100), 500 × 400, with the default palette.
// Subclasses set their own title, icon, size, position and modality.
class Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog(QWidget *parent = nullptr, QObject *textPad = nullptr);

    QPointer<QWidget> mainWindow; // the widget passed as parent, for the subclasses
};

// A hidden widget that parents the system font chooser, so the chooser carries the header logo.
class fontDialog : public QWidget
{
    Q_OBJECT
public:
    explicit fontDialog(QWidget *parent = nullptr);
};

// A modal prompt for one name: renames a file or a folder, or creates a folder inside
// folderPath. Failures show in the styled message boxes; the outcome shows in the file system
// only, and the dialog ends by closing itself. All work is synchronous on the GUI thread.
class EnterDialog : public QDialog
{
    Q_OBJECT
public:
    EnterDialog(QWidget *parent, const QString &fileName, const QString &filePath, bool fileDir,
                const QVariant &fileInfo, bool rename = true, const QString &folderPath = QString());

    void initUI();
    static QString checkPath(const QString &path);

    QString fileName;
    QString filePath;
    bool fileDir = false;
    QVariant fileInfo; // kept, never consulted
    bool rename = true;
    QString folderPath;

    QLabel *label = nullptr;
    QLineEdit *text = nullptr;
    QDialogButtonBox *buttonBox = nullptr;

public slots:
    // The rename; it closes the dialog instead of setting an accepted result.
    void accept() override;
    void acceptMakeFolder();
    void onReject();
    void clickCancel();

private:
    void renameFolder();
    void renameFile();

    bool m_renameAbandoned = false;
};
