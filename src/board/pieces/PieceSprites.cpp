/*
 * Builds the sprites for board pieces and bars and keeps their look in step with the piece's
 * state. createSP and makeBar take fresh data from newPiece, copy it into a sprite of the fitting
 * class and run exeAction for the first picture. Each exeAction reads type, life and marks anew,
 * then changes the picture, pays a reward or removes the sprite, so those fields must be set
 * beforehand.
 */
#include "board/SpriteManager.h"
#include "board/Theme.h"
#include "board/pieces/PieceKinds.h"
#include "shell/CustomsManager.h"

#include <algorithm>

#include <fmt/core.h>

namespace vork {
namespace {

int currentLevel() {
    return CustomsManager::getInstance().currentLevel();
}

int fenceReward(int level) {
    // Level 20 still pays 15 and level 21 pays 50; from level 82 on the 0 makes fallApart skip the
    // reward.
    return level <= 20 ? 15 : level <= 60 ? 50 : level <= 81 ? 75 : 0;
}

TempDataType counterOf(SpriteType reward) {
    switch (reward) {
    case SpriteType::Key: return TempDataType::CollectedKeys;
    case SpriteType::Diamond: return TempDataType::CollectedDiamonds;
    default: return TempDataType::CollectedXiancao;
    }
}

/// The coloured piece that chains are made of.
class GBulletSprite : public GBaseSprite {
public:
    void exeAction() override {
        // The order must match colorIndex; a selected plain red piece asks for
        // red_plain_press.png.
        static constexpr PerColor<std::string_view> kNames{"red", "green", "blue", "pink", "yellow"};
        // Only a colour has pictures; a piece lent another type keeps the look it had.
        if (!isColored(type))
            return;
        const char* kind = isPlain(type)  ? "plain"
                           : isHeng(type) ? "heng"
                           : isShu(type)  ? "shu"
                           : isShan(type) ? "shan"
                                          : "around";
        setPicture(fmt::format("{}_{}_{}.png", kNames[colorIndex(type)], kind, isSelect() ? "press" : "normal"));
    }
};

/// The colourless bullet looks the same whatever type it has borrowed.
class GBulletCommanSprite : public GBulletSprite {
public:
    void exeAction() override { setPicture(isSelect() ? "comman_bullet_touch.png" : "comman_bullet_normal.png"); }
};

/// A piece that wears down as its row of the table of kinds says.
class BreakableSprite : public GBaseSprite {
public:
    void exeAction() override {
        const PieceKind& kind = *kindOf(type);
        if (life > 0 || kind.life == kUnbreakable) {
            showPicture(livePicture(kind));
        } else if (kind.fate == Fate::Leaves) {
            // The reward and the particle need this sprite's type and position, so they come
            // before the removal.
            fallApart(kind);
            SpriteManager::getInstance().removeNode(this);
        } else {
            showPicture(kind.spentPicture);
            // Only a life of exactly 0 pays out; below 0 the spent picture is shown without a
            // reward.
            if (kind.fate == Fate::Breaks && life == 0)
                fallApart(kind);
        }
    }

protected:
    virtual void showPicture(std::string_view name) { setPicture(std::string(name)); }

    void playParticle() {
        if (const std::string_view particle = kindOf(type)->particle; !particle.empty())
            SpriteManager::getInstance().playParticle(particle, position());
    }

private:
    std::string_view livePicture(const PieceKind& kind) const {
        if (sentOut)
            return type == SpriteType::Bomb ? "prop_zhdan_sent.png" : "block_bingdu_sent.png";
        // Life 1 shows the first picture, and a life beyond the list keeps the last. An
        // unbreakable piece at life 0 is raised to the first.
        return kind.pictures[std::clamp(life, 1, static_cast<int>(kind.pictures.size())) - 1];
    }

    void fallApart(const PieceKind& kind) {
        const int amount = type == SpriteType::Fence ? fenceReward(currentLevel()) : kind.rewardAmount;
        // Without an amount the counter and rewardProp are skipped, but particle and animation
        // still play.
        if (amount > 0) {
            CustomsManager::getInstance().updateGameData(counterOf(kind.reward), amount);
            SpriteManager::getInstance().rewardProp(kind.reward, amount, position());
        }
        playParticle();
        playAnim();
    }
};

/// Diamonds, bombs, keys, pick-ups and what monsters throw.
class GPropSprite : public BreakableSprite {
public:
    void exeAction() override {
        // A marked bomb bypasses the wear of its kind: a cover is taken off first, and without one
        // the bomb goes with no reward or particle.
        if (type != SpriteType::Bomb || !isMarked())
            BreakableSprite::exeAction();
        else if (isCover())
            removeCover();
        else
            SpriteManager::getInstance().removeNode(this);
    }
};

/// Obstacles, grass, hooks and edge bars.
class GBlockSprite : public BreakableSprite {
public:
    explicit GBlockSprite(bool vertical = false) : vertical(vertical) {}

    void exeAction() override {
        if (isGrass()) {
            setPicture(getGrassByPass(currentLevel()));
            return;
        }
        // Snow puffs at every hit, not only at the last.
        if (type == SpriteType::SnowPile && life > 0 && !isCover())
            playParticle();
        BreakableSprite::exeAction();
    }

private:
    void showPicture(std::string_view name) override {
        // A name like bar_{}.png becomes bar_shu.png or bar_heng.png; one without braces passes
        // through unchanged.
        setPicture(fmt::format(fmt::runtime(name), vertical ? "shu" : "heng"));
    }

    bool vertical;
};

Ref<GBaseSprite> spriteOf(PieceClass pieceClass) {
    switch (pieceClass) {
    case PieceClass::Bullet: return make<GBulletSprite>();
    case PieceClass::CommanBullet: return make<GBulletCommanSprite>();
    case PieceClass::Prop: return make<GPropSprite>();
    default: return make<GBlockSprite>();
    }
}

Ref<GBaseSprite> showing(Ref<GBaseSprite> sprite, const Piece& piece) {
    // Overwrites only the Piece part, and has to precede exeAction, which reads the copied fields.
    static_cast<Piece&>(*sprite) = piece;
    sprite->exeAction();
    return sprite;
}

} // namespace

Ref<GBaseSprite> createSP(SpriteType type) {
    const Piece piece = newPiece(type);
    const Ref<GBaseSprite> sprite = showing(spriteOf(piece.pieceClass), piece);
    sprite->setScale(kPieceScale);
    // Grass lies lowest, blocks above it and everything else on top.
    sprite->setLocalZ(piece.isGrass() ? 0 : piece.isBlock() ? 1 : 2);
    return sprite;
}

Ref<GBaseSprite> makeBar(SpriteType type, bool vertical) {
    return showing(make<GBlockSprite>(vertical), newPiece(type));
}

} // namespace vork
