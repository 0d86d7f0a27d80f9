// Answer-button rows: packing by the letter budget and the button count, tall buttons, the two
// families and their maps, the height handed to the sizing, deferred removal.
#include "chatpanelfixture.h"

// Feeds lists of answer texts to the panel's button builder and checks the resulting rows,
// heights, maps and widget lifetimes. Each test makes its own PanelFixture, so no panel state
// passes from one test to the next. QtTest runs the private slots as tests and pairs a slot with
// the one of the same name ending in _data, which supplies its table. Most tests call
// createUserButton directly; the ordering test goes through AddUserHelpButton, which sorts the
// texts and shows or hides the area. The clipping test needs a window on screen, because it
// measures real geometry under the program's style sheet.
class tst_ChatButtons : public QObject
{
    Q_OBJECT

private slots:
    void packing_data();
    void packing();
    void tallButtonHasWrappedLabel();
    void familiesAndMaps();
    void rebuildRemovesOldRowsLater();
    void lengthOrderOfOptions();
    void textsAreNeverClipped_data();
    void textsAreNeverClipped();
};

using Rows = QList<QStringList>;

// Expected heights follow a pattern: 139 for one row, 34 more for each further row, and 20 more
// when a tall button is present. So three short rows give 139 + 34 + 34 = 207, and a short row
// followed by a row with a tall button gives 139 + 34 + 20 = 193.
void tst_ChatButtons::packing_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<double>("height");
    const QString t37(37, QLatin1Char('a'));
    const QString t38(38, QLatin1Char('b'));
    const QString t30(30, QLatin1Char('c'));
    const QString t10(10, QLatin1Char('d'));
    const QString fix = UcChatBotView::fixedBtnTxt;
    const QString keep = UcChatBotView::noFixedBtnTxt;
    // An empty list still yields one row with no buttons, hence one empty inner list and the
    // height of a single row.
    QTest::newRow("empty list") << QStringList() << Rows{{}} << 139.0;
    QTest::newRow("one short row") << QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır")}
                                   << Rows{{QStringLiteral("Evet"), QStringLiteral("Hayır")}} << 139.0;
    QTest::newRow("37 letters is short") << QStringList{t37} << Rows{{t37}} << 139.0;
    QTest::newRow("38 letters is tall") << QStringList{t38} << Rows{{t38}} << 159.0;
    // The first row closes after three buttons even though eight letters are far below the budget.
    QTest::newRow("four short: count limit") << QStringList{"ab", "cd", "ef", "gh"}
                                             << Rows{{"ab", "cd", "ef"}, {"gh"}} << 173.0;
    // Neither text is tall, but 30 + 10 = 40 letters do not fit together, so the second text moves
    // to a new row although the count limit is not reached.
    QTest::newRow("30 then 10: budget") << QStringList{t30, t10} << Rows{{t30}, {t10}} << 173.0;
    // The fix caption opens a row of its own after the answers, and the keep caption then stays
    // beside it. With no answers before them, as in the next case, both sit in the first row.
    QTest::newRow("error captions") << QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır"), fix, keep}
                                    << Rows{{QStringLiteral("Evet"), QStringLiteral("Hayır")}, {fix, keep}} << 173.0;
    QTest::newRow("fix and keep alone") << QStringList{fix, keep} << Rows{{fix, keep}} << 139.0;
    // A further row of one takes an oversized text too; the next text then starts a row.
    QTest::newRow("further row overflows") << QStringList{t30, t30, t30, "x"} << Rows{{t30}, {t30, t30}, {"x"}}
                                           << 207.0;
    // The second row takes four texts where the first took three, and the keep caption still joins
    // it as a fifth button instead of opening a third row.
    QTest::newRow("keep joins a full row") << QStringList{"a", "b", "c", "d", "e", "f", "g", keep}
                                           << Rows{{"a", "b", "c"}, {"d", "e", "f", "g", keep}} << 173.0;
    // The first row is closed by a tall text even when it holds a single letter. In the next case
    // the tall text does join a row of one, because that is a further row.
    QTest::newRow("tall starts a row") << QStringList{"a", t38} << Rows{{"a"}, {t38}} << 193.0;
    QTest::newRow("tall shares a row of one") << QStringList{t30, t30, t38} << Rows{{t30}, {t30, t38}} << 193.0;
}

// Rebuilds the row structure from the layouts themselves, so that both the grouping and the order
// are compared, not just the set of buttons.
void tst_ChatButtons::packing()
{
    QFETCH(QStringList, texts);
    QFETCH(Rows, rows);
    QFETCH(double, height);
    PanelFixture f;
    f.panel->createUserButton(texts, false);
    Rows got;
    for (int r = 0; r < f.panel->VBoxUserButtons->count(); ++r) {
        QStringList row;
        QLayout *l = f.panel->VBoxUserButtons->itemAt(r)->layout();
        for (int i = 0; i < l->count(); ++i) {
            auto *b = qobject_cast<QPushButton *>(l->itemAt(i)->widget());
            // A tall button keeps its text in a child label and leaves its own text empty, so the
            // label has to be asked first.
            auto *label = b->findChild<QLabel *>();
            row.append(label ? label->text() : b->text());
        }
        got.append(row);
    }
    QCOMPARE(got, rows);
    // The table holds the height without wrapping caused by the font; the fixture's wrapExtra()
    // supplies that part, so the same numbers hold with different fonts.
    QCOMPARE(f.panel->parentHeight, height + f.wrapExtra());
    QCOMPARE(f.panel->frame_lineEdit->maximumHeight(), int(height + f.wrapExtra()));
    for (QPushButton *b : f.rowButtons()) {
        QCOMPARE(b->objectName(), QStringLiteral("chatButton"));
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
    }
}

// Checks both kinds of button side by side: a short one is capped at 35 and carries its own text,
// a tall one is capped at 52 and shows its text through a word-wrapping label.
void tst_ChatButtons::tallButtonHasWrappedLabel()
{
    PanelFixture f;
    const QString tall = QStringLiteral("Bu düğmenin metni otuz yedi harften uzun olduğu için sarılır");
    f.panel->createUserButton({QStringLiteral("Kısa"), tall}, false);
    const auto buttons = f.rowButtons();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->maximumHeight(), 35);
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("Kısa"));
    QCOMPARE(buttons.at(1)->maximumHeight(), 52);
    QVERIFY(buttons.at(1)->text().isEmpty());
    auto *label = buttons.at(1)->findChild<QLabel *>(QStringLiteral("chatButtonLabel"));
    QVERIFY(label);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->text(), tall);
    // Letters are counted as code points: 37 emoji outside the BMP still make a short button.
    QString wide;
    // Each emoji takes two UTF-16 units, so the string has a size() of 74. Counting units would
    // make the button tall and give 159 instead of 139.
    for (int i = 0; i < 37; ++i)
        wide += QStringLiteral("\U0001F600");
    f.panel->createUserButton({wide}, false);
    QCOMPARE(f.panel->parentHeight, 139.0 + f.wrapExtra()); // wrapped only when too wide for the font
}

// The second argument picks the family: true fills errorButtons, false fills chatButtons. In both
// maps the key is the position of the text in the list, starting at 0.
void tst_ChatButtons::familiesAndMaps()
{
    PanelFixture f;
    const QStringList texts{QStringLiteral("Evet"), QStringLiteral("Hayır")};
    f.panel->createUserButton(texts, true);
    QCOMPARE(f.panel->errorButtons.keys(), (QList<int>{0, 1}));
    QCOMPARE(f.panel->errorButtons.value(0)->text(), QStringLiteral("Evet"));
    QVERIFY(f.panel->chatButtons.isEmpty());
    f.panel->createUserButton(texts, false);
    QCOMPARE(f.panel->chatButtons.keys(), (QList<int>{0, 1}));
    QCOMPARE(f.panel->chatButtons.value(1)->text(), QStringLiteral("Hayır"));
    // Error buttons go to the error help: with no conversation a click ends with the goodbye.
    f.panel->createUserButton(texts, true);
    QTest::mouseClick(f.rowButton(QStringLiteral("Hayır")), Qt::LeftButton);
    QCOMPARE(f.panel->robot_message, QStringLiteral("Görüşmek Üzere 😊"));
    QVERIFY(f.panel->errorButtons.isEmpty());
}

// Old buttons are hidden at once but deleted through a posted event, so code that still holds such
// a pointer during the rebuild does not lose the object under it. The QPointer turns null at the
// moment of the real deletion.
void tst_ChatButtons::rebuildRemovesOldRowsLater()
{
    PanelFixture f;
    f.panel->createUserButton({QStringLiteral("a"), QStringLiteral("b")}, false);
    QPointer<QPushButton> old = f.rowButtons().first();
    f.panel->createUserButton({QStringLiteral("c")}, false);
    QCOMPARE(f.rowTexts(), QStringList{QStringLiteral("c")});
    QVERIFY(old);             // still there until the event loop runs
    QVERIFY(old->isHidden()); // but no longer on show
    // Deferred deletions are delivered explicitly here, since no event loop is running that would
    // do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
    // The map keeps the entry; its pointer is now empty and is never used.
    QVERIFY(f.panel->chatButtons.contains(1));
    QVERIFY(!f.panel->chatButtons.value(1));
}

// Options are sorted by length in code points, and equal lengths keep their given order. The emoji
// text counts 3 and comes before "Geri" with 4; by UTF-16 units it would count 6 and come last.
// "Tamam" and "İptal" both count 5 and stay as they were.
void tst_ChatButtons::lengthOrderOfOptions()
{
    PanelFixture f;
    f.panel->AddUserHelpButton(QStringList{QStringLiteral("Tamam"), QStringLiteral("Geri"), QStringLiteral("İptal"),
                                           QStringLiteral("\U0001F600\U0001F600\U0001F600")},
                               false);
    QCOMPARE(f.rowTexts(), (QStringList{QStringLiteral("\U0001F600\U0001F600\U0001F600"), QStringLiteral("Geri"),
                                        QStringLiteral("Tamam"), QStringLiteral("İptal")}));
    // isHidden() reads the widget's own flag, so unlike isVisible() it does not depend on the
    // window being shown.
    QVERIFY(!f.panel->frame_userButton->isHidden());
    // Passing no list at all differs from passing an empty one: the area is hidden and the height
    // falls to 70, whereas an empty list keeps one row's height.
    f.panel->AddUserHelpButton(std::nullopt);
    QVERIFY(f.panel->frame_userButton->isHidden());
    QCOMPARE(f.panel->parentHeight, 70.0);
}

void tst_ChatButtons::textsAreNeverClipped_data()
{
    QTest::addColumn<QStringList>("texts");
    const QString fix = UcChatBotView::fixedBtnTxt;
    const QString keep = UcChatBotView::noFixedBtnTxt;
    QTest::newRow("last error") << QStringList{fix, keep};
    QTest::newRow("errors left") << QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır"), fix, keep};
    QTest::newRow("keep joins a full row") << QStringList{"a", "b", "c", "d", "e", "f", "g", keep};
    QTest::newRow("dialog options")
        << QStringList{QStringLiteral("Döngüyü durdurmak"), QStringLiteral("Sayarak tekrarlamak"),
                       QStringLiteral("Koşullu tekrarlamak")};
    QTest::newRow("four short") << QStringList{QStringLiteral("Geri"), QStringLiteral("Tamam"), QStringLiteral("İptal"),
                                               QStringLiteral("Devam")};
    QTest::newRow("long option") << QStringList{QStringLiteral("Kısa"),
                                                QStringLiteral("Bu seçeneğin metni otuz yedi harften uzun olduğu için "
                                                               "sarılarak iki ya da üç satıra yayılır")};
}

void tst_ChatButtons::textsAreNeverClipped()
{
    QFETCH(QStringList, texts);
    // The program's own style sheet (the buttons' padding) and the interface font of the default
    // settings, as the learner sees them.
    QFile qss(TestHome::buildHome() + QStringLiteral("qssfiles/style.qss"));
    QVERIFY(qss.open(QIODevice::ReadOnly));
    // The sheet belongs to the whole application, so it must be undone even when a failing check
    // returns early; the destructor does that. It is declared before the fixture so that the panel
    // is built with the style in force and destroyed before the style is cleared.
    struct StyleSheet {
        explicit StyleSheet(const QString &sheet) { qApp->setStyleSheet(sheet); }
        ~StyleSheet() { qApp->setStyleSheet(QString()); }
    } styled(QString::fromUtf8(qss.readAll()));
    PanelFixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.panel->createUserButton(texts, true);
    f.panel->frame_userButton->show();
    // Pending layout requests have to be handled first, or the geometry read below would be out of
    // date.
    QCoreApplication::processEvents();
    QFrame *area = f.panel->frame_userButton;
    QFrame *row = f.panel->frame_lineEdit;
    // If the rows need more height than the area has, the layout squeezes the buttons below their
    // minimum or lets them overlap.
    QVERIFY2(f.panel->VBoxUserButtons->minimumSize().height() <= area->contentsRect().height(),
             qPrintable(QStringLiteral("rows need %1, have %2")
                            .arg(f.panel->VBoxUserButtons->minimumSize().height())
                            .arg(area->contentsRect().height())));
    // createUserButton keeps the given order; sorting by length happens only on the
    // AddUserHelpButton path.
    QCOMPARE(f.rowTexts(), texts);
    for (QPushButton *b : f.rowButtons()) {
        // Inside the button area, and its text inside the input row that shows the area.
        QVERIFY2(area->contentsRect().contains(b->geometry()), qPrintable(b->text()));
        const QRect inRow(b->mapTo(row, QPoint(0, 0)), b->size());
        const int textWidth = QFontMetrics(b->font()).horizontalAdvance(b->text());
        // The caption is taken as centred in its button: with a centre at 100 and a width of 60 it
        // starts at 70. For a wrapped button the text is empty and the width 0, so its label is
        // checked separately below.
        const QRect textInRow(inRow.center().x() - textWidth / 2, inRow.y(), textWidth, inRow.height());
        QVERIFY2(row->contentsRect().contains(textInRow),
                 qPrintable(QStringLiteral("%1: %2 wide at %3 in %4").arg(b->text()).arg(textWidth).arg(textInRow.x())
                                .arg(row->contentsRect().width())));
        const auto *label = b->findChild<QLabel *>(QStringLiteral("chatButtonLabel"));
        if (!label) {
            // The whole text with the button's padding.
            QVERIFY2(b->width() >= b->sizeHint().width(),
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(b->text()).arg(b->width()).arg(b->sizeHint().width())));
            continue;
        }
        // A wrapped text: inside its button and the input row, every word on a line, every line in
        // the label.
        QVERIFY2(b->rect().contains(label->geometry()), qPrintable(label->text()));
        QVERIFY2(row->contentsRect().contains(QRect(label->mapTo(row, QPoint(0, 0)), label->size())),
                 qPrintable(label->text()));
        const QFontMetrics fm(label->font());
        // Word wrap breaks only between words, so a single word wider than the label would be cut
        // off.
        for (const QString &word : label->text().split(QLatin1Char(' ')))
            QVERIFY2(fm.horizontalAdvance(word) <= label->contentsRect().width(), qPrintable(word));
        // heightForWidth() gives the height the wrapped text needs at the label's actual width; if
        // it exceeds the label's height, the last lines are lost.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(QStringLiteral("%1: %2 > %3").arg(label->text()).arg(label->heightForWidth(label->width()))
                                .arg(label->height())));
    }
}

// The moc include that follows is required because the Q_OBJECT class is declared in a .cpp file.
CHATPANEL_TEST_MAIN(tst_ChatButtons)
#include "tst_ChatButtons.moc"
