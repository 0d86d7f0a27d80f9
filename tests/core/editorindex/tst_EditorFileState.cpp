// The editor's file and settings state apart from the widget.
#include <QtTest>

#include "editorfilestate.h"
#include "testhome.h"

#include <memory>

namespace {

// The default settings with this font size, in the TestHome's settings file.
void writeSettings(const QString &size)
{
    // The size is written as the text given, unchecked, so a test can also put a value in the file
    // that does not parse.
    IniContent content = Configuration().setStandard();
    content.set(QStringLiteral("Size"), QStringLiteral("size"), size);
    Configuration::writeFile(content);
}

} // namespace

// Checks how the editor's state reads whole numbers, takes its sizes from the settings file and
// names the tab of an unsaved document. The cases share one TestHome, and so one settings file:
// what a case writes stays there for the next. A state reads the file when it is constructed, so
// writeSettings has to come first.
class TestEditorFileState : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestHome> m_home; // one copy of the program folder for every case

private slots:
    void initTestCase()
    {
        // Made before any case runs, as they all read or write settings in it. If the check below
        // fails, Qt Test skips the cases.
        m_home = std::make_unique<TestHome>();
        QVERIFY(m_home->isValid());
    }

    void wholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("plain") << "12" << 12 << true;
        QTest::newRow("blanks around") << " 14\t" << 14 << true;
        QTest::newRow("signed") << "-3" << -3 << true;
        QTest::newRow("plus") << "+7" << 7 << true;
        // In the rows that fail, the 0 is a filler: the call throws before anything is compared
        // with it.
        QTest::newRow("fraction") << "12.5" << 0 << false;
        QTest::newRow("empty") << "" << 0 << false;
        QTest::newRow("word") << "on iki" << 0 << false;
    }

    void wholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, ok);
        try {
            QCOMPARE(EditorFileState::wholeNumber(text, "Yazı tipi boyutu"), value);
            // Reached when no exception came, so a row that should fail but returns a number is
            // caught here or by the comparison above.
            QVERIFY(ok);
        } catch (const ConfigError &e) {
            QVERIFY(!ok);
            // The message quotes the text as it was given, blanks and all.
            QCOMPARE(e.message(), QStringLiteral("Yazı tipi boyutu bir tam sayı değil: \"%1\"").arg(text));
        }
    }

    // The sizes come from the settings copy; a size that is not a whole number makes no state.
    void readsTheSettings()
    {
        writeSettings(QStringLiteral(" 17 "));
        const Configuration settings;
        const EditorFileState state;
        QCOMPARE(state.pointSize, 17);
        // Compared with what Configuration reads rather than with a fixed number, so a changed
        // default does not break the test.
        QCOMPARE(state.tabWidthSetting, settings.getTab().trimmed().toInt());
        QVERIFY(state.fileName().isNull());
        QVERIFY(!state.disk().known);
        QVERIFY(state.helpKeywordFile().endsWith(QStringLiteral("HelpKeyValueList.json")));
        QVERIFY(state.helpKeywordFile().startsWith(Configuration::getHomeDir()));

        writeSettings(QStringLiteral("büyük"));
        // The state made above keeps its values; a new one reads the rewritten file, and its
        // constructor throws.
        QVERIFY_EXCEPTION_THROWN(EditorFileState(), ConfigError);
    }

    void unsavedTabText_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QString>("tabText");
        QTest::addColumn<QString>("marked");
        // With no file name the tab's own text is the base; in the rows below, the last part of
        // the path replaces it.
        QTest::newRow("new document") << QString() << "Adsız 1" << "Adsız 1*";
        QTest::newRow("file") << "/home/öğrenci/kod/ödev.py" << "ödev.py" << "ödev.py*";
        QTest::newRow("backslashes") << "C:\\kod\\a.py" << "a.py" << "a.py*";
        QTest::newRow("renamed tab follows the file") << "/tmp/b.py" << "eski" << "b.py*";
        // The name comes from the file, so a star already on the tab is not doubled.
        QTest::newRow("already marked") << "/tmp/b.py" << "b.py*" << "b.py*";
    }

    void unsavedTabText()
    {
        QFETCH(QString, filename);
        QFETCH(QString, tabText);
        QFETCH(QString, marked);
        // readsTheSettings leaves "büyük" as the size in the shared file, and with that the
        // constructor would throw.
        writeSettings(QStringLiteral("12"));
        EditorFileState state;
        state.setFile(filename, documentio::DiskState());
        QCOMPARE(state.unsavedTabText(tabText), marked);
    }
};

QTEST_GUILESS_MAIN(TestEditorFileState)
#include "tst_EditorFileState.moc"
