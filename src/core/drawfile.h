// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cell.h"
#include "commafields.h"
#include "filekinds.h"
#include "programstate.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

class Services;

// The row of the draw files in the table of file kinds: the .lto dialog, the current
// header form and then the older one after "File in wrong or old format. Will try to
// load it.", the hourglass left on after an open for the Database screen, " Bad
// Filename. Must be in the form MYFILE.LTO" for a save that fails, "No Records to Save"
// and No to the question both clearing DbChanged.
const FileKind& DrawFileKind();

// "&Open a File from Disk": OpenFile over DrawFileKind. Asks first when unsaved draws
// would be lost, then the file dialog, then reads the file (seven-field header, or the
// older four-field header after "File in wrong or old format. Will try to load it.",
// whose date advance is 0, 7, 7). A file that fails both ways, or cannot be read at all,
// gives "File not found or wrong format. Check Filename and/or Directory." and an empty
// database; the shape values read before the failure stay. A title of more than 1,000
// characters keeps its first 1,000, and an open that worked then says "The title is
// longer than 1000 characters. Only its first 1000 are kept." (title "Loading Error")
// once, after any older-format message. Opened and Failed clear
// DbChanged and NumberCounts; Cancelled and StayForSave keep them. The hourglass is left
// on after a successful open: the Database screen turns it off once it is filled.
// With `history`, a draw history chosen (a name ending .csv, .txt or .tsv, or one not
// ending .lto chosen under the dialog's second type) is handed over there unread.
OpenOutcome LoadDrawFile(ProgramState& state, Services& services, FileHandOver* history = nullptr);

// The same open over a path given from outside, without the dialog: the question over
// unsaved draws, then the file at `path` read with every message and outcome above.
OpenOutcome LoadDrawFileAt(const QString& path, ProgramState& state, Services& services);

// "&Save File to Disk": SaveFile over DrawFileKind. "No Records to Save" with no draws,
// else the save dialog and the file written whole (a failure leaves any old file as it
// was). Only a completed save (or the no-records message) clears DbChanged.
// With `history`, a CSV chosen (a name ending .csv, or one not ending .lto chosen under
// the CSV type) is handed over there unwritten, for the export.
void SaveDrawFile(ProgramState& state, Services& services, FileHandOver* history = nullptr);

// The exit's question about unsaved draws; true when the user answered Yes (go back).
// Asks only while DbChanged is 1 and draws are held; No clears DbChanged.
bool AskToKeepUnsavedDraws(ProgramState& state, Services& services);

// The two header layouts: seven fields, and the older four without the date advance.
// A database beyond the classic shape (a second pool, numbers above 60) is saved in a
// shaped form: a first line naming the form and the shape, then the current form with
// fifteen fields a draw. It opens as the current form does; a release that does not
// know it refuses it, its first field being a text where the count of draws belongs.
enum class DrawHeaderForm { Current, Older };

// The first field of the shaped form.
inline constexpr char16_t ShapedDrawsMark[] = u"Brevanto shaped draws";

// What one reading of a draw file gave. Header values are taken in file order and
// only while they lie in the ranges the tables can hold; `headerFieldsRead` tells how
// many were taken before the end or a failure. The title keeps its first FileTextLength
// characters; `titleCut` tells that it had more. A date-advance number out of range (Ada1Days 0..6, Ada2Days and
// AdaNextDays 0..7) takes its default 0, 7, 0 instead of failing the header; a field
// there that is no number fails it.
struct DrawFileContent {
    bool ok = false;
    int headerFieldsRead = 0;
    int RecordCount = 0;
    int NumColumns = 0;
    int HighestNumber = 0;
    QString DbTitle;
    bool titleCut = false;
    int Ada1Days = 0;
    int Ada2Days = 7;
    int AdaNextDays = 7;
    // The shaped form's shape beyond the classic header, and the game's prizes and name;
    // the classic forms leave the defaults: no second pool, no tiers, no name.
    bool shaped = false;
    int SecondCount = 0;
    int SecondLowest = 1;
    int SecondHighest = 0;
    SecondPool SecondPoolKind = SecondPool::OwnDrum;
    QList<PrizeTier> PrizeTiers;
    QString LotteryName;
    // 12 columns (15 with a second pool) by rows 0..2002 when ok; rows 1..RecordCount read.
    CellTable DrawTable;
    // The count of the numbers in the draws read, worked out as they are read: what
    // CountNumbers gives for them (row 1 how often each number was drawn, row 0 each
    // number drawn at least once). Empty when the read fails.
    NumberTable NumberCounts{};
};

// The reader of the draw files: a whole file from its decoded text; touches no program state.
DrawFileContent ReadDrawFile(QStringView text, DrawHeaderForm form);

// The same straight from a file's bytes into `content`, whose table keeps its storage
// when it has the draw shape: the open reads into the table in memory this way. When
// the read fails, every cell of the table is empty. Returns content.ok.
bool ReadDrawFile(const FileText& file, DrawHeaderForm form, DrawFileContent& content);

// The writer of the draw files: the file's text as the program writes it (Windows-1252,
// or UTF-8 as WriteFields chooses; CR LF), for the save and for tests. A classic
// database is written in the current form, one beyond it in the shaped form.
// Fails (returns false) when a date cell cannot be read as a date, or when the
// database holds values its reader would refuse.
bool WriteDrawFile(const ProgramState& state, QByteArray& out);
