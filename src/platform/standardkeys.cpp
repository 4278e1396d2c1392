// SPDX-License-Identifier: GPL-3.0-or-later
#include "standardkeys.h"

#include <QPushButton>
#include <QShortcut>
#include <QWidget>

#include <array>

namespace {

struct StandardKey {
    QKeyCombination key;
    // The captions' starts, access key marks taken out, of the buttons it presses.
    std::array<QLatin1String, 2> captions;
};

const std::array<StandardKey, 4>& StandardKeys()
{
    static const std::array<StandardKey, 4> keys{{
        {Qt::CTRL | Qt::Key_O, {QLatin1String("Open File"), QLatin1String("Open a File")}},
        {Qt::CTRL | Qt::Key_S, {QLatin1String("Save File"), QLatin1String("Save File")}},
        {Qt::CTRL | Qt::Key_P, {QLatin1String("To Printer"), QLatin1String("Print Current")}},
        {Qt::CTRL | Qt::Key_Q, {QLatin1String("Exit to"), QLatin1String("Exit from")}},
    }};
    return keys;
}

QPushButton* ButtonFor(const QWidget* screen, const StandardKey& key)
{
    for (QPushButton* button : screen->findChildren<QPushButton*>()) {
        const QString caption = button->text().remove(QLatin1Char('&')).trimmed();
        for (const QLatin1String start : key.captions) {
            if (caption.startsWith(start))
                return button;
        }
    }
    return nullptr;
}

}  // namespace

QPushButton* StandardKeyButton(const QWidget* screen, const QKeySequence& key)
{
    for (const StandardKey& standard : StandardKeys()) {
        if (key == QKeySequence(standard.key))
            return ButtonFor(screen, standard);
    }
    return nullptr;
}

void AddStandardKeys(QWidget* screen)
{
    static const char* const Added = "brevantoStandardKeys";
    if (screen->property(Added).toBool())
        return;
    screen->setProperty(Added, true);
    for (const StandardKey& standard : StandardKeys()) {
        QPushButton* button = ButtonFor(screen, standard);
        if (!button)
            continue;
        auto* shortcut = new QShortcut(QKeySequence(standard.key), screen);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            // As the access key does: a shown, enabled button is pressed where the focus is.
            if (button->isVisible() && button->isEnabled())
                button->animateClick();
        });
    }
}
