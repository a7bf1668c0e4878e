/*
 * Implements the fixture that plays the real board without a player. The constructor starts the
 * engine with an empty scene, `load` builds a board from text rows, and `hold`, `release` and
 * `play` send touches. Time passes only through `wait`, which `settle` repeats until the board
 * takes touches again. `isSound` then compares the logical pieces and covers with the sprites that
 * are drawn.
 */
#include "BoardTest.h"

#include "board/BlockManager.h"
#include "board/CoversManager.h"
#include "board/LineManager.h"
#include "board/SkillEffectManager.h"
#include "board/rules/ChainSearch.h"
#include "data/TileMaps.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/TileMap.h"
#include "engine/ui/Bars.h"
#include "host/ResManager.h"
#include "shell/GameConfig.h"

#include <fstream>

namespace vork::test {
namespace {

// Checks both directions: every piece has one sprite in the right layer and place, and the layer
// has no sprite without a cell. The caller supplies the lookup, so pieces and covers share this
// check.
testing::AssertionResult showsExactly(const Node& layer, const std::function<GBaseSprite*(Cell)>& pieceIn) {
    std::set<const Node*> placed;
    for (const Cell cell : kAllCells) {
        const GBaseSprite* piece = pieceIn(cell);
        if (!piece)
            continue;
        const float offset = (piece->position() - SpriteManager::getInstance().getPointByIndex(cell)).length();
        // The insertion fails when the same sprite was already found in another cell, so a piece
        // that is registered twice is caught here.
        if (!placed.insert(piece).second || piece->parent() != &layer || offset > 0.01f || piece->picture().empty())
            return testing::AssertionFailure()
                   << piece->picture() << " is not drawn in " << testing::PrintToString(cell);
    }
    // Children that are not GBaseSprite are ignored; only a leftover piece or cover counts as a
    // fault.
    for (Node* child : layer.children())
        if (const auto* piece = dynamic_cast<GBaseSprite*>(child); piece && !placed.contains(piece))
            return testing::AssertionFailure() << piece->picture() << " has no cell";
    return testing::AssertionSuccess();
}

} // namespace

BoardTest::BoardTest() {
    Director& director = Director::instance();
    director.setFrameSize(kDesignSize);
    // The steps count from 1 and the last one is included.
    for (int step = 1; step <= ResManager::kPreloadSteps; ++step)
        ResManager::getInstance().preLoadData(make<ui::LoadingBar>(), step);
    session.updateTempData(TempDataType::CurrentLevel, Value(kLevel));
    // The observer holds `this`, so the destructor has to remove it before the fixture is gone.
    audio::setObserver([this](std::string_view, const std::string& path) { sounds.push_back(path); });

    const Ref<Scene> scene = make<Scene>();
    gameLayer = scene->add<Node>();
    director.replaceScene(scene);
    director.step();
}

BoardTest::~BoardTest() {
    board.clear();
    Director::instance().reset();
    audio::setObserver({});
    // Any problem logged while the test ran makes it fail, even if its own checks passed. Clearing
    // the log afterwards keeps the problem from being charged to the next test.
    EXPECT_THAT(log::problems(), IsEmpty());
    log::clearProblems();
}

// Takes the same route as a shipped board: the text is parsed, written as a tile map, and loaded
// from a file. The layers are kept in members because `isSound` inspects them later.
void BoardTest::build(const Rows& rows) {
    const std::filesystem::path file = folder.path() / "sketch.tmx";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before TileMap::load reads it.
    std::ofstream(file) << bake::writeTileMap(bake::parseBoard(boardText(rows)));
    const Ref<TileMap> map = TileMap::load(file);

    board.reInit(level, *gameLayer, frequencies);
    gameLayer->addChild(map);
    map->addChild(bars = BlockManager::getInstance().createLayer(*map));
    map->addChild(links = LineManager::getInstance().createLayer());
    map->addChild(marks = SkillEffectManager::getInstance().createLayer());
    map->addChild(covers = CoversManager::getInstance().createLayer());
    map->addChild(pieces = board.createLayer(*map));
    fingerDown = false;
}

void BoardTest::load(const Rows& rows) {
    build(rows);
    settle();
    // Settling may already count turns and play sounds. Resetting here means that a test sees only
    // what its own moves cause.
    level.resumes = level.turnsBegun = 0;
    sounds.clear();
}

void BoardTest::wait(double seconds) {
    // Time is rounded to whole frames, so less than half a frame runs none. The director steps
    // before the board in each frame.
    for (long frames = std::lround(seconds / Director::kFrameSeconds); frames > 0; --frames) {
        Director::instance().step();
        board.spriteMove(Director::kFrameSeconds);
    }
}

void BoardTest::settle() {
    // The limit of 1200 frames turns a turn that hangs into a failure and not an endless test. A
    // finished level is accepted too, though it may never take touches again.
    for (int frame = 0; frame < 1200 && !board.takesTouches(); ++frame)
        wait(Director::kFrameSeconds);
    EXPECT_TRUE(board.takesTouches() || board.flags.levelOver) << "the turn never came back";
}

void BoardTest::hold(const Cells& cells) {
    for (const Cell cell : cells) {
        // `exchange` returns the old state and sets the finger down: the first cell begins the
        // touch and later ones move it. The state outlasts the call, so hold({a}) and then
        // hold({b}) draw one chain until `release`.
        if (std::exchange(fingerDown, true))
            board.onTouchMoved(board.getPointByIndex(cell));
        else
            board.onTouchBegan(board.getPointByIndex(cell));
    }
}

void BoardTest::release() {
    fingerDown = false;
    board.onTouchEnded({});
}

void BoardTest::play(const Cells& cells) {
    hold(cells);
    release();
    settle();
}

Cells BoardTest::markedCells() const {
    // The mark is read from the sprite that `at` finds for the cell, as the predicate itself is
    // handed a Piece.
    return cellsWhere(*this, [this](const Piece& piece) { return at(piece.cell)->isMarked(); });
}

int BoardTest::count(SpriteType type) const {
    return static_cast<int>(cellsWhere(*this, [type](const Piece& piece) { return piece.type == type; }).size());
}

// Holds only for a board at rest, since a piece that is moving, selected or marked fails it. Call
// it after `settle` or `play`.
testing::AssertionResult BoardTest::isSound() const {
    for (const Cell cell : kAllCells) {
        const GBaseSprite* piece = at(cell);
        const GBaseSprite* cover = CoversManager::getInstance().getSPByIndex(cell);
        // A hooked piece counts as having one life of cover whatever its coverLife says, and a
        // negative coverLife counts as none. An empty cell must have no cover, and a missing cover
        // is compared as life 0.
        const int coverLife = !piece ? 0 : piece->hooked ? 1 : std::max(piece->coverLife, 0);
        if (coverLife != (cover ? cover->life : 0))
            return testing::AssertionFailure() << "the wrong cover lies on " << testing::PrintToString(cell);
        if (piece && (piece->cell != cell || piece->moving || piece->isSelect() || piece->isMarked() ||
                      piece->converted || piece->opacity() != 255 || piece->rotation() != 0))
            return testing::AssertionFailure() << "the last turn has left its mark on " << testing::PrintToString(cell);
    }
    if (!links->children().empty() || !marks->children().empty())
        return testing::AssertionFailure() << "the last chain is still shown";
    if (auto result = showsExactly(*pieces, [this](Cell cell) { return at(cell); }); !result)
        return result;
    return showsExactly(*covers, [](Cell cell) { return CoversManager::getInstance().getSPByIndex(cell); });
}

} // namespace vork::test
