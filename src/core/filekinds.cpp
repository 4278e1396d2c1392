// SPDX-License-Identifier: GPL-3.0-or-later
#include "filekinds.h"

#include "encodings.h"
#include "fileio.h"
#include "programstate.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

// Whatever way a command leaves, nothing of its dialog stays pending.
class FileCommand {
public:
    // Keeps a reference, so the state must outlive the guard. Both open commands create it only
    // after AskToKeepUnsaved, so an open that ends in StayForSave leaves AppMode and DialogPath
    // untouched.
    explicit FileCommand(ProgramState& state) : m_state(state) {}
    // Runs on every return path, after the return value is made. Whatever a caller needs from
    // DialogPath must be copied out before then, as the hand-over does.
    ~FileCommand() { EndFileCommand(m_state); }
    FileCommand(const FileCommand&) = delete;
    FileCommand& operator=(const FileCommand&) = delete;

private:
    ProgramState& m_state;
};

QString BareName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The route a chosen file takes. A typed ending the program knows, a route's or the
// kind's own, says what the file is, whichever type the dialog showed; only a name
// without one follows the type.
int RouteOf(const FileKind& kind, const QList<FileRoute>& routes, const ProgramState& state)
{
    if (const int route = RouteByEnding(routes, state.DialogPath); route >= 0)
        return route;
    if (IsFileOfKind(kind, state.DialogPath))
        return -1;
    for (qsizetype k = 0; k < routes.size(); ++k) {
        if (routes[k].filter > 0 && routes[k].filter == state.DialogType)
            return int(k);
    }
    return -1;
}

}  // namespace

const FileDialogOffer& DrawFileOffer()
{
    static const FileDialogOffer offer{
        AppModes::OpenDraws,
        AppModes::SaveDraws,
        {{QStringLiteral("Lottery Winning Numbers Database (*.lto)"), QStringLiteral("*.lto")},
         {QStringLiteral("Draw history, text or CSV (*.csv *.txt *.tsv)"), QStringLiteral("*.csv *.txt *.tsv")},
         {QStringLiteral("All files (*)"), QStringLiteral("*")}},
        &ProgramState::DbFileName,
        {{QStringLiteral("Lottery Winning Numbers Database (*.lto)"), QStringLiteral("*.lto")},
         {QStringLiteral("Comma separated values (*.csv)"), QStringLiteral("*.csv")}}};
    return offer;
}

void FileDirectory(const FileDialogOffer& offer, ProgramState& state, Services& services)
{
    const bool open = state.AppMode == offer.openMode;
    if ((!open && state.AppMode != offer.saveMode) || offer.filters.isEmpty())
        return;
    // An offer without save filters, such as the sheet's, shows the same types in both dialogs.
    const QList<FileFilter>& filters = open || offer.saveFilters.isEmpty() ? offer.filters : offer.saveFilters;
    const auto choice = services.chooseFile(open ? FileDialogMode::Open : FileDialogMode::Save,
                                            state.*offer.proposedName, filters);
    // A choice with an empty path counts as a cancel, and callers learn of either from AppMode
    // alone.
    if (!choice || choice->path.isEmpty()) {
        state.AppMode = AppModes::Cancelled;
        state.DialogPath.clear();
        state.DialogType = 0;
        return;
    }
    state.DialogPath = choice->path;
    state.DialogType = choice->filter;
}

bool HoldsUnsavedWork(const FileKind& kind, const ProgramState& state)
{
    return state.*kind.changed == 1 && kind.holdsUnsaved(state);
}

bool IsFileOfKind(const FileKind& kind, const QString& path)
{
    // File names as the original program wrote them are upper case: "LOTTO.LTO".
    return std::any_of(kind.suffixes.begin(), kind.suffixes.end(),
                       [&](const QString& suffix) { return path.endsWith(suffix, Qt::CaseInsensitive); });
}

int RouteByEnding(const QList<FileRoute>& routes, const QString& path)
{
    for (qsizetype k = 0; k < routes.size(); ++k) {
        for (const QString& ending : routes[k].endings) {
            if (path.endsWith(ending, Qt::CaseInsensitive))
                return int(k);
        }
    }
    return -1;
}

void EndFileCommand(ProgramState& state)
{
    state.AppMode = AppModes::None;
    state.DialogPath.clear();
    state.DialogType = 0;
}

bool AskToKeepUnsaved(const FileKind& kind, ProgramState& state, Services& services)
{
    if (!HoldsUnsavedWork(kind, state))
        return false;
    const QString question = state.*kind.dialog.proposedName + kind.unsavedTail;
    if (services.messageBox(question, kind.unsavedTitle, MsgStyle::YesNo) == MsgAnswer::Yes)
        return true;
    if (kind.noForgetsChanges)
        state.*kind.changed = 0;
    return false;
}

namespace {

// The part of an open shared by the dialog and a path given from outside: the file at
// DialogPath read by the kind's forms.
OpenOutcome ReadChosenFile(const FileKind& kind, ProgramState& state, Services& services)
{
    const QString path = state.DialogPath;
    bool read = false;
    if (const auto bytes = ReadFileBytes(path, kind.sizeLimit)) {
        const FileText file = FileTextOf(*bytes);
        for (qsizetype form = 0; form < kind.forms.size() && !read; ++form) {
            if (form > 0)
                services.messageBox(kind.nextFormText, kind.loadingTitle, MsgStyle::OkOnly);
            state.OpenNotice.clear();
            read = kind.forms[form](file, state);
        }
    }
    state.*kind.changed = 0;
    const QString notice = std::exchange(state.OpenNotice, QString());
    if (read) {
        // Said once, whichever form read the file.
        if (!notice.isEmpty())
            services.messageBox(notice, kind.loadingTitle, MsgStyle::OkOnly);
        state.*kind.dialog.proposedName = BareName(path);
        if (kind.busyUntilShown)
            services.setBusy(true);
        return OpenOutcome::Opened;
    }
    services.messageBox(kind.notReadText, kind.loadingTitle, MsgStyle::OkOnly);
    kind.clearFailed(state);
    if (kind.busyUntilShown)
        services.setBusy(false);
    (state.*kind.dialog.proposedName).clear();
    return OpenOutcome::Failed;
}

}  // namespace

OpenOutcome OpenFile(const FileKind& kind, ProgramState& state, Services& services, FileHandOver* handOver)
{
    const int changedBefore = state.*kind.changed;
    if (AskToKeepUnsaved(kind, state, services))
        return OpenOutcome::StayForSave;

    FileCommand command(state);
    state.AppMode = kind.dialog.openMode;
    FileDirectory(kind.dialog, state, services);
    if (state.AppMode == AppModes::Cancelled) {
        // Nothing was erased after all, so the content is as unsaved as before.
        state.*kind.changed = changedBefore;
        return OpenOutcome::Cancelled;
    }
    if (handOver) {
        if (const int route = RouteOf(kind, kind.openRoutes, state); route >= 0) {
            // Nothing was read: what is in memory stays as unsaved as it was.
            state.*kind.changed = changedBefore;
            *handOver = {route, state.DialogPath};
            return OpenOutcome::HandedOver;
        }
    }
    return ReadChosenFile(kind, state, services);
}

OpenOutcome OpenFileAt(const FileKind& kind, const QString& path, ProgramState& state, Services& services)
{
    if (AskToKeepUnsaved(kind, state, services))
        return OpenOutcome::StayForSave;

    FileCommand command(state);
    state.AppMode = kind.dialog.openMode;
    state.DialogPath = path;
    return ReadChosenFile(kind, state, services);
}

void SaveFile(const FileKind& kind, ProgramState& state, Services& services, FileHandOver* handOver)
{
    FileCommand command(state);
    if (kind.nothingToSave(state)) {
        services.messageBox(kind.nothingToSaveText, kind.nothingToSaveTitle, MsgStyle::OkOnly);
        if (kind.nothingToSaveForgetsChanges)
            state.*kind.changed = 0;
        return;
    }

    state.AppMode = kind.dialog.saveMode;
    FileDirectory(kind.dialog, state, services);
    if (state.AppMode == AppModes::Cancelled || state.DialogPath.isEmpty())
        return;
    if (handOver) {
        if (const int route = RouteOf(kind, kind.saveRoutes, state); route >= 0) {
            *handOver = {route, state.DialogPath};
            return;
        }
    }
    QByteArray bytes;
    if (kind.write(state, bytes) && WriteFileWhole(state.DialogPath, bytes)) {
        state.*kind.dialog.proposedName = BareName(state.DialogPath);
        state.*kind.changed = 0;
    } else {
        services.messageBox(kind.saveFailedText, kind.saveFailedTitle, MsgStyle::OkOnly);
    }
}
