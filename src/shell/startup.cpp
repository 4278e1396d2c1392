// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "core/programstate.h"
#include "core/settingsfile.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString ProgramFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

const char* const FolderUnusableTitle = "Personal Settings";

QString FolderUnusableText(const QString& folder)
{
    return QStringLiteral("The program's folder %1 cannot be used. The personal settings "
                          "start from their defaults and cannot be saved.")
        .arg(folder.isEmpty() ? QStringLiteral("(none)") : folder);
}

namespace {

// The sample is the user's to change, so it must not keep the resource's read-only bits.
void CopySample(const QString& resource, const QString& name)
{
    if (QFile::exists(name))
        return;
    if (QFile::copy(resource, name))
        QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

}  // namespace

void StartUp(ProgramState& state, Services& services)
{
    // A folder that cannot be made or entered is passed over: the program still starts,
    // but its settings must not land in whatever folder it was started from.
    const QString folder = ProgramFolder();
    const bool usable = !folder.isEmpty() && QDir::setCurrent(folder);
    if (usable) {
        CopySample(QStringLiteral(":/data/Sample.lto"), QStringLiteral("Sample.lto"));
        CopySample(QStringLiteral(":/data/Sample.inv"), QStringLiteral("Sample.inv"));
        state.SettingsPath = SettingsPathIn(QDir::currentPath());
    } else {
        state.SettingsPath.clear();
        services.messageBox(FolderUnusableText(folder), QString::fromLatin1(FolderUnusableTitle), MsgStyle::OkOnly);
    }

    SizeTables(state);
    LoadSettings(state);
    ShapeEmptyDatabase(state);
    state.RecordCount = 0;
}
