/*
 * Builds and runs a chat side panel in Qt: a transcript of HTML balloons above an input row that
 * can grow to hold answer buttons. A typed line passes through enterSendAndReceive, which shows
 * the user balloon at once and, after a timer pause, the robot balloon, then clears and logs in
 * finishSending; a clicked answer button goes through chatButtonClicked without the pause. Both
 * paths share user_message, robot_message, robot_answer and answerButton, and robotBalloonMessage
 * rewrites the last three before it rebuilds or hides the button row. m_rowGeneration numbers
 * those rows so that clicks from a replaced one can be told apart. Side effects such as sound,
 * timers and modal dialogs go through m_services, which a caller can replace one by one.
 */
#include "chatbotview.h"

#include "fixcheck.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>


#include "Messages.h"
#include "balloontext.h"
#include "failure.h"
#include "transcriptappend.h"
#include "chatlog.h"
#include "chatreport.h"
#include "checkError.h"
#include "chatdata.h"
#include "programfolder.h"
#include "pystr.h"
#include "replace_emoji.h"
#include "soundlib.h"
#include "helptitles.h"
#include "webpages.h"

// These two captions also steer layout: createUserButton compares button texts with them to choose
// line breaks, and buttonTextMargins joins them into its probe text. A button built from any other
// wording is placed by the general rules.
const QString UcChatBotView::fixedBtnTxt = QStringLiteral("Hatalı Satırı Düzelt");
const QString UcChatBotView::noFixedBtnTxt = QStringLiteral("Hatalı Satırı Düzeltme");

namespace {

// createUserButton stamps this property with the row number and isCurrentRow compares it with
// m_rowGeneration.
const char *const kRowProperty = "chatRow"; // the answer-button set a button belongs to

// The balloons used when a shipped template cannot be read.
QString builtinTemplate(const QString &fileName)
{
    // {0} takes the text and {1} the time, the order in which fillBalloon passes its values. Any
    // name other than ballon_user.html gets the left-aligned robot balloon, so a caller with a new
    // template name still receives something usable.
    if (fileName == QLatin1String("ballon_user.html"))
        return QStringLiteral(
            "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td align=\"right\">"
            "<table cellspacing=\"0\" cellpadding=\"8\" bgcolor=\"#ddf4ff\"><tr><td>{0}"
            "<br/><span style=\"color:#57606a; font-size:8pt;\">{1}</span></td></tr></table>"
            "</td></tr></table>");
    return QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td align=\"left\">"
        "<table cellspacing=\"0\" cellpadding=\"8\" bgcolor=\"#f6f8fa\"><tr><td>{0}"
        "<br/><span style=\"color:#57606a; font-size:8pt;\">{1}</span></td></tr></table>"
        "</td></tr></table>");
}

// Runs one slot body; an exception stops at the slot, reported with the slot's name.
template<typename F>
void guarded(const char *slot, F &&body)
{
    // Qt does not support exceptions that travel out of a slot into its event loop. Only
    // std::exception and its descendants are stopped here; anything else thrown still passes
    // through.
    try {
        body();
    } catch (const std::exception &e) {
        TALVO_REPORT(QStringLiteral("%1: %2").arg(QLatin1String(slot), QString::fromUtf8(e.what())));
    }
}

QSizePolicy policyP()
{
    QSizePolicy p(QSizePolicy::Expanding, QSizePolicy::Expanding);
    p.setHorizontalStretch(0);
    p.setVerticalStretch(0);
    p.setHeightForWidth(false);
    return p;
}

// Reads the settings anew on each call, so a changed editor font reaches the next row of buttons
// without rebuilding the panel. Settings that cannot be read give the default QFont.
QFont fontFromSettings()
{
    try {
        Configuration settings;
        return QFont(settings.getEditorFont(), settings.getEditorFontSize());
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        return QFont();
    }
}

} // namespace

// The window serves both as the Qt parent and as mainWindow, by whose frame the popups are placed.
// Services are stored before init, which then fills in whatever the caller left empty.
UcChatBotView::UcChatBotView(QWidget *window, Host host, Services services)
    : QWidget(window)
    , mainWindow(window)
    , m_host(std::move(host))
{
    setServices(services);
    init();
}

// The timer is a child object and would be deleted later by QObject; stopping it first keeps its
// timeout from being delivered while the view is being torn down.
UcChatBotView::~UcChatBotView()
{
    if (robottimer)
        robottimer->stop();
}

// Merges instead of replacing: an empty function leaves the current one in place. A caller that
// wants only a fixed clock passes Services with now set and keeps the other eight, but it cannot
// switch a service off by passing an empty one.
void UcChatBotView::setServices(const Services &services)
{
    if (services.sleep) m_services.sleep = services.sleep;
    if (services.processEvents) m_services.processEvents = services.processEvents;
    if (services.singleShot) m_services.singleShot = services.singleShot;
    if (services.playSound) m_services.playSound = services.playSound;
    if (services.execPopup) m_services.execPopup = services.execPopup;
    if (services.execHelpDialog) m_services.execHelpDialog = services.execHelpDialog;
    if (services.now) m_services.now = services.now;
    if (services.suggestFix) m_services.suggestFix = services.suggestFix;
    if (services.checkSuggestion) m_services.checkSuggestion = services.checkSuggestion;
}

void UcChatBotView::init()
{
    // A complete set of defaults is built first, so later code can call any service without
    // testing whether it is empty.
    Services defaults;
    defaults.sleep = [](int ms) { QThread::msleep(ulong(ms)); };
    defaults.processEvents = [](int ms) { QCoreApplication::processEvents(QEventLoop::AllEvents, ms); };
    // With this as the context object, Qt drops a pending shot when the view is destroyed, so a
    // reply callback that uses the widgets does not run after them. A replacement for this service
    // has to give the same guarantee.
    defaults.singleShot = [this](int ms, std::function<void()> f) { QTimer::singleShot(ms, this, std::move(f)); };
    defaults.playSound = [](const QString &path) { playsoundAsync(path); };
    defaults.execPopup = [](QDialog *popup) { popup->exec(); };
    defaults.execHelpDialog = [](QDialog *dialog) { dialog->exec(); };
    defaults.now = [] { return QDateTime::currentDateTime(); };
    defaults.suggestFix = [](const QStringList &text, int line) { return checkError().run(text, line); };
    // Read here, on the GUI thread: the check itself runs on another.
    QString interpreter = QStringLiteral("python3");
    QString home;
    try {
        const Configuration config;
        interpreter = config.getPythonInterpreter();
        home = Configuration::getHomeDir();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
    }
    // The strings are captured by value, as the check runs off the GUI thread and must not reach
    // back into the view or its settings. If the settings could not be read, it works with the
    // values set up above: python3 and an empty home.
    defaults.checkSuggestion = [interpreter, home](const QStringList &text, int line, const fixcheck::Edit &suggestion,
                                                   const Diagnostic &finding) {
        return fixcheck::judge(fixcheck::programChecks(interpreter, home), checkQuestion(text, line, finding),
                               suggestion)
               == fixcheck::Verdict::Offered;
    };
    // What the constructor stored is set aside, the defaults take its place, and setServices lays
    // the chosen functions over them. Assigning the defaults last would discard the caller's
    // choices.
    const Services chosen = m_services;
    m_services = defaults;
    setServices(chosen);

    try {
        c = std::make_unique<Configuration>();
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
    }
    setupUi(this);
}

// --- construction and layout ----------------------------------------------------------------

void UcChatBotView::setupUi(QWidget *Form)
{
    // The order of creation matters in this method. ensureWelcome runs part way through and
    // reaches resizeObjects, which moves the input line, both small buttons and the button frame,
    // so all of these have to exist by then.
    form = Form;
    Form->setObjectName(QStringLiteral("Form"));
    const QSizePolicy P = policyP();

    frame_sagMenuParent = new QFrame(Form);
    frame_sagMenuParent->setObjectName(QStringLiteral("FrameSagMenuParent"));
    frame_sagMenuParent->setSizePolicy(P);
    // Equal minimum and maximum fix the panel at 335 wide. The hard-coded 317 and 307 widths in
    // resizeObjects are chosen within that width and would have to change with it.
    frame_sagMenuParent->setMinimumSize(335, 0);
    frame_sagMenuParent->setMaximumSize(335, 16777215);
    frame_sagMenuParent->setFrameShape(QFrame::StyledPanel);
    frame_sagMenuParent->setFrameShadow(QFrame::Raised);

    frame_robotImage = new QFrame(frame_sagMenuParent);
    frame_robotImage->setObjectName(QStringLiteral("FrameRobotImage"));
    frame_robotImage->setFixedHeight(70);
    frame_robotImage->setFrameShape(QFrame::StyledPanel);
    frame_robotImage->setFrameShadow(QFrame::Raised);

    label_robot = new QLabel(frame_robotImage);
    label_robot->setStyleSheet(QStringLiteral("image: url(:/icon/images/robot.png);"));
    answertime = 3;
    robottimer = new QTimer(this);
    connect(robottimer, &QTimer::timeout, this, [this] { guarded("timerTimeout", [this] { timerTimeout(); }); });
    label_robot->setObjectName(QStringLiteral("LabelRobot"));
    label_robot->setGeometry(0, 0, 108, 70);

    icon = QIcon();
    icon.addFile(QStringLiteral(":/icon/images/chatnext.png"), QSize(), QIcon::Normal, QIcon::Off);
    pushButton_close = new QPushButton(frame_robotImage);
    pushButton_close->setObjectName(QStringLiteral("PushButtonFolding"));
    pushButton_close->setGeometry(250, 0, 91, 71);
    pushButton_close->setCursor(Qt::PointingHandCursor);
    pushButton_close->setText(QString());
    pushButton_close->setIcon(icon);
    pushButton_close->setIconSize(QSize(60, 45));
    connect(pushButton_close, &QPushButton::clicked, this, [this] { guarded("closeForm", [this] { closeForm(); }); });

    // This frame has no layout of its own: its children are placed by coordinates, and
    // resizeObjects moves them whenever the row of answer buttons appears, changes or goes.
    frame_lineEdit = new QFrame(frame_sagMenuParent);
    frame_lineEdit->setObjectName(QStringLiteral("FrameLineEdit"));
    frame_lineEdit->setFrameShape(QFrame::StyledPanel);
    frame_lineEdit->setFrameShadow(QFrame::Raised);
    frame_lineEdit->setMinimumWidth(130);
    frame_lineEdit->setMinimumHeight(70);

    frame_userButton = new QFrame(frame_lineEdit);
    frame_userButton->setObjectName(QStringLiteral("FrameUserButton"));
    frame_userButton->setContentsMargins(0, 0, 0, 0);
    frame_userButton->setFrameShape(QFrame::StyledPanel);
    frame_userButton->setFrameShadow(QFrame::Raised);
    // Stays hidden until AddUserHelpButton has buttons to show in it.
    frame_userButton->hide();
    VBoxUserButtons = new QVBoxLayout(frame_userButton);
    VBoxUserButtons->setContentsMargins(0, 0, 0, 0);

    lineEdit_sendMessage = new QLineEdit(frame_lineEdit);
    lineEdit_sendMessage->setObjectName(QStringLiteral("LineEditSendMessage"));
    lineEdit_sendMessage->setGeometry(5, 45, 307, 55);
    lineEdit_sendMessage->setSizePolicy(P);
    lineEdit_sendMessage->setMaximumSize(16777215, 16777215);
    lineEdit_sendMessage->setCursor(Qt::ArrowCursor);
    lineEdit_sendMessage->setEchoMode(QLineEdit::Normal);
    lineEdit_sendMessage->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    connect(lineEdit_sendMessage, &QLineEdit::returnPressed, this,
            [this] { guarded("enterSendAndReceive", [this] { enterSendAndReceive(); }); });
    lineEdit_sendMessage->setEnabled(true);
    lineEdit_sendMessage->setFocus();
    lineEdit_sendMessage->setFont(getfont());
    lineEdit_sendMessage->setPlaceholderText(QStringLiteral("Bir mesaj giriniz..."));

    icon = QIcon();
    icon.addFile(QStringLiteral(":/icon/images/happy.png"), QSize(), QIcon::Normal, QIcon::Off);
    pushButton_smile = new QPushButton(frame_lineEdit);
    pushButton_smile->setObjectName(QStringLiteral("PushButtonSmile"));
    pushButton_smile->setGeometry(0, 3, 60, 60);
    pushButton_smile->setCursor(Qt::PointingHandCursor);
    pushButton_smile->setText(QString());
    pushButton_smile->setIcon(icon);
    pushButton_smile->setIconSize(QSize(45, 45));
    connect(pushButton_smile, &QPushButton::clicked, this,
            [this] { guarded("btnSmileClicked", [this] { btnSmileClicked(); }); });

    frame_pushButton_trush = new QFrame(frame_lineEdit);
    frame_pushButton_trush->setGeometry(260, 0, 60, 60);
    trush_icon = QIcon();
    trush_icon.addFile(QStringLiteral(":/icon/images/trash.png"), QSize(), QIcon::Normal, QIcon::Off);
    pushButton_trush = new QPushButton(frame_pushButton_trush);
    pushButton_trush->setObjectName(QStringLiteral("PushButtonTrush"));
    pushButton_trush->setFixedWidth(37);
    pushButton_trush->setFixedHeight(37);
    pushButton_trush->setCursor(Qt::PointingHandCursor);
    pushButton_trush->setText(QString());
    pushButton_trush->setIcon(trush_icon);
    pushButton_trush->setIconSize(QSize(37, 37));
    connect(pushButton_trush, &QPushButton::clicked, this,
            [this] { guarded("btnTrushClicked", [this] { btnTrushClicked(); }); });

    textEdit_message = new QTextBrowser(frame_sagMenuParent);
    transcript::installBalloons(textEdit_message);
    textEdit_message->setObjectName(QStringLiteral("TextEditMessage"));
    textEdit_message->setSizePolicy(P);
    textEdit_message->setMinimumSize(300, 200);

    // A host that sets welcomeWhenUsed puts off the greeting, and with it the loading of the chat
    // data, until the panel is unfolded or a message is made. Otherwise both happen here, during
    // construction.
    if (!m_host.welcomeWhenUsed)
        ensureWelcome();

    textEdit_message->setFont(getfont());
    textEdit_message->setReadOnly(true);
    // With link opening off, a click on an anchor only emits anchorClicked, and HelpLinkClicked
    // decides what happens. If QTextBrowser followed links itself, it would replace the transcript
    // with the linked page.
    textEdit_message->setOpenLinks(false);
    textEdit_message->setOpenExternalLinks(false);
    connect(textEdit_message, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &url) { guarded("HelpLinkClicked", [this, url] { HelpLinkClicked(url); }); });

    // Created without a parent; gridLayout_2 takes ownership when the layout is added to it at the
    // end. The three widgets stack from top to bottom: robot header, transcript, input row.
    verticalLayout_sagMenu = new QVBoxLayout();
    verticalLayout_sagMenu->setObjectName(QStringLiteral("verticalLayout_sagMenu"));
    verticalLayout_sagMenu->addWidget(frame_robotImage);
    verticalLayout_sagMenu->addWidget(textEdit_message);
    verticalLayout_sagMenu->addWidget(frame_lineEdit);

    gridLayout = new QGridLayout(Form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(frame_sagMenuParent, 0, 0, 1, 1);

    gridLayout_2 = new QGridLayout(frame_sagMenuParent);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->addLayout(verticalLayout_sagMenu, 0, 0, 1, 1);
}

// Loads the chat data and appends the greeting, once for each view. It is called from every entry
// point that may be the first to write to the transcript, so the greeting stays on top, and it
// does nothing before the transcript exists.
void UcChatBotView::ensureWelcome()
{
    if (m_welcomed || !textEdit_message)
        return;
    // Set before the greeting is made, because robotBalloonMessage and appendNote both call
    // ensureWelcome again. With the flag set afterwards, those calls would recurse without end.
    m_welcomed = true;
    const bool dataRead = chat::ensureChatData().ok;
    // A failed balloon leaves an empty paragraph.
    transcript::append(textEdit_message,
                       robotBalloonMessage({chat::staticMessage(QStringLiteral("startMessage")), std::nullopt, false})
                           .value_or(QString()));
    log_mesaj_ekle(QString(), robot_message);
    // Without its database the assistant can only greet: say so once, not answer wrongly unseen.
    if (!dataRead)
        sayOnce(QStringLiteral("chat-data"),
                QStringLiteral("Sohbet yardımcısının verileri yüklenemedi (%1). Sorularınızı şu an yanıtlayamıyorum.")
                    .arg(QStringLiteral("Config/chatbot-database.db")));
}

// Toggles the panel and returns its new state: false after folding, true after unfolding. Folding
// shows the host's label, if there is one, with the robot picture at a third of its size;
// unfolding does not hide that label here.
bool UcChatBotView::closeForm()
{
    // Folded means explicitly hidden, so the answer holds while the window itself is hidden too.
    if (!form->isHidden()) {
        form->hide();
        if (QLabel *fold = m_host.foldLabel ? m_host.foldLabel() : nullptr) {
            const QPixmap robot(QStringLiteral(":/icon/images/robot-rotate.png"));
            fold->setPixmap(robot.scaled(robot.width() / 3, robot.height() / 3));
            fold->setAlignment(Qt::AlignTop);
            fold->show();
        }
        return false;
    }
    // Runs before the panel is shown, so a greeting that was put off is already there when the
    // panel appears.
    ensureWelcome();
    form->show();
    return true;
}

QFont UcChatBotView::getfont() const
{
    return fontFromSettings();
}

QString UcChatBotView::currentTime() const
{
    // Asks the replaceable clock, so a fixed now gives repeatable balloons. The format is 24-hour
    // with leading zeros: five past nine in the morning is 09:05.
    return m_services.now().toString(QStringLiteral("HH:mm"));
}

// Joins the strings as they are, here and in balloonTemplate, which appends the file name. The
// configured path must therefore bring its own separators. Settings that cannot be read throw, and
// balloonTemplate catches that.
QString UcChatBotView::initHtmlChatbotPaht() const
{
    Configuration settings;
    return settings.getHomeDir() + settings.getHtmlChatbotPath(QStringLiteral("html_chatbot"));
}

// Same plain joining as initHtmlChatbotPaht. The exception for unreadable settings is left to
// get_emoji_codes to catch.
QString UcChatBotView::initDataPaht() const
{
    Configuration settings;
    return settings.getHomeDir() + settings.getDataDirPath(QStringLiteral("data_directory"));
}

void UcChatBotView::showUserMessage(const QString &message)
{
    // Through a copy of the view's cursor: QTextEdit::setAlignment hands the cursor back to the
    // view, which lays out the whole transcript to keep it in sight.
    QTextCursor cursor = textEdit_message->textCursor();
    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    cursor.mergeBlockFormat(left);
    transcript::append(textEdit_message, message);
}

// Switches the input line and its two small buttons together. Answer buttons are not touched.
// While the line is disabled, focusInput leaves the focus where it is.
void UcChatBotView::setChatbotEnable(bool boolValue)
{
    lineEdit_sendMessage->setEnabled(boolValue);
    pushButton_smile->setEnabled(boolValue);
    pushButton_trush->setEnabled(boolValue);
}

void UcChatBotView::btnTrushClicked()
{
    trushPopupDialog();
}

// Turns a clicked link into a modal help dialog in three steps: find the help folder, resolve the
// link against it, then ask WebPages for the page. A link that does not resolve ends as a red note
// in the transcript; with no WebPages available the click does nothing.
void UcChatBotView::HelpLinkClicked(const QUrl &event)
{
    QString helpFolder;
    try {
        Configuration settings;
        helpFolder = settings.getHomeDir() + settings.getHtmlHelpPath(QStringLiteral("html_help_path"));
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        // Without settings the help folder is taken from beside the program, so links keep
        // working.
        helpFolder = programfolder::path() + QStringLiteral("/Data/HtmlHelpFiles/");
    }
    // A link names a topic of the left menu by its title, or a page of the help folder (with its
    // anchor) directly; either way only a page inside the help folder is opened.
    const QString name = event.path(QUrl::FullyDecoded);
    std::optional<QString> titled;
    if (event.scheme().isEmpty() && event.host().isEmpty())
        titled = treehelp::getKey(name);
    QUrl link = event;
    // A known title is replaced by the page path it stands for, so that both kinds of link pass
    // the same folder check. DecodedMode takes the path literally: a percent sign in a file name
    // stays one and does not start an escape.
    if (titled) {
        link = QUrl();
        link.setPath(*titled, QUrl::DecodedMode);
    }
    const balloontext::HelpTarget target = balloontext::resolveHelpLink(link, helpFolder);
    if (!target.ok) {
        appendNote(target.error);
        return;
    }
    WebPages *pages = webpages::get();
    if (!pages)
        return;
    std::unique_ptr<QDialog> dialog;
    try {
        // Both calls come after the check above. A title is opened by its name, any other link by
        // the reference that resolveHelpLink returned, not by the URL as it was clicked.
        dialog = titled ? pages->helpPageDialog(name) : pages->helpPageDialogForReference(target.reference);
    } catch (const std::exception &e) {
        appendNote(QStringLiteral("Yardım sayfası açılamadı: %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    // Takes over the view's own window flags without the context-help button. The dialog is owned
    // by the local pointer, so it is destroyed as soon as execHelpDialog returns; a replacement
    // service must not keep it.
    dialog->setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog->setMinimumSize(800, 500);
    dialog->setMaximumSize(16777215, 16777215);
    m_services.execHelpDialog(dialog.get());
}

// --- balloons -------------------------------------------------------------------------------

void UcChatBotView::appendNote(const QString &text, const char *file, int line)
{
    ensureWelcome();
    failure::report(file, line, text);
    if (textEdit_message)
        transcript::append(textEdit_message, QStringLiteral("<p style=\"color:#cf222e;\">%1</p>").arg(control(text)));
}

// Shows a note the first time its key is seen. The key is recorded before the note is written, and
// emptying the transcript does not forget it, so a fault that returns with every balloon leaves
// one note.
void UcChatBotView::sayOnce(const QString &key, const QString &text, const char *file, int line)
{
    if (m_said.contains(key))
        return;
    m_said.insert(key);
    appendNote(text, file, line);
}

// Reads the template from disk for every balloon, so an edited file takes effect at once. There
// are two fallbacks: unreadable settings lead to the folder beside the program, and a file that
// cannot be opened leads to builtinTemplate.
QString UcChatBotView::balloonTemplate(const QString &fileName)
{
    QString path;
    try {
        path = initHtmlChatbotPaht() + fileName;
    } catch (const std::exception &e) {
        // Every balloon asks again: reported once.
        if (!m_said.contains(QStringLiteral("template-folder"))) {
            m_said.insert(QStringLiteral("template-folder"));
            TALVO_REPORT(e);
        }
        path = programfolder::path() + QStringLiteral("/Data/HtmlChatbot/") + fileName;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        sayOnce(QStringLiteral("template:") + fileName,
                QStringLiteral("Sohbet balonu şablonu bulunamadı: %1. Yerleşik balon kullanılıyor.").arg(path));
        return builtinTemplate(fileName);
    }
    return balloontext::decodeDroppingBadBytes(file.readAll());
}

// Puts the text in place of {0} and the time in place of {1}. The text goes in as given, so the
// caller has to escape it first. A template that cannot be formatted is replaced by the built-in
// one, filled with the same values.
QString UcChatBotView::fillBalloon(const QString &fileName, const QString &text)
{
    const QString tmpl = balloonTemplate(fileName);
    const QStringList values{text, currentTime()};
    try {
        return balloontext::formatTemplate(tmpl, values);
    } catch (const balloontext::TemplateError &e) {
        // Every balloon meets a broken template again: said once.
        const QString key = QStringLiteral("template-bad:") + fileName;
        // Tested before sayOnce, which records the key: the other way round the detailed report
        // would be skipped even the first time.
        if (!m_said.contains(key))
            TALVO_REPORT(e);
        sayOnce(key,
                QStringLiteral("Sohbet balonu şablonu bozuk (%1: %2). Yerleşik balon kullanılıyor.")
                    .arg(fileName, e.message()));
        return balloontext::formatTemplate(builtinTemplate(fileName), values);
    }
}

QString UcChatBotView::htmlCharacterControl(const QString &words, bool isUser)
{
    return balloontext::htmlCharacterControl(words, isUser);
}

QString UcChatBotView::control(const QString &text)
{
    return balloontext::control(text);
}

// Handles Enter in the input line. A typed yes or no can answer an open error question; any other
// text becomes a user balloon followed by a delayed robot balloon. An empty line, or a user
// balloon that fails, goes straight to finishSending.
void UcChatBotView::enterSendAndReceive()
{
    // The answer to the last message is still coming: the line keeps it until then.
    if (m_replyPending)
        return;
    const QString mes = lineEdit_sendMessage->text();
    // Turkish folding: "HAYIR" is "hayır", not "hayir".
    const QString lower = chat::to_lower(mes);
    // 139 is the packed height createUserButton computes for a single line of short buttons, such
    // as Evet and Hayır. With a taller row, or with no error buttons, the same word is sent as an
    // ordinary message. The comparison ignores case, but errorButtonClicked receives the text as
    // typed.
    if (m_packedHeight == 139 && !errorButtons.isEmpty()
        && (lower == QLatin1String("evet") || lower == QStringLiteral("hayır"))) {
        errorButtonClicked(mes);
    } else {
        const std::optional<QString> message = userBalloonMessage();
        if (message && !message->isEmpty()) {
            showUserMessage(*message);
            // The assistant's pause before it answers is a timer: the window answers meanwhile,
            // and the input line keeps the message the answer reads until it comes.
            m_replyPending = true;
            lineEdit_sendMessage->setReadOnly(true);
            m_services.singleShot(kReplyPauseMs, [this] {
                // Both locks are lifted before the answer is built, so a failure there cannot
                // leave the input line read-only for good.
                m_replyPending = false;
                lineEdit_sendMessage->setReadOnly(false);
                // A timer runs this after the slot has returned, outside its guarded call, so it
                // needs its own catch. A failure still goes on to finishSending, which clears the
                // line and writes the log.
                try {
                    transcript::append(textEdit_message, QStringLiteral("\n"));
                    transcript::append(textEdit_message, robotBalloonMessage().value_or(QString()));
                    transcript::append(textEdit_message, QStringLiteral("\n"));
                } catch (const std::exception &e) {
                    TALVO_REPORT(e);
                }
                finishSending();
            });
            // The timer callback calls finishSending itself. Falling through to the call below
            // would clear the line before the answer has read it.
            return;
        }
    }
    finishSending();
}

// Ends an exchange: clears the line, scrolls the transcript to its end, logs both texts and
// returns the focus.
void UcChatBotView::finishSending()
{
    textEdit_message->setReadOnly(true);
    // robotBalloonMessage reads the question from this line, so it is cleared afterwards. Cleared
    // earlier, the question would count as empty and be answered with the start message.
    lineEdit_sendMessage->clear();
    textEdit_message->setCursor(Qt::PointingHandCursor);
    textEdit_message->moveCursor(QTextCursor::End);
    log_mesaj_ekle(user_message, robot_message);
    // External links stay closed: a link in the transcript opens only a help page.
    focusInput();
}

// Makes the balloon for the given text, as a button click does, or for the input line when none is
// given. It stores the text in user_message and returns the HTML without appending it. Empty text
// and a failure both give nullopt.
std::optional<QString> UcChatBotView::userBalloonMessage(const std::optional<QString> &userMessage)
{
    ensureWelcome();
    try {
        user_message = userMessage ? *userMessage : lineEdit_sendMessage->text();
        if (user_message.isEmpty())
            return std::nullopt;
        user_message = chat::replaceToEmoji(user_message);
        // The balloon shows everything the learner typed as text, never as markup; the
        // conversation keeps (and the chat log writes) the text with its "<" escaped only.
        const QString shown = control(user_message);
        // Done after shown has been made from the unescaped text. In the other order the balloon's
        // text would be escaped twice, and a typed "<" would appear as its entity.
        user_message = htmlCharacterControl(user_message, true);
        return fillBalloon(QStringLiteral("ballon_user.html"), shown);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        return std::nullopt;
    }
}

std::optional<QString> UcChatBotView::robotBalloonMessage()
{
    return robotBalloonMessage(RobotBalloon());
}

// Chooses the answer from four sources, in this order: a ready message, a clicked option of the
// running dialog, the start message for an empty line, or the typed question. It also rebuilds or
// hides the answer buttons, then returns the HTML for the caller to append. On failure it reports
// and returns nullopt.
std::optional<QString> UcChatBotView::robotBalloonMessage(const RobotBalloon &args)
{
    ensureWelcome();
    try {
        // Options of the previous step end here, before a new answer is known. A ready message
        // sets none, so it hides the row unless errorButtons asks for yes and no.
        answerButton.reset();
        robot_message.clear();
        if (args.message) {
            robot_message = *args.message;
        } else {
            const QString typed = lineEdit_sendMessage->text();
            if (args.ButtonIndex) {
                // A pointer into robot_answer, not a copy, so whatever step buttonAnswer takes is
                // still there at the next click. If the last answer came from the engine there is
                // no dialog in it, and the click is an error.
                auto *nav = std::get_if<chat::ChatbotAnswer>(&robot_answer);
                if (!nav)
                    throw chat::ChatError(QStringLiteral("no dialog to follow"));
                robot_message = nav->buttonAnswer(*args.ButtonIndex)
                                    .value_or(chat::staticMessage(QStringLiteral("dialogEndMessage")));
                answerButton = nav->robotButtonOptions();
            } else if (typed.isEmpty()) {
                robot_message = chat::staticMessage(QStringLiteral("startMessage"));
            } else {
                // Dialogs come first and the engine answers only what no dialog matches. The one
                // that answered is kept in robot_answer, and later button clicks depend on its
                // type.
                chat::ChatbotAnswer nav(typed);
                // A step whose text is empty is still a dialog; only none means there is none.
                const std::optional<QString> step = nav.robotBalloonMessage();
                if (!step) {
                    chat::ChatbotEngine engine(typed);
                    robot_message = engine.robotBalloonMessage();
                    robot_answer = engine;
                } else {
                    robot_message = *step;
                    answerButton = nav.robotButtonOptions();
                    robot_answer = nav;
                }
            }
        }
        if (args.errorButtons)
            AddUserHelpButton(QStringList{QStringLiteral("Evet"), QStringLiteral("Hayır")}, true);
        else
            AddUserHelpButton(answerButton ? std::optional<QStringList>(answerButton->keys()) : std::nullopt);
        // Runs after the buttons are made and changes robot_message itself, so both the balloon
        // and the log receive the converted text.
        robot_message = htmlCharacterControl(robot_message);
        const QString balloon = fillBalloon(QStringLiteral("ballon_robot.html"), robot_message);
        textEdit_message->verticalScrollBar()->setValue(textEdit_message->verticalScrollBar()->maximum());
        // This one text makes no sound; every other robot balloon plays the notification.
        if (robot_message != QStringLiteral("Nasıl yardımcı olabilirim?"))
            m_services.playSound(programfolder::path() + QStringLiteral("/Data/Sounds/notification.mp3"));
        return balloon;
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        return std::nullopt;
    }
}

// No list hides the row and shrinks the input area to 70. An empty list is not the same: it still
// opens a row, with the height of one line and no button in it.
void UcChatBotView::AddUserHelpButton(const std::optional<QStringList> &answerButton, bool errorButtons)
{
    if (answerButton) {
        createUserButton(balloontext::sortByLength(*answerButton), errorButtons);
        frame_userButton->show();
    } else {
        ++m_rowGeneration; // the hidden row can no longer answer
        resizeObjects(70);
        frame_userButton->hide();
    }
}

// --- emoji picker ---------------------------------------------------------------------------

void UcChatBotView::btnSmileClicked()
{
    emojiPopupDialog();
}

void UcChatBotView::emojiPopupDialog()
{
    // Assigning a new dialog destroys the one from the last opening together with its widgets;
    // until then a closed popup stays in memory. The raw pointers set below point into the newest
    // popup.
    smileWindow = std::make_unique<QDialog>(nullptr);
    smileWindow->setWindowFlags(Qt::FramelessWindowHint | Qt::Popup);
    smileWindow->setMinimumSize(270, 380);
    smileWindow->setMaximumSize(270, 380);
    smileWindow->setWindowTitle(QStringLiteral("Emojiler"));
    smileWindow->setWindowIcon(QIcon(QStringLiteral(":/icon/images/smile.png")));

    // This layout, the scroll area and the buttons have no parent yet. They get one when they are
    // placed in a layout or area that belongs to the dialog, which is why the early return also
    // sets the layout.
    smileNewLayout = new QHBoxLayout();
    scrollArea = new QScrollArea();
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    gridLayoutEmoji = new QGridLayout(scrollAreaWidgetContents);
    scrollArea->setWidget(scrollAreaWidgetContents);
    smileNewLayout->addWidget(scrollArea);

    font = QFont();
    font.setPointSize(13);

    const std::optional<QStringList> emoji = get_emoji_codes();
    if (!emoji) {
        smileWindow->setLayout(smileNewLayout); // the layout goes with the unshown popup
        return;
    }
    item = 0;
    // Five columns and 24 rows show at most 120 emojis; further entries are left out. When a
    // shorter list runs out, the break ends the current row and the remaining rows do nothing.
    for (int row = 0; row < 24; ++row) {
        for (int column = 0; column < 5; ++column) {
            if (item >= emoji->size())
                break;
            // A copy for the click handler to capture, since the list is gone once this method
            // returns.
            const QString e = emoji->at(item);
            emojiButton = new QPushButton(e);
            emojiButton->setMinimumWidth(30);
            emojiButton->setMinimumHeight(30);
            gridLayoutEmoji->addWidget(emojiButton, row, column);
            emojiButton->setFont(font);
            connect(emojiButton, &QPushButton::clicked, this,
                    [this, e] { guarded("clickeEmojiPushButton", [this, e] { clickeEmojiPushButton(e); }); });
            ++item;
        }
    }
    smileWindow->setLayout(smileNewLayout);

    QWidget *w = mainWindow ? mainWindow.data() : window();
    // Places the popup over the panel at the window's right edge. For a window at 100, 50 of 1200
    // by 900 and a view 335 wide, x is 100 + 1200 - 335 + 10 = 975 and y is 50 + 900 - 2 * 380 + 5
    // * 60 = 490.
    smileWindow->move(w->x() + w->width() - width() + 10,
                      w->y() + w->height() - 2 * smileWindow->height() + 5 * pushButton_smile->height());
    // The popup runs an event loop: the panel is found again after it.
    const QPointer<QLineEdit> input(lineEdit_sendMessage);
    m_services.execPopup(smileWindow.get());
    if (input)
        input->setFocus();
}

// Returns nullopt for each of three failures: no data folder, no readable file, or a file that
// does not parse. Each has its own key for sayOnce, and two of them include the path, so a
// different path is reported again.
std::optional<QStringList> UcChatBotView::get_emoji_codes()
{
    QString path;
    try {
        path = initDataPaht() + QStringLiteral("emoji.txt");
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        sayOnce(QStringLiteral("emoji-folder"),
                QStringLiteral("Emoji listesinin klasörü bulunamadı: %1").arg(QString::fromUtf8(e.what())));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        sayOnce(QStringLiteral("emoji:") + path, QStringLiteral("Emoji listesi bulunamadı: %1").arg(path));
        return std::nullopt;
    }
    const balloontext::EmojiList list = balloontext::parseEmojiList(file.readAll());
    if (!list.ok) {
        sayOnce(QStringLiteral("emoji-bad:") + path,
                QStringLiteral("Emoji listesi okunamadı (%1): %2").arg(path, list.error));
        return std::nullopt;
    }
    return list.emoji;
}

// Leaves the popup open, so several emojis can be picked in turn. They are joined to existing text
// with one space: "merhaba" becomes "merhaba" plus a space and the emoji.
void UcChatBotView::clickeEmojiPushButton(const QString &emoji)
{
    if (lineEdit_sendMessage->text().isEmpty())
        lineEdit_sendMessage->setText(emoji);
    else
        lineEdit_sendMessage->setText(lineEdit_sendMessage->text() + QLatin1Char(' ') + emoji);
}

// --- answer buttons and sizing --------------------------------------------------------------

void UcChatBotView::createUserButton(const QStringList &buttonTextList, bool errorButtons)
{
    const QFont buttonFont = fontFromSettings();
    clearVerticalBoxLayout();
    const int row = ++m_rowGeneration;

    sagmenuHBox1 = new QHBoxLayout();
    sagmenuHBox1->setContentsMargins(0, 0, 0, 0);
    VBoxUserButtons->addLayout(sagmenuHBox1);
    QHBoxLayout *activeLine = sagmenuHBox1;
    // Keeps each line's buttons in a list of their own, so that fitButtonRows can measure line by
    // line.
    QList<ButtonRow> rows{ButtonRow{sagmenuHBox1, {}}};
    // The first line starts its count at 1 and later ones at 0, so the first takes three buttons
    // and the others four. The count also has to exceed 1 before a break, which keeps an empty
    // first line from being skipped.
    int activeLineButtonCount = 1;
    int lineLetterCapacity = 37;
    int totalLineCount = 1;
    int doubleLineCount = 0;

    for (int i = 0; i < buttonTextList.size(); ++i) {
        const QString buttonText = buttonTextList.at(i);
        const int length = pystr::length(buttonText);
        // A new line starts when the text exceeds the letters left, the line is full, or the text
        // is fixedBtnTxt; noFixedBtnTxt stays on the current line, so the pair shares one. With
        // texts of 10, 12 and 20 letters, 37 falls to 27 and then 15, so the third text moves to a
        // second line.
        if ((length > lineLetterCapacity || activeLineButtonCount > 3 || buttonText == fixedBtnTxt)
            && buttonText != noFixedBtnTxt && activeLineButtonCount > 1) {
            lineLetterCapacity = 37;
            activeLineButtonCount = 0;
            sagmenuHBox = new QHBoxLayout();
            sagmenuHBox->setContentsMargins(0, 0, 0, 0);
            activeLine = sagmenuHBox;
            VBoxUserButtons->addLayout(sagmenuHBox);
            rows.append(ButtonRow{sagmenuHBox, {}});
            ++totalLineCount;
        }
        // The view is only the first parent: adding the button to a line's layout moves it into
        // frame_userButton, which owns that layout.
        auto *button = new QPushButton(this);
        button->setProperty(kRowProperty, row);
        (errorButtons ? this->errorButtons : chatButtons)[i] = button;
        button->setCursor(Qt::PointingHandCursor);
        button->setObjectName(QStringLiteral("chatButton"));
        button->setFont(buttonFont);
        // A text above 37 letters cannot fit a line even alone, so it gets the tall, wrapping
        // form. It also takes the remaining capacity below zero, which pushes a following text
        // towards a new line.
        if (length > 37) {
            makeTallButton(button, buttonText, buttonFont);
            ++doubleLineCount;
        } else {
            button->setText(buttonText);
            button->setFixedHeight(35);
        }
        lineLetterCapacity -= length;
        ++activeLineButtonCount;
        activeLine->addWidget(button);
        rows.last().buttons.append(button);
        // The caption is captured here because a tall button's own text is empty; its words are in
        // the label. The row number is captured too, since m_rowGeneration may have moved on by
        // the time of the click.
        connect(button, &QPushButton::clicked, this, [this, buttonText, row, errorButtons] {
            // A click that reaches a button of a replaced row is stale: that question is over.
            if (row != m_rowGeneration)
                return;
            guarded(errorButtons ? "errorButtonClicked" : "chatButtonClicked", [&] {
                if (errorButtons)
                    errorButtonClicked(buttonText);
                else
                    chatButtonClicked(buttonText);
            });
        });
    }
    // One line of short buttons gives (1 - 0 + 1.5) * 34 + (0 + 1) * 54 = 139, the value
    // enterSendAndReceive looks for. A second short line makes it 173, while one tall button on a
    // single line makes it 159, 20 more than a short one.
    const double packed = (totalLineCount - doubleLineCount + 1.5) * 34 + (doubleLineCount + 1) * 54;
    // resizeObjects also stores the height it is given in m_packedHeight, so the packed value has
    // to be written after this call, not before.
    resizeObjects(packed + fitButtonRows(rows, buttonFont));
    // A typed "evet" / "hayır" answers a row of one line of short buttons as the rows are packed
    // by their letters; a text wrapped for the font does not change that.
    m_packedHeight = packed;
    frame_lineEdit->hide();
    frame_lineEdit->show();
    textEdit_message->setCursor(Qt::PointingHandCursor);
    textEdit_message->moveCursor(QTextCursor::End);
}

// The probe takes the view as parent and the chat button's object name so that the same style
// rules reach it, and it is destroyed on return without being shown. What the size hint has beyond
// the text is split in two, an odd pixel going right or bottom: 25 becomes 12 and 13.
QMargins UcChatBotView::buttonTextMargins(const QFont &font)
{
    // What a chat button adds around its text (style padding, border, frame), measured on a probe
    // long enough for no minimum width to come into play.
    QPushButton probe(this);
    probe.setObjectName(QStringLiteral("chatButton"));
    probe.setFont(font);
    const QString text = fixedBtnTxt + QLatin1Char(' ') + noFixedBtnTxt;
    probe.setText(text);
    probe.ensurePolished();
    const QFontMetrics fm(font);
    const QSize hint = probe.sizeHint();
    const int h = qMax(0, hint.width() - fm.horizontalAdvance(text));
    const int v = qMax(0, hint.height() - fm.height());
    return QMargins(h / 2, v / 2, h - h / 2, v - v / 2);
}

// Moves the text from the button into a wrapping label, as QPushButton does not wrap its caption.
// The label's object name doubles as the mark by which fitButtonRows recognises a tall button. The
// 52 is a starting height that fitButtonRows may raise.
void UcChatBotView::makeTallButton(QPushButton *button, const QString &text, const QFont &font)
{
    button->setText(QString());
    button->setFixedHeight(52);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *label = new QLabel(text, button);
    label->setObjectName(QStringLiteral("chatButtonLabel"));
    label->setWordWrap(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents); // the button takes hover and clicks
    // The label fills the button, so the whole width wraps the text.
    auto *layout = new QVBoxLayout(button);
    layout->setContentsMargins(buttonTextMargins(font));
    layout->addWidget(label);
}

// Checks each packed line against its real pixel width, wraps short buttons that do not fit, and
// raises tall ones to the height their text needs. Returns the pixels to add to the packed height,
// 0 when the packing by letters was enough.
int UcChatBotView::fitButtonRows(const QList<ButtonRow> &rows, const QFont &font)
{
    frame_userButton->ensurePolished();
    // The button area is 317 wide, but the input row that holds it may be narrower (the panel's
    // margins): only what both show counts.
    if (QLayout *top = layout())
        top->activate();
    int shown = 317;
    // 130 is the frame's minimum width, so a width not above it is not used as a measure and 317
    // stands. The right edge is inclusive in Qt, hence the + 1.
    if (frame_lineEdit->width() > 130)
        shown = qMin(shown, frame_lineEdit->contentsRect().right() + 1);
    const int available = shown - 2 * frame_userButton->frameWidth();
    const QMargins margins = buttonTextMargins(font);
    const auto isTall = [](QPushButton *b) { return b->findChild<QLabel *>(QStringLiteral("chatButtonLabel")) != nullptr; };
    const auto needed = [](QPushButton *b) {
        b->ensurePolished();
        return b->sizeHint().width();
    };
    int extra = 0;
    for (const ButtonRow &r : rows) {
        const int n = r.buttons.size();
        if (n == 0)
            continue;
        const int spacing = qMax(0, r.layout->spacing());
        // Room left for the buttons once the gaps between them are taken off. With 315 available,
        // two buttons and a spacing of 6, it is 309.
        const int room = available - spacing * (n - 1);
        bool hadTall = false;
        int shortWidth = 0;
        for (QPushButton *b : r.buttons) {
            if (isTall(b))
                hadTall = true;
            else
                shortWidth += needed(b);
        }
        // Texts that do not fit their share of the row wrap on a taller button instead of
        // being cut.
        bool wrapped = false;
        if (shortWidth > room) {
            // In a room of 309 the share is 154. Buttons needing 200 and 120 exceed the room
            // together, but only the first is over its share and wraps; the second keeps its
            // single line.
            const int share = room / n;
            for (QPushButton *b : r.buttons) {
                if (!isTall(b) && needed(b) > share) {
                    makeTallButton(b, b->text(), font);
                    wrapped = true;
                }
            }
        }
        // The height each wrapped text needs at the width its button gets.
        int shorts = 0;
        // Counted afresh, as the step above may have turned short buttons into tall ones. The tall
        // buttons divide what the short ones leave: 309 - 120 = 189 in that example, less the text
        // margins.
        int talls = 0;
        for (QPushButton *b : r.buttons) {
            if (isTall(b))
                ++talls;
            else
                shorts += needed(b);
        }
        int rowHeight = (hadTall || wrapped) ? 52 : 35;
        if (talls > 0) {
            // At least 1, so that short buttons filling the whole room cannot hand heightForWidth
            // a zero or negative width.
            const int width = qMax(1, (room - shorts) / talls - margins.left() - margins.right());
            for (QPushButton *b : r.buttons) {
                auto *label = b->findChild<QLabel *>(QStringLiteral("chatButtonLabel"));
                if (!label)
                    continue;
                const int height = label->heightForWidth(width) + margins.top() + margins.bottom();
                // A fixed height sets minimum and maximum alike, so maximumHeight reads the height
                // given earlier. Buttons are only raised here; text that fits within 52 changes
                // nothing.
                if (height > b->maximumHeight())
                    b->setFixedHeight(height);
                rowHeight = qMax(rowHeight, b->maximumHeight());
            }
        }
        // A line that already had a tall button carries these 20, the difference between 54 and
        // 34, in its packed height; adding them again would leave a gap.
        if (wrapped && !hadTall)
            extra += 20; // as much as a tall button adds to the rows
        extra += rowHeight - 52 > 0 ? rowHeight - 52 : 0;
    }
    return extra;
}

// Empties the button area from the front. For a nested line the layout item is the layout itself,
// so its buttons are taken out first: deleting a layout leaves its widgets alive, and they would
// stay behind in the frame.
void UcChatBotView::clearVerticalBoxLayout()
{
    while (VBoxUserButtons->count() > 0) {
        QLayoutItem *it = VBoxUserButtons->takeAt(0);
        if (QLayout *row = it->layout())
            clearHorizontalBoxLayout(row);
        if (QWidget *w = it->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete it;
    }
}

// takeAt hands over the item but not the widget, so the item is deleted here and the button is
// hidden at once and deleted later.
void UcChatBotView::clearHorizontalBoxLayout(QLayout *hbox)
{
    while (hbox->count() > 0) {
        QLayoutItem *it = hbox->takeAt(0);
        // Deferred: the button being clicked may be one of these.
        if (QWidget *w = it->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete it;
    }
}

// Tells whether a button still belongs to the row on display. Null gives false, and a button
// without the property counts as row 0.
bool UcChatBotView::isCurrentRow(const QPushButton *button) const
{
    return button && button->property(kRowProperty).toInt() == m_rowGeneration;
}

// Follows one option of the running dialog: shows the caption as the user's message, then the next
// step as the robot's. There is no pause here, and the input line keeps whatever was typed in it.
void UcChatBotView::chatButtonClicked(const QString &buttonText)
{
    if (!answerButton || !answerButton->contains(buttonText))
        return; // an option of an earlier step: nothing to follow
    // Read before the balloons are made, because robotBalloonMessage resets answerButton and fills
    // it with the options of the next step.
    const int number = answerButton->value(buttonText);
    showUserMessage(userBalloonMessage(buttonText).value_or(QString()));
    transcript::append(textEdit_message, QStringLiteral("\n"));
    transcript::append(textEdit_message, robotBalloonMessage({std::nullopt, number, false}).value_or(QString()));
    transcript::append(textEdit_message, QStringLiteral("\n"));
    textEdit_message->moveCursor(QTextCursor::End);
    log_mesaj_ekle(user_message, robot_message);
    focusInput();
}

void UcChatBotView::focusInput()
{
    // Showing a new row of buttons hides the input row for a moment, and a clicked button takes
    // the focus; the next question is typed into the input line all the same.
    if (lineEdit_sendMessage->isEnabled())
        lineEdit_sendMessage->setFocus(Qt::OtherFocusReason);
}

// Sets the input area's height and moves its children by hand. The bottom 70 hold the input line
// and the rest goes to the buttons: at 139 the button frame is 69 high and the line sits at 74, at
// 70 the frame has no height and the line sits at 5.
void UcChatBotView::resizeObjects(double height)
{
    // 70 means there is no button row, so an error question that was open ends here and a typed
    // yes or no becomes an ordinary message again.
    if (height == 70)
        errorButtons.clear();
    parentHeight = height;
    m_packedHeight = height;
    const int h = int(height);
    frame_userButton->setGeometry(0, 0, 317, h - 70);
    frame_lineEdit->setFixedHeight(h);
    lineEdit_sendMessage->setGeometry(5, int(height - 65), 307, 55);
    pushButton_smile->setGeometry(0, h - 67, 60, 60);
    frame_pushButton_trush->setGeometry(260, h - 56, 60, 60);
}

// Reapplies the transcript's width limits and scrolls to its end, so the latest balloon stays in
// sight after the panel changes size.
void UcChatBotView::resizeEvent(QResizeEvent *)
{
    textEdit_message->setMinimumSize(300, 200);
    textEdit_message->setMaximumSize(320, 16777215);
    textEdit_message->moveCursor(QTextCursor::End);
}

// --- clear-chat popup -----------------------------------------------------------------------

void UcChatBotView::trushPopupDialog()
{
    trushWindow = std::make_unique<QDialog>(nullptr);
    trushWindow->setWindowFlags(Qt::FramelessWindowHint | Qt::Popup);
    trushWindow->setMinimumSize(300, 100);
    trushWindow->setMaximumSize(270, 240);

    trushNewLayout = new QHBoxLayout();
    scrollArea = new QScrollArea();
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    gridLayoutTrush = new QGridLayout(scrollAreaWidgetContents);
    scrollArea->setWidget(scrollAreaWidgetContents);
    trushNewLayout->addWidget(scrollArea);

    font = QFont();
    font.setPointSize(13);

    int column = 0;
    // The caption is the only thing the click handler receives, so the first text must match the
    // comparison in trushButtonClicked letter for letter.
    for (const QString &t : {QStringLiteral("Sohbeti Sil"), QStringLiteral("Vazgeç")}) {
        trushButton = new QPushButton(t);
        trushButton->setObjectName(QStringLiteral("chatButton"));
        trushButton->setMinimumWidth(80);
        trushButton->setMinimumHeight(40);
        gridLayoutTrush->addWidget(trushButton, 0, column);
        trushButton->setFont(font);
        trushButton->setCursor(Qt::PointingHandCursor);
        connect(trushButton, &QPushButton::clicked, this,
                [this, t] { guarded("trushButtonClicked", [this, t] { trushButtonClicked(t); }); });
        ++column;
    }
    trushWindow->setLayout(trushNewLayout);

    QWidget *w = mainWindow ? mainWindow.data() : window();
    // Same placement rule as the emoji popup, with this dialog's own height in the sum.
    trushWindow->move(w->x() + w->width() - width() + 10,
                      w->y() + w->height() - 2 * trushWindow->height() + 5 * pushButton_smile->height());
    // The popup runs an event loop: the panel is found again after it.
    const QPointer<QLineEdit> input(lineEdit_sendMessage);
    m_services.execPopup(trushWindow.get());
    if (input)
        input->setFocus();
}

// Either button closes the popup, which ends the event loop started in trushPopupDialog; only the
// first one empties the transcript.
void UcChatBotView::trushButtonClicked(const QString &buttonText)
{
    if (buttonText == QLatin1String("Sohbeti Sil")) {
        // The greeting does not return, as m_welcomed stays set. The answer row goes with the text
        // it belonged to: the new row number makes its clicks stale, and a height of 70 ends an
        // open error question.
        textEdit_message->clear();
        ++m_rowGeneration;
        resizeObjects(70);
        frame_userButton->hide();
    }
    if (trushWindow)
        trushWindow->close();
}
