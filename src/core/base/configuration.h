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
    enum class Kind {
        Other,
        Parse,          // the file breaks a reading rule (or is not UTF-8)
        Read,           // the file exists but cannot be read
        MissingSection,
        MissingKey,
        Interpolation,  // a bad "%" in a value, a missing reference, a chain too deep
        Value,          // a value that is not a whole number
        Write           // the file could not be written
    };
    explicit ConfigError(const QString &message);
    ConfigError(Kind kind, const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
    Kind kind() const { return m_kind; }

private:
    Kind m_kind = Kind::Other;
};

// Ordered INI content with Python configparser rules: sections in first-read/added order, keys
// (lower case) likewise. Section names match exactly, keys without regard to case; "DEFAULT" keys
// count in every section. Values are stored unexpanded; get() expands "%%" and "%(name)s".
// A plain value type: copies are independent.
class IniContent
{
public:
    // Parses the text (a leading UTF-8 byte-order mark is skipped); throws ConfigError of kind
    // Parse, with no partial result, when a reading rule is broken or the bytes are not UTF-8.
    static IniContent parse(const QByteArray &utf8);
    // The file text by the writing rules; lineEnd is "\n" (or "\r\n" on Windows).
    QByteArray serialize(const QByteArray &lineEnd = defaultLineEnd()) const;
    static QByteArray defaultLineEnd();

    // "DEFAULT" always exists, as in configparser; sections() leaves it out.
    bool hasSection(const QString &section) const;
    QStringList sections() const;                   // without "DEFAULT", in order
    QStringList keys(const QString &section) const; // the section's own keys, lower case
    void addSection(const QString &section);        // no-op when it exists
    // Expanded value; throws ConfigError naming the missing section/key or the "%" fault.
    QString get(const QString &section, const QString &key) const;
    // Whether the key can be looked up (own or "DEFAULT" key); expands nothing.
    bool has(const QString &section, const QString &key) const;
    // The stored, unexpanded value; throws ConfigError when missing.
    QString raw(const QString &section, const QString &key) const;
    // Stores the raw value (section must exist, "%" must be valid); throws ConfigError otherwise
    // and then changes nothing. An existing key keeps its place; a new one goes to the end.
    void set(const QString &section, const QString &key, const QString &value);

    // The "%" check applied when storing: false for a "%" outside "%%" and "%(name)s".
    static bool isValidPercentValue(const QString &value);

private:
    struct Section {
        QString name;
        QVector<std::pair<QString, QString>> items; // lower-case key, raw value
    };
    QVector<Section> m_sections; // without "DEFAULT"
    Section m_default{QStringLiteral("DEFAULT"), {}};

    const Section *find(const QString &name) const;
    Section *find(const QString &name);
    const Section &sectionOrThrow(const QString &name) const;
    // Own key first, then "DEFAULT"; nullptr when neither has it.
    const QString *lookup(const Section &section, const QString &lowerKey) const;
    void expand(const Section &section, const QString &option, const QString &rest, int depth,
                QString &out) const;
};

// Where the bundled web service listens by default (the program's own loopback service).
inline constexpr char kDefaultWebServiceUrl[] = "http://127.0.0.1:8765";

// The settings store over Config/talvo.ini. Each instance reads the file once when built and
// sees only its own copy afterwards; a write rewrites the whole file from that copy (atomically).
// Getters throw ConfigError; keys that the default content lacks have getter defaults.
// Instances share nothing; getters may be called from any thread on the caller's own instance.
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
    bool hasSystem() const; // whether the file holds the system tag getSystem reads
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

    // Settings this program adds; each has a default and is in the file only when hand-set.
    QString getPythonInterpreter() const;   // [Python] interpreter, default "python3"
    QString getWebServiceUrl() const;       // [WebService] base_url, default the bundled service's
                                            // loopback address kDefaultWebServiceUrl
    QString getPortalHost() const;          // [WebService] portal_host, default "talvo.example"
    int getWebTimeout() const;              // [WebService] timeout, seconds, default 10
    int getWebStartupTimeout() const;       // [WebService] startup_timeout, seconds, default 3
    QString getPackageIndexUrl() const;     // [PackageIndex] base_url, default "https://pypi.org"

    // Writes content to the settings file by the writing rules, atomically (QSaveFile); the
    // Config folder is not created. Throws ConfigError of kind Write; the old file then stays.
    static void writeFile(const IniContent &content);
    static void writeFile(const QString &path, const IniContent &content);

    // True when the settings file exists but could not be read (the copy is then empty).
    bool fileUnreadable() const { return m_unreadable; }

    IniContent config;

private:
    bool m_unreadable = false;
    int intValue(const QString &section, const QString &key) const;
    QString valueOr(const QString &section, const QString &key, const QString &fallback) const;
};
