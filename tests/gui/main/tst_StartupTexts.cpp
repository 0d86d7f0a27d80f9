// Under LANG=C.UTF-8 the learner still meets only Turkish: Qt's own save dialog, its question
// about a file that exists, and the start-up box about a settings file that cannot be used.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocalSocket>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>

#include "qttranslation.h"
#include "testhome.h"

namespace {

// The texts of a dialog's labels and buttons, mnemonics dropped.
QStringList captions(const QWidget *dialog)
{
    QStringList out;
    for (const QLabel *l : dialog->findChildren<QLabel *>())
        if (!l->text().isEmpty())
            out << l->text().remove(QLatin1Char('&'));
    // QAbstractButton takes in push buttons and tool buttons alike; the ones that show just an
    // icon have an empty text and are passed over. text() returns a copy, so dropping the mnemonic
    // leaves the widget as it was.
    for (const QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (!b->text().isEmpty())
            out << b->text().remove(QLatin1Char('&'));
    return out;
}

// Qt's own save dialog, not the desktop's, as the program's save runs on this machine.
QStringList saveDialogCaptions()
{
    // A new dialog for each call: its captions come from the translators installed at that moment,
    // so the same function serves before and after the Turkish texts are loaded.
    QFileDialog dialog(nullptr, QStringLiteral("Farklı Kaydet"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Save mode is what gives the accept button its "Save" caption; the default mode would show
    // "Open".
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return captions(&dialog);
}

// Walks the widget tree depth first and appends the text of each node of that class, in tree
// order. A node without "children" yields an empty array, which ends the recursion.
void collect(const QJsonObject &node, const QString &cls, QStringList &texts)
{
    if (node.value(QStringLiteral("class")).toString() == cls)
        texts << node.value(QStringLiteral("text")).toString();
    for (const QJsonValue &child : node.value(QStringLiteral("children")).toArray())
        collect(child.toObject(), cls, texts);
}

// Asks the running program for its widget tree. No connection, or a reply that is not a JSON
// object, gives nullopt, which the caller takes as "not yet" and tries again.
std::optional<QJsonObject> probeDump(const QString &socket)
{
    QLocalSocket s;
    s.connectToServer(socket);
    if (!s.waitForConnected(1000))
        return std::nullopt;
    s.write("dump\n");
    QByteArray data;
    // The reply has no length: it ends when the other side closes the connection, or after 5 s of
    // silence.
    while (s.state() == QLocalSocket::ConnectedState && s.waitForReadyRead(5000))
        data += s.readAll();
    // Bytes that came together with the close are still buffered when the loop sees the state
    // change; without this read the JSON could lose its end.
    data += s.readAll();
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    if (!doc.isObject())
        return std::nullopt;
    return doc.object();
}

} // namespace

class tst_StartupTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void saveDialogSpeaksTurkish();
    void unusableSettingsBoxSaysTamam();
};

// The locale has to be set before the test starts, since nothing here changes it. A failure at
// this point makes QtTest skip the test functions.
void tst_StartupTexts::initTestCase()
{
    // The fault shows only where the system does not speak Turkish.
    QCOMPARE(QLocale::system().language(), QLocale::C);
}

void tst_StartupTexts::saveDialogSpeaksTurkish()
{
    // Read before installTurkish(): finding "Save" here proves that the Turkish found below comes
    // from that call and not from the system.
    const QStringList english = saveDialogCaptions();
    QVERIFY2(english.contains(QStringLiteral("Save")), qPrintable(english.join(QLatin1String(" | "))));
    QVERIFY(!qttranslation::installTurkish(*qApp).isEmpty());

    const QStringList turkish = saveDialogCaptions();
    const QString seen = turkish.join(QLatin1String(" | "));
    QVERIFY2(turkish.contains(QStringLiteral("Kaydet")), qPrintable(seen));
    QVERIFY2(turkish.contains(QStringLiteral("İptal")), qPrintable(seen));
    // contains() on a string list compares whole captions, so a longer text that merely includes
    // one of these words does not fail the check.
    for (const char *word : {"Save", "Cancel", "Look in:", "File name:", "Files of type:"})
        QVERIFY2(!turkish.contains(QLatin1String(word)), qPrintable(seen));

    // The question before a file is written over, as the dialog asks it.
    const QString question = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    QVERIFY2(question.contains(QStringLiteral("zaten var")), qPrintable(question));
    // The standard buttons of Qt's boxes.
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Evet"));
}

void tst_StartupTexts::unusableSettingsBoxSaysTamam()
{
    // Built before the environment is copied below, because that copy is what hands the child
    // process its TALVO_HOME.
    TestHome home;
    QVERIFY(home.isValid());
    // The [Tab] section stands twice in this file, and the box is expected at start-up because of
    // it.
    QVERIFY(home.write(QStringLiteral("Config/talvo.ini"), "[System]\nsystem = xterm\n[Tab]\ntab = 4\n[Tab]\n"));
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString socket = work.filePath(QStringLiteral("probe.sock"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // TALVO_HOME from TestHome
    env.insert(QStringLiteral("HOME"), work.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TALVO_PROBE_SOCKET"), socket);
    QProcess talvo;
    talvo.setProcessEnvironment(env);
    talvo.start(TestHome::buildHome() + QStringLiteral("talvo"), QStringList());
    QVERIFY(talvo.waitForStarted());

    QStringList buttons;
    QString title;
    QElapsedTimer waited;
    waited.start();
    // Polls until a message box with buttons appears. The loop also ends when the program exits or
    // 30 s have passed, and both leave the list empty for the check below.
    while (buttons.isEmpty() && waited.elapsed() < 30000 && talvo.state() == QProcess::Running) {
        if (const std::optional<QJsonObject> dump = probeDump(socket)) {
            for (const QJsonValue &w : dump->value(QStringLiteral("windows")).toArray()) {
                const QJsonObject window = w.toObject();
                if (window.value(QStringLiteral("class")).toString() != QLatin1String("QMessageBox"))
                    continue;
                title = window.value(QStringLiteral("windowTitle")).toString();
                collect(window, QStringLiteral("QPushButton"), buttons);
            }
        }
        if (buttons.isEmpty())
            QTest::qWait(100);
    }
    // The box would wait for a click that nobody makes, so the program is killed. This comes
    // before the checks because a failing one returns from the function at once.
    talvo.kill();
    talvo.waitForFinished(10000);
    QVERIFY2(!buttons.isEmpty(), talvo.readAllStandardError().constData());
    QCOMPARE(title, QStringLiteral("Talvo Mesaj Kutusu"));
    // The whole list is compared, so a second button would fail as well as a wrong caption.
    QCOMPARE(buttons, QStringList{QStringLiteral("Tamam")});
}

QTEST_MAIN(tst_StartupTexts)
#include "tst_StartupTexts.moc"
