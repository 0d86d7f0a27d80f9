/*
 * Checks the program's message boxes from inside their own modal loops: look, answers, callbacks,
 * font, style sheet, broken settings and fit to the screen. A box call returns only once its box
 * is closed, so a test first arms whenMessageBox, then makes the call, and the armed handler
 * inspects and closes the box while the call waits. Results travel back through locals captured by
 * reference, which stay alive because the test function is still inside the call. The tests share
 * one TestHome, whose settings and style sheet are put back before every data row.
 */
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QScrollBar>
#include <QtTest>

#include <memory>

#include "configuration.h"
#include "customizemessagebox.h"
#include "modaldriver.h"
#include "talvoresources.h"
#include "testhome.h"

namespace {

// The ways a question box can be ended: its two buttons, the Escape key, or a request to close the
// window.
enum class Answer { Evet, Hayir, Escape, CloseRequest };

// Ends the box from within a handler. Buttons are found by their label, so this also relies on the
// Turkish texts; Escape and the close request go to the box itself and press no button directly.
void answer(QMessageBox *box, Answer a)
{
    switch (a) {
    case Answer::Evet:
        QTest::mouseClick(buttonWithText(box, QStringLiteral("Evet")), Qt::LeftButton);
        break;
    case Answer::Hayir:
        QTest::mouseClick(buttonWithText(box, QStringLiteral("Hayır")), Qt::LeftButton);
        break;
    case Answer::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case Answer::CloseRequest:
        box->close();
        break;
    }
}

} // namespace

// Lets Answer be a data column and be read by QFETCH. It specializes a Qt template, so it must
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Answer)

class tst_CustomizeMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void okBoxLook();
    void okBoxCloses_data();
    void okBoxCloses();
    void questionLook();
    void longChoicesKeepTheirText();
    void questionAnswers_data();
    void questionAnswers();
    void callbackRunsAfterTheBoxIsHidden();
    void callbackMayOpenAnotherBox();
    void fontFollowsTheSettingsFile();
    void missingStyleSheet_data();
    void missingStyleSheet();
    void brokenSettings_data();
    void brokenSettings();
    void everyBoxFitsTheScreen_data();
    void everyBoxFitsTheScreen();

private:
    // One home for the whole run; what a test changes in it is undone by init, not by the test.
    std::unique_ptr<TestHome> m_home;
};

void tst_CustomizeMessageBox::initTestCase()
{
    talvoInitResources();
    m_home = std::make_unique<TestHome>();
    QVERIFY(m_home->isValid());
}

// Each case starts from the default settings and the shipped style sheet.
void tst_CustomizeMessageBox::init()
{
    QFile::remove(m_home->file(QStringLiteral("Config/talvo.ini"))); // a case may leave it broken
    Configuration::writeFile(Configuration().setStandard());
    const QString qss = QStringLiteral("qssfiles/qmessagebox.qss");
    // QFile::copy refuses to overwrite, so the old sheet must go first. The result is ignored
    // because missingStyleSheet leaves no sheet to remove.
    QFile::remove(m_home->file(qss));
    QVERIFY(QFile::copy(TestHome::buildHome() + qss, m_home->file(qss)));
}

void tst_CustomizeMessageBox::cleanupTestCase()
{
    m_home.reset();
}

void tst_CustomizeMessageBox::okBoxLook()
{
    // Shows that the handler ran at all: whenMessageBox gives up silently after its tries. A
    // failed QCOMPARE inside the handler leaves only the lambda; the failure is recorded, the open
    // box is rejected, and the test goes on here.
    bool seen = false;
    whenMessageBox([&](QMessageBox *box) {
        seen = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Talvo Mesaj Kutusu"));
        QCOMPARE(box->text(), QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->parentWidget(), nullptr);
        QVERIFY(box->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(box->windowFlags().testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!box->windowIcon().isNull());
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("Tamam"));
        // The cursor belongs to the box, so buttons and background show it alike.
        QVERIFY(box->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!box->button(QMessageBox::Ok)->testAttribute(Qt::WA_SetCursor));
        // Default content: editor_font "Segoe UI", historymenusize absent (10) -> 16 points.
        QCOMPARE(box->font().family(), QStringLiteral("Segoe UI"));
        QCOMPARE(box->font().pointSize(), 16);
        QCOMPARE(box->styleSheet().toUtf8(), m_home->read(QStringLiteral("qssfiles/qmessagebox.qss")));
        box->button(QMessageBox::Ok)->click();
    });
    CustomizeMessageBox_Ok(QStringLiteral("Dosya Kaydedilmedi<br><br>Şimdi Kaydet ?"), QMessageBox::Warning);
    QVERIFY(seen);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void tst_CustomizeMessageBox::okBoxCloses_data()
{
    QTest::addColumn<int>("how"); // 0 Tamam, 1 Escape, 2 close request
    QTest::newRow("Tamam") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close request") << 2;
}

void tst_CustomizeMessageBox::okBoxCloses()
{
    QFETCH(int, how);
    bool seen = false;
    whenMessageBox([&](QMessageBox *box) {
        seen = true;
        if (how == 0)
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
        // Checked inside the handler, because closeLeftOpen rejects a box that is still open right
        // afterwards and would hide a way of closing that did not work.
        QVERIFY(!box->isVisible());
    });
    CustomizeMessageBox_Ok(QStringLiteral("Bilgi"), QMessageBox::Information);
    QVERIFY(seen);
}

void tst_CustomizeMessageBox::questionLook()
{
    bool seen = false;
    whenMessageBox([&](QMessageBox *box) {
        seen = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Talvo Mesaj Kutusu"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->text(), QStringLiteral("Emin misiniz?"));
        QVERIFY(box->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(box->buttons().size(), 2);
        QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("Evet"));
        QCOMPARE(box->button(QMessageBox::Cancel)->text(), QStringLiteral("Hayır"));
        QCOMPARE(box->buttonRole(box->button(QMessageBox::Ok)), QMessageBox::AcceptRole);
        QCOMPARE(box->buttonRole(box->button(QMessageBox::Cancel)), QMessageBox::RejectRole);
        QCOMPARE(box->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(box->font().pointSize(), 16);
        QCOMPARE(box->styleSheet().toUtf8(), m_home->read(QStringLiteral("qssfiles/qmessagebox.qss")));
        box->button(QMessageBox::Cancel)->click();
    });
    CustomizeMessageBox_Yes_No(QStringLiteral("Emin misiniz?"));
    QVERIFY(seen);
}

void tst_CustomizeMessageBox::longChoicesKeepTheirText()
{
    const QStringList choices = {QStringLiteral("Diskteki Hâli Yükle"), QStringLiteral("Üzerine Yaz"),
                                 QStringLiteral("İkisini de Sakla"), QStringLiteral("Vazgeç")};
    bool seen = false;
    whenMessageBox([&](QMessageBox *box) {
        seen = true;
        QCOMPARE(box->buttons().size(), choices.size());
        // Gives the box its final size before the widths are read. A label 120 px wide then needs
        // a button of at least 140 px.
        box->adjustSize();
        for (QAbstractButton *b : box->buttons()) {
            // The label is drawn inside the button's padding: the whole text must fit.
            QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()) + 20,
                     qPrintable(QStringLiteral("%1: %2 px").arg(b->text()).arg(b->width())));
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // Escape picks none of the choices and must give -1, even though a "Vazgeç" button is among
    // them.
    QCOMPARE(CustomizeMessageBox_Choice(QStringLiteral("Diskteki dosya değişti."), QMessageBox::Warning, choices), -1);
    QVERIFY(seen);
}

void tst_CustomizeMessageBox::questionAnswers_data()
{
    QTest::addColumn<Answer>("how");
    QTest::addColumn<bool>("giveAccept");
    QTest::addColumn<bool>("giveCancel");
    // How often each callback must run. An answer whose callback was not given must pass quietly
    // and must not run the other one instead: Hayır with only accept given expects 0 and 0.
    QTest::addColumn<int>("accepts");
    QTest::addColumn<int>("cancels");
    QTest::newRow("Evet, both given") << Answer::Evet << true << true << 1 << 0;
    QTest::newRow("Hayır, both given") << Answer::Hayir << true << true << 0 << 1;
    QTest::newRow("Escape counts as Hayır") << Answer::Escape << true << true << 0 << 1;
    QTest::newRow("close request counts as Hayır") << Answer::CloseRequest << true << true << 0 << 1;
    QTest::newRow("Hayır, only accept given") << Answer::Hayir << true << false << 0 << 0;
    QTest::newRow("Escape, only accept given") << Answer::Escape << true << false << 0 << 0;
    QTest::newRow("Evet, only cancel given") << Answer::Evet << false << true << 0 << 0;
    QTest::newRow("Evet, none given") << Answer::Evet << false << false << 0 << 0;
    QTest::newRow("Hayır, none given") << Answer::Hayir << false << false << 0 << 0;
}

void tst_CustomizeMessageBox::questionAnswers()
{
    QFETCH(Answer, how);
    QFETCH(bool, giveAccept);
    QFETCH(bool, giveCancel);
    QFETCH(int, accepts);
    QFETCH(int, cancels);
    int accepted = 0;
    int cancelled = 0;
    bool seen = false;
    whenMessageBox([&](QMessageBox *box) {
        seen = true;
        answer(box, how);
    });
    // Stays empty unless the row gives a callback. Calling an empty std::function throws, so these
    // rows also show that the box tests for one before calling.
    std::function<void()> onAccept;
    std::function<void()> onCancel;
    if (giveAccept)
        onAccept = [&] { ++accepted; };
    if (giveCancel)
        onCancel = [&] { ++cancelled; };
    CustomizeMessageBox_Yes_No(QStringLiteral("Devam?"), onAccept, onCancel);
    QVERIFY(seen);
    // The callback has run by the time the call returns.
    QCOMPARE(accepted, accepts);
    QCOMPARE(cancelled, cancels);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void tst_CustomizeMessageBox::callbackRunsAfterTheBoxIsHidden()
{
    // A QPointer turns null when the box is destroyed, so the check in the callback passes only if
    // the box still exists and is already hidden.
    QPointer<QMessageBox> shown;
    bool hiddenWhenCalled = false;
    whenMessageBox([&](QMessageBox *box) {
        shown = box;
        answer(box, Answer::Evet);
    });
    CustomizeMessageBox_Yes_No(QStringLiteral("Soru"), [&] { hiddenWhenCalled = shown && !shown->isVisible(); });
    QVERIFY(hiddenWhenCalled);
}

void tst_CustomizeMessageBox::callbackMayOpenAnotherBox()
{
    QStringList texts;
    whenMessageBox([&](QMessageBox *box) {
        texts << box->text();
        answer(box, Answer::Hayir);
    });
    CustomizeMessageBox_Yes_No(QStringLiteral("Birinci"), {}, [&] {
        // Armed inside the callback, when the first box is already hidden. Armed together with the
        // outer handler, it could act on the first box, which has no Ok text to tell them apart,
        // and leave the second one waiting.
        whenMessageBox([&](QMessageBox *box) {
            texts << box->text();
            box->button(QMessageBox::Ok)->click();
        });
        CustomizeMessageBox_Ok(QStringLiteral("İkinci"), QMessageBox::Critical);
    });
    QCOMPARE(texts, QStringList({QStringLiteral("Birinci"), QStringLiteral("İkinci")}));
}

void tst_CustomizeMessageBox::fontFollowsTheSettingsFile()
{
    Configuration config;
    config.config.set(QStringLiteral("Size"), QStringLiteral("historymenusize"), QStringLiteral("20"));
    config.config.set(QStringLiteral("Font"), QStringLiteral("editor_font"), QStringLiteral("DejaVu Sans"));
    Configuration::writeFile(config.config);
    // Copied out in the handler, so that the comparison does not depend on the box still existing
    // after the call.
    QFont font;
    whenMessageBox([&](QMessageBox *box) {
        font = box->font();
        box->button(QMessageBox::Ok)->click();
    });
    CustomizeMessageBox_Ok(QStringLiteral("Yazı"), QMessageBox::Information);
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    // The box font is six points above historymenusize: 20 gives 26 here, as the default 10 gives
    // 16 in okBoxLook.
    QCOMPARE(font.pointSize(), 26);
}

void tst_CustomizeMessageBox::missingStyleSheet_data()
{
    QTest::addColumn<bool>("question");
    QTest::newRow("Ok box") << false;
    QTest::newRow("question box") << true;
}

void tst_CustomizeMessageBox::missingStyleSheet()
{
    // Without its sheet the box still shows, unstyled, and its answer still counts.
    QFETCH(bool, question);
    QVERIFY(QFile::remove(m_home->file(QStringLiteral("qssfiles/qmessagebox.qss"))));
    bool boxShown = false;
    // Starts as a non-empty text, so the empty sheet expected below can only have come from the
    // box.
    QString sheet = QStringLiteral("unset");
    QString title;
    bool accepted = false;
    bool cancelled = false;
    whenMessageBox([&](QMessageBox *box) {
        boxShown = true;
        sheet = box->styleSheet();
        title = box->windowTitle();
        QAbstractButton *first = buttonWithText(box, question ? QStringLiteral("Evet") : QStringLiteral("Tamam"));
        // Stops before a null button is clicked; the box is then rejected by whenMessageBox and
        // the test does not hang.
        QVERIFY(first);
        QTest::mouseClick(first, Qt::LeftButton);
    });
    if (question)
        CustomizeMessageBox_Yes_No(QStringLiteral("Soru"), [&] { accepted = true; }, [&] { cancelled = true; });
    else
        CustomizeMessageBox_Ok(QStringLiteral("Bilgi"), QMessageBox::Information);
    QVERIFY(boxShown);
    QCOMPARE(sheet, QString());
    QCOMPARE(title, QStringLiteral("Talvo Mesaj Kutusu"));
    // The Ok row passes no callbacks, so accepted stays false there; only the question row must
    // set it.
    QCOMPARE(accepted, question);
    QVERIFY(!cancelled);
}

void tst_CustomizeMessageBox::brokenSettings_data()
{
    QTest::addColumn<QByteArray>("ini"); // empty: no settings file at all
    QTest::newRow("no settings file") << QByteArray();
    // The key is given twice in one section, which must make the whole file unreadable, not let
    // one of the values win.
    QTest::newRow("unparsable") << QByteArray("[Font]\neditor_font = A\neditor_font = B\n");
    QTest::newRow("no editor_font") << QByteArray("[Font]\ncode_font = Consolas\n[Size]\nhistorymenusize = 10\n");
    QTest::newRow("historymenusize not whole") << QByteArray("[Font]\neditor_font = Arial\n[Size]\nhistorymenusize = 12.5\n");
}

void tst_CustomizeMessageBox::brokenSettings()
{
    QFETCH(QByteArray, ini);
    const QString path = m_home->file(QStringLiteral("Config/talvo.ini"));
    // init has just written good settings; without this the row with no file would find them and
    // the box would show.
    QFile::remove(path);
    if (!ini.isEmpty())
        QVERIFY(m_home->write(QStringLiteral("Config/talvo.ini"), ini));
    bool called = false;
    // No handler is armed, because the call must throw before any box shows. A box that did show
    // would wait here with nothing to close it.
    QVERIFY_EXCEPTION_THROWN(CustomizeMessageBox_Yes_No(QStringLiteral("Soru"), [&] { called = true; }), ConfigError);
    QVERIFY_EXCEPTION_THROWN(CustomizeMessageBox_Ok(QStringLiteral("Bilgi"), QMessageBox::Critical), ConfigError);
    QVERIFY(!called);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    if (!ini.isEmpty())
        QCOMPARE(m_home->read(QStringLiteral("Config/talvo.ini")), ini); // nothing of the file is lost
}

QTEST_MAIN(tst_CustomizeMessageBox)

void tst_CustomizeMessageBox::everyBoxFitsTheScreen_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("question");
    // Whether the text is too long for the screen, so that the box must hold a QTextBrowser; the
    // short text must do without one.
    QTest::addColumn<bool>("scrolls");
    QStringList lines;
    for (int i = 1; i <= 2000; ++i)
        lines << QStringLiteral("Sunucu satırı %1: işlem yapılamadı.").arg(i);
    const QString words = QStringLiteral("Sınav kaydı okunamadı ve öğretmeninize bildirildi. ").repeated(600);
    QTest::newRow("many lines") << lines.join(QLatin1Char('\n')) << false << true;
    QTest::newRow("one long paragraph") << words << false << true;
    // With no blank to wrap at, the text must be broken inside the word, or the check for no
    // sideways scrolling fails.
    QTest::newRow("one word without a blank") << QStringLiteral("ş").repeated(60000) << false << true;
    QTest::newRow("rich text") << QStringLiteral("<b>Başarısız</b><br>") + lines.join(QStringLiteral("<br>")) << false
                               << true;
    QTest::newRow("long question") << words << true << true;
    QTest::newRow("short text") << QStringLiteral("Dosya kaydedildi.") << false << false;
}

// A box never grows past the free area of the screen: long text scrolls inside it and its buttons
// stay on the screen, where a click reaches them; the text itself is what was given.
void tst_CustomizeMessageBox::everyBoxFitsTheScreen()
{
    QFETCH(QString, message);
    QFETCH(bool, question);
    QFETCH(bool, scrolls);
    // The part of the screen left free by panels and the like, which can be smaller than the
    // screen itself.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    bool seen = false;
    bool accepted = false;
    whenMessageBox([&](QMessageBox *box) {
        seen = true;
        QCOMPARE(box->text(), message);
        const QRect frame = box->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("%1x%2 at (%3, %4) in %5x%6")
                                                      .arg(frame.width()).arg(frame.height()).arg(frame.x())
                                                      .arg(frame.y()).arg(area.width()).arg(area.height())));
        for (QAbstractButton *button : box->buttons()) {
            QVERIFY(button->isVisible());
            // Screen coordinates, to compare with the free area. The check after it uses the box's
            // own coordinates, since a button can lie on the screen and still be cut off by the
            // edge of its box.
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            QVERIFY2(area.contains(onScreen), qPrintable(button->text()));
            QVERIFY(box->rect().contains(QRect(button->mapTo(box, QPoint(0, 0)), button->size())));
        }
        const auto *view = box->findChild<QTextBrowser *>();
        QCOMPARE(view != nullptr, scrolls);
        if (scrolls) {
            QVERIFY(view->isVisible());
            // A maximum above 0 means the text is taller than the view. The horizontal maximum of
            // 0 means each line wraps to the width, so reading needs only one direction of
            // scrolling.
            QVERIFY(view->verticalScrollBar()->maximum() > 0);
            QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
            // Mapped into the box's coordinates, the same as the buttons below, so that an overlap
            // between text and buttons can be found.
            const QRect viewRect(view->mapTo(box, QPoint(0, 0)), view->size());
            QVERIFY(box->rect().contains(viewRect));
            for (QAbstractButton *button : box->buttons())
                QVERIFY(!viewRect.intersects(QRect(button->mapTo(box, QPoint(0, 0)), button->size())));
            // The whole text is there to scroll through, nothing dropped.
            QTextDocument given;
            if (Qt::mightBeRichText(message))
                given.setHtml(message);
            else
                given.setPlainText(message);
            // Both sides are reduced to plain text by the same kind of document, so tags and <br>
            // turn out alike and only lost or changed text makes a difference.
            QCOMPARE(view->toPlainText(), given.toPlainText());
        }
        QAbstractButton *press = buttonWithText(box, question ? QStringLiteral("Evet") : QStringLiteral("Tamam"));
        QVERIFY(press);
        QTest::mouseClick(press, Qt::LeftButton);
        // The click must have closed the box by itself; checked before closeLeftOpen could do it.
        QVERIFY(!box->isVisible());
    });
    if (question)
        CustomizeMessageBox_Yes_No(message, [&] { accepted = true; });
    else
        CustomizeMessageBox_Ok(message, QMessageBox::Critical);
    QVERIFY(seen);
    // Only the question row passes a callback, so accepted must equal question: true after Evet,
    // false for every Ok box.
    QCOMPARE(accepted, question);
}

#include "tst_CustomizeMessageBox.moc"
