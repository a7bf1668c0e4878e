/*
 * Writes a board as a TMX map, and draws the tile set picture that such maps name as their image.
 * Both rest on the constants below: the map states the tile side, the columns and the picture's
 * size, and tileSvg places tiles by the same numbers. Changing a constant therefore changes the
 * maps and the picture together, and both have to be baked again.
 */
#include "data/TileMaps.h"

#include <fmt/format.h>

namespace vork::bake {
namespace {

constexpr char kTileSetFile[] = "tiles.png";
constexpr int kTileSide = 48;
constexpr int kTileSetColumns = 10;
// Ten columns of 48 make a square of 480 with room for tile numbers 1 to 100; a higher number
// would be drawn below its edge.
constexpr int kTileSetSide = kTileSide * kTileSetColumns;
constexpr int kBarThickness = 10;

// Replaces each of the four characters by a reference to its character code, 38 for an ampersand,
// so that the text can stand inside a quoted attribute.
std::string escaped(const std::string& text) {
    std::string xml;
    for (const char c : text)
        xml += std::string_view("&<>\"").find(c) == std::string_view::npos ? std::string(1, c)
                                                                           : fmt::format("&#{};", int(c));
    return xml;
}

std::string layerXml(int id, const char* name, const TileLayer& tiles) {
    std::vector<std::string> rows;
    for (const auto& row : tiles)
        rows.push_back(fmt::format("{}", fmt::join(row, ",")));
    // Rows are joined by a comma and a line break, so the CSV is one list without a comma after
    // its last number.
    return fmt::format(" <layer id=\"{}\" name=\"{}\" width=\"{}\" height=\"{}\">\n  <data "
                       "encoding=\"csv\">\n{}\n</data>\n </layer>\n",
                       id, name, kMapColumns, kMapRows, fmt::join(rows, ",\n"));
}

std::string barXml(int id, const Bar& bar) {
    // Half the thickness is taken off so that the grid line runs through the bar's middle. A
    // vertical bar in column 3 starts at 3 * 48 - 5 = 139 and is 10 wide, which centres it on 144.
    const int x = bar.column * kTileSide - (bar.vertical ? kBarThickness / 2 : 0);
    const int y = bar.row * kTileSide - (bar.vertical ? 0 : kBarThickness / 2);
    return fmt::format(
        R"(  <object id="{}" x="{}" y="{}" width="{}" height="{}"><properties>)"
        R"(<property name="type" value="{}"/><property name="oretation" value="{}"/></properties></object>)"
        "\n",
        id, x, y, bar.vertical ? kBarThickness : kTileSide, bar.vertical ? kTileSide : kBarThickness, bar.type,
        int(bar.vertical));
}

// Tile numbers start at 1, as firstgid does, so 1 is taken off before dividing: tile 1 lands at 0,
// 0 and tile 12 at 48, 48.
std::string tileSvg(int tile, const std::string& label, const char* fill) {
    return fmt::format(
        R"svg(<g transform="translate({} {})"><rect x="2" y="2" width="44" height="44" rx="9" fill="{}"/>)svg"
        R"(<text x="24" y="33" font-size="26" text-anchor="middle" fill="#202030">{}</text></g>)",
        (tile - 1) % kTileSetColumns * kTileSide, (tile - 1) / kTileSetColumns * kTileSide, fill, label);
}

const char* fillOf(char symbol) {
    static const std::map<char, const char*> fills = {{'r', "#ff6a60"}, {'g', "#7ad64a"}, {'b', "#5cbcff"},
                                                      {'p', "#cf86f7"}, {'y', "#ffd92e"}, {'#', "#3c6b38"}};
    return fills.contains(symbol) ? fills.at(symbol) : "#d8d2c8";
}

} // namespace

std::string writeTileMap(const Board& board) {
    std::string xml = fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}">
 <properties><property name="title" value="{3}"/></properties>
 <tileset firstgid="1" name="tiles" tilewidth="{2}" tileheight="{2}" tilecount="{4}" columns="{5}">
  <image source="{6}" width="{7}" height="{7}"/>
 </tileset>
)",
                                  kMapColumns, kMapRows, kTileSide, escaped(board.title), int(kLastTile),
                                  kTileSetColumns, kTileSetFile, kTileSetSide);
    xml += layerXml(1, "bg", board.floor) + layerXml(2, "sprite", board.pieces) + layerXml(3, "cover", board.covers) +
           layerXml(4, "postion", board.drops);
    xml += " <objectgroup id=\"5\" name=\"block\">\n";
    for (int id = 1; const Bar& bar : board.bars)
        xml += barXml(id++, bar);
    return xml + " </objectgroup>\n</map>\n";
}

Picture tileSetPicture() {
    std::string svg = tileSvg(kDropTile, "v", "#ffffff50") + tileSvg(kFloorTile, "", "#00000030") +
                      tileSvg(kSlimeTile, "(\u2003)", "#a5d65a80") + tileSvg(kHookTile, "[\u2003]", "#a9bacb80");
    // Only a symbol's first character picks the fill, so symbols that begin alike share a colour.
    for (const auto& [symbol, tile] : pieceSymbols())
        if (tile != kNoTile)
            svg += tileSvg(tile, symbol, fillOf(symbol.front()));
    return {"boards",
            std::string(kMapFolder) + kTileSetFile,
            "",
            {kTileSetSide, kTileSetSide, 1, {0, 0, kTileSetSide, kTileSetSide}, svg}};
}

} // namespace vork::bake
