#pragma once

#include <QString>

// What the toolbars ask of the main window: the operations their actions run and the activity
// log that each action reports to first. The main window implements it; each operation checks
// and reports its own failures, and none returns anything the toolbars read.
class MainWindowOps
{
public:
    virtual ~MainWindowOps() = default;

    virtual void newFile() = 0;
    virtual void closeFile() = 0;
    virtual bool open(bool starter = false, const QString &getPath = QString()) = 0;
    virtual void history() = 0;
    virtual bool save() = 0;
    virtual bool saveAs() = 0;
    virtual void onPrint() = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual void zoomIn() = 0;
    virtual void zoomOut() = 0;
    virtual void onSearch() = 0;
    virtual void interpreter() = 0;
    virtual void showSettings() = 0;
    virtual void showPackage() = 0;
    virtual void sendCloud() = 0;
    virtual void installCloud() = 0;
    virtual void sendTeacher() = 0;
    virtual void talvoBox() = 0;
    virtual void showLicense() = 0;
    virtual void showHelp() = 0;
    virtual void log_messenger(const QString &some_info) = 0;
};
