/*
 * Holds the table of what sets props, obstacles, bars and the colourless bullet apart, and builds
 * a Piece from it. A type found in the table gets its class and life from there; one that is not
 * found keeps the defaults of Piece.
 */
#include "board/pieces/PieceKinds.h"

#include "shell/ResourceNames.h"

#include <algorithm>

namespace vork {

// The table is static, so the returned pointer stays valid after the call. Fields that an entry
// leaves out keep the defaults of PieceKind, such as no reward and Fate::Leaves. Pictures run from
// the last life upwards: a fresh SnowPile with 2 lives has the second picture and, after one hit,
// the first.
const PieceKind* kindOf(SpriteType type) {
    using enum SpriteType;
    using namespace res::particle;
    constexpr PieceClass kProp = PieceClass::Prop;
    constexpr PieceClass kBlock = PieceClass::Block;
    // clang-format off
    static const PieceKind kKinds[] = {
        {Diamond,     kProp,  1,            {"prop_zuanshi.png"}, "", Diamond, 1},
        {Bomb,        kProp,  kUnbreakable, {"prop_zhdan.png"}},
        {Key,         kProp,  1,            {"prop_key.png"}, "", Key, 1},
        {Xiancao,     kProp,  1,            {"prop_xiancao.png"}},
        {Xianguo,     kProp,  1,            {"prop_xianguo.png"}},
        {Teeth,       kProp,  1,            {"g_yachi.png"}, "", Xiancao, 2},
        {Egg,         kProp,  1,            {"g_chanluan.png"}, "", Xiancao, 3},
        {Slime,       kProp,  3,            {"fu_koushui_1.png", "fu_koushui_2.png", "fu_koushui_3.png"}, kSlime},
        {Hook,        kBlock, 1,            {"fu_gouzi_1.png"}},
        {Grass,       kBlock, kUnbreakable, {}}, // The land gives it its picture.
        {Stake,       kBlock, 1,            {"h_muzhuang.png"}, kStake},
        {SnowPile,    kBlock, 2,            {"h_xuedui_1.png", "h_xuedui_2.png"}, kSnowPile},
        {Cactus,      kBlock, 3,            {"h_xianrenqiu_1.png", "h_xianrenqiu_2.png", "h_xianrenqiu_3.png"},
                                            kCactus},
        {Fence,       kBlock, 3,            {"h_mulan_1.png", "h_mulan_2.png", "h_mulan_3.png"}, kTwigs,
                                            Xiancao, 0, Fate::Breaks, "h_mulan_0.png"}, // Pays by level.
        {Virus,       kBlock, 1,            {"block_bingdu.png"}, "", Xiancao, 3},
        {EarthPoison, kBlock, 1,            {"block_tudu.png"}, "", None, 0, Fate::Rests, "block_tudu_press.png"},
        {EarthBomb,   kBlock, 1,            {"block_tuzha.png"}, "", None, 0, Fate::Rests, "block_tuzha_press.png"},
        {WoodBar,     kBlock, 1,            {"h_mutiao_{}.png"}, kTwigs},
        {IronBar,     kBlock, kUnbreakable, {"h_{}_tietiao.png"}},
        {SnowBar,     kBlock, 2,            {"h_{}_xuetiao_1.png", "h_{}_xuetiao_2.png"}, kSnowBar},
        {SteelBar,    kBlock, kUnbreakable, {"h_{}_gangtiao.png"}},
        {SandBar,     kBlock, 3,            {"h_{}_shatiao_1.png", "h_{}_shatiao_2.png", "h_{}_shatiao_3.png"},
                                            kTwigs},
        {CommanBullet, PieceClass::CommanBullet, 1, {}},
    };
    // clang-format on
    const auto* found = std::ranges::find(kKinds, type, &PieceKind::type);
    // A missing type makes find return the end of the table, which is no entry; newPiece relies on
    // getting null instead.
    return found == std::end(kKinds) ? nullptr : found;
}

// A Cactus comes out with class Block and life 3. For a coloured type only the type is set here.
// An unbreakable kind starts at -1, so hits take it further below zero and it never reaches the 0
// that counts as destroyed.
Piece newPiece(SpriteType type) {
    const PieceKind* kind = kindOf(type);
    return kind ? Piece{.pieceClass = kind->pieceClass, .type = type, .life = kind->life} : Piece{.type = type};
}

} // namespace vork
