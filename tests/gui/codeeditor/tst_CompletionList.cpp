// The editor's autocompletion list against the editor library's own list: the same keys typed
// into an editor with each list must show the same entries, select the same one, put the list in
// the same place at the same size, and leave the same text and the same reports.

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexer.h>

#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "completionlist.h"
#include "editorfixture.h"
#include "loggingqsciapis.h"
#include "talvoresources.h"

namespace {

// What the learner sees after a key.
struct Seen {
    bool shown = false;
    QStringList entries;
    int selected = -1;
    QRect place; // the list's frame, from the view's origin on the screen
    QString text;
    int line = 0;
    int index = 0;

    QString describe() const
    {
        QString s = QStringLiteral("text %1 caret %2:%3").arg(text.toHtmlEscaped()).arg(line).arg(index);
        if (!shown)
            return s + QStringLiteral(", no list");
        return s + QStringLiteral(", list at %1,%2 %3x%4, row %5 of [%6]")
                       .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height()).arg(selected)
                       .arg(entries.mid(0, 8).join(QStringLiteral(" | ")) + (entries.size() > 8 ? QStringLiteral(" ...") : QString()));
    }
    bool operator==(const Seen &o) const
    {
        return shown == o.shown && entries == o.entries && selected == o.selected && place == o.place
               && text == o.text && line == o.line && index == o.index;
    }
};

QPoint viewOrigin(QsciScintilla *editor)
{
    QWidget *view = editor->viewport();
    return view->mapToGlobal(view->pos());
}

Seen seenWithOwnList(CodeEditor *editor)
{
    Seen s;
    s.text = editor->text();
    editor->getCursorPosition(&s.line, &s.index);
    const auto lists = editor->findChildren<CompletionList *>();
    if (!editor->isListActive() || lists.size() != 1 || !lists.first()->isVisible())
        return s;
    CompletionList *list = lists.first();
    s.shown = true;
    for (const completionwords::Entry &e : list->entries())
        s.entries.append(e.text);
    s.selected = list->selectedRow();
    s.place = QRect(list->pos() - viewOrigin(editor), list->size());
    return s;
}

Seen seenWithLibraryList(CodeEditor *editor)
{
    Seen s;
    s.text = editor->text();
    editor->getCursorPosition(&s.line, &s.index);
    if (!static_cast<QsciScintilla *>(editor)->isListActive())
        return s;
    for (QListWidget *list : editor->findChildren<QListWidget *>()) {
        if (!list->isVisible())
            continue;
        s.shown = true;
        for (int i = 0; i < list->count(); ++i)
            s.entries.append(list->item(i)->text());
        s.selected = list->currentRow();
        s.place = QRect(list->pos() - viewOrigin(editor), list->size());
    }
    return s;
}

// Keys as text: characters, and {Name} for the others.
void press(QWidget *w, const QString &keys)
{
    static const QMap<QString, QPair<int, Qt::KeyboardModifiers>> named = {
        {"Down", {Qt::Key_Down, Qt::NoModifier}},     {"Up", {Qt::Key_Up, Qt::NoModifier}},
        {"PgDn", {Qt::Key_PageDown, Qt::NoModifier}}, {"PgUp", {Qt::Key_PageUp, Qt::NoModifier}},
        {"Home", {Qt::Key_Home, Qt::NoModifier}},     {"End", {Qt::Key_End, Qt::NoModifier}},
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},       {"BackTab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"Return", {Qt::Key_Return, Qt::NoModifier}}, {"Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"Esc", {Qt::Key_Escape, Qt::NoModifier}},    {"BS", {Qt::Key_Backspace, Qt::NoModifier}},
        {"Left", {Qt::Key_Left, Qt::NoModifier}},     {"Right", {Qt::Key_Right, Qt::NoModifier}},
        {"Del", {Qt::Key_Delete, Qt::NoModifier}},    {"Shift", {Qt::Key_Shift, Qt::ShiftModifier}},
    };
    const auto it = named.find(keys);
    if (it != named.end()) {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key(it->first), QString(), it->second);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key(it->first), QString(), it->second);
    } else {
        typeText(w, keys);
    }
}

QStringList keysOf(const QString &script)
{
    QStringList keys;
    for (int i = 0; i < script.size(); ++i) {
        if (script.at(i) == QLatin1Char('{')) {
            const int end = script.indexOf(QLatin1Char('}'), i);
            keys.append(script.mid(i + 1, end - i - 1));
            i = end;
        } else {
            keys.append(script.at(i));
        }
    }
    return keys;
}

// An editor in `window` showing `text`, its word list ready, shown with the keyboard focus and
// the caret at (line, index); none when the word list or the window did not come.
RecordingEditor *openEditor(QWidget &window, const QString &text, int line, int index, int windowTop = 0)
{
    auto *editor = new RecordingEditor(&window);
    editor->setGeometry(0, 0, 520, 300);
    window.resize(520, 300);
    window.move(0, windowTop);
    editor->setText(text);
    editor->updateAutoComplete();
    QSignalSpy prepared(editor->autocomplete.data(), &QsciAPIs::apiPreparationFinished);
    if (!prepared.wait(10000))
        return nullptr;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    editor->setFocus();
    editor->setCursorPosition(line, index);
    QCoreApplication::processEvents();
    return editor;
}

// The library's list looks its entries up in the lexer's word list, which the editor no longer
// fills (its entries are in its word index): a word list with the full scan's entries of the text
// as it is now that offer words, made the lexer's. False when it did not get ready.
bool fillLibraryList(CodeEditor *editor)
{
    auto *apis = new LoggingQsciAPIs(editor->lexer());
    for (const QString &entry : wordEntries(CodeEditor::wordListEntries(editor->keywords, editor->text())))
        apis->add(entry);
    QSignalSpy prepared(apis, &QsciAPIs::apiPreparationFinished);
    apis->prepare();
    if (!prepared.wait(10000))
        return false;
    editor->lexer()->setAPIs(apis);
    return true;
}

} // namespace

class tst_CompletionList : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> m_home;

    struct Run {
        QVector<Seen> seen;
        QStringList reports;
    };

    // Types the script into a new editor showing `text` with the caret at (line, index), in a
    // window at `windowTop`; with the library's list when `library`.
    static Run type(bool library, const QString &text, int line, int index, int windowTop, const QString &script)
    {
        Run run;
        QWidget window;
        RecordingEditor *editor = openEditor(window, text, line, index, windowTop);
        if (!editor)
            return run;
        QPointer<QsciAbstractAPIs> libraryList;
        if (library) {
            // The library's own handling of typed characters, with its own list.
            QObject::disconnect(editor, &QsciScintillaBase::SCN_CHARADDED, editor, nullptr);
            QObject::connect(editor, SIGNAL(SCN_CHARADDED(int)), editor, SLOT(handleCharAdded(int)));
            if (!fillLibraryList(editor))
                return run;
            libraryList = editor->lexer()->apis();
        }
        for (const QString &key : keysOf(script)) {
            press(editor, key);
            QCoreApplication::processEvents();
            // Return rebuilds the word list: the library's is filled anew from the text.
            if (library && editor->lexer()->apis() != libraryList.data()) {
                if (!fillLibraryList(editor))
                    return run;
                libraryList = editor->lexer()->apis();
            }
            run.seen.append(library ? seenWithLibraryList(editor) : seenWithOwnList(editor));
        }
        run.reports = editor->received;
        return run;
    }

private slots:
    void initTestCase() { talvoInitResources(); }

    void init()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(writeSettings());
    }
    void cleanup() { m_home.reset(); }

    void sameAsTheLibraryList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("windowTop");
        QTest::addColumn<QString>("script");

        const QString names = QStringLiteral("print_it = 1\nprimary = 2\nprinter_name = 3\n\n");
        QTest::newRow("a word typed letter by letter") << names << 3 << 0 << 0 << "printe";
        QTest::newRow("moved and accepted with Tab") << names << 3 << 0 << 0 << "pri{Down}{Down}{Up}{Tab}";
        QTest::newRow("accepted with Return") << names << 3 << 0 << 0 << "prim{Return}x";
        QTest::newRow("keypad Enter") << names << 3 << 0 << 0 << "prim{Enter}";
        QTest::newRow("Escape, then more letters") << names << 3 << 0 << 0 << "pri{Esc}n";
        QTest::newRow("Backspace") << names << 3 << 0 << 0 << "prin{BS}t{BS}{BS}";
        QTest::newRow("a blank ends it") << names << 3 << 0 << 0 << "pri x";
        QTest::newRow("caret moved") << names << 3 << 0 << 0 << "pri{Left}{Right}n";
        QTest::newRow("word movement") << names << 3 << 0 << 0 << "pri{Home}{End}";
        QTest::newRow("back-tab") << names << 3 << 0 << 0 << "    pri{BackTab}";
        QTest::newRow("no entry for the word") << names << 3 << 0 << 0 << "prz";
        QTest::newRow("digits") << names << 3 << 0 << 0 << "1 x1 p1";
        QTest::newRow("a call tip") << names << 3 << 0 << 0 << "print(pri";
        QTest::newRow("keywords") << names << 3 << 0 << 0 << "wh{Tab} as";
        QTest::newRow("keys that leave it open") << names << 3 << 0 << 0 << "pri{Del}n{Shift}t";
        QTest::newRow("upper case") << QStringLiteral("Toplam = 1\nTOPLAM = 2\ntoplam = 3\n\n") << 3 << 0 << 0 << "To{Tab} TO t";
        QTest::newRow("underscores") << names << 3 << 0 << 0 << "__i";
        QTest::newRow("after a dot") << QStringLiteral("import os\nos.path.join(a, b)\nos.getcwd()\n\n") << 3 << 0 << 0
                                     << "os.p{Tab} os.g";

        QString many;
        for (int i = 0; i < 90; ++i)
            many += QStringLiteral("ad%1%2 = %3\n").arg(QString(i % 7 + 1, QLatin1Char('x'))).arg(i).arg(i);
        many += QStringLiteral("adım_uzun_bir_ad = 0\n\n");
        QTest::newRow("a long list") << many << 91 << 0 << 0 << "ad{PgDn}{PgDn}{Down}{End}{Up}{Home}{PgUp}{Down}{Tab}";
        QTest::newRow("a long list narrowed") << many << 91 << 0 << 0 << "adx";

        QString lower = names;
        for (int i = 0; i < 20; ++i)
            lower += QStringLiteral("\n");
        QTest::newRow("near the screen's bottom") << lower << 21 << 0 << 330 << "pri";
        QTest::newRow("near the view's right edge")
            << QStringLiteral("primary = 1\n") + QString(60, QLatin1Char(' ')) + QStringLiteral("\n") << 1 << 60 << 0
            << "pri{Tab}";
    }

    void sameAsTheLibraryList()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(int, index);
        QFETCH(int, windowTop);
        QFETCH(QString, script);
        const Run library = type(true, text, line, index, windowTop, script);
        const Run own = type(false, text, line, index, windowTop, script);
        const QStringList keys = keysOf(script);
        QCOMPARE(library.seen.size(), keys.size());
        QCOMPARE(own.seen.size(), keys.size());
        bool listShown = false;
        for (int i = 0; i < keys.size(); ++i) {
            listShown = listShown || library.seen.at(i).shown;
            QVERIFY2(own.seen.at(i) == library.seen.at(i),
                     qPrintable(QStringLiteral("after key %1 (%2):\n  library: %3\n  own:     %4")
                                    .arg(i).arg(keys.at(i), library.seen.at(i).describe(), own.seen.at(i).describe())));
        }
        QVERIFY2(listShown || QTest::currentDataTag() == QByteArray("digits"), "the scenario never opened a list");
        QCOMPARE(own.reports, library.reports);
    }

    // The library's list took a letter beyond ASCII for the end of a word: after "değe" it offered
    // the words starting with "e" (and Tab made "değelif"). Turkish words are words.
    void turkishWordsAreWords_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("accepted");
        QTest::newRow("değe") << QStringLiteral("değe") << QStringLiteral("değer");
        QTest::newRow("deği") << QStringLiteral("deği") << QStringLiteral("değişken");
        QTest::newRow("a word's first letter") << QStringLiteral("ç") << QStringLiteral("çıktı");
        QTest::newRow("öğ") << QStringLiteral("öğ") << QStringLiteral("öğrenci");
        QTest::newRow("after a dot") << QStringLiteral("kayıt.ş") << QStringLiteral("kayıt.şehir");
    }

    void turkishWordsAreWords()
    {
        QFETCH(QString, typed);
        QFETCH(QString, accepted);
        QWidget window;
        RecordingEditor *editor = openEditor(
            window, QStringLiteral("değer = 1\ndeğişken = 2\nelma = 3\nçıktı = 4\nöğrenci = 5\nkayıt.şehir = 6\n\n"), 6, 0);
        QVERIFY(editor);
        typeText(editor, typed);
        QVERIFY(editor->isListActive());
        const QByteArray word = typed.mid(typed.lastIndexOf(QLatin1Char('.')) + 1).toUtf8();
        const CompletionList *list = editor->findChild<CompletionList *>();
        QVERIFY(list && list->count() > 0);
        for (const completionwords::Entry &e : list->entries())
            QVERIFY2(e.bytes().startsWith(word), e.text.toUtf8().constData());
        press(editor, QStringLiteral("Tab"));
        QCOMPARE(editor->text(6), accepted + QLatin1Char('\n'));
    }

    // Every row is drawn with its picture; the number after an entry's "?" is never shown: a word
    // ending in a digit, or holding a "?" and a digit of its own, keeps its text.
    void rowsShowThePictureNotItsNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("a word ending in a digit")
            << QStringLiteral("satır1 = 1\nsatırlar = [satır1]\n\n") << QStringLiteral("sat")
            << QStringList{QStringLiteral("satır1"), QStringLiteral("satırlar")};
        QTest::newRow("a word with a question mark")
            << QStringLiteral("print(\"Kaç?1\", \"Kaçak\")\n\n") << QStringLiteral("Ka")
            << QStringList{QStringLiteral("Kaç?1"), QStringLiteral("Kaçak")};
    }

    void rowsShowThePictureNotItsNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        QWidget window;
        RecordingEditor *editor = openEditor(window, text, text.count(QLatin1Char('\n')) - 1, 0);
        QVERIFY(editor);
        typeText(editor, typed);
        QVERIFY(editor->isListActive());
        const CompletionList *list = editor->findChild<CompletionList *>();
        QVERIFY(list && list->isVisible());
        QStringList shown;
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            const QModelIndex index = list->model()->index(r, 0);
            const QString row = index.data(Qt::DisplayRole).toString().trimmed();
            shown.append(row);
            const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
            QVERIFY2(!icon.isNull(), qPrintable(row));
        }
        for (const QString &row : rows)
            QVERIFY2(shown.contains(row), qPrintable(shown.join(QStringLiteral(" | "))));
        // The picture is drawn where a row starts (the second: the first is drawn selected).
        const QImage drawn = list->viewport()->grab().toImage();
        const QRect first = list->visualRect(list->model()->index(1, 0));
        bool red = false;
        for (int x = first.left(); x < first.left() + 16 && !red; ++x) {
            for (int y = first.top(); y <= first.bottom() && !red; ++y) {
                const QColor c = drawn.pixelColor(x * drawn.width() / list->viewport()->width(),
                                                  y * drawn.height() / list->viewport()->height());
                red = c.red() > 150 && c.green() < 90 && c.blue() < 90;
            }
        }
        QVERIFY2(red, "no picture at the start of a row");
    }

    // The point of the editor's own list: one window for every word, not one per letter.
    void oneWindowForEveryWord()
    {
        QWidget window;
        RecordingEditor *editor = openEditor(window, QStringLiteral("toplam = 1\nsayac = 2\n\n"), 2, 0);
        QVERIFY(editor);
        typeText(editor, QStringLiteral("to"));
        QVERIFY(editor->isListActive());
        const auto lists = editor->findChildren<CompletionList *>();
        QCOMPARE(lists.size(), 1);
        QPointer<CompletionList> list = lists.first();
        const int windows = QApplication::topLevelWidgets().size();
        press(editor, QStringLiteral("Tab"));
        typeText(editor, QStringLiteral(" + sa"));
        QVERIFY(editor->isListActive());
        QCOMPARE(editor->findChildren<CompletionList *>(), QList<CompletionList *>{list.data()});
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(editor->received.size(), 1);
        QVERIFY2(editor->received.first().startsWith(QStringLiteral("Autocomplete: toplam")), qPrintable(editor->received.first()));
        // Closed when the editor loses the focus or is hidden.
        editor->clearFocus();
        QVERIFY(!editor->isListActive());
        QVERIFY(!list->isVisible());
        typeText(editor, QStringLiteral("y"));
        QVERIFY(editor->isListActive());
        window.hide();
        QVERIFY(!editor->isListActive());
        QVERIFY(!list->isVisible());
    }

    // Return on a word typed whole breaks the line: it does not stay on the line and join the next
    // statement to it ("y = satırz = 3"), whichever row the list stands on. The word is whole when
    // it is an entry of the list (one that sorts below a longer word too, as "sayi" below "sayi2")
    // or a name of the file (one too short for the list, as "ad"). On a word typed in part it still
    // takes the list's choice, and so do Tab and a row chosen by the keys.
    void returnAfterAWholeWordBreaksTheLine_data()
    {
        QTest::addColumn<QString>("words");    // the file's lines before the line typed on
        QTest::addColumn<QString>("typed");    // typed on an empty line; {Name} for the other keys
        QTest::addColumn<QString>("expected"); // the editor's text from that line on
        const QString satir = QStringLiteral("satır = 1\nsatırlar = [satır]\nkayıt.şehir = 2\nx = 0\n");
        QTest::newRow("a word typed whole") << satir << QStringLiteral("y = satır{Return}z = 3") << QStringLiteral("y = satır\nz = 3\n");
        QTest::newRow("keypad Enter") << satir << QStringLiteral("y = satır{Enter}z = 3") << QStringLiteral("y = satır\nz = 3\n");
        QTest::newRow("in a block: the indent follows")
            << satir << QStringLiteral("if x:{Return}y = satır{Return}z = 3") << QStringLiteral("if x:\n%1y = satır\n%1z = 3\n");
        QTest::newRow("after a dot") << satir << QStringLiteral("a = kayıt.şehir{Return}b = 1") << QStringLiteral("a = kayıt.şehir\nb = 1\n");
        QTest::newRow("a word typed in part is completed")
            << satir << QStringLiteral("y = satırl{Return}z") << QStringLiteral("y = satırlarz\n");
        QTest::newRow("another row chosen") << satir << QStringLiteral("y = satır{Down}{Return}z") << QStringLiteral("y = satırlarz\n");
        QTest::newRow("Tab on the whole word") << satir << QStringLiteral("y = satır{Tab}z") << QStringLiteral("y = satırz\n");

        // A longer word that sorts above it in the list (a digit sorts before the entry's end).
        const QString sayi = QStringLiteral("sayi2 = 0\nsayi = 1\n");
        QTest::newRow("a longer word above it") << sayi << QStringLiteral("y = sayi{Return}z = 3") << QStringLiteral("y = sayi\nz = 3\n");
        QTest::newRow("a longer word above it, in a block")
            << sayi << QStringLiteral("if x:{Return}y = sayi{Return}z = 3") << QStringLiteral("if x:\n%1y = sayi\n%1z = 3\n");
        QTest::newRow("a longer word above it, chosen by the keys")
            << sayi << QStringLiteral("y = sayi{Down}{Up}{Return}z") << QStringLiteral("y = sayi2z\n");
        QTest::newRow("a longer word above it, the other row clicked")
            << sayi << QStringLiteral("y = sayi{Click2}{Return}z") << QStringLiteral("y = sayiz\n");
        QTest::newRow("a longer word above it, typed in part")
            << QStringLiteral("sayi2 = 0\nsayilar = 1\n") << QStringLiteral("y = sayi{Return}z") << QStringLiteral("y = sayi2z\n");
        QTest::newRow("ğ and ü, a longer word above it")
            << QStringLiteral("güğ1 = 0\ngüğ = 1\n") << QStringLiteral("y = güğ{Return}z = 3") << QStringLiteral("y = güğ\nz = 3\n");
        QTest::newRow("ı and ş, a longer word above it")
            << QStringLiteral("ışık2 = 0\nışık = 1\n") << QStringLiteral("y = ışık{Return}z = 3") << QStringLiteral("y = ışık\nz = 3\n");
        QTest::newRow("ö and ç, a longer word below it")
            << QStringLiteral("öçü = 0\nöçüler = 1\n") << QStringLiteral("y = öçü{Return}z = 3") << QStringLiteral("y = öçü\nz = 3\n");

        // Too short for the list: a name of the file all the same.
        const QString ad = QStringLiteral("adlar = []\nad = 'x'\n");
        QTest::newRow("a short name") << ad << QStringLiteral("y = ad{Return}z = 3") << QStringLiteral("y = ad\nz = 3\n");
        QTest::newRow("a short name, chosen by the keys")
            << ad << QStringLiteral("y = ad{Down}{Up}{Return}z") << QStringLiteral("y = adlarz\n");
        QTest::newRow("a short word typed in part")
            << QStringLiteral("adlar = []\n") << QStringLiteral("y = ad{Return}z") << QStringLiteral("y = adlarz\n");
        QTest::newRow("a short name of ş")
            << QStringLiteral("şubat = 2\nşu = 1\n") << QStringLiteral("y = şu{Return}z = 3") << QStringLiteral("y = şu\nz = 3\n");
        QTest::newRow("a short name of İ")
            << QStringLiteral("İller = []\nİl = 'x'\n") << QStringLiteral("y = İl{Return}z = 3") << QStringLiteral("y = İl\nz = 3\n");
        QTest::newRow("a short name inside another is no name")
            << QStringLiteral("adlar = []\nyadlar = 1\n") << QStringLiteral("y = ad{Return}z") << QStringLiteral("y = adlarz\n");
    }
    void returnAfterAWholeWordBreaksTheLine()
    {
        QFETCH(QString, words);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QWidget window;
        const QString text = words + QStringLiteral("\n");
        RecordingEditor *editor = openEditor(window, text, text.count(QLatin1Char('\n')) - 1, 0);
        QVERIFY(editor);
        bool listSeen = false;
        for (const QString &key : keysOf(typed)) {
            if (key.size() > 1)
                listSeen = listSeen || editor->isListActive();
            if (key.startsWith(QLatin1String("Click"))) {
                // A row of the list clicked once (from 1), as the mouse selects it.
                auto *list = editor->findChild<CompletionList *>();
                QVERIFY(list && list->isVisible());
                const QRect row = list->visualRect(list->model()->index(key.mid(5).toInt() - 1, 0));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
            } else if (key.size() == 1) {
                typeText(editor, key);
            } else {
                press(editor, key);
            }
            QCoreApplication::processEvents();
        }
        QVERIFY2(listSeen, "the list was not open on the word");
        // %1: one step of indentation, as the editor's settings give it.
        const int step = editor->indentationWidth() > 0 ? editor->indentationWidth() : editor->tabWidth();
        QCOMPARE(editor->text().mid(text.size() - 1), expected.arg(QString(step, QLatin1Char(' '))));
    }

    // The list offers words: a line such as "satır = 1" is no entry "satır 1", nor is a line of
    // several words, and a "def" or "class" line gives its name only.
    void entriesAreWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("an assignment") << QStringLiteral("satır = 1\nsatırlar = [satır]\n\n") << QStringLiteral("sat")
                                       << QStringList{QStringLiteral("satır"), QStringLiteral("satırlar")};
        QTest::newRow("a call") << QStringLiteral("cevap = input(\"Kaç?\")\n\n") << QStringLiteral("ce")
                                << QStringList{QStringLiteral("cevap")};
        // Its name comes twice, as the editor library's list gave it: from the "def" line and as a word.
        QTest::newRow("a def line") << QStringLiteral("def hesapla(a, b):\n    return a\n\n") << QStringLiteral("hes")
                                    << QStringList{QStringLiteral("hesapla "), QStringLiteral("hesapla")};
        QTest::newRow("a class line") << QStringLiteral("class Undefined:\n    pass\n\n") << QStringLiteral("cla")
                                      << QStringList{QStringLiteral("class")};
    }
    void entriesAreWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        QWidget window;
        RecordingEditor *editor = openEditor(window, text, text.count(QLatin1Char('\n')) - 1, 0);
        QVERIFY(editor);
        typeText(editor, typed);
        QVERIFY(editor->isListActive());
        const CompletionList *list = editor->findChild<CompletionList *>();
        QVERIFY(list && list->isVisible());
        QStringList shown;
        for (const completionwords::Entry &e : list->entries())
            shown << e.text;
        QVERIFY2(shown == rows, qPrintable(shown.join(QStringLiteral(" | "))));
    }

    void acceptedEntryIsUndoneInOneStep()
    {
        QWidget window;
        RecordingEditor *editor = openEditor(window, QStringLiteral("toplam = 1\n\n"), 1, 0);
        QVERIFY(editor);
        typeText(editor, QStringLiteral("top"));
        QVERIFY(editor->isListActive());
        press(editor, QStringLiteral("Tab"));
        QCOMPARE(editor->text(1), QStringLiteral("toplam\n"));
        editor->undo();
        QCOMPARE(editor->text(1), QStringLiteral("top\n"));
    }

    // The text changed while the list is shown, by something other than its keys: the word's
    // place follows what went in or out before it, and a key that accepts replaces that word or,
    // once the word's start is gone or the caret stands elsewhere, acts as without the list.
    void aChangeElsewhereWhileTheListIsShown_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("insertion on an earlier line") << 0 << "Tab" << "# şu\ntoplam = 1\ntoplam\nş\n";
        QTest::newRow("insertion before the word") << 1 << "Tab" << "toplam = 1\nx = toplam\nş\n";
        QTest::newRow("deletion on an earlier line") << 2 << "Return" << "1\ntoplam\nş\n";
        QTest::newRow("deletion over the word's start") << 3 << "Return" << "toplam = op\n\nş\n";
        QTest::newRow("caret put on another line") << 4 << "Return" << "toplam = 1\ntop\nş\n\n";
    }
    void aChangeElsewhereWhileTheListIsShown()
    {
        QFETCH(int, change);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QWidget window;
        RecordingEditor *editor = openEditor(window, QStringLiteral("toplam = 1\n\nş\n"), 1, 0);
        QVERIFY(editor);
        typeText(editor, QStringLiteral("top"));
        QVERIFY(editor->isListActive());
        switch (change) {
        case 0: editor->insertAt(QStringLiteral("# şu\n"), 0, 0); break;
        case 1: editor->insertAt(QStringLiteral("x = "), 1, 0); break;
        // The caret goes back after the word once the selection is gone.
        case 2: editor->setSelection(0, 0, 0, 9); editor->removeSelectedText(); editor->setCursorPosition(1, 3); break;
        case 3: editor->setSelection(0, 9, 1, 1); editor->removeSelectedText(); editor->setCursorPosition(0, 11); break;
        default: editor->setCursorPosition(2, 1); break;
        }
        QCOMPARE(editor->isListActive(), change != 3);
        press(editor, key);
        QCOMPARE(editor->text(), expected);
        QVERIFY(!editor->isListActive());
    }

    void doubleClickAccepts()
    {
        QWidget window;
        RecordingEditor *editor = openEditor(window, QStringLiteral("toplam = 1\ntopla = 2\n\n"), 2, 0);
        QVERIFY(editor);
        typeText(editor, QStringLiteral("topl"));
        QVERIFY(editor->isListActive());
        CompletionList *list = editor->findChild<CompletionList *>();
        QVERIFY(list);
        int row = -1;
        for (int i = 0; i < list->count(); ++i) {
            if (list->entries().at(i).text == QLatin1String("toplam"))
                row = i;
        }
        QVERIFY(row >= 0);
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QVERIFY(list->viewport()->rect().contains(cell.center()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(editor->text(2), QStringLiteral("toplam\n"));
        QVERIFY(!editor->isListActive());
        QCOMPARE(editor->received, QStringList{QStringLiteral("Autocomplete: toplam")});
    }

    // A long list is laid out as far as it is seen, not whole at every refill; every entry can
    // still be picked: by the keys, by a word matched far down, by scrolling to its end.
    void aLongListIsLaidOutAsItIsSeen()
    {
        QVector<completionwords::Entry> entries;
        for (int i = 0; i < 100000; ++i) {
            completionwords::Entry e;
            e.text = QStringLiteral("ad_%1").arg(i, 6, 10, QLatin1Char('0'));
            e.value = e.text.toUtf8();
            e.image = 1;
            entries.append(e);
        }
        QWidget editor;
        CompletionList list(&editor);
        const auto shownAt = [&](int row) { return list.model()->index(row, 0).data().toString(); };
        list.setEntries(entries, {});
        list.setGeometry(10, 10, 200, 100);
        list.show();
        QCOMPARE(list.count(), 100000);
        QVERIFY2(list.model()->rowCount() < 5000, qPrintable(QString::number(list.model()->rowCount())));
        list.selectRow(0);
        list.moveSelection(5000);
        QCOMPARE(list.selectedRow(), 5000);
        QCOMPARE(shownAt(5000), QStringLiteral("ad_005000"));
        list.selectRow(99999);
        QCOMPARE(list.selectedRow(), 99999);
        QCOMPARE(shownAt(99999), QStringLiteral("ad_099999"));
        QTRY_VERIFY(list.viewport()->rect().intersects(list.visualRect(list.currentIndex())));
        // Refilled, then scrolled down to its end.
        list.setEntries(entries, {});
        QScrollBar *bar = list.verticalScrollBar();
        for (int i = 0; i < 200 && list.model()->rowCount() < 100000; ++i) {
            bar->setValue(bar->maximum());
            QTest::qWait(5);
        }
        QCOMPARE(list.model()->rowCount(), 100000);
        QCOMPARE(shownAt(99999), QStringLiteral("ad_099999"));
    }

    // A large file's word list is read on a worker thread: until it is ready the list offers the
    // keywords and the words near the caret; then every name, found as a range of the index
    // (before, one letter in a file of many names kept the window busy for minutes).
    void aLargeFilesListComesBack()
    {
        QString text;
        for (int i = 0; i < 60000; ++i)
            text += QStringLiteral("isim_%1 = %2\n").arg(i, 5, 10, QLatin1Char('0')).arg(i);
        QWidget window;
        RecordingEditor *editor = openEditor(window, QStringLiteral("\n"), 0, 0);
        QVERIFY(editor);
        editor->setText(text + QStringLiteral("\n"));
        editor->updateAutoComplete();
        // Nothing lets the worker's end be handled before the keys below (no event loop runs).
        QVERIFY(!editor->wordIndexReady());
        editor->setCursorPosition(60000, 0);
        typeText(editor, QStringLiteral("isim_"));
        QVERIFY(editor->isListActive());
        CompletionList *list = editor->findChild<CompletionList *>();
        QVERIFY(list);
        QVERIFY2(list->count() > 0 && list->count() <= 2 * 202, qPrintable(QString::number(list->count())));
        for (const completionwords::Entry &e : list->entries())
            QVERIFY2(e.text.startsWith(QLatin1String("isim_599")) || e.text == QLatin1String("isim_"), qPrintable(e.text));
        editor->cancelList();
        QTRY_VERIFY_WITH_TIMEOUT(editor->wordIndexReady(), 120000);
        typeText(editor, QStringLiteral(" isim_"));
        QVERIFY(editor->isListActive());
        // Every name (the lines are no words), and the word typed while the index was read
        // ("isim_"): the rebuild asked for meanwhile reads it once the worker is done.
        QCOMPARE(list->count(), 60000 + 1);
        QCOMPARE(editor->wordListIndex().examined(), 0);
        typeText(editor, QStringLiteral("0421"));
        QVERIFY(editor->isListActive());
        QCOMPARE(list->count(), 10);
        QCOMPARE(list->entries().at(list->selectedRow()).text, QStringLiteral("isim_04210"));
    }
};

QTEST_MAIN(tst_CompletionList)
#include "tst_CompletionList.moc"
