#pragma once

#include "board/BoardFlags.h"
#include "board/LevelRun.h"
#include "engine/base/Singleton.h"

#include <memory>
#include <optional>

namespace vork {

struct Board;
class TileMap;

/// The board of the running level, as the rest of the game sees it. The work is done by the parts of `Board`.
/// Points are in board coordinates, the tile map's own, unless they are said to be on the game layer. Between `clear`
/// and the next `reInit` the board is empty and every call but those that set it up is harmless.
class SpriteManager : public Singleton<SpriteManager> {
public:
    SpriteManager();
    ~SpriteManager();

    // Setting up, in this order. `createLayer` needs the layers of `BlockManager`, `CoversManager`, `LineManager` and
    // `SkillEffectManager`, and the map already in its place under the game layer.

    /// Starts the session's current level. Particles, banners, tips and timers go on the game layer.
    void reInit(LevelRun& run, Node& gameLayer, const LevelPropFreq& frequencies);
    /// The chequer under the playing field, and the decoration round it.
    Ref<Node> createBgLayer(TileMap& map);
    Ref<Node> createZhezhaoLayer();
    /// Builds the pieces and starts the first refill.
    Ref<Node> createLayer(TileMap& map);
    void showNewAlert();
    void initFirstHelp();

    /// Ends the level's board and everything that it had pending.
    void clear();

    BoardFlags flags;

    // Frames and touches

    void spriteMove(float seconds);
    bool onTouchBegan(Vec2 point);
    void onTouchMoved(Vec2 point);
    void onTouchEnded(Vec2 point);
    /// Abandons the chain being drawn.
    void reHideSet();
    /// It is the player's turn and nothing moves. Tips may still narrow what a touch can do.
    bool takesTouches() const;

    // The turn

    /// Refills the board after a chain's last piece has struck.
    void startMove();
    /// Announces a `sendEnemySkill`, so that the board does not resume before that throw has landed.
    void expectEnemySkill();
    /// `from` is on the game layer. Both end in `LevelRun::resume`, on a later frame, even when there is no target.
    void sendEnemySkill(SpriteType type, int life, Vec2 from, bool asCover);
    void sendSkill(SpriteType type, Vec2 from);
    /// Lets the obstacles act and then gives the turn to the player.
    void resumeGame();
    void pauseGame();
    /// Steps were added to a lost level: lifts the lock and the pause, and looks for a chain again.
    void continueLevel();
    void relayoutByProp();

    // Cells

    /// Null for an empty cell and for one off the board.
    GBaseSprite* getSPByIndex(Cell cell) const;
    /// The cell's centre; (-100, -100) for one off the board.
    Vec2 getPointByIndex(Cell cell) const;
    Cell changeTPointToArr(Vec2 point) const;
    Vec2 toGameLayer(Vec2 boardPoint) const;
    Vec2 toBoard(Vec2 gameLayerPoint) const;
    /// Where the cell's centre is drawn, and so where to touch it.
    Vec2 worldPointOf(Cell cell) const;
    /// Whether the cells are neighbours and no edge bars part them. What they hold does not matter.
    bool isCanSelect(Cell from, Cell to) const;
    /// The chain being drawn.
    Cells chainCells() const;
    /// The pieces that pulse as a hint.
    Cells hintCells() const;
    Node* gameLayer() const;

    // Pieces and effects

    /// Takes the piece out of its cell and off the board. Harmless for null and for a piece that has already gone.
    void removeNode(GBaseSprite* piece);
    void playBombAnim(Vec2 point);
    void playParticle(std::string_view path, Vec2 point);
    /// Floats a reward and its amount up from the point.
    void rewardProp(SpriteType type, int amount, Vec2 point);
    /// Picks a free bullet that is not yet `targeted`, as for a throw of that type (`None`: any), and marks it.
    std::optional<Vec2> getEnemySendPoint(SpriteType type);

    // The tutorial

    /// Moves the tip on: after a touch, or (true) after the prop bar has fired or armed a prop.
    void removeNewAlert(bool fromPropBar);
    /// The prop that the running tip asks for just now.
    std::optional<BoardProp> tutorialProp() const;
    /// What the running tip asks for on the board: a whole chain, or the one cell for its prop. Empty while it only
    /// waits for a tap.
    Cells tutorialCells() const;
    /// A popup opens over the running tip, or has closed, and the tip comes back.
    void tutorialBehindPopup();
    void tutorialAfterPopup();

private:
    std::unique_ptr<Board> board;
};

} // namespace vork
