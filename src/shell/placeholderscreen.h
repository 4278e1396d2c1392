#pragma once

#include <QWidget>

#include <functional>

class ScreenHost;

// Stands in for a screen that is still being built: its caption and a way back.
class PlaceholderScreen : public QWidget {
    Q_OBJECT

public:
    // `detail` adds a line about what the screen would show; `exit` replaces the way
    // back to the menu.
    PlaceholderScreen(const QString& caption, ScreenHost& host, const QString& detail = QString(),
                      std::function<void()> exit = {});
};
