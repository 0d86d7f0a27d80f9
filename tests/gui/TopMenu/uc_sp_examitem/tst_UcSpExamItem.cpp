/*
 * Builds rows of the exam list under chosen settings and checks their layout, fonts and texts. One
 * temporary home serves all tests, and writeSettings changes the font entries of its settings
 * file. A row is checked right after it is built, so each test writes its settings first and then
 * constructs the row. The settings stay in the home after a test ends; every test therefore begins
 * by writing its own and does not rely on what an earlier one left.
 */
#include "configuration.h"
#include "detectos.h"
#include "testhome.h"
#include "uc_sp_examitem.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QtTest>

#include <memory>

// The exam list's row: its parts and look from the settings, its texts, and its failure when
// the settings give no font size.
class TestUcSpExamItem : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestHome> home;

    // Parses the existing file and writes the whole content back, so the entries it does not touch
    // are kept. The file must already be there, which initTestCase sees to. The size is passed as
    // text so that a test can also store something that is not a number.
    void writeSettings(const QString &family, const QString &historySize)
    {
        IniContent ini = IniContent::parse(home->read(QStringLiteral("Config/talvo.ini")));
        ini.set(QStringLiteral("Font"), QStringLiteral("editor_font"), family);
        ini.set(QStringLiteral("Size"), QStringLiteral("historymenusize"), historySize);
        Configuration::writeFile(home->file(QStringLiteral("Config/talvo.ini")), ini);
    }

private slots:
    void initTestCase()
    {
        home = std::make_unique<TestHome>();
        QVERIFY(home->isValid());
        detectos().writeIni();
    }

    void aNewRowShowsItsPlaceholders()
    {
        writeSettings(QStringLiteral("Segoe UI"), QStringLiteral("10"));
        QWidget parent;
        UcSpExamItem row(&parent);
        QCOMPARE(row.mainWindow, &parent);
        QCOMPARE(row.objectName(), QStringLiteral("ucSpExamItem"));
        QCOMPARE(row.styleSheet(), QStringLiteral("border: 0px solid black;"));
        QCOMPARE(row.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(row.lbl_title->text(), QStringLiteral("Title"));
        QCOMPARE(row.lbl_description->text(), QStringLiteral("Desc"));
        QVERIFY(row.lbl_description->toolTip().isEmpty());
        // The parts and their names, in the grid as built.
        QCOMPARE(row.gridLayout_2->objectName(), QStringLiteral("gridLayout_2"));
        // The outer grid holds the frame. The inner grid has the icon in column 0 and a vertical
        // stack in column 1, with the title above the description.
        QCOMPARE(row.gridLayout_2->itemAtPosition(0, 0)->widget(), row.frame);
        QCOMPARE(row.frame->objectName(), QStringLiteral("frame"));
        QCOMPARE(row.frame->frameShape(), QFrame::StyledPanel);
        QCOMPARE(row.frame->frameShadow(), QFrame::Raised);
        QCOMPARE(row.gridLayout->objectName(), QStringLiteral("gridLayout"));
        QCOMPARE(row.gridLayout->itemAtPosition(0, 0)->widget(), row.lbl_icon);
        QCOMPARE(row.gridLayout->itemAtPosition(0, 1)->layout(), row.verticalLayout);
        QCOMPARE(row.verticalLayout->objectName(), QStringLiteral("verticalLayout"));
        QCOMPARE(row.verticalLayout->itemAt(0)->widget(), row.lbl_title);
        QCOMPARE(row.verticalLayout->itemAt(1)->widget(), row.lbl_description);
        QCOMPARE(row.lbl_icon->objectName(), QStringLiteral("lblIcon"));
        QCOMPARE(row.lbl_title->objectName(), QStringLiteral("lblTitleExam"));
        QCOMPARE(row.lbl_description->objectName(), QStringLiteral("lblDescriptionExam"));
        // The icon resolves from the bundle although nothing else registered it.
        QVERIFY(!row.lbl_icon->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(row.lbl_icon->maximumSize(), QSize(60, 65));
        // Scaling fits the picture to the label, so the maximum size of 60 by 65 also limits the
        // icon as drawn.
        QVERIFY(row.lbl_icon->hasScaledContents());
    }

    void fontsFollowTheSettings()
    {
        writeSettings(QStringLiteral("Segoe UI"), QStringLiteral("10"));
        UcSpExamItem row;
        QCOMPARE(row.lbl_title->font().family(), QStringLiteral("Segoe UI"));
        // The title is 5 points larger than the configured size and the description 3 points
        // larger: 10 gives 15 and 13.
        QCOMPARE(row.lbl_title->font().pointSize(), 15);
        QVERIFY(row.lbl_title->font().bold());
        QCOMPARE(row.lbl_title->styleSheet(), QStringLiteral("color:#0070ba;"));
        QCOMPARE(row.lbl_description->font().family(), QStringLiteral("Segoe UI"));
        QCOMPARE(row.lbl_description->font().pointSize(), 13);
        QVERIFY(!row.lbl_description->font().bold());
        QCOMPARE(row.lbl_description->styleSheet(), QStringLiteral("color:#394b58;"));
        QCOMPARE(row.lbl_description->minimumWidth(), 205);
        QCOMPARE(row.lbl_description->maximumWidth(), 205);
        QVERIFY(row.lbl_description->wordWrap());

        // A second size tells an added offset from a factor: 4 must give 9 and 7, while 1.5 times
        // 4 would give a title of 6.
        writeSettings(QStringLiteral("DejaVu Sans"), QStringLiteral("4"));
        UcSpExamItem small;
        QCOMPARE(small.lbl_title->font().pointSize(), 9);
        QCOMPARE(small.lbl_description->font().pointSize(), 7);
    }

    void setValueShowsTwoTextsAsPlainText()
    {
        writeSettings(QStringLiteral("Segoe UI"), QStringLiteral("10"));
        UcSpExamItem row;
        row.setValue(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
        QCOMPARE(row.lbl_title->text(), QStringLiteral("A"));
        QCOMPARE(row.lbl_description->text(), QStringLiteral("B"));
        QCOMPARE(row.lbl_description->toolTip(), QStringLiteral("B"));
        // The third argument must not turn up in any label or tooltip of the row.
        for (QLabel *l : row.findChildren<QLabel *>())
            QVERIFY(l->text() != QStringLiteral("C") && l->toolTip() != QStringLiteral("C"));
        // A service's name that looks like markup stays text.
        row.setValue(QStringLiteral("<b>Sınav</b>"), QStringLiteral("<i>x</i>\ny"), QString());
        // A QLabel left on its default format would guess that such a text is rich text and render
        // the tags.
        QCOMPARE(row.lbl_title->textFormat(), Qt::PlainText);
        QCOMPARE(row.lbl_description->textFormat(), Qt::PlainText);
        // A tooltip has no format setting, so the text is escaped, its line break turned into a br
        // tag, and the whole wrapped in qt tags. Plain "B" above passes through unchanged.
        QCOMPARE(row.lbl_description->toolTip(), QStringLiteral("<qt>&lt;i&gt;x&lt;/i&gt;<br/>y</qt>"));
    }

    void aLongDescriptionWrapsAndTheSizeHintGrows()
    {
        // Each listing builds its rows anew and takes the hint after setValue, as here.
        writeSettings(QStringLiteral("Segoe UI"), QStringLiteral("10"));
        UcSpExamItem shortRow;
        shortRow.setValue(QStringLiteral("Sınav"), QStringLiteral("kısa"), QString());
        UcSpExamItem longRow;
        const QString oneLongLine = QStringLiteral("Başlangıç Tarihi ve Bitiş Tarihi arasında kalan süre boyunca açık");
        longRow.setValue(QStringLiteral("Sınav"), oneLongLine, QString());
        // Makes sure that the text is wider than the label on one line; otherwise nothing would
        // wrap and the height comparison would prove nothing.
        QVERIFY(longRow.lbl_description->fontMetrics().horizontalAdvance(oneLongLine) > 205);
        QVERIFY2(longRow.sizeHint().height() > shortRow.sizeHint().height(),
                 qPrintable(QStringLiteral("%1 vs %2").arg(longRow.sizeHint().height()).arg(shortRow.sizeHint().height())));
        // Minimum and maximum width are both 205, so a longer text can make the row grow only in
        // height.
        QCOMPARE(longRow.lbl_description->width(), 205);
    }

    void settingsWithoutAWholeFontSizeFailTheRow()
    {
        writeSettings(QStringLiteral("Segoe UI"), QStringLiteral("on"));
        // The row is declared inside the macro, so its constructor runs within the macro's try
        // block. The test passes only if that constructor throws ConfigError; finishing normally
        // counts as a failure.
        QVERIFY_EXCEPTION_THROWN(UcSpExamItem row, ConfigError);
    }
};

QTEST_MAIN(TestUcSpExamItem)
#include "tst_UcSpExamItem.moc"
