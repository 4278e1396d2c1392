// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Services;

// The four-line message of every command that needs draws when there are none. It
// lives with the draws rather than in the shell, so that a screen which meets an empty
// database mid-way (Pick-a-Winner's thirds) says it the way the menu does.
void ShowNoRecordsMessage(Services& services);
