#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

#include <map>
#include <optional>

namespace vork {

/// One grid of tiles. Cells are (column, row) with row 0 on top.
class TileLayer : public Node {
public:
    /// One picture cut into tiles, numbered from `firstGid` in reading order.
    struct TileSet {
        std::string picture;
        int firstGid = 1;
    };

    TileLayer(int columns, Size tileSize, std::vector<int> gids, TileSet tileSet);

    int columns() const { return columnCount; }
    int rows() const { return static_cast<int>(gids.size()) / columnCount; }
    Size tileSize() const { return tile; }
    /// 0 for an empty cell or one outside the grid.
    int gidAt(int column, int row) const;
    /// The cell's lower left corner.
    Vec2 positionAt(int column, int row) const;

protected:
    void draw(Canvas& canvas, const Transform& toWorld, int opacity) const override;

private:
    /// The tile of each cell, null where it has none, cut from the set's picture the first time it is drawn: none
    /// when the picture cannot be read.
    const std::vector<ImageRef>& cellTiles() const;

    int columnCount;
    Size tile;
    std::vector<int> gids;
    TileSet tileSet;
    mutable std::optional<std::vector<ImageRef>> cut;
};

struct MapObject {
    /// In map coordinates, y up.
    Rect box;
    /// The object's attributes ("name", "type") and its custom properties.
    std::map<std::string, std::string, std::less<>> properties;

    /// 0 when absent.
    int number(std::string_view property) const;
};

/// A TMX map. Its tile layers are its children, so they can be hidden and removed.
class TileMap : public Node {
public:
    /// Null, and reported, when the file is missing or malformed.
    static Ref<TileMap> load(const std::string& path);

    /// Null when there is none of that name.
    TileLayer* layer(std::string_view name) const;
    /// Empty when there is no such group.
    const std::vector<MapObject>& objects(std::string_view group) const;

private:
    std::map<std::string, std::vector<MapObject>, std::less<>> groups;
};

} // namespace vork
