// The keys of sendings whose outcome is open, and what the sign-up tells after such a sending.
#include "productservice.h"
#include "repeatkeys.h"
#include "signupsendings.h"

#include <QtTest>

using productservice::Result;

namespace {

// Builds the Result for one of the words used in the tables below. Only answers of the service set
// kind; the other cases leave it at its default and are described by error and the flags. An
// unknown word gives an untouched Result.
Result reply(const QString &kind)
{
    Result r;
    if (kind == QLatin1String("success")) {
        r.kind = Result::Success;
        r.message = QStringLiteral("Hesabınız oluşturuldu.");
    } else if (kind == QLatin1String("refused")) {
        r.kind = Result::Refused;
        r.description = QStringLiteral("Öğretmen bulunamadı.");
    } else if (kind == QLatin1String("taken")) {
        r.kind = Result::Refused;
        r.description = QStringLiteral("Bu e-posta adresiyle kayıtlı bir hesap zaten var.");
    } else if (kind == QLatin1String("busy")) {
        // The same kind as a real refusal; besides its text only retryAfterSeconds sets it apart,
        // and the outcome has to stay open because of it.
        r.kind = Result::Refused;
        r.description = QStringLiteral("Aynı istek hâlâ yanıtlanıyor. Lütfen biraz sonra yeniden deneyiniz.");
        r.retryAfterSeconds = 1;
    } else if (kind == QLatin1String("lost")) {
        // The request may have been carried out although no answer came back, hence
        // mayHaveArrived.
        r.error = QStringLiteral("Sunucu bağlantıyı yanıt vermeden kapattı.");
        r.noReply = true;
        r.mayHaveArrived = true;
    } else if (kind == QLatin1String("timeout")) {
        r.error = QStringLiteral("Sunucu 10 saniye içinde yanıt vermedi.");
        r.noReply = r.timedOut = r.mayHaveArrived = true;
    } else if (kind == QLatin1String("refused connection")) {
        // mayHaveArrived stays unset: without a connection the request cannot have reached the
        // service.
        r.error = QStringLiteral("Sunucuya bağlanılamadı.");
        r.noReply = true;
    } else if (kind == QLatin1String("gateway page")) {
        // A reply came, but no envelope of the service's.
        r.error = QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (JSON değil; HTTP durumu 503).");
    }
    return r;
}

} // namespace

// Tests two layers: RepeatKeys, which ties a key to a content until its outcome is known, and
// SignUpSendings, which does so for a sign-up form and also remembers which addresses may already
// have an account.
class tst_RepeatKeys : public QObject
{
    Q_OBJECT

private slots:
    // The two flags are not opposites. A busy service and a refused connection leave the key open
    // although nothing has been done, so both are false there.
    void outcomes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("settled");
        QTest::addColumn<bool>("mayHaveBeenDone");
        QTest::newRow("success") << QStringLiteral("success") << true << false;
        QTest::newRow("the service's refusal") << QStringLiteral("refused") << true << false;
        QTest::newRow("the service asks to try again") << QStringLiteral("busy") << false << false;
        QTest::newRow("reply lost") << QStringLiteral("lost") << false << true;
        QTest::newRow("wait ran out") << QStringLiteral("timeout") << false << true;
        QTest::newRow("connection refused") << QStringLiteral("refused connection") << false << false;
        // reply() sets neither noReply nor mayHaveArrived for this word, yet the request may have
        // been done: an answer that is not the service's own says nothing about what happened
        // behind it.
        QTest::newRow("a gateway's page") << QStringLiteral("gateway page") << false << true;
    }
    // Each row starts with an empty store, takes a key, settles it with the row's reply and looks
    // at what is left.
    void outcomes()
    {
        QFETCH(QString, kind);
        QFETCH(bool, settled);
        QFETCH(bool, mayHaveBeenDone);
        const Result r = reply(kind);
        QCOMPARE(RepeatKeys::settledByService(r), settled);
        QCOMPARE(RepeatKeys::mayHaveBeenDone(r), mayHaveBeenDone);
        // The key of a content is kept exactly while its outcome is open.
        RepeatKeys keys;
        const QByteArray key = keys.keyFor("içerik");
        QCOMPARE(key.size(), 36);
        keys.settle("içerik", key, r);
        // For "lost", settled is false, so the content must still be open and give the same key
        // again; for "success" both turn round and the next key is a new one.
        QCOMPARE(keys.isOpen("içerik"), !settled);
        QCOMPARE(keys.keyFor("içerik") == key, !settled);
    }

    // Sequences of sendings: each content keeps its own key while open; a sending that surely
    // did not arrive does not forget a key an earlier sending of the content may have used.
    void sequences()
    {
        // One store runs through the whole sequence, so the order of the steps matters: "a" stays
        // open after the gateway's page, the refused connection and the busy reply, and closes
        // with the success.
        RepeatKeys keys;
        const QByteArray a = keys.keyFor("a");
        keys.settle("a", a, reply(QStringLiteral("gateway page")));
        const QByteArray b = keys.keyFor("b");
        QVERIFY(b != a);
        keys.settle("b", b, reply(QStringLiteral("lost")));
        // Back to the first content: its key again.
        QCOMPARE(keys.keyFor("a"), a);
        // This sending did not arrive, but the one answered by the gateway's page may have; a new
        // key now could have the same content done twice.
        keys.settle("a", a, reply(QStringLiteral("refused connection")));
        QCOMPARE(keys.keyFor("a"), a);
        keys.settle("a", a, reply(QStringLiteral("busy")));
        QCOMPARE(keys.keyFor("a"), a);
        keys.settle("a", a, reply(QStringLiteral("success")));
        QVERIFY(keys.keyFor("a") != a);
        // Settling "a" must leave the open entry of "b" alone.
        QCOMPARE(keys.keyFor("b"), b);
        // A refusal the service keeps under the key: a later sending is a new one.
        keys.settle("b", b, reply(QStringLiteral("refused")));
        QVERIFY(!keys.isOpen("b"));
        // Never more than kMost open contents; the oldest go first.
        for (int i = 0; i <= RepeatKeys::kMost; ++i) {
            const QByteArray content = QByteArray::number(i);
            keys.settle(content, keys.keyFor(content), reply(QStringLiteral("lost")));
        }
        QVERIFY(!keys.isOpen("0"));
        QVERIFY(keys.isOpen(QByteArray::number(RepeatKeys::kMost)));
        // Pieces are told apart by their lengths.
        QVERIFY(RepeatKeys::pieces({"ab", "c"}) != RepeatKeys::pieces({"a", "bc"}));
    }

    // Each row is an earlier sending, a present one and the text the user should read. The
    // service's words for a taken address are replaced only where the earlier sending may itself
    // have made the account.
    void signUpTexts_data()
    {
        QTest::addColumn<QString>("before"); // the earlier sign-up of the address, or none
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("text");
        const QString mayExist = SignUpSendings::accountMayExistText;
        const QString taken = QStringLiteral("Bu e-posta adresiyle kayıtlı bir hesap zaten var.");
        // The empty QString makes signUpTexts() leave out the first sending.
        QTest::newRow("taken, nothing before") << QString() << QStringLiteral("taken") << taken;
        QTest::newRow("taken after a gateway's page") << QStringLiteral("gateway page") << QStringLiteral("taken") << mayExist;
        QTest::newRow("taken after a lost reply") << QStringLiteral("lost") << QStringLiteral("taken") << mayExist;
        // The first sending never arrived, so it cannot have made the account and the service's
        // words stand.
        QTest::newRow("taken after a refused connection") << QStringLiteral("refused connection") << QStringLiteral("taken") << taken;
        // A success settles the matter; no doubt is left that could change the text.
        QTest::newRow("taken after a success") << QStringLiteral("success") << QStringLiteral("taken") << taken;
        // The doubt about the account changes only the text for a taken address; another refusal
        // keeps its own description.
        QTest::newRow("another refusal after a lost reply") << QStringLiteral("lost") << QStringLiteral("refused") << QStringLiteral("Öğretmen bulunamadı.");
        // The expected text comes from the same function, so the row checks that it is used with
        // the reply's error, not how it is worded.
        QTest::newRow("a gateway's page") << QString() << QStringLiteral("gateway page")
                                          << SignUpSendings::mayHaveBeenMadeText(reply(QStringLiteral("gateway page")).error);
        QTest::newRow("a refused connection") << QString() << QStringLiteral("refused connection") << QStringLiteral("Sunucuya bağlanılamadı.");
    }
    void signUpTexts()
    {
        QFETCH(QString, before);
        QFETCH(QString, now);
        QFETCH(QString, text);
        SignUpSendings sendings;
        // Differs from the address typed later in capitals and a leading blank. Both must count as
        // one address, or the rows expecting accountMayExistText would get the plain refusal.
        const QString email = QStringLiteral("Ece@Ornek.Okul");
        if (!before.isEmpty()) {
            const QByteArray key = sendings.keyFor(QStringLiteral("Ece Su"), email, QStringLiteral("p"));
            sendings.settle(QStringLiteral("Ece Su"), email, QStringLiteral("p"), key, reply(before));
        }
        // Changed name, the address typed otherwise: the same account to the service.
        const QString typed = QStringLiteral(" ece@ornek.okul");
        const QByteArray key = sendings.keyFor(QStringLiteral("Ece Su Kaya"), typed, QStringLiteral("p"));
        // Settled before the text is asked for, so recording the "taken" refusal must not wipe out
        // the doubt that the earlier sending left.
        sendings.settle(QStringLiteral("Ece Su Kaya"), typed, QStringLiteral("p"), key, reply(now));
        QCOMPARE(sendings.failureText(typed, reply(now)), text);
    }

    // Shows what each answer depends on: the key on the form including its password, the doubt
    // about an account on the address.
    void signUpKeys()
    {
        SignUpSendings sendings;
        const QByteArray first = sendings.keyFor(QStringLiteral("A B"), QStringLiteral("a@b.c"), QStringLiteral("p"));
        sendings.settle(QStringLiteral("A B"), QStringLiteral("a@b.c"), QStringLiteral("p"), first,
                        reply(QStringLiteral("gateway page")));
        // Capitals and a trailing blank make no difference to the address.
        QVERIFY(sendings.mayHaveMadeAccount(QStringLiteral("A@B.C ")));
        QCOMPARE(sendings.keyFor(QStringLiteral("A B"), QStringLiteral("a@b.c"), QStringLiteral("p")), first);
        // Another password is another form.
        QVERIFY(sendings.keyFor(QStringLiteral("A B"), QStringLiteral("a@b.c"), QStringLiteral("q")) != first);
        // The success of the first form clears both the doubt about the address and that form's
        // key, even though a key was also handed out for the password "q".
        sendings.settle(QStringLiteral("A B"), QStringLiteral("a@b.c"), QStringLiteral("p"), first,
                        reply(QStringLiteral("success")));
        QVERIFY(!sendings.mayHaveMadeAccount(QStringLiteral("a@b.c")));
        QVERIFY(sendings.keyFor(QStringLiteral("A B"), QStringLiteral("a@b.c"), QStringLiteral("p")) != first);
    }
};

QTEST_GUILESS_MAIN(tst_RepeatKeys)
#include "tst_RepeatKeys.moc"
