/*
 * Turns a level's map into live pieces, covers and drop cells, starts the first fall, and later
 * takes it all down again. The pieces belong to the board's own grid, but bars, covers and the
 * refill plan live in singletons that outlast it. That is why the constructor sets up the planner
 * for each level and `dismantle` clears the managers one by one.
 */
#include "board/Board.h"

#include "board/BlockManager.h"
#include "board/CoversManager.h"
#include "board/DropOutMananger.h"
#include "board/LineManager.h"
#include "board/SkillEffectManager.h"
#include "board/pieces/PieceKinds.h"
#include "engine/scene/TileMap.h"
#include "shell/GameConfig.h"

namespace vork {
namespace {

/// A tile's gid is the number of its piece plus this.
constexpr int kFirstPieceGid = 3;

// A gid of 7 gives piece 4, and gids below 3 give negative values, which `build` skips as empty.
SpriteType valueAt(const TileLayer& layer, Cell cell) {
    return static_cast<SpriteType>(layer.gidAt(cell.x, cell.y) - kFirstPieceGid);
}

bool isMapPiece(SpriteType value) {
    return value <= SpriteType::EarthBomb || value == SpriteType::Key;
}

// Shares the tile's measures through `GameConfig`. A tile of 30 by 40 has a diagonal of 50, so the
// big distance becomes 55.
void initSpSize(Size tile) {
    GameConfig& config = GameConfig::getInstance();
    config.setSPWidth(tile.width);
    config.setSPHeight(tile.height);
    config.setBigDistance(std::hypot(tile.width, tile.height) + 5);
    config.moveStepX = tile.width / Motion::kStepsPerCell;
    config.moveStepY = tile.height / Motion::kStepsPerCell;
}

// The piece must already be placed, since the cover takes over its position and cell. The piece
// also records its cover, as a life count for slime and as a flag for a hook. Other values, empty
// cells among them, add nothing.
void addCover(GBaseSprite& piece, SpriteType type) {
    if (type != SpriteType::Slime && type != SpriteType::Hook)
        return;
    const Ref<GBaseSprite> cover = createSP(type);
    cover->setPosition(piece.position());
    CoversManager::getInstance().addSpriteArr(*cover, piece.cell);
    if (type == SpriteType::Slime)
        piece.coverLife = cover->life;
    else
        piece.hooked = true;
}

} // namespace

// `refill` is initialised before the body runs, so its weights are ready for the planner.
Board::Board(LevelRun& run, Node& gameLayer, BoardFlags& flags, int level, const LevelPropFreq& frequencies)
    : run(run), flags(flags), level(level), stage(gameLayer), refill(level, frequencies) {
    DropOutMananger::getInstance().init(level, refill.weights());
}

void Board::build(TileMap& map) {
    TileLayer& pieces = *map.layer("sprite");
    TileLayer& covers = *map.layer("cover");
    TileLayer& dropRow = *map.layer("postion");
    stage.setMap(map);
    // The cell size must be known before a piece is placed or a bar is matched to an edge, because
    // both go by `centreOf`.
    grid.setCellSize(pieces.tileSize());
    initSpSize(pieces.tileSize());

    for (const Cell cell : kAllCells) {
        // This comes before the test for an empty cell, so a column can receive drops even when
        // its top cell starts empty.
        if (cell.y == 0 && dropRow.gidAt(cell.x, 0) >= 1)
            motion.addDropCell(cell);
        const SpriteType value = valueAt(pieces, cell);
        if (value < SpriteType::Red)
            continue;
        // `Random` is tested first and drawn from the refill; a number that is no map piece
        // becomes grass.
        const Ref<GBaseSprite> piece = createSP(value == SpriteType::Random ? refill.spriteAdd()
                                                : isMapPiece(value)         ? value
                                                                            : SpriteType::Grass);
        piece->onStartCell = piece->type == SpriteType::Diamond;
        grid.place(*piece, cell);
        addCover(*piece, valueAt(covers, cell));
    }
    for (TileLayer* replaced : {&pieces, &covers, &dropRow})
        replaced->removeFromParent();

    // The walls have to be closed before the first move, or pieces could fall through bars.
    BlockManager::getInstance().initBoolArr(grid);
    motion.startMove();
}

// Pending work is cancelled before the pieces go, so that none of it runs on an emptied board. The
// run is told last, when everything is down.
void Board::dismantle() {
    tutorial.takeDown();
    stage.cancelAll();
    grid.layer().removeAllChildren();
    BlockManager::getInstance().clear();
    SkillEffectManager::getInstance().clear();
    CoversManager::getInstance().clear();
    LineManager::getInstance().clear();
    DropOutMananger::getInstance().clear();
    run.onBoardCleared();
}

const Walls& Board::walls() const {
    return BlockManager::getInstance().walls();
}

void Board::dealStartGame(bool check) {
    playersTurn = true;
    paused = false;
    if (check)
        hints.checkChains();
    tutorial.beginTurn();
    run.hidePauseBg();
}

} // namespace vork
