/*
 * Checks that the program's widget subclasses give themselves the object names that style sheets
 * select on, and otherwise behave like their Qt bases. objectNames_data builds a table of factory
 * functions, and objectNames runs each one twice, with a parent and without. The remaining tests
 * build widgets directly: they cover texts handed to constructors, names given to inner parts such
 * as scroll bars, and a real style sheet rule matched by name. No widget is shown, so nothing
 * waits for a window.
 */
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

#include "widgets.h"

class tst_widgets : public QObject
{
    Q_OBJECT

private slots:
    void objectNames_data();
    void objectNames();
    void labelsShowTheirText();
    void partsKeepTheirNames();
    void partsAreDistinct();
    void styleRulesReachByName();
};

using Maker = std::function<QWidget *(QWidget *parent)>;
// Lets a test table column hold the callable; addColumn and QFETCH need the type known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(Maker)

void tst_widgets::objectNames_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("baseClass");
    // Taking a Maker lets lambdas that return different widget pointers share one column, since
    // std::function converts each result to QWidget *.
    const auto row = [](const char *tag, Maker m, const char *name, const char *base) {
        QTest::newRow(tag) << m << QString::fromLatin1(name) << QString::fromLatin1(base);
    };
    row("MessageBox()", [](QWidget *p) { return new MessageBox(p); }, "widgetMessageBox", "QMessageBox");
    // Overloaded constructors get rows of their own, because one of them could miss setting the
    // name while the others set it.
    row("MessageBox(icon, title, text)", [](QWidget *p) {
        return new MessageBox(QMessageBox::Information, QStringLiteral("Başlık"), QStringLiteral("Metin"),
                              QMessageBox::Ok, p);
    }, "widgetMessageBox", "QMessageBox");
    row("Label()", [](QWidget *p) { return new Label(p); }, "widgetLabel", "QLabel");
    row("Label(text)", [](QWidget *p) { return new Label(QStringLiteral("Yazı tipi"), p); }, "widgetLabel", "QLabel");
    row("WhiteLabel()", [](QWidget *p) { return new WhiteLabel(p); }, "widgetWhiteLabel", "QLabel");
    row("WhiteLabel(text)", [](QWidget *p) { return new WhiteLabel(QStringLiteral("dosya.py"), p); },
        "widgetWhiteLabel", "QLabel");
    row("PushButton()", [](QWidget *p) { return new PushButton(p); }, "widgetPushButton", "QPushButton");
    row("PushButton(text)", [](QWidget *p) { return new PushButton(QStringLiteral("Tamam"), p); },
        "widgetPushButton", "QPushButton");
    row("PushButton(icon, text)", [](QWidget *p) { return new PushButton(QIcon(), QStringLiteral("Kaydet + Güncelle"), p); },
        "widgetPushButton", "QPushButton");
    row("RadioButton()", [](QWidget *p) { return new RadioButton(p); }, "widgetRadioButton", "QRadioButton");
    row("RadioButton(text)", [](QWidget *p) { return new RadioButton(QStringLiteral("Açık"), p); },
        "widgetRadioButton", "QRadioButton");
    row("ListWidget()", [](QWidget *p) { return new ListWidget(p); }, "widgetListWidget", "QListWidget");
    // The expected name is not the class name with a prefix here: StyledTabWidget answers to
    // widgetTabWidget.
    row("StyledTabWidget()", [](QWidget *p) { return new StyledTabWidget(p); }, "widgetTabWidget", "QTabWidget");
    row("TextEdit()", [](QWidget *p) { return new TextEdit(p); }, "widgetTextEdit", "QTextEdit");
    row("TextEdit(text)", [](QWidget *p) { return new TextEdit(QStringLiteral("<b>x</b>"), p); }, "widgetTextEdit",
        "QTextEdit");
}

void tst_widgets::objectNames()
{
    QFETCH(Maker, make);
    QFETCH(QString, name);
    QFETCH(QString, baseClass);
    QWidget parent;
    // The stack parent owns this widget, so it is freed even when a failed QCOMPARE returns early.
    QWidget *w = make(&parent);
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->parentWidget(), &parent); // the parent reaches the base unchanged
    // inherits() walks the meta-object chain by class name, so a class further down from the base
    // passes too.
    QVERIFY(w->inherits(baseClass.toLatin1().constData()));
    // Without a parent nothing else would delete the widget, hence the smart pointer. The name
    // must come out the same, so it cannot depend on the parent.
    std::unique_ptr<QWidget> orphan(make(nullptr));
    QCOMPARE(orphan->parentWidget(), nullptr);
    QCOMPARE(orphan->objectName(), name);
}

void tst_widgets::labelsShowTheirText()
{
    WhiteLabel white(QStringLiteral("çalışma.py"));
    // A plain QLabel is the reference: the subclass must leave both the text and the text format
    // as Qt sets them.
    QLabel plain(QStringLiteral("çalışma.py"));
    QCOMPARE(white.text(), plain.text());
    QCOMPARE(white.textFormat(), plain.textFormat());
    PushButton button(QStringLiteral("Kaydet + Güncelle"));
    QCOMPARE(button.text(), QStringLiteral("Kaydet + Güncelle"));
    TextEdit edit(QStringLiteral("<b>kalın</b>"));
    // The tags are gone from the plain text, which shows that the constructor reads its argument
    // as HTML.
    QCOMPARE(edit.toPlainText(), QStringLiteral("kalın"));
    MessageBox box(QMessageBox::Warning, QStringLiteral("Başlık"), QStringLiteral("Metin"), QMessageBox::Ok);
    QCOMPARE(box.windowTitle(), QStringLiteral("Başlık"));
    QCOMPARE(box.text(), QStringLiteral("Metin"));
    QCOMPARE(box.icon(), QMessageBox::Warning);
}

void tst_widgets::partsKeepTheirNames()
{
    ListWidget list;
    QCOMPARE(list.verticalScrollBar()->objectName(), QStringLiteral("widgetVerticalScrollBar"));
    QCOMPARE(list.horizontalScrollBar()->objectName(), QStringLiteral("widgetHorizontalScrollBar"));
    // Renaming the list must leave its scroll bars alone, or style rules for them would stop
    // matching as soon as a dialog names its list.
    list.setObjectName(QStringLiteral("settingsMenu"));
    QCOMPARE(list.verticalScrollBar()->objectName(), QStringLiteral("widgetVerticalScrollBar"));
    QCOMPARE(list.horizontalScrollBar()->objectName(), QStringLiteral("widgetHorizontalScrollBar"));

    TextEdit edit;
    QCOMPARE(edit.verticalScrollBar()->objectName(), QStringLiteral("widgetTextEditScrollBarV"));
    QCOMPARE(edit.horizontalScrollBar()->objectName(), QStringLiteral("widgetTextEditScrollBarH"));

    // The tab bar has to carry its name from construction on, not from the first added tab.
    StyledTabWidget tabs; // no tab yet
    QCOMPARE(tabs.count(), 0);
    QCOMPARE(tabs.tabBar()->objectName(), QStringLiteral("widgetTabBar"));

    // The constructor's name is only a default that a caller can replace; styleRulesReachByName
    // relies on the same thing.
    PushButton closeButton;
    closeButton.setObjectName(QStringLiteral("closeButton"));
    QCOMPARE(closeButton.objectName(), QStringLiteral("closeButton"));
}

void tst_widgets::partsAreDistinct()
{
    // If both classes used one name for a bar, a rule written for the list's bar would restyle the
    // text edit's as well.
    ListWidget list;
    TextEdit edit;
    QVERIFY(list.verticalScrollBar()->objectName() != edit.verticalScrollBar()->objectName());
    QVERIFY(list.horizontalScrollBar()->objectName() != edit.horizontalScrollBar()->objectName());
}

void tst_widgets::styleRulesReachByName()
{
    // A rule for the styled name reaches the button; a button renamed by its dialog leaves it.
    QWidget top;
    top.setStyleSheet(QStringLiteral("QPushButton#widgetPushButton { color: rgb(200, 0, 0); }"));
    auto *styled = new PushButton(QStringLiteral("a"), &top);
    auto *renamed = new PushButton(QStringLiteral("b"), &top);
    // The rename comes before polishing, because the rule is matched against the name when the
    // widget is polished.
    renamed->setObjectName(QStringLiteral("closeButton"));
    // Polishing applies the style sheet to a widget that is never shown; without it the palette
    // could still hold its default colours.
    styled->ensurePolished();
    renamed->ensurePolished();
    const QColor red(200, 0, 0);
    QCOMPARE(styled->palette().color(QPalette::ButtonText), red);
    // Only "not red" is checked, as the default button text colour depends on the platform's
    // style.
    QVERIFY(renamed->palette().color(QPalette::ButtonText) != red);
}

QTEST_MAIN(tst_widgets)
#include "tst_widgets.moc"
