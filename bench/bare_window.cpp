// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for bench_startup: a bare Qt window of the given size with the program's
// style and font, started as the program is. Prints the monotonic time in nanoseconds
// when it is first on the screen, then ends. With TEXT, the window shows it in one
// label: any window with a letter in it pays for the font system's start first.
//   bare_window WIDTH HEIGHT [TEXT]

#include "exposed.h"
#include "programlook.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    UseProgramLook();
    const QStringList args = app.arguments();
    QWidget window;
    window.resize(args.value(1, QStringLiteral("632")).toInt(), args.value(2, QStringLiteral("424")).toInt());
    if (args.size() > 3)
        (new QLabel(args.at(3), &window))->move(10, 10);
    window.winId();  // the window system's window, watched before it is shown
    FirstExpose watch(window.windowHandle(), [&](long long shown) {
        std::printf("%lld\n", shown);
        std::fflush(stdout);
        app.exit(0);
    });
    window.show();
    return app.exec();
}
