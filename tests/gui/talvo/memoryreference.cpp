// The reference of bench_Memory's large file: the editor library (QScintilla with its Python
// lexer) in the smallest Qt program that shows a file in it, as another program would. Shows the
// file named on the command line (UTF-8), or an empty editor without one, until it is closed.
// Its widgets draw without OpenGL, as the program's do until its first web page.
#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <Qsci/qscilexerpython.h>
#include <Qsci/qsciscintilla.h>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    QsciScintilla editor;
    QsciLexerPython lexer;
    editor.setLexer(&lexer);
    editor.setUtf8(true);
    QString title = QStringLiteral("memoryreference");
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (!file.open(QIODevice::ReadOnly))
            return 2;
        editor.setText(QString::fromUtf8(file.readAll()));
        title = QFileInfo(file).absoluteFilePath();
    }
    editor.setWindowTitle(title);
    editor.resize(1600, 900);
    editor.show();
    return app.exec();
}
