/*
 * Checks the rules that whole sets of boards must meet: every cell can be refilled, the level's
 * goals can be reached, no two boards are alike and titles agree with the level names. Each test
 * writes boards as text, hands them to checkBoards under their file names and compares the errors
 * that come back.
 */
#include "boards/BoardCheck.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace vork::bake {
namespace {

using namespace testing;

// Levels by what they ask of their boards.
constexpr int kMonstersOnly = 5;
constexpr int kDiamonds = 9;
// checkBoards is given no goals, only sources, so the level number in the file name decides what
// is asked of a board. Changing a number here changes what its cases test.
constexpr int kOneFence = 13;
constexpr int kTwoFences = 28;
constexpr int kOneBomb = 29;

/// Five open rows above the two that are given.
std::string boardEndingIn(const std::string& rows) {
    // A title, a line that opens all nine drop columns, then the rows. With the two given rows a
    // board has seven.
    std::string text = "title: Test\nv v v v v v v v v\n";
    for (int row = 0; row < 5; ++row)
        text += "? ? ? ? ? ? ? ? ?\n";
    return text + rows;
}

std::string fileOf(int level) {
    return fmt::format("boards/pass_{}.board", level);
}

TEST(BoardCheck, ABoardMustBeRefilledAndSupplyItsGoals) {
    // A null reason marks a board that must pass. Cells are named (column, row) with columns from
    // 1 and rows from 0, so (3, 6) lies in the last row, beneath the P and between the columns of
    // F and E. Several passing boards have a near twin that fails: one more bar beside the # cuts
    // off the cell (9, 6).
    const struct {
        int level;
        const char* rows;
        const char* reason;
    } cases[] = {
        {kMonstersOnly, "? # # ? W C S ? ?\n- - - - -w -s -d - -\n? ? ? ? ? ? ? ? ?", nullptr},
        {kMonstersOnly, "? F P E ? ? ? ? ?\n? ? ? ? ? ? ? ? ?", "never reaches the cell (3, 6)"},
        {kMonstersOnly, "? ? ? ? ? ? ? ? ?\n- - - - -i -t -i - -\n? ? ? ? ? ? ? ? ?", "never reaches the cell (6, 6)"},
        {kMonstersOnly, "? ? ? ? ? ? ? ? #\n? ? ? ? ? ? ? ? |i ?", nullptr},
        {kMonstersOnly, "? ? ? ? ? ? ? ? |i #\n? ? ? ? ? ? ? ? |i ?", "never reaches the cell (9, 6)"},
        {kOneFence, "# ? ? ? ? ? ? ? ?\nF |d ? ? ? ? ? ? ? ?", nullptr},
        {kOneFence, "# ? ? ? ? ? ? ? ?\nF |t ? ? ? ? ? ? ? ?", "1 fences, and chains can hit 0"},
        {kTwoFences, "? ? ? ? ? ? ? ? ?\nF ? ? ? ? ? ? ? ?", "2 fences, and chains can hit 1"},
        {kOneBomb, "? E ? ? ? ? ? ? ?\n? ? ? g| ? ? ? ? ?", nullptr},
        {kOneBomb, "? ? ? ? ? ? ? ? ?\n? E ? g| ? ? ? ? ?", "neither holds nor lays"},
        {kOneBomb, "? ? ? ? ? ? ? ? ?\n? B ? g* ? ? ? ? ?", "to set off the bomb"},
        {kDiamonds, "# ? ? ? ? ? ? ? ?\n? # ? ? ? ? ? ? ?", "diamond in the cell (1, 6)"},
    };
    for (const auto& [level, rows, reason] : cases) {
        SCOPED_TRACE(rows);
        const std::vector<std::string> errors = checkBoards({{fileOf(level), boardEndingIn(rows)}});
        // ElementsAre with one matcher also demands that the board has no second error.
        if (reason)
            EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(fmt::format("level {}:", level)), HasSubstr(reason))));
        else
            EXPECT_THAT(errors, IsEmpty());
    }
}

TEST(BoardCheck, MirrorsAndRecolouringsAreAlike) {
    // Level 2 is level 1 mirrored, bars included, with r turned to b and g to y; the ? where the
    // plain r would land makes no difference. Level 3 only has its |w one cell further left, which
    // is enough to make it a different board, so a single error is expected.
    const Sources sources = {
        {fileOf(1), boardEndingIn("r r- |w (g) ? ? ? ? ? ?\n-s - - - - - - - -\nW ? ? ? ? ? ? ? #")},
        {fileOf(2), boardEndingIn("? ? ? ? ? ? (y) |w b- ?\n- - - - - - - - -s\n# ? ? ? ? ? ? ? W")},
        {fileOf(3), boardEndingIn("r |w r- (g) ? ? ? ? ? ?\n-s - - - - - - - -\nW ? ? ? ? ? ? ? #")},
    };
    EXPECT_THAT(checkBoards(sources), ElementsAre(HasSubstr("level 2: the board is like that of level 1")));
}

TEST(BoardCheck, TheTitleIsTheLevelsName) {
    // The board's title is 'Test', from boardEndingIn, while the name table calls level 1 'Other'.
    const Sources sources = {{fileOf(1), boardEndingIn("? ? ? ? ? ? ? ? ?\n? ? ? ? ? ? ? ? ?")},
                             {"text/LevelName/levels.json", R"({"lv1": "Other"})"}};
    EXPECT_THAT(checkBoards(sources), ElementsAre(HasSubstr("the level's name is 'Other'")));
}

} // namespace
} // namespace vork::bake
