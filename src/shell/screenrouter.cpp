// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenrouter.h"

#include "core/programstate.h"
#include "platform/screenhost.h"

// Keeps one table of screens and moves between them on request. Building a screen notes its id in
// m_shown and wires its exit to leave() and its openings to openFrom(). openFrom() pushes the
// hidden opener onto m_kept, leave() pops it, and open() starts over by emptying that stack. The
// persistent screens are made here because open() and openFrom() look in m_persistent before
// building.
ScreenRouter::ScreenRouter(ProgramState& state, Services& services, ScreenHost& host, QList<ScreenRow> rows)
    : QObject(&host), m_state(state), m_services(services), m_host(host), m_rows(std::move(rows))
{
    for (const ScreenRow& row : m_rows) {
        if (!row.persistent)
            continue;
        QWidget* screen = build(row);
        screen->setParent(m_host.window());
        m_host.setPersistent(screen);
        m_persistent.insert(row.id, screen);
    }
}

const ScreenRow* ScreenRouter::row(ScreenId id) const
{
    for (const ScreenRow& row : m_rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

const ScreenRow* ScreenRouter::shownRow() const
{
    const QWidget* screen = m_host.current();
    if (!screen || !m_shown.contains(screen))
        return nullptr;
    return row(m_shown.value(screen));
}

QWidget* ScreenRouter::build(const ScreenRow& row)
{
    QWidget* screen = row.build(m_state, m_services);
    m_shown.insert(screen, row.id);
    // Forgets the widget's address, so that a later widget made at the same address cannot be
    // taken for this screen.
    connect(screen, &QObject::destroyed, this, [this](QObject* gone) { m_shown.remove(gone); });
    if (row.exit) {
        const ScreenId exitTo = row.exitTo;
        row.exit(screen, [this, screen, exitTo] { leave(screen, exitTo); });
    }
    for (const ScreenOpening& opening : row.opens) {
        const ScreenId opens = opening.opens;
        opening.request(screen, [this, screen, opens] { openFrom(screen, opens); });
    }
    return screen;
}

void ScreenRouter::open(ScreenId id)
{
    const ScreenRow* wanted = row(id);
    if (!wanted)
        return;
    QWidget* screen = m_persistent.value(id);
    if (!screen) {
        // Cleared before the build, so the new screen's constructor already finds no pending edit.
        if (wanted->freshBoxes)
            m_state.EditPending = 0;
        screen = build(*wanted);
    }
    m_host.present(screen);
    dropKept();
}

void ScreenRouter::openFrom(QWidget* opener, ScreenId id)
{
    const ScreenRow* wanted = row(id);
    if (!wanted)
        return;
    if (wanted->freshBoxes)
        m_state.EditPending = 0;
    QWidget* screen = m_persistent.value(id);
    if (!screen)
        screen = build(*wanted);
    m_kept.append(Kept{opener, screen});
    m_host.present(screen, true);
}

// Openings unwind newest first: with Database to Graphs to Statistics kept, leaving Statistics
// shows Graphs, and leaving Graphs shows Database.
void ScreenRouter::leave(QWidget* screen, ScreenId exitTo)
{
    // Back to the screen that opened this one, as it was.
    if (!m_kept.isEmpty() && m_kept.last().opened == screen) {
        // The entry goes even when its opener has been destroyed; open() then takes over and drops
        // the rest.
        const QPointer<QWidget> opener = m_kept.takeLast().opener;
        if (opener) {
            m_host.present(opener);
            return;
        }
    }
    open(exitTo);
}

void ScreenRouter::dropKept()
{
    while (!m_kept.isEmpty()) {
        const QPointer<QWidget> opener = m_kept.takeLast().opener;
        m_host.discard(opener);
    }
}
