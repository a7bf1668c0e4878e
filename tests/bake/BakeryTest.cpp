/*
 * Runs `bake` on a temporary folder and checks its counts of jobs made, jobs fetched and files
 * removed, along with the files themselves. The output folder carries over from one `bake` to the
 * next within a test, so each expectation depends on the calls before it.
 */
#include "Bakery.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace vork::bake {
namespace {

using namespace testing;

// Yields one complete picture block, so several can be joined into one source and each still
// counts as a job of its own.
std::string square(const std::string& name, const std::string& fill) {
    return "{% picture '" + name + "', size=[2, 2] %}<rect width='2' height='2' fill='" + fill + "'/>{% end %}";
}

// googletest builds a new fixture for every test, so each starts with an empty output folder.
// `folder` must stay declared before `options`, whose initialiser uses its path.
struct Bakery : Test {
    test::TempDir folder;
    BakeOptions options{folder.path() / "out", {}, "1"};
    Sources sources = {{"art/palette.json", R"({"ink": "#123"})"},
                       {"art/a.svg", square("ui/a.png", "{{ ink }}") + square("ui/b.png", "red")}};
};

/// Jobs made, jobs fetched and files removed, without errors.
auto Did(int made, int fetched, int removed) {
    // The fields are matched by position, so this has to follow the order of the members in the
    // result of `bake`.
    return FieldsAre(made, fetched, removed, IsEmpty());
}

TEST_F(Bakery, DoesOnlyWhatHasChanged) {
    EXPECT_THAT(bake(sources, options), Did(2, 0, 0));
    EXPECT_THAT(bake(sources, options), Did(0, 0, 0));

    const std::string before = readFile(options.output / "ui/a.png");
    // Only ui/a.png uses `ink`; ui/b.png is plain red, so one job runs and not two.
    sources["art/palette.json"] = R"({"ink": "#456"})";
    EXPECT_THAT(bake(sources, options), Did(1, 0, 0));
    EXPECT_NE(readFile(options.output / "ui/a.png"), before);

    // A missing output is made again though its source is unchanged. A new version, below, makes
    // everything again.
    fs::remove(options.output / "ui/b.png");
    EXPECT_THAT(bake(sources, options), Did(1, 0, 0));
    options.version = "2";
    EXPECT_THAT(bake(sources, options), Did(2, 0, 0));
}

TEST_F(Bakery, RemovesItsOwnStaleFilesOnly) {
    bake(sources, options);
    // The bakery did not make this file, so it must survive the clean-up that takes ui/a.png away.
    writeFile(options.output / "ui/notes.txt", "mine");
    sources["art/a.svg"] = square("ui/b.png", "red");
    EXPECT_THAT(bake(sources, options), Did(0, 0, 1));
    EXPECT_THAT(listFiles(options.output), ElementsAre("manifest.txt", "ui/b.png", "ui/notes.txt"));
}

TEST_F(Bakery, ListsWhatItMadeInItsManifest) {
    const auto manifest = [&] { return readFile(options.output / "manifest.txt"); };
    const auto line = [&](const std::string& file) {
        return std::to_string(fs::file_size(options.output / file)) + " " + file;
    };
    bake(sources, options);
    writeFile(options.output / "ui/notes.txt", "mine");
    // One line per output in order of path: 16 hex digits, the size in bytes and the path. The
    // last line gives the number of outputs.
    EXPECT_THAT(manifest(),
                MatchesRegex("[0-9a-f]{16} " + line("ui/a.png") + "\n[0-9a-f]{16} " + line("ui/b.png") + "\nend 2\n"));

    const std::string before = manifest();
    sources["art/palette.json"] = R"({"ink": "#456"})";
    bake(sources, options);
    // The first 16 characters are the digits of ui/a.png, which must follow its content.
    // Everything from the first line break on concerns ui/b.png and must stay as it was.
    EXPECT_NE(manifest().substr(0, 16), before.substr(0, 16));
    EXPECT_EQ(manifest().substr(manifest().find('\n')), before.substr(before.find('\n')));

    // A lost manifest is written again without any job being run. It differs from `before`, which
    // was taken with the old palette.
    fs::remove(options.output / "manifest.txt");
    EXPECT_THAT(bake(sources, options), Did(0, 0, 0));
    EXPECT_NE(manifest(), before);
}

TEST_F(Bakery, KeepsFailingUntilTheSourceIsMended) {
    sources["art/c.svg"] = "{% picture 'ui/c.png', size=[2, 2] %}<g>{% end %}";
    // The second attempt shows that a failed job is not remembered as done. The single job after
    // the mend shows that the two good pictures were baked despite the error.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(bake(sources, options).errors, ElementsAre(StartsWith("art/c.svg: ui/c.png: ")));
    sources["art/c.svg"] = square("ui/c.png", "blue");
    EXPECT_THAT(bake(sources, options), Did(1, 0, 0));
}

TEST_F(Bakery, SharesResultsThroughTheCache) {
    options.cache = folder.path() / "cache";
    bake(sources, options);
    // Copied after the cache is set, so both bakes share it while writing to different folders.
    // The changed ink forces ui/a.png to be made, and ui/b.png is fetched.
    BakeOptions other = options;
    other.output = folder.path() / "other";
    sources["art/palette.json"] = R"({"ink": "#456"})";
    EXPECT_THAT(bake(sources, other), Did(1, 1, 0));
    EXPECT_EQ(readFile(other.output / "ui/b.png"), readFile(options.output / "ui/b.png"));
}

} // namespace
} // namespace vork::bake
