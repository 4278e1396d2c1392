// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "core/lotterysettings.h"
#include "core/programstate.h"
#include "core/settingsfile.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

QString SettingsFolder()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        return QString();
    QString folder = QDir(config).filePath(QStringLiteral("brevanto"));
    QDir().mkpath(folder);
    return folder;
}

const char* const FolderUnusableTitle = "Personal Settings";

QString FolderUnusableText(const QString& folder)
{
    return QStringLiteral("The settings folder %1 cannot be used. The personal settings "
                          "start from their defaults and cannot be saved.")
        .arg(folder.isEmpty() ? QStringLiteral("(none)") : folder);
}

namespace {

// Left in the program's folder once the samples are there: a sample the user deleted
// stays deleted.
const QString SamplesCopied = QStringLiteral(".samples-copied");

// The sample is the user's to change, so it must not keep the resource's read-only bits.
void CopySample(const QString& resource, const QString& name)
{
    if (QFile::exists(name))
        return;
    if (QFile::copy(resource, name))
        QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void CopySamplesOnce()
{
    if (QFile::exists(SamplesCopied))
        return;
    CopySample(QStringLiteral(":/data/Sample.lto"), QStringLiteral("Sample.lto"));
    CopySample(QStringLiteral(":/data/Sample.inv"), QStringLiteral("Sample.inv"));
    QFile marker(SamplesCopied);
    if (marker.open(QIODevice::WriteOnly))
        marker.close();
}

// Settings an earlier release kept in the program's folder move, once, to the folder
// of the settings; where both are, the settings folder's are the ones read.
void MoveOldSettings(const QString& programFolder, const QString& settingsPath)
{
    if (programFolder.isEmpty() || QFileInfo::exists(settingsPath))
        return;
    const QString old = SettingsPathIn(programFolder);
    const QFileInfo found(old);
    if (!found.isFile() || found.isSymLink())
        return;
    if (!QFile::rename(old, settingsPath) && QFile::copy(old, settingsPath))
        QFile::remove(old);
}

}  // namespace

void StartUp(ProgramState& state, Services& services)
{
    // A folder that cannot be made or entered is passed over: the program still starts,
    // but its settings must not land in whatever folder it was started from.
    const QString folder = ProgramFolder();
    if (!folder.isEmpty() && QDir::setCurrent(folder))
        CopySamplesOnce();
    const QString settings = SettingsFolder();
    if (!settings.isEmpty() && QFileInfo(settings).isDir()) {
        state.SettingsPath = SettingsPathIn(settings);
        MoveOldSettings(folder, state.SettingsPath);
    } else {
        state.SettingsPath.clear();
        services.messageBox(FolderUnusableText(settings), QString::fromLatin1(FolderUnusableTitle), MsgStyle::OkOnly);
    }

    SizeTables(state);
    LoadSettings(state);
    LoadLotterySettings(state);
    ShapeEmptyDatabase(state);
    state.RecordCount = 0;
}
