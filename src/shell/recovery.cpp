// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery.h"

#include "programfilekinds.h"

#include "core/commafields.h"
#include "core/filekinds.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/services.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

const QString RecoveryTitle = QStringLiteral("Recovery");

// When the file was kept, in the short date form and the locale's short time.
QString KeptWhen(const QString& path)
{
    const QDateTime kept = QFileInfo(path).lastModified();
    return ShortDateText(kept.date()) + u' ' + QLocale().toString(kept.time(), QLocale::ShortFormat);
}

bool AskToOpen(Services& services, const QString& what, const QString& path)
{
    const QString question = QStringLiteral("An unsaved ") + what + QStringLiteral(" from ") + KeptWhen(path)
        + QStringLiteral(" was kept when the program was stopped. Open it?");
    return services.messageBox(question, RecoveryTitle, MsgStyle::YesNo) == MsgAnswer::Yes;
}

// The kind's own form reads the file into a copy of memory, so that a damaged file
// leaves nothing of itself behind.
std::optional<ProgramState> ReadRecovery(const FileKind& kind, const ProgramState& state, const QString& path,
                                         Services& services)
{
    if (const auto bytes = ReadFileBytes(path, kind.sizeLimit)) {
        ProgramState read = state;
        if (!kind.forms.isEmpty() && kind.forms.first()(FileTextOf(*bytes), read))
            return read;
    }
    services.messageBox(kind.notReadText, kind.loadingTitle, MsgStyle::OkOnly);
    return std::nullopt;
}

// Called while the process ends too (a lost display ends it through exit()): the rows
// are made before the handler that calls this is registered, so they outlive it.
bool Keep(const FileKind& kind, const ProgramState& state, const QString& path)
{
    QByteArray bytes;
    return kind.write(state, bytes) && WriteFileWhole(path, bytes);
}

}  // namespace

QString RecoveryPath(const FileKind& kind, const QString& folder)
{
    return QDir(folder).filePath(kind.recoveryName);
}

QList<const FileKind*> KeepUnsavedWork(const ProgramState& state, const QString& folder)
{
    QList<const FileKind*> kept;
    for (const ProgramFileKind& row : ProgramFileKinds()) {
        const FileKind& kind = row.kind;
        if (!kind.recoveryName.isEmpty() && HoldsUnsavedWork(kind, state)
            && Keep(kind, state, RecoveryPath(kind, folder)))
            kept.append(&kind);
    }
    return kept;
}

RecoveryAnswer OfferRecovery(ProgramState& state, Services& services, const QString& folder)
{
    RecoveryAnswer answer;
    for (const ProgramFileKind& row : ProgramFileKinds()) {
        const FileKind& kind = row.kind;
        if (kind.recoveryName.isEmpty())
            continue;
        const QString path = RecoveryPath(kind, folder);
        if (!QFileInfo::exists(path))
            continue;
        if (AskToOpen(services, kind.recoveryWhat, path)) {
            if (auto read = ReadRecovery(kind, state, path, services)) {
                answer.taken.append(&row);
                if (row.screenOpens) {
                    answer.forScreen = std::move(read);
                    answer.screenKind = &row;
                } else {
                    kind.takeBack(state, std::move(*read));
                    (state.*kind.dialog.proposedName).clear();
                    state.*kind.changed = 1;
                }
            }
        }
        QFile::remove(path);
    }
    return answer;
}

void TakeBackForScreen(RecoveryAnswer& answer, ProgramState& state)
{
    if (!answer.screenKind || !answer.forScreen)
        return;
    const FileKind& kind = answer.screenKind->kind;
    kind.takeBack(state, std::move(*answer.forScreen));
    answer.forScreen.reset();
    state.*kind.changed = 1;
}

bool AnswerSessionEnd(ProgramState& state, Services& services, const std::function<bool()>& mayAsk,
                      const QString& folder)
{
    const QList<ProgramFileKind>& kinds = ProgramFileKinds();
    if (std::none_of(kinds.begin(), kinds.end(),
                     [&](const ProgramFileKind& row) { return HoldsUnsavedWork(row.kind, state); }))
        return false;
    if (!mayAsk()) {
        KeepUnsavedWork(state, folder);
        return false;
    }
    // The kind whose screen shows over the others is asked about first, as its own exit would.
    for (auto row = kinds.rbegin(); row != kinds.rend(); ++row) {
        if (AskToKeepUnsaved(row->kind, state, services))
            return true;
    }
    // Let go of, so that the end of the display does not keep them after all.
    for (const ProgramFileKind& row : kinds)
        state.*row.kind.changed = 0;
    return false;
}
