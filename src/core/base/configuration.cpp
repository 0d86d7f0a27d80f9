/*
 * Reads and writes the program's INI settings with the rules of Python's configparser. IniContent
 * turns the file's bytes into ordered sections of key and raw value, and expands "%" references
 * only when a value is asked for. Configuration loads that content once in its constructor, and
 * its getters are thin lookups on it, some with a built-in fallback. A setter changes the content
 * in memory and then writes the whole file again. Failures surface as ConfigError, whose kind
 * tells a missing key from a bad file or a failed write.
 */
#include "configuration.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextCodec>

#include "programfolder.h"
#include "pystr.h"
#include "savefile.h"

namespace {

const QString kDefault = QStringLiteral("DEFAULT");
// The value asked for is depth 1, and only a referenced value that itself holds "%" goes one
// deeper. Depth 11 throws, which also ends a key that refers to itself.
constexpr int kMaxInterpolationDepth = 10;

ConfigError missingSection(const QString &section)
{
    return ConfigError(ConfigError::Kind::MissingSection,
                       QStringLiteral("Ayar dosyasında '%1' bölümü yok").arg(section));
}

ConfigError missingKey(const QString &section, const QString &key)
{
    return ConfigError(ConfigError::Kind::MissingKey,
                       QStringLiteral("Ayar dosyasının '%1' bölümünde '%2' anahtarı yok").arg(section, key));
}

ConfigError parseError(int line, const QString &what)
{
    return ConfigError(ConfigError::Kind::Parse,
                       QStringLiteral("Ayar dosyası okunamadı (satır %1): %2").arg(line).arg(what));
}

// The text split at LF, CR LF and CR, as Python's universal newlines read it.
QStringList fileLines(const QString &text)
{
    // A line break ends a line and does not start a new one: "a\r\nb\n" gives "a" and "b", with no
    // empty third line. Line numbers in parse errors count on this.
    QStringList lines;
    int start = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lines.append(text.mid(start, i - start));
            // CR LF is one line end; without the skip, each such break would add an empty line.
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

int indentOf(const QString &line)
{
    // Gives the position of the first character that is not white space. A blank line would give
    // 0, but parse() handles blank lines before it asks.
    for (int i = 0; i < line.size(); ++i)
        if (!pystr::isspace(line.at(i)))
            return i;
    return 0;
}

// Removes every "%(name)s" (name: one or more characters other than ")"), left to right.
QString withoutReferences(const QString &text)
{
    QString out;
    int i = 0;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('(')) {
            const int close = text.indexOf(QLatin1Char(')'), i + 2);
            // The name needs at least one character. In "%(a)s" the ")" is at 3, past i + 2 = 2,
            // and the "s" follows, so the scan goes on at 5. "%()s" fails the test and its "%" is
            // kept.
            if (close > i + 2 && close + 1 < text.size() && text.at(close + 1) == QLatin1Char('s')) {
                i = close + 2;
                continue;
            }
        }
        out += text.at(i);
        ++i;
    }
    return out;
}

} // namespace

ConfigError::ConfigError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

ConfigError::ConfigError(Kind kind, const QString &message)
    : std::runtime_error(message.toStdString()), m_kind(kind)
{
}

// ---------------------------------------------------------------------------------------------
// IniContent

IniContent IniContent::parse(const QByteArray &utf8)
{
    QByteArray bytes = utf8;
    // The byte order mark would otherwise become the first character of the first line and hide
    // the "[" of a section header there.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // Invalid bytes are counted in one field and a character cut off at the end of the data in the
    // other, so both are needed to refuse a damaged file.
    if (state.invalidChars > 0 || state.remainingChars > 0)
        throw ConfigError(ConfigError::Kind::Parse, QStringLiteral("Ayar dosyası UTF-8 metni değil"));

    IniContent out;
    // Values are gathered as line lists and joined at the end, as configparser does.
    struct Pending { int section; int item; QStringList lines; }; // section -1 is "DEFAULT"
    // Entries refer to sections and items by index, not by pointer, because the vectors they live
    // in grow while the file is being read.
    QVector<Pending> pending;
    // Must differ from -1, which stands for "DEFAULT"; it marks that no header has been read yet.
    constexpr int kNone = -2;
    int current = kNone;
    int currentOption = -1; // index into pending of the key being read, -1 when none
    int indentLevel = 0;
    const auto sectionAt = [&out](int index) -> Section & {
        return index < 0 ? out.m_default : out.m_sections[index];
    };
    // Names seen so far, so that a large file is read in one pass: section name to its index,
    // and (section index, key) pairs.
    QHash<QString, int> sectionIndex;
    // Keys are tracked per section, with "DEFAULT" under -1, so a section may repeat a key of
    // "DEFAULT" to override it. The "DEFAULT" header may itself come twice, but its keys still may
    // not.
    QHash<int, QSet<QString>> seenKeys;

    const QStringList lines = fileLines(text);
    for (int n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        const int lineNo = n + 1;
        const QString value = pystr::strip(line);
        const bool comment = value.startsWith(QLatin1Char('#')) || value.startsWith(QLatin1Char(';'));
        if (value.isEmpty() || comment) {
            // Blank lines belong to a value being read; comment lines never do.
            if (!comment && current != kNone && currentOption >= 0)
                pending[currentOption].lines.append(QString());
            // currentOption is left alone, so a value can go on after a comment or blank line in
            // its middle.
            continue;
        }
        const int indent = indentOf(line);
        // A line indented deeper than its key's line continues the value. After "k = a" at indent
        // 0, a line "  b" has indent 2 and the value becomes "a\nb". This test comes before those
        // for headers and delimiters, so an indented "[x]" or "x = 1" is also part of the value.
        if (current != kNone && currentOption >= 0 && indent > indentLevel) {
            pending[currentOption].lines.append(value);
            continue;
        }
        // Set only by header and key lines. Continuation lines are therefore measured against
        // their key, not against the line just above, and may vary in depth among themselves.
        indentLevel = indent;
        // The last "]" closes the name, so "[a]b]" names the section "a]b", and text after that
        // bracket is ignored. "[]" has its bracket at 1, fails the test and is read as a key line
        // instead.
        const int close = value.lastIndexOf(QLatin1Char(']'));
        if (value.startsWith(QLatin1Char('[')) && close >= 2) {
            const QString name = value.mid(1, close - 1);
            if (name == kDefault) {
                // "DEFAULT" is stored apart from the other sections, so it does not appear in
                // sections() and needs no check for a second header.
                current = -1;
            } else {
                if (sectionIndex.contains(name))
                    throw parseError(lineNo, QStringLiteral("'%1' bölümü iki kez var").arg(name));
                out.m_sections.append(Section{name, {}});
                current = out.m_sections.size() - 1;
                sectionIndex.insert(name, current);
            }
            // No key is open after a header, so an indented line right below it starts a key
            // instead of continuing the previous section's value.
            currentOption = -1;
            continue;
        }
        if (current == kNone)
            throw parseError(lineNo, QStringLiteral("ilk bölüm başlığından önce bir anahtar satırı var"));
        int delim = -1;
        // The first "=" or ":" splits the line, whichever it is: "a:b=c" is key "a" with value
        // "b=c".
        for (int i = 0; i < value.size() && delim < 0; ++i)
            if (value.at(i) == QLatin1Char('=') || value.at(i) == QLatin1Char(':'))
                delim = i;
        if (delim < 0)
            throw parseError(lineNo, QStringLiteral("satırda '=' ya da ':' yok: %1").arg(value));
        // Keys are stored in lower case, and each lookup lowers its argument to match. Section
        // names keep their case.
        const QString key = pystr::rstrip(value.left(delim)).toLower();
        if (key.isEmpty())
            throw parseError(lineNo, QStringLiteral("anahtar adı boş: %1").arg(value));
        Section &section = sectionAt(current);
        QSet<QString> &keys = seenKeys[current];
        if (keys.contains(key))
            throw parseError(lineNo, QStringLiteral("'%1' bölümünde '%2' anahtarı iki kez var")
                                         .arg(section.name, key));
        keys.insert(key);
        section.items.append({key, QString()});
        // The item just appended holds an empty value until the loop is over; this entry remembers
        // where the joined lines go. The first line may be empty: "k =" followed by an indented
        // "a" gives "\na".
        pending.append(Pending{current, section.items.size() - 1, {pystr::strip(value.mid(delim + 1))}});
        currentOption = pending.size() - 1;
    }
    // Blank lines were gathered without knowing whether the value went on. Trimming the end drops
    // those that merely separated it from the next key or header, while blank lines inside the
    // value remain.
    for (const Pending &p : pending)
        sectionAt(p.section).items[p.item].second = pystr::rstrip(p.lines.join(QLatin1Char('\n')));
    return out;
}

// parse() accepts either form, so a file written on one platform can be read on another.
QByteArray IniContent::defaultLineEnd()
{
#if defined(Q_OS_WIN)
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

QByteArray IniContent::serialize(const QByteArray &lineEnd) const
{
    const QString eol = QString::fromLatin1(lineEnd);
    QString out;
    const auto writeSection = [&out, &eol](const Section &s) {
        out += QLatin1Char('[') + s.name + QLatin1Char(']') + eol;
        for (const auto &item : s.items) {
            QString value = item.second;
            // The tab makes each further line deeper than its key, which is how parse() recognises
            // a continuation. With LF, "a\nb" under key "k" is written as "k = a", then a tab and
            // "b".
            value.replace(QLatin1Char('\n'), eol + QLatin1Char('\t'));
            out += item.first + QLatin1String(" = ") + value + eol;
        }
        out += eol;
    };
    // The "DEFAULT" header is written only when it has keys; other sections are written even when
    // empty, so that they still exist after the next read.
    if (!m_default.items.isEmpty())
        writeSection(m_default);
    for (const Section &s : m_sections)
        writeSection(s);
    return out.toUtf8();
}

// "DEFAULT" is found even when the file has no such header, so hasSection() is true for it. Other
// names must match exactly, including case.
const IniContent::Section *IniContent::find(const QString &name) const
{
    if (name == kDefault)
        return &m_default;
    for (const Section &s : m_sections)
        if (s.name == name)
            return &s;
    return nullptr;
}

IniContent::Section *IniContent::find(const QString &name)
{
    // Non-const access, so that a shared copy detaches before it is changed.
    if (name == kDefault)
        return &m_default;
    for (Section &s : m_sections)
        if (s.name == name)
            return &s;
    return nullptr;
}

const IniContent::Section &IniContent::sectionOrThrow(const QString &name) const
{
    const Section *s = find(name);
    if (!s)
        throw missingSection(name);
    return *s;
}

bool IniContent::hasSection(const QString &section) const
{
    return find(section) != nullptr;
}

QStringList IniContent::sections() const
{
    QStringList out;
    for (const Section &s : m_sections)
        out.append(s.name);
    return out;
}

// Lists the section's own keys in file order. Keys inherited from "DEFAULT" are left out, although
// has() and get() find them. An unknown section gives an empty list, not an error.
QStringList IniContent::keys(const QString &section) const
{
    QStringList out;
    if (const Section *s = find(section))
        for (const auto &item : s->items)
            out.append(item.first);
    return out;
}

// Does nothing for a section that exists, "DEFAULT" included, so its keys are kept.
void IniContent::addSection(const QString &section)
{
    if (!find(section))
        m_sections.append(Section{section, {}});
}

// Searches the section first and then "DEFAULT", so a section's own value wins. The key must
// already be in lower case. The pointer leads into the stored item and must not be held across a
// change of the content.
const QString *IniContent::lookup(const Section &section, const QString &lowerKey) const
{
    for (const auto &item : section.items)
        if (item.first == lowerKey)
            return &item.second;
    // The addresses are compared so that "DEFAULT" is not searched a second time when it is the
    // section itself.
    if (&section != &m_default)
        for (const auto &item : m_default.items)
            if (item.first == lowerKey)
                return &item.second;
    return nullptr;
}

bool IniContent::has(const QString &section, const QString &key) const
{
    const Section *s = find(section);
    return s && lookup(*s, key.toLower());
}

// Gives the stored text with its "%" references unexpanded, but with the same fallback to
// "DEFAULT" and the same errors for a missing section or key as get().
QString IniContent::raw(const QString &section, const QString &key) const
{
    const Section &s = sectionOrThrow(section);
    const QString *value = lookup(s, key.toLower());
    if (!value)
        throw missingKey(section, key.toLower());
    return *value;
}

QString IniContent::get(const QString &section, const QString &key) const
{
    const Section &s = sectionOrThrow(section);
    const QString lowerKey = key.toLower();
    const QString *value = lookup(s, lowerKey);
    if (!value)
        throw missingKey(section, lowerKey);
    QString out;
    expand(s, lowerKey, *value, 1, out);
    return out;
}

// configparser's BasicInterpolation: "%%" is "%", "%(name)s" the expanded value of name.
void IniContent::expand(const Section &section, const QString &option, const QString &value, int depth,
                        QString &out) const
{
    if (depth > kMaxInterpolationDepth)
        throw ConfigError(ConfigError::Kind::Interpolation,
                          QStringLiteral("'%1' bölümündeki '%2' değerinde '%' açılımı çok derin")
                              .arg(section.name, option));
    // Takes rest apart from the left and appends to out. With "%(a)s/x" and a = "Log", the
    // reference adds "Log" and leaves "/x", which the next round adds whole for "Log/x". What has
    // been added to out is not scanned again.
    QString rest = value;
    while (!rest.isEmpty()) {
        const int p = rest.indexOf(QLatin1Char('%'));
        if (p < 0) {
            out += rest;
            return;
        }
        out += rest.left(p);
        rest = rest.mid(p);
        // A "%" at the very end gets a null character here, matches neither form and is reported
        // as an error.
        const QChar next = rest.size() > 1 ? rest.at(1) : QChar();
        if (next == QLatin1Char('%')) {
            out += QLatin1Char('%');
            rest = rest.mid(2);
        } else if (next == QLatin1Char('(')) {
            const int close = rest.indexOf(QLatin1Char(')'), 2);
            // Below 3 covers both a missing ")" (-1) and an empty name, whose ")" is at 2.
            if (close < 3 || close + 1 >= rest.size() || rest.at(close + 1) != QLatin1Char('s'))
                throw ConfigError(ConfigError::Kind::Interpolation,
                                  QStringLiteral("'%1' bölümündeki '%2' değerinde hatalı '%' başvurusu: %3")
                                      .arg(section.name, option, rest));
            const QString name = rest.mid(2, close - 2).toLower();
            rest = rest.mid(close + 2);
            // The name is looked up from the section that was asked, even if the value came from
            // "DEFAULT". A shared "%(dir)s/x" thus uses each section's own "dir" where it has one.
            const QString *ref = lookup(section, name);
            if (!ref)
                throw ConfigError(ConfigError::Kind::Interpolation,
                                  QStringLiteral("'%1' bölümündeki '%2' değeri olmayan '%3' anahtarına başvuruyor")
                                      .arg(section.name, option, name));
            // The option passed on is still the one first asked for, so an error deep in a chain
            // names the key the caller wanted.
            if (ref->contains(QLatin1Char('%')))
                expand(section, option, *ref, depth + 1, out);
            else
                out += *ref;
        } else {
            throw ConfigError(ConfigError::Kind::Interpolation,
                              QStringLiteral("'%1' bölümündeki '%2' değerinde '%' işaretinden sonra '%' ya da '(' "
                                             "gelmeli: %3").arg(section.name, option, rest));
        }
    }
}

// Checks the form only: a reference to a key that does not exist passes here and throws in get().
// Pairs of "%%" go first, then whole references, and a remaining "%" is invalid. "50%%" and
// "%(dir)s" pass; "50%" does not.
bool IniContent::isValidPercentValue(const QString &value)
{
    QString rest = value;
    rest.replace(QStringLiteral("%%"), QString());
    return !withoutReferences(rest).contains(QLatin1Char('%'));
}

void IniContent::set(const QString &section, const QString &key, const QString &value)
{
    Section *s = find(section);
    if (!s)
        throw missingSection(section);
    // Checked before any item is touched, so a refused value leaves the content unchanged.
    if (!isValidPercentValue(value))
        throw ConfigError(ConfigError::Kind::Interpolation,
                          QStringLiteral("Değerde geçersiz '%' kullanımı: %1").arg(value));
    const QString lowerKey = key.toLower();
    // Only the section's own items are searched. Setting a key that was inherited from "DEFAULT"
    // adds it to this section and leaves the shared value alone.
    for (auto &item : s->items) {
        if (item.first == lowerKey) {
            item.second = value;
            return;
        }
    }
    s->items.append({lowerKey, value});
}

// ---------------------------------------------------------------------------------------------
// Configuration

Configuration::Configuration()
{
    // A missing or unopenable file reads as empty.
    QFile file(getDir());
    if (!file.open(QIODevice::ReadOnly)) {
        // Separates a file that exists but cannot be opened from one that is absent; the settings
        // are empty in both cases.
        m_unreadable = file.exists();
        return;
    }
    const QByteArray bytes = file.readAll();
    // readAll() can return part of the data after an error. That part is dropped, so a cut-off
    // file is not taken for the full settings.
    if (file.error() != QFileDevice::NoError) {
        m_unreadable = true;
        return;
    }
    // A malformed file throws ConfigError out of the constructor, so no object exists then.
    config = IniContent::parse(bytes);
}

QString Configuration::getHomeDir()
{
    return checkPath(programfolder::path()) + QLatin1Char('/');
}

QString Configuration::getDir()
{
    return getHomeDir() + QStringLiteral("Config/talvo.ini");
}

// Works on its own copy of the path, taken by value, and gives it back with forward slashes only.
QString Configuration::checkPath(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// The text is expanded before it is converted, so a number may come from a reference. Besides the
// errors of get(), text that is not an integer throws with kind Value.
int Configuration::intValue(const QString &section, const QString &key) const
{
    const QString text = config.get(section, key);
    bool ok = false;
    const int value = pystr::toInt(text, &ok);
    if (!ok)
        throw ConfigError(ConfigError::Kind::Value,
                          QStringLiteral("'%1' bölümündeki '%2' değeri tam sayı değil: %3")
                              .arg(section, key.toLower(), text));
    return value;
}

// The fallback serves only a key that is absent from both the section and "DEFAULT". A key that is
// present but has a bad "%" reference still throws.
QString Configuration::valueOr(const QString &section, const QString &key, const QString &fallback) const
{
    return config.has(section, key) ? config.get(section, key) : fallback;
}

// The plain getters from here on have no fallback: a missing section or key throws ConfigError to
// the caller. The spelling of a key's case does not matter, since get() lowers it.
QString Configuration::getRun(const QString &system) const { return config.get(QStringLiteral("Run"), system); }
QString Configuration::getTerminal(const QString &system) const { return config.get(QStringLiteral("Terminal"), system); }
QString Configuration::getInterpreter(const QString &system) const { return config.get(QStringLiteral("Interpreter"), system); }
QString Configuration::getSystem() const { return config.get(QStringLiteral("System"), QStringLiteral("system")); }
// Lets a caller find out whether getSystem() has a value to give without catching an error.
bool Configuration::hasSystem() const { return config.has(QStringLiteral("System"), QStringLiteral("system")); }
QString Configuration::getTab() const { return config.get(QStringLiteral("Tab"), QStringLiteral("tab")); }
QString Configuration::getFontSize() const { return config.get(QStringLiteral("Size"), QStringLiteral("size")); }
int Configuration::getEditorFontSize() const { return intValue(QStringLiteral("Size"), QStringLiteral("editorsize")); }

int Configuration::getHistoryMenuFontSize() const
{
    // Not in the default content; every message box sizes its font from it.
    if (!config.has(QStringLiteral("Size"), QStringLiteral("historymenusize")))
        return 10;
    // The fallback covers only a missing key; a value that is not an integer still throws.
    return intValue(QStringLiteral("Size"), QStringLiteral("historymenusize"));
}

QString Configuration::getLogEnabled() const { return config.get(QStringLiteral("Logging"), QStringLiteral("logging")); }
QString Configuration::getLogFolder() const { return config.get(QStringLiteral("Logging"), QStringLiteral("Log_folder")); }
QString Configuration::getExamLogEnabled() const { return config.get(QStringLiteral("ExamLogging"), QStringLiteral("examLogging")); }

QString Configuration::getExamLogFolder() const
{
    return valueOr(QStringLiteral("ExamLogging"), QStringLiteral("ExamLog_folder"), QStringLiteral("Log/ExamLogs/"));
}

QString Configuration::getChatbotStatusEnabled() const { return config.get(QStringLiteral("ChatbotStatus"), QStringLiteral("chatbotStatus")); }
QString Configuration::getCodeFont() const { return config.get(QStringLiteral("Font"), QStringLiteral("code_font")); }
QString Configuration::getEditorFont() const { return config.get(QStringLiteral("Font"), QStringLiteral("editor_font")); }
QString Configuration::getHistoryMenuFont() const { return config.get(QStringLiteral("Font"), QStringLiteral("editor_font")); }
// The font setters go through updateConfig(), so each call rewrites the settings file at once and
// can throw when that fails.
void Configuration::setCodeFont(const QString &font) { updateConfig(QStringLiteral("Font"), QStringLiteral("code_font"), font); }
void Configuration::setEditorFont(const QString &font) { updateConfig(QStringLiteral("Font"), QStringLiteral("editor_font"), font); }
QString Configuration::getHtmlChatbotPath(const QString &param) const { return config.get(QStringLiteral("HtmlChatbot"), param); }
QString Configuration::getHtmlExamPath(const QString &param) const { return config.get(QStringLiteral("HtmlExam"), param); }

QString Configuration::getDataDirPath(const QString &param) const
{
    // The default content has no [Data] section; its one key has a built-in value.
    if (param.toLower() == QLatin1String("data_directory"))
        return valueOr(QStringLiteral("Data"), param, QStringLiteral("Data/"));
    return config.get(QStringLiteral("Data"), param);
}

void Configuration::setSystem(const QString &system)
{
    updateConfig(QStringLiteral("System"), QStringLiteral("system"), system);
}

// Writes the whole content, not just the changed key. Comment lines are not kept by parse(), so
// they are gone from the file afterwards.
void Configuration::updateConfig(const QString &selector, const QString &param, const QString &value)
{
    config.set(selector, param, value); // throws before anything changes
    // If this throws, config already holds the new value, and the getters of this object return
    // it.
    writeFile(config);
}

// Builds the default content as a new object and changes neither config nor the file; a caller
// that wants it stored passes it to writeFile().
IniContent Configuration::setStandard() const
{
    IniContent c;
    // The section must be added first, because set() throws for an unknown one. set() also checks
    // each value, so a literal percent sign in these tables has to be written as "%%".
    const auto section = [&c](const QString &name, std::initializer_list<std::pair<const char *, const char *>> items) {
        c.addSection(name);
        for (const auto &item : items)
            c.set(name, QString::fromUtf8(item.first), QString::fromUtf8(item.second));
    };
    // The keys are the system names that getRun(), getTerminal() and getInterpreter() take. The
    // "{}" is plain text to this class, which returns it unreplaced.
    section(QStringLiteral("Run"), {
        {"mate", "mate-terminal -x sh -c \"python3 {}; exec bash\""},
        {"pardus", "xfce4-terminal -x sh -c \"python3 {}; exec bash\""},
        {"gnome", "gnome-terminal -- sh -c \"python3 {}; exec bash\""},
        {"kde", "konsole --hold -e \"python3 {}\""},
        {"xterm", "xterm -hold -e \"python3 {}\""},
        {"windows", "start cmd.exe /k \"TITLE TALVO CALISTIR & color 0F & prompt $G & python {} & echo. "
                    "&(Pause >nul | echo Devam icin bir tusa basiniz...) & exit\""},
        {"mac", "open -a Terminal ./python3 {}"},
    });
    section(QStringLiteral("Terminal"), {
        {"mate", "mate-terminal"},
        {"pardus", "xfce4-terminal"},
        {"gnome", "gnome-terminal"},
        {"kde", "konsole"},
        {"xterm", "xterm"},
        {"windows", "start cmd"},
        {"mac", "open -a Terminal ./"},
    });
    section(QStringLiteral("Interpreter"), {
        {"mate", "mate-terminal -x \"python3\""},
        {"pardus", "xfce4-terminal -x \"python3\""},
        {"gnome", "gnome-terminal -- \"python3\""},
        {"kde", "konsole -e python3"},
        {"xterm", "xterm python3"},
        {"windows", "start cmd /K \"TITLE PYTHON YORUMLAYICI & python\""},
        {"mac", "open -a Terminal ./python3"},
    });
    section(QStringLiteral("System"), {{"system", ""}});
    section(QStringLiteral("Tab"), {{"tab", "6"}});
    section(QStringLiteral("Size"), {{"size", "16"}, {"editorsize", "10"}});
    section(QStringLiteral("JsonFiles"), {{"recentjson", "Data/recents.json"}});
    section(QStringLiteral("PreferenceRecent"), {{"prefrecent", "first"}});
    section(QStringLiteral("TreeMenuFiles"), {{"tree_menu_path", "Data/TreeMenuFiles/"}});
    section(QStringLiteral("HtmlHelpFiles"), {{"html_help_path", "Data/HtmlHelpFiles/"}});
    section(QStringLiteral("HtmlChatbot"), {{"html_chatbot", "Data/HtmlChatbot/"}});
    section(QStringLiteral("HtmlExam"), {{"html_exam", "Data/HtmlExam/"}});
    section(QStringLiteral("LicenseFiles"), {{"license_files", "Data/LicenseFiles/"}});
    section(QStringLiteral("Logging"), {{"logging", "True"}, {"log_folder", "Log"}});
    section(QStringLiteral("ExamLogging"), {{"examlogging", "True"}, {"log_folder", "Log"}});
    section(QStringLiteral("ChatbotStatus"), {{"chatbotstatus", "True"}});
    section(QStringLiteral("Font"), {{"code_font", "Consolas"}, {"editor_font", "Segoe UI"}});
    return c;
}

QString Configuration::getJsonPath(const QString &param) const { return config.get(QStringLiteral("JsonFiles"), param); }
QString Configuration::getTreeMenuPath(const QString &param) const { return config.get(QStringLiteral("TreeMenuFiles"), param); }
QString Configuration::getHtmlHelpPath(const QString &param) const { return config.get(QStringLiteral("HtmlHelpFiles"), param); }
QString Configuration::getLicenseFiles(const QString &param) const { return config.get(QStringLiteral("LicenseFiles"), param); }
QString Configuration::getParam(const QString &selector, const QString &param) const { return config.get(selector, param); }

// True only for the exact lower-case word "windows". It throws like getSystem() when the key is
// missing.
bool Configuration::getShell() const
{
    return getSystem() == QLatin1String("windows");
}

QString Configuration::getPythonInterpreter() const
{
    return valueOr(QStringLiteral("Python"), QStringLiteral("interpreter"), QStringLiteral("python3"));
}

QString Configuration::getWebServiceUrl() const
{
    return valueOr(QStringLiteral("WebService"), QStringLiteral("base_url"), QString::fromLatin1(kDefaultWebServiceUrl));
}

QString Configuration::getPortalHost() const
{
    return valueOr(QStringLiteral("WebService"), QStringLiteral("portal_host"), QStringLiteral("talvo.example"));
}

int Configuration::getWebTimeout() const
{
    if (!config.has(QStringLiteral("WebService"), QStringLiteral("timeout")))
        return 10;
    return intValue(QStringLiteral("WebService"), QStringLiteral("timeout"));
}

// A separate key from "timeout": setting one does not change the other, and each has its own
// fallback.
int Configuration::getWebStartupTimeout() const
{
    if (!config.has(QStringLiteral("WebService"), QStringLiteral("startup_timeout")))
        return 3;
    return intValue(QStringLiteral("WebService"), QStringLiteral("startup_timeout"));
}

QString Configuration::getPackageIndexUrl() const
{
    return valueOr(QStringLiteral("PackageIndex"), QStringLiteral("base_url"), QStringLiteral("https://pypi.org"));
}

void Configuration::writeFile(const IniContent &content)
{
    writeFile(getDir(), content);
}

// Turns a failed save into a ConfigError of kind Write that carries the path and the reason
// reported by savefile::write().
void Configuration::writeFile(const QString &path, const IniContent &content)
{
    QString reason;
    if (!savefile::write(path, content.serialize(), &reason))
        throw ConfigError(ConfigError::Kind::Write,
                          QStringLiteral("Ayar dosyası yazılamadı: %1: %2").arg(path, reason));
}
