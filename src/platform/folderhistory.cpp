// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderhistory.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// "*.lto" keeps as "lto": the ini format would escape the star and the point.
QString KeyFor(const QString& pattern)
{
    QString key;
    for (const QChar c : pattern) {
        if (c.isLetterOrNumber())
            key.append(c.toLower());
    }
    return QStringLiteral("folders/") + (key.isEmpty() ? QStringLiteral("any") : key);
}

bool IsFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

}  // namespace

FolderHistory::FolderHistory(const QString& file) : m_file(file)
{
}

QString FolderHistory::DefaultFile()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        return QString();
    return QDir(config).filePath(QStringLiteral("brevanto/folders.conf"));
}

void FolderHistory::setStartFolders(const QString& open, const QString& save)
{
    m_openStart = open;
    m_saveStart = save;
}

QString FolderHistory::folderFor(const QString& pattern, bool open) const
{
    const QString key = KeyFor(pattern);
    QString folder = m_thisRun.value(key);
    if (folder.isEmpty() && !m_file.isEmpty())
        folder = QSettings(m_file, QSettings::IniFormat).value(key).toString();
    // A folder removed or renamed since would leave the dialog wherever Qt chose.
    if (IsFolder(folder))
        return folder;
    const QString start = open ? m_openStart : m_saveStart;
    return IsFolder(start) ? start : QString();
}

void FolderHistory::remember(const QString& pattern, const QString& folder)
{
    const QString key = KeyFor(pattern);
    // Also this run's own copy: a settings file that cannot be written loses only the
    // next run's memory.
    m_thisRun.insert(key, folder);
    if (m_file.isEmpty())
        return;
    QSettings settings(m_file, QSettings::IniFormat);
    settings.setValue(key, folder);
    // At once: the run may end by a signal or a lost display.
    settings.sync();
}
