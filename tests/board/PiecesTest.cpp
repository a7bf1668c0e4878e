/*
 * Checks how a selected piece is drawn when it is lent another type.
 */
#include "BoardTest.h"

#include "board/pieces/PieceKinds.h"

namespace vork::test {
namespace {

using enum SpriteType;
using PiecesTest = BoardTest;

TEST_F(PiecesTest, AColouredPieceLentATypeWithoutAColourKeepsItsLook) {
    const Ref<GBaseSprite> piece = createSP(Blue);
    piece->setSelect(true);
    // None of these types has a colour to draw, so the blue picture must stay; a type with a
    // colour replaces it.
    for (const SpriteType type : {None, Diamond, Monster, CommanBullet}) {
        piece->setType(type);
        EXPECT_EQ(piece->picture(), "blue_plain_press.png") << static_cast<int>(type);
    }
    piece->setType(PinkShan);
    EXPECT_EQ(piece->picture(), "pink_shan_press.png");
}

} // namespace
} // namespace vork::test
