// The settings dialog against the real settings store, message boxes, font chooser and files.
#include <QCheckBox>
#include <QLabel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "configuration.h"
#include "failure.h"
#include "filesizelimit.h"
#include "modaldriver.h"
#include "settingsdialog.h"
#include "startpagefixture.h"
#include "talvoresources.h"
#include "testhome.h"
#include "widgets.h"

namespace {

// Despite its name, getDir() is used here as the path of the settings file itself: iniBytes()
// opens it for reading, and unwritableSettings() removes it as a file and makes a folder in its
// place.
QString ini()
{
    return Configuration::getDir();
}

// Raw bytes of the settings file, for the tests that must show that nothing was rewritten. A file
// that cannot be opened reads as an empty array.
QByteArray iniBytes()
{
    QFile f(ini());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a new Configuration for the lookup instead of asking the dialog under test, so a value
// held in the dialog's memory cannot pass for a stored one.
QString stored(const QString &section, const QString &key)
{
    return Configuration().getParam(section, key);
}

// Finds a widget by its type and exact text, anywhere below root. The text has to be given as it
// was set, markup included, as in "[<a href=#>Değiştir</a>]". The first match wins, and no match
// gives nullptr.
template <class T>
T *childWithText(QWidget *root, const QString &text)
{
    for (T *w : root->findChildren<T *>())
        if (w->text() == text)
            return w;
    return nullptr;
}

// Whether a printed line starts with the prefix (Qt's own warnings may be mixed in).
bool hasLine(const QByteArray &printed, const QByteArray &prefix)
{
    // The line must be longer than the prefix, so a method name alone is not enough: "close "
    // followed by nothing fails, while "close " followed by a reason passes.
    for (const QByteArray &line : printed.split('\n'))
        if (line.startsWith(prefix) && line.size() > prefix.size())
            return true;
    return false;
}

// Answers the next modal font chooser with the given font, or cancels it.
void whenFontChooser(std::function<void(QFontDialog *)> act, int tries = 1000)
{
    // Has to be called before the code that opens the chooser, because that code blocks in the
    // chooser's own event loop and this timer fires inside it. The callback is moved into the
    // lambda and on to the next try, which is why the lambda is mutable.
    QTimer::singleShot(5, [act = std::move(act), tries]() mutable {
        auto *chooser = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
        if (!chooser || !chooser->isVisible()) {
            // With no visible chooser yet, the same callback is queued again 5 ms later, up to
            // 1000 more times. After that it gives up without failing the test, so the tests must
            // check for themselves that the callback ran.
            if (tries > 0)
                whenFontChooser(std::move(act), tries - 1);
            return;
        }
        // The callback may accept, reject or leave the chooser open. One left open is rejected
        // just below, since otherwise the call that opened it would not return and the test would
        // hang.
        act(chooser);
        if (chooser->isVisible())
            chooser->reject();
    });
}

// A proportional and a monospaced family that this machine has.
QString family(bool fixed)
{
    // Qt lists a family as "Name [Foundry]" when several foundries supply it. Those entries are
    // passed over so that the result is a plain family name that can be compared with stored text.
    // The result is empty if nothing fits, which some callers check first.
    for (const QString &f : QFontDatabase().families())
        if (QFontDatabase().isFixedPitch(f) == fixed && !f.contains(QLatin1Char('[')))
            return f;
    return QString();
}

} // namespace

// Drives a real SettingsDialog and then compares three things: its fields, the settings file and
// the boxes it shows. The usual order is to store settings, build the dialog, queue or install
// something that will answer a modal window, and then trigger the action, because the dialog reads
// its fields while being built and modal windows block their caller. Each run gets its own
// TestHome from init(), so files written by one test do not reach the next.
class tst_SettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test treats these three slots specially: initTestCase() runs once before the tests, while
    // init() and cleanup() run around every test function and every data row. A slot ending in
    // _data supplies the rows for the slot of the same name.
    void initTestCase();
    void init();
    void cleanup();

    void windowAndControls();
    void textsFit_data();
    void textsFit();
    void fontChooserOpensOnTheRegularStyle();
    void fontChooserOpensOnTheFallbackRegularStyle();
    void openingWritesNothing();
    void switchStartStates_data();
    void switchStartStates();
    void tabWidthShown_data();
    void tabWidthShown();
    void brokenSettingsEndConstruction_data();
    void brokenSettingsEndConstruction();
    void switchesWriteAtOnce();
    void okShowsNoticeThenStoresTab();
    void escapeStoresNothing();
    void linkPressRunsHandler_data();
    void linkPressRunsHandler();
    void editorFontThroughChooser();
    void codeFontKeepsItsOwnSize();
    void cancelledChooserStoresNothing();
    void fontSizesRounded_data();
    void fontSizesRounded();
    void familyWithComma();
    void unwritableSettings();
    void failedWriteIsToldAndNotKept_data();
    void failedWriteIsToldAndNotKept();
    void okWithFullDiskKeepsDialogOpen();
    void deleteUsageDataInConfiguredFolder();
    void deleteAnsweredNo();
    void deleteFailureIsShownAsFailure();
    void unshownDeleteBoxesAreTold_data();
    void unshownDeleteBoxesAreTold();
    void openLogFolderPassesOneArgument();
    void openLogFolderDoesNotWait();
    void openLogFolderFailureNamesTheFolder_data();
    void openLogFolderFailureNamesTheFolder();

private:
    // Holds the folder tree of the current run. It is created in init() and destroyed in
    // cleanup(), so paths taken from it are good for one test or data row.
    std::unique_ptr<TestHome> m_home;
    // PATH as it was before any test changed it. fakeFileManager() builds on this value, and
    // init() and cleanup() put it back.
    QByteArray m_oldPath;
    // Writes one setting directly to the store. A dialog takes over its values when it is
    // constructed, so the call belongs before the dialog is built.
    void setParam(const QString &section, const QString &key, const QString &value);
    // Puts a script of the test's own first on PATH as xdg-open.
    void fakeFileManager(const QString &script);
};

void tst_SettingsDialog::initTestCase()
{
    // Done once for the whole run, ahead of the first dialog.
    talvoInitResources();
    m_oldPath = qgetenv("PATH");
}

void tst_SettingsDialog::init()
{
    // The home comes first and the start settings after it, so each data row begins with the same
    // stored values whatever an earlier row changed.
    m_home = std::make_unique<TestHome>();
    // A failed check in init() makes Qt Test skip the test function, so no test runs against a
    // home that could not be set up.
    QVERIFY(m_home->isValid());
    writeStartSettings();
    qputenv("PATH", m_oldPath);
}

void tst_SettingsDialog::cleanup()
{
    // The saved PATH goes back before the home is deleted, because PATH may still name the fakebin
    // folder inside that home.
    qputenv("PATH", m_oldPath);
    m_home.reset();
}

void tst_SettingsDialog::setParam(const QString &section, const QString &key, const QString &value)
{
    // This Configuration lives for this call alone. A dialog built later learns of the value
    // through the stored settings, as it would in normal use.
    Configuration c;
    c.updateConfig(section, key, value);
}

// Checks the freshly built dialog as a whole: window properties, fields filled from the settings,
// the texts and types of its controls, and its position.
void tst_SettingsDialog::windowAndControls()
{
    // The two sizes are written differently on purpose. "12" feeds the interface size, compared as
    // a number, while "012" shows whether the code size field repeats the stored text or a parsed
    // number, which would read "12".
    setParam(QStringLiteral("Size"), QStringLiteral("editorsize"), QStringLiteral("12"));
    setParam(QStringLiteral("Size"), QStringLiteral("size"), QStringLiteral("012"));
    QWidget main;
    // Moved away from the origin so that the position check at the end tells centring on the
    // screen apart from placing the dialog relative to this window.
    main.move(10, 20);
    SettingsDialog d(&main);
    QCOMPARE(d.windowTitle(), QStringLiteral("Editör Ayarları"));
    // Equal minimum and maximum sizes are what keeps the user from resizing the dialog.
    QCOMPARE(d.minimumSize(), d.maximumSize()); // fixed: at least 600 × 363 (larger when labels need it)
    QVERIFY(d.minimumSize().width() >= 600);
    QVERIFY(d.minimumSize().height() >= 363);
    // The window handed to the constructor does not become the Qt parent. The dialog keeps it in
    // mainWindow instead, so it is not owned, and not deleted, by that window.
    QVERIFY(!d.parentWidget());
    QCOMPARE(d.mainWindow.data(), &main);
    // Not 120 dots per inch here: the stored size is used as it is.
    QVERIFY(d.logicalDpiX() != 120);
    // fontSize is the interface size taken from "editorsize", not the code font's size. The loop
    // over the controls below expects this same 12 points on every one of them.
    QCOMPARE(d.fontSize, 12);
    QCOMPARE(d.editorBox->text(), Configuration().getEditorFont());
    QCOMPARE(d.editorSizeBox->text(), QStringLiteral("12"));
    QCOMPARE(d.codeSizeBox->text(), QStringLiteral("012")); // as stored
    QVERIFY(d.editorBox->isReadOnly() && d.codeSizeBox->isReadOnly());
    // The bounds that tabWidthShown() relies on when a stored width lies outside them.
    QCOMPARE(d.tabWidthBox->minimum(), 2);
    QCOMPARE(d.tabWidthBox->maximum(), 10);

    QWidget *panel = d.findChild<QWidget *>(QStringLiteral("settingsTab"));
    QVERIFY(panel);
    // Only direct children are counted. The inner widgets that Qt builds for itself, such as the
    // line edit inside a spin box, would otherwise add to the number.
    const QList<QWidget *> controls = panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(controls.size(), 24);
    for (QWidget *w : controls)
        QCOMPARE(w->font().pointSize(), 12);
    // The link texts are compared with their markup, since the anchor is part of the label's text.
    // A missing one is reported by its own text.
    for (const char *text : {"[<a href=#>Değiştir</a>]", "[<a href=#>Tüm Verileri Sil</a>]",
                             "[<a href=#>Veri Klasörünü Aç</a>]"})
        QVERIFY2(childWithText<clickableLabel>(panel, QString::fromUtf8(text)), text);
    // "<Tab>" looks like an HTML tag. If the label took its text for rich text, the word would
    // vanish from the screen, so the check below makes sure that Qt's detection sees plain text.
    QLabel *tab = childWithText<QLabel>(panel, QStringLiteral("<Tab> Tuşu Genişliği:"));
    QVERIFY(tab);
    QVERIFY(!Qt::mightBeRichText(tab->text())); // shows with its angle brackets
    // The label is found by its text as a QLabel, and the cast then checks that it is of the more
    // special type.
    QVERIFY(dynamic_cast<WhiteLabel *>(childWithText<QLabel>(panel, QStringLiteral("Evet(Sınav olabilmeniz için zorunludur.)"))));
    QPushButton *ok = childWithText<QPushButton>(panel, QStringLiteral("TAMAM"));
    QVERIFY(ok && ok->objectName() == QStringLiteral("settingsMenu"));
    QCOMPARE(d.chatbotStatus->objectName(), QStringLiteral("settingsCheckBox"));
    QVERIFY(!d.chatbotStatus->isTristate());

    // Centred on the whole primary screen with floor division.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // C++ division rounds towards zero, but a dialog larger than the screen gives a negative
    // difference that must round down. For -5, plain division gives -2, while this gives -((5 + 1)
    // / 2) = -3. For -4 it gives -(5 / 2) = -2, and for 5 it gives 2.
    auto floorHalf = [](int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); };
    QCOMPARE(d.pos(), QPoint(floorHalf(screen.width() - d.width()), floorHalf(screen.height() - d.height())));
}

// Every text of the panel shows whole at the interface sizes a learner sets: a label longer than
// its place wraps, the rows below move down, and nothing overlaps or leaves the panel.
void tst_SettingsDialog::textsFit_data()
{
    // The size is text because it goes into the store as it stands, under "editorsize".
    QTest::addColumn<QString>("size");
    QTest::newRow("10 pt") << "10";
    QTest::newRow("12 pt") << "12";
    QTest::newRow("14 pt") << "14";
}
void tst_SettingsDialog::textsFit()
{
    QFETCH(QString, size);
    setParam(QStringLiteral("Size"), QStringLiteral("editorsize"), size);
    SettingsDialog d(nullptr);
    d.show();
    // The geometry is measured after the window is exposed, when layout and font changes have
    // taken effect.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QWidget *panel = d.findChild<QWidget *>(QStringLiteral("settingsTab"));
    QVERIFY(panel);
    const QList<QWidget *> controls = panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // Each control is held against the panel's bounds, and each label also against its own text
    // and against the other labels.
    for (QWidget *w : controls) {
        // Names the control in failure messages: labels by their text, other widgets by their
        // object name.
        const QString what = w->metaObject()->className() + QStringLiteral(" ")
                             + (qobject_cast<QLabel *>(w) ? qobject_cast<QLabel *>(w)->text() : w->objectName());
        QVERIFY2(panel->rect().contains(w->geometry()), qPrintable(what + QStringLiteral(" leaves the panel")));
        if (auto *l = qobject_cast<QLabel *>(w)) {
            // A wrapped label's height depends on its width, so it is asked what it needs at the
            // width it really has. An unwrapped one needs its plain size hint.
            const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
            QVERIFY2(needed <= l->height(), qPrintable(what + QStringLiteral(" needs %1 px, has %2").arg(needed).arg(l->height())));
            // Wrapping can break between words but not inside them, so even a wrapped label must
            // be at least as wide as its minimum hint. A label without wrapping must also hold its
            // whole line, which the next check covers.
            QVERIFY2(l->minimumSizeHint().width() <= l->width(), qPrintable(what + QStringLiteral(": a word is cut")));
            if (!l->wordWrap())
                QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(what + QStringLiteral(" is cut")));
        }
        // Overlap is tested between labels alone. Other controls are left out of the comparison,
        // and a label is not compared with itself.
        for (QWidget *other : controls)
            if (other != w && qobject_cast<QLabel *>(w) && qobject_cast<QLabel *>(other))
                QVERIFY2(!w->geometry().intersects(other->geometry()),
                         qPrintable(what + QStringLiteral(" overlaps ") + qobject_cast<QLabel *>(other)->text()));
    }
    // Leaves 60 pixels of a 768 pixel high screen free, so the dialog may be at most 708 high.
    QVERIFY(d.height() <= 768 - 60 && d.width() <= 1366); // still fits a laptop screen
}

// The code font's chooser opens on the font's regular style, not on the first style the
// family lists (Oblique for DejaVu Sans Mono).
void tst_SettingsDialog::fontChooserOpensOnTheRegularStyle()
{
    const QString family = QStringLiteral("DejaVu Sans Mono");
    // Without an Oblique style there is no wrong style to open on, and the test would prove
    // nothing, so it is skipped.
    if (!QFontDatabase().hasFamily(family) || !QFontDatabase().styles(family).contains(QStringLiteral("Oblique")))
        QSKIP("DejaVu Sans Mono with an Oblique style is not installed");
    Configuration c;
    // Stored before the dialog is built, so that the dialog starts with this family.
    c.setCodeFont(family);
    SettingsDialog d(nullptr);
    QFont seen;
    bool shown = false;
    // Queued before changeCodeFont(), which does not return until the chooser closes. The font is
    // copied out while the chooser is still open, and rejecting it leaves the settings alone.
    whenFontChooser([&](QFontDialog *chooser) {
        seen = chooser->currentFont();
        shown = true;
        chooser->reject();
    });
    d.changeCodeFont();
    // Shows that the chooser really opened. Otherwise the checks below would look at a default
    // QFont.
    QVERIFY(shown);
    QCOMPARE(seen.family(), family);
    QVERIFY2(!seen.italic(), qPrintable(seen.styleName()));
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(seen.weight(), int(QFont::Normal));
}

// A stored code font this machine lacks (the default "Consolas" on Linux): the chooser opens on
// the family drawn in its place, in its regular style, never on an Oblique one.
void tst_SettingsDialog::fontChooserOpensOnTheFallbackRegularStyle()
{
    const QString missing = QStringLiteral("Consolas");
    // With Consolas present there is no substitution to observe.
    if (QFontDatabase().hasFamily(missing))
        QSKIP("Consolas is installed here");
    // The family drawn in its place, or the chooser's first where its monospaced list leaves
    // that one out.
    QString inUse = QFontInfo(QFont(missing)).family();
    // QFontInfo names the family that is actually drawn, and that may well be a proportional one.
    // The code font chooser lists monospaced families, so in that case the expected family is the
    // first monospaced one in the database's order.
    if (!QFontDatabase().isFixedPitch(inUse)) {
        const QStringList families = QFontDatabase().families();
        inUse = *std::find_if(families.begin(), families.end(),
                              [](const QString &f) { return QFontDatabase().isFixedPitch(f); });
    }
    Configuration c;
    c.setCodeFont(missing);
    SettingsDialog d(nullptr);
    QFont seen;
    bool shown = false;
    whenFontChooser([&](QFontDialog *chooser) {
        seen = chooser->currentFont();
        shown = true;
        chooser->reject();
    });
    d.changeCodeFont();
    QVERIFY(shown);
    // The chooser is expected to show the substitute's name, not the missing "Consolas" that is
    // stored.
    QCOMPARE(seen.family(), inUse);
    QVERIFY2(!seen.italic() && seen.style() == QFont::StyleNormal, qPrintable(seen.styleName()));
    QCOMPARE(seen.weight(), int(QFont::Normal));
}

void tst_SettingsDialog::openingWritesNothing()
{
    const QByteArray before = iniBytes();
    // The time stamp catches what the bytes cannot: a file written again with identical content.
    const QDateTime modified = QFileInfo(ini()).lastModified();
    {
        // The dialog lives in a block of its own, so its destructor has run as well before the
        // file is compared.
        SettingsDialog d(nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.close(); // the window's own close: no notice, no write
    }
    QCOMPARE(iniBytes(), before);
    QCOMPARE(QFileInfo(ini()).lastModified(), modified);
}

// Only the exact text "False" turns a switch off. The other rows, "false", "0" and the empty text,
// all leave it on.
void tst_SettingsDialog::switchStartStates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checked");
    QTest::newRow("False") << "False" << false;
    QTest::newRow("True") << "True" << true;
    QTest::newRow("false (case counts)") << "false" << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("empty") << "" << true;
}

void tst_SettingsDialog::switchStartStates()
{
    QFETCH(QString, text);
    QFETCH(bool, checked);
    // The same text goes under all three keys, so one row checks that the three switches follow
    // the same rule.
    setParam(QStringLiteral("ChatbotStatus"), QStringLiteral("chatbotStatus"), text);
    setParam(QStringLiteral("Logging"), QStringLiteral("logging"), text);
    setParam(QStringLiteral("ExamLogging"), QStringLiteral("examLogging"), text);
    SettingsDialog d(nullptr);
    for (QCheckBox *b : {d.chatbotStatus, d.loggingCase, d.checkExam})
        QCOMPARE(b->isChecked(), checked);
}

// Stored widths outside 2 to 10 are shown as the nearest bound instead of being refused: 12
// becomes 10 and 1 becomes 2.
void tst_SettingsDialog::tabWidthShown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shown");
    QTest::newRow("4") << "4" << 4;
    QTest::newRow("12 shows the upper bound") << "12" << 10;
    QTest::newRow("1 shows the lower bound") << "1" << 2;
}

void tst_SettingsDialog::tabWidthShown()
{
    QFETCH(QString, text);
    QFETCH(int, shown);
    setParam(QStringLiteral("Tab"), QStringLiteral("tab"), text);
    SettingsDialog d(nullptr);
    QCOMPARE(d.tabWidthBox->value(), shown);
}

// Each row holds text that does not parse as a whole number. Unlike an out-of-range width, such a
// value is not replaced by a default but ends the construction.
void tst_SettingsDialog::brokenSettingsEndConstruction_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("tab 4.5") << "Tab" << "tab" << "4.5";
    QTest::newRow("empty tab") << "Tab" << "tab" << "";
    QTest::newRow("editor size not a number") << "Size" << "editorsize" << "on iki";
}

void tst_SettingsDialog::brokenSettingsEndConstruction()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    setParam(section, key, value);
    // Taken after the bad value is stored, so the comparison below shows that the failing
    // constructor neither repaired the file nor wrote anything else to it.
    const QByteArray before = iniBytes();
    // The dialog is a temporary, so the exception must come out of the constructor itself, as the
    // type the program uses for settings errors.
    QVERIFY_EXCEPTION_THROWN(SettingsDialog(nullptr), ConfigError);
    QCOMPARE(iniBytes(), before);
}

void tst_SettingsDialog::switchesWriteAtOnce()
{
    SettingsDialog d(nullptr);
    QVERIFY(d.chatbotStatus->isChecked());
    // click() toggles the box and emits its signals as a user's click would. The store is read
    // right after it, without pressing "TAMAM", to show that switches do not wait for the dialog
    // to be confirmed.
    d.chatbotStatus->click();
    QCOMPARE(stored(QStringLiteral("ChatbotStatus"), QStringLiteral("chatbotStatus")), QStringLiteral("False"));
    d.chatbotStatus->click();
    QCOMPARE(stored(QStringLiteral("ChatbotStatus"), QStringLiteral("chatbotStatus")), QStringLiteral("True"));
    // That a single click stores "False" for both also shows that these switches started out
    // checked.
    d.loggingCase->click();
    d.checkExam->click();
    QCOMPARE(stored(QStringLiteral("Logging"), QStringLiteral("logging")), QStringLiteral("False"));
    QCOMPARE(stored(QStringLiteral("ExamLogging"), QStringLiteral("examLogging")), QStringLiteral("False"));
    // One key per switch: the mixed-case key is the stored lower-case one.
    QCOMPARE(Configuration().config.keys(QStringLiteral("ChatbotStatus")), QStringList{"chatbotstatus"});
    // The getter hands back the stored text "True", not a bool.
    QCOMPARE(Configuration().getChatbotStatusEnabled(), QStringLiteral("True"));
}

void tst_SettingsDialog::okShowsNoticeThenStoresTab()
{
    SettingsDialog d(nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.tabWidthBox->setValue(4);
    QString notice;
    QString tabWhileNotice;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Runs while the notice is open, inside the press handled further down. Reading the store at
    // that moment is the way to learn whether the width was written before the notice appeared or
    // after it.
    whenMessageBox([&](QMessageBox *box) {
        notice = box->text();
        icon = box->icon();
        tabWhileNotice = stored(QStringLiteral("Tab"), QStringLiteral("tab"));
        box->accept();
    });
    // Set up before the press so that no signal is missed. A count of one shows that the dialog
    // finished once and not again through the notice.
    QSignalSpy finished(&d, &QDialog::finished);
    QPushButton *ok = childWithText<QPushButton>(&d, QStringLiteral("TAMAM"));
    // The call returns after the notice has been answered, since the box runs its own event loop
    // inside the press. The captured values can therefore be compared at once.
    QTest::mousePress(ok, Qt::LeftButton); // the press alone is enough
    QCOMPARE(notice, QStringLiteral("Bu ayarlarda yaptığınız değişiklikler Talvo Editörünü tekrar başlattığınızda "
                                    "geçerli olacaktır."));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(tabWhileNotice, QStringLiteral("4")); // the notice follows the written width
    QCOMPARE(stored(QStringLiteral("Tab"), QStringLiteral("tab")), QStringLiteral("4"));
    QCOMPARE(finished.count(), 1);
    // 1 is QDialog::Accepted. Escape, tested below, gives 0.
    QCOMPARE(d.result(), 1);
}

void tst_SettingsDialog::escapeStoresNothing()
{
    const QByteArray before = iniBytes();
    SettingsDialog d(nullptr);
    d.show();
    // Waits for an active window, not merely an exposed one, because a key press is meant for the
    // window that has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // Gives Escape an edit to throw away. The width is written by "TAMAM" and not while it is
    // being changed, so the file must stay as it was.
    d.tabWidthBox->setValue(3);
    QTest::keyClick(&d, Qt::Key_Escape);
    QCOMPARE(d.result(), 0);
    QVERIFY(!d.isVisible());
    QCOMPARE(iniBytes(), before);
}

// Any mouse button works, and so does a press beside the words. The whole label reacts, not just
// the anchor in its text.
void tst_SettingsDialog::linkPressRunsHandler_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("rightOfText");
    QTest::newRow("left on the text") << int(Qt::LeftButton) << false;
    QTest::newRow("right") << int(Qt::RightButton) << false;
    QTest::newRow("middle, right of the text") << int(Qt::MiddleButton) << true;
}

void tst_SettingsDialog::linkPressRunsHandler()
{
    QFETCH(int, button);
    QFETCH(bool, rightOfText);
    SettingsDialog d(nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    clickableLabel *link = childWithText<clickableLabel>(&d, QStringLiteral("[<a href=#>Tüm Verileri Sil</a>]"));
    QVERIFY(link);
    QString question;
    // The callback only reads the question and does not answer it, so nothing is deleted here and
    // no second box follows.
    whenMessageBox([&](QMessageBox *box) { question = box->text(); }); // left open: rejected as "Hayır"
    // Two pixels in from the right edge lies past the end of the text, while ten pixels in from
    // the left lies on it.
    const QPoint at = rightOfText ? QPoint(link->width() - 2, link->height() / 2) : QPoint(10, link->height() / 2);
    QTest::mousePress(link, Qt::MouseButton(button), Qt::NoModifier, at);
    QCOMPARE(question, QStringLiteral("Tüm Kullanım ve Hata Verileriniz Silinecek\n\t\"Onaylıyor musunuz ?\""));
}

void tst_SettingsDialog::editorFontThroughChooser()
{
    // The chooser for the editor font offers proportional families, so the family picked must be
    // one of those.
    const QString proportional = family(false);
    QVERIFY(!proportional.isEmpty());
    // 13 is a size the test can recognise when the chooser opens, which shows that the chooser
    // starts from the stored value.
    setParam(QStringLiteral("Size"), QStringLiteral("editorsize"), QStringLiteral("13"));
    SettingsDialog d(nullptr);
    QFont offered;
    QString caption;
    bool onlyProportional = false;
    // Takes down what the chooser was opened with, then changes both family and size and accepts,
    // as a user would who picks a new font.
    whenFontChooser([&](QFontDialog *chooser) {
        offered = chooser->currentFont();
        caption = chooser->windowTitle();
        onlyProportional = chooser->testOption(QFontDialog::ProportionalFonts);
        chooser->setCurrentFont(QFont(proportional, 15));
        chooser->accept();
    });
    d.changeEditorFont();
    QCOMPARE(caption, QStringLiteral("Font Ayarları"));
    QVERIFY(onlyProportional);
    QCOMPARE(offered.pointSize(), 13); // its own stored size
    // The store and the two read-only fields must agree after the change: the family under
    // "editor_font" and the size 15 under "editorsize".
    QCOMPARE(stored(QStringLiteral("Font"), QStringLiteral("editor_font")), proportional);
    QCOMPARE(stored(QStringLiteral("Size"), QStringLiteral("editorsize")), QStringLiteral("15"));
    QCOMPARE(d.editorBox->text(), proportional);
    QCOMPARE(d.editorSizeBox->text(), QStringLiteral("15"));

    // Opening it again starts on the new family at the new size.
    whenFontChooser([&](QFontDialog *chooser) { offered = chooser->currentFont(); });
    // The second callback leaves the chooser open, so whenFontChooser() rejects it. It serves just
    // to read the starting font.
    d.changeEditorFont();
    QCOMPARE(offered.family(), proportional);
    QCOMPARE(offered.pointSize(), 15);
}

void tst_SettingsDialog::codeFontKeepsItsOwnSize()
{
    const QString mono = family(true);
    QVERIFY(!mono.isEmpty());
    // 17 differs from the interface size, as the check on fontSize below confirms. If the two were
    // equal, a mix-up of both sizes would go unnoticed.
    setParam(QStringLiteral("Size"), QStringLiteral("size"), QStringLiteral("17"));
    SettingsDialog d(nullptr);
    QVERIFY(d.fontSize != 17);
    bool onlyMono = false;
    int offeredSize = 0;
    whenFontChooser([&](QFontDialog *chooser) {
        onlyMono = chooser->testOption(QFontDialog::MonospacedFonts);
        offeredSize = chooser->currentFont().pointSize();
        // Starts from the font on offer, so the 17 points must survive a change of family. A new
        // QFont(mono) would bring a default size with it.
        QFont f = chooser->currentFont();
        f.setFamily(mono); // only the family changes
        chooser->setCurrentFont(f);
        chooser->accept();
    });
    d.changeCodeFont();
    QVERIFY(onlyMono);
    QCOMPARE(offeredSize, 17);
    QCOMPARE(stored(QStringLiteral("Font"), QStringLiteral("code_font")), mono);
    // The code font's size is stored under "size", apart from the editor's "editorsize".
    QCOMPARE(stored(QStringLiteral("Size"), QStringLiteral("size")), QStringLiteral("17"));
    QCOMPARE(d.codeBox->text(), mono);
    QCOMPARE(d.codeSizeBox->text(), QStringLiteral("17"));
}

void tst_SettingsDialog::cancelledChooserStoresNothing()
{
    const QByteArray before = iniBytes();
    SettingsDialog d(nullptr);
    const QStringList fields{d.editorBox->text(), d.editorSizeBox->text(), d.codeBox->text(), d.codeSizeBox->text()};
    // Both change methods share a signature, so pointers to them can be looped over and the same
    // checks hold for the two choosers.
    for (auto change : {&SettingsDialog::changeEditorFont, &SettingsDialog::changeCodeFont}) {
        bool seen = false;
        whenFontChooser([&](QFontDialog *chooser) {
            seen = true;
            // A different font is selected before the rejection, so the test covers a choice that
            // was made and then dropped.
            chooser->setCurrentFont(QFont(family(true), 20));
            chooser->reject();
        });
        (d.*change)();
        // If no chooser had opened, the file and the fields would be unchanged as well, so this
        // has to be checked separately.
        QVERIFY(seen);
    }
    QCOMPARE(iniBytes(), before);
    QCOMPARE((QStringList{d.editorBox->text(), d.editorSizeBox->text(), d.codeBox->text(), d.codeSizeBox->text()}),
             fields);
}

// Halves go to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12. Rounding halves upwards,
// as qRound() does, would store 11 for the first, so that row tells the two rules apart.
void tst_SettingsDialog::fontSizesRounded_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("stored");
    QTest::newRow("12") << 12.0 << "12";
    QTest::newRow("10.5 to even") << 10.5 << "10";
    QTest::newRow("11.5 to even") << 11.5 << "12";
}

void tst_SettingsDialog::fontSizesRounded()
{
    QFETCH(double, points);
    // This variable hides the helper of the same name, hence the leading :: in the calls below.
    QFETCH(QString, stored);
    SettingsDialog d(nullptr);
    QFont f(family(false));
    f.setPointSizeF(points);
    // The font is handed straight to the apply methods, without a chooser, so that the fractional
    // size arrives exactly as given. Both methods get the same font and must round it alike.
    d.applyEditorFont(f);
    d.applyCodeFont(f);
    QCOMPARE(::stored(QStringLiteral("Size"), QStringLiteral("editorsize")), stored);
    QCOMPARE(::stored(QStringLiteral("Size"), QStringLiteral("size")), stored);
    QCOMPARE(d.editorSizeBox->text(), stored);
    QCOMPARE(d.codeSizeBox->text(), stored);
}

// A family whose name holds a comma is stored whole, and the size still comes through.
void tst_SettingsDialog::familyWithComma()
{
    SettingsDialog d(nullptr);
    QFont f;
    // QFont's own text form separates its fields with commas. Cutting such a text apart would
    // split this name and shift the size to another position.
    f.setFamily(QStringLiteral("Virgül, Yazı"));
    f.setPointSize(14);
    d.applyEditorFont(f);
    QCOMPARE(stored(QStringLiteral("Font"), QStringLiteral("editor_font")), QStringLiteral("Virgül, Yazı"));
    QCOMPARE(stored(QStringLiteral("Size"), QStringLiteral("editorsize")), QStringLiteral("14"));
}

void tst_SettingsDialog::unwritableSettings()
{
    SettingsDialog d(nullptr);
    // The fields are remembered here because the settings cannot be read any more once the file
    // has gone.
    const QString editor = d.editorBox->text();
    const QString editorSize = d.editorSizeBox->text();
    // The settings file turns into a folder: every whole-file write now fails, and the program's
    // own box cannot read its font either; a plain box still says what was lost.
    QVERIFY(QFile::remove(ini()));
    // Opening a folder as a file for writing fails whatever the permissions are, so this also
    // works for a user who may write everywhere.
    QVERIFY(QDir().mkdir(ini()));
    QStringList boxes;
    QStringList okTexts;
    // Stays in place for the whole test, since a second box follows when the width cannot be
    // stored. Button texts are collected along with the messages to show that the plain box is
    // labelled in Turkish too.
    MessageBoxWatcher answer([&](QMessageBox *box) {
        boxes << box->text();
        for (QAbstractButton *b : box->buttons())
            okTexts << b->text();
        box->accept();
    });
    whenFontChooser([&](QFontDialog *chooser) {
        chooser->setCurrentFont(QFont(family(false), 16));
        chooser->accept();
    });
    // Installed before the action so that the line printed on failure is caught. The line begins
    // with the name of the method that failed.
    StdoutCapture out;
    d.changeEditorFont();
    const QByteArray printed = out.text();
    QVERIFY2(hasLine(printed, "changeEditorFont "), printed.constData());
    // The new font was accepted in the chooser but not stored, so the fields must still show the
    // old family and size.
    QCOMPARE(d.editorBox->text(), editor);
    QCOMPARE(d.editorSizeBox->text(), editorSize);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.at(0).startsWith(QStringLiteral("Editör yazı tipi ve boyutu kaydedilemedi")), qPrintable(boxes.at(0)));
    QCOMPARE(okTexts, QStringList{QStringLiteral("Tamam")});

    // TAMAM: the width cannot be stored; that is said, no notice of success shows, and the
    // dialog stays open.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    StdoutCapture out2;
    // Calls the handler of "TAMAM" directly. Its failure is printed under the name "close", not
    // under the handler's own name.
    d._okButton();
    const QByteArray printed2 = out2.text();
    QVERIFY2(hasLine(printed2, "close "), printed2.constData());
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes.at(1).startsWith(QStringLiteral("Sekme genişliği kaydedilemedi")), qPrintable(boxes.at(1)));
    QVERIFY(d.isVisible());
}

// A full disk: each change that cannot be written is told in a box, the file and the dialog keep
// the old value, and a later write does not store it after all; "TAMAM" then names what was lost
// instead of promising it for the next start.
void tst_SettingsDialog::failedWriteIsToldAndNotKept_data()
{
    // Numbers 0 and 1 stand for the two font choosers. 2 to 4 are the switches, found at position
    // change - 2 of the array in the test, so row 3 clicks switches[1], which is loggingCase.
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::newRow("editor font") << 0 << "Editör yazı tipi ve boyutu" << "Size" << "editorsize";
    QTest::newRow("code font") << 1 << "Kod yazı tipi ve boyutu" << "Size" << "size";
    QTest::newRow("chat switch") << 2 << "Sohbet robotu ayarı" << "ChatbotStatus" << "chatbotstatus";
    QTest::newRow("usage data switch") << 3 << "Kullanım verilerini kaydetme ayarı" << "Logging" << "logging";
    QTest::newRow("exam data switch") << 4 << "Sınav verilerini kaydetme ayarı" << "ExamLogging" << "examlogging";
}

void tst_SettingsDialog::failedWriteIsToldAndNotKept()
{
    QFETCH(int, change);
    QFETCH(QString, what);
    QFETCH(QString, section);
    QFETCH(QString, key);
    const QByteArray before = iniBytes();
    // The old value, read while the store is still intact. The field or switch must go back to it,
    // and it must still be stored at the end.
    const QString storedBefore = stored(section, key);
    SettingsDialog d(nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QStringList boxes;
    QList<QMessageBox::Icon> icons;
    MessageBoxWatcher answer([&](QMessageBox *box) {
        boxes << box->text();
        icons << box->icon();
        box->accept();
    });
    QCheckBox *const switches[] = {d.chatbotStatus, d.loggingCase, d.checkExam};
    {
        // Writes fail for as long as this object lives. The block ends before "TAMAM" is pressed,
        // so that later write has room again.
        FileSizeLimit full;
        // Without an active limit the write would succeed, and the test would fail further down
        // for a misleading reason.
        QVERIFY(full.isActive());
        if (change < 2) {
            whenFontChooser([&](QFontDialog *chooser) {
                // The code font chooser needs a monospaced family and the editor's a proportional
                // one. change == 1 selects the right kind.
                chooser->setCurrentFont(QFont(family(change == 1), 23));
                chooser->accept();
            });
            if (change == 0)
                d.changeEditorFont();
            else
                d.changeCodeFont();
        } else {
            switches[change - 2]->click();
        }
        // Waits for the box inside the block, so the message comes up while writing is still
        // impossible.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, 10000);
    }
    QCOMPARE(icons.at(0), QMessageBox::Critical);
    QVERIFY2(boxes.at(0).startsWith(what + QStringLiteral(" kaydedilemedi; bu değişiklik saklanmadı.")),
             qPrintable(boxes.at(0)));
    QVERIFY2(boxes.at(0).contains(QStringLiteral("diskte yeterli yer yok")), qPrintable(boxes.at(0)));
    // Compared byte for byte: a failed write must not leave a shortened or half-written file
    // behind.
    QCOMPARE(iniBytes(), before);
    // The dialog shows what the file holds.
    if (change == 0)
        QCOMPARE(d.editorSizeBox->text(), storedBefore);
    else if (change == 1)
        QCOMPARE(d.codeSizeBox->text(), storedBefore);
    else
        QCOMPARE(switches[change - 2]->isChecked(), storedBefore == QLatin1String("True"));

    // The width is written on TAMAM; the lost change is not written with it.
    d.tabWidthBox->setValue(3);
    // The limit is gone by now, so storing the width succeeds. This is the moment when a lost
    // change still waiting in memory would slip into the file.
    d._okButton();
    QTRY_COMPARE(boxes.size(), 2);
    // The closing box starts with the lost change in place of the usual notice, and uses the same
    // name for it as the first box did.
    QVERIFY2(boxes.at(1).startsWith(QStringLiteral("Şu değişiklikler kaydedilemedi ve saklanmadı: ") + what),
             qPrintable(boxes.at(1)));
    QVERIFY(!boxes.at(1).startsWith(QStringLiteral("Bu ayarlarda")));
    QCOMPARE(stored(QStringLiteral("Tab"), QStringLiteral("tab")), QStringLiteral("3"));
    QCOMPARE(stored(section, key), storedBefore);
    // A lost font or switch does not keep the dialog open. Only the width is written by "TAMAM"
    // itself, and okWithFullDiskKeepsDialogOpen() covers its failure.
    QCOMPARE(d.result(), 1);
}

void tst_SettingsDialog::okWithFullDiskKeepsDialogOpen()
{
    const QByteArray before = iniBytes();
    SettingsDialog d(nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.tabWidthBox->setValue(4);
    QStringList boxes;
    MessageBoxWatcher answer([&](QMessageBox *box) {
        boxes << box->text();
        box->accept();
    });
    // Counts the closings across both presses: none after the failed one, one after the successful
    // one.
    QSignalSpy finished(&d, &QDialog::finished);
    {
        // The limit covers the first press and the wait for its box. The second press comes after
        // the block, when writing works again.
        FileSizeLimit full;
        QVERIFY(full.isActive());
        QTest::mousePress(childWithText<QPushButton>(&d, QStringLiteral("TAMAM")), Qt::LeftButton);
        QTRY_COMPARE(boxes.size(), 1);
    }
    QVERIFY2(boxes.at(0).startsWith(QStringLiteral("Sekme genişliği kaydedilemedi")), qPrintable(boxes.at(0)));
    QCOMPARE(iniBytes(), before);
    QVERIFY(d.isVisible());
    // Staying visible is not enough on its own: the dialog must not have reported itself as
    // finished either.
    QCOMPARE(finished.count(), 0);
    // With room again the same press stores the width and says so.
    QTest::mousePress(childWithText<QPushButton>(&d, QStringLiteral("TAMAM")), Qt::LeftButton);
    QTRY_COMPARE(boxes.size(), 2);
    QVERIFY(boxes.at(1).startsWith(QStringLiteral("Bu ayarlarda yaptığınız değişiklikler")));
    QCOMPARE(stored(QStringLiteral("Tab"), QStringLiteral("tab")), QStringLiteral("4"));
    QCOMPARE(finished.count(), 1);
}

void tst_SettingsDialog::deleteUsageDataInConfiguredFolder()
{
    // Points the records at a folder other than "Log". The expected message below shows that both
    // folders are cleared.
    setParam(QStringLiteral("Logging"), QStringLiteral("log_folder"), QStringLiteral("Kayitlar"));
    QVERIFY(QDir().mkpath(m_home->file(QStringLiteral("Kayitlar/ExamLogs"))));
    // A mixture of files that must go and files that must stay. Activity records have a number, a
    // date and a time in their names, such as "1-2024_01_01-10_00_00.000.json". The rest test that
    // a .json ending alone is not enough and that subfolders are left alone.
    for (const char *name : {"Kayitlar/1-2024_01_01-10_00_00.000.json", "Kayitlar/2-2024_01_01-11_00_00.000.json",
                             "Kayitlar/chat.log", "Kayitlar/X.JSON", "Kayitlar/ExamLogs/e.json", "Log/chat.log",
                             "Kayitlar/odev_notlari.json", "Kayitlar/package.json", "Log/notlar.json",
                             "Log/3-2024_01_01-10_00_00.000.json", "Config/errors.db", "Config/errors.db-journal"})
        QVERIFY(m_home->write(QLatin1String(name), "{}"));
    SettingsDialog d(nullptr);
    QStringList boxes;
    QMessageBox::Icon lastIcon = QMessageBox::NoIcon;
    MessageBoxWatcher answer([&](QMessageBox *box) {
        boxes << box->text();
        lastIcon = box->icon();
        // Serves both boxes: the question has an "Evet" button, which is clicked, while the result
        // box has none and is simply accepted.
        if (QAbstractButton *yes = buttonWithText(box, QStringLiteral("Evet")))
            yes->click();
        else
            box->accept();
    });
    d.deleteAllLogFolder();
    QTRY_COMPARE(boxes.size(), 2);
    // What was removed, and from where.
    const QString home = QFileInfo(m_home->path()).canonicalFilePath();
    // The chat log and the error log go too, as the question promised.
    QCOMPARE(boxes.at(1), QStringLiteral("Tüm Kullanım Verileri Silindi<br>%1/Kayitlar: 2 etkinlik kaydı dosyası "
                                         "silindi.<br>%1/Log: 1 etkinlik kaydı dosyası silindi.<br>"
                                         "%1/Log/chat.log: sohbet kaydı silindi.<br>"
                                         "%1/Config/errors.db: hata kaydı veritabanı silindi.")
                              .arg(home.toHtmlEscaped()));
    // Holds the icon of the last box seen, which is the result. The question's icon was
    // overwritten by it.
    QCOMPARE(lastIcon, QMessageBox::Information);
    // The journal beside errors.db is removed with it, although the message names just the
    // database.
    for (const char *gone : {"Kayitlar/1-2024_01_01-10_00_00.000.json", "Kayitlar/2-2024_01_01-11_00_00.000.json",
                             "Log/3-2024_01_01-10_00_00.000.json", "Log/chat.log", "Config/errors.db",
                             "Config/errors.db-journal"})
        QVERIFY2(!QFileInfo::exists(m_home->file(QLatin1String(gone))), gone);
    // The chat log is removed from "Log" but not from the configured folder, where a file of the
    // same name is left untouched.
    for (const char *kept : {"Kayitlar/chat.log", "Kayitlar/X.JSON", "Kayitlar/ExamLogs/e.json",
                             "Kayitlar/odev_notlari.json", "Kayitlar/package.json", "Log/notlar.json"})
        QVERIFY2(QFileInfo::exists(m_home->file(QLatin1String(kept))), kept);
}

void tst_SettingsDialog::deleteAnsweredNo()
{
    // A file that a removal would take, so its survival shows that the answer was respected.
    QVERIFY(m_home->write(QStringLiteral("Log/1-2024_01_01-10_00_00.000.json"), "{}"));
    SettingsDialog d(nullptr);
    QStringList boxes;
    MessageBoxWatcher answer([&](QMessageBox *box) {
        boxes << box->text();
        if (QAbstractButton *no = buttonWithText(box, QStringLiteral("Hayır")))
            no->click();
    });
    d.deleteAllLogFolder();
    // One box is the question alone: after "Hayır" there is no result to report.
    QCOMPARE(boxes.size(), 1);
    QVERIFY(QFileInfo::exists(m_home->file(QStringLiteral("Log/1-2024_01_01-10_00_00.000.json"))));
}

void tst_SettingsDialog::unshownDeleteBoxesAreTold_data()
{
    QTest::addColumn<bool>("answered");  // the question was answered "Evet": the removal ran
    QTest::addColumn<QString>("told");   // how the status bar's text begins
    QTest::newRow("the question") << false << QStringLiteral("Kullanım ve hata verileri silinemedi: ");
    QTest::newRow("the result") << true << QStringLiteral("Tüm Kullanım Verileri Silindi ");
}

// Every box reads the settings afresh: settings broken while the dialog is open keep the question
// or the result from showing, and the status bar says what the box would have.
void tst_SettingsDialog::unshownDeleteBoxesAreTold()
{
    QFETCH(bool, answered);
    QFETCH(QString, told);
    const QString record = QStringLiteral("Log/1-2024_01_01-10_00_00.000.json");
    QVERIFY(m_home->write(record, "{}"));
    // Built while the settings are still readable, because a broken file could already end the
    // construction.
    SettingsDialog d(nullptr);
    const QByteArray settings = m_home->read(QStringLiteral("Config/talvo.ini"));
    // The added [Font] section makes the settings unreadable without touching what was there
    // before, so the boxes opened from now on fail.
    QVERIFY(m_home->write(QStringLiteral("Config/talvo.ini"), settings + "\n[Font]\neditor_font = Sans\n"));
    int shown = 0; // a box that shows after all is closed and counted, never waited on
    MessageBoxWatcher watch([&shown](QMessageBox *box) {
        ++shown;
        box->reject();
    });
    // Watches the signal through which failures are told, since there is no box to look at in this
    // test.
    QSignalSpy spy(failure::Reporter::instance(), &failure::Reporter::tell);
    // yesButton() stands for an "Evet" already given, which reaches the result without the
    // question. The other branch stops at the question, so nothing may be removed.
    if (answered)
        d.yesButton();
    else
        d.deleteAllLogFolder();
    QCOMPARE(shown, 0);
    QCOMPARE(spy.count(), 1);
    // The first argument of the signal is the text, and the second says where it is to be shown.
    const QString text = spy.at(0).at(0).toString();
    QVERIFY2(text.startsWith(told), qPrintable(text));
    QCOMPARE(spy.at(0).at(1).value<failure::Tell>(), failure::Tell::StatusBar);
    // The record is gone if the removal ran and still there if the question could not be asked.
    // The text in the status bar has to match what really happened.
    QCOMPARE(QFileInfo::exists(m_home->file(record)), !answered);
}

void tst_SettingsDialog::deleteFailureIsShownAsFailure()
{
    // Names a folder that is not created, so the removal has something to fail on.
    setParam(QStringLiteral("Logging"), QStringLiteral("log_folder"), QStringLiteral("YokBoyleKlasor"));
    SettingsDialog d(nullptr);
    QStringList boxes;
    QMessageBox::Icon lastIcon = QMessageBox::NoIcon;
    MessageBoxWatcher answer([&](QMessageBox *box) {
        boxes << box->text();
        lastIcon = box->icon();
        if (QAbstractButton *yes = buttonWithText(box, QStringLiteral("Evet")))
            yes->click();
        else
            box->accept();
    });
    StdoutCapture out;
    d.deleteAllLogFolder();
    QTRY_COMPARE(boxes.size(), 2);
    const QByteArray printed = out.text();
    // The failure is printed under the method's name as well as shown in a box.
    QVERIFY2(hasLine(printed, "deleteAllLogFolder "), printed.constData());
    // A failed removal must not contain the word for "deleted" that the success message uses. It
    // names the folder that caused the trouble.
    QVERIFY(!boxes.at(1).contains(QStringLiteral("Silindi")));
    QVERIFY(boxes.at(1).contains(QStringLiteral("YokBoyleKlasor")));
    QCOMPARE(lastIcon, QMessageBox::Critical);
}

void tst_SettingsDialog::fakeFileManager(const QString &script)
{
    // Lies inside the test's home, so it disappears together with the home after each run.
    const QString bin = m_home->file(QStringLiteral("fakebin"));
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(m_home->write(QStringLiteral("fakebin/xdg-open"), (QStringLiteral("#!/bin/sh\n") + script).toUtf8()));
    // The script needs the execute bit to be started as a program, and a newly written file does
    // not have it.
    QFile::setPermissions(bin + QStringLiteral("/xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The folder is put in front of the saved PATH, not the current one, so repeated calls do not
    // pile up. The rest of PATH stays because the scripts themselves need programs such as mv,
    // touch and sleep.
    qputenv("PATH", (bin + QLatin1Char(':')).toUtf8() + m_oldPath);
}

void tst_SettingsDialog::openLogFolderPassesOneArgument()
{
    // A file manager of our own records the arguments it is given.
    const QString record = m_home->file(QStringLiteral("opened.txt"));
    // Writes the number of arguments on the first line and then one argument per line. The file is
    // written under a temporary name and renamed when complete, so the test, which waits for the
    // final name, does not read it half written.
    fakeFileManager(QStringLiteral("printf '%s\\n' \"$#\" \"$@\" > '%1.tmp'\nmv '%1.tmp' '%1'\n").arg(record));
    // The space is the point of the name: passed through a shell without quotes it would arrive as
    // two arguments, and the first recorded line would read 2.
    setParam(QStringLiteral("Logging"), QStringLiteral("log_folder"), QStringLiteral("Kullanım Kayıtları"));
    QVERIFY(QDir().mkpath(m_home->file(QStringLiteral("Kullanım Kayıtları"))));
    setParam(QStringLiteral("System"), QStringLiteral("system"), QStringLiteral("Windows")); // not "windows"
    SettingsDialog d(nullptr);
    int boxes = 0;
    MessageBoxWatcher watch([&boxes](QMessageBox *) { ++boxes; });
    d.openLogFolder();
    // The script runs as a process of its own, so its record turns up some time after
    // openLogFolder() has returned.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 20000);
    const QStringList lines = QString::fromUtf8(m_home->read(QStringLiteral("opened.txt"))).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("1"));
    // The folder must arrive as a full path with links resolved, because the script could be
    // running in any directory.
    QCOMPARE(lines.value(1), QFileInfo(m_home->file(QStringLiteral("Kullanım Kayıtları"))).canonicalFilePath());
    QTest::qWait(200); // a file manager that succeeds is not reported on
    QCOMPARE(boxes, 0);
}

// The file manager may stay open as long as the learner likes: the dialog does not wait for it.
void tst_SettingsDialog::openLogFolderDoesNotWait()
{
    const QString started = m_home->file(QStringLiteral("started"));
    const QString release = m_home->file(QStringLiteral("release"));
    const QString ended = m_home->file(QStringLiteral("ended"));
    // Reports its start, then waits for the release file and reports its end. The wait stops after
    // 600 rounds of 0.1 seconds, about a minute, so a test that fails early does not leave the
    // script running for good.
    fakeFileManager(QStringLiteral("touch '%1'\nn=0\nwhile [ ! -e '%2' ] && [ $n -lt 600 ]; do sleep 0.1; n=$((n+1)); done\n"
                                   "touch '%3'\n")
                        .arg(started, release, ended));
    SettingsDialog d(nullptr);
    d.openLogFolder();
    // Had openLogFolder() waited for the program, the script would have run to its end first and
    // this file would be there.
    QVERIFY(!QFileInfo::exists(ended)); // returned while the file manager is still open
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 20000);
    QVERIFY(d.isEnabled());
    QVERIFY(m_home->write(QStringLiteral("release"), ""));
    // Also keeps the home in place until the script has finished with it, as cleanup() deletes the
    // folder it writes to.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ended), 20000);
}

void tst_SettingsDialog::openLogFolderFailureNamesTheFolder_data()
{
    QTest::addColumn<QString>("script"); // empty: no file manager at all
    QTest::addColumn<QString>("reason");
    // Exit codes 3 and 4 of xdg-open have fixed meanings, a missing tool and a failed action, and
    // the message spells them out. Any other code, such as 9, is given as a bare number.
    QTest::newRow("no program to open folders") << "exit 3" << "xdg-open 3 çıkış koduyla bitti (klasörü açacak bir "
                                                               "program bulunamadı).";
    QTest::newRow("opening failed") << "exit 4" << "xdg-open 4 çıkış koduyla bitti (açma işlemi başarısız oldu).";
    QTest::newRow("other exit code") << "exit 9" << "xdg-open 9 çıkış koduyla bitti.";
    QTest::newRow("xdg-open missing") << "" << "xdg-open başlatılamadı";
}
void tst_SettingsDialog::openLogFolderFailureNamesTheFolder()
{
    QFETCH(QString, script);
    QFETCH(QString, reason);
    // An empty script means that no xdg-open may be found, so PATH is replaced by a folder in the
    // home that this test does not fill. The real PATH could hold an installed xdg-open.
    if (script.isEmpty())
        qputenv("PATH", m_home->file(QStringLiteral("empty")).toUtf8());
    else
        fakeFileManager(script + QLatin1Char('\n'));
    SettingsDialog d(nullptr);
    QStringList boxes;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    MessageBoxWatcher watch([&](QMessageBox *box) {
        boxes << box->text();
        icon = box->icon();
        box->accept();
    });
    StdoutCapture out;
    d.openLogFolder();
    // The exit code becomes known only after the script has ended, so the box comes later than the
    // call.
    QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), 1, 20000);
    QCOMPARE(icon, QMessageBox::Critical);
    const QString folder = QFileInfo(m_home->file(QStringLiteral("Log"))).canonicalFilePath();
    // The folder's path is escaped before it is compared, because the box text is rich text with
    // <br> in it and a character such as & in a path must be shown literally.
    QVERIFY2(boxes[0].startsWith(QStringLiteral("Klasör açılamadı: %1<br>").arg(folder.toHtmlEscaped())),
             qPrintable(boxes[0]));
    QVERIFY2(boxes[0].contains(reason.toHtmlEscaped()), qPrintable(boxes[0]));
    QVERIFY(hasLine(out.text(), "openLogFolder "));
}

// Creates the QApplication that widgets need and runs the slots. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_SettingsDialog)
#include "tst_SettingsDialog.moc"
