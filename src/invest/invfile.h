#pragma once

#include "core/cell.h"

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

// Reads an .inv file from its decoded text; touches no program state. The first field
// must be a number; the next 222 fill the description and amount of rows 1..111 in
// order, wherever the lines break; anything after them is ignored. Refused as no file
// of ours: too few fields, a first field that is not a number, control characters
// (a binary file), a line over 1,024 characters, a text over 255 characters, or more
// than 112 lines that hold anything.
InvFileContent ReadInvFile(QStringView text);

// The file's text as the program writes it: 112 lines (Windows-1252, CR LF), the
// count InvRowCount, then description and amount of rows 1..111, each in the form of
// what its cell holds, numbers with at most 15 significant digits. An empty row is a
// single comma. False for a date cell that cannot be written.
bool WriteInvFile(const ProgramState& state, QByteArray& out);

// The question asked before unsaved sheet rows would be lost: true when the user
// answered Yes (go back). Asks only while InvChanged is 1 and the sheet holds a
// description, counted or typed.
bool AskToKeepUnsavedSheet(ProgramState& state, Services& services);

enum class SheetOpenOutcome {
    Opened,       // the file is the sheet in memory
    Cancelled,    // the dialog was cancelled; the sheet is unchanged
    Failed,       // the file could not be read; the sheet is empty, InvFileName too
    StayForSave,  // unsaved rows: the user chose to go back and save first
};

// "&Open File": asks first over unsaved rows, then the file dialog with the investment
// filter, then reads the file. A file that cannot be read gives "File not found or
// wrong format. Check Filename and/or Directory." (title "Loading Error") and an empty
// sheet. Opened and Failed clear InvChanged; the other outcomes keep it. The caller
// calculates and redraws the sheet after every outcome but StayForSave.
SheetOpenOutcome OpenInvFile(ProgramState& state, Services& services);

// "&Save File": "No Records to Save" (title "Help") when the last calculation counted
// no rows, else the save dialog and the sheet in memory written whole, as it stands:
// a failure, " Bad Filename. Must be in the form MYFILE.ZBK" (title "Saving Error"),
// leaves any old file as it was. Only a completed save clears InvChanged and names
// InvFileName.
void SaveInvFile(ProgramState& state, Services& services);
