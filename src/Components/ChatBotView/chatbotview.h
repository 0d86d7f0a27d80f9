#pragma once

#include <QDateTime>
#include <QFont>
#include <QIcon>
#include <QMargins>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "buttonmap.h"
#include "chatbot_engine.h"
#include "chatbotanswer.h"
#include "checkError.h"
#include "configuration.h"
#include "diagnostic.h"
#include "fixcheck.h"

class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QMovie;
class QPushButton;
class QScrollArea;
class QTextBrowser;
class QTimer;
class QVBoxLayout;
class QsciScintilla;

// The chat assistant panel at the right edge of the main window: the transcript of balloons,
// the answer buttons, the input row with the emoji picker and the clear-chat popup, and the
// guided help with the errors of a run. GUI thread only; nothing it calls lets an exception
// reach the event loop.
class UcChatBotView : public QWidget
{
    Q_OBJECT
public:
    // What the panel reaches of the window that holds it; read at the moment of use.
    struct Host {
        std::function<QLabel *()> foldLabel; // the window's fold label (MainWindow::label_robot)
        // The panel starts folded: the welcome, and the chat tables it reads, wait until the
        // panel unfolds or speaks.
        bool welcomeWhenUsed = false;
    };
    // The waits, timers, sound, popups and help window, replaceable so that tests need no real
    // time, sound device or web view. Defaults: the real ones.
    struct Services {
        std::function<void(int ms)> sleep;                              // a pause of the GUI thread
        std::function<void(int ms)> processEvents;                      // events for at most ms
        std::function<void(int ms, std::function<void()>)> singleShot;  // bound to the panel's life
        std::function<void(const QString &path)> playSound;             // never waited for
        std::function<void(QDialog *popup)> execPopup;                  // runs a popup modally
        std::function<void(QDialog *dialog)> execHelpDialog;            // the help-page dialog, modally
        std::function<QDateTime()> now;                                 // the clock of the balloons
        // The fix-suggestion engine for line `line` of the run's text (a new checkError each time).
        std::function<FixSuggestion(const QStringList &text, int line)> suggestFix;
        // Whether `edit` (a line for line `line`, or the row's own proposal of another line or a
        // line put in) may be offered for the error of line `line`, whose finding is `finding`
        // (safeSuggestion, then the checker and a run as the learner would try it). Called off the
        // GUI thread: it must not touch widgets.
        std::function<bool(const QStringList &text, int line, const fixcheck::Edit &edit, const Diagnostic &finding)>
            checkSuggestion;
    };
    // One robot balloon's arguments, passed by name.
    struct RobotBalloon {
        std::optional<QString> message;  // a ready answer
        std::optional<int> ButtonIndex;  // the clicked option's number, from 1
        bool errorButtons = false;       // offer "Evet" / "Hayır" of the error help
    };

    static const QString fixedBtnTxt;   // "Hatalı Satırı Düzelt"
    static const QString noFixedBtnTxt; // "Hatalı Satırı Düzeltme"

    // The panel inside `window`; the host gives the fold label (the main window's label_robot).
    UcChatBotView(QWidget *window, Host host, Services services = {});
    ~UcChatBotView() override;

    // A suggestion keeps the learner's strings, numbers and names and what the line means, and
    // with it put in the program compiles under `interpreter` (compiled only, never run).
    static bool safeSuggestion(const QStringList &text, int line, const QString &suggestion,
                               const QString &interpreter);
    // What a line offered for `finding` on line `line` of the run's `text` is checked against:
    // the row's finding, its proposal and slip class, the run's facts, the language words.
    static fixcheck::Question checkQuestion(const QStringList &text, int line, const Diagnostic &finding);

    // Replaces the services (a function left empty keeps the current one).
    void setServices(const Services &services);

    // --- construction and layout ---
    void setupUi(QWidget *Form);
    bool closeForm();
    QFont getfont() const;
    QString currentTime() const;
    QString initHtmlChatbotPaht() const;
    QString initDataPaht() const;
    void showUserMessage(const QString &message);
    void setChatbotEnable(bool boolValue);
    void btnTrushClicked();
    void HelpLinkClicked(const QUrl &event);

    // --- conversation ---
    void enterSendAndReceive();
    std::optional<QString> userBalloonMessage(const std::optional<QString> &userMessage = std::nullopt);
    std::optional<QString> robotBalloonMessage(); // the answer to the input line
    std::optional<QString> robotBalloonMessage(const RobotBalloon &args);
    void AddUserHelpButton(const std::optional<QStringList> &answerButton, bool errorButtons = false);
    static QString htmlCharacterControl(const QString &words, bool isUser = false);

    // --- emoji picker ---
    void btnSmileClicked();
    void emojiPopupDialog();
    std::optional<QStringList> get_emoji_codes(); // nothing when the list cannot be built
    void clickeEmojiPushButton(const QString &emoji);

    // --- answer buttons and sizing ---
    void createUserButton(const QStringList &buttonTextList, bool errorButtons);
    void clearVerticalBoxLayout();
    void clearHorizontalBoxLayout(QLayout *hbox);
    void chatButtonClicked(const QString &buttonText);
    void resizeObjects(double parentHeight);

    // --- run-error help ---
    // Offers help with the errors of a run of `editor`, whose text was `text` (split at "\n").
    // Nothing when there is no error or the chat assistant is switched off; otherwise true when
    // it unfolded the folded panel.
    std::optional<bool> RunErrorMessage(const DiagnosticVector &runErrors, const QStringList &text,
                                        QsciScintilla *editor);
    void errorButtonClicked(const QString &buttonText);
    void robotProcess();
    void timerTimeout();
    void showRunErrorMessage();
    void ErrorButtonsClear(bool chatClear = false);
    // The main window's hand-over (chatbotAddErrorMessage): a blank paragraph, the offer for the
    // errors of `editor`'s run with its whole text split at "\n", the fold label hidden when the
    // panel unfolded, a blank paragraph. The result is RunErrorMessage's.
    std::optional<bool> offerRunErrorHelp(const DiagnosticVector &errors, QsciScintilla *editor);
    static QString control(const QString &text);

    // --- clear-chat popup ---
    void trushPopupDialog();
    void trushButtonClicked(const QString &buttonText);

    // --- state ---
    QPointer<QWidget> mainWindow;        // the window holding the panel (popups are placed by it)
    std::unique_ptr<Configuration> c;    // the panel's settings copy; none when unreadable
    QWidget *form = nullptr;             // the panel itself
    int answertime = 3;
    QTimer *robottimer = nullptr;
    QIcon icon;
    QIcon trush_icon;

    QString user_message;
    QString robot_message;
    std::optional<chat::ButtonMap> answerButton;
    std::variant<std::monostate, chat::ChatbotAnswer, chat::ChatbotEngine> robot_answer;

    QMap<int, QPointer<QPushButton>> chatButtons;
    QMap<int, QPointer<QPushButton>> errorButtons;
    double parentHeight = 70;

    // One run's walk through its errors. Each hand-over makes a new one, so that a run reporting
    // while an older walk waits (the countdown, a fix check) cannot change what the older one
    // holds; what comes back for an older walk is dropped.
    struct RunWalk {
        quint64 serial = 0;                  // 0: no run handed over yet
        QPointer<QsciScintilla> editor;      // the editor that ran; none once closed
        DiagnosticVector runErrors;          // the errors not yet explained
        QStringList text;                    // the editor text at the run, one element per line
        int line = 0;                        // the line of the error explained last (at first: the first error's)
        int errorNo = 1;                     // the number of the next explanation
        QString trueData;                    // the line offered, empty when none
        int fixLine = 0;                     // where it goes: the line it replaces (`line`, or the
        bool fixInsert = false;              // proposal's own), or with fixInsert, the line it goes before
        quint64 checking = 0;                // the fix check awaited for runErrors' front, 0: none
        bool over = false;                   // the learner ended the conversation
    };
    // The walk-through on show (an empty one before the first run).
    const RunWalk &walk() const { return *m_walk; }
    // Whether an explanation waits for its fix check.
    bool checkPending() const { return m_walk->checking != 0; }

    QPointer<QMovie> movie;

    // --- widgets ---
    QFrame *frame_sagMenuParent = nullptr;
    QFrame *frame_robotImage = nullptr;
    QLabel *label_robot = nullptr;
    QPushButton *pushButton_close = nullptr;
    QFrame *frame_lineEdit = nullptr;
    QFrame *frame_userButton = nullptr;
    QVBoxLayout *VBoxUserButtons = nullptr;
    QLineEdit *lineEdit_sendMessage = nullptr;
    QPushButton *pushButton_smile = nullptr;
    QFrame *frame_pushButton_trush = nullptr;
    QPushButton *pushButton_trush = nullptr;
    QTextBrowser *textEdit_message = nullptr;
    QVBoxLayout *verticalLayout_sagMenu = nullptr;
    QGridLayout *gridLayout = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QHBoxLayout *sagmenuHBox1 = nullptr;
    QHBoxLayout *sagmenuHBox = nullptr;

    // --- popups (rebuilt at each opening) ---
    std::unique_ptr<QDialog> smileWindow;
    std::unique_ptr<QDialog> trushWindow;
    QHBoxLayout *smileNewLayout = nullptr;
    QHBoxLayout *trushNewLayout = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QGridLayout *gridLayoutEmoji = nullptr;
    QGridLayout *gridLayoutTrush = nullptr;
    QFont font;
    int item = 0;
    QPushButton *emojiButton = nullptr;
    QPushButton *trushButton = nullptr;

    // A short note to the learner in the transcript (and on standard error), once per key.
    void sayOnce(const QString &key, const QString &text, const char *file = __builtin_FILE(), int line = __builtin_LINE());

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void init();
    // The template file's text, or the built-in balloon (said once) when it cannot be used.
    QString balloonTemplate(const QString &fileName);
    QString fillBalloon(const QString &fileName, const QString &text);
    // A note in the transcript; the developer reads it with the place that wrote it.
    void appendNote(const QString &text, const char *file = __builtin_FILE(), int line = __builtin_LINE());
    std::optional<QString> chatbotStatus() const;
    bool isCurrentRow(const QPushButton *button) const;
    // Writes the suggestion into the editor that ran; the reply for the learner.
    QString fixFaultyLine();
    // The still robot in place of the typing one.
    void stopTyping();
    // Shows the explanation of `walk`'s front error with `suggestion` (an empty text: none), when
    // the walk is still the one on show and, for a checked suggestion, its editor still holds the
    // run's text.
    void explainFront(const std::shared_ptr<RunWalk> &walk, const FixSuggestion &result, bool checked,
                      const fixcheck::Edit &suggestion);
    // One row of answer buttons as packed: its layout and its buttons in order.
    struct ButtonRow {
        QHBoxLayout *layout = nullptr;
        QList<QPushButton *> buttons;
    };
    // Makes the buttons' texts fit the width of the button area at this font: a text that does not
    // fit its share of the row wraps on a taller button. The height the rows need beyond the
    // packed height.
    int fitButtonRows(const QList<ButtonRow> &rows, const QFont &font);
    // A tall button: the text on a word-wrapped label that fills the button.
    void makeTallButton(QPushButton *button, const QString &text, const QFont &font);
    QMargins buttonTextMargins(const QFont &font);
    // Gives the input line the keyboard focus back after an answer.
    void focusInput();
    // The end of a sent message, once its answer is in the transcript.
    void finishSending();
    bool m_replyPending = false; // a typed message waits for its answer
    static constexpr int kReplyPauseMs = 200;  // the assistant "types" before it answers
    static constexpr int kOfferPauseMs = 200;  // and before it offers help with a run's errors
    // The welcome balloon, its log line and the note of a chat database that cannot be read,
    // once; the chat tables load first.
    void ensureWelcome();

    Host m_host;
    bool m_welcomed = false;
    Services m_services;
    QSet<QString> m_said;
    int m_rowGeneration = 0; // changes with each set of answer buttons
    std::shared_ptr<RunWalk> m_walk = std::make_shared<RunWalk>();
    quint64 m_walkSerial = 0;
    quint64 m_checkSerial = 0;
    quint64 m_countdownFor = 0; // the walk the typing countdown runs for
    double m_packedHeight = 70; // the height of the rows as packed by their letters
};
