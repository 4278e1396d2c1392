// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery.h"

#include "core/commafields.h"
#include "core/drawfile.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "invest/invfile.h"
#include "invest/sheet.h"
#include "platform/services.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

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

// The writers are called directly, not through their kinds' rows: this also runs while
// the process ends, when function statics made late may already be gone.
bool Keep(bool (*write)(const ProgramState&, QByteArray&), const ProgramState& state, const QString& path)
{
    QByteArray bytes;
    return write(state, bytes) && WriteFileWhole(path, bytes);
}

}  // namespace

QString DrawRecoveryPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral(".unsaved.lto"));
}

QString SheetRecoveryPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral(".unsaved.inv"));
}

bool HoldsUnsavedDraws(const ProgramState& state)
{
    return state.DbChanged == 1 && state.RecordCount > 0;
}

bool HoldsUnsavedSheet(const ProgramState& state)
{
    return state.InvChanged == 1 && SheetHoldsDescription(state);
}

KeptWork KeepUnsavedWork(const ProgramState& state, const QString& folder)
{
    KeptWork kept;
    if (HoldsUnsavedDraws(state))
        kept.draws = Keep(WriteDrawFile, state, DrawRecoveryPath(folder));
    if (HoldsUnsavedSheet(state))
        kept.sheet = Keep(WriteInvFile, state, SheetRecoveryPath(folder));
    return kept;
}

RecoveryAnswer OfferRecovery(ProgramState& state, Services& services, const QString& folder)
{
    RecoveryAnswer answer;
    const QString draws = DrawRecoveryPath(folder);
    if (QFileInfo::exists(draws)) {
        if (AskToOpen(services, QStringLiteral("database"), draws)) {
            if (auto read = ReadRecovery(DrawFileKind(), state, draws, services)) {
                state = std::move(*read);
                state.DbFileName.clear();
                state.DbChanged = 1;
                answer.draws = true;
            }
        }
        QFile::remove(draws);
    }

    const QString sheet = SheetRecoveryPath(folder);
    if (QFileInfo::exists(sheet)) {
        if (AskToOpen(services, QStringLiteral("investment sheet"), sheet)) {
            if (auto read = ReadRecovery(SheetFileKind(), state, sheet, services))
                answer.sheet = RecoveredSheet{std::move(read->InvSheet), read->InvRowCount};
        }
        QFile::remove(sheet);
    }
    return answer;
}

bool AnswerSessionEnd(ProgramState& state, Services& services, const std::function<bool()>& mayAsk,
                      const QString& folder)
{
    if (!HoldsUnsavedDraws(state) && !HoldsUnsavedSheet(state))
        return false;
    if (!mayAsk()) {
        KeepUnsavedWork(state, folder);
        return false;
    }
    if (AskToKeepUnsavedSheet(state, services) || AskToKeepUnsavedDraws(state, services))
        return true;
    // Let go of, so that the end of the display does not keep them after all.
    state.InvChanged = 0;
    return false;
}
