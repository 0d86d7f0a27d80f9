// The cloud box's dialogs and entries against the bundled service over real HTTP: the upload,
// the teacher send, the file list with download and delete, and their refusals and failures.
#include <QJsonArray>
#include <QLabel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "cloudactions.h"
#include "cloudbox.h"
#include "cloudfixture.h"
#include "codeeditor.h"
#include "filesfixture.h"
#include "filesizelimit.h"
#include "fileswindow.h"
#include "gatewayserver.h"
#include "fileuploadwindow.h"
#include "longtext.h"
#include "machineid.h"
#include "talvoresources.h"

namespace {

using Seen = ModalScript::Seen;

// Types a name into the file-name dialog and presses "Tamam" once the handler has returned.
ModalScript::Handler typeName(const QString &name)
{
    // Runs inside CloudScript::poll(), while the dialog is modal. The click waits for the next
    // event loop turn because pressing the button may open a message box with an event loop of its
    // own, and that loop would otherwise run inside poll(). A failed QVERIFY2 here leaves this
    // lambda, not the test function that queued it.
    return [name](QWidget *w) {
        auto *dialog = qobject_cast<fileUploadWindow *>(w);
        QVERIFY2(dialog, qPrintable(QString::fromLatin1(w->metaObject()->className())));
        dialog->inputName->setText(name);
        QTimer::singleShot(0, dialog->button, &QPushButton::click);
    };
}

// Selects the row whose whole text equals row and presses the button with the given label. Two
// labels are looked up, and any other text, "Çıkış" among them, means the close button. With equal
// rows the first one is taken. A row that is missing is a test failure, and no button is pressed
// then.
ModalScript::Handler pressInList(const QString &row, const QString &button)
{
    return [row, button](QWidget *w) {
        auto *window = qobject_cast<FilesWindow *>(w);
        QVERIFY2(window, qPrintable(QString::fromLatin1(w->metaObject()->className())));
        // An exact match keeps a name from matching a longer one that contains it, and lets an
        // empty name find the row with no text, which hostileNamesAreRefused() needs.
        const QList<QListWidgetItem *> found = window->list->findItems(row, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(row));
        window->list->setCurrentItem(found.first());
        QPushButton *b = button == QStringLiteral("Dosyayı Aç") ? window->buttonOpen
                         : button == QStringLiteral("Dosyayı Sil") ? window->buttonDel : window->buttonClose;
        // Deferred for the same reason as in typeName(): opening, removing or closing leads to
        // another window or ends the modal loop, and poll() should have returned by then.
        QTimer::singleShot(0, b, &QPushButton::click);
    };
}

// Turns the recorded windows into a list that one comparison can check for both order and content.
// A message box is given by its text, another window by its class name, so a name dialog followed
// by a box reads as "fileUploadWindow" and then the sentence shown.
QStringList texts(const QVector<Seen> &seen)
{
    QStringList out;
    for (const Seen &s : seen)
        out << (s.className == QLatin1String("QMessageBox") ? s.text : s.className);
    return out;
}

// A file that cannot be opened gives an empty array, the same as an empty file. The callers
// compare with bytes that are not empty, so a missing file fails their check. Use
// QFileInfo::exists() where an empty file would be a valid result.
QByteArray fileBytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// One service process serves the whole run, while init() builds a new learner home and sign-in for
// each test and data row. A test usually queues the service's replies with m_service.script(),
// queues its answers to the windows in a CloudScript, and then calls a cloudactions function. That
// call returns after its windows have closed, so the return value, the recorded windows, the
// recorded requests and the files on disk can be checked straight after it.
class tst_CloudBoxDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileNameDialogLooks();
    void entryRefusals_data();
    void entryRefusals();
    void uploadNewDocumentSendsLfTextAndTheLog();
    void uploadWithoutLogSendsOnlyTheFile();
    void refusedUploadThenRetry();
    void longServiceTextsShowTheirFirstPart();
    void namedDocumentSavedInPlaceAndRefusalKeepsIt();
    void failedSaveStopsTheUpload();
    void aSendWaitsWithTheWindowAnswering_data();
    void aSendWaitsWithTheWindowAnswering();
    void namedDocumentIsSavedThroughTheWindow();
    void transportFailureIsShown();
    void typedNamesThatAreRefused();
    void teacherSendStoresRawBytesForTheTeacher();
    void teacherSendDeclinedKeepsTheBoxFile();
    void teacherWithoutInstitutionOrTeacher();
    void teacherRefusalGivesTwo();
    void teacherSendAgainAfterAGatewayReplyIsStoredOnce_data();
    void teacherSendAgainAfterAGatewayReplyIsStoredOnce();
    void listDownloadsByteForByte();
    void downloadAsksBeforeReplacing();
    void listAndDownloadWaitWithTheWindowAnswering();
    void aRemovalIsWaitedForAndNotGivenUp();
    void hostileNamesAreRefused();
    void downloadFailureSaysWhy_data();
    void downloadFailureSaysWhy();
    void deleteRemovesRowsAndClosesOnTheLast();
    void deleteRefusalAndFailure();

private:
    // Started once in initTestCase() and reset before each test. Its stored assignments outlast a
    // reset, so a test that counts them must allow for those that earlier tests stored.
    ServiceProcess m_service;
    // Holds the learner's home, the box path and the token of the current test. It is empty
    // outside init() to cleanup(), so a _data() function must not use it.
    std::unique_ptr<CloudFixture> m_fx;
    // Builds the document that a test sends. An empty filename makes it a new document, which is
    // asked for a name; a path makes it a named one, which is saved where it is. The disk state
    // starts as a default one, so whatever disk() knows after a send was put there by the send.
    std::unique_ptr<CodeEditor> editor(const QString &text, const QString &filename = QString())
    {
        auto e = std::make_unique<CodeEditor>();
        e->setText(text);
        e->setFile(filename, documentio::DiskState());
        return e;
    }
    void upload(const QString &name, const QByteArray &bytes);
    // Points the program's settings at another base address (a gateway, a closed port). A busy
    // machine must not turn the service's answer into a timeout: the tests' gateways answer or
    // drop at once.
    static void pointAt(const QString &base)
    {
        // Changes two keys of the settings as they stand and writes them back, leaving the rest
        // alone. The change lasts for one test, since setUp() writes the standard settings with
        // the service's own address again. The helpers that use m_service.baseUrl() directly are
        // not redirected by it.
        IniContent ini = Configuration().config;
        ini.set(QStringLiteral("WebService"), QStringLiteral("base_url"), base);
        ini.set(QStringLiteral("WebService"), QStringLiteral("timeout"), QStringLiteral("60"));
        Configuration::writeFile(ini);
    }
};

void tst_CloudBoxDialogs::initTestCase()
{
    talvoInitResources();
    // A failure here ends the run before the first test, because Qt Test runs no test function
    // after a failed initTestCase().
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    // A fixed address makes the "mac_address" part of a send the same on each machine. It goes out
    // as lower-case hex without leading zeros: 0x001A2B3C4D5E is sent as "0x1a2b3c4d5e".
    machineid::setHardwareAddressForTesting(0x001A2B3C4D5EULL);
}

void tst_CloudBoxDialogs::init()
{
    // This reset comes before the fixture signs in. setUp() resets the service once more at its
    // end, after its own sign-in and the emptying of the cloud box. The tests count requests and
    // index them from 0, which relies on that traffic being out of the record.
    QVERIFY(m_service.reset());
    m_fx = std::make_unique<CloudFixture>();
    QString why;
    QVERIFY2(m_fx->setUp(m_service, &why), qPrintable(why));
}

void tst_CloudBoxDialogs::cleanup()
{
    // Destroying the fixture puts the old HOME back, unsets XDG_CONFIG_HOME and removes the
    // temporary learner home with its box, so the next test starts with no files of this one.
    m_fx.reset();
}

// Puts a file into the demo learner's cloud box through the service itself.
void tst_CloudBoxDialogs::upload(const QString &name, const QByteArray &bytes)
{
    // The file is written to a folder beside the box, not into it, so that a test can still find
    // the box missing or empty afterwards. The upload goes straight to the client with the
    // fixture's token and opens no window, but the service records it like any other: it is entry
    // 0 of requestsTo("file/upload") for a test that calls this first.
    QDir().mkpath(m_fx->learnerHome + QStringLiteral("/gonder"));
    const QString path = m_fx->learnerHome + QStringLiteral("/gonder/") + name;
    QVERIFY(putFile(path, bytes));
    // The empty third argument means that no log goes with the file. A failed check returns from
    // this helper alone, and the calling test goes on to its next line with the failure recorded.
    const productservice::Result r =
        productservice::Client(m_service.baseUrl(), 10000).fileUpload(m_fx->token, path, QString());
    QVERIFY2(r.succeeded(), qPrintable(r.error + r.description));
}

void tst_CloudBoxDialogs::fileNameDialogLooks()
{
    fileUploadWindow dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Bulut Yöneticisi"));
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    QCOMPARE(dialog.minimumSize(), QSize(360, 160));
    QCOMPARE(dialog.maximumSize(), QSize(360, 160));
    QCOMPARE(dialog.name->text(), QStringLiteral("Dosya İsmi: "));
    QCOMPARE(dialog.button->text(), QStringLiteral("Tamam"));
    // The starting value, which is what an entry gives back when nothing was saved. After a
    // finished send of a new document the result is 1, and after a refused one it is 2.
    QCOMPARE(dialog.returnValue, 0);
    QVERIFY(!dialog.parent());
}

void tst_CloudBoxDialogs::entryRefusals_data()
{
    // Each row breaks a single condition, so the message shows which check spoke. The signed-out
    // rows have an editor with text, and the rows with no editor are signed in.
    QTest::addColumn<bool>("teacher");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("withEditor");
    QTest::addColumn<QString>("message");
    const QString signIn = QStringLiteral("Dosyanızı yükleyebilmeniz için sisteme giriş yapmış olmanız gerekmektedir.");
    QTest::newRow("upload, signed out") << false << false << true << signIn;
    QTest::newRow("upload, no editor") << false << true << false
                                       << QStringLiteral("Dosya yükleyebilmeniz için bir dosya açmış olmalısınız");
    QTest::newRow("upload, empty text") << false << true << true << QStringLiteral("Boş dosya yollayamazsınız");
    QTest::newRow("teacher, signed out") << true << false << true << signIn;
    QTest::newRow("teacher, no editor") << true << true << false
                                        << QStringLiteral("Öğretmene gönderecek dosyayı açmış olmalısınız.");
    // The two entries differ by a full stop in this sentence: the upload's text has none, the
    // teacher send's ends with one. The comparison is exact, so the strings must not be merged.
    QTest::newRow("teacher, empty text") << true << true << true << QStringLiteral("Boş dosya yollayamazsınız.");
}

void tst_CloudBoxDialogs::entryRefusals()
{
    QFETCH(bool, teacher);
    QFETCH(bool, signedIn);
    QFETCH(bool, withEditor);
    QFETCH(QString, message);
    // There is no column for an empty document; it is read off the expected message. A new row
    // whose message starts with "Boş" therefore gets an empty editor, and the other rows get
    // "print(1)\n".
    const bool emptyText = message.startsWith(QStringLiteral("Boş"));
    auto e = editor(emptyText ? QString() : QStringLiteral("print(1)\n"));
    // A script with no handlers still records what appears. It rejects the window about 100 ms
    // later if that is still the active modal one, which is how the single message box of each row
    // gets closed.
    CloudScript script;
    // Compared again after the call to show that the refusal came from the program itself, with no
    // request sent.
    const int before = m_service.requests().size();
    const int result = teacher ? cloudactions::teacherUpCloud(signedIn, m_fx->token, withEditor ? e.get() : nullptr)
                               : cloudactions::uploadCloud(signedIn, m_fx->token, withEditor ? e.get() : nullptr,
                                                           QString());
    QCOMPARE(result, 0);
    QCOMPARE(texts(script.seen), QStringList{message});
    QCOMPARE(script.seen.first().icon, QMessageBox::Critical);
    QCOMPARE(m_service.requests().size(), before);
    // The box folder is made on first use, so a refusal at the entry must leave it missing.
    QVERIFY(!QFileInfo::exists(m_fx->box));
}

void tst_CloudBoxDialogs::uploadNewDocumentSendsLfTextAndTheLog()
{
    // The text mixes a CRLF with a lone CR on purpose. The file keeps both as they are, while the
    // upload turns each into one LF, so "\r\nprint(x)\r" is sent as "\nprint(x)\n".
    auto e = editor(QStringLiteral("x = 'ç'\r\nprint(x)\r"));
    // The log has CRLF line ends too, because it is sent with LF like the document, as the third
    // part checked below.
    const QString log = m_fx->writeOwn(QStringLiteral("ABC-2026.json"), "[\r\n{\"a\": 1}\r\n]");
    CloudScript script;
    // The typed extension is replaced and not added to: "odev.txt" becomes "odev.py" in the box,
    // in the request and in the service's list.
    script.then(typeName(QStringLiteral("odev.txt"))).then(ModalScript::click(QStringLiteral("Tamam")));
    QCOMPARE(cloudactions::uploadCloud(true, m_fx->token, e.get(), log), 1);
    const QString path = m_fx->box + QStringLiteral("odev.py");
    QCOMPARE(e->filename(), path);
    // The box file holds the editor's text as it is; the upload carries it with LF line ends.
    QCOMPARE(fileBytesOf(path), QByteArray("x = '\xc3\xa7'\r\nprint(x)\r"));
    // The tab knows what it wrote there: only another writer's change counts as a change on disk.
    QCOMPARE(e->disk().path, path);
    QCOMPARE(documentio::diskChange(e->disk(), path), documentio::DiskChange::Same);
    // Plays the other writer. Its 16 bytes also differ in length from the 19 that the upload
    // wrote, so the change does not rest on the file's time stamp alone.
    QVERIFY(putFile(path, "print('başka')\n"));
    QCOMPARE(documentio::diskChange(e->disk(), path), documentio::DiskChange::Changed);
    QCOMPARE(texts(script.seen),
             (QStringList{QStringLiteral("fileUploadWindow"),
                          QStringLiteral("<b>Başarılı!<br></b>Dosyanız odev.py olarak Belgelerim\\TalvoKutu klasörüne "
                                         "kaydedildi ve Buluta yüklendi")}));
    QCOMPARE(script.seen.last().icon, QMessageBox::Information);
    const QList<ServiceProcess::Recorded> sent = requestsTo(m_service, "file/upload");
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent.first().header("Authorization") == "Bearer " + m_fx->token.toUtf8()); // no token in the log
    const QList<SentPart> parts = multipartParts(sent.first());
    // The order is part of the check: the address as a plain field without a file name, then the
    // document, then the log. Both files go under their base names.
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[0].name, QByteArray("mac_address"));
    QVERIFY(!parts[0].hasFileName);
    QCOMPARE(parts[0].content, QByteArray("0x1a2b3c4d5e"));
    QCOMPARE(parts[1].name, QByteArray("file"));
    QCOMPARE(parts[1].fileName, QByteArray("odev.py"));
    QCOMPARE(parts[1].content, QByteArray("x = '\xc3\xa7'\nprint(x)\n"));
    QCOMPARE(parts[2].name, QByteArray("logs"));
    QCOMPARE(parts[2].fileName, QByteArray("ABC-2026.json"));
    QCOMPARE(parts[2].content, QByteArray("[\n{\"a\": 1}\n]"));
    // The service keeps it for this learner.
    const productservice::Result list = productservice::Client(m_service.baseUrl(), 10000).fileList(m_fx->token);
    // Asks the service and not the program, so a success box shown without a stored file would be
    // caught here.
    QCOMPARE(list.files, QStringList{QStringLiteral("odev.py")});
}

void tst_CloudBoxDialogs::uploadWithoutLogSendsOnlyTheFile()
{
    auto e = editor(QStringLiteral("print(1)\n"));
    CloudScript script;
    script.then(typeName(QStringLiteral("kayitsiz"))).then(ModalScript::click(QStringLiteral("Tamam")));
    // The log path is given but no file exists there. The upload still succeeds and leaves the
    // part out, which is different from sending an empty "logs" part.
    QCOMPARE(cloudactions::uploadCloud(true, m_fx->token, e.get(), m_fx->learnerHome + QStringLiteral("/yok.json")), 1);
    // value(0) gives an empty record if nothing was sent. The part count below then fails as a
    // normal check, where an index past the end of the list would stop the program.
    const QList<SentPart> parts = multipartParts(requestsTo(m_service, "file/upload").value(0));
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts[0].name, QByteArray("mac_address"));
    QCOMPARE(parts[1].name, QByteArray("file"));
    // A name typed without an extension gets ".py" as well.
    QCOMPARE(parts[1].fileName, QByteArray("kayitsiz.py"));
}

void tst_CloudBoxDialogs::refusedUploadThenRetry()
{
    auto e = editor(QStringLiteral("print(1)\n"));
    // One scripted reply is queued, so the first upload is refused and the second reaches the real
    // service. The refusal travels in the body, as "ok": false under HTTP status 200, and not in
    // the status code.
    QVERIFY(m_service.script(QStringLiteral("file/upload"), 200,
                             R"({"ok":false,"description":"Kota <b>doldu</b> & yer yok"})"));
    CloudScript script;
    QPointer<fileUploadWindow> seenDialog;
    // Read inside the handler because the dialog is closed by the time uploadCloud() returns. The
    // -1 remains if the third handler never runs, so the check for 2 cannot pass by accident.
    int afterRefusal = -1;
    // Four windows come up: the name dialog, the refusal, the same dialog again and the success
    // box. The dialog counts as a new appearance the second time because the message box between
    // them became the last window met, so it needs a handler of its own.
    script.then(typeName(QStringLiteral("odev")))
        .then(ModalScript::click(QStringLiteral("Tamam")))
        .then([&](QWidget *w) {
            // Back in the dialog after the refusal: the box file stays and names the document.
            seenDialog = qobject_cast<fileUploadWindow *>(w);
            QVERIFY(seenDialog);
            afterRefusal = seenDialog->returnValue;
            QCOMPARE(seenDialog->inputName->text(), QStringLiteral("odev"));
            // Presses the button without typing again. The same name is accepted this time
            // although the box now holds odev.py, since the document already belongs to that file.
            QTimer::singleShot(0, seenDialog->button, &QPushButton::click);
        })
        .then(ModalScript::click(QStringLiteral("Tamam")));
    QCOMPARE(cloudactions::uploadCloud(true, m_fx->token, e.get(), QString()), 1);
    QCOMPARE(afterRefusal, 2);
    QCOMPARE(script.seen.size(), 4);
    // The service's text is shown as it came, not as markup.
    QVERIFY2(script.seen[1].text.contains(QLatin1String("Kota &lt;b&gt;doldu&lt;/b&gt; &amp; yer yok")),
             qPrintable(script.seen[1].text));
    QCOMPARE(script.seen[1].icon, QMessageBox::Critical);
    // The text is the one for a named document, without the sentence about saving into the box,
    // because the first attempt has already given the document its name.
    QCOMPARE(script.seen[3].text, QStringLiteral("<b>Başarılı!<br></b>odev.py adlı dosya Buluta yüklendi"));
    QCOMPARE(requestsTo(m_service, "file/upload").size(), 2);

    // Closing the dialog after a refusal leaves 2 for the main window.
    auto other = editor(QStringLiteral("print(2)\n"));
    QVERIFY(m_service.script(QStringLiteral("file/upload"), 200, R"({"ok":false,"description":"Hayır"})"));
    // The first script is still live and records these windows too, so its list grows from here
    // on; its size was checked above for that reason. It has no handlers left, so the second
    // script is the one that answers.
    CloudScript second;
    second.then(typeName(QStringLiteral("ikinci"))).then(ModalScript::click(QStringLiteral("Tamam"))).then(ModalScript::reject());
    // The result is 2, yet the document keeps its box file: saving came first, and the refusal
    // does not undo it.
    QCOMPARE(cloudactions::uploadCloud(true, m_fx->token, other.get(), QString()), 2);
    QCOMPARE(other->filename(), m_fx->box + QStringLiteral("ikinci.py"));
}

// A service's text of any length is shown as its first part and its length: the box never lays
// out a whole book (the refusals of the upload, the removal and the file list).
void tst_CloudBoxDialogs::longServiceTextsShowTheirFirstPart()
{
    // "Kota doldu " has 11 characters, so 11 + 99989 makes exactly the 100000 that the shortened
    // text states at its end.
    const QString book = QStringLiteral("Kota doldu ") + QString(100000 - 11, QLatin1Char('x'));
    // The text is placed into the JSON without escaping, which works because it holds no quote,
    // backslash or control character.
    const QByteArray refusal = R"({"ok":false,"description":")" + book.toUtf8() + R"("})";
    auto e = editor(QStringLiteral("print(1)\n"));
    QVERIFY(m_service.script(QStringLiteral("file/upload"), 200, refusal));
    CloudScript script;
    script.then(typeName(QStringLiteral("odev"))).then(ModalScript::click(QStringLiteral("Tamam"))).then(ModalScript::reject());
    QCOMPARE(cloudactions::uploadCloud(true, m_fx->token, e.get(), QString()), 2);
    // The expected text comes from the program's own shortening function, so the limit is not
    // repeated here. The check on the ending makes sure that the text was really cut.
    const QString shown = longtext::shortText(book, longtext::kBoxTextLimit);
    QCOMPARE(script.seen.value(1).text, shown);
    QVERIFY(shown.endsWith(QStringLiteral("… (100000 karakter)")));

    upload(QStringLiteral("kalan.py"), "1\n");
    QVERIFY(m_service.script(QStringLiteral("file/remove/"), 200, refusal));
    // The windows are the list, the question, the refusal and the list again. The service's text
    // is therefore entry 2, and the last handler has to close a list that still holds its row.
    CloudScript removal;
    removal.then(pressInList(QStringLiteral("kalan.py"), QStringLiteral("Dosyayı Sil")))
        .then(ModalScript::click(QStringLiteral("Evet")))
        .then(ModalScript::click(QStringLiteral("Tamam")))
        .then(pressInList(QStringLiteral("kalan.py"), QStringLiteral("Çıkış")));
    cloudactions::downloadCloud(true, m_fx->token, nullptr);
    QCOMPARE(removal.seen.value(2).text, shown);

    // The file list refused.
    QVERIFY(m_service.script(QStringLiteral("file/uploadedFiles"), 200, refusal));
    CloudScript list;
    list.then(ModalScript::click(QStringLiteral("Tamam")));
    cloudactions::downloadCloud(true, m_fx->token, nullptr);
    // Entry 0 is already the message box. While the files window waits for its list it is busy,
    // and poll() passes over a busy window without recording it.
    QCOMPARE(list.seen.value(0).text, shown);
}

void tst_CloudBoxDialogs::namedDocumentSavedInPlaceAndRefusalKeepsIt()
{
    const QString own = m_fx->writeOwn(QStringLiteral("kendi.py"), "eski\n");
    // A document with a path needs no name dialog. The send first writes the editor's text over
    // "eski", so what is on disk and what is sent agree.
    auto e = editor(QStringLiteral("yeni\r\n"), own);
    CloudScript script;
    script.then(ModalScript::click(QStringLiteral("Tamam")));
    // A named document gives 0 on success, and 0 again after the refusal below. The values 1 and 2
    // belong to documents that went through the name dialog.
    QCOMPARE(cloudactions::uploadCloud(true, m_fx->token, e.get(), QString()), 0);
    QCOMPARE(fileBytesOf(own), QByteArray("yeni\r\n"));
    QCOMPARE(texts(script.seen), QStringList{QStringLiteral("<b>Başarılı!<br></b>kendi.py adlı dosya Buluta yüklendi")});
    // The tab knows what it wrote over its file.
    QVERIFY(e->disk().known);
    QCOMPARE(documentio::diskChange(e->disk(), own), documentio::DiskChange::Same);

    QVERIFY(m_service.script(QStringLiteral("file/upload"), 200, R"({"ok":false,"description":"Reddedildi"})"));
    // No handler is queued, so the refusal box is recorded and then rejected by the script itself.
    // The save before the refused send stays, and so does the document's name.
    CloudScript refused;
    QCOMPARE(cloudactions::uploadCloud(true, m_fx->token, e.get(), QString()), 0);
    QCOMPARE(texts(refused.seen), QStringList{QStringLiteral("Reddedildi")});
    QCOMPARE(e->filename(), own);
    QVERIFY(QFileInfo::exists(own));
}

// A named document's upload or teacher send whose answer the service holds 5 s: a small window
// says what is on its way while the window's thread answers; the answer is then told as before.
void tst_CloudBoxDialogs::aSendWaitsWithTheWindowAnswering_data()
{
    QTest::addColumn<bool>("teacher");
    QTest::newRow("cloud") << false;
    QTest::newRow("teacher") << true;
}

void tst_CloudBoxDialogs::aSendWaitsWithTheWindowAnswering()
{
    QFETCH(bool, teacher);
    const QString own = m_fx->writeOwn(QStringLiteral("kendi.py"), "eski\n");
    auto e = editor(QStringLiteral("yeni\n"), own);
    QVERIFY(m_service.script(teacher ? QStringLiteral("student/assignments") : QStringLiteral("file/upload"), 200,
                             R"({"ok":false,"description":"Reddedildi"})", 5000));
    // Counts the turns of a 20 ms timer. If the send blocked the window's thread, the timer could
    // not fire during the hold and the count would stay near zero.
    int beats = 0;
    QString said;
    QTimer beat;
    connect(&beat, &QTimer::timeout, [&] {
        ++beats;
        // The waiting window is a fileUploadWindow even though a named document asks for no name.
        // It is sampled by this timer and not by the script, because poll() leaves busy windows
        // alone.
        auto *window = qobject_cast<fileUploadWindow *>(QApplication::activeModalWidget());
        if (window && window->busy() && window->waiting->isVisible())
            said = window->waiting->text();
    });
    beat.start(20);
    CloudScript script;
    // The teacher send asks for confirmation before it sends, so it needs one handler more than
    // the upload.
    if (teacher)
        script.then(ModalScript::click(QStringLiteral("Evet")));
    script.then(ModalScript::click(QStringLiteral("Tamam")));
    QElapsedTimer clock;
    clock.start();
    const int result = teacher ? cloudactions::teacherUpCloud(true, m_fx->token, e.get())
                               : cloudactions::uploadCloud(true, m_fx->token, e.get(), QString());
    QCOMPARE(result, 0);
    // The reply is held for 5000 ms; the 500 ms less allow for timer tolerance while still proving
    // that the answer was waited for.
    QVERIFY(clock.elapsed() >= 4500);
    // Five seconds at 20 ms would give about 250 beats. Asking for 150 leaves room for a loaded
    // machine and still rules out a blocked thread.
    QVERIFY(beats >= 150); // the window's thread was free while the answer was held
    QCOMPARE(said, teacher ? QStringLiteral("«kendi.py» öğretmeninize gönderiliyor; sunucunun yanıtı bekleniyor…")
                           : QStringLiteral("«kendi.py» buluta yükleniyor; sunucunun yanıtı bekleniyor…"));
    // The last window is the one that matters in both rows, since the teacher row has the
    // confirmation before it.
    QCOMPARE(texts(script.seen).last(), QStringLiteral("Reddedildi"));
    QCOMPARE(fileBytesOf(own), QByteArray("yeni\n"));
}

void tst_CloudBoxDialogs::failedSaveStopsTheUpload()
{
    // The document's file cannot be written (its folder's place holds a plain file, which stops
    // root as well): nothing stale is sent and no success is shown.
    QVERIFY(putFile(m_fx->learnerHome + QStringLiteral("/engel"), "dosya\n"));
    // The path goes through "engel", which is a file, so neither the folder nor a.py can be
    // created there. Removing write permission would not do, because root passes permission
    // checks.
    const QString own = m_fx->learnerHome + QStringLiteral("/engel/a.py");
    auto e = editor(QStringLiteral("yeni\n"), own);
    for (const bool teacher : {false, true}) {
        CloudScript script;
        const int result = teacher ? cloudactions::teacherUpCloud(true, m_fx->token, e.get())
                                   : cloudactions::uploadCloud(true, m_fx->token, e.get(), QString());
        QCOMPARE(result, 0);
        // One window for both kinds of send: the teacher send reports the failed save before it
        // asks its question, so no confirmation is recorded.
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen.first().icon, QMessageBox::Critical);
        QVERIFY(!script.seen.first().text.contains(QStringLiteral("Başarılı")));
        QCOMPARE(e->filename(), own);
    }
    // The three checks cover each request the two sends could make, including the institution
    // lookup that comes before an assignment.
    QVERIFY(requestsTo(m_service, "file/upload").isEmpty());
    QVERIFY(requestsTo(m_service, "institution").isEmpty());
    QVERIFY(requestsTo(m_service, "student/assignments").isEmpty());
}

// With the main window's save (the question when the file changed on disk), a named document
// is never written here: a save the learner stopped sends nothing, one that wrote sends that file.
void tst_CloudBoxDialogs::namedDocumentIsSavedThroughTheWindow()
{
    const QString own = m_fx->writeOwn(QStringLiteral("ortak.py"), "diğer pencere\n");
    auto e = editor(QStringLiteral("benim\n"), own);
    for (const bool teacher : {false, true}) {
        int asked = 0;
        // Stands for the main window's save when the learner stops it. It writes nothing and
        // returns false, and the count shows that it is asked once for each send.
        const cloudactions::SaveOver stopped = [&asked](QsciScintilla *) {
            ++asked;
            return false;
        };
        // Starts as true so that the false checked below must have been written by the call. The
        // successful case further down starts from false for the same reason.
        bool inPlace = true;
        CloudScript script;
        const int result = teacher ? cloudactions::teacherUpCloud(true, m_fx->token, e.get(), &inPlace, stopped)
                                   : cloudactions::uploadCloud(true, m_fx->token, e.get(), QString(), &inPlace, stopped);
        QCOMPARE(result, 0);
        QCOMPARE(asked, 1);
        QVERIFY(!inPlace);
        QCOMPARE(script.seen.size(), 0); // the window told the learner
        // Still the other window's text: with a save function given, the send neither writes the
        // file itself nor falls back to its own save after a false.
        QCOMPARE(fileBytesOf(own), QByteArray("diğer pencere\n"));
    }
    QVERIFY(requestsTo(m_service, "file/upload").isEmpty());
    QVERIFY(requestsTo(m_service, "institution").isEmpty());

    // This save does the writing itself and returns whether it worked. The path is captured by
    // value, so the function does not depend on the local variable.
    const cloudactions::SaveOver written = [own](QsciScintilla *) { return putFile(own, "benim\n"); };
    bool inPlace = false;
    CloudScript script;
    script.then(ModalScript::click(QStringLiteral("Tamam")));
    QCOMPARE(cloudactions::uploadCloud(true, m_fx->token, e.get(), QString(), &inPlace, written), 0);
    QVERIFY(inPlace);
    QCOMPARE(texts(script.seen), QStringList{QStringLiteral("<b>Başarılı!<br></b>ortak.py adlı dosya Buluta yüklendi")});
    QCOMPARE(requestsTo(m_service, "file/upload").size(), 1);
}

void tst_CloudBoxDialogs::transportFailureIsShown()
{
    // A service that does not answer: the failure is said, for a named and a new document alike.
    IniContent ini = Configuration().config;
    // On a port where nothing listens the connection is refused at once, so the test need not wait
    // for a timeout.
    ini.set(QStringLiteral("WebService"), QStringLiteral("base_url"),
            QStringLiteral("http://127.0.0.1:%1").arg(ServiceProcess::closedPort()));
    Configuration::writeFile(ini);
    const QString own = m_fx->writeOwn(QStringLiteral("b.py"), "x\n");
    auto named = editor(QStringLiteral("y\n"), own);
    CloudScript script;
    // The failure gives 0 because the document is named. Its text depends on the network layer, so
    // the test asks for a critical box that says something and not for a fixed sentence.
    QCOMPARE(cloudactions::uploadCloud(true, m_fx->token, named.get(), QString()), 0);
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen.first().icon, QMessageBox::Critical);
    QVERIFY(!script.seen.first().text.isEmpty());

    CloudScript teacher;
    // The question is answered before anything is sent, so a teacher send shows two windows here.
    // The failure box has no handler and is closed by the script.
    teacher.then(ModalScript::click(QStringLiteral("Evet")));
    QCOMPARE(cloudactions::teacherUpCloud(true, m_fx->token, named.get()), 0);
    QCOMPARE(teacher.seen.size(), 2);
    QCOMPARE(teacher.seen.last().icon, QMessageBox::Critical);

    CloudScript list;
    cloudactions::downloadCloud(true, m_fx->token, nullptr);
    // Only the failure is recorded. The files window was busy with its request and never became
    // ready for the script.
    QCOMPARE(list.seen.size(), 1);
    QCOMPARE(list.seen.first().icon, QMessageBox::Critical);
}

void tst_CloudBoxDialogs::typedNamesThatAreRefused()
{
    QVERIFY(QDir().mkpath(m_fx->box));
    // Put there beforehand so that the third name typed below meets an existing file.
    QVERIFY(putFile(m_fx->box + QStringLiteral("odev.py"), "ilk\n"));
    for (const bool teacher : {false, true}) {
        auto e = editor(QStringLiteral("ikinci\n"));
        CloudScript script;
        // Three names are refused in turn: an empty one, one with a "/" in it, and "odev.txt",
        // which turns into "odev.py" and meets the file already there. Each refusal brings the
        // dialog back, which gives 3 × 2 windows plus the final dialog that is rejected: seven,
        // with the messages at entries 1, 3 and 5.
        script.then(typeName(QString()))
            .then(ModalScript::click(QStringLiteral("Tamam")))
            .then(typeName(QStringLiteral("alt/odev")))
            .then(ModalScript::click(QStringLiteral("Tamam")))
            .then(typeName(QStringLiteral("odev.txt")))
            .then(ModalScript::click(QStringLiteral("Tamam")))
            .then(ModalScript::reject());
        const int result = teacher ? cloudactions::teacherUpCloud(true, m_fx->token, e.get())
                                   : cloudactions::uploadCloud(true, m_fx->token, e.get(), QString());
        // The dialog was closed without a save, so the result is 0, as for a send that was never
        // started, and the document stays unnamed.
        QCOMPARE(result, 0);
        QCOMPARE(script.seen.size(), 7);
        QCOMPARE(script.seen[1].text, QStringLiteral("Lütfen bir dosya adı giriniz."));
        QVERIFY2(script.seen[3].text.contains(QLatin1String("\"/\"")), qPrintable(script.seen[3].text));
        QCOMPARE(script.seen[5].text,
                 QStringLiteral("Belgelerim\\TalvoKutu klasörü altında 'odev.py' Adında bir dosya zaten bulunuyor. "
                                "Lüften isim değişikliği yapıp tekrar kaydetmeyi deneyiniz."));
        // The teacher send warns, the upload refuses.
        QCOMPARE(script.seen[5].icon, teacher ? QMessageBox::Warning : QMessageBox::Critical);
        QVERIFY(e->filename().isEmpty());
    }
    // The existing file keeps its content and the folder gains no second entry, so a refused name
    // leaves no partly written file in the box.
    QCOMPARE(fileBytesOf(m_fx->box + QStringLiteral("odev.py")), QByteArray("ilk\n"));
    QCOMPARE(QDir(m_fx->box).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("odev.py")});
    QVERIFY(requestsTo(m_service, "file/upload").isEmpty());
}

void tst_CloudBoxDialogs::teacherSendStoresRawBytesForTheTeacher()
{
    // The CRLF line ends are here to show the difference from the cloud upload: the teacher
    // receives the bytes as they are in the file, with no change to LF.
    auto e = editor(QStringLiteral("print('ödev')\r\nprint(2)\r\n"));
    CloudScript script;
    script.then(typeName(QStringLiteral("odev")))
        .then(ModalScript::click(QStringLiteral("Evet")))
        .then(ModalScript::click(QStringLiteral("Tamam")));
    QCOMPARE(cloudactions::teacherUpCloud(true, m_fx->token, e.get()), 1);
    QCOMPARE(texts(script.seen),
             (QStringList{QStringLiteral("fileUploadWindow"),
                          QStringLiteral("<b>odev.py</b> adlı dosya öğretmeninize gönderilecektir, Devam etmek istiyor musunuz?"),
                          QStringLiteral("<b>Başarılı!<br></b>Dosyanız odev.py olarak Belgelerim\\TalvoKutu klasörüne "
                                         "kaydedildi ve öğretmene gönderildi.")}));
    // The literal is split after \xb6 because a hex escape takes in all hex digits that follow it.
    // Written in one piece, the "de" of "dev" would become part of the escape.
    const QByteArray raw("print('\xc3\xb6" "dev')\r\nprint(2)\r\n");
    // The program asks for the learner's institution first, with an empty body. The teacher's id
    // in the assignment comes from that answer.
    const QList<ServiceProcess::Recorded> info = requestsTo(m_service, "institution/student/info");
    QCOMPARE(info.size(), 1);
    QCOMPARE(info.first().body, QByteArray());
    const QList<SentPart> parts = multipartParts(requestsTo(m_service, "student/assignments").value(0));
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[0].name, QByteArray("mac_address"));
    QCOMPARE(parts[1].name, QByteArray("teacher_id"));
    QCOMPARE(parts[2].name, QByteArray("file"));
    // The base name only, never the learner's folders.
    QCOMPARE(parts[2].fileName, QByteArray("odev.py"));
    QCOMPARE(parts[2].content, raw);
    const QList<StoredAssignment> stored = storedAssignments(m_service.databasePath());
    // Counts the whole table, which outlasts the resets between tests. Qt Test runs the slots in
    // the order of their declaration, and this must stay the first test that lets an assignment be
    // stored; later ones compare with a count taken beforehand.
    QCOMPARE(stored.size(), 1);
    // Ties the request to the stored row: the id sent as text must be the number that the service
    // kept.
    QCOMPARE(QByteArray::number(stored.first().teacherId), parts[1].content);
    QCOMPARE(stored.first().fileName, QStringLiteral("odev.py"));
    QCOMPARE(stored.first().content, raw);
}

void tst_CloudBoxDialogs::teacherSendDeclinedKeepsTheBoxFile()
{
    auto e = editor(QStringLiteral("print(1)\n"));
    CloudScript script;
    // Saying "Hayır" leads back to the name dialog and does not end the send, so a third handler
    // has to close it.
    script.then(typeName(QStringLiteral("odev")))
        .then(ModalScript::click(QStringLiteral("Hayır")))
        .then(ModalScript::reject());
    // The result is 1 although nothing was sent: the document was saved in the box and named
    // before the question, and declining does not take that back.
    QCOMPARE(cloudactions::teacherUpCloud(true, m_fx->token, e.get()), 1);
    QVERIFY(QFileInfo::exists(m_fx->box + QStringLiteral("odev.py")));
    // The institution lookup waits for the learner's consent, so a declined send makes no request
    // of its own at all.
    QVERIFY(requestsTo(m_service, "institution").isEmpty());
    QVERIFY(requestsTo(m_service, "student/assignments").isEmpty());
}

void tst_CloudBoxDialogs::teacherWithoutInstitutionOrTeacher()
{
    const QString own = m_fx->writeOwn(QStringLiteral("c.py"), "x\n");
    auto e = editor(QStringLiteral("x\n"), own);
    // A learner of no institution gets the portal message with its one link.
    QVERIFY(m_service.script(QStringLiteral("institution/student/info"), 200,
                             R"({"ok":false,"description":"Kullanıcının kayıtlı olduğu bir kurum bulunamadı."})"));
    CloudScript portal;
    // Only the confirmation gets a handler. The message after it is entry 1, recorded and then
    // closed by the script, here and in the two cases below.
    portal.then(ModalScript::click(QStringLiteral("Evet")));
    QCOMPARE(cloudactions::teacherUpCloud(true, m_fx->token, e.get()), 0);
    QCOMPARE(portal.seen.size(), 2);
    QCOMPARE(portal.seen[1].icon, QMessageBox::Warning);
    // The address is built from the portal_host setting that the fixture writes, "okul.example",
    // followed by "/portal".
    QCOMPARE(portal.seen[1].text,
             QStringLiteral("Öğretmene gönderebilmek için <a href='okul.example/portal'>okul.example/portal</a> adresinden "
                            "öğrenci olarak giriş yaparak okuduğunuz okulu ve öğretmeninizi seçmelisiniz."));
    // One character off is shown as it came.
    QVERIFY(m_service.script(QStringLiteral("institution/student/info"), 200,
                             R"({"ok":false,"description":"Kullanıcının kayıtlı olduğu bir kurum bulunamadı"})"));
    // The service's sentence is recognised by its exact text. Without the final full stop it is an
    // ordinary refusal, shown unchanged with the critical icon and without the link.
    CloudScript other;
    other.then(ModalScript::click(QStringLiteral("Evet")));
    cloudactions::teacherUpCloud(true, m_fx->token, e.get());
    QCOMPARE(other.seen.value(1).text, QStringLiteral("Kullanıcının kayıtlı olduğu bir kurum bulunamadı"));
    QCOMPARE(other.seen.value(1).icon, QMessageBox::Critical);
    // A teacher that is null: the portal request, and nothing sent.
    QVERIFY(m_service.script(QStringLiteral("institution/student/info"), 200,
                             R"({"ok":true,"result":{"data":{"institution_id":3,"teacher_id":null}}})"));
    CloudScript none;
    none.then(ModalScript::click(QStringLiteral("Evet")));
    cloudactions::teacherUpCloud(true, m_fx->token, e.get());
    // An institution without a teacher is a case of its own: the reply is a success, so the
    // missing id has to be noticed by the program. The assignments check below covers all three
    // cases together.
    QCOMPARE(none.seen.value(1).text, QStringLiteral("Lütfen portal üzerinden okul ve öğretmen adı seçiniz."));
    QVERIFY(requestsTo(m_service, "student/assignments").isEmpty());
}

void tst_CloudBoxDialogs::teacherRefusalGivesTwo()
{
    auto e = editor(QStringLiteral("print(1)\n"));
    QVERIFY(m_service.script(QStringLiteral("student/assignments"), 200, R"({"ok":false,"description":"Ödev kapalı"})"));
    CloudScript script;
    // The fourth handler closes the name dialog, which comes back after the refusal. Closing it
    // then gives 2, as for a refused cloud upload.
    script.then(typeName(QStringLiteral("odev")))
        .then(ModalScript::click(QStringLiteral("Evet")))
        .then(ModalScript::click(QStringLiteral("Tamam")))
        .then(ModalScript::reject());
    QCOMPARE(cloudactions::teacherUpCloud(true, m_fx->token, e.get()), 2);
    QCOMPARE(script.seen.value(2).text, QStringLiteral("Ödev kapalı"));
    // A named document keeps 0 whatever the reply.
    const QString own = m_fx->writeOwn(QStringLiteral("d.py"), "x\n");
    auto named = editor(QStringLiteral("x\n"), own);
    QVERIFY(m_service.script(QStringLiteral("student/assignments"), 200, R"({"ok":false,"description":"Ödev kapalı"})"));
    CloudScript again;
    again.then(ModalScript::click(QStringLiteral("Evet")));
    // A refusal box without a handler closes by itself here, and the result stays 0 because a
    // document with a path never passes through the name dialog.
    QCOMPARE(cloudactions::teacherUpCloud(true, m_fx->token, named.get()), 0);
    QVERIFY(QFileInfo::exists(own));
}

void tst_CloudBoxDialogs::teacherSendAgainAfterAGatewayReplyIsStoredOnce_data()
{
    // The mode travels as an int and is cast back in the test, so the enum needs no metatype for
    // the data table. A dropped reply has no status, hence the 0 in its row.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("status");
    QTest::newRow("a proxy's 503 page") << int(GatewayServer::Page) << 503;
    QTest::newRow("a proxy's 502 page") << int(GatewayServer::Page) << 502;
    QTest::newRow("a proxy's 504 page") << int(GatewayServer::Page) << 504;
    QTest::newRow("the reply dropped") << int(GatewayServer::Drop) << 0;
}

// A gateway between the program and the service: the service stores the assignment, the program
// hears the gateway's page or nothing. The learner is told that it may have arrived; sending the
// same file again is the same sending (one key, the same bytes) and the teacher gets it once; a
// changed file is a new assignment. Both for a named document and for a new one sent again from
// its file-name dialog.
void tst_CloudBoxDialogs::teacherSendAgainAfterAGatewayReplyIsStoredOnce()
{
    QFETCH(int, mode);
    QFETCH(int, status);
    // The gateway forwards to the service's port and keeps its own record of the requests. The
    // step queued next spoils one reply to an assignment and then is used up, so the second
    // sending gets the service's own answer.
    GatewayServer gateway(m_service.port());
    gateway.after("student/assignments", GatewayServer::Mode(mode), status);
    const QUrl base = gateway.start_();
    QVERIFY(base.isValid());
    pointAt(base.toString());
    const QString db = m_service.databasePath();
    // The service keeps what earlier tests sent.
    const int before = storedAssignments(db).size();

    const QString own = m_fx->writeOwn(QStringLiteral("odev.py"), "print(1)\n");
    auto named = editor(QStringLiteral("print(1)\n"), own);
    CloudScript first;
    first.then(ModalScript::click(QStringLiteral("Evet")));
    QCOMPARE(cloudactions::teacherUpCloud(true, m_fx->token, named.get()), 0);
    QCOMPARE(first.seen.size(), 2);
    QCOMPARE(first.seen[1].icon, QMessageBox::Critical);
    // The wording must leave the outcome open, because the program cannot tell a lost request from
    // a lost reply. The next check shows that in this case the assignment did arrive.
    QVERIFY2(first.seen[1].text.startsWith(QStringLiteral("Dosyanız öğretmene ulaşmış olabilir")),
             qPrintable(first.seen[1].text));
    QCOMPARE(storedAssignments(db).size(), before + 1);

    CloudScript again;
    again.then(ModalScript::click(QStringLiteral("Evet"))).then(ModalScript::click(QStringLiteral("Tamam")));
    QCOMPARE(cloudactions::teacherUpCloud(true, m_fx->token, named.get()), 0);
    QCOMPARE(again.seen.value(1).text, QStringLiteral("<b>Başarılı!<br></b>odev.py adlı dosya öğretmene gönderildi."));
    // The count has not moved although the learner now sees a success: the service knew the
    // repeated key and stored nothing new.
    QCOMPARE(storedAssignments(db).size(), before + 1);
    QList<GatewayServer::Recorded> sends = gateway.requestsTo("student/assignments");
    QCOMPARE(sends.size(), 2);
    // The length is checked first so that the comparison of the two keys below cannot pass with
    // two missing headers.
    QCOMPARE(sends[0].header("Idempotency-Key").size(), 36);
    QCOMPARE(sends[1].header("Idempotency-Key"), sends[0].header("Idempotency-Key"));
    // The bodies are compared whole, which includes the multipart boundary. Building the request
    // afresh with a new boundary would already fail here.
    QCOMPARE(sends[1].body, sends[0].body);

    // Only the text changes; the path and the editor stay the same. That alone must give a new
    // key, or the service would take the new work for a repeat and the teacher would never get it.
    named->setText(QStringLiteral("print(2)\n"));
    CloudScript changed;
    changed.then(ModalScript::click(QStringLiteral("Evet"))).then(ModalScript::click(QStringLiteral("Tamam")));
    QCOMPARE(cloudactions::teacherUpCloud(true, m_fx->token, named.get()), 0);
    QVERIFY2(changed.seen.value(1).text.startsWith(QStringLiteral("<b>Başarılı!")), qPrintable(changed.seen.value(1).text));
    QList<StoredAssignment> stored = storedAssignments(db);
    QCOMPARE(stored.size(), before + 2);
    QCOMPARE(stored.last().content, QByteArray("print(2)\n"));
    sends = gateway.requestsTo("student/assignments");
    QCOMPARE(sends.size(), 3);
    QVERIFY(sends[2].header("Idempotency-Key") != sends[0].header("Idempotency-Key"));

    // A new document: saved in the box, sent, the gateway answers; "Tamam" again in the same
    // dialog saves it in place and sends the same bytes once more.
    gateway.after("student/assignments", GatewayServer::Mode(mode), status);
    // Six windows follow: the name dialog, the question, the gateway failure, the same dialog, the
    // question again and the success. The failure is therefore entry 2 and the success entry 5.
    auto fresh = editor(QStringLiteral("print('yeni')\n"));
    CloudScript dialog;
    dialog.then(typeName(QStringLiteral("yeni")))
        .then(ModalScript::click(QStringLiteral("Evet")))
        .then(ModalScript::click(QStringLiteral("Tamam")))
        .then([](QWidget *w) {
            auto *d = qobject_cast<fileUploadWindow *>(w);
            QVERIFY2(d, qPrintable(QString::fromLatin1(w->metaObject()->className())));
            // The name is left as it was typed. The document already owns yeni.py in the box, so
            // the second press is not refused for an existing file.
            QTimer::singleShot(0, d->button, &QPushButton::click);
        })
        .then(ModalScript::click(QStringLiteral("Evet")))
        .then(ModalScript::click(QStringLiteral("Tamam")));
    QCOMPARE(cloudactions::teacherUpCloud(true, m_fx->token, fresh.get()), 1);
    QVERIFY2(dialog.seen.value(2).text.startsWith(QStringLiteral("Dosyanız öğretmene ulaşmış olabilir")),
             qPrintable(dialog.seen.value(2).text));
    // Lists each window with the start of its text for the failure message, since a window out of
    // order is hard to recognise from one entry.
    QStringList shown;
    for (const ModalScript::Seen &s : dialog.seen)
        shown << s.className + QLatin1Char(':') + s.text.left(60);
    QVERIFY2(dialog.seen.value(5).text.startsWith(QStringLiteral("<b>Başarılı!")), qPrintable(shown.join(QStringLiteral(" | "))));
    stored = storedAssignments(db);
    // Three assignments from five sendings: the first text, the changed text and the new document,
    // with the repeats of the first and the last not stored again.
    QCOMPARE(stored.size(), before + 3);
    QCOMPARE(stored.last().fileName, QStringLiteral("yeni.py"));
    sends = gateway.requestsTo("student/assignments");
    QCOMPARE(sends.size(), 5);
    // Sendings 0 to 2 belong to the named document, so 3 and 4 are the new document and its
    // repeat.
    QCOMPARE(sends[4].header("Idempotency-Key"), sends[3].header("Idempotency-Key"));
    // Both queued steps were used. A step left over would mean that a reply meant to be spoiled
    // came through whole.
    QCOMPARE(gateway.stepsLeft(), 0);
}

void tst_CloudBoxDialogs::listDownloadsByteForByte()
{
    // The content ends with a NUL byte and a "z" to show that nothing on the way treats it as a C
    // string. Hex digits after \x00 would join the escape; "z" is not one.
    static const char crlf[] = "a = 1\r\nb = '\xc3\xb6'\r\n\x00z";
    static const char lf[] = "a = 1\nb = '\xc3\xb6'\n\x00z";
    // sizeof counts the terminator that the compiler adds, so one is taken off. The length is
    // passed explicitly because QByteArray would otherwise stop at the NUL inside the data.
    const QByteArray bytes(crlf, sizeof crlf - 1);
    // The service keeps the upload's LF text; the download returns what it keeps unchanged.
    upload(QStringLiteral("ödev 1.py"), bytes);
    const QList<SentPart> parts = multipartParts(requestsTo(m_service, "file/upload").value(0));
    CloudScript script;
    script.then(pressInList(QStringLiteral("ödev 1.py"), QStringLiteral("Dosyayı Aç")))
        .then(ModalScript::click(QStringLiteral("Tamam")));
    cloudactions::downloadCloud(true, m_fx->token, nullptr);
    const QList<ServiceProcess::Recorded> down = requestsTo(m_service, "file/download/");
    QCOMPARE(down.size(), 1);
    // The name is encoded as UTF-8 bytes and a space becomes "+": "ödev 1.py" is requested as
    // "%C3%B6dev+1.py".
    QCOMPARE(down.first().target, QByteArray("/api/v1/user/file/download/%C3%B6dev+1.py"));
    const QString path = m_fx->box + QStringLiteral("ödev 1.py");
    // Part 1 is the file, after the address. This first fixes what the service was given; the next
    // line then compares the downloaded file with it.
    QCOMPARE(parts.value(1).content, QByteArray(lf, sizeof lf - 1));
    QCOMPARE(fileBytesOf(path), parts.value(1).content);
    QCOMPARE(script.seen.value(1).text,
             QStringLiteral("<b>İndirme Başarılı<br></b>Buluttan indirilen \"ödev 1.py\" dosyası TalvoKutunuza kaydedildi"));
    QCOMPARE(script.seen.value(1).icon, QMessageBox::Information);
}

// The service holds the list 5 s and the download 5 s: the files window opens at once and says
// what it waits for, with "Vazgeç" in place of "Çıkış", and the window's thread answers throughout.
void tst_CloudBoxDialogs::listAndDownloadWaitWithTheWindowAnswering()
{
    upload(QStringLiteral("odev.py"), "print('bulut')\n");
    // The two scripted replies are held one after the other, so the whole call takes about ten
    // seconds and the window has two separate waits to announce.
    QVERIFY(m_service.script(QStringLiteral("file/uploadedFiles"), 200, R"({"ok":true,"result":{"files":["odev.py"]}})",
                             5000));
    QVERIFY(m_service.script(QStringLiteral("file/download/"), 200, "print('bulut')\n", 5000));
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QStringList waits; // what the window said while it waited, once per wait
    QTimer beat;
    connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        // Keeps the longest gap between two beats. A blocked thread would show up as one gap of
        // about 5000 ms, which a plain count of beats could hide.
        longest = std::max(longest, now - last);
        last = now;
        auto *window = qobject_cast<FilesWindow *>(QApplication::activeModalWidget());
        // A text is noted only if the whole waiting state is right at that moment: the notice
        // visible, "Vazgeç" on the close button and the open button disabled. If one of these is
        // missing, the text is not noted and the list compared below comes out short.
        if (window && window->busy() && window->waiting->isVisible()
            && window->buttonClose->text() == QStringLiteral("Vazgeç") && !window->buttonOpen->isEnabled()
            && !waits.contains(window->waiting->text()))
            waits << window->waiting->text();
    });
    clock.start();
    beat.start(20);
    CloudScript script;
    // The window must not be answered while it is busy, and poll() sees to that: the row is
    // pressed once the list has arrived. No closing handler follows, because a successful download
    // closes the files window itself.
    script.then(pressInList(QStringLiteral("odev.py"), QStringLiteral("Dosyayı Aç")))
        .then(ModalScript::click(QStringLiteral("Tamam")));
    cloudactions::downloadCloud(true, m_fx->token, nullptr);
    beat.stop();
    QCOMPARE(waits, QStringList({QStringLiteral("Dosyalarınızın listesi getiriliyor; sunucunun yanıtı bekleniyor…"),
                                 QStringLiteral("«odev.py» indiriliyor; sunucunun yanıtı bekleniyor…")}));
    // One second is far above the 20 ms beat, which spares a slow machine, and far below the 5 s
    // hold, which would give away a blocked thread.
    QVERIFY2(longest < 1000, qPrintable(QString::number(longest)));
    // The two holds add up to 10 s; the check asks for 9 s, so neither of them can have been
    // skipped.
    QVERIFY(clock.elapsed() >= 9000);
    QCOMPARE(fileBytesOf(m_fx->box + QStringLiteral("odev.py")), QByteArray("print('bulut')\n"));
    QCOMPARE(script.seen.value(1).icon, QMessageBox::Information);
}

// A removal held 5 s: the window says so and answers, but offers no "Vazgeç" (the service may have
// removed the file already); the row goes once the answer comes.
void tst_CloudBoxDialogs::aRemovalIsWaitedForAndNotGivenUp()
{
    upload(QStringLiteral("odev.py"), "1\n");
    upload(QStringLiteral("kalan.py"), "2\n");
    QVERIFY(m_service.script(QStringLiteral("file/remove/"), 200, R"({"ok":true,"result":{"message":"Dosya silindi."}})",
                             5000));
    int beats = 0;
    bool sawTheWait = false;
    QTimer beat;
    connect(&beat, &QTimer::timeout, [&] {
        ++beats;
        auto *window = qobject_cast<FilesWindow *>(QApplication::activeModalWidget());
        // The flag is set anew on each busy beat, so at the end it holds the state of the last
        // one. A short wait for the list sets it to false, and the removal that follows has to set
        // it to true with the close button disabled and still reading "Çıkış".
        if (window && window->busy())
            sawTheWait = window->waiting->text() == QStringLiteral("«odev.py» siliniyor; sunucunun yanıtı bekleniyor…")
                         && !window->buttonClose->isEnabled() && window->buttonClose->text() == QStringLiteral("Çıkış");
    });
    beat.start(20);
    CloudScript script;
    script.then(pressInList(QStringLiteral("odev.py"), QStringLiteral("Dosyayı Sil")))
        .then(ModalScript::click(QStringLiteral("Evet")))
        .then(ModalScript::click(QStringLiteral("Tamam")))
        .then([](QWidget *w) {
            auto *window = qobject_cast<FilesWindow *>(w);
            QVERIFY(window);
            QCOMPARE(window->list->count(), 1);
            QCOMPARE(window->list->item(0)->text(), QStringLiteral("kalan.py"));
            QTimer::singleShot(0, window->buttonClose, &QPushButton::click);
        });
    cloudactions::downloadCloud(true, m_fx->token, nullptr);
    QVERIFY(sawTheWait);
    QVERIFY(beats >= 150); // 5 s of beats: the window's thread was free
    QVERIFY2(script.seen.value(2).text.contains(QStringLiteral("Dosya silindi.")), qPrintable(script.seen.value(2).text));
}

void tst_CloudBoxDialogs::downloadAsksBeforeReplacing()
{
    upload(QStringLiteral("odev.py"), "bulut\n");
    QVERIFY(QDir().mkpath(m_fx->box));
    const QString path = m_fx->box + QStringLiteral("odev.py");
    // A local file of the same name with different bytes, so that the content alone tells whether
    // the download replaced it.
    QVERIFY(putFile(path, "yerel\n"));
    CloudScript no;
    // Declining shows a box that says so and then returns to the list, hence four handlers: the
    // list, the question, the notice and the list once more to close it.
    no.then(pressInList(QStringLiteral("odev.py"), QStringLiteral("Dosyayı Aç")))
        .then(ModalScript::click(QStringLiteral("Hayır")))
        .then(ModalScript::click(QStringLiteral("Tamam")))
        .then(pressInList(QStringLiteral("odev.py"), QStringLiteral("Çıkış")));
    cloudactions::downloadCloud(true, m_fx->token, nullptr);
    QVERIFY2(no.seen.value(1).text.startsWith(QStringLiteral("Talvokutunuzda odev.py adlı bir dosya zaten var.")),
             qPrintable(no.seen.value(1).text));
    QCOMPARE(no.seen.value(2).text, QStringLiteral("İndirme iptal edildi."));
    QCOMPARE(fileBytesOf(path), QByteArray("yerel\n"));

    CloudScript yes;
    FilesWindow *window = nullptr;
    yes.then([&](QWidget *w) {
           window = qobject_cast<FilesWindow *>(w);
           // The helper returns a handler, which is called here at once with the same window. The
           // click inside it is still deferred.
           pressInList(QStringLiteral("odev.py"), QStringLiteral("Dosyayı Aç"))(w);
       })
        .then(ModalScript::click(QStringLiteral("Evet")))
        .then(ModalScript::click(QStringLiteral("Tamam")));
    cloudactions::downloadCloud(true, m_fx->token, nullptr);
    QCOMPARE(fileBytesOf(path), QByteArray("bulut\n"));
    // Three windows and no fourth: after a successful download the list does not come back, unlike
    // after a declined one.
    QCOMPARE(yes.seen.size(), 3);
    QVERIFY(yes.seen.value(2).text.startsWith(QStringLiteral("<b>İndirme Başarılı")));
}

void tst_CloudBoxDialogs::hostileNamesAreRefused()
{
    QVERIFY(QDir().mkpath(m_fx->box));
    // The names cover a step to the parent folder, a subfolder, no name at all, the two dot
    // entries and a backslash. None of them is a plain file name inside the box.
    const QStringList names{QStringLiteral("../x.py"), QStringLiteral("a/b.py"), QString(), QStringLiteral("."),
                            QStringLiteral(".."), QStringLiteral("a\\b.py")};
    // The list is built with the JSON classes so that the backslash and the empty name are escaped
    // correctly.
    QJsonArray files;
    for (const QString &n : names)
        files.append(n);
    const QByteArray list = QJsonDocument(QJsonObject{{QStringLiteral("ok"), true},
                                                      {QStringLiteral("result"), QJsonObject{{QStringLiteral("files"), files}}}})
                                .toJson(QJsonDocument::Compact);
    for (const QString &name : names) {
        QVERIFY(m_service.script(QStringLiteral("file/uploadedFiles"), 200, list));
        // A good reply is ready for the download, so a name that got through would produce a real
        // file. The checks after the loop would then find it.
        QVERIFY(m_service.script(QStringLiteral("file/download/"), 200, "print('kaçak')\n", 0, 5));
        CloudScript script;
        // After the refusal the list comes back with its rows unchanged, and the third handler
        // closes it.
        script.then(pressInList(name, QStringLiteral("Dosyayı Aç")))
            .then(ModalScript::click(QStringLiteral("Tamam")))
            .then(pressInList(name, QStringLiteral("Çıkış")));
        cloudactions::downloadCloud(true, m_fx->token, nullptr);
        // Why, alone: trying again later would not help.
        QCOMPARE(script.seen.value(1).text, cloudbox::refusedNameText(name));
        QCOMPARE(script.seen.value(1).icon, QMessageBox::Critical);
    }
    // This is where "../x.py" would land: one step up from the box, Belgeler/TalvoKutu/, is
    // Belgeler/.
    QVERIFY(!QFileInfo::exists(m_fx->learnerHome + QStringLiteral("/Belgeler/x.py")));
    QVERIFY(QDir(m_fx->box).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void tst_CloudBoxDialogs::downloadFailureSaysWhy_data()
{
    // Put before the reason only in rows where waiting may help: the service failing, a gateway's
    // error page and a dropped reply. A missing file, a refused sign-in or a local obstacle gets
    // the reason alone.
    const QString later = QStringLiteral("İşlem başarısız oldu lütfen daha sonra tekrar deneyiniz.\n");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text"); // the box's text; with "…" at its end, its beginning
    QTest::newRow("the file gone from the service") << QStringLiteral("gone") << QStringLiteral("Dosya bulunamadı.");
    QTest::newRow("a 404 that is no envelope") << QStringLiteral("404") << QStringLiteral("Dosya indirilemedi (HTTP durumu 404).");
    QTest::newRow("the sign-in refused") << QStringLiteral("401") << QStringLiteral("Oturumunuzun süresi dolmuş ya da geçersiz. Lütfen yeniden oturum açınız.");
    QTest::newRow("the service failing") << QStringLiteral("500") << later + QStringLiteral("Sunucuda beklenmeyen bir hata oluştu. Lütfen biraz sonra yeniden deneyiniz.");
    QTest::newRow("a gateway's 503 page") << QStringLiteral("503") << later + QStringLiteral("Dosya indirilemedi (HTTP durumu 503).");
    QTest::newRow("the reply dropped") << QStringLiteral("drop") << later + QStringLiteral("…");
    // "{box}" stands for the box path, which the test fills in. Qt Test calls this function before
    // init() has built a fixture, so the path is not known here.
    QTest::newRow("a folder in the file's place") << QStringLiteral("folder") << QStringLiteral("{box}odev.py bir dosya değil.");
    // The system's own reason follows the colon and differs between machines, so the "…" asks the
    // test to compare only the beginning.
    QTest::newRow("a full disk") << QStringLiteral("full") << QStringLiteral("{box}odev.py kaydedilemedi: …");
}

// Each failure of a download says why; the line that asks to try again later comes only where
// that may help, and the service's own sentence stands for its refusal rather than a number.
void tst_CloudBoxDialogs::downloadFailureSaysWhy()
{
    QFETCH(QString, how);
    QFETCH(QString, text);
    text.replace(QStringLiteral("{box}"), m_fx->box);
    // The file is 4001 bytes long, well over the limit of 100 set for the full-disk row, so that
    // the write has to break off partway.
    upload(QStringLiteral("odev.py"), QByteArray(4000, 'x') + "\n");
    QVERIFY(QDir().mkpath(m_fx->box));
    std::unique_ptr<GatewayServer> gateway;
    if (how == QLatin1String("404")) {
        QVERIFY(m_service.script(QStringLiteral("file/download/"), 404, "yok"));
    } else if (how == QLatin1String("401")) {
        QVERIFY(m_service.script(QStringLiteral("file/download/"), 401,
                                 R"({"ok":false,"description":"Oturumunuzun süresi dolmuş ya da geçersiz. Lütfen yeniden oturum açınız."})"));
    } else if (how == QLatin1String("500")) {
        QVERIFY(m_service.script(QStringLiteral("file/download/"), 500,
                                 R"({"ok":false,"description":"Sunucuda beklenmeyen bir hata oluştu. Lütfen biraz sonra yeniden deneyiniz."})"));
    } else if (how == QLatin1String("503")) {
        QVERIFY(m_service.script(QStringLiteral("file/download/"), 503,
                                 "<html><body><h1>503 Service Temporarily Unavailable</h1></body></html>", 0, 1,
                                 {{"Content-Type", "text/html"}}));
    } else if (how == QLatin1String("drop")) {
        // Set up after the upload above, which went to the service directly. Only the program's
        // requests pass through the gateway, and the one it drops is the download.
        gateway = std::make_unique<GatewayServer>(m_service.port());
        gateway->after("file/download/", GatewayServer::Drop);
        const QUrl base = gateway->start_();
        QVERIFY(base.isValid());
        pointAt(base.toString());
    } else if (how == QLatin1String("folder")) {
        // Makes odev.py a folder with another folder in it. As it is not empty, it cannot be
        // replaced by a plain removal of the folder.
        QVERIFY(QDir().mkpath(m_fx->box + QStringLiteral("odev.py/icinde")));
    }
    CloudScript script;
    if (how == QLatin1String("gone")) {
        // Listed, then removed from the cloud (another computer of the learner's) before the press.
        script.then([this](QWidget *w) {
            // Runs once the list is on screen and before the button is pressed, so the program
            // asks for a file that it still shows but the service no longer has.
            QVERIFY(productservice::Client(m_service.baseUrl(), 10000).fileRemove(m_fx->token, QStringLiteral("odev.py")).succeeded());
            pressInList(QStringLiteral("odev.py"), QStringLiteral("Dosyayı Aç"))(w);
        });
    } else {
        script.then(pressInList(QStringLiteral("odev.py"), QStringLiteral("Dosyayı Aç")));
    }
    if (how == QLatin1String("folder"))
        script.then(ModalScript::click(QStringLiteral("Evet"))); // replace what is there
    script.then(ModalScript::click(QStringLiteral("Tamam"))).then(pressInList(QStringLiteral("odev.py"), QStringLiteral("Çıkış")));
    {
        // The limit lives in this inner scope so that it covers the download alone. The upload and
        // the preparation of the box come before it, and the checks follow after it has ended.
        std::unique_ptr<FileSizeLimit> full;
        if (how == QLatin1String("full")) {
            full = std::make_unique<FileSizeLimit>(100);
            QVERIFY(full->isActive());
        }
        cloudactions::downloadCloud(true, m_fx->token, nullptr);
    }
    // The folder row has the question about replacing before the failure, which moves the failure
    // from entry 1 to entry 2.
    const Seen told = script.seen.value(how == QLatin1String("folder") ? 2 : 1);
    QCOMPARE(told.icon, QMessageBox::Critical);
    if (text.endsWith(QChar(0x2026))) {
        const QString start = text.left(text.size() - 1);
        // The size check makes sure that a reason really follows the fixed beginning; a text that
        // stopped after the colon would fail.
        QVERIFY2(told.text.startsWith(start) && told.text.size() > start.size(), qPrintable(told.text));
    } else {
        QCOMPARE(told.text, text);
    }
    // No failed download may leave a file behind, whole or in part. The folder row is the
    // exception, where the folder must still be standing.
    QVERIFY(QFileInfo(m_fx->box + QStringLiteral("odev.py")).isDir() || !QFileInfo::exists(m_fx->box + QStringLiteral("odev.py")));
    if (gateway)
        QCOMPARE(gateway->stepsLeft(), 0);
}

void tst_CloudBoxDialogs::deleteRemovesRowsAndClosesOnTheLast()
{
    upload(QStringLiteral("bir.py"), "1\n");
    upload(QStringLiteral("iki dosya.py"), "2\n");
    QVERIFY(QDir().mkpath(m_fx->box));
    QVERIFY(putFile(m_fx->box + QStringLiteral("bir.py"), "yerel\n"));
    CloudScript script;
    QStringList rowsAfterFirst;
    // The first removal leaves one row and returns to the list; the second empties it. That makes
    // six windows, and the count below shows that the list does not appear a seventh time once its
    // last row is gone.
    script.then(pressInList(QStringLiteral("bir.py"), QStringLiteral("Dosyayı Sil")))
        .then(ModalScript::click(QStringLiteral("Evet")))
        .then(ModalScript::click(QStringLiteral("Tamam")))
        .then([&](QWidget *w) {
            auto *window = qobject_cast<FilesWindow *>(w);
            QVERIFY(window);
            for (int i = 0; i < window->list->count(); ++i)
                rowsAfterFirst << window->list->item(i)->text();
            // Continues with the second row from inside the handler, after the rows have been
            // noted, because one appearance of a window is given to one handler.
            pressInList(QStringLiteral("iki dosya.py"), QStringLiteral("Dosyayı Sil"))(w);
        })
        .then(ModalScript::click(QStringLiteral("Evet")))
        .then(ModalScript::click(QStringLiteral("Tamam")));
    cloudactions::downloadCloud(true, m_fx->token, nullptr);
    QCOMPARE(script.seen.size(), 6);
    QCOMPARE(rowsAfterFirst, QStringList{QStringLiteral("iki dosya.py")});
    QCOMPARE(script.seen[1].text, QStringLiteral("Dosyayı silmek istediğinize emin misiniz?"));
    QCOMPARE(script.seen[2].text, QStringLiteral("<b>Başarılı!<br></b>bir.py adlı dosya silindi."));
    QCOMPARE(script.seen[2].icon, QMessageBox::Information);
    // Entry 1 is the second removal. The space in its name becomes "+", as it does in a download's
    // address.
    QCOMPARE(requestsTo(m_service, "file/remove/").value(1).target,
             QByteArray("/api/v1/user/file/remove/iki+dosya.py"));
    QVERIFY(productservice::Client(m_service.baseUrl(), 10000).fileList(m_fx->token).files.isEmpty());
    // The local copy is not the cloud's to remove.
    QCOMPARE(fileBytesOf(m_fx->box + QStringLiteral("bir.py")), QByteArray("yerel\n"));
}

void tst_CloudBoxDialogs::deleteRefusalAndFailure()
{
    upload(QStringLiteral("kalan.py"), "1\n");
    // Two replies are queued for the same address and used in this order: a refusal in a proper
    // envelope for the first press, and text that is not JSON for the second.
    QVERIFY(m_service.script(QStringLiteral("file/remove/"), 200, R"({"ok":false,"description":"Silinemez"})"));
    // A reply that is no envelope is a failure of the request, and is said too.
    QVERIFY(m_service.script(QStringLiteral("file/remove/"), 200, "bozuk"));
    CloudScript script;
    QStringList rows;
    // Seven windows: the list, the question and the refusal, then the list, the question and the
    // failure, and the list a last time. The messages are therefore entries 2 and 5.
    script.then(pressInList(QStringLiteral("kalan.py"), QStringLiteral("Dosyayı Sil")))
        .then(ModalScript::click(QStringLiteral("Evet")))
        .then(ModalScript::click(QStringLiteral("Tamam")))
        .then(pressInList(QStringLiteral("kalan.py"), QStringLiteral("Dosyayı Sil")))
        .then(ModalScript::click(QStringLiteral("Evet")))
        .then(ModalScript::click(QStringLiteral("Tamam")))
        .then([&](QWidget *w) {
            auto *window = qobject_cast<FilesWindow *>(w);
            QVERIFY(window);
            rows << window->list->item(0)->text();
            pressInList(QStringLiteral("kalan.py"), QStringLiteral("Çıkış"))(w);
        });
    cloudactions::downloadCloud(true, m_fx->token, nullptr);
    QCOMPARE(script.seen.value(2).text, QStringLiteral("Silinemez"));
    // A refused removal is shown with the information icon, a failed request with the critical
    // one, so the two outcomes can be told apart by the icon.
    QCOMPARE(script.seen.value(2).icon, QMessageBox::Information);
    QCOMPARE(script.seen.value(5).icon, QMessageBox::Critical);
    QVERIFY(!script.seen.value(5).text.isEmpty());
    // The row is still there after both attempts: it goes when the service confirms the removal
    // and not when the button is pressed.
    QCOMPARE(rows, QStringList{QStringLiteral("kalan.py")});
}

// Provides main() with the application object that the widgets and timers need. The moc output is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(tst_CloudBoxDialogs)
#include "tst_CloudBoxDialogs.moc"
