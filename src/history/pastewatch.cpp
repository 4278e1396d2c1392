// SPDX-License-Identifier: GPL-3.0-or-later
#include "pastewatch.h"

#include "importdraws.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace {

class PasteWatch : public QObject {
public:
    PasteWatch(QWidget* screen, ProgramState& state, Services& services, std::function<void()> imported)
        : QObject(screen), m_screen(screen), m_state(state), m_services(services), m_imported(std::move(imported))
    {
        // On the application: the boxes take a paste before the screen would see it.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !m_screen || !m_screen->isVisible())
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (widget != m_screen && !m_screen->isAncestorOf(widget)))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool paste = key->matches(QKeySequence::Paste)
            || (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier);
        if (!paste)
            return false;
        HistoryText text = DecodeHistory(QGuiApplication::clipboard()->text().toUtf8());
        int lines = 0;
        for (const QString& line : text.lines)
            lines += line.trimmed().isEmpty() ? 0 : 1;
        if (!text.problem.isEmpty() || lines < 2)
            return false;
        // Opened once the key is done with, not inside its delivery.
        QTimer::singleShot(0, this, [this, text = std::move(text)]() mutable {
            bool done = false;
            {
                ImportDraws window(m_state, m_services, QStringLiteral("Pasted draws"), std::move(text),
                                   m_screen->window());
                done = window.exec() == QDialog::Accepted;
            }
            if (done && m_imported)
                m_imported();
        });
        return true;
    }

private:
    QPointer<QWidget> m_screen;
    ProgramState& m_state;
    Services& m_services;
    std::function<void()> m_imported;
};

}  // namespace

void WatchPastedHistory(QWidget* screen, ProgramState& state, Services& services, std::function<void()> imported)
{
    new PasteWatch(screen, state, services, std::move(imported));
}
