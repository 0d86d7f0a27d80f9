#include "settingsdialog.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <cstdio>
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "customizemessagebox.h"
#include "failure.h"
#include "folderopener.h"
#include "geometry.h"
#include "pystr.h"
#include "screenfit.h"
#include "usagedata.h"
#include "widgets.h"

namespace {

void writeLine(const QString &line)
{
    std::fprintf(stdout, "%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

// The handler's line on standard output stays as it was; the place goes to standard error, and
// `told` reaches the learner when the failure would otherwise pass unseen.
void report(const char *handler, const std::exception &e, const QString &told = QString(),
            const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    writeLine(QString::fromLatin1(handler) + QLatin1Char(' ') + QString::fromUtf8(e.what()));
    failure::report(file, line, QString::fromLatin1(handler) + QStringLiteral(": ") + QString::fromUtf8(e.what()), told,
                    told.isEmpty() ? failure::Tell::Nobody : failure::Tell::StatusBar);
}

QString notKeptText(const std::exception &e)
{
    return QStringLiteral("Ayar kaydedilemedi: %1").arg(QString::fromUtf8(e.what()));
}

QString tabWidthNotKeptText(const std::exception &e)
{
    return QStringLiteral("Sekme genişliği kaydedilemedi: %1").arg(QString::fromUtf8(e.what()));
}

int wholeNumber(const QString &text, const QString &what)
{
    bool ok = false;
    const int value = pystr::toInt(text, &ok);
    if (!ok)
        throw ConfigError(ConfigError::Kind::Value,
                          QStringLiteral("%1 bir tam sayı değil: \"%2\"").arg(what, text));
    return value;
}

// Tells the learner in a box what was not kept. The program's own box reads the settings for its
// font; where that file cannot be read either, a plain box says it.
void tellNotKept(const QString &text)
{
    try {
        CustomizeMessageBox_Ok(text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")),
                               QMessageBox::Critical);
        return;
    } catch (const std::exception &e) {
        report("tellNotKept", e);
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Talvo Mesaj Kutusu"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Tamam"));
    box.exec();
}

const QString kOkSheet = QStringLiteral(
    "QPushButton { color: white;padding: 5px;margin: 4px 2px;border-radius: 4px; background-color: rgb(0, 170, 255);} "
    "QPushButton::hover{background-color:rgb(4, 124, 184)}");
const QString kBoxSheet = QStringLiteral("color:rgb(82, 95, 99)");

} // namespace

clickableLabel::clickableLabel(QWidget *parent)
    : QLabel(parent)
{
}

void clickableLabel::mousePressEvent(QMouseEvent *ev)
{
    Q_UNUSED(ev)
    emit clicked();
}

SettingsDialog::SettingsDialog(QWidget *parent, QObject *textPad)
    : Dialog(parent, textPad)
    , textPad(textPad)
{
    setWindowTitle(QStringLiteral("Editör Ayarları"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/images/settings_i.png")));
    setStyleSheet(QStringLiteral("background-color: #CAD7E0;"));
    setMinimumSize(600, 363);
    setMaximumSize(600, 363);
    initUI();
}

void SettingsDialog::resizeFont()
{
    fontSize = settingsrules::dialogFontSize(c.getEditorFontSize(), logicalDpiX());
}

void SettingsDialog::initUI()
{
    QFont font;
    font.setFamily(c.getEditorFont());
    resizeFont();
    font.setPointSize(fontSize);

    // Handles of the chooser, never shown; the chooser itself runs through QFontDialog::getFont.
    codeFontDialog = new QFontDialog(this);
    editorFontDialog = new QFontDialog(this);

    // The panel is built parentless and owned here until the layout takes it, so a failing
    // read below leaves nothing behind.
    auto groupBox = std::make_unique<QWidget>();
    groupBox->setFont(font);
    groupBox->setGeometry(0, 0, 500, 300);
    groupBox->setStyleSheet(QStringLiteral(" background-color: rgb(255, 255, 255);"));
    groupBox->setObjectName(QStringLiteral("settingsTab"));
    QWidget *panel = groupBox.get();

    auto label = [&](QLabel *l, int x, int y, int w, int h, const QString &text) {
        l->setGeometry(x, y, w, h);
        l->setText(text);
        l->setFont(font);
        l->setWordWrap(true); // a text longer than its place takes another line (fitRows)
        l->setObjectName(QStringLiteral("settingsMenu"));
    };
    auto line = [&](int x, int y, int w, int h, const QString &text) {
        auto *e = new QLineEdit(panel);
        e->setGeometry(x, y, w, h);
        e->setReadOnly(true);
        e->setText(text);
        e->setFont(font);
        return e;
    };
    auto link = [&](int x, int y, int w, int h, const QString &text, void (SettingsDialog::*handler)()) {
        auto *l = new clickableLabel(panel);
        l->setGeometry(x, y, w, h);
        l->setText(text);
        l->setFont(font);
        l->setWordWrap(true);
        connect(l, &clickableLabel::clicked, this, handler);
        l->setObjectName(QStringLiteral("settingsMenu"));
        return l;
    };
    auto checkBox = [&](int x, int y, const QString &section, const QString &key) {
        auto *b = new QCheckBox(panel);
        b->setGeometry(x, y, 20, 20);
        b->setStyleSheet(kBoxSheet);
        b->setFont(font);
        b->setCheckState(settingsrules::switchChecked(c.getParam(section, key)) ? Qt::Checked : Qt::Unchecked);
        b->setTristate(false);
        b->setObjectName(QStringLiteral("settingsCheckBox"));
        return b;
    };
    const QString change = QStringLiteral("[<a href=#>Değiştir</a>]");

    label(new Label(panel), 30, 38, 255, 25, QStringLiteral("Editör Yazı Tipi ve Boyutu:"));
    editorBox = line(295, 40, 150, 25, c.getEditorFont());
    editorSizeBox = line(455, 40, 30, 25, QString::number(c.getEditorFontSize()));
    link(495, 40, 100, 22, change, &SettingsDialog::changeEditorFont);
    label(new Label(panel), 30, 68, 255, 25, QStringLiteral("Kod Yazı Tipi ve Boyutu:"));
    codeBox = line(295, 70, 150, 25, c.getCodeFont());
    codeSizeBox = line(455, 70, 30, 25, c.getFontSize());
    link(495, 70, 100, 22, change, &SettingsDialog::changeCodeFont);
    label(new Label(panel), 30, 98, 320, 25, QStringLiteral("<Tab> Tuşu Genişliği:"));

    tabWidthBox = new QSpinBox(panel);
    tabWidthBox->setMinimum(2);
    tabWidthBox->setMaximum(10);
    tabWidthBox->setGeometry(295, 101, 42, 22);
    tabWidthBox->setFont(font);
    tabWidthBox->setValue(wholeNumber(c.getTab(), QStringLiteral("Sekme genişliği")));
    tabWidthBox->setObjectName(QStringLiteral("settingsSpinBox"));

    label(new WhiteLabel(panel), 30, 131, 250, 22, QStringLiteral("Hata düzeltme için sohbet robotunu kullan:"));
    chatbotStatus = checkBox(295, 134, QStringLiteral("ChatbotStatus"), QStringLiteral("ChatbotStatus"));
    label(new WhiteLabel(panel), 30, 161, 195, 22, QStringLiteral("Kullanım Verilerini Kaydet:"));
    loggingCase = checkBox(295, 164, QStringLiteral("Logging"), QStringLiteral("logging"));
    checkExam = checkBox(295, 194, QStringLiteral("ExamLogging"), QStringLiteral("ExamLogging"));
    label(new WhiteLabel(panel), 30, 191, 195, 22, QStringLiteral("Sınav Verilerini Kaydet:"));
    label(new WhiteLabel(panel), 317, 162, 70, 22, QStringLiteral("Evet"));
    label(new WhiteLabel(panel), 317, 132, 70, 22, QStringLiteral("Evet"));
    label(new WhiteLabel(panel), 317, 192, 300, 22, QStringLiteral("Evet(Sınav olabilmeniz için zorunludur.)"));
    label(new WhiteLabel(panel), 30, 221, 200, 22, QStringLiteral("Kullanım Verileri:"));
    link(295, 221, 140, 22, QStringLiteral("[<a href=#>Tüm Verileri Sil</a>]"), &SettingsDialog::deleteAllLogFolder);
    label(new WhiteLabel(panel), 30, 251, 205, 22, QStringLiteral("Kullanım Verileri Konumu:"));
    link(295, 251, 150, 22, QStringLiteral("[<a href=#>Veri Klasörünü Aç</a>]"), &SettingsDialog::openLogFolder);

    auto *okButton = new PushButton(panel);
    okButton->setGeometry(30, 285, 141, 41);
    okButton->setText(QStringLiteral("TAMAM"));
    okButton->setFont(font);
    okButton->setStyleSheet(kOkSheet);
    okButton->setObjectName(QStringLiteral("settingsMenu"));

    // The boxes hold their stored states already, so building the dialog writes nothing.
    connect(okButton, &QPushButton::pressed, this, &SettingsDialog::_okButton);
    connect(loggingCase, &QCheckBox::stateChanged, this, &SettingsDialog::logging);
    connect(checkExam, &QCheckBox::stateChanged, this, &SettingsDialog::examDataPermitControl);
    connect(chatbotStatus, &QCheckBox::stateChanged, this, &SettingsDialog::chatbotControl);

    auto *layout = new QVBoxLayout;
    const int side = style()->pixelMetric(QStyle::PM_LayoutLeftMargin) + style()->pixelMetric(QStyle::PM_LayoutRightMargin);
    const QSize grown = fitRows(panel, width() - side);
    const QSize wanted = QSize(600, 363) + grown;
    setMinimumSize(wanted);
    setMaximumSize(wanted);
    // Large interface fonts can make the panel taller or wider than the screen: the window then
    // takes the screen's free area and the panel scrolls inside it, so every control stays
    // reachable.
    const QRect area = screenfit::availableArea();
    const QSize room = (area.size() - screenfit::knownDecoration()).expandedTo(QSize(1, 1));
    const bool tooWide = wanted.width() > room.width();
    const bool tooHigh = wanted.height() > room.height();
    if (!area.isEmpty() && (tooWide || tooHigh)) {
        // The panel keeps the size the window would have given it, and the window makes room for
        // the scroll bars it needs.
        setLayout(layout);
        const QMargins margins = layout->contentsMargins();
        panel->setMinimumSize(wanted - QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(groupBox.release());
        layout->addWidget(scroll);
        const QSize fitted = (wanted + QSize(tooHigh ? scroll->verticalScrollBar()->sizeHint().width() : 0,
                                             tooWide ? scroll->horizontalScrollBar()->sizeHint().height() : 0))
                                 .boundedTo(room);
        setMinimumSize(0, 0);
        setMaximumSize(fitted);
        screenfit::fit(this, fitted, fitted);
    } else {
        layout->addWidget(groupBox.release());
        setLayout(layout);
    }
    center();
}

QSize SettingsDialog::fitRows(QWidget *panel, int panelWidth)
{
    // Each label keeps its place but stays inside the panel; one whose text needs more lines
    // grows downwards, and every row below it moves down as far. A word longer than the room
    // left of the panel's edge widens the panel (large interface fonts).
    const auto labels = panel->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    int wide = panelWidth;
    for (QLabel *l : labels) {
        l->ensurePolished();
        if (l->wordWrap())
            wide = qMax(wide, l->x() + l->minimumSizeHint().width() + 8);
    }
    struct Row {
        int y;
        int grow;
    };
    QVector<Row> rows;
    for (QLabel *l : labels) {
        if (!l->wordWrap())
            continue;
        QRect r = l->geometry();
        // Room to the next control on the row, or to the panel's edge.
        int room = wide - 8;
        for (QWidget *w : panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w != l && qAbs(w->y() - r.y()) <= 5 && w->x() > r.x())
                room = qMin(room, w->x() - 6);
        const int oneLine = l->sizeHint().width();
        if (l->heightForWidth(r.width()) > r.height() && oneLine > r.width())
            r.setWidth(qMin(oneLine, room - r.x())); // widen into free room before wrapping
        r.setWidth(qMax(l->minimumSizeHint().width(), qMin(r.width(), wide - r.x() - 8)));
        const int grow = qMax(0, l->heightForWidth(r.width()) - r.height());
        r.setHeight(r.height() + grow);
        l->setGeometry(r);
        if (grow == 0)
            continue;
        auto same = std::find_if(rows.begin(), rows.end(), [&](const Row &row) { return qAbs(row.y - r.y()) <= 5; });
        if (same == rows.end())
            rows.append({r.y(), grow});
        else
            same->grow = qMax(same->grow, grow);
    }
    int total = 0;
    for (const Row &row : qAsConst(rows))
        total += row.grow;
    if (total > 0) {
        for (QWidget *w : panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            int shift = 0;
            for (const Row &row : qAsConst(rows))
                if (w->y() > row.y + 5)
                    shift += row.grow;
            if (shift > 0)
                w->move(w->x(), w->y() + shift);
        }
    }
    panel->resize(panel->width() + wide - panelWidth, panel->height() + total);
    return {wide - panelWidth, total};
}

void SettingsDialog::center()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(geometry::centredOffset(screen->geometry().size(), geometry().size()));
}

// --- fonts ---------------------------------------------------------------------------------

namespace {

// The chooser takes the first style of a family when the font names none it lists ("Normal" is
// no style name of most families), which is often Oblique: name the regular style. A family this
// machine lacks is shown as the one drawn in its place, the font in use; where the chooser's list
// leaves that one out (Qt counts Noto Sans Mono, the stand-in for a missing "Consolas", as not
// fixed-pitch), the chooser would open on its first entry, so that entry is named, in its regular
// style too.
QFont inRegularStyle(QFont font, QFontDialog::FontDialogOptions options)
{
    const QFontDatabase db;
    const auto listed = [&db, options](const QString &f) {
        if (options.testFlag(QFontDialog::MonospacedFonts) && !db.isFixedPitch(f))
            return false;
        if (options.testFlag(QFontDialog::ProportionalFonts) && db.isFixedPitch(f))
            return false;
        return true;
    };
    QString family = db.hasFamily(font.family()) ? font.family() : QFontInfo(font).family();
    if (!listed(family)) {
        const QStringList families = db.families();
        const auto first = std::find_if(families.begin(), families.end(), listed);
        if (first != families.end())
            family = *first;
    }
    QString best;
    int bestDistance = 0;
    for (const QString &style : db.styles(family)) {
        const QFont styled = db.font(family, style, 12);
        if (styled.style() != QFont::StyleNormal) // italic() is false for an oblique style
            continue;
        const int distance = qAbs(styled.weight() - int(QFont::Normal));
        if (best.isEmpty() || distance < bestDistance) {
            best = style;
            bestDistance = distance;
        }
    }
    font.setFamily(family);
    if (!best.isEmpty())
        font.setStyleName(best);
    return font;
}

// Qt's font chooser, parented by a hidden window that carries the header logo.
std::optional<QFont> chooseFont(const QFont &initial, QFontDialog::FontDialogOptions options)
{
    fontDialog holder;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, inRegularStyle(initial, options), &holder,
                                              QStringLiteral("Font Ayarları"), options);
    if (!ok)
        return std::nullopt;
    return chosen;
}

} // namespace

void SettingsDialog::changeEditorFont()
{
    try {
        // Each chooser opens at its own stored size, so choosing only a family keeps the size.
        const QFont initial(c.getEditorFont(), c.getEditorFontSize());
        if (const std::optional<QFont> chosen = chooseFont(initial, QFontDialog::ProportionalFonts))
            applyEditorFont(*chosen);
    } catch (const std::exception &e) {
        report("changeEditorFont", e, QStringLiteral("Editör yazı tipi değiştirilemedi: %1").arg(QString::fromUtf8(e.what())));
    }
}

void SettingsDialog::changeCodeFont()
{
    try {
        bool whole = false;
        const int stored = pystr::toInt(c.getFontSize(), &whole);
        const QFont initial(c.getCodeFont(), whole && stored > 0 ? stored : fontSize);
        if (const std::optional<QFont> chosen = chooseFont(initial, QFontDialog::MonospacedFonts))
            applyCodeFont(*chosen);
    } catch (const std::exception &e) {
        report("changeCodeFont", e, QStringLiteral("Kod yazı tipi değiştirilemedi: %1").arg(QString::fromUtf8(e.what())));
    }
}

// Family and size go into the file in one write, so a failure keeps neither.
void SettingsDialog::applyEditorFont(const QFont &font)
{
    if (!keep("changeEditorFont", QStringLiteral("Editör yazı tipi ve boyutu"), [&] {
            c.config.set(QStringLiteral("Font"), QStringLiteral("editor_font"), font.family());
            c.updateConfig(QStringLiteral("Size"), QStringLiteral("editorsize"),
                           QString::number(settingsrules::roundHalfEven(font.pointSizeF())));
        }))
        return;
    editorBox->setText(c.getEditorFont());
    editorSizeBox->setText(QString::number(c.getEditorFontSize()));
}

void SettingsDialog::applyCodeFont(const QFont &font)
{
    if (!keep("changeCodeFont", QStringLiteral("Kod yazı tipi ve boyutu"), [&] {
            c.config.set(QStringLiteral("Font"), QStringLiteral("code_font"), font.family());
            c.updateConfig(QStringLiteral("Size"), QStringLiteral("size"),
                           QString::number(settingsrules::roundHalfEven(font.pointSizeF())));
        }))
        return;
    codeBox->setText(c.getCodeFont());
    codeSizeBox->setText(c.getFontSize());
}

bool SettingsDialog::keep(const char *handler, const QString &what, const std::function<void()> &change)
{
    const IniContent asWritten = c.config;
    try {
        change();
        m_notKept.removeAll(what); // written now after all
        return true;
    } catch (const ConfigError &e) {
        // The copy stays as the file is, so that no later write stores what the learner was told
        // is lost.
        c.config = asWritten;
        if (e.kind() != ConfigError::Kind::Write)
            throw;
        report(handler, e);
        if (!m_notKept.contains(what))
            m_notKept << what;
        tellNotKept(QStringLiteral("%1 kaydedilemedi; bu değişiklik saklanmadı.\n%2").arg(what, e.message()));
        return false;
    }
}

// --- switches and TAMAM --------------------------------------------------------------------

void SettingsDialog::storeSwitch(QCheckBox *box, const QString &section, const QString &key, const char *handler,
                                 const QString &what)
{
    if (keep(handler, what, [&] { c.updateConfig(section, key, settingsrules::switchText(box->checkState())); }))
        return;
    // The box shows the value the file keeps.
    const QSignalBlocker quiet(box);
    box->setCheckState(settingsrules::switchChecked(c.getParam(section, key)) ? Qt::Checked : Qt::Unchecked);
}

void SettingsDialog::logging()
{
    try {
        storeSwitch(loggingCase, QStringLiteral("Logging"), QStringLiteral("logging"), "logging",
                    QStringLiteral("Kullanım verilerini kaydetme ayarı"));
    } catch (const std::exception &e) {
        report("logging", e, notKeptText(e));
    }
}

void SettingsDialog::chatbotControl()
{
    try {
        storeSwitch(chatbotStatus, QStringLiteral("ChatbotStatus"), QStringLiteral("ChatbotStatus"), "chatbotControl",
                    QStringLiteral("Sohbet robotu ayarı"));
    } catch (const std::exception &e) {
        report("chatbotControl", e, notKeptText(e));
    }
}

void SettingsDialog::examDataPermitControl()
{
    try {
        storeSwitch(checkExam, QStringLiteral("ExamLogging"), QStringLiteral("ExamLogging"), "examDataPermitControl",
                    QStringLiteral("Sınav verilerini kaydetme ayarı"));
    } catch (const std::exception &e) {
        report("examDataPermitControl", e, notKeptText(e));
    }
}

void SettingsDialog::_okButton()
{
    // The width is written before anything is said: the notice promises the changes for the next
    // start, which only a written file keeps.
    try {
        if (!storeTabWidth())
            return; // the dialog stays open, so the width is not lost unseen
    } catch (const std::exception &e) {
        report("close", e, tabWidthNotKeptText(e));
        return;
    }
    try {
        if (m_notKept.isEmpty())
            CustomizeMessageBox_Ok(QStringLiteral("Bu ayarlarda yaptığınız değişiklikler Talvo Editörünü tekrar "
                                                  "başlattığınızda geçerli olacaktır."),
                                   QMessageBox::Warning);
        else
            tellNotKept(QStringLiteral("Şu değişiklikler kaydedilemedi ve saklanmadı: %1.\n"
                                       "Diğer değişiklikler Talvo Editörünü tekrar başlattığınızda geçerli olacaktır.")
                            .arg(m_notKept.join(QStringLiteral(", "))));
    } catch (const std::exception &e) {
        report("_okButton", e);
    }
    done(1);
}

bool SettingsDialog::storeTabWidth()
{
    return keep("close", QStringLiteral("Sekme genişliği"), [this] {
        c.updateConfig(QStringLiteral("Tab"), QStringLiteral("tab"), QString::number(tabWidthBox->value()));
    });
}

void SettingsDialog::closeSaving()
{
    try {
        if (!storeTabWidth())
            return;
    } catch (const std::exception &e) {
        report("close", e, tabWidthNotKeptText(e)); // the dialog stays open
        return;
    }
    done(1);
}

// --- usage data ----------------------------------------------------------------------------

void SettingsDialog::deleteAllLogFolder()
{
    try {
        CustomizeMessageBox_Yes_No(QStringLiteral("Tüm Kullanım ve Hata Verileriniz Silinecek\n\t\"Onaylıyor musunuz ?\""),
                                   [this] { yesButton(); });
    } catch (const std::exception &e) {
        report("deleteAllLogFolder", e,
               QStringLiteral("Kullanım ve hata verileri silinemedi: %1").arg(QString::fromUtf8(e.what())));
    }
}

void SettingsDialog::yesButton()
{
    usagedata::Removal removal;
    try {
        removal = usagedata::removeAll(c);
    } catch (const std::exception &e) {
        TALVO_REPORT(e); // said in the box below
        removal.ok = false;
        removal.errors << QString::fromUtf8(e.what());
    }
    if (!removal.ok)
        writeLine(QStringLiteral("deleteAllLogFolder ") + removal.errors.join(QStringLiteral("; ")));
    const QStringList lines = usagedata::removalReport(removal);
    try {
        QStringList html = lines;
        for (QString &line : html)
            line = line.toHtmlEscaped();
        CustomizeMessageBox_Ok(html.join(QStringLiteral("<br>")),
                               removal.ok ? QMessageBox::Information : QMessageBox::Critical);
    } catch (const std::exception &e) {
        // Without the box the learner still learns what was removed and what was not.
        report("deleteAllLogFolder", e, lines.join(QLatin1Char(' ')));
    }
}

void SettingsDialog::openLogFolder()
{
    try {
        const QString folder = usagedata::folder(c);
        const usagedata::Command command = usagedata::fileManagerCommand(c.getSystem(), folder);
        // Not waited for, so the dialog stays usable while the file manager is open.
        folderopener::open(command.program, command.arguments, folder);
    } catch (const std::exception &e) {
        report("openLogFolder", e, QStringLiteral("Kayıt klasörü açılamadı: %1").arg(QString::fromUtf8(e.what())));
    }
}
