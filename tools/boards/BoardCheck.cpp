/*
 * Tests each board file against its level's goals and name, and against the boards before it. For
 * each level that has a board, checkBoards parses it and hands it to a Checker, which asks Field
 * what stays reachable once the clearable pieces are gone. The first failed test ends the check,
 * so a board yields at most one message. The Checker remembers the boards it has passed, which is
 * why a single one serves all levels.
 */
#include "boards/BoardCheck.h"

#include "base/Error.h"
#include "boards/Field.h"
#include "data/ChineseKey.h"
#include "script/Json.h"
#include "tables/DefaultTables.h"
#include "tables/LevelData.h"

namespace vork::bake {
namespace {

constexpr const char* kNameFile = "text/LevelName/levels.json";

int countLaid(const Field& field, SpriteType type) {
    return field.count([&](Cell cell) { return field.typeAt(cell) == type; });
}

void checkRefill(const Field& field) {
    for (const Cell cell : kAllCells)
        if (field.isOpen(cell) && !field.isRefilled(cell))
            fail("the refill never reaches the cell ({}, {})", cell.x, cell.y);
}

// Counts only fences beside a refilled cell from which no lasting bar parts them: a goal of 5
// fails on 6 fences if 2 are shut off.
void checkFences(const Field& field, int wanted) {
    const int fences =
        field.count([&](Cell cell) { return field.typeAt(cell) == SpriteType::Fence && field.canBeHit(cell); });
    if (fences < wanted)
        fail("the goal counts {} fences, and chains can hit {}", wanted, fences);
}

void checkBombs(const Field& field, int wanted) {
    const auto laysBombs = [&](Cell cell) {
        return field.typeAt(cell) == SpriteType::EarthBomb && field.isOpen(cell.moved(0, 1));
    };
    // One earth bomb with an open cell below it meets any number, while bombs already laid must
    // cover the goal by themselves: 2 bombs and no such earth bomb fail a goal of 3.
    if (countLaid(field, SpriteType::Bomb) < wanted && field.count(laysBombs) == 0)
        fail("the goal counts {} bombs, and the board neither holds nor lays as many", wanted);
    if (field.count([&](Cell cell) { return isSkill(field.typeAt(cell)); }) == 0)
        fail("there is no row, column or fan piece to set off the bomb");
}

/// Diamonds drop on every level that asks for them, but only while none is on the board, and they may fall anywhere.
void checkDiamonds(const Field& field) {
    for (const Cell cell : kAllCells)
        if (field.isOpen(cell) && !field.canBeHit(cell))
            fail("a diamond in the cell ({}, {}) could not be collected", cell.x, cell.y);
}

/// The refill supplies every colour that its level asks for, and monsters need nothing of the board.
void checkGoal(const Field& field, const LevelGoal& goal) {
    if (goal.type == GoalType::Fence)
        checkFences(field, goal.num);
    else if (goal.type == GoalType::Bomb)
        checkBombs(field, goal.num);
    else if (goal.type == GoalType::Diamond)
        checkDiamonds(field);
}

class Checker {
public:
    explicit Checker(const Sources& sources) {
        if (sources.contains(kNameFile))
            names = within(kNameFile, [&] { return parseJson(sources.at(kNameFile)).table(); });
    }

    void check(int level, const Board& board) {
        const Field field(board);
        checkRefill(field);
        for (const LevelGoal& goal : parseGoals(textOf(levels, levelGoalsKey(level))))
            checkGoal(field, goal);
        if (const std::string name = names.get(levelKey(level), board.title).text(); name != board.title)
            fail("the title is '{}', but the level's name is '{}'", board.title, name);
        // Comes last, so only boards that passed the other tests are remembered. The older entry
        // is kept: if levels 3, 7 and 9 are alike, 7 and 9 both name level 3.
        if (const auto [first, isNew] = seen.emplace(likenessOf(board), level); !isNew)
            fail("the board is like that of level {}", first->second);
    }

private:
    const StringMap levels = defaults::levelTable();
    Table names;
    std::map<std::string, int> seen;
};

} // namespace

std::vector<std::string> checkBoards(const Sources& sources) {
    // Built outside the try block, so an unreadable name file ends the whole run instead of
    // counting against a level.
    Checker checker(sources);
    std::vector<std::string> errors;
    for (int level = 1; level <= kTableLevelCount; ++level) {
        const auto source = sources.find(fmt::format("boards/pass_{}.board", level));
        if (source == sources.end())
            continue;
        try {
            checker.check(level, parseBoard(source->second));
        } catch (const Error& error) {
            errors.push_back(fmt::format("{}: level {}: {}", source->first, level, error.what()));
        }
    }
    return errors;
}

} // namespace vork::bake
