// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// A screen that opens the files of its own kind. It starts afresh on every opening, so
// a file given from outside, or work taken back after an outside stop, goes in once the
// screen is shown.
class FileScreen {
public:
    virtual ~FileScreen() = default;

    // The screen's own open command over a path given from outside, without the dialog.
    virtual void openPath(const QString& path) = 0;
    // Shows what was put into memory for the screen as unsaved work.
    virtual void showTakenBack() = 0;
};
