#include <QApplication>
#include <QTimer>

#include "talvoresources.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    talvoInitResources();
    QTimer::singleShot(2000, &app, &QCoreApplication::quit);
    return app.exec();
}
