#pragma once

#include <string>

#include "data/StringMap.h"

/// The tables that are built into the game, each in the form of its document.
namespace vork::defaults {

StringMap skillTable();
StringMap levelTable();
StringMap propFreqTable();
StringMap lotteryTable();

/// The monster entry of a level; empty when it has no monsters.
std::string monsterList(int level);

} // namespace vork::defaults
