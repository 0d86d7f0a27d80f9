// Figures for a 10,000-line Python document in the editor: opening it (text set, help keywords
// marked), rebuilding the autocompletion word list, and one keystroke's full handling
// (text change with marking, key release with the outline, Return with the word list).
// Run: bench_CodeEditor [lines]   (not a test: it prints milliseconds)

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

#include "codeeditor.h"
#include "codeview.h"
#include "configuration.h"
#include "tabwidget.h"
#include "talvo.h"
#include "testhome.h"

namespace {
QString document(int lines)
{
    QString text;
    for (int i = 0; text.count(QLatin1Char('\n')) < lines; ++i) {
        text += QStringLiteral("class Sinif%1:\n").arg(i);
        text += QStringLiteral("    def hesapla_%1(self, değer):\n").arg(i);
        text += QStringLiteral("        # toplamı bul\n");
        text += QStringLiteral("        toplam = 0\n");
        text += QStringLiteral("        for i in range(len(değer)):\n");
        text += QStringLiteral("            toplam += int(değer[i])\n");
        text += QStringLiteral("        if toplam > 10:\n");
        text += QStringLiteral("            print(f\"Sonuç: {toplam}\")\n");
        text += QStringLiteral("        return toplam\n\n");
    }
    return text;
}

double ms(QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    TestHome home;
    IniContent content = Configuration().setStandard();
    content.set(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("xterm"));
    Configuration::writeFile(content);

    MainWindow window;
    if (!window.notebook) {
        window.notebook = new TabWidget(&window);
        window.notebook->setParent(&window);
    }
    if (!window.codeView)
        window.codeView = new CodeView(&window, window.notebook);
    const QString text = document(lines);

    QElapsedTimer t;
    t.start();
    auto *editor = new CodeEditor(&window);
    const double construct = ms(t);
    t.restart();
    editor->setText(text);
    const double open = ms(t);
    window.notebook->newTab(editor);
    t.restart();
    editor->updateAutoComplete();
    const double wordList = ms(t);

    editor->setCursorPosition(lines / 2, 0);
    t.restart();
    QTest::sendKeyEvent(QTest::Press, editor, Qt::Key_unknown, QStringLiteral("ş"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, editor, Qt::Key_unknown, QStringLiteral("ş"), Qt::NoModifier);
    const double keystroke = ms(t);
    t.restart();
    QTest::keyClick(editor, Qt::Key_Return);
    const double returnKey = ms(t);

    std::printf("lines: %d, bytes: %d, marked help words: %d\n", lines, int(text.toUtf8().size()),
                int(editor->wordDict.size()));
    std::printf("construct editor:              %8.1f ms\n", construct);
    std::printf("open (setText + marking x2):   %8.1f ms\n", open);
    std::printf("word-list rebuild:             %8.1f ms\n", wordList);
    std::printf("one letter typed (full):       %8.1f ms\n", keystroke);
    std::printf("Return typed (with word list): %8.1f ms\n", returnKey);
    return 0;
}
