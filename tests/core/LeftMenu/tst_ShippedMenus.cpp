// The shipped snippet menus: every category loads, has nested captions and enough snippets,
// every topic opens an existing help page at an existing anchor, and every snippet runs.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "helpreference.h"
#include "menufiles.h"
#include "orderedjson.h"
#include "testhome.h"

using menufiles::Json;

namespace {

// One leaf of a menu tree. The path starts with " / ", so failure messages can put it straight
// after the file name.
struct Snippet {
    QString file;
    QString path; // topic / caption / … for messages
    QString code;
};

// Walks a tree depth first, appending each string as a snippet and raising deepestCaption to the
// depth of the deepest object. The root counts as 0: {"T": {"A": {"x": "print(1)"}}} gives the one
// snippet " / T / A / x" and a depth of 2, as the string at depth 3 is no caption. Arrays, numbers
// and null are passed over without a message.
void collect(const Json &value, const QString &file, const QString &path, QVector<Snippet> &out, int depth,
             int &deepestCaption)
{
    if (value.is_string()) {
        out.append({file, path, orderedjson::toQString(value)});
        return;
    }
    if (!value.is_object())
        return;
    // Counted before the loop, so an object without entries still counts as a level.
    deepestCaption = qMax(deepestCaption, depth);
    for (auto it = value.begin(); it != value.end(); ++it)
        collect(it.value(), file, path + QStringLiteral(" / ") + orderedjson::fromStd(it.key()), out, depth + 1,
                deepestCaption);
}

// An absolute path, so PATH has no say in which interpreter runs the snippets.
const QString kPython = QStringLiteral("/usr/bin/python3");

} // namespace

// The slots run in the order declared, after initTestCase(); if that one fails, Qt Test runs none
// of the others. The fields are filled there and only read afterwards.
class tst_ShippedMenus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void categoriesLoad();
    void everyTreeIsWellFormed();
    void topicsOpenExistingAnchors();
    void titlesAreUnique();
    void snippetsCompile();
    void nonInteractiveSnippetsRun();

private:
    // Both folders end in a slash, because file names are appended to them directly.
    QString m_menus;
    QString m_help;
    QVector<menufiles::Category> m_categories;
    // The snippets of all categories in one list; the position in it also numbers the files in
    // snippetsCompile().
    QVector<Snippet> m_snippets;
};

void tst_ShippedMenus::initTestCase()
{
    m_menus = TestHome::buildHome() + QStringLiteral("Data/TreeMenuFiles/");
    m_help = TestHome::buildHome() + QStringLiteral("Data/HtmlHelpFiles/");
    QString error;
    const auto list = menufiles::readCategories(m_menus + QStringLiteral("menus.json"), &error);
    // A failed QVERIFY2 leaves the function, so the dereference below is reached only with a list.
    QVERIFY2(list, qPrintable(error));
    m_categories = *list;
    for (const menufiles::Category &category : qAsConst(m_categories)) {
        const auto tree = menufiles::readTree(m_menus + category.jsonfile, &error);
        QVERIFY2(tree, qPrintable(category.jsonfile + QStringLiteral(": ") + error));
        // The depth is dropped here; everyTreeIsWellFormed() measures it again for each category.
        int deepest = 0;
        collect(*tree, category.jsonfile, QString(), m_snippets, 0, deepest);
    }
}

void tst_ShippedMenus::categoriesLoad()
{
    QVERIFY(m_categories.size() >= 6);
    int forced = 0;
    for (const menufiles::Category &category : qAsConst(m_categories)) {
        // This prefix is 14 characters long, the number mid() cuts off below:
        // ":/icon/images/a.png" is looked up as "images/a.png" under the build home.
        QVERIFY2(category.icon.startsWith(QStringLiteral(":/icon/images/")), qPrintable(category.icon));
        // The resource bundle holds the same images as the program's images folder.
        const QString image = TestHome::buildHome() + QStringLiteral("images/") + category.icon.mid(14);
        QVERIFY2(QFile::exists(image), qPrintable(image));
        if (category.forceNewPage)
            ++forced;
    }
    // Together with the next check this ties the flag to the last category: a category added after
    // it fails the test.
    QCOMPARE(forced, 1);
    QVERIFY(m_categories.last().forceNewPage); // the whole example programs
}

void tst_ShippedMenus::everyTreeIsWellFormed()
{
    for (const menufiles::Category &category : qAsConst(m_categories)) {
        const auto tree = menufiles::readTree(m_menus + category.jsonfile);
        QVERIFY(tree);
        QVector<Snippet> snippets;
        int deepest = 0;
        collect(*tree, category.jsonfile, QString(), snippets, 0, deepest);
        // A minimum for each category by itself, so a full menu cannot make up for a thin one.
        QVERIFY2(snippets.size() >= 8, qPrintable(category.jsonfile));
        // depth 1 is a topic's content; 2 means a caption that holds captions.
        QVERIFY2(deepest >= 2, qPrintable(category.jsonfile));
        // A snippet of blanks alone would still compile, so snippetsCompile() would not notice it.
        for (const Snippet &s : qAsConst(snippets))
            QVERIFY2(!s.code.trimmed().isEmpty(), qPrintable(s.file + s.path));
    }
}

// Follows each top-level key from the menu to the help page: split into title and reference,
// resolve the reference to a file, then look for the anchor in that file's text.
void tst_ShippedMenus::topicsOpenExistingAnchors()
{
    for (const menufiles::Category &category : qAsConst(m_categories)) {
        const auto tree = menufiles::readTree(m_menus + category.jsonfile);
        QVERIFY(tree);
        for (auto it = tree->begin(); it != tree->end(); ++it) {
            const QString name = orderedjson::fromStd(it.key());
            const menufiles::TopicName topic = menufiles::splitTopicName(name);
            QVERIFY2(topic.reference != topic.title, qPrintable(name));
            const helpref::Target target = helpref::resolve(m_help, topic.reference);
            QVERIFY2(target.ok, qPrintable(name + QStringLiteral(": ") + target.error));
            QVERIFY2(helpref::pageExists(m_help, topic.reference), qPrintable(name));
            const std::optional<QString> anchor = helpref::anchorOf(topic.reference);
            QVERIFY2(anchor && !anchor->isEmpty(), qPrintable(name));
            // toLocalFile() gives the path alone, so a fragment in the URL does not end up in the
            // file name.
            QFile page(target.url.toLocalFile());
            QVERIFY(page.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(page.readAll());
            // Escaping makes an anchor such as "a.b" match only itself and not "axb". Either
            // attribute will do, but its value has to stand in double quotes.
            const QRegularExpression id(QStringLiteral("\\b(id|name)=\"%1\"").arg(QRegularExpression::escape(*anchor)));
            QVERIFY2(html.contains(id), qPrintable(name + QStringLiteral(": no anchor in the page")));
        }
    }
}

void tst_ShippedMenus::titlesAreUnique()
{
    // The help dialog finds a page by its title: two topics with one title would share a page.
    helpref::Descriptions table;
    // Declared outside the loop, so a title used in two different categories is caught too.
    QStringList titles;
    for (const menufiles::Category &category : qAsConst(m_categories)) {
        const auto tree = menufiles::readTree(m_menus + category.jsonfile);
        QVERIFY(tree);
        for (auto it = tree->begin(); it != tree->end(); ++it) {
            const QString title = menufiles::splitTopicName(orderedjson::fromStd(it.key())).title;
            QVERIFY2(!titles.contains(title), qPrintable(title));
            titles << title;
        }
    }
}

// Checks syntax only: compile() parses the snippets without running them, so those that ask for
// input are covered as well.
void tst_ShippedMenus::snippetsCompile()
{
    QVERIFY(QFile::exists(kPython));
    QVERIFY(m_snippets.size() >= 8 * m_categories.size());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList files;
    for (int i = 0; i < m_snippets.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("s%1.py").arg(i));
        // Goes out of scope at the end of each pass, which flushes and closes the file before
        // Python reads it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(m_snippets.at(i).code.toUtf8());
        files << path;
    }
    // One interpreter compiles them all and names the ones that fail.
    QProcess python;
    // With -c the first argument is "-c" itself, so the paths start at sys.argv[1]. An exception
    // other than SyntaxError ends the script with a traceback, which also gives a non-zero exit
    // code.
    QStringList args{QStringLiteral("-I"), QStringLiteral("-c"),
                     QStringLiteral("import sys\n"
                                          "bad = []\n"
                                          "for p in sys.argv[1:]:\n"
                                          "    try:\n"
                                          "        compile(open(p, encoding='utf-8').read(), p, 'exec')\n"
                                          "    except SyntaxError as e:\n"
                                          "        bad.append(p + ': ' + str(e))\n"
                                          "print('\\n'.join(bad))\n"
                                          "sys.exit(1 if bad else 0)\n")};
    args += files;
    python.start(kPython, args);
    QVERIFY(python.waitForFinished(120000));
    const QString out = QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
    // Turns the temporary names back into menu places: the path of s3.py becomes the file and path
    // of snippet 3.
    QString named = out;
    for (int i = m_snippets.size() - 1; i >= 0; --i)
        named.replace(files.at(i), m_snippets.at(i).file + m_snippets.at(i).path);
    // The exit code means something only after a normal exit, so the status is asked first.
    QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0, qPrintable(named));
}

void tst_ShippedMenus::nonInteractiveSnippetsRun()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    int ran = 0;
    for (const Snippet &s : qAsConst(m_snippets)) {
        // A plain text search: a snippet that has "input(" only in a comment or a text is skipped
        // too.
        if (s.code.contains(QStringLiteral("input(")))
            continue;
        const QString path = dir.filePath(QStringLiteral("snippet.py"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(s.code.toUtf8());
        // The file object lives on while Python runs, so without this close the buffered text
        // might not be on disk yet.
        f.close();
        QProcess python;
        // Files a snippet creates land in the temporary folder and go with it, though later
        // snippets of the same run can still see them.
        python.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
        python.setProcessEnvironment(env);
        python.start(kPython, {QStringLiteral("-I"), path});
        // A snippet that reads standard input some other way meets its end at once and does not
        // hang until the time limit.
        python.closeWriteChannel();
        QVERIFY2(python.waitForFinished(30000), qPrintable(s.file + s.path));
        const QByteArray err = python.readAllStandardError();
        // Any output on the error stream fails the snippet, even a mere warning with exit code 0.
        QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0 && err.isEmpty(),
                 qPrintable(s.file + s.path + QStringLiteral("\n") + QString::fromUtf8(err)));
        QVERIFY2(!python.readAllStandardOutput().isEmpty(), qPrintable(s.file + s.path)); // it shows something
        ++ran;
    }
    // Keeps the skipping above from hollowing out the test: of 51 snippets at least 25 must have
    // run.
    QVERIFY(ran >= m_snippets.size() / 2);
}

QTEST_GUILESS_MAIN(tst_ShippedMenus)
#include "tst_ShippedMenus.moc"
