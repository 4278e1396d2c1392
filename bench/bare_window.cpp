// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for bench_startup: a bare Qt window of the given size, nothing in it, Qt's
// own style and font. Prints the monotonic time in nanoseconds when it is first on the
// screen, then ends.
//   bare_window WIDTH HEIGHT

#include "exposed.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QWidget window;
    window.resize(args.value(1, QStringLiteral("632")).toInt(), args.value(2, QStringLiteral("424")).toInt());
    window.winId();  // the window system's window, watched before it is shown
    FirstExpose watch(window.windowHandle(), [&](long long shown) {
        std::printf("%lld\n", shown);
        std::fflush(stdout);
        app.exit(0);
    });
    window.show();
    return app.exec();
}
