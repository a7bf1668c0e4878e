/*
 * Runs one game session over standard input and output: it parses the options, prepares a save if
 * asked, then answers commands until the input ends. An exception that reaches main ends the
 * session with a failure code.
 */
#include "drive/Commands.h"
#include "drive/PreparedSave.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    using namespace vork;
    try {
        CLI::App app("Plays Vork without a window: one command a line in, one JSON object a line out.", "vork-drive");
        drive::Harness::Options options;
        app.add_option("--save-dir", options.saveFolder, "The folder of the saves")->required()->type_name("DIR");
        app.add_option("--seed", options.seed, "The seed of every random draw");
        app.add_option("--now", options.now, "The host's clock at the start, in Unix seconds");
        int reached = 0;
        app.add_option("--reached", reached, "Replace the save with that of a player who has reached this level")
            ->type_name("LEVEL")
            ->check(CLI::Range(1, 81));
        CLI11_PARSE(app, argc, argv);

        // Zero can only mean that the option was not given, as the range starts at 1; the save is
        // then left alone.
        if (reached > 0)
            drive::prepareSave(options.saveFolder, drive::playerAt(reached), options.now);
        drive::Harness game(options);
        // Blank lines get no answer. std::endl flushes each answer, so a program on the other end
        // of a pipe can wait for it before sending more.
        for (std::string line; std::getline(std::cin, line);)
            if (line.find_first_not_of(" \t\r") != std::string::npos)
                std::cout << drive::runCommand(game, line) << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "vork-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    // Logged problems fail the run even when the input was read to its end.
    return log::problems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
