// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

struct ProgramState;

// Switches the date-advance interval (AdaNextDays between Ada1Days and Ada2Days, with
// AdaShownDays the other one) and returns the date proposed for the next draw: the last
// record's date plus AdaNextDays but never past 31 December 9999, or `today` when there
// is no record or its date cell is empty or cannot be read as a date.
QDate ProposeNextDate(ProgramState& state, QDate today);

// The announcement under the date advance: " Next:", the days in the signed form,
// " days from New".
QString NextAdvanceText(int days);

// The announcement right after the first interval was typed: the box's text when the
// interval is not 0, seven days when it is.
QString AdvanceTypedText(const QString& ada1Text, int ada1Days);
