// docs/architecture.md stays true to the tree: a file moved or renamed without the map is named
// here, as is a module folder that has no line on it, and a function the map places in a file
// that does not define it. And the tree keeps the shape the map relies on: no source file past a
// length one reads at one sitting, the editor untied from the tab set and the outline. Each file of
// the rooms split by what they do has its place on the map.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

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

// The map's items: a list entry or a numbered step with the lines that continue it (indented),
// or a paragraph.
QStringList mapItems(const QString &text)
{
    static const QRegularExpression starts(QStringLiteral("^(- |\\d+\\. |\\*\\*|#)"));
    QStringList items;
    bool open = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty()) {
            open = false;
            continue;
        }
        const bool continues = open && (line.startsWith(QLatin1Char(' ')) || !starts.match(line).hasMatch());
        if (continues)
            items.last() += QLatin1Char('\n') + line;
        else
            items << line;
        open = true;
    }
    return items;
}

// Whether `source` defines `function` (as "Class::name"): at the start of a line, after its return
// type, the parameters and then the body. A call, a declaration or a comment is no definition.
bool definesFunction(const QString &source, const QString &function)
{
    const QRegularExpression definition(QStringLiteral("^(?:[^\\s#/][^;{}()=\\n]*)?(?<![\\w:])%1\\s*\\([^;{}]*\\)[^;{}()]*\\{")
                                            .arg(QRegularExpression::escape(function)),
                                        QRegularExpression::MultilineOption);
    return definition.match(source).hasMatch();
}

struct Placed {
    QString function;
    QString file;
};

// Functions the map places in a file, on the roads a newcomer follows first.
const QList<Placed> kPlaced = {
    {QStringLiteral("MainWindow::save"), QStringLiteral("src/talvo.cpp")},
    {QStringLiteral("CodeEditor::setFile"), QStringLiteral("src/codeeditor.cpp")},
    {QStringLiteral("MainWindow::editorTextChanged"), QStringLiteral("src/talvo_editor.cpp")},
    {QStringLiteral("MainWindow::saveAs"), QStringLiteral("src/talvo.cpp")},
    {QStringLiteral("MainWindow::sendCloud"), QStringLiteral("src/talvo.cpp")},
    {QStringLiteral("MainWindow::run"), QStringLiteral("src/talvo_run.cpp")},
    {QStringLiteral("MainWindow::chatbotAddErrorMessage"), QStringLiteral("src/talvo_run.cpp")},
    {QStringLiteral("MainWindow::offerHelp"), QStringLiteral("src/talvo_run.cpp")},
    {QStringLiteral("RunController::showMessage"), QStringLiteral("src/runcontroller.cpp")},
    {QStringLiteral("RunPoll::tick"), QStringLiteral("src/core/runpoll/runpoll.cpp")},
    {QStringLiteral("ExamBadge::exams"), QStringLiteral("src/exambadge.cpp")},
    {QStringLiteral("ExamBadge::refreshExamsInBackground"), QStringLiteral("src/exambadge.cpp")},
    {QStringLiteral("MainWindow::examWindowClosed"), QStringLiteral("src/talvo_exams.cpp")},
    {QStringLiteral("writeLog::showCmdMessageAsync"), QStringLiteral("src/core/Components/SyntaxChecker/SyntaxCheck.cpp")},
    {QStringLiteral("writeLog::parserAsync"), QStringLiteral("src/core/Components/SyntaxChecker/SyntaxCheck.cpp")},
    {QStringLiteral("RunThread::leaveAll"), QStringLiteral("src/core/runthread/runthread.cpp")},
    {QStringLiteral("RunController::waitForConsoleStarts"), QStringLiteral("src/runcontroller.cpp")},
    {QStringLiteral("PMDialog::endWorkers"), QStringLiteral("src/Components/TopMenu/Settings/packagemanager_ops.cpp")},
    {QStringLiteral("WordListIndex::~WordListIndex"), QStringLiteral("src/core/editorindex/wordlistindex.cpp")},
};

// What is wrong with each placement on the map `text` over the tree at `root`: the map does not
// name the function and its file in one item, or the file does not define it.
QStringList misplaced(const QString &text, const QString &root, const QList<Placed> &placed)
{
    const QStringList items = mapItems(text);
    QStringList wrong;
    for (const Placed &p : placed) {
        const QString function = QLatin1Char('`') + p.function + QLatin1Char('`');
        const QString file = QLatin1Char('`') + p.file + QLatin1Char('`');
        const bool named = std::any_of(items.cbegin(), items.cend(), [&](const QString &item) {
            return item.contains(function) && item.contains(file);
        });
        QFile source(root + p.file);
        if (!named)
            wrong << QStringLiteral("%1 is not placed in %2").arg(p.function, p.file);
        else if (!source.open(QIODevice::ReadOnly) || !definesFunction(QString::fromUtf8(source.readAll()), p.function))
            wrong << QStringLiteral("%1 is not defined in %2").arg(p.function, p.file);
    }
    return wrong;
}

// Headers that the files of a part of the tree never include.
struct IncludeRule {
    QString files; // the repository paths the rule covers, as a regular expression
    QStringList headers;
    QString why;
};

// The editor asks its window through its own host (src/editorhost.h) and knows neither the tab
// set nor the outline: they include the editor, and it includes neither of them, nor the window.
const QList<IncludeRule> kIncludeRules = {
    {QStringLiteral("^src/(codeeditor\\w*|editor\\w*|bracemarks|loggingcodeeditor|completionlist|pythonlexer|"
                    "loggingqsciapis)\\.(h|cpp)$"),
     {QStringLiteral("tabwidget.h"), QStringLiteral("codeview.h"), QStringLiteral("tabhost.h"), QStringLiteral("talvo.h")},
     QStringLiteral("the editor includes neither the tab set nor the outline")},
};

// Each include that breaks a rule, as "file includes header (why)", over the files below
// `root`'s src folder.
QStringList forbiddenIncludes(const QString &root, const QList<IncludeRule> &rules)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"),
                                            QRegularExpression::MultilineOption);
    QStringList wrong;
    const QDir base(root);
    QDirIterator it(root + QStringLiteral("src"), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files << base.relativeFilePath(it.next());
    files.sort();
    for (const QString &file : qAsConst(files)) {
        QFile source(root + file);
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(source.readAll());
        for (const IncludeRule &rule : rules) {
            if (!QRegularExpression(rule.files).match(file).hasMatch())
                continue;
            for (auto m = include.globalMatch(text); m.hasNext();) {
                const QString header = QFileInfo(m.next().captured(1)).fileName();
                if (rule.headers.contains(header))
                    wrong << QStringLiteral("%1 includes %2 (%3)").arg(file, header, rule.why);
            }
        }
    }
    return wrong;
}

// The most lines a file of src/ has: past it, its logic goes into files of their own.
constexpr int kMaxFileLines = 1200;

// Each file below `root`'s src folder with more than `maxLines` lines, as "path: N lines".
QStringList longFiles(const QString &root, int maxLines)
{
    QStringList wrong;
    const QDir base(root);
    QDirIterator it(root + QStringLiteral("src"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        // A last line without its line end counts too.
        const int lines = int(bytes.count('\n')) + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1);
        if (lines > maxLines)
            wrong << QStringLiteral("%1: %2 lines").arg(base.relativeFilePath(file.fileName())).arg(lines);
    }
    wrong.sort();
    return wrong;
}

// A folder whose files of one kind each have their place on the map: the rooms split by what
// they do, where a newcomer looks for the one file of one task.
struct Room {
    QString folder;  // a repository path
    QString pattern; // the files' names, as a wildcard
};

const QList<Room> kRooms = {
    {QStringLiteral("src/core/webrequest"), QStringLiteral("*.cpp")},
    {QStringLiteral("src/core/textdist"), QStringLiteral("*.cpp")},
    {QStringLiteral("src/core/Components/SyntaxChecker"), QStringLiteral("checkerplain*.cpp")},
    {QStringLiteral("src/core/Components/SyntaxChecker"), QStringLiteral("hint*.cpp")},
    {QStringLiteral("data/Bin/run"), QStringLiteral("*.py")},
};

// The files of the rooms below `root` that the map `text` does not name, as repository paths; a
// room that holds no such file is named too (a room mistyped would pass unseen).
QStringList unnamedFiles(const QString &text, const QString &root, const QList<Room> &rooms)
{
    const QStringList named = namedPaths(text);
    QStringList wrong;
    for (const Room &room : rooms) {
        const QStringList files = QDir(root + room.folder).entryList({room.pattern}, QDir::Files, QDir::Name);
        if (files.isEmpty())
            wrong << QStringLiteral("%1/%2: no file").arg(room.folder, room.pattern);
        for (const QString &file : files) {
            const QString path = room.folder + QLatin1Char('/') + file;
            if (!named.contains(path))
                wrong << path;
        }
    }
    return wrong;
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
    void itemsAreCollected();
    void definitionsAreFound_data();
    void definitionsAreFound();
    void aMisplacedFunctionIsNamed();
    void namedFunctionsAreWhereTheMapSays();
    void theMapIsOnePage();
    void theReadmeLinksToTheMap();
    void aForbiddenIncludeIsNamed();
    void theTreeKeepsItsIncludeRules();
    void anUnnamedFileOfARoomIsNamed();
    void everyFileOfTheRoomsIsOnTheMap();
    void aLongFileIsNamed();
    void noSourceFileIsTooLong();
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

void tst_ArchitectureMap::itemsAreCollected()
{
    const QString text = QStringLiteral("# Title\nA paragraph\nover two lines.\n\n- an entry\n  continued\n"
                                        "- another\n1. a step\n   continued\n**Bold.**\n");
    QCOMPARE(mapItems(text), (QStringList{QStringLiteral("# Title\nA paragraph\nover two lines."),
                                          QStringLiteral("- an entry\n  continued"), QStringLiteral("- another"),
                                          QStringLiteral("1. a step\n   continued"), QStringLiteral("**Bold.**")}));
}

void tst_ArchitectureMap::definitionsAreFound_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("defined");
    const QString save = QStringLiteral("MainWindow::save");
    QTest::newRow("a definition") << QStringLiteral("void MainWindow::save()\n{\n}\n") << save << true;
    QTest::newRow("parameters over lines, qualifiers")
        << QStringLiteral("std::optional<bool> MainWindow::save(const QString &a,\n    std::function<void()> b) const\n{\n")
        << save << true;
    QTest::newRow("a destructor") << QStringLiteral("Index::~Index()\n{\n") << QStringLiteral("Index::~Index") << true;
    QTest::newRow("a call") << QStringLiteral("void f()\n{\n    MainWindow::save();\n}\n") << save << false;
    QTest::newRow("a call with a lambda")
        << QStringLiteral("void f()\n{\n    MainWindow::save(a, [](int x) { return x; });\n}\n") << save << false;
    QTest::newRow("a declaration") << QStringLiteral("void save();\nvoid MainWindow::save();\n") << save << false;
    QTest::newRow("a longer name") << QStringLiteral("void MainWindow::saveAs()\n{\n") << save << false;
    QTest::newRow("another class") << QStringLiteral("void OtherMainWindow::save()\n{\n") << save << false;
    QTest::newRow("a nested class") << QStringLiteral("void X::MainWindow::save()\n{\n") << save << false;
    QTest::newRow("a comment") << QStringLiteral("// MainWindow::save() { ... }\n") << save << false;
}

void tst_ArchitectureMap::definitionsAreFound()
{
    QFETCH(QString, source);
    QFETCH(QString, function);
    QFETCH(bool, defined);
    QCOMPARE(definesFunction(source, function), defined);
}

void tst_ArchitectureMap::aMisplacedFunctionIsNamed()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(writeFile(root.filePath(QStringLiteral("src/a.cpp")), "void A::f()\n{\n}\n"));
    QVERIFY(writeFile(root.filePath(QStringLiteral("src/b.cpp")), "void B::g()\n{\n    A::f();\n}\n"));
    const QString base = root.path() + QLatin1Char('/');
    const QString text = QStringLiteral("- `A::f` in `src/a.cpp`.\n- `B::g` is called\n  from `src/a.cpp`.\n"
                                        "- `A::f` is called in `src/b.cpp`.\n");
    const QList<Placed> placed = {{QStringLiteral("A::f"), QStringLiteral("src/a.cpp")},
                                  {QStringLiteral("B::g"), QStringLiteral("src/b.cpp")},
                                  {QStringLiteral("A::f"), QStringLiteral("src/b.cpp")}};
    QCOMPARE(misplaced(text, base, placed), (QStringList{QStringLiteral("B::g is not placed in src/b.cpp"),
                                                         QStringLiteral("A::f is not defined in src/b.cpp")}));
}

void tst_ArchitectureMap::namedFunctionsAreWhereTheMapSays()
{
    const QString map = readSource(kMap);
    QVERIFY(!map.isEmpty());
    const QStringList wrong = misplaced(map, kSourceDir, kPlaced);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 places functions wrongly:\n  %2")
                                             .arg(kMap, wrong.join(QStringLiteral("\n  ")))));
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

void tst_ArchitectureMap::aForbiddenIncludeIsNamed()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(writeFile(root.filePath(QStringLiteral("src/codeeditor.cpp")),
                      "#include \"codeeditor.h\"\n  #  include <tabwidget.h>\n// #include \"codeview.h\" is a comment\n"));
    QVERIFY(writeFile(root.filePath(QStringLiteral("src/editorpart.h")), "#include \"sub/codeview.h\"\n"));
    QVERIFY(writeFile(root.filePath(QStringLiteral("src/tabwidget.cpp")), "#include \"codeview.h\"\n"));
    QVERIFY(writeFile(root.filePath(QStringLiteral("src/x/codeeditor.cpp")), "#include \"codeview.h\"\n"));
    const QList<IncludeRule> rules = {{QStringLiteral("^src/(codeeditor|editor\\w*)\\.(h|cpp)$"),
                                       {QStringLiteral("tabwidget.h"), QStringLiteral("codeview.h")},
                                       QStringLiteral("untied")}};
    QCOMPARE(forbiddenIncludes(root.path() + QLatin1Char('/'), rules),
             (QStringList{QStringLiteral("src/codeeditor.cpp includes tabwidget.h (untied)"),
                          QStringLiteral("src/editorpart.h includes codeview.h (untied)")}));
}

void tst_ArchitectureMap::theTreeKeepsItsIncludeRules()
{
    // The rule covers the editor's files: a rule whose pattern names none would pass unseen.
    QVERIFY(QFileInfo::exists(kSourceDir + QStringLiteral("src/codeeditor.cpp")));
    QVERIFY(QRegularExpression(kIncludeRules.first().files).match(QStringLiteral("src/codeeditor.cpp")).hasMatch());
    const QStringList wrong = forbiddenIncludes(kSourceDir, kIncludeRules);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void tst_ArchitectureMap::anUnnamedFileOfARoomIsNamed()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const char *file : {"src/a/named.cpp", "src/a/unnamed.cpp", "src/a/unnamed.h", "src/a/sub/deeper.cpp",
                             "src/b/other.cpp"})
        QVERIFY(writeFile(root.filePath(QString::fromLatin1(file)), "// x\n"));
    const QString text = QStringLiteral("`src/a/named.cpp`, the header `src/a/unnamed.h`, `src/b` and `src/a/sub/deeper.cpp`");
    const QList<Room> rooms = {{QStringLiteral("src/a"), QStringLiteral("*.cpp")},
                               {QStringLiteral("src/b"), QStringLiteral("*.cpp")},
                               {QStringLiteral("src/c"), QStringLiteral("*.cpp")}};
    QCOMPARE(unnamedFiles(text, root.path() + QLatin1Char('/'), rooms),
             (QStringList{QStringLiteral("src/a/unnamed.cpp"), QStringLiteral("src/b/other.cpp"),
                          QStringLiteral("src/c/*.cpp: no file")}));
}

void tst_ArchitectureMap::everyFileOfTheRoomsIsOnTheMap()
{
    const QString map = readSource(kMap);
    QVERIFY(!map.isEmpty());
    const QStringList wrong = unnamedFiles(map, kSourceDir, kRooms);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("files %1 does not name:\n  %2")
                                             .arg(kMap, wrong.join(QStringLiteral("\n  ")))));
}

void tst_ArchitectureMap::aLongFileIsNamed()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(writeFile(root.filePath(QStringLiteral("src/a/long.cpp")), QByteArray("x\n").repeated(4)));
    QVERIFY(writeFile(root.filePath(QStringLiteral("src/a/b/longer.h")), QByteArray("x\n").repeated(5)));
    QVERIFY(writeFile(root.filePath(QStringLiteral("src/fits.cpp")), QByteArray("x\n").repeated(3)));
    QVERIFY(writeFile(root.filePath(QStringLiteral("src/unended.txt")), "x\nx\nx\nx"));
    QVERIFY(writeFile(root.filePath(QStringLiteral("tests/outside.cpp")), QByteArray("x\n").repeated(9)));
    QCOMPARE(longFiles(root.path() + QLatin1Char('/'), 3),
             (QStringList{QStringLiteral("src/a/b/longer.h: 5 lines"), QStringLiteral("src/a/long.cpp: 4 lines"),
                          QStringLiteral("src/unended.txt: 4 lines")}));
}

void tst_ArchitectureMap::noSourceFileIsTooLong()
{
    // The walk reaches the tree's files: one that read nothing would pass unseen.
    QVERIFY(!longFiles(kSourceDir, 100).isEmpty());
    const QStringList wrong = longFiles(kSourceDir, kMaxFileLines);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("files of src/ past %1 lines:\n  %2")
                                             .arg(kMaxFileLines)
                                             .arg(wrong.join(QStringLiteral("\n  ")))));
}

QTEST_GUILESS_MAIN(tst_ArchitectureMap)
#include "tst_ArchitectureMap.moc"
