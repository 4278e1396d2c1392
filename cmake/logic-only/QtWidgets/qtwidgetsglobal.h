// SPDX-License-Identifier: GPL-3.0-or-later
// Found first on the include path of every logic library and logic test: any Qt Widgets
// header pulls this in, so a widget include there stops the build here.
#error "A logic library takes no widget header: move the widget code to the subsystem's screen library."
