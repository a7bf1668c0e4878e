#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace vork::bake {

/// The map has a rim of grass on the left, the right and below; a board's text shows only what lies within it.
constexpr int kMapColumns = 11;
constexpr int kMapRows = 8;
constexpr int kFieldColumns = kMapColumns - 2;
constexpr int kFieldRows = kMapRows - 1;

/// Tile numbers. A piece's is its type in the game plus three.
enum Tile {
    kNoTile = 0,
    kDropTile = 1,
    kFloorTile = 2,
    kGrassTile = 28,
    kSlimeTile = 29,
    kHookTile = 31,
    kRandomTile = 32,
    kLastTile = 100
};

using TileLayer = std::array<std::array<int, kMapColumns>, kMapRows>;

/// A bar on the top edge of a cell, or on its left edge if it is vertical.
struct Bar {
    int column = 0, row = 0;
    int type = 0;
    bool vertical = false;
};

struct Board {
    std::string title;
    TileLayer pieces{}, covers{}, drops{}, floor{};
    std::vector<Bar> bars;
};

/// Reads the text grid of docs/ASSETS.md, and fails on a board that the game could not play.
Board parseBoard(const std::string& text);

/// The tile of each symbol that a cell may hold.
const std::map<std::string, int>& pieceSymbols();

} // namespace vork::bake
