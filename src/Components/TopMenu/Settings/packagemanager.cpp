/*
 * Lists the installed Python packages and looks up, installs, updates or removes one of them. A
 * worker runs pip for the first listing and passes the result to the GUI thread by signal. A row
 * click or a search goes through prepareLookup() and _fetchPackageData(), whose reply fills the
 * version list and description in takeLookup() and _writeData(). These share dPackageDict, which
 * holds the installed versions and the current lookup, and btnIsUninstall, which decides what the
 * main button does.
 */
#include "packagemanager.h"

#include "offthread.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>
#include <exception>
#include <memory>

#include "customizemessagebox.h"
#include "failure.h"
#include "geometry.h"
#include "naturalorder.h"
#include "versionchoice.h"
#include "packagename.h"
#include "pystr.h"
#include "webrequest.h"

namespace {

void writeLine(const QString &line)
{
    // Flushed after each line because stdout is block-buffered when it is not a terminal, and the
    // text would otherwise appear late.
    std::fprintf(stdout, "%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

const QString kButtonSheet = QStringLiteral(
    "QPushButton { color: white;padding: 5px;margin: 4px 2px;border-radius: 4px; background-color: rgb(0, 170, 255);} "
    "QPushButton::hover{background-color:rgb(4, 124, 184)}");
const QString kWhite = QStringLiteral("background-color: rgb(255, 255, 255);");

QString instructionText(const QString &host)
{
    return QStringLiteral("Paketler ") + host + QStringLiteral(" siyesinden indirilmektedir. Aradığınız paket ") + host
           + QStringLiteral(" sitesinde bulunduktan sonra paket bilgisi kısmında paketin bilgileri görüntülenir. "
                            "Aradığınız pakete ait son sürümü yerine farklı bir sürümünü indirmek istiyorsanız sürüm "
                            "numarası seç bölümünden paketinize ait tüm sürüm numaraları arasından seçiminizi "
                            "yapabilirsiniz.");
}

// Writes the paragraphs as plain text: index texts never render as markup.
void writeParagraphs(QTextEdit *box, const QStringList &paragraphs)
{
    // value(0) yields an empty string for an empty list, so the box is then just cleared. The loop
    // starts at 1 because this call has already written the first paragraph.
    box->setPlainText(paragraphs.value(0));
    QTextCursor cursor(box->document());
    for (int i = 1; i < paragraphs.size(); ++i) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertText(paragraphs.at(i));
    }
    box->moveCursor(QTextCursor::Start); // back to the first paragraph
}

} // namespace

PMDialog::PMDialog(QWidget *parent, QObject *textPad)
    : Dialog(parent, textPad)
    , textPad(textPad)
{
    // The listing worker emits _listSignal from its own thread, and a queued delivery can copy the
    // argument only if its type is registered.
    qRegisterMetaType<pip::PackageList>();
    setWindowTitle(QStringLiteral("Paket Yöneticisi"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/package.png")));
    setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));
    // Equal minimum and maximum fix the window's size. The controls are placed by absolute
    // coordinates, reaching x = 581 (440 + 141) and y = 348 (307 + 41), so they do not follow a
    // resize.
    setMinimumSize(620, 393);
    setMaximumSize(620, 393);

    baseAddress = c.getPackageIndexUrl();
    // Strips every trailing slash: an address ending in "//" loses both, and the path added below
    // then starts with exactly one.
    while (baseAddress.endsWith(QLatin1Char('/')))
        baseAddress.chop(1);
    baseUrl = baseAddress + QStringLiteral("/pypi/");
    headers = {{QByteArrayLiteral("User-Agent"),
                QByteArrayLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:78.0) Gecko/20100101 Firefox/78.0")}};
    m_interpreter = c.getPythonInterpreter();
    initUI();
}

PMDialog::~PMDialog() = default;

void PMDialog::initUI()
{
    // Everything that can fail is read before the listing worker starts.
    QFont font;
    font.setFamily(c.getEditorFont());
    font.setPointSize(c.getEditorFontSize());

    auto *panel = new QWidget(this);
    panel->setFont(font);
    panel->setStyleSheet(QStringLiteral(" background-color: rgb(255, 255, 255);"));

    Description_line = new QTextEdit(panel);
    Description_line->setReadOnly(true);
    Description_line->setGeometry(300, 70, 271, 231);
    Description_line->setFont(font);
    Description_line->setStyleSheet(QStringLiteral("background-color: rgb(255, 203, 201);"));
    Description_line->setPlainText(instructionText(packages::indexHost(baseAddress)));
    Description_line->setObjectName(QStringLiteral("settingsTextEdit"));

    Search_line = new QLineEdit(panel);
    Search_line->setGeometry(10, 10, 390, 31);
    Search_line->setFont(font);
    Search_line->setPlaceholderText(QStringLiteral("Aradığınız paketin tam adını yazınız."));
    Search_line->setObjectName(QStringLiteral("settingsLine"));

    // Makes a push button on the panel with the shared font and style; the caller gives its place,
    // text and initial state.
    auto button = [&](int x, int y, int w, int h, const QString &text, bool enabled) {
        auto *b = new QPushButton(panel);
        b->setGeometry(x, y, w, h);
        b->setText(text);
        b->setEnabled(enabled);
        b->setFont(font);
        b->setStyleSheet(kButtonSheet);
        b->setObjectName(QStringLiteral("settingsMenu"));
        return b;
    };
    Search_button = button(410, 5, 170, 41, QStringLiteral("PyPI'dan Paket Bul"), true);
    Download_button = button(440, 307, 141, 41, QStringLiteral("Kur"), false);

    Version_list = new QComboBox(panel);
    Version_list->setStyleSheet(QStringLiteral("QComboBox { border : 1px solid gray; selection-background-color: blue;}"));
    Version_list->setGeometry(176, 316, 115, 22);
    Version_list->setFont(font);
    Version_list->setObjectName(QStringLiteral("settigsComboBox"));

    Update_button = button(299, 307, 141, 41, QStringLiteral("Güncelle"), false);

    List_line = new QListWidget(panel);
    List_line->setGeometry(10, 70, 281, 231);
    List_line->setFont(font);
    List_line->setObjectName(QStringLiteral("settingsList"));

    auto label = [&](int x, int y, int w, int h, const QString &text) {
        auto *l = new QLabel(panel);
        l->setGeometry(x, y, w, h);
        l->setText(text);
        l->setFont(font);
        l->setObjectName(QStringLiteral("settingsMenu"));
    };
    label(10, 315, 165, 20, QStringLiteral("Sürüm Numarası Seç"));
    label(300, 48, 261, 20, QStringLiteral("Paket Bilgisi"));
    label(10, 48, 261, 20, QStringLiteral("Paket Listesi"));

    Update_button->hide();
    dPackageDict = PackageDict();

    // Connected before the worker starts, so that a fast listing cannot be emitted before anyone
    // receives it.
    connect(this, &PMDialog::_listSignal, this, &PMDialog::listArrived);
    const QString interpreter = m_interpreter;
    // Works on its own copy of the interpreter path and touches no widget, since it runs outside
    // the GUI thread. A failed run or unreadable output is reported and nothing is emitted, which
    // leaves the list empty.
    startWorker([this, interpreter] {
        const pip::RunResult result = pip::runCollect(interpreter, pip::listArguments());
        if (!result.succeeded()) {
            TALVO_REPORT(pip::describeFailure(result));
            return;
        }
        QString error;
        const std::optional<pip::PackageList> entries = pip::parseList(result.output, &error);
        if (!entries) {
            TALVO_REPORT(error);
            return;
        }
        emit _listSignal(*entries);
    });

    // itemClicked comes only from the user's mouse. Selecting a row in code, as the search and
    // _updateList() do, therefore starts no lookup of its own.
    connect(List_line, &QListWidget::itemClicked, this, [this] { _listItemClicked(); });
    connect(Search_line, &QLineEdit::returnPressed, this, [this] { _searchQuery(Search_line); });
    connect(Search_line, &QLineEdit::textChanged, this, [this] { _searcLineChange(); });
    connect(Search_button, &QPushButton::clicked, this, [this] { _searchQuery(Search_line); });
    connect(Download_button, &QPushButton::clicked, this, [this] { _btnClicked(); });
    connect(Version_list, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { _btnVersion(); });
    connect(Update_button, &QPushButton::clicked, this, [this] { _updatePackage(); });
    connect(this, &PMDialog::outSignal, this, &PMDialog::_setDescText);
    connect(this, &PMDialog::okSignal, this, &PMDialog::_updateList);
    connect(this, &PMDialog::_messagesSignal, this, &PMDialog::_messages);
    // Reuses the click handler, so this signal looks up whichever row is current at that moment.
    connect(this, &PMDialog::_updateSignal, this, &PMDialog::_listItemClicked);

    btnIsUninstall = false;
    dwnVersion.clear();

    auto *layout = new QVBoxLayout;
    layout->addWidget(panel);
    setLayout(layout);
    center();
}

void PMDialog::center()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(geometry::centredOffset(screen->geometry().size(), geometry().size()));
}

void PMDialog::closeDialog()
{
    // The result code 1 equals QDialog::Accepted, so exec() returns it to the caller.
    done(1);
}

// --- button states -------------------------------------------------------------------------

void PMDialog::_searcLineChange()
{
    // While a row is still selected the update button belongs to that package and stays; without a
    // selection, typing a new name hides it.
    if (List_line->selectionModel()->selectedIndexes().isEmpty())
        Update_button->hide();
}

void PMDialog::_btnVersion()
{
    // The comparison below makes sense only for an installed package, because dwnVersion is set
    // from the installed version.
    if (!btnIsUninstall)
        return;
    // With 1.2 installed, choosing 1.2 disables the button and choosing 1.3 or 1.1 enables it.
    Update_button->setEnabled(dwnVersion != Version_list->currentText());
}

void PMDialog::_btnClicked()
{
    // One button serves both actions. _writeData() sets this flag together with the button's text,
    // and the two must stay in step.
    if (btnIsUninstall)
        _uninstallPackage();
    else
        _downloadPackage();
}

void PMDialog::_btnChanged()
{
    Download_button->setEnabled(false);
    btnIsUninstall = false;
    Download_button->setText(QStringLiteral("Kur"));
    Update_button->hide();
}

// --- installed packages and the search -----------------------------------------------------

void PMDialog::fillList(const pip::PackageList &entries, PackageDict &dict)
{
    List_line->clear();
    for (const pip::InstalledPackage &p : entries) {
        List_line->addItem(p.name.toLower());
        // The row shows the name in lower case while the key is its normal form: Tiny_Demo is
        // listed as tiny_demo, but its version is found under any equivalent spelling.
        dict.installed.insert(packages::normalize(p.name), p.version);
    }
    List_line->sortItems();
    dict.isInstalled = true;
}

void PMDialog::listArrived(const pip::PackageList &entries)
{
    // Built apart and then assigned whole, so nothing of an earlier dictionary, such as its page
    // addresses, is carried over.
    PackageDict dict;
    fillList(entries, dict);
    dPackageDict = dict;
}

// Runs pip in the calling thread and returns when it has finished. On failure it prints the reason
// and returns nothing, with the list widget untouched, because fillList() is reached only with
// parsed entries.
std::optional<PackageDict> PMDialog::_setInstructıonPage()
{
    const pip::RunResult result = pip::runCollect(m_interpreter, pip::listArguments());
    QString error;
    std::optional<pip::PackageList> entries;
    if (result.succeeded())
        entries = pip::parseList(result.output, &error);
    else
        error = pip::describeFailure(result);
    if (!entries) {
        writeLine(error);
        return std::nullopt;
    }
    PackageDict dict;
    fillList(*entries, dict);
    return dict;
}

QListWidgetItem *PMDialog::findListed(const QString &name) const
{
    for (int row = 0; row < List_line->count(); ++row) {
        QListWidgetItem *item = List_line->item(row);
        // Compares by package name rules rather than by text, so the spelling typed or returned by
        // pip need not match the row. The first match wins, and no match gives null.
        if (packages::sameName(item->text(), name))
            return item;
    }
    return nullptr;
}

void PMDialog::prepareLookup(const QString &name, bool installed)
{
    // Must run before _fetchPackageData(), which takes the request address and the name for its
    // waiting text from here. The installed flag is kept until the reply reaches _writeData().
    m_lookupName = name;
    dPackageDict.jsonPage = packages::jsonPageUrl(baseAddress, name);
    dPackageDict.pypiPage = packages::projectPageUrl(baseAddress, name);
    dPackageDict.isInstalled = installed;
}

void PMDialog::_listItemClicked()
{
    Description_line->setStyleSheet(kWhite);
    Update_button->show();
    try {
        QListWidgetItem *item = List_line->currentItem();
        if (!item) {
            writeLine(QStringLiteral("Listede seçili paket yok."));
            return;
        }
        // The name becomes part of the request address, so it is checked before any address is
        // built.
        if (!packages::isValidName(item->text())) {
            _packageNotFound();
            return;
        }
        prepareLookup(item->text(), true);
        _fetchPackageData();
    } catch (const std::exception &e) {
        writeLine(QString::fromUtf8(e.what()));
        TALVO_REPORT_TELL(e, QStringLiteral("Paket bilgisi alınamadı: %1").arg(QString::fromUtf8(e.what())),
                          failure::Tell::StatusBar);
    }
}

void PMDialog::_searchQuery(QLineEdit *query)
{
    Update_button->hide();
    // Surrounding blanks and case do not matter: "  Tiny_Demo " is searched as "tiny_demo". A
    // query of blanks alone ends here without a message.
    const QString name = pystr::strip(query->text()).toLower();
    if (name.isEmpty())
        return;
    try {
        if (!packages::isValidName(name)) {
            writeLine(QStringLiteral("Geçersiz paket adı: %1").arg(name));
            _packageNotFound();
            return;
        }
        prepareLookup(name, findListed(name) != nullptr);
        _fetchPackageData([this, name](bool shown) {
            if (!shown)
                return;
            // Found again: the list may have been filled anew while the index answered.
            if (QListWidgetItem *found = findListed(name)) {
                Update_button->show();
                List_line->setCurrentItem(found);
            } else {
                // A package that is not listed leaves no row selected, so the list does not point
                // at a different package from the one described.
                List_line->setCurrentRow(-1);
                Version_list->setCurrentIndex(m_preselected);
            }
        });
    } catch (const std::exception &e) {
        writeLine(QString::fromUtf8(e.what()));
        TALVO_REPORT_TELL(e, QStringLiteral("Paket aranamadı: %1").arg(QString::fromUtf8(e.what())),
                          failure::Tell::StatusBar);
    }
}

void PMDialog::_updateList(const QString &text, bool isDwn)
{
    // Copied before the new listing replaces it, because the search for a newly installed package
    // below compares the two.
    prev_dPackageDict = dPackageDict;
    std::optional<PackageDict> fresh = _setInstructıonPage();
    if (!fresh)
        return; // the list stays as it was; the result box still follows
    dPackageDict = *fresh;
    if (!isDwn)
        return;
    if (QListWidgetItem *item = findListed(text)) {
        List_line->setCurrentItem(item);
        return;
    }
    // Looks for a name that the earlier listing lacked. If it held pip and the new one holds pip
    // and tiny-demo, the row of tiny-demo is selected.
    for (auto it = dPackageDict.installed.cbegin(); it != dPackageDict.installed.cend(); ++it) {
        if (prev_dPackageDict->installed.contains(it.key()))
            continue;
        if (QListWidgetItem *item = findListed(it.key())) {
            List_line->setCurrentItem(item);
            writeLine(QStringLiteral("%1 listede yok; yeni kurulan %2 seçildi.").arg(text, item->text()));
            return;
        }
    }
    // Nothing to select: the lookup that follows finds no current item and says so.
    List_line->setCurrentRow(-1);
    writeLine(QStringLiteral("%1 listede yok ve yeni kurulan bir paket bulunamadı.").arg(text));
}

void PMDialog::_packageNotFound()
{
    showBox(QStringLiteral("Paket Bulunamadı!"), QMessageBox::Critical);
    noneBlock();
}

// --- the lookup ----------------------------------------------------------------------------

void PMDialog::_fetchPackageData(std::function<void(bool)> then)
{
    webrequest::Request request;
    try {
        request.method = "GET";
        request.url = QUrl(dPackageDict.jsonPage);
        request.headers = headers;
        request.redirects = webrequest::Redirects::SafeOnly;
        // The setting is in seconds and the request wants milliseconds: 10 becomes 10000.
        request.timeoutMs = c.getWebTimeout() * 1000;
    } catch (const std::exception &e) {
        // A lookup that never went out is not a package that does not exist.
        TALVO_REPORT(e);
        writeLine(QString::fromUtf8(e.what()));
        showBox(QStringLiteral("Paket bilgisi alınamadı: %1").arg(QString::fromUtf8(e.what())).toHtmlEscaped(),
                QMessageBox::Critical);
        noneBlock();
        if (then)
            then(false);
        return;
    }
    // Each lookup gets a new number. A reply carrying 4 while m_lookup is already 5 is dropped, so
    // an older answer cannot overwrite a newer one.
    const unsigned serial = ++m_lookupSerial;
    m_lookup = serial;
    // Inside an operation the controls stay locked until its result box has closed.
    const bool blockedBefore = !Search_button->isEnabled();
    block();
    // Taken as HTML so that the paragraphs come back intact when the waiting text is removed.
    const QString shownBefore = Description_line->toHtml();
    Description_line->setPlainText(QStringLiteral("«%1» paketinin bilgileri getiriliyor; paket dizininin yanıtı bekleniyor…")
                                       .arg(m_lookupName));
    webrequest::Reply unsent;
    unsent.error = QStringLiteral("istek gönderilemedi");
    offthread::run<webrequest::Reply>(
        this, [request] { return webrequest::send(request); },
        [this, serial, blockedBefore, shownBefore, then = std::move(then)](const webrequest::Reply &reply) {
            if (m_lookup != serial)
                return;
            // Cleared before the callbacks run, because one of them may start another lookup and
            // set a number that must not be wiped afterwards.
            m_lookup = 0;
            Description_line->setHtml(shownBefore); // what a refused reply leaves as it was
            if (!blockedBefore)
                noneBlock();
            try {
                // The caller's follow-up learns whether the package was shown, and runs after the
                // version list and buttons have been filled.
                const bool shown = takeLookup(reply, QString());
                if (then)
                    then(shown);
            } catch (const std::exception &e) {
                TALVO_REPORT(e);
                showBox(QStringLiteral("Paket bilgisi alınamadı: %1").arg(QString::fromUtf8(e.what())).toHtmlEscaped(),
                        QMessageBox::Critical);
            }
            if (m_afterLookup) {
                // Moved out and emptied before the call, so the action runs once and may itself
                // leave a new one for the next lookup.
                const std::function<void()> after = std::move(m_afterLookup);
                m_afterLookup = {};
                after();
            }
            // Closed meanwhile, the dialog goes once nothing of it runs any more.
            if (m_released && m_workers == 0 && !lookingUp())
                deleteLater();
        },
        unsent);
}

bool PMDialog::takeLookup(const webrequest::Reply &reply, const QString &)
{
    std::optional<packages::PackageDocument> document;
    QString error;
    // Tells a failed connection from a reply that could not be parsed: the first shows the
    // connection error, the second counts as package not found.
    const bool unreachable = !reply.transportOk;
    if (reply.transportOk)
        document = packages::parseDocument(reply.body, &error);
    else
        error = reply.error;
    if (!document) {
        writeLine(error);
        // An index that cannot be reached is not a package that does not exist.
        if (unreachable) {
            showBox(QStringLiteral("Paket dizinine bağlanılamadı: %1").arg(error).toHtmlEscaped(), QMessageBox::Critical);
            noneBlock();
        } else {
            _packageNotFound();
        }
        return false;
    }

    Version_list->clear();
    const QStringList versions = naturalorder::newestFirst(document->releases);
    Version_list->addItems(versions);
    // The index's current version, not a pre-release that sorts above it.
    m_preselected = versionchoice::preselected(versions, document->facts.version);
    // This is the choice for a package that is not installed; for an installed one _writeData()
    // moves it to the installed version.
    Version_list->setCurrentIndex(m_preselected);
    dPackageDict.facts = document->facts;
    _writeData(dPackageDict.isInstalled);
    return true;
}

void PMDialog::_writeData(bool isInstalled)
{
    // Requires facts to be set. takeLookup() stores them just before it calls this method.
    const packages::PackageFacts &facts = *dPackageDict.facts;
    std::optional<QString> installedVersion;
    if (isInstalled) {
        // The index spells the name its own way (Tiny_Demo, tiny-demo): compare normal forms.
        auto it = dPackageDict.installed.constFind(packages::normalize(facts.name));
        // If the index's own name is not among the installed ones, the name that was looked up is
        // tried. When both miss, the package is treated as not installed.
        if (it == dPackageDict.installed.cend())
            it = dPackageDict.installed.constFind(packages::normalize(m_lookupName));
        if (it != dPackageDict.installed.cend())
            installedVersion = it.value();
    }
    writeParagraphs(Description_line, packages::descriptionParagraphs(facts, dPackageDict.pypiPage, installedVersion));

    if (installedVersion) {
        // Set before the index changes, because that change calls _btnVersion(), which compares
        // against these two values.
        dwnVersion = *installedVersion;
        btnIsUninstall = true;
        Version_list->setCurrentIndex(Version_list->findText(*installedVersion));
        // Called directly as well, since the combo box sends no signal when the installed version
        // was already the selected one.
        _btnVersion();
        Download_button->setEnabled(true);
        Download_button->setText(QStringLiteral("Kaldır"));
    } else {
        btnIsUninstall = false;
        Download_button->setEnabled(true);
        // With the flag off, _btnVersion() returns early, so choosing another version does not
        // enable the update button again.
        Update_button->setEnabled(false);
        Download_button->setText(QStringLiteral("Kur"));
    }
    Description_line->setStyleSheet(kWhite);
}

void PMDialog::showBox(const QString &text, int icon)
{
    try {
        // The text is taken as markup, so callers escape messages that come from outside. The
        // fallback below turns it back into plain text for the status bar.
        CustomizeMessageBox_Ok(text, static_cast<QMessageBox::Icon>(icon));
    } catch (const std::exception &e) {
        // A box that cannot show must not leave the dialog blocked: the caller goes on.
        writeLine(text + QStringLiteral(" (") + QString::fromUtf8(e.what()) + QLatin1Char(')'));
        TALVO_REPORT_TELL(e, QTextDocumentFragment::fromHtml(text).toPlainText(), failure::Tell::StatusBar);
    }
}
