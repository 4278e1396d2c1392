// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets a screen reader read every Grid as a table of its data cells under the fixed row
// and column as headings, with as many rows as Grid::toldRows gives. Every grid calls it
// on being made; it takes effect once.
void InstallGridAccessibility();
