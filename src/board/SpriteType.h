#pragma once

#include <array>

namespace vork {

/// The kind of a board piece. A coloured piece is four times its colour plus its kind: plain, row (`Heng`), column
/// (`Shu`) or fan (`Shan`), area (`Around`). A colour as such is named by its plain piece.
enum class SpriteType {
    None = -1,
    Red = 0,
    RedHeng = 1,
    RedShu = 2,
    RedAround = 3,
    Green = 4,
    GreenHeng = 5,
    GreenShan = 6,
    GreenAround = 7,
    Blue = 8,
    BlueHeng = 9,
    BlueShu = 10,
    BlueAround = 11,
    Pink = 12,
    PinkHeng = 13,
    PinkShan = 14,
    PinkAround = 15,
    Yellow = 16,
    YellowHeng = 17,
    YellowShu = 18,
    YellowAround = 19,
    Diamond = 20,
    Bomb = 21,
    Stake = 22,
    Fence = 23,
    SnowPile = 24,
    Grass = 25, ///< Fills every cell outside the playing field.
    Slime = 26,
    Cactus = 27,
    Hook = 28,
    Random = 29, ///< Only in tile maps: the cell gets a drawn colour.
    Virus = 30,
    EarthPoison = 31,
    EarthBomb = 32,
    Teeth = 41,
    NoSkill = 42, ///< Never on the board: what a monster without a skill throws.
    Monster = 43, ///< Never on the board: the monster goal.
    Egg = 45,
    WoodBar = 56,
    IronBar = 57,
    SnowBar = 58,
    SteelBar = 59,
    SandBar = 60,
    Key = 97,
    Xiancao = 98,
    Xianguo = 99,
    CommanBullet = 100, ///< The colourless bullet, which joins a chain of any colour.
};

enum class SpriteState { Normal = 0, Pressed = 1 };

inline constexpr int kKindsPerColor = 4;

/// The five colours in the order of their numbers, which is also the order of every weighted draw.
inline constexpr std::array kColors{SpriteType::Red, SpriteType::Green, SpriteType::Blue, SpriteType::Pink,
                                    SpriteType::Yellow};

/// One value for each of `kColors`.
template <class T>
using PerColor = std::array<T, kColors.size()>;

constexpr bool isColored(SpriteType type) {
    return type >= SpriteType::Red && type <= SpriteType::YellowAround;
}
/// Where a coloured type's colour stands in `kColors`.
constexpr std::size_t colorIndex(SpriteType type) {
    return static_cast<std::size_t>(type) / kKindsPerColor;
}
/// The plain piece of the type's colour; `None` for a type without a colour.
constexpr SpriteType colorOf(SpriteType type) {
    return isColored(type) ? kColors[colorIndex(type)] : SpriteType::None;
}
constexpr bool isSameColor(SpriteType a, SpriteType b) {
    return isColored(a) && colorOf(a) == colorOf(b);
}

constexpr bool isRed(SpriteType type) {
    return colorOf(type) == SpriteType::Red;
}
constexpr bool isGreen(SpriteType type) {
    return colorOf(type) == SpriteType::Green;
}
constexpr bool isBlue(SpriteType type) {
    return colorOf(type) == SpriteType::Blue;
}
constexpr bool isPink(SpriteType type) {
    return colorOf(type) == SpriteType::Pink;
}
constexpr bool isYellow(SpriteType type) {
    return colorOf(type) == SpriteType::Yellow;
}

constexpr bool isPlain(SpriteType type) {
    return isColored(type) && type == colorOf(type);
}
constexpr bool isHeng(SpriteType type) {
    return isColored(type) && static_cast<int>(type) % kKindsPerColor == 1;
}
constexpr bool isShu(SpriteType type) {
    return type == SpriteType::RedShu || type == SpriteType::BlueShu || type == SpriteType::YellowShu;
}
constexpr bool isShan(SpriteType type) {
    return type == SpriteType::GreenShan || type == SpriteType::PinkShan;
}
constexpr bool isAround(SpriteType type) {
    return isColored(type) && static_cast<int>(type) % kKindsPerColor == 3;
}
/// A piece whose skill travels with the chain; an area piece is not one.
constexpr bool isSkill(SpriteType type) {
    return isHeng(type) || isShu(type) || isShan(type);
}

} // namespace vork
