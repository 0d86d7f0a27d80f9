// Every input kept in fuzz/regressions/<target>/ (a mended finding) and fuzz/seeds/<target>/ runs
// through its fuzz target: a target aborts on a broken invariant, so a finding that comes back
// fails this test (and, in make sanitize, every memory fault it causes).
#include <QDir>
#include <QFile>
#include <QtTest>

#include "fuzztarget.h"

class tst_FuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    void everyFolderNamesATarget();
    void replay_data();
    void replay();
};

void tst_FuzzRegressions::everyFolderNamesATarget()
{
    QVERIFY(fuzz::targets().size() >= 15);
    for (const char *kind : {"regressions", "seeds"}) {
        const QDir dir(QStringLiteral(FUZZ_DIR) + QLatin1String(kind));
        for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY2(fuzz::targets().count(name.toStdString()), qPrintable(name));
    }
}

void tst_FuzzRegressions::replay_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("file");
    for (const auto &t : fuzz::targets()) {
        const QString name = QString::fromStdString(t.first);
        for (const char *kind : {"regressions", "seeds"}) {
            const QDir dir(QStringLiteral(FUZZ_DIR) + QLatin1String(kind) + QLatin1Char('/') + name);
            for (const QString &file : dir.entryList(QDir::Files, QDir::Name))
                QTest::newRow(qPrintable(QStringLiteral("%1/%2/%3").arg(QLatin1String(kind), name, file)))
                    << name << dir.filePath(file);
        }
    }
}

void tst_FuzzRegressions::replay()
{
    QFETCH(QString, target);
    QFETCH(QString, file);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray input = f.readAll();
    fuzz::targets().at(target.toStdString())(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
}

QTEST_GUILESS_MAIN(tst_FuzzRegressions)
#include "tst_FuzzRegressions.moc"
