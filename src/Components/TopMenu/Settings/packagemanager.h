#pragma once

#include "webrequest.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

#include "configuration.h"
#include "dialog.h"
#include "packagedocument.h"
#include "pipcommand.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextEdit;

// What the package manager knows: the installed packages of the latest listing and the package
// looked up last. The looked-up package's facts are kept apart from the installed names, so no
// package name can stand for a fact.
struct PackageDict {
    QMap<QString, QString> installed; // normal name (packages::normalize) → installed version
    bool isInstalled = false;         // whether the package looked up is installed
    QString jsonPage;                 // "Json page": the index's JSON document of it
    QString pypiPage;                 // "PyPI page": its project page
    std::optional<packages::PackageFacts> facts;
};

// The package manager "Paket Yöneticisi": the packages of the learner's interpreter (the one
// [Python] interpreter setting, also used for running programs), a lookup of one package at the
// package index ([PackageIndex] base_url) and its install, update or removal with
// "<interpreter> -m pip".
//
// Threads: the dialog and its widgets belong to the GUI thread. The listing at opening and each
// install, update or removal run on worker threads of their own, which touch no widget and
// report through the class signals, delivered queued in the order sent. The lookup and the
// re-listing after a change wait on the GUI thread (without an event loop). The dialog lives
// until its last worker has ended: the opener calls releaseWhenDone() after exec() instead of
// deleting it, so a result box still shows after the dialog has closed.
class PMDialog : public Dialog
{
    Q_OBJECT
public:
    // Throws ConfigError when the interface font settings are missing or malformed.
    explicit PMDialog(QWidget *parent = nullptr, QObject *textPad = nullptr);
    ~PMDialog() override;

    void initUI();
    void center();
    void closeDialog(); // ends the dialog with result 1

    // Button states.
    void _searcLineChange();
    void _btnVersion();
    void _btnClicked();
    void _btnChanged();

    // Installed packages and the search.
    std::optional<PackageDict> _setInstructıonPage();
    void _listItemClicked();
    void _searchQuery(QLineEdit *query);
    void _updateList(const QString &text, bool isDwn);
    void _packageNotFound();

    // The lookup: the index is asked off the window's thread (the dialog locked and saying so
    // meanwhile); `then` gets whether the package's facts were shown, once the answer came.
    void _fetchPackageData(std::function<void(bool)> then = {});
    // Whether a lookup's answer is awaited.
    bool lookingUp() const { return m_lookup != 0; }
    void _writeData(bool isInstalled);

    // Install, update, removal.
    void _downloadPackage();
    void _updatePackage();
    void _uninstallPackage();
    void _setDescText(const QString &text);
    void block();
    void noneBlock();
    void _messages(int err, const QString &text);

    // Deletes the dialog once no worker started from it runs (at once when none does).
    void releaseWhenDone();
    // Workers of every package manager still running; waitForWorkers blocks until they end (the
    // last resort when the application object goes).
    static int runningWorkers();
    static void waitForWorkers();
    // The program's end: the installers get `boundMs` to finish, then are stopped (terminated,
    // killed after pip::kStopGraceMs) and waited for. True when none still runs.
    static bool endWorkers(int boundMs);

    Configuration c;
    QPointer<QObject> textPad; // kept, not used
    QString baseAddress;       // the package index base address, no trailing "/"
    QString baseUrl;           // baseAddress + "/pypi/"
    QList<QPair<QByteArray, QByteArray>> headers;

    QTextEdit *Description_line = nullptr;
    QLineEdit *Search_line = nullptr;
    QPushButton *Search_button = nullptr;
    QPushButton *Download_button = nullptr;
    QComboBox *Version_list = nullptr;
    QPushButton *Update_button = nullptr;
    QListWidget *List_line = nullptr;

    PackageDict dPackageDict;
    std::optional<PackageDict> prev_dPackageDict;
    bool btnIsUninstall = false;
    QString dwnVersion;

signals:
    void outSignal(const QString &text);
    void okSignal(const QString &text, bool isDwn);
    void _messagesSignal(int err, const QString &text);
    void _updateSignal();
    void _listSignal(const pip::PackageList &entries);

private:
    void fillList(const pip::PackageList &entries, PackageDict &dict);
    void listArrived(const pip::PackageList &entries);
    QListWidgetItem *findListed(const QString &name) const;
    void prepareLookup(const QString &name, bool installed);
    // Worker bodies, on their own threads.
    void download_command(bool update, const QString &name, const QString &version);
    void uninstall_command(const QString &name);
    void reportFailure(const pip::RunResult &result, int err, const QString &message);
    void startWorker(std::function<void()> body);
    void workerEnded();
    void showBox(const QString &text, int icon);

    QString m_interpreter;
    QString m_lookupName; // the name the current lookup was asked for
    unsigned m_lookup = 0; // the serial of the lookup awaited; 0 for none
    // An operation's result box that waits for the lookup that follows the operation.
    std::function<void()> m_afterLookup;
    unsigned m_lookupSerial = 0;
    // Reads the index's answer into the dialog; false (told) when it holds no package.
    bool takeLookup(const webrequest::Reply &reply, const QString &notSent);
    int m_preselected = -1; // the version the last lookup chose in Version_list
    int m_workers = 0;
    bool m_released = false;
};
