// SPDX-License-Identifier: GPL-3.0-or-later
// Found first on the include path of every logic library and logic test: the print
// support headers are widget code too.
#error "A logic library takes no print support header: printouts go through TextPrinter."
