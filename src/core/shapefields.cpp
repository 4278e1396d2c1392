// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapefields.h"

#include "commafields.h"

void WriteShapeFields(FieldWriter& writer, const LotteryShape& shape)
{
    writer.writeWhole(shape.mainCount);
    writer.writeWhole(shape.mainHighest);
    writer.writeWhole(shape.secondCount);
    writer.writeWhole(shape.secondLowest);
    writer.writeWhole(shape.secondHighest);
    writer.writeWhole(shape.secondPool == SecondPool::SameDrum ? 1 : 0);
}

void WriteTierFields(FieldWriter& writer, const QList<PrizeTier>& tiers)
{
    writer.writeWhole(tiers.size());
    for (const PrizeTier& tier : tiers) {
        writer.writeWhole(tier.main);
        writer.writeWhole(tier.second);
        writer.writeWhole(tier.secondOrMore ? 1 : 0);
    }
}
