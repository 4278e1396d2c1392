#include "startup.h"

#include "core/programstate.h"
#include "core/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString ProgramFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder;
}

namespace {

// The sample is the user's to change, so it must not keep the resource's read-only bits.
void CopySample(const QString& resource, const QString& name)
{
    if (QFile::exists(name))
        return;
    if (QFile::copy(resource, name))
        QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                        | QFile::ReadOther);
}

}  // namespace

void StartUp(ProgramState& state)
{
    // A folder that cannot be made or entered is passed over: the program still starts.
    const QString folder = ProgramFolder();
    if (QDir::setCurrent(folder)) {
        CopySample(QStringLiteral(":/data/Sample.lto"), QStringLiteral("Sample.lto"));
        CopySample(QStringLiteral(":/data/Sample.inv"), QStringLiteral("Sample.inv"));
    }

    SizeTables(state);
    LoadSettings(state);
    ShapeEmptyDatabase(state);
    state.RecordCount = 0;
}
