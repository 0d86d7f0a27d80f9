#include "talvo.h"

#include <QStatusBar>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    statusBar = QMainWindow::statusBar();
    statusBar->setObjectName(QStringLiteral("mainStatusBar"));
}

MainWindow::~MainWindow() = default;

void MainWindow::refresh(CodeEditor *)
{
}

bool MainWindow::save()
{
    return false;
}
