// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell.h"
#include "core/filekinds.h"

#include <QByteArray>
#include <QStringView>

class Services;
struct ProgramState;

// What one reading of an investment file gave.
struct InvFileContent {
    bool ok = false;
    double InvRowCount = 0;
    CellTable InvSheet;  // columns 0..1 by rows 0..111 when ok; rows 1..111 read
};

// The reader of the sheets: an .inv file from its decoded text; touches no program state. The first field
// must be a number; the next 222 fill the description and amount of rows 1..111 in
// order, wherever the lines break; anything after them is ignored. Refused: too few
// fields, a first field that is not a number, or a field the comma-field reader cannot
// read. Texts keep whatever characters they hold, and their first 1,000 characters. An
// amount of more digits than a double holds becomes an exact amount cell.
InvFileContent ReadInvFile(QStringView text);

// The same straight from a file's bytes, as the open reads it.
InvFileContent ReadInvFile(const FileText& file);

// The writer of the sheets: the file's text as the program writes it, 112 lines (Windows-1252, CR LF), the
// count InvRowCount, then description and amount of rows 1..111, each in the form of
// what its cell holds, real numbers with at most 15 significant digits and exact amounts
// with every digit (a sub total beyond the range as an empty field). An empty row is a
// single comma. False for a date cell that cannot be written.
bool WriteInvFile(const ProgramState& state, QByteArray& out);

// The investment sheets' dialogs, AppMode 3 (open) and 4 (save).
const FileDialogOffer& SheetFileOffer();

// The row of the investment sheets in the table of file kinds: the .inv dialog, one
// form, " Bad Filename. Must be in the form MYFILE.ZBK" for a save that fails; neither
// "No Records to Save" nor No to the question clears InvChanged.
const FileKind& SheetFileKind();

// The question asked before unsaved sheet rows would be lost: true when the user
// answered Yes (go back). Asks only while InvChanged is 1 and the sheet holds a
// description, counted or typed; No leaves InvChanged as it is.
bool AskToKeepUnsavedSheet(ProgramState& state, Services& services);

// "&Open File": OpenFile over SheetFileKind. Asks first over unsaved rows, then the file
// dialog with the investment filter, then reads the file. A file that cannot be read
// gives "File not found or wrong format. Check Filename and/or Directory." (title
// "Loading Error"), an empty sheet and an empty InvFileName. Opened and Failed clear
// InvChanged; the other outcomes keep it. The caller calculates and redraws the sheet
// after every outcome but StayForSave.
OpenOutcome OpenInvFile(ProgramState& state, Services& services);

// The same open over a path given from outside, without the dialog.
OpenOutcome OpenInvFileAt(const QString& path, ProgramState& state, Services& services);

// "&Save File": SaveFile over SheetFileKind. "No Records to Save" (title "Help") when the
// last calculation counted no rows, else the save dialog and the sheet in memory written
// whole, as it stands: a failure, " Bad Filename. Must be in the form MYFILE.ZBK" (title
// "Saving Error"), leaves any old file as it was. Only a completed save clears InvChanged
// and names InvFileName.
void SaveInvFile(ProgramState& state, Services& services);
