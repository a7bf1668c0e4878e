/*
 * Reads a TMX map into a node with one child for each tile layer, and keeps its objects by group
 * name. `load` checks the dimensions and each layer's cell count before it builds the layer, and
 * the layer's arithmetic relies on both. Rows count from the top in the file and in `gids`, while
 * nodes are y up, so positions, objects and picture cut-outs are each flipped once. Tiles are cut
 * from the picture at the first draw and kept.
 */
#include "engine/scene/TileMap.h"

#include "engine/base/Value.h"
#include "engine/files/Documents.h"
#include "engine/render/Canvas.h"
#include "engine/render/pictures/Pictures.h"

#include <cstdlib>
#include <filesystem>

namespace vork {
namespace {

// Reads numbers until `strtol` finds none. It skips leading white space, so line breaks after
// commas do no harm: "5,0,\n7" gives 5, 0 and 7. Text that is not a number ends the list early,
// which `load` then notices by the count.
std::vector<int> readGids(const char* csv) {
    std::vector<int> gids;
    for (char* end = nullptr;; csv = *end == ',' ? end + 1 : end) {
        const long gid = std::strtol(csv, &end, 10);
        if (end == csv)
            return gids;
        gids.push_back(static_cast<int>(gid));
    }
}

MapObject readObject(pugi::xml_node element, float mapHeight) {
    MapObject object;
    for (const pugi::xml_attribute attribute : element.attributes())
        object.properties[attribute.name()] = attribute.value();
    // Custom properties come second, so one named like an attribute replaces it.
    for (const pugi::xml_node property : element.child("properties").children("property"))
        object.properties[property.attribute("name").value()] = property.attribute("value").value();
    const float height = element.attribute("height").as_float();
    // The file gives the top edge, measured downwards. In a map 320 high, an object at y 64 with
    // height 32 gets its lower edge at 320 - 64 - 32 = 224.
    object.box = {element.attribute("x").as_float(), mapHeight - element.attribute("y").as_float() - height,
                  element.attribute("width").as_float(), height};
    return object;
}

TileLayer::TileSet readTileSet(pugi::xml_node element, const std::string& mapPath) {
    const std::string source = element.child("image").attribute("source").value();
    if (source.empty())
        return {};
    // The picture's path is relative to the map's folder: "../img/t.png" in "maps/a.tmx" becomes
    // "img/t.png".
    return {(std::filesystem::path(mapPath).parent_path() / source).lexically_normal().generic_string(),
            element.attribute("firstgid").as_int(1)};
}

} // namespace

// `columns` must not be 0, because `rows()` divides by it.
TileLayer::TileLayer(int columns, Size tileSize, std::vector<int> gids, TileSet tileSet)
    : columnCount(columns), tile(tileSize), gids(std::move(gids)), tileSet(std::move(tileSet)) {
    setSize(tile.grid(columnCount, rows()));
}

int TileLayer::gidAt(int column, int row) const {
    const bool inside = column >= 0 && column < columnCount && row >= 0 && row < rows();
    return inside ? gids[row * columnCount + column] : 0;
}

Vec2 TileLayer::positionAt(int column, int row) const {
    // With 5 rows, row 0 becomes the fifth from the bottom, 4 tiles up.
    return tile.at({static_cast<float>(column), static_cast<float>(rows() - 1 - row)});
}

const std::vector<ImageRef>& TileLayer::cellTiles() const {
    if (cut)
        return *cut;
    // Filled before the lookup, so a picture that cannot be read leaves an empty list and is not
    // asked for again on each draw.
    cut.emplace();
    const ImageRef sheet = pictures::get(tileSet.picture);
    // Also 0 when the sheet is narrower than one tile, which would otherwise make the divisions
    // below divide by zero.
    const int perRow = sheet ? static_cast<int>(sheet->size().width / tile.width) : 0;
    if (perRow == 0)
        return *cut;
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columnCount; ++column) {
            const int index = gidAt(column, row) - tileSet.firstGid;
            // The tile's left edge and its bottom edge measured from the top. With tiles of 32 and
            // a sheet of 128 by 96, gid 6 with `firstGid` 1 has index 5, so column 1 and row 1:
            // the corner is (32, 64), and the cut starts 96 - 64 = 32 above the bottom.
            const Size corner = tile.grid(index % perRow, index / perRow + 1);
            cut->push_back(index < 0 ? nullptr
                                     : cropped(sheet, {corner.width, sheet->size().height - corner.height, tile.width,
                                                       tile.height}));
        }
    }
    return *cut;
}

void TileLayer::draw(Canvas& canvas, const Transform& toWorld, int opacity) const {
    const std::vector<ImageRef>& cells = cellTiles();
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        if (cells[cell])
            canvas.draw(*cells[cell],
                        toWorld * Transform::translation(positionAt(static_cast<int>(cell) % columnCount,
                                                                    static_cast<int>(cell) / columnCount)),
                        Paint::of(color(), opacity));
}

int MapObject::number(std::string_view property) const {
    const auto found = properties.find(property);
    return found == properties.end() ? 0 : Value(found->second).asInt();
}

Ref<TileMap> TileMap::load(const std::string& path) {
    pugi::xml_document document;
    const pugi::xml_node root = files::readXml(path, "map", document);
    if (!root)
        return nullptr;
    const int columns = root.attribute("width").as_int();
    const int rows = root.attribute("height").as_int();
    const Size tile{root.attribute("tilewidth").as_float(), root.attribute("tileheight").as_float()};
    if (columns <= 0 || rows <= 0 || tile.width <= 0 || tile.height <= 0) {
        files::reportMalformed(path, "the map has no size");
        return nullptr;
    }

    auto map = make<TileMap>();
    map->setSize(tile.grid(columns, rows));
    const TileLayer::TileSet tileSet = readTileSet(root.child("tileset"), path);
    for (const pugi::xml_node element : root.children("layer")) {
        const std::string name = element.attribute("name").value();
        std::vector<int> gids = readGids(element.child("data").text().get());
        // Cells are found by index alone, so a count that differs would shift or lose tiles. The
        // cast makes the product a `size_t`, beyond the range of int. On failure the whole map is
        // dropped, with the layers already added.
        if (gids.size() != static_cast<std::size_t>(columns) * rows) {
            files::reportMalformed(path, "layer \"" + name + "\" does not fill the map");
            return nullptr;
        }
        auto* layer = map->add<TileLayer>(columns, tile, std::move(gids), tileSet);
        layer->setName(name);
        layer->setVisible(element.attribute("visible").as_bool(true));
    }
    for (const pugi::xml_node group : root.children("objectgroup"))
        for (const pugi::xml_node element : group.children("object"))
            map->groups[group.attribute("name").value()].push_back(readObject(element, map->size().height));
    return map;
}

TileLayer* TileMap::layer(std::string_view name) const {
    return dynamic_cast<TileLayer*>(childByName(name));
}

const std::vector<MapObject>& TileMap::objects(std::string_view group) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<MapObject> kNone;
    const auto found = groups.find(group);
    return found == groups.end() ? kNone : found->second;
}

} // namespace vork
