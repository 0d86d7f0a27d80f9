// Every development case of the interpreter's messages (tests/data/messages/gelistirme: one small
// program per message of the pinned interpreter) run as the program runs it: the interpreter
// still gives the case's message, and the row the learner reads first is the catalogue's own for
// it (not the catch-all) on the case's line; the bare "invalid syntax" gets its place named at least.
#include "messagecases.h"
#include "testhome.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_MessageCatalog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyMessageHasItsRow_data();
    void everyMessageHasItsRow();
    void catchAllIsTold_data();
    void catchAllIsTold();
    void messageNamesTheLine_data();
    void messageNamesTheLine();

private:
    std::unique_ptr<MessageRoad> m_road;
    QVector<MessageCase> m_cases;
};

void tst_MessageCatalog::initTestCase()
{
    m_road = std::make_unique<MessageRoad>(TestHome::buildHome(), QStringLiteral("/usr/bin/python3"));
    QVERIFY(m_road->isValid());
    QString error;
    m_cases = readMessageCases(QStringLiteral(TEST_DATA_DIR "messages/gelistirme"), QStringLiteral("gelistirme"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(m_cases.size() > 100);
}

void tst_MessageCatalog::everyMessageHasItsRow_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_cases.size(); ++i)
        QTest::newRow(qPrintable(m_cases[i].id())) << i;
}

void tst_MessageCatalog::everyMessageHasItsRow()
{
    QFETCH(int, index);
    QVERIFY(index < m_cases.size());
    const MessageCase &c = m_cases[index];
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const MessageRow r = m_road->read(c, dir.path());
    QCOMPARE(r.lastLine, c.message);
    QVERIFY2(r.present, qPrintable(r.report));
    // The bare report names no slip: where no edit is found, its row names the place.
    if ((c.message == QLatin1String("SyntaxError: invalid syntax")
         || c.message == QLatin1String("SyntaxError: f-string: invalid syntax")) && r.catchAll)
        QVERIFY2(r.text.contains(QStringLiteral("«")), qPrintable(r.text));
    else
        QVERIFY2(!r.catchAll, qPrintable(QStringLiteral("[%1] %2").arg(r.key.toString(), r.text)));
    QCOMPARE(r.line, c.line);
    QVERIFY2(!r.text.contains(c.message), qPrintable(r.text)); // Python's English is not passed on
}

// The judge itself: a family's own row and the bare report's row without an edit are the
// catch-all; a row of its own, and the bare report's row with the edit named, are not.
void tst_MessageCatalog::catchAllIsTold_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("withSlip");
    QTest::addColumn<bool>("catchAll");
    QTest::newRow("family") << QStringLiteral("family_syntax_error") << false << true;
    QTest::newRow("bare report") << QStringLiteral("invalid_syntax") << false << true;
    QTest::newRow("bare report, edit named") << QStringLiteral("invalid_syntax") << true << false;
    QTest::newRow("own row") << QStringLiteral("expected_colon") << false << false;
}

void tst_MessageCatalog::catchAllIsTold()
{
    QFETCH(QString, key);
    QFETCH(bool, withSlip);
    QFETCH(bool, catchAll);
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    if (withSlip)
        record["slip"] = {{"class", "sign"}};
    QCOMPARE(m_road->isCatchAll(key, record), catchAll);
}

// Where the message's own form names the edit, the row says the line as it should read and
// carries it: the case's mended line.
void tst_MessageCatalog::messageNamesTheLine_data()
{
    QTest::addColumn<QString>("id");
    for (const char *id :
         {"sozdizimi/istisna_parantez", "sozdizimi/liste_us_parantez", "sozdizimi/uretec_parantez", "sozdizimi/arguman_atama",
          "sozdizimi/sondaki_virgul", "sozdizimi/fmetin_tek_kapama", "sozdizimi/fmetin_parantez", "sozdizimi/fmetin_diyez",
          "sozdizimi/parametre_parantez", "sozdizimi/lambda_parantez", "sozdizimi/bolu_yildiz_virgul",
          "sozdizimi/yildiz_varsayilan", "sozdizimi/cift_yildiz_varsayilan", "sozdizimi/yalniz_yildiz",
          "sozdizimi/cift_yildiz_sonra", "sozdizimi/yildiz_burada", "sozdizimi/cift_yildiz_grup",
          "sozdizimi/sozluk_deger_yildiz", "sozdizimi/us_yildiz_liste",
          "sozdizimi/konumsal_sonra_cift_yildiz", "sozdizimi/yildiz_sonra_cift_yildiz", "sozdizimi/ters_bolu_sonra",
          "sozdizimi/bayt_karisik", "sozdizimi/silme_cagri", "sozdizimi/yildiz_hedef"})
        QTest::newRow(id) << QString::fromLatin1(id);
}

void tst_MessageCatalog::messageNamesTheLine()
{
    QFETCH(QString, id);
    const auto c = std::find_if(m_cases.cbegin(), m_cases.cend(), [&](const MessageCase &m) { return m.id() == id; });
    QVERIFY(c != m_cases.cend());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const MessageRow r = m_road->read(*c, dir.path());
    QVERIFY2(r.proposal.edits.size() == 1, qPrintable(r.text));
    QCOMPARE(r.proposal.edits.front().line + 1, c->line);
    QVERIFY2(sameModuloBlanks(r.proposal.edits.front().text, c->fixLine), qPrintable(r.proposal.edits.front().text));
    QVERIFY2(r.text.contains(QStringLiteral("şöyle olmalı: ") + r.proposal.edits.front().text.trimmed()), qPrintable(r.text));
}

QTEST_GUILESS_MAIN(tst_MessageCatalog)
#include "tst_MessageCatalog.moc"
