#pragma once

namespace vork {

class Node;

/// One of the four lands that the levels lie in.
struct Land {
    int lastLevel;
    /// The word in the pictures of the heroes' seats.
    const char* seatWord;
    const char* propBar;
};

/// Null beyond the last land.
const Land* landOf(int level);

/// Dresses the game's layout for the level. Beyond the last land it keeps its own pictures.
void changeScene(Node& layout, int level);

} // namespace vork
