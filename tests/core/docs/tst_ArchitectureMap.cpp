// docs/architecture.md stays true to the tree: a file moved or renamed without the map is named
// here, as is a module folder that has no line on it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kSourceDir = QStringLiteral(TALVO_SOURCE_DIR);
const QString kMap = QStringLiteral("docs/architecture.md");
// A page a newcomer reads at one sitting.
constexpr int kMaxLines = 240;

// Backticked tokens that name a path: they hold a "/" or end in one of these extensions. A token
// with a blank, or an address ("://"), is code or a link, not a path. A folder's trailing "/"
// is dropped; each path comes once, in the order first named.
QStringList namedPaths(const QString &text)
{
    static const QStringList extensions = {
        QStringLiteral("cpp"), QStringLiteral("h"),    QStringLiteral("md"),   QStringLiteral("txt"),
        QStringLiteral("py"),  QStringLiteral("json"), QStringLiteral("cmake"), QStringLiteral("sh"),
        QStringLiteral("sql"), QStringLiteral("qss"),  QStringLiteral("html"), QStringLiteral("ini"),
        QStringLiteral("db"),  QStringLiteral("so"),   QStringLiteral("png"),  QStringLiteral("svg")};
    static const QRegularExpression code(QStringLiteral("`([^`\\n]+)`"));
    QStringList paths;
    for (auto it = code.globalMatch(text); it.hasNext();) {
        QString token = it.next().captured(1);
        if (token.contains(QLatin1Char(' ')) || token.contains(QLatin1String("://")))
            continue;
        const int dot = token.lastIndexOf(QLatin1Char('.'));
        const QString extension = dot >= 0 ? token.mid(dot + 1) : QString();
        if (!token.contains(QLatin1Char('/')) && !extensions.contains(extension))
            continue;
        while (token.size() > 1 && token.endsWith(QLatin1Char('/')))
            token.chop(1);
        if (!paths.contains(token))
            paths << token;
    }
    return paths;
}

// The named paths that are no file or folder of the tree at `root`. A path must be the
// repository's: an absolute one or one that climbs out with ".." counts as missing.
QStringList missingPaths(const QString &text, const QString &root)
{
    QStringList missing;
    for (const QString &path : namedPaths(text)) {
        const bool repoPath = !QDir::isAbsolutePath(path) && !path.split(QLatin1Char('/')).contains(QLatin1String(".."));
        if (!repoPath || !QFileInfo::exists(root + path))
            missing << path;
    }
    return missing;
}

QString readSource(const QString &relative)
{
    QFile file(kSourceDir + relative);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class tst_ArchitectureMap : public QObject
{
    Q_OBJECT

private slots:
    void pathsAreCollected_data();
    void pathsAreCollected();
    void aMissingPathIsNamed();
    void everyPathOnTheMapExists();
    void everyModuleFolderHasItsLine();
    void theMapIsOnePage();
    void theReadmeLinksToTheMap();
};

void tst_ArchitectureMap::pathsAreCollected_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paths");

    QTest::newRow("a file") << QStringLiteral("see `src/core/base/failure.h` first")
                            << QStringList{QStringLiteral("src/core/base/failure.h")};
    QTest::newRow("a folder, its slash dropped")
        << QStringLiteral("`src/core/` and `src/shared`")
        << QStringList{QStringLiteral("src/core"), QStringLiteral("src/shared")};
    QTest::newRow("a name by its extension") << QStringLiteral("`README.md`, `x.cpp`")
                                             << QStringList{QStringLiteral("README.md"), QStringLiteral("x.cpp")};
    QTest::newRow("code is no path")
        << QStringLiteral("`MainWindow::save`, `QThread`, `talvo-sound`, `std::thread`, `bench_*`")
        << QStringList();
    QTest::newRow("code with blanks is no path")
        << QStringLiteral("`TALVO_CHECK(cond, action)` and `a / b`") << QStringList();
    QTest::newRow("an address is no path") << QStringLiteral("`http://127.0.0.1:8765/api`") << QStringList();
    QTest::newRow("several on a line, each once")
        << QStringLiteral("`src/a.h`, `src/b.cpp` then `src/a.h` again")
        << QStringList{QStringLiteral("src/a.h"), QStringLiteral("src/b.cpp")};
    QTest::newRow("a quote across lines is none") << QStringLiteral("`src/a.h\nsrc/b.h`") << QStringList();
    QTest::newRow("quoted program-folder paths are not checked")
        << QStringLiteral("\"Config/talvo.ini\" beside `src/main.cpp`")
        << QStringList{QStringLiteral("src/main.cpp")};
}

void tst_ArchitectureMap::pathsAreCollected()
{
    QFETCH(QString, text);
    QFETCH(QStringList, paths);
    QCOMPARE(namedPaths(text), paths);
}

void tst_ArchitectureMap::aMissingPathIsNamed()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(writeFile(root.filePath(QStringLiteral("src/kept.h")), "// kept\n"));
    const QString base = root.path() + QLatin1Char('/');
    const QString text = QStringLiteral("`src/kept.h`, `src`, `src/moved.h`, `/etc/hostname`, `src/../src/kept.h`");
    QCOMPARE(missingPaths(text, base),
             (QStringList{QStringLiteral("src/moved.h"), QStringLiteral("/etc/hostname"),
                          QStringLiteral("src/../src/kept.h")}));
}

void tst_ArchitectureMap::everyPathOnTheMapExists()
{
    const QString map = readSource(kMap);
    QVERIFY2(!map.isEmpty(), qPrintable(kSourceDir + kMap + QStringLiteral(" cannot be read")));
    // A map that names almost nothing would pass without saying anything.
    QVERIFY2(namedPaths(map).size() >= 50, qPrintable(QString::number(namedPaths(map).size())));
    const QStringList missing = missingPaths(map, kSourceDir);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 names paths that do not exist:\n  %2")
                                               .arg(kMap, missing.join(QStringLiteral("\n  ")))));
}

void tst_ArchitectureMap::everyModuleFolderHasItsLine()
{
    const QStringList named = namedPaths(readSource(kMap));
    QVERIFY(!named.isEmpty());
    const QDir source(kSourceDir);
    QStringList modules;
    QStringList unnamed;
    QDirIterator it(kSourceDir + QStringLiteral("src"), {QStringLiteral("CMakeLists.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString folder = source.relativeFilePath(QFileInfo(it.next()).absolutePath());
        if (folder == QLatin1String("src"))
            continue; // the top level: its files have their own lines
        modules << folder;
        if (!named.contains(folder))
            unnamed << folder;
    }
    QVERIFY2(modules.size() >= 10, qPrintable(modules.join(QLatin1Char(' '))));
    unnamed.sort();
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("module folders without their line in %1:\n  %2")
                                               .arg(kMap, unnamed.join(QStringLiteral("\n  ")))));
}

void tst_ArchitectureMap::theMapIsOnePage()
{
    const QString map = readSource(kMap);
    QVERIFY(!map.isEmpty());
    const int lines = int(map.count(QLatin1Char('\n')));
    QVERIFY2(lines <= kMaxLines, qPrintable(QStringLiteral("%1 lines, at most %2").arg(lines).arg(kMaxLines)));
}

void tst_ArchitectureMap::theReadmeLinksToTheMap()
{
    const QString readme = readSource(QStringLiteral("README.md"));
    QVERIFY(!readme.isEmpty());
    QVERIFY2(readme.contains(QStringLiteral("](docs/architecture.md)")),
             "README.md has no link to docs/architecture.md");
}

QTEST_GUILESS_MAIN(tst_ArchitectureMap)
#include "tst_ArchitectureMap.moc"
