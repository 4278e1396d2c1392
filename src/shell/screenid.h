// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The screens the program moves between; modal windows are not screens.
enum class ScreenId { Menu, Database, PickAWinner, CheckNumbers, Graphs, InvestmentTracker, Statistics };
