/*
 * Turns a line of text into a call on the game and a JSON answer. runCommand() takes the first
 * word, finds it in kCommands and passes the rest to that entry's function as Arguments. These are
 * read from one stream, so a function must ask for them in the order in which they stand on the
 * line. Results are added to an Answer that already says ok. Bad input is thrown as DriveError
 * from wherever it is noticed, and runCommand() turns that into an answer with the error's text.
 */
#include "drive/Commands.h"

#include "board/SpriteManager.h"
#include "drive/Answer.h"
#include "drive/Escape.h"
#include "drive/LevelPlay.h"
#include "drive/Monkey.h"
#include "engine/scene/Director.h"
#include "host/JniDataManager.h"
#include "level/PassManager.h"

#include <algorithm>
#include <fmt/core.h>
#include <sstream>

namespace vork::drive {
namespace {

// In seconds, which makes 2592000. The message in wait() names the same limit in days, so the two
// must change together.
constexpr double kLongestWait = 30 * 24 * 60 * 60;

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words(line) {}

    // Skips blanks first, so spaces at the end of a line do not pass for another argument. What
    // next() would read stays in place.
    bool atEnd() { return (words >> std::ws).eof(); }

    template <class T = std::string>
    T next(std::string_view what) {
        // The word gets a parser of its own, which must use it up: for an int, "12" passes while
        // "12x" and "1.5" are refused. At the end of the line the word stays empty, the parser
        // fails, and the message says that the argument is missing.
        std::string word;
        words >> word;
        std::istringstream parser(word);
        T value{};
        if (!(parser >> value) || !parser.eof())
            throw DriveError(word.empty() ? fmt::format("{} is missing", what)
                                          : fmt::format("\"{}\" is not a valid {}", word, what));
        return value;
    }

    // The braces guarantee that X is read before Y. As arguments in a plain function call, the two
    // could be read in either order.
    Vec2 point() { return {next<float>("X"), next<float>("Y")}; }

    /// One "column,row" or more, up to the end of the line.
    Cells cells() {
        Cells list;
        // The body runs before the test for the end, so a line without cells is an error and not
        // an empty list. "3,4 3,5" gives two cells; "3,4,5" fails because the parser has text
        // left, and "3, 4" because the blank splits it into two words.
        do {
            const std::string word = next("a cell C,R");
            std::istringstream parser(word);
            Cell& cell = list.emplace_back();
            if (char comma = 0; !(parser >> cell.x >> comma >> cell.y) || comma != ',' || !parser.eof())
                throw DriveError(fmt::format("\"{}\" is not a valid cell C,R", word));
        } while (!atEnd());
        return list;
    }

    /// Everything that is left, spaces included.
    std::string rest() {
        std::string text;
        // Blanks before the text are dropped, those inside and after it are kept. With nothing
        // left the result is an empty string, not an error.
        std::getline(words >> std::ws, text);
        return text;
    }

private:
    std::istringstream words;
};

void wait(Harness& game, Arguments& arguments, Answer&) {
    const auto seconds = arguments.next<double>("SECONDS");
    if (seconds < 0 || seconds > kLongestWait)
        throw DriveError("SECONDS must be between 0 and 30 days");
    game.wait(seconds);
}

void swipe(Harness& game, Arguments& arguments, Answer&) {
    // Read in a statement of its own, because the order in which a call evaluates its arguments is
    // not fixed and the two points could change places.
    const Vec2 from = arguments.point();
    game.swipe(from, arguments.point());
}

void push(Harness&, Arguments& arguments, Answer&) {
    // Both numbers must be taken off the line before rest() swallows what remains.
    const int key = arguments.next<int>("KEY");
    const int operation = arguments.next<int>("OP");
    JniDataManager::updateUserInfo(key, operation, arguments.rest());
}

void screens(Harness& game, Arguments&, Answer& answer) {
    std::vector<int> popups;
    for (const LayerType popup : game.popups())
        popups.push_back(static_cast<int>(popup));
    // The popups keep the order of game.popups(), with the topmost last.
    answer.set("scene", static_cast<int>(game.scene())).set("popups", popups);
}

void widget(Harness& game, Arguments& arguments, Answer& answer) {
    const std::string path = arguments.next("PATH");
    const Rect box = game.node(path).worldBox();
    answer.set("visible", game.isShown(path)).set("text", game.text(path)).set("picture", game.picture(path));
    answer.set("box", std::vector{box.x, box.y, box.width, box.height}).set("touchable", game.canTap(path));
}

void board(Harness&, Arguments&, Answer& answer) {
    const SpriteManager& pieces = SpriteManager::getInstance();
    std::vector<std::vector<int>> rows(kBoardRows);
    for (const Cell cell : kAllCells) {
        const Piece* piece = pieces.getSPByIndex(cell);
        // The row comes from the cell, but the column only from the order of kAllCells, which must
        // therefore list the cells of a row from left to right. An empty cell still adds a number,
        // or the cells after it would move up.
        rows[cell.y].push_back(static_cast<int>(piece ? piece->type : SpriteType::None));
    }
    answer.set("cells", rows)
        .set("steps", PassManager::getInstance().state().stepsLeft)
        .set("ready", pieces.takesTouches());
}

void stats(Harness&, Arguments&, Answer& answer) {
    answer.set("nodes", Node::liveCount()).set("frames", Director::instance().frameCount());
}

void shot(Harness& game, Arguments& arguments, Answer&) {
    const std::string file = arguments.next("FILE");
    // Without ZOOM the scale is 1. A value out of range is not refused but moved to the nearer
    // limit, so 10 becomes 4.
    game.shot(file, arguments.atEnd() ? 1 : std::clamp(arguments.next<float>("ZOOM"), 0.25f, 4.0f));
}

void windowShot(Harness& game, Arguments& arguments, Answer&) {
    constexpr int kLargest = 4096;
    const std::string file = arguments.next("FILE");
    // Here too the sizes are clamped: 0 becomes 1 and 5000 becomes 4096. WIDTH is read in its own
    // statement so that it comes before HEIGHT.
    const int width = std::clamp(arguments.next<int>("WIDTH"), 1, kLargest);
    game.shot(file, width, std::clamp(arguments.next<int>("HEIGHT"), 1, kLargest));
}

void autoplayLevel(Harness& game, Arguments&, Answer& answer) {
    constexpr std::array kOutcomes{"won", "out_of_steps", "no_chains", "stuck"};
    // The outcome's number is the index, so the names must stand in the order of LevelOutcome,
    // with one for each of its values.
    answer.set("outcome", kOutcomes[static_cast<std::size_t>(autoplay(game))]);
    // A separate statement after the play, so that this is the number of steps left at its end.
    answer.set("steps", PassManager::getInstance().state().stepsLeft);
}

void runMonkey(Harness& game, Arguments& arguments, Answer& answer) {
    const MonkeyReport report = monkey(game, arguments.next<long>("N"));
    std::vector<std::vector<long>> popups;
    // Each entry becomes a pair of the popup's number and its count.
    for (const auto& [popup, times] : report.popups)
        popups.push_back({static_cast<long>(popup), times});
    answer.set("popups", popups).set("levels", std::vector(report.levels.begin(), report.levels.end()));
    answer.set("props", report.propsUsed).set("escapes", report.escapes).set("drawn", report.drawnFrames);
}

struct Command {
    std::string_view name;
    // A plain function pointer, so a lambda in the table must not capture anything. What it needs
    // comes in through the three parameters.
    void (*run)(Harness& game, Arguments& arguments, Answer& answer);
};

// The search takes the first match, so a name must not occur twice. Functions with more than one
// step stand above, the short ones are written in place.
constexpr Command kCommands[] = {
    {"wait", wait},
    {"tap", [](Harness& game, Arguments& in, Answer&) { game.tap(in.next("PATH")); }},
    {"touch", [](Harness& game, Arguments& in, Answer&) { game.touch(in.point()); }},
    {"swipe", swipe},
    {"chain", [](Harness& game, Arguments& in, Answer&) { game.chain(in.cells()); }},
    {"hold", [](Harness& game, Arguments& in, Answer&) { game.hold(in.cells()); }},
    {"release", [](Harness& game, Arguments&, Answer&) { game.release(); }},
    {"back", [](Harness& game, Arguments&, Answer&) { game.back(); }},
    {"menu", [](Harness& game, Arguments&, Answer&) { game.menu(); }},
    {"type", [](Harness& game, Arguments& in, Answer&) { game.type(in.rest()); }},
    {"background", [](Harness& game, Arguments&, Answer&) { game.background(); }},
    {"foreground", [](Harness& game, Arguments&, Answer&) { game.foreground(); }},
    {"clock", [](Harness& game, Arguments& in, Answer&) { game.moveClock(in.next<long>("SECONDS")); }},
    {"push", push},
    {"open", [](Harness& game, Arguments& in, Answer&) { game.open(static_cast<LayerType>(in.next<int>("TYPE"))); }},
    {"screens", screens},
    {"widget", widget},
    {"value", [](Harness& game, Arguments& in, Answer& out) { out.set("value", game.value(in.next("STORAGE_KEY"))); }},
    {"board", board},
    {"calls", [](Harness& game, Arguments&, Answer& out) { out.set("calls", game.takeCalls()); }},
    {"stats", stats},
    {"shot", shot},
    {"window_shot", windowShot},
    {"level", [](Harness& game, Arguments& in, Answer&) { startLevel(game, in.next<int>("N")); }},
    {"skip_tutorials", [](Harness& game, Arguments&, Answer&) { skipTutorials(game); }},
    {"move", [](Harness& game, Arguments&, Answer& out) { out.set("moved", playMove(game)); }},
    {"autoplay", autoplayLevel},
    {"monkey", runMonkey},
    {"escape", [](Harness& game, Arguments&, Answer&) { escape(game); }},
};

} // namespace

std::string runCommand(Harness& game, const std::string& line) {
    // Only DriveError becomes an answer; any other exception goes on to the caller.
    try {
        Arguments arguments(line);
        const std::string name = arguments.next("the command");
        const auto* command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands))
            throw DriveError(fmt::format("unknown command \"{}\"", name));
        Answer answer;
        // The mark is set before the command runs, and the command adds its fields to the same
        // answer. If it throws halfway, that answer is dropped with the fields it already had, and
        // the error goes into a new one.
        command->run(game, arguments, answer.set("ok", true));
        return answer.json();
    } catch (const DriveError& error) {
        return Answer().set("ok", false).set("error", error.what()).json();
    }
}

} // namespace vork::drive
