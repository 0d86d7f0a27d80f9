// The settings file Config/talvo.ini: the INI reader, its writer read back, and the getters of
// a Configuration over the file.
#include "fuzztarget.h"

#include "configuration.h"

#include <optional>

namespace {

void getters(const Configuration &c)
{
    // Wraps each getter separately, so a ConfigError from one does not skip the rest. Any other
    // exception type leaves the target and counts as a crash.
    const auto call = [](auto &&f) {
        try {
            f();
        } catch (const ConfigError &) {
        }
    };
    for (const QString &system : {QStringLiteral("windows"), QStringLiteral("linux"), QStringLiteral("mac")}) {
        call([&] { c.getRun(system); });
        call([&] { c.getTerminal(system); });
        call([&] { c.getInterpreter(system); });
    }
    call([&] { c.getSystem(); });
    call([&] { c.getTab(); });
    call([&] { c.getFontSize(); });
    call([&] { c.getEditorFontSize(); });
    call([&] { c.getHistoryMenuFontSize(); });
    call([&] { c.getLogEnabled(); });
    call([&] { c.getLogFolder(); });
    call([&] { c.getExamLogEnabled(); });
    call([&] { c.getExamLogFolder(); });
    call([&] { c.getChatbotStatusEnabled(); });
    call([&] { c.getCodeFont(); });
    call([&] { c.getEditorFont(); });
    call([&] { c.getHistoryMenuFont(); });
    call([&] { c.getHtmlChatbotPath(QStringLiteral("ballon_user")); });
    call([&] { c.getDataDirPath(QStringLiteral("data_directory")); });
    call([&] { c.getJsonPath(QStringLiteral("recentJson")); });
    call([&] { c.getTreeMenuPath(QStringLiteral("treeMenu")); });
    call([&] { c.getShell(); });
    call([&] { c.getPythonInterpreter(); });
    call([&] { c.getWebServiceUrl(); });
    call([&] { c.getPortalHost(); });
    call([&] { c.getWebTimeout(); });
    call([&] { c.getWebStartupTimeout(); });
    call([&] { c.getPackageIndexUrl(); });
}

} // namespace

TALVO_FUZZ_TARGET(settings)
{
    const QByteArray input = fuzz::bytes(data, size);
    // Stays empty when the parser refuses the input; the Configuration at the end is held to the
    // same verdict.
    std::optional<IniContent> ini;
    try {
        ini = IniContent::parse(input);
    } catch (const ConfigError &e) {
        FUZZ_CHECK(e.kind() == ConfigError::Kind::Parse);
    }
    if (ini) {
        // What the program writes it must read back as it was.
        for (const QByteArray &eol : {QByteArrayLiteral("\n"), QByteArrayLiteral("\r\n")}) {
            const QByteArray written = ini->serialize(eol);
            IniContent again;
            try {
                again = IniContent::parse(written);
            } catch (const ConfigError &) {
                // A negated string literal is false, so reaching this line always fails and prints
                // the sentence.
                FUZZ_CHECK(!"the written settings do not parse");
            }
            FUZZ_CHECK(again.sections() == ini->sections());
            // Writing the re-read content must give the same bytes again, so repeated saves do not
            // drift.
            FUZZ_CHECK(again.serialize(eol) == written);
            for (const QString &section : ini->sections()) {
                FUZZ_CHECK(again.keys(section) == ini->keys(section));
                for (const QString &key : ini->keys(section))
                    FUZZ_CHECK(again.raw(section, key) == ini->raw(section, key));
            }
        }
        for (const QString &section : ini->sections())
            for (const QString &key : ini->keys(section)) {
                // raw() was compared above; get() may refuse a single value with ConfigError, and
                // the walk then goes on to the next key.
                try {
                    ini->get(section, key);
                } catch (const ConfigError &) {
                }
            }
    }

    static const QString file = fuzz::home() + QStringLiteral("/Config/talvo.ini");
    // Replaces the settings file in the shared program folder on every run, so nothing carries
    // over from the previous input.
    fuzz::writeFile(file, input);
    try {
        const Configuration c;
        // Configuration and IniContent::parse must agree on each input. Loading what the parser
        // refused fails here, and refusing what it accepted fails in the catch below. getters()
        // swallows its own ConfigErrors, so one caught there comes from the constructor.
        FUZZ_CHECK(ini.has_value());
        getters(c);
    } catch (const ConfigError &) {
        FUZZ_CHECK(!ini.has_value());
    }
}
