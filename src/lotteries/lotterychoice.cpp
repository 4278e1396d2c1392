// SPDX-License-Identifier: GPL-3.0-or-later
#include "lotterychoice.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

QString LotteryEntryLine(const LotteryEntry& entry)
{
    const LotteryShape& shape = entry.shape;
    QString line = entry.name;
    if (!entry.country.isEmpty())
        line += QStringLiteral(" (%1)").arg(entry.country);
    if (entry.since.isValid())
        line += QStringLiteral(", from ") + entry.since.toString(Qt::ISODate);
    if (entry.free)
        return line;
    line += QStringLiteral(": %1 of 1\u2013%2").arg(shape.mainCount).arg(shape.mainHighest);
    if (shape.secondCount > 0) {
        if (shape.secondPool == SecondPool::SameDrum)
            line += QStringLiteral(" + %1 bonus").arg(shape.secondCount);
        else
            line += QStringLiteral(" + %1 of %2\u2013%3")
                        .arg(shape.secondCount)
                        .arg(shape.secondLowest)
                        .arg(shape.secondHighest);
    }
    return line;
}

std::optional<LotteryEntry> ChooseLottery(QWidget* parent, const LotteryEntry& current)
{
    const QList<LotteryEntry> catalogue = LotteryCatalogue();
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Choose a Lottery"));
    auto* list = new QListWidget(&dialog);
    list->setAccessibleName(QStringLiteral("Lotteries"));
    for (const LotteryEntry& entry : catalogue) {
        list->addItem(LotteryEntryLine(entry));
        if (list->currentRow() < 0 && entry.name == current.name && entry.shape == current.shape)
            list->setCurrentRow(list->count() - 1);
    }
    if (list->currentRow() < 0)
        list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    dialog.resize(560, 420);
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return std::nullopt;
    return catalogue.at(list->currentRow());
}
