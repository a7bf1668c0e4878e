#pragma once

#include "board/BoardFlags.h"
#include "board/BoardGrid.h"
#include "board/LevelRun.h"
#include "board/Stage.h"
#include "board/Walls.h"
#include "board/chain/ChainInput.h"
#include "board/chain/Delivery.h"
#include "board/rules/Refill.h"
#include "board/turn/Hints.h"
#include "board/turn/Motion.h"
#include "board/turn/Reshuffle.h"
#include "board/turn/Resolutions.h"
#include "board/turn/SkillDrops.h"
#include "board/tutorial/Tutorial.h"

namespace vork {

class TileMap;

/// One level's board: its parts, which reach each other through it. Every start of a level makes a new one, so
/// nothing is left over from the last.
///
/// A turn goes round them in order: `input` takes a chain and has it cleared; `delivery` sends the pieces off; the
/// level starts `motion`; once that has settled, monsters and heroes throw through `drops`; the obstacles act in
/// `resolutions`; and `dealStartGame` looks for a chain and hands the board back to the player.
struct Board {
    Board(LevelRun& run, Node& gameLayer, BoardFlags& flags, int level, const LevelPropFreq& frequencies);
    Board(const Board&) = delete;

    /// Lays out the map's pieces and starts the first refill.
    void build(TileMap& map);
    /// Takes down what the board shows and cancels what it has pending.
    void dismantle();

    const Walls& walls() const;
    bool isIdle() const { return playersTurn && !motion.isMoving() && !flags.levelOver; }
    bool takesTouches() const { return isIdle() && !paused && !reshuffle.isPending(); }
    /// Without `check`, pieces are still to fall, and the search waits until they have settled.
    void dealStartGame(bool check);

    LevelRun& run;
    BoardFlags& flags;
    const int level;
    bool paused = false;
    /// From `dealStartGame` until a chain is cleared.
    bool playersTurn = false;

    Stage stage;
    BoardGrid grid;
    Refill refill;
    Motion motion{*this};
    ChainInput input{*this};
    Delivery delivery{*this};
    SkillDrops drops{*this};
    Resolutions resolutions{*this};
    Hints hints{*this};
    Reshuffle reshuffle{*this};
    Tutorial tutorial{*this};
};

} // namespace vork
