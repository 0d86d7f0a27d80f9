#include "longtext.h"

#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// What a message box makes of a service's text: its first part and its length; the whole text
// goes to standard output, once.
class tst_LongText : public QObject
{
    Q_OBJECT

    // Standard output while `body` runs.
    template <typename F>
    static QByteArray stdoutOf(F body)
    {
        QTemporaryFile file;
        if (!file.open())
            return "<no file>";
        std::fflush(stdout);
        const int saved = ::dup(STDOUT_FILENO);
        ::dup2(file.handle(), STDOUT_FILENO);
        body();
        std::fflush(stdout);
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
        file.seek(0);
        return file.readAll();
    }

private slots:
    void forBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString limit(longtext::kBoxTextLimit, QLatin1Char('k'));
        QTest::newRow("short") << QStringLiteral("Kota doldu.") << QStringLiteral("Kota doldu.");
        QTest::newRow("at the limit") << limit << limit;
        QTest::newRow("a book") << QString(100000, QLatin1Char('a'))
                                << QString(longtext::kBoxTextLimit, QLatin1Char('a')) + QStringLiteral("… (100000 karakter)");
    }
    void forBox()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QString got;
        const QByteArray printed = stdoutOf([&] { got = longtext::forBox(text); });
        QCOMPARE(got, shown);
        if (shown == text) {
            QVERIFY(printed.isEmpty());
            return;
        }
        QVERIFY2(printed.contains(text.toUtf8()), printed.left(200).constData());
        QVERIFY(printed.contains("(100000 karakter)"));
        // Shown again (a retry): the box is the same, the output is not repeated.
        const QByteArray again = stdoutOf([&] { got = longtext::forBox(text); });
        QCOMPARE(got, shown);
        QVERIFY(again.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_LongText)
#include "tst_LongText.moc"
