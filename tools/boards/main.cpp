/*
 * Checks the boards in the folder given as the only argument, prints each error to standard error
 * and exits with failure if there was one.
 */
#include "boards/BoardCheck.h"

#include <fmt/core.h>

int main(int argc, char** argv) try {
    if (argc != 2) {
        fmt::print(stderr, "usage: vork-check-boards ASSET_SOURCE_FOLDER\n");
        return EXIT_FAILURE;
    }
    const std::vector<std::string> errors = vork::bake::checkBoards(vork::bake::readSources(argv[1]));
    for (const std::string& error : errors)
        fmt::print(stderr, "error: {}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
