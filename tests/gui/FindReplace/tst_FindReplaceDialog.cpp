// The find and replace dialog on a real, shown editor: its initial state, the incremental search
// and the search state kept in step, find next, replace and replace all (every original match
// once, the result message as typed), the keys, a tab closed under the dialog, and Ctrl+F in the
// main window.
//
// The editor reports caret moves only when it paints, so settle() paints it before a step that
// relies on the search origin having followed the caret.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

#include "codeeditor.h"
#include "editorfixture.h"
#include "findreplacedialog.h"
#include "geometry.h"
#include "modaldriver.h"
#include "testhome.h"
#include "toplevelwatcher.h"
#include "windowtestsupport.h"

using Sel = QList<int>; // line and index of the selection's start, then of its end

namespace {

// These are the exact style sheet strings the dialog puts on its two search fields, red after a
// failed search and white otherwise. The tests compare them as text, so even a changed space in
// the dialog's string makes them fail.
const QString red = QStringLiteral("background-color: rgb(255, 203, 201);");
const QString white = QStringLiteral("background-color: rgb(255, 255, 255);");

// Holds what a message box showed. The watcher callbacks copy these values while the box is open,
// so the later checks do not depend on the box still existing.
struct Shown {
    QString text;
    QMessageBox::Icon icon;
};

} // namespace

// Qt Test calls init() before and cleanup() after each test function and each data row, so no row
// sees the editor or settings of another. A test first calls editor() to fill m_editor, then
// builds a dialog on it as a local variable and drives it through its public widgets, slots and
// fields.
class tst_FindReplaceDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestHome> m_home;
    // Owned by the fixture and handed to the dialogs as a raw pointer. The dialogs are locals of
    // the test functions, so they are gone before cleanup() frees the editor;
    // editorClosedUnderTheDialog() turns that order round on purpose.
    std::unique_ptr<CodeEditor> m_editor;

    // Replaces the editor of the fixture with a new one that holds the text and is shown on
    // screen. It returns null when the window is not exposed in time, which is why callers wrap
    // the call in QVERIFY: a caret is reported on painting, and a window that is not exposed does
    // not paint.
    CodeEditor *editor(const QString &text)
    {
        m_editor = std::make_unique<CodeEditor>();
        m_editor->setText(text);
        m_editor->resize(700, 400);
        m_editor->show();
        if (!QTest::qWaitForWindowExposed(m_editor.get()))
            return nullptr;
        settle();
        return m_editor.get();
    }
    // Paints the editor, so it reports its caret (and the dialog's origin follows).
    void settle()
    {
        // The first pass delivers pending show and resize events, and the second whatever the
        // painting posted. Between them repaint() paints at once, where update() would only queue
        // a paint. Without an editor, just the events are handled.
        QCoreApplication::processEvents();
        if (m_editor)
            m_editor->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    Sel selection() const
    {
        // QScintilla sets the four values to -1 when nothing is selected, so Sel{-1, -1, -1, -1}
        // stands for "no selection" in the expected values. The indexes count characters within a
        // line, not bytes, and the end index is the one after the last selected character.
        Sel s{-1, -1, -1, -1};
        m_editor->getSelection(&s[0], &s[1], &s[2], &s[3]);
        return s;
    }
    Sel caret() const
    {
        // Gives two values where selection() gives four. The data rows use the same convention for
        // their start places: a list of two is a caret, a list of four a selection.
        int line = -1, index = -1;
        m_editor->getCursorPosition(&line, &index);
        return {line, index};
    }

private slots:
    void init()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(writeSettings());
    }
    void cleanup()
    {
        // The editor goes before the home directory, the reverse of the order in which they were
        // made.
        m_editor.reset();
        m_home.reset();
    }

    void initialStateWithoutSelection()
    {
        QVERIFY(editor(QStringLiteral("print('merhaba')\n")));
        // The constructor itself shows the dialog: no test calls show() on a new one, and the next
        // check already expects it to be visible.
        FindReplaceDialog d(nullptr, m_editor.get());
        QVERIFY(d.isVisible());
        QVERIFY(d.parent() == nullptr);
        QCOMPARE(d.objectName(), QStringLiteral("findAndReplaceWidget"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Bul ve Değiştir"));
        // Equal minimum and maximum sizes make the window fixed, which the absolute widget
        // geometries checked below depend on.
        QCOMPARE(d.minimumSize(), QSize(577, 360));
        QCOMPARE(d.maximumSize(), QSize(577, 360));
        QCOMPARE(d.styleSheet(), QStringLiteral("background-color: #CAD7E0;"));
        QCOMPARE(d.tabWidget->currentIndex(), 0);
        QCOMPARE(d.tabWidget->tabText(0), QStringLiteral("Bul"));
        QCOMPARE(d.tabWidget->tabText(1), QStringLiteral("Değiştir"));
        for (QLineEdit *e : {d.find_findText, d.replace_findText, d.replace_replaceText})
            QVERIFY(e->text().isEmpty());
        QVERIFY(d.find_downButton->isChecked() && d.replace_downButton->isChecked());
        QVERIFY(!d.find_upButton->isChecked() && !d.replace_upButton->isChecked());
        for (QCheckBox *box : {d.find_matchCase, d.replace_matchCase}) {
            QCOMPARE(box->checkState(), Qt::Checked);
            // Without a third state a click just switches between Checked and Unchecked. The tests
            // count on this when they click a box once to turn match case off.
            QVERIFY(!box->isTristate());
        }
        QCOMPARE(d.find_findButton->text(), QStringLiteral("Bul"));
        QCOMPARE(d.replace_findButton->text(), QStringLiteral("Bul"));
        QCOMPARE(d.replaceButton->text(), QStringLiteral("Değiştir"));
        QCOMPARE(d.replaceAllButton->text(), QStringLiteral("Tümünü Değiştir"));
        QCOMPARE(d.replace_labelReplace->text(), QStringLiteral("Yeni Kelime"));
        QCOMPARE(d.find_matchCase->text(), QStringLiteral("Büyük-Küçük Harf Duyarlılığı"));
        QCOMPARE(d.find_findText->geometry(), QRect(190, 30, 341, 31));
        QCOMPARE(d.replaceAllButton->geometry(), QRect(340, 250, 141, 41));
        QVERIFY(d.find_findText->parent() == d.findDialog && d.replaceAllButton->parent() == d.replaceDialog);
        // No search ran: no origin yet.
        QCOMPARE(d.line, -1);
        QCOMPARE(d.index, -1);
        // firstSearch stays true until a find button is used, and isFind tells whether the last
        // search found something. Both start in the state of a dialog that has not searched.
        QVERIFY(d.firstSearch);
        QVERIFY(!d.isFind);
        // Centred on the primary screen, by the two sizes alone.
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(d.pos(), geometry::centredOffset(screen, QSize(577, 360)));
    }

    void openingWithSelectionSearchesFromTheTop()
    {
        QVERIFY(editor(QStringLiteral("abc foo x foo")));
        // In "abc foo x foo" the matches are at 4 to 7 and 10 to 13. Selecting the second one
        // shows that the opening search does not start at the selection, or it would stay where it
        // is.
        m_editor->setSelection(0, 10, 0, 13); // the second "foo"
        FindReplaceDialog d(nullptr, m_editor.get());
        QCOMPARE(d.find_findText->text(), QStringLiteral("foo"));
        // The selected text goes into the field of the find tab alone. The replace tab receives it
        // when the tab is changed, see tabChangeCarriesTheSearchText().
        QVERIFY(d.replace_findText->text().isEmpty());
        QVERIFY(d.replace_replaceText->text().isEmpty());
        QCOMPARE(selection(), (Sel{0, 4, 0, 7})); // the first one from the start of the document
        QCOMPARE(d.line, 0);
        // The origin is the place the search started from, the top, and not the match at index 4.
        // No settle() ran here, so the editor has not yet been painted to report its new caret.
        QCOMPARE(d.index, 0);
    }

    // The incremental search: plain text, wrapping, from the origin; the result on both tabs.
    void incrementalSearch_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("up");
        // Four values of -1 mark a row whose text must not be found; the test derives the expected
        // colour and button caption from the sign of the first value.
        QTest::addColumn<Sel>("expected"); // the selection; a caret alone when not found

        QTest::newRow("first match from the top") << "bir iki bir" << "bir" << true << false << Sel{0, 0, 0, 3};
        QTest::newRow("not found: caret at the origin") << "bir iki bir" << "üç" << true << false
                                                        << Sel{-1, -1, -1, -1};
        QTest::newRow("text longer than the document") << "ab" << "abc" << true << false << Sel{-1, -1, -1, -1};
        QTest::newRow("dot is plain") << "axb a.b" << "a.b" << true << false << Sel{0, 4, 0, 7};
        QTest::newRow("plus and parentheses are plain") << "f(a+b)" << "(a+b)" << true << false << Sel{0, 1, 0, 6};
        // After C++ escaping the document is x = r'[^$\\]' with two backslashes, and the search
        // text is the six characters from [ to ]. The opening bracket is at index 6, so the
        // selection ends at 12.
        QTest::newRow("brackets, caret, dollar, backslash") << "x = r'[^$\\\\]'" << "[^$\\\\]" << true << false
                                                              << Sel{0, 6, 0, 12};
        QTest::newRow("star alone is plain") << "a*b aab" << "a*" << true << false << Sel{0, 0, 0, 2};
        QTest::newRow("match case on: other case not found") << "Bir" << "bir" << true << false
                                                             << Sel{-1, -1, -1, -1};
        QTest::newRow("match case off: other case found") << "xx Bir" << "bir" << false << false << Sel{0, 3, 0, 6};
        // With no origin the search starts at index 0, has nothing before it when going up, and
        // wraps to the end, where the last "bir" starts at 8.
        QTest::newRow("up from the top wraps to the last") << "bir iki bir" << "bir" << true << true
                                                           << Sel{0, 8, 0, 11};
        // The line end is no part of the index: "eta" starts at index 1 of the second line,
        // whatever number of characters separates the lines.
        QTest::newRow("second line, CRLF") << "a\r\nbeta\r\n" << "eta" << true << false << Sel{1, 1, 1, 4};
        // Case off folds letters the Turkish way: I pairs with ı, İ with i, and ş/Ş, ğ/Ğ, ö/Ö ...
        QTest::newRow("case off: i does not find I") << "KIRMIZI" << "ir" << false << false << Sel{-1, -1, -1, -1};
        QTest::newRow("case off: ı finds I") << "KIRMIZI" << "ır" << false << false << Sel{0, 1, 0, 3};
        QTest::newRow("case off: ş finds Ş") << "KARŞI" << "rş" << false << false << Sel{0, 2, 0, 4};
        QTest::newRow("case off: Ş finds Ş") << "KARŞI" << "rŞ" << false << false << Sel{0, 2, 0, 4};
        QTest::newRow("case off: ğ finds Ğ") << "DAĞ" << "ağ" << false << false << Sel{0, 1, 0, 3};
        QTest::newRow("case off: ö finds Ö") << "GÖZ" << "gö" << false << false << Sel{0, 0, 0, 2};
        // İ takes two bytes in UTF-8, so the word is five bytes long, yet the selection must end
        // at 3. A byte offset passed on as an index would show up here.
        QTest::newRow("case off: i finds İ") << "İKİ" << "iki" << false << false << Sel{0, 0, 0, 3};
        QTest::newRow("case off: ı finds I") << "ISI" << "ısı" << false << false << Sel{0, 0, 0, 3};
        QTest::newRow("case off: şeker finds ŞEKER") << "x = 'ŞEKER'" << "şeker" << false << false << Sel{0, 5, 0, 10};
        QTest::newRow("case off: İ finds İ") << "bir İKİ" << "İkİ" << false << false << Sel{0, 4, 0, 7};
        // The capitals come first in the document, so "IRI" at 1 to 4 has to win over "ırı" at 7.
        // A search that matched the exact case would jump to the second word.
        QTest::newRow("case off: ırı finds IRI first") << "KIRIK kırık" << "ırı" << false << false << Sel{0, 1, 0, 4};
        QTest::newRow("Turkish, case on") << "şeker Şeker" << "Şeker" << true << false << Sel{0, 6, 0, 11};
    }
    void incrementalSearch()
    {
        QFETCH(QString, document);
        QFETCH(QString, search);
        QFETCH(bool, matchCase);
        QFETCH(bool, up);
        QFETCH(Sel, expected);
        QVERIFY(editor(document));
        FindReplaceDialog d(nullptr, m_editor.get());
        // The option is changed on the find tab and then read on the replace tab, which proves
        // that the two boxes are tied together. The same is done for the direction below.
        if (!matchCase)
            d.find_matchCase->click();
        QCOMPARE(d.replace_matchCase->checkState(), matchCase ? Qt::Checked : Qt::Unchecked);
        if (up)
            d.find_upButton->click();
        QCOMPARE(d.replace_upButton->isChecked(), up);
        // Setting the text is enough to run the search, because the dialog reacts to the change of
        // the field. Case and direction must therefore be set before this line.
        d.find_findText->setText(search);
        QCOMPARE(selection(), expected);
        const bool found = expected[0] >= 0;
        // A failed search leaves no selection, so the caret is checked instead. No origin was set
        // in these rows, hence the top of the document.
        if (!found)
            QCOMPARE(caret(), (Sel{0, 0}));
        // The text was put in one field only, but the result must be shown on both tabs, by field
        // colour here and by button caption below.
        for (QLineEdit *field : {d.find_findText, d.replace_findText})
            QCOMPARE(field->styleSheet(), found ? white : red);
        for (QPushButton *button : {d.find_findButton, d.replace_findButton})
            QCOMPARE(button->text(), found ? QStringLiteral("Bul") : QStringLiteral("Bulunamadı"));
    }

    void emptyingTheFieldClearsTheRedState()
    {
        QVERIFY(editor(QStringLiteral("alfa beta")));
        FindReplaceDialog d(nullptr, m_editor.get());
        d.find_findText->setText(QStringLiteral("zz"));
        QCOMPARE(d.replace_findText->styleSheet(), red);
        d.find_btnClick(); // firstSearch false; a failing search keeps it so
        // This search fails too and leaves firstSearch false. So when the flag is true at the end,
        // it was the emptying of the field that set it and not just any change of the text.
        d.find_findText->setText(QStringLiteral("zzz"));
        QVERIFY(!d.firstSearch);
        d.find_findText->clear();
        QCOMPARE(selection(), (Sel{-1, -1, -1, -1}));
        QCOMPARE(d.find_findText->styleSheet(), white);
        QCOMPARE(d.replace_findText->styleSheet(), white);
        QCOMPARE(d.find_findButton->text(), QStringLiteral("Bul"));
        QCOMPARE(d.replace_findButton->text(), QStringLiteral("Bul"));
        QVERIFY(d.firstSearch);
    }

    // The origin follows the caret the editor reports: typing on keeps the same match, a text
    // that is not found brings the origin back to none.
    void originFollowsTheCaret()
    {
        QVERIFY(editor(QStringLiteral("ab xab abc")));
        FindReplaceDialog d(nullptr, m_editor.get());
        // The document "ab xab abc" has "ab" at 0, 4 and 7 and "abc" at 7 only, so the index of a
        // selection tells where the search began.
        typeText(d.find_findText, QStringLiteral("a"));
        QCOMPARE(selection(), (Sel{0, 0, 0, 1}));
        QCOMPARE(d.line, 0);
        QCOMPARE(d.index, 0);
        // Moving the caret drops the selection, and the dialog answers a report without a
        // selection by forgetting its origin. If it took the caret at 3 as origin, the next search
        // for "ab" would select 4 to 6 instead of 0 to 2.
        m_editor->setCursorPosition(0, 3);
        settle();
        QCOMPARE(d.line, -1); // nothing selected
        d.find_findText->setText(QStringLiteral("ab"));
        QCOMPARE(selection(), (Sel{0, 0, 0, 2})); // no origin: from the top
        settle();
        QCOMPARE((Sel{d.line, d.index}), (Sel{0, 0}));
        typeText(d.find_findText, QStringLiteral("c"));
        QCOMPARE(selection(), (Sel{0, 7, 0, 10}));
        // The painting moves the origin from the top to the start of the new match. Without it the
        // origin would still be (0, 0), and the failed search below would put the caret there
        // instead of at (0, 7).
        settle();
        QCOMPARE((Sel{d.line, d.index}), (Sel{0, 7}));
        typeText(d.find_findText, QStringLiteral("ç")); // "abcç": not found, caret back at (0, 7)
        QCOMPARE(selection(), (Sel{-1, -1, -1, -1}));
        QCOMPARE(caret(), (Sel{0, 7}));
        // The failed search left a caret without a selection, so the next report clears the origin
        // even though the caret itself stands at a valid place.
        settle();
        QCOMPARE((Sel{d.line, d.index}), (Sel{-1, -1}));
    }

    void originStaysInsideAShortenedDocument()
    {
        QVERIFY(editor(QStringLiteral("satır bir\nsatır iki\nüç")));
        FindReplaceDialog d(nullptr, m_editor.get());
        d.line = 2;
        d.index = 2;
        m_editor->setText(QStringLiteral("x"));
        d.find_findText->setText(QStringLiteral("x")); // must not fail or run off the text
        QCOMPARE(selection(), (Sel{0, 0, 0, 1}));
    }

    void directionKeptInStep_data()
    {
        // The column holds the object name of the radio button, which the test looks up with
        // findChild. The prefix "replace" also decides which tab is brought to the front.
        QTest::addColumn<QString>("radio");
        QTest::addColumn<bool>("up");
        QTest::newRow("find tab up") << "find_upButton" << true;
        QTest::newRow("replace tab up") << "replace_upButton" << true;
        QTest::newRow("find tab down after up") << "find_downButton" << false;
        QTest::newRow("replace tab down after up") << "replace_downButton" << false;
    }
    void directionKeptInStep()
    {
        QFETCH(QString, radio);
        QFETCH(bool, up);
        QVERIFY(editor(QStringLiteral("foo foo")));
        FindReplaceDialog d(nullptr, m_editor.get());
        // Down is the initial direction, and clicking a radio button that is already checked
        // changes nothing. The rows for down therefore switch to up first, so that the click under
        // test has an effect.
        if (!up)
            d.find_upButton->click();
        d.find_findText->setText(QStringLiteral("foo"));
        m_editor->setSelection(0, 1, 0, 2);
        d.tabWidget->setCurrentIndex(radio.startsWith(QLatin1String("replace")) ? 1 : 0);
        // The selection is set again because going to the replace tab carries "foo" over and
        // searches, which moves it. The single "o" from 1 to 2 is no match for "foo", so a search
        // started by the direction button would be noticed.
        m_editor->setSelection(0, 1, 0, 2);
        d.findChild<QRadioButton *>(radio)->click();
        QCOMPARE(d.find_upButton->isChecked(), up);
        QCOMPARE(d.replace_upButton->isChecked(), up);
        QCOMPARE(d.find_downButton->isChecked(), !up);
        QCOMPARE(d.replace_downButton->isChecked(), !up);
        QCOMPARE(selection(), (Sel{0, 1, 0, 2})); // a change of direction runs no search
    }

    void matchCaseKeptInStepAndSearchedAgain()
    {
        QVERIFY(editor(QStringLiteral("Foo foo")));
        FindReplaceDialog d(nullptr, m_editor.get());
        d.find_findText->setText(QStringLiteral("foo"));
        QCOMPARE(selection(), (Sel{0, 4, 0, 7}));
        d.replace_matchCase->click(); // either box: both change, the search runs again
        QCOMPARE(d.find_matchCase->checkState(), Qt::Unchecked);
        QCOMPARE(d.replace_matchCase->checkState(), Qt::Unchecked);
        // The repeated search starts from the origin and not from the present match: starting at
        // index 4 it would have stayed on "foo" and not gone back to "Foo" at 0.
        QCOMPARE(selection(), (Sel{0, 0, 0, 3}));
        d.find_matchCase->click();
        QCOMPARE(d.replace_matchCase->checkState(), Qt::Checked);
        QCOMPARE(selection(), (Sel{0, 4, 0, 7}));
    }

    void tabChangeCarriesTheSearchText()
    {
        QVERIFY(editor(QStringLiteral("alfa beta alfa")));
        FindReplaceDialog d(nullptr, m_editor.get());
        d.find_findText->setText(QStringLiteral("beta"));
        d.replace_replaceText->setText(QStringLiteral("gama"));
        // Selects one letter that is no match for "beta". If the tab change searches, the
        // selection moves to 5 to 9; if it does not, the letter stays selected, as in the second
        // half of the test.
        m_editor->setSelection(0, 0, 0, 1);
        d.tabWidget->setCurrentIndex(1);
        QCOMPARE(d.replace_findText->text(), QStringLiteral("beta"));
        QCOMPARE(d.replace_replaceText->text(), QStringLiteral("gama"));
        QCOMPARE(selection(), (Sel{0, 5, 0, 9})); // the text changed: searched
        m_editor->setSelection(0, 0, 0, 1);
        d.tabWidget->setCurrentIndex(0); // equal texts: no search
        QCOMPARE(selection(), (Sel{0, 0, 0, 1}));
        d.tabWidget->setCurrentIndex(1);
        typeText(d.replace_findText, QStringLiteral("x")); // the replace tab's own text
        // The text is carried over on a tab change, not while typing, so the find tab keeps its
        // own. The search result is shared all the same: the caption of its button changes at
        // once.
        QCOMPARE(d.find_findText->text(), QStringLiteral("beta"));
        QCOMPARE(d.find_findButton->text(), QStringLiteral("Bulunamadı"));
    }

    // Find next from the editor's selection, either tab, both directions, wrapping.
    void findNext_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("up");
        // The place is set after the search text, so it is the starting point of the button press
        // and not of the incremental search.
        QTest::addColumn<Sel>("start"); // selection before the press; two values: a caret
        QTest::addColumn<QString>("search");
        QTest::addColumn<Sel>("expected");

        const QString foo = QStringLiteral("foo");
        // All rows use "foo bar foo baz foo", with matches at 0, 8 and 16. From the selected match
        // at 0 to 3 the search goes on at its end and so reaches 8 to 11.
        QTest::newRow("find tab, down from a match") << 0 << false << Sel{0, 0, 0, 3} << foo << Sel{0, 8, 0, 11};
        QTest::newRow("replace tab, down from a match") << 1 << false << Sel{0, 0, 0, 3} << foo << Sel{0, 8, 0, 11};
        QTest::newRow("down from the last wraps to the first") << 0 << false << Sel{0, 16, 0, 19} << foo
                                                               << Sel{0, 0, 0, 3};
        QTest::newRow("up from the first wraps to the last") << 1 << true << Sel{0, 0, 0, 3} << foo
                                                             << Sel{0, 16, 0, 19};
        // Going up, the search has to begin before the start of the selection, or it would find
        // the selected match at 8 again instead of the one at 0.
        QTest::newRow("up from the middle") << 0 << true << Sel{0, 8, 0, 11} << foo << Sel{0, 0, 0, 3};
        // Index 5 lies inside "bar". Without a selection the caret is the starting point, and the
        // next match downwards is at 8.
        QTest::newRow("no selection: down from the caret") << 0 << false << Sel{0, 5} << foo << Sel{0, 8, 0, 11};
        QTest::newRow("no selection: up from the caret") << 1 << true << Sel{0, 12} << foo << Sel{0, 8, 0, 11};
        QTest::newRow("not in the document: nothing changes") << 0 << false << Sel{0, 4, 0, 7} << "qux"
                                                              << Sel{0, 4, 0, 7};
        QTest::newRow("empty text: nothing changes") << 1 << false << Sel{0, 4, 0, 7} << "" << Sel{0, 4, 0, 7};
    }
    void findNext()
    {
        QFETCH(int, tab);
        QFETCH(bool, up);
        QFETCH(Sel, start);
        QFETCH(QString, search);
        QFETCH(Sel, expected);
        QVERIFY(editor(QStringLiteral("foo bar foo baz foo")));
        FindReplaceDialog d(nullptr, m_editor.get());
        d.tabWidget->setCurrentIndex(tab);
        if (up)
            d.find_upButton->click();
        (tab == 0 ? d.find_findText : d.replace_findText)->setText(search);
        // This must come after setText above, whose incremental search selects a match of its own
        // and would overwrite the starting place.
        if (start.size() == 2)
            m_editor->setCursorPosition(start[0], start[1]);
        else
            m_editor->setSelection(start[0], start[1], start[2], start[3]);
        // Taken after the incremental search, so it is red in the row for "qux" and white for
        // "foo". The button press must leave it as it is in either case.
        const QString styleBefore = d.find_findText->styleSheet();
        (tab == 0 ? d.find_findButton : d.replace_findButton)->click();
        QCOMPARE(selection(), expected);
        QCOMPARE(d.find_findText->styleSheet(), styleBefore); // find next reports nothing
        // Both captions change after a press on either tab, also in the rows where the text is
        // empty or not in the document: they tell that a find was requested, not that it
        // succeeded.
        QCOMPARE(d.find_findButton->text(), QStringLiteral("Sonrakini Bul"));
        QCOMPARE(d.replace_findButton->text(), QStringLiteral("Sonrakini Bul"));
        QVERIFY(!d.firstSearch);
    }

    void findButtonsGoBackToBulAfterANewSearch()
    {
        QVERIFY(editor(QStringLiteral("foo foo")));
        FindReplaceDialog d(nullptr, m_editor.get());
        d.find_findText->setText(QStringLiteral("foo"));
        d.find_btnClick();
        QCOMPARE(d.replace_findButton->text(), QStringLiteral("Sonrakini Bul"));
        // Going from "foo" to "fo" is a new search: the caption and firstSearch go back to their
        // first state on both tabs, even though the same place in the text matches.
        d.find_findText->setText(QStringLiteral("fo"));
        QCOMPARE(d.find_findButton->text(), QStringLiteral("Bul"));
        QVERIFY(d.firstSearch);
        d.replace_findbtnClick();
        QCOMPARE(d.find_findButton->text(), QStringLiteral("Sonrakini Bul"));
    }

    // Replace acts only on a selection that is a match, then finds the next one.
    void replace_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("up");
        // An empty list leaves the match chosen by the incremental search selected. Otherwise
        // these four values replace it before the button is pressed.
        QTest::addColumn<Sel>("selectAfterFind"); // the learner's own selection, or empty
        QTest::addColumn<QString>("expected");
        QTest::addColumn<Sel>("expectedSelection");
        // Tells whether the search that follows the replacement found another match. It does not
        // tell whether something was replaced: a row can leave the document as it was and still
        // expect true.
        QTest::addColumn<bool>("isFind");

        // The first "foo" becomes "X", which makes the text shorter, so the next match is at 2 to
        // 5 and no longer at 4 to 7.
        QTest::newRow("match replaced, next one selected")
            << "foo foo" << "foo" << "X" << true << false << Sel{} << "X foo" << Sel{0, 2, 0, 5} << true;
        QTest::newRow("only match left: caret after the new text")
            << "a foo b" << "foo" << "bar" << true << false << Sel{} << "a bar b" << Sel{-1, -1, -1, -1} << false;
        QTest::newRow("empty replacement deletes")
            << "a foo b" << "foo" << "" << true << false << Sel{} << "a  b" << Sel{-1, -1, -1, -1} << false;
        // The selected "bar" is not the search text and stays. The find that follows starts at its
        // end, index 7, and wraps to the "foo" at 0.
        QTest::newRow("learner moved the selection: not replaced, found again")
            << "foo bar" << "foo" << "X" << true << false << Sel{0, 4, 0, 7} << "foo bar" << Sel{0, 0, 0, 3} << true;
        // The incremental search had chosen "foo" at 4, then "Foo" at 0 is selected by hand. It
        // differs in case, so it is kept, and the search goes on from index 3 to the exact match.
        QTest::newRow("selection of another case under match case: not replaced")
            << "Foo foo" << "foo" << "X" << true << false << Sel{0, 0, 0, 3} << "Foo foo" << Sel{0, 4, 0, 7} << true;
        QTest::newRow("case off: selection of another case replaced")
            << "FOO foo" << "foo" << "X" << false << false << Sel{} << "X foo" << Sel{0, 2, 0, 5} << true;
        // The five letters of "ŞEKER" become the three of "tuz", so the second word moves from 6
        // to 4 and is then selected from 4 to 9.
        QTest::newRow("case off: Turkish capitals are the same text")
            << "ŞEKER şeker" << "şeker" << "tuz" << false << false << Sel{0, 0, 0, 5} << "tuz şeker"
            << Sel{0, 4, 0, 9} << true;
        QTest::newRow("up: replaced, then the match before")
            << "foo x foo" << "foo" << "Y" << true << true << Sel{0, 6, 0, 9} << "foo x Y" << Sel{0, 0, 0, 3}
            << true;
        // The dot stands for itself, so "axb" is no second match and the selection ends up empty.
        QTest::newRow("regex characters replaced as plain text")
            << "a.b axb" << "a.b" << "c" << true << false << Sel{} << "c axb" << Sel{-1, -1, -1, -1} << false;
    }
    void replace()
    {
        QFETCH(QString, document);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(bool, matchCase);
        QFETCH(bool, up);
        QFETCH(Sel, selectAfterFind);
        QFETCH(QString, expected);
        QFETCH(Sel, expectedSelection);
        QFETCH(bool, isFind);
        QVERIFY(editor(document));
        FindReplaceDialog d(nullptr, m_editor.get());
        d.tabWidget->setCurrentIndex(1);
        if (!matchCase)
            d.replace_matchCase->click();
        if (up)
            d.replace_upButton->click();
        // Set before the search text so that the search is the last step before the press and its
        // match is still selected.
        d.replace_replaceText->setText(replacement);
        d.replace_findText->setText(search); // the incremental search selects the first match
        QVERIFY(m_editor->hasSelectedText());
        if (!selectAfterFind.isEmpty())
            m_editor->setSelection(selectAfterFind[0], selectAfterFind[1], selectAfterFind[2], selectAfterFind[3]);
        d.replaceButton->click();
        QCOMPARE(m_editor->text(), expected);
        QCOMPARE(selection(), expectedSelection);
        QCOMPARE(d.isFind, isFind);
    }

    void replaceAfterAFailedSearchReplacesNothing()
    {
        QVERIFY(editor(QStringLiteral("foo foo")));
        FindReplaceDialog d(nullptr, m_editor.get());
        d.tabWidget->setCurrentIndex(1);
        d.replace_findText->setText(QStringLiteral("foo"));
        d.replace_replaceText->setText(QStringLiteral("X"));
        // The search text is put in the other tab's field, so the replace tab still holds "foo"
        // while the last search, for "yok", has failed.
        d.find_findText->setText(QStringLiteral("yok"));
        d.find_btnClick(); // the dialog's last search fails
        // The selected text is a real match, so the one thing that can keep the first press from
        // replacing it is the failed search the dialog remembers.
        m_editor->setSelection(0, 0, 0, 3);
        d.replace_btnClick();
        QCOMPARE(m_editor->text(), QStringLiteral("foo foo"));
        QCOMPARE(selection(), (Sel{0, 4, 0, 7})); // but it searched
        // The first press ended with a successful search that selected 4 to 7, so this one is
        // allowed to replace. The first "foo" stays untouched.
        d.replace_btnClick();
        QCOMPARE(m_editor->text(), QStringLiteral("foo X"));
    }

    // Replace all: every match that was in the document is replaced exactly once, whatever was
    // selected, and the message counts them.
    void replaceAll_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<Sel>("start"); // selection (four values) or caret (two)
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("count");

        // Replacing the selected "a" at 2 first and then wrapping must still reach the one at 0.
        // The longer "bb" shifts what follows it, so positions found earlier cannot be used
        // unchanged.
        QTest::newRow("second of two selected, longer replacement")
            << "a a" << Sel{0, 2, 0, 3} << "a" << "bb" << true << "bb bb" << 2;
        QTest::newRow("middle selected, longer replacement")
            << "foo foo foo" << Sel{0, 4, 0, 7} << "foo" << "longer" << true << "longer longer longer" << 3;
        QTest::newRow("middle selected, shorter replacement")
            << "foo foo foo" << Sel{0, 4, 0, 7} << "foo" << "f" << true << "f f f" << 3;
        QTest::newRow("matches before and after, several lines")
            << "foo\nx foo y\nfoo foo\n" << Sel{1, 2, 1, 5} << "foo" << "bar" << true << "bar\nx bar y\nbar bar\n" << 4;
        QTest::newRow("replacement holds the search text, first selected")
            << "foo foo\nfoo\n" << Sel{0, 0, 0, 3} << "foo" << "xfoox" << true << "xfoox xfoox\nxfoox\n" << 3;
        // Each new "foofoo" holds two further matches. A loop that searched its own output would
        // count more than 3 or not end, so replaced text has to be left out of the search.
        QTest::newRow("replacement holds the search text, middle selected")
            << "foo foo foo" << Sel{0, 4, 0, 7} << "foo" << "foofoo" << true << "foofoo foofoo foofoo" << 3;
        QTest::newRow("single match selected, replacement holds it")
            << "foo" << Sel{0, 0, 0, 3} << "foo" << "foofoo" << true << "foofoo" << 1;
        QTest::newRow("nothing selected, caret at the top, replacement holds it")
            << "foo" << Sel{0, 0} << "foo" << "foofoo" << true << "foofoo" << 1;
        QTest::newRow("nothing selected, caret in the middle")
            << "foo foo foo" << Sel{0, 5} << "foo" << "bar" << true << "bar bar bar" << 3;
        // The start is given as 7 and the end as 4, which puts the caret at the left end of the
        // selection. The result must not depend on which end the caret is at.
        QTest::newRow("selection made backwards, caret at its start")
            << "foo foo" << Sel{0, 7, 0, 4} << "foo" << "foo foo" << true << "foo foo foo foo" << 2;
        QTest::newRow("all matches after the caret") << "x foo foo" << Sel{0, 0} << "foo" << "y" << true
                                                     << "x y y" << 2;
        QTest::newRow("case off") << "Foo foo FOO" << Sel{0, 0} << "foo" << "bar" << false << "bar bar bar" << 3;
        QTest::newRow("case on leaves other cases") << "Foo foo FOO" << Sel{0, 0} << "foo" << "bar" << true
                                                    << "Foo bar FOO" << 1;
        // Each ğ is one character but two bytes in UTF-8, and "şş" makes four bytes out of two.
        // Four matches over two lines expose a mix-up of character and byte positions, or a shift
        // that was not added up.
        QTest::newRow("Turkish letters, byte positions")
            << "ğğ ğ\nçğ" << Sel{0, 1, 0, 2} << "ğ" << "şş" << true << "şşşş şş\nçşş" << 4;
        QTest::newRow("case off: i and İ, not I or ı") << "KIRIK kırık kirik İĞNE" << Sel{0, 0} << "i" << "-"
                                                        << false << "KIRIK kırık k-r-k -ĞNE" << 3;
        QTest::newRow("case off: ş and Ş") << "Şiş şiş" << Sel{0, 0} << "ş" << "s" << false << "sis sis" << 4;
        // Each of the two words has three letters that match, at 1, 4 and 6, in capitals in the
        // first and in small letters in the second, so six in total.
        QTest::newRow("case off: I and ı") << "KIRMIZI kırmızı" << Sel{0, 0} << "ı" << "_" << false
                                           << "K_RM_Z_ k_rm_z_" << 6;
        // The match at 1 to 3 becomes "b", and together with the "a" before it the text now reads
        // "ab". That pair was not in the original document and must not be replaced on the way
        // round from the top.
        QTest::newRow("caret just before a match") << "aab" << Sel{0, 1} << "ab" << "b" << true << "ab" << 1;
        // There are three blanks, at 1 to 3, and the caret is at 2. The pair at 2 and 3 is
        // replaced by one blank; the blank left at 1 is no match alone, and the new pair it forms
        // does not count.
        QTest::newRow("double blanks from the middle") << "a   b" << Sel{0, 2} << "  " << " " << true << "a  b" << 1;
        QTest::newRow("regex characters are plain") << "a.b a.b axb" << Sel{0, 0} << "a.b" << "X" << true
                                                    << "X X axb" << 2;
        QTest::newRow("CRLF document") << "foo\r\nfoo\r\n" << Sel{1, 0, 1, 3} << "foo" << "bar" << true
                                       << "bar\r\nbar\r\n" << 2;
        QTest::newRow("empty replacement") << "a-b-c" << Sel{0, 1, 0, 2} << "-" << "" << true << "abc" << 2;
        QTest::newRow("not in the document") << "abc" << Sel{0, 1} << "x" << "y" << true << "abc" << 0;
        QTest::newRow("empty search text") << "abc" << Sel{0, 1} << "" << "y" << true << "abc" << 0;
        QTest::newRow("search longer than the document") << "ab" << Sel{0, 0} << "abc" << "y" << true << "ab" << 0;
    }
    void replaceAll()
    {
        QFETCH(QString, document);
        QFETCH(Sel, start);
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(bool, matchCase);
        QFETCH(QString, expected);
        QFETCH(int, count);
        QVERIFY(editor(document));
        FindReplaceDialog d(nullptr, m_editor.get());
        d.tabWidget->setCurrentIndex(1);
        if (!matchCase)
            d.replace_matchCase->click();
        d.replace_findText->setText(search);
        d.replace_replaceText->setText(replacement);
        if (start.size() == 2)
            m_editor->setCursorPosition(start[0], start[1]);
        else
            m_editor->setSelection(start[0], start[1], start[2], start[3]);
        // Used in the rows without a match, where the failed command has to give back the
        // selection, or the lack of one, that was there before.
        const Sel before = selection();
        QVector<Shown> shown;
        MessageBoxWatcher watcher([&shown](QMessageBox *box) { shown.push_back({box->text(), box->icon()}); });
        d.replaceAllButton->click();
        QCOMPARE(m_editor->text(), expected);
        QCOMPARE(shown.size(), 1);
        if (count > 0) {
            QCOMPARE(shown[0].icon, QMessageBox::Information);
            // The message is HTML with the texts escaped in it. Rendering it and reading the plain
            // text compares what the user sees and not how it was encoded.
            QTextDocument rendered;
            rendered.setHtml(shown[0].text);
            // The two texts are filled in by a single arg() call, which replaces both places in
            // one pass. With separate calls a place marker inside the search text would be filled
            // in by mistake.
            QCOMPARE(rendered.toPlainText(), QStringLiteral("%1 Adet \"%2\" İfadesi \"%3\" ile Değiştirildi.")
                                                 .arg(count)
                                                 .arg(search, replacement));
        } else {
            QCOMPARE(shown[0].text, QStringLiteral("Değiştirilecek kelime bulunamadı."));
            QCOMPARE(shown[0].icon, QMessageBox::Critical);
            QCOMPARE(selection(), before);
        }
    }

    // Replace all against a model over generated texts, caret places and find/replace pairs:
    // the matches of the text as it was, from the caret to the end and then from the top up to
    // the first of those, each replaced once; with match case off, letters compare as Turkish
    // folds them.
    void replaceAllAgainstAModel()
    {
        // One editor and one dialog serve the whole run, so each round also starts with the dialog
        // state that the round before it left behind.
        QVERIFY(editor(QString()));
        FindReplaceDialog d(nullptr, m_editor.get());
        d.tabWidget->setCurrentIndex(1);
        int shown = 0;
        MessageBoxWatcher watcher([&shown](QMessageBox *) { ++shown; });
        const QStringList letters{"a", "b", " ", "ş", "Ş", "I", "ı", "i", "İ", "\n"};
        // The model's own fold of those letters.
        const auto fold = [](QChar c) {
            switch (c.unicode()) {
            case u'A': return QChar(u'a');
            case u'B': return QChar(u'b');
            case u'I': return QChar(u'\u0131');
            case u'\u0130': return QChar(u'i');
            case u'\u015E': return QChar(u'\u015F');
            default: return c;
            }
        };
        // The fixed seed makes the same texts in each run, so a failing round can be repeated.
        QRandomGenerator random(31);
        const auto word = [&](int minLength, int maxLength) {
            QString w;
            // bounded() leaves out its upper limit, hence the + 1: word(0, 12) gives lengths from
            // 0 to 12, both included.
            for (int n = minLength + int(random.bounded(uint(maxLength - minLength + 1))); n > 0; --n)
                w += letters.at(int(random.bounded(uint(letters.size()))));
            return w;
        };
        for (int round = 0; round < 250; ++round) {
            const QString text = word(0, 12);
            const bool cs = random.bounded(2u) == 0;
            // Two rounds in three take one or two characters from the text itself, so that there
            // is at least one exact match to replace. The start is at most size - 2, which keeps
            // the piece from being empty; shorter texts use a random word.
            QString find = random.bounded(3u) == 0 || text.size() < 2
                               ? word(1, 3)
                               : text.mid(int(random.bounded(uint(text.size() - 1))), 1 + int(random.bounded(2u)));
            if (find.isEmpty())
                find = QStringLiteral("a");
            // Often the replacement holds the search text, so a replacement could make a match.
            const QString replacement = random.bounded(2u) == 0 ? word(0, 2) + find + word(0, 2) : word(0, 3);
            // The + 1 lets the caret also stand behind the last character, where the pass from the
            // caret finds nothing and the pass from the top does the work.
            const int caret = int(random.bounded(uint(text.size() + 1)));

            const auto matchAt = [&](int at) {
                if (at + find.size() > text.size())
                    return false;
                for (int k = 0; k < find.size(); ++k) {
                    const QChar a = text.at(at + k), b = find.at(k);
                    if (a != b && (cs || fold(a) != fold(b)))
                        return false;
                }
                return true;
            };
            QVector<int> starts;
            // First pass, from the caret to the end. A match is stepped over as a whole, so
            // matches do not overlap: "aaa" searched for "aa" from 0 gives one match, not two.
            for (int at = caret; at < text.size();)
                if (matchAt(at)) {
                    starts << at;
                    at += find.size();
                } else {
                    ++at;
                }
            // The second pass may go past the caret up to this limit. With "abab", "ba" and caret
            // 2, the first pass finds nothing, the limit is 4, and the match at 1, which crosses
            // the caret, is still found.
            const int limit = starts.isEmpty() ? text.size() : starts.first();
            // A match has to end at or before the limit, so it cannot overlap one of the first
            // pass. With "aaa", "aa" and caret 1, the first pass takes 1 to 3, the limit is 1, and
            // the "a" at 0 stays.
            for (int at = 0; at + find.size() <= limit;)
                if (matchAt(at)) {
                    starts << at;
                    at += find.size();
                } else {
                    ++at;
                }
            // The matches from the top were added behind those from the caret. The loop below
            // copies the text from left to right and needs them in ascending order.
            std::sort(starts.begin(), starts.end());
            QString expected;
            int at = 0;
            for (int s : qAsConst(starts)) {
                expected += text.mid(at, s - at) + replacement;
                at = s + find.size();
            }
            expected += text.mid(at);

            m_editor->setText(text);
            // Scintilla counts positions in UTF-8 bytes. For the text "şa" and caret 1 this gives
            // byte 2, since ş takes two bytes.
            m_editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, text.left(caret).toUtf8().size());
            // A click switches the box over, so it is made only when the state differs from the
            // one this round needs.
            if (d.replace_matchCase->isChecked() != cs)
                d.replace_matchCase->click();
            d.replace_findText->setText(find);
            // The line above may have run an incremental search that moved the caret. Replace all
            // starts from the caret, so it is put back to the place the model assumed.
            m_editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, text.left(caret).toUtf8().size());
            d.replace_replaceText->setText(replacement);
            const int before = shown;
            d.replaceAll_btnClick();
            const QString what = QStringLiteral("text \"%1\", caret %2, \"%3\" → \"%4\", case %5")
                                     .arg(text, QString::number(caret), find, replacement,
                                          cs ? QStringLiteral("on") : QStringLiteral("off"));
            QVERIFY2(m_editor->text() == expected,
                     qPrintable(what + QStringLiteral(": got \"%1\", want \"%2\"").arg(m_editor->text(), expected)));
            // One message per round, whether there were matches or not. The count goes on over the
            // rounds, so it is compared with the value from just before.
            QCOMPARE(shown, before + 1);
        }
    }

    // Tens of thousands of matches: done in about a second (each replacement used to search the
    // whole text again, which took minutes), with the help-keyword marks of the new text and
    // still every replacement counted.
    void replaceAllOfManyMatches()
    {
        // Each line has two matches, one in the parentheses and one in the comment, so 20000 lines
        // make 40000 replacements.
        const int lines = 20000;
        QString text;
        QString expected;
        for (int k = 0; k < lines; ++k) {
            text += QStringLiteral("print(x)  # x\n");
            expected += QStringLiteral("print(yy)  # yy\n");
        }
        QVERIFY(editor(text));
        // Makes sure there are keyword marks at all, since the comparison further down would also
        // succeed with two empty sets.
        QVERIFY(!m_editor->wordDict().empty());
        FindReplaceDialog d(nullptr, m_editor.get());
        d.tabWidget->setCurrentIndex(1);
        d.replace_findText->setText(QStringLiteral("x"));
        d.replace_replaceText->setText(QStringLiteral("yy"));
        QStringList shown;
        MessageBoxWatcher watcher([&shown](QMessageBox *box) { shown << box->text(); });
        QElapsedTimer clock;
        clock.start();
        d.replaceAll_btnClick();
        const qint64 ms = clock.elapsed();
        // The limit is far above the time expected, so a slow machine passes while a search of the
        // whole text for each match does not.
        QVERIFY2(ms < 20000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        QCOMPARE(m_editor->text(), expected);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains(QStringLiteral("%1 Adet").arg(2 * lines)), qPrintable(shown[0]));
        // A new editor given the final text directly serves as the reference: after the
        // replacements the marks must be the same as if the text had just been loaded.
        CodeEditor fresh;
        fresh.setText(expected);
        QVERIFY(m_editor->wordDict() == fresh.wordDict());
        m_editor->undo();
        // One undo step takes back one replacement, so 39999 of the 40000 are left.
        QCOMPARE(m_editor->text().count(QStringLiteral("yy")), 2 * lines - 1);
    }

    void replaceAllIsUndoneEditByEdit()
    {
        QVERIFY(editor(QStringLiteral("a a a")));
        FindReplaceDialog d(nullptr, m_editor.get());
        d.replace_findText->setText(QStringLiteral("a"));
        d.replace_replaceText->setText(QStringLiteral("b"));
        MessageBoxWatcher watcher([](QMessageBox *) {});
        d.replaceAll_btnClick();
        QCOMPARE(m_editor->text(), QStringLiteral("b b b"));
        m_editor->undo();
        // Three replacements were made and one was undone. If they were grouped into one undo
        // step, no "b" would be left.
        QCOMPARE(m_editor->text().count(QLatin1Char('b')), 2);
    }

    // The learner's texts are shown as typed, never read as markup.
    void replaceAllMessageShowsTheTextsAsTyped_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::newRow("tags") << "<b>x</b>" << "<i>y</i>";
        QTest::newRow("ampersand and entity") << "a&b" << "&lt;";
        // The two blanks inside the quotes would shrink to one in ordinary HTML, so this row fails
        // unless the message keeps white space.
        QTest::newRow("quotes and blanks") << "\"a  b\"" << "' c '";
        QTest::newRow("Turkish") << "İğne" << "ışık";
    }
    void replaceAllMessageShowsTheTextsAsTyped()
    {
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        // The document holds the search text exactly once, which gives the count of 1 used in the
        // expected message.
        QVERIFY(editor(QStringLiteral("x = ") + search + QStringLiteral("\n")));
        FindReplaceDialog d(nullptr, m_editor.get());
        d.replace_findText->setText(search);
        d.replace_replaceText->setText(replacement);
        QString text;
        // The text is read from the box's own label, found by the object name Qt gives it, and
        // turned into plain text according to the label's format. Without such a label the result
        // is empty and the comparison fails.
        MessageBoxWatcher watcher([&text](QMessageBox *box) {
            // What the box's label shows.
            const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            text = label ? (label->textFormat() == Qt::PlainText ? label->text() : [&] {
                QTextDocument doc;
                doc.setHtml(label->text());
                return doc.toPlainText();
            }())
                         : QString();
        });
        d.replaceAll_btnClick();
        QCOMPARE(m_editor->text(), QStringLiteral("x = ") + replacement + QStringLiteral("\n"));
        // replacedMessage() returns the plain wording, so it has to equal the rendered label and
        // not its HTML source.
        QCOMPARE(text, FindReplaceDialog::replacedMessage(1, search, replacement));
        // A label with automatic format decides with this function whether to render or to show
        // its text. A string that starts with this tag has to count as rich text, or the tags
        // would appear on screen.
        QVERIFY(Qt::mightBeRichText(QStringLiteral("<p style=\"white-space:pre-wrap\">")));
    }

    void keys()
    {
        QVERIFY(editor(QStringLiteral("foo bar foo")));
        FindReplaceDialog d(nullptr, m_editor.get());
        d.find_findText->setText(QStringLiteral("foo"));
        QCOMPARE(selection(), (Sel{0, 0, 0, 3}));
        QTest::keyClick(d.find_findText, Qt::Key_Return); // the field lets Enter through
        QCOMPARE(selection(), (Sel{0, 8, 0, 11}));
        // Sent to the dialog and not to the field, and with the keypad's Enter. From the last
        // match at 8 the search wraps to the one at 0.
        QTest::keyClick(&d, Qt::Key_Enter);
        QCOMPARE(selection(), (Sel{0, 0, 0, 3}));
        d.tabWidget->setCurrentIndex(1);
        d.replace_findText->setText(QStringLiteral("bar"));
        QCOMPARE(selection(), (Sel{0, 4, 0, 7}));
        d.replace_upButton->click();
        // "bar" occurs once, so going up from it wraps round to the same place and the selection
        // looks unchanged.
        QTest::keyClick(&d, Qt::Key_Return); // the replace tab's find next, upwards
        QCOMPARE(selection(), (Sel{0, 4, 0, 7}));
        // With the caret at the end of the text and nothing selected, the same key now has to
        // produce a visible result, which the press before could not prove.
        m_editor->setCursorPosition(0, 11);
        QTest::keyClick(&d, Qt::Key_Return);
        QCOMPARE(selection(), (Sel{0, 4, 0, 7}));
        // Escape closes it, also from the search field.
        QTest::keyClick(d.find_findText, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        d.show();
        d.close(); // the window's own close command
        QVERIFY(!d.isVisible());
        // Closing by the window command counts as rejected, the same as Escape.
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    void secondOpeningStartsAfresh()
    {
        QVERIFY(editor(QStringLiteral("foo")));
        {
            // This dialog changes the tab, direction, case option and search text, and is
            // destroyed at the end of the block. None of it may show up in the dialog opened
            // afterwards.
            FindReplaceDialog d(nullptr, m_editor.get());
            d.tabWidget->setCurrentIndex(1);
            d.replace_upButton->click();
            d.replace_matchCase->click();
            d.replace_findText->setText(QStringLiteral("o"));
        }
        // Removes the selection that the search for "o" left. A new dialog takes selected text as
        // its search text and searches for it, which would hide the fresh state checked here.
        m_editor->setCursorPosition(0, 0);
        FindReplaceDialog d(nullptr, m_editor.get());
        QCOMPARE(d.tabWidget->currentIndex(), 0);
        QVERIFY(d.find_downButton->isChecked());
        QCOMPARE(d.find_matchCase->checkState(), Qt::Checked);
        QVERIFY(d.replace_findText->text().isEmpty());
        QCOMPARE(d.line, -1);
    }

    // The tab of the dialog's editor is closed while the dialog is open.
    void editorClosedUnderTheDialog()
    {
        QVERIFY(editor(QStringLiteral("foo")));
        FindReplaceDialog d(nullptr, m_editor.get());
        d.find_findText->setText(QStringLiteral("foo"));
        QVector<Shown> shown;
        MessageBoxWatcher watcher([&shown](QMessageBox *box) { shown.push_back({box->text(), box->icon()}); });
        // Destroys the editor while the dialog still refers to it. The dialog has to notice this
        // itself; no slot is called to tell it.
        m_editor.reset();
        // Waits with a running event loop, since the dialog need not have closed by the time
        // reset() returns.
        QTRY_VERIFY(!d.isVisible());
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.contains(QStringLiteral("kapatıldı")), qPrintable(shown[0].text));
        QVERIFY(!d.tabWidget->isEnabled());
        // Nothing left to act on, and nothing fails.
        d.find_findText->setText(QStringLiteral("fo"));
        // The slots are called directly because the disabled tab widget no longer accepts clicks.
        // Each of them has to cope with an editor that is gone and open no further message box.
        d.find_btnClick();
        d.replace_btnClick();
        d.replaceAll_btnClick();
        d.textPadClicked();
        QCOMPARE(shown.size(), 1);
    }

    // A second "Bul Değiştir" while the dialog is open (the learner went back to the main window)
    // brings the open dialog forward instead of opening another one.
    void secondOpeningRaisesTheOpenDialog()
    {
        QTemporaryDir userHome;
        QVERIFY(userHome.isValid());
        // The old value is kept so that it can be put back. The inner block destroys the main
        // window before that happens, so the window sees the temporary home for its whole life.
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(userHome.path()));
        {
            MainWindow w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            CodeEditor *e = addTab(w);
            e->setText(QStringLiteral("merhaba dünya"));
            int opened = 0;
            bool firstStillOpen = false;
            bool closedByEscape = false;
            {
                // onSearch() below does not return while the dialog is open, so the steps that
                // need an open dialog run in this callback, from the watcher's timer. The results
                // are stored in variables and checked after the call has returned.
                TopLevelWatcher<FindReplaceDialog> watcher([&](FindReplaceDialog *d) {
                    if (++opened > 1) {
                        d->close(); // a second dialog: the fault
                        return;
                    }
                    w.onSearch(); // returns at once when no second dialog is made
                    firstStillOpen = d->isVisible();
                    QTest::keyClick(d, Qt::Key_Escape);
                    closedByEscape = !d->isVisible();
                    // If Escape did not close the dialog, it is closed here, so that the outer
                    // onSearch() can return and the test fails on its check instead of hanging.
                    if (d->isVisible())
                        d->close();
                });
                w.onSearch(); // returns when the dialog has closed
            }
            QCOMPARE(opened, 1);
            QVERIFY(firstStillOpen);
            QVERIFY(closedByEscape);
            // Once it is closed, the next opening makes a new one.
            TopLevelWatcher<FindReplaceDialog> again([](FindReplaceDialog *d) { d->close(); });
            // The first watcher ended with its block. If it were still alive, it would count this
            // dialog as a forbidden second one.
            w.onSearch();
            QCOMPARE(again.count, 1);
        }
        qputenv("HOME", oldHome);
    }

    // Ctrl+F in the main window opens the dialog on the current editor; without a tab nothing.
    void ctrlFInTheMainWindow()
    {
        QTemporaryDir userHome;
        QVERIFY(userHome.isValid());
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(userHome.path()));
        {
            MainWindow w;
            w.show();
            // Waits for the active window and not just a visible one, because keyboard shortcuts
            // are handled in the active window.
            QVERIFY(QTest::qWaitForWindowActive(&w));
            QPointer<QsciScintilla> seenEditor;
            QString seenText;
            QRect seenFrame;
            QPointer<QObject> seenParent;
            TopLevelWatcher<FindReplaceDialog> watcher([&](FindReplaceDialog *d) {
                // The values are taken while the dialog is open, as it no longer exists when
                // onSearch() has returned and the checks below run.
                seenEditor = d->textPad;
                seenText = d->find_findText->text();
                seenFrame = d->frameGeometry();
                seenParent = d->parent();
                d->close();
            });
            QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
            QCoreApplication::processEvents();
            // Without a tab there is no editor to search in, so the shortcut must not bring up a
            // dialog.
            QCOMPARE(watcher.count, 0);

            CodeEditor *e = addTab(w);
            e->setText(QStringLiteral("merhaba dünya"));
            // In "merhaba dünya" the second word takes the indexes 8 to 13, and it must turn up in
            // the search field of the dialog.
            e->setSelection(0, 8, 0, 13);
            e->setFocus();
            QTest::keyClick(e, Qt::Key_F, Qt::ControlModifier); // returns when the dialog has closed
            QCOMPARE(watcher.count, 1);
            QCOMPARE(seenEditor.data(), static_cast<QsciScintilla *>(e));
            QCOMPARE(seenText, QStringLiteral("dünya"));
            // The dialog is a window without a parent, so nothing but the opener can delete it;
            // the loop below checks that this was done.
            QVERIFY(seenParent.isNull());
            QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(seenFrame));
            // The main window is still open, so the list has entries and the loop really checks
            // something.
            QVERIFY(QApplication::topLevelWidgets().count() > 0);
            for (QWidget *top : QApplication::topLevelWidgets())
                QVERIFY(!qobject_cast<FindReplaceDialog *>(top)); // deleted after exec
        }
        qputenv("HOME", oldHome);
    }
};

TALVO_WEBVIEW_TEST_MAIN(tst_FindReplaceDialog)
#include "tst_FindReplaceDialog.moc"
