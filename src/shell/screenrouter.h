// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class ScreenHost;

// Moves between the screens of a table: builds the one asked for, routes each screen's
// exit and its requests to open another, and keeps the screens that wait for the one
// they opened to exit.
class ScreenRouter : public QObject {
    Q_OBJECT

public:
    // The persistent screens are built at once.
    ScreenRouter(ProgramState& state, Services& services, ScreenHost& host, QList<ScreenRow> rows);

    // Shows the screen `id`, built afresh unless persistent; the screen shown before and
    // every kept one are discarded.
    void open(ScreenId id);

    // The row of the screen shown, or null while the backdrop is bare.
    const ScreenRow* shownRow() const;

    // A persistent screen.
    QWidget* persistent(ScreenId id) const { return m_persistent.value(id); }

    const QList<ScreenRow>& rows() const { return m_rows; }

private:
    const ScreenRow* row(ScreenId id) const;
    QWidget* build(const ScreenRow& row);
    // `opener` asked for `id`: it is hidden and kept until the new screen exits.
    void openFrom(QWidget* opener, ScreenId id);
    void leave(QWidget* screen, ScreenId exitTo);
    void dropKept();

    // A screen kept hidden, and the screen it opened.
    struct Kept {
        QPointer<QWidget> opener;
        QPointer<QWidget> opened;
    };

    ProgramState& m_state;
    Services& m_services;
    ScreenHost& m_host;
    QList<ScreenRow> m_rows;
    QHash<ScreenId, QWidget*> m_persistent;
    QHash<const QObject*, ScreenId> m_shown;
    QList<Kept> m_kept;
};
