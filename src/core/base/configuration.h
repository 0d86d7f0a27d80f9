#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <stdexcept>
#include <utility>

// Error of the settings store: a file that breaks the reading rules, a missing section or key,
// a bad "%" in a value, a value that is not a whole number, or a failed write.
class ConfigError : public std::runtime_error
{
public:
    explicit ConfigError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// Ordered INI content: sections in first-read/added order, keys (lower case) likewise.
// Section names match exactly, keys without regard to case; "DEFAULT" keys count in every section.
// Values are stored unexpanded; get() expands "%%" and "%(name)s".
class IniContent
{
public:
    // Parses the text; throws ConfigError (with no partial result) when a reading rule is broken.
    static IniContent parse(const QByteArray &utf8);
    // The file text by the writing rules; lineEnd is "\n" (or "\r\n" on Windows).
    QByteArray serialize(const QByteArray &lineEnd = defaultLineEnd()) const;
    static QByteArray defaultLineEnd();

    bool hasSection(const QString &section) const;
    QStringList sections() const;               // without "DEFAULT"
    QStringList keys(const QString &section) const; // the section's own keys, lower case
    void addSection(const QString &section);    // no-op when it exists
    // Expanded value; throws ConfigError naming the missing section/key or the "%" fault.
    QString get(const QString &section, const QString &key) const;
    bool has(const QString &section, const QString &key) const;
    // Stores the raw value (section must exist, "%" must be valid); throws ConfigError otherwise.
    void set(const QString &section, const QString &key, const QString &value);

private:
    struct Section {
        QString name;
        QVector<std::pair<QString, QString>> items; // lower-case key, raw value
    };
    QVector<Section> m_sections; // "DEFAULT", when present, is kept here too
    const Section *find(const QString &name) const;
    Section *find(const QString &name);
    const QString *rawLookup(const QString &section, const QString &lowerKey) const;
    QString expand(const QString &section, const QString &raw, int depth) const;
};

// The settings store over Config/talvo.ini. Each instance reads the file once when built and
// sees only its own copy afterwards; a write rewrites the whole file from that copy (atomically).
// Getters throw ConfigError; keys that the default content lacks have getter defaults.
class Configuration
{
public:
    // Reads the file; a missing or unreadable file gives an empty copy; a malformed one throws.
    Configuration();

    static QString getHomeDir();   // program folder + "/"
    static QString getDir();       // program folder + "/Config/talvo.ini"
    QString getRun(const QString &system) const;
    QString getTerminal(const QString &system) const;
    QString getInterpreter(const QString &system) const;
    QString getSystem() const;
    QString getTab() const;
    QString getFontSize() const;
    int getEditorFontSize() const;
    int getHistoryMenuFontSize() const;   // default 10 when the key is absent
    QString getLogEnabled() const;
    QString getLogFolder() const;
    QString getExamLogEnabled() const;
    QString getExamLogFolder() const;     // default "Log/ExamLogs/" when absent
    QString getChatbotStatusEnabled() const;
    QString getCodeFont() const;
    QString getEditorFont() const;
    QString getHistoryMenuFont() const;
    void setCodeFont(const QString &font);
    void setEditorFont(const QString &font);
    QString getHtmlChatbotPath(const QString &param) const;
    QString getHtmlExamPath(const QString &param) const;
    QString getDataDirPath(const QString &param) const; // "data_directory" defaults to "Data/"
    void setSystem(const QString &system);
    void updateConfig(const QString &selector, const QString &param, const QString &value);
    IniContent setStandard() const;
    static QString checkPath(QString path);
    QString getJsonPath(const QString &param) const;
    QString getTreeMenuPath(const QString &param) const;
    QString getHtmlHelpPath(const QString &param) const;
    QString getLicenseFiles(const QString &param) const;
    QString getParam(const QString &selector, const QString &param) const;
    bool getShell() const;

    // Settings this program adds; each has a default and is written only when changed.
    QString getPythonInterpreter() const;   // [Python] interpreter, default "python3"
    QString getWebServiceUrl() const;       // [WebService] base_url
    int getWebTimeout() const;              // [WebService] timeout, seconds, default 10
    QString getPackageIndexUrl() const;     // [PackageIndex] base_url, default "https://pypi.org"

    // Writes content to the settings file by the writing rules, atomically; throws ConfigError.
    static void writeFile(const IniContent &content);

    IniContent config;
};
