/*
 * Holds an editor's file identity and the sizes taken from its own settings copy. Construction
 * converts both sizes and throws if either is not a whole number, so a finished object has usable
 * values; later, unsavedTabText builds the tab's caption from the name that setFile stored.
 */
#include "editorfilestate.h"

#include <algorithm>

#include "pystr.h"

EditorFileState::EditorFileState()
    : c(std::make_unique<Configuration>())
{
    pointSize = wholeNumber(c->getFontSize(), "Yazı tipi boyutu");
    tabWidthSetting = wholeNumber(c->getTab(), "Sekme genişliği");
}

void EditorFileState::setFile(const QString &fileName, const documentio::DiskState &disk)
{
    m_fileName = fileName;
    m_disk = disk;
}

int EditorFileState::wholeNumber(const QString &text, const char *what)
{
    bool ok = false;
    const int value = pystr::toInt(text, &ok);
    if (!ok)
        throw ConfigError(QStringLiteral("%1 bir tam sayı değil: \"%2\"").arg(QString::fromUtf8(what), text));
    return value;
}

QString EditorFileState::helpKeywordFile() const
{
    return c->getHomeDir() + c->getHtmlHelpPath(QStringLiteral("html_help_path")) + QStringLiteral("HelpKeyValueList.json");
}

QString EditorFileState::unsavedTabText(const QString &tabText) const
{
    if (tabText.contains(QLatin1Char('*')))
        return tabText;
    if (m_fileName.isEmpty())
        return tabText + QLatin1Char('*');
    // The name after the last separator of either kind, as the tab shows it.
    const int cut = std::max(m_fileName.lastIndexOf(QLatin1Char('/')), m_fileName.lastIndexOf(QLatin1Char('\\')));
    // Without a separator cut is -1, so mid(0) keeps the whole name; "a/b\c.py" gives "c.py*".
    return m_fileName.mid(cut + 1) + QLatin1Char('*');
}
