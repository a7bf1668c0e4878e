/*
 * Reads the command line, bakes the source tree into the output folder and, if asked, draws a
 * contact sheet from the same sources. Errors collected while baking come back in a report that
 * bakeAndReport prints, while a thrown exception ends in the handler of main. Either way the exit
 * status tells of the failure.
 */
#include "Bakery.h"
#include "Plan.h"
#include "art/ContactSheet.h"
#include "base/Error.h"

#include <CLI/CLI.hpp>

using namespace vork::bake;

namespace {

constexpr size_t kMostErrorsShown = 12;

bool bakeAndReport(const Sources& sources, const BakeOptions& options) {
    const BakeReport report = bake(sources, options);
    for (size_t i = 0; i < std::min(report.errors.size(), kMostErrorsShown); ++i)
        fmt::print(stderr, "error: {}\n", report.errors[i]);
    if (report.errors.size() > kMostErrorsShown)
        fmt::print(stderr, "and {} more errors\n", report.errors.size() - kMostErrorsShown);
    // Stays quiet when nothing was baked, fetched or removed.
    if (report.made + report.fetched + report.removed > 0)
        fmt::print("{} baked, {} from the cache, {} removed\n", report.made, report.fetched, report.removed);
    return report.errors.empty();
}

} // namespace

int main(int argc, char** argv) try {
    // The defaults depend on where the program lies, not on the working folder: /a/build/bake
    // reads /a/assets and writes /a/build/assets.
    const fs::path program = fs::canonical("/proc/self/exe");
    std::string source = program.parent_path().parent_path() / "assets";
    std::string output = program.parent_path() / "assets";
    std::string cache, sheetFile;
    SheetOptions sheet;

    CLI::App app("Bakes Vork's asset sources into the files that the game loads.");
    app.add_option("--source", source, "The source tree")->capture_default_str();
    app.add_option("--output", output, "Where the baked files go")->capture_default_str();
    app.add_option("--cache", cache, "A folder for sharing results between checkouts")->envname("VORK_BAKE_CACHE");
    auto* sheetOption = app.add_option("--sheet", sheetFile, "Also draw a contact sheet into this PNG file");
    app.add_option("--match", sheet.patterns, "Wildcards for the names or sources to show")->needs(sheetOption);
    app.add_option("--zoom", sheet.zoom, "Pixels to a design unit")->check(CLI::Range(0.1, 8.0))->needs(sheetOption);
    app.add_option("--backdrop", sheet.backdrop, "The sheet's colour")->needs(sheetOption);
    app.add_flag("--grey", sheet.grey, "Draw the sheet without colour")->needs(sheetOption);
    // Returns from main on a bad command line or a request for help, before any source is read.
    CLI11_PARSE(app, argc, argv);

    if (!fs::is_directory(source))
        fail("there is no source folder {}", source);
    const Sources sources = readSources(source);
    // The hash is taken over the program's own bytes, so it changes when the program does.
    const bool baked = bakeAndReport(sources, {output, cache, hashOf(readFile(program))});
    // The sheet is drawn even after baking errors, and the status returned below still reports
    // them.
    if (!sheetFile.empty())
        writeFile(sheetFile, within("contact sheet", [&] { return drawContactSheet(makePlan(sources).art, sheet); }));
    return baked ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
