// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawshape.h"

#include <QList>

class FieldWriter;

// A lottery's shape and prizes as the files keep them, the same in a shaped draw file and
// in Lottery.Lot.

// P, H, S, L, H2 and the second pool's drum: 0 a drum of its own, 1 the same drum.
void WriteShapeFields(FieldWriter& writer, const LotteryShape& shape);

// The count of prizes, then main, second and "or more" (0 or 1) of each.
void WriteTierFields(FieldWriter& writer, const QList<PrizeTier>& tiers);
