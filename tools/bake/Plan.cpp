/*
 * Decides from a tree of sources which files to make, and collects jobs, art and errors into one
 * plan. Shared files are read first, since layouts, art and sounds depend on their values; the
 * other sources are then planned in parallel and merged. Pictures are turned into jobs after that,
 * when the whole set is known. Text tables are planned separately, and a last pass drops jobs
 * whose outputs clash or leave the pack.
 */
#include "Plan.h"

#include "art/PictureJobs.h"
#include "art/RigJob.h"
#include "base/Error.h"
#include "base/Parallel.h"
#include "data/Layouts.h"
#include "data/Particles.h"
#include "data/TileMaps.h"
#include "script/Json.h"
#include "script/Library.h"
#include "sound/SoundJobs.h"

#include <algorithm>

namespace vork::bake {
namespace {

constexpr char kPackFile[] = "pack.json";
constexpr char kPaletteFile[] = "art/palette.json";
constexpr std::string_view kLayoutFolder = "layouts/";

// Compares just the start and the end of the path, so files in deeper subfolders match too.
bool isIn(const std::string& path, std::string_view folder, std::string_view ending) {
    return path.starts_with(folder) && path.ends_with(ending);
}

bool isBoard(const std::string& path) {
    return isIn(path, "boards/", ".board");
}

template <class T>
void moveInto(std::vector<T>& list, std::vector<T> more) {
    std::ranges::move(more, std::back_inserter(list));
}

// Good for one plan() call, which moves the result out. It keeps a reference to the sources, so
// they must outlive it.
class Planner {
public:
    explicit Planner(const Sources& sources) : sources(sources) {}

    Plan plan() {
        // An error that escapes this step ends the rest of it, picture jobs included, but the text
        // tables are still planned.
        attempt([this] {
            readSharedFiles();
            planEachSource();
            // One tile set serves the whole tree, however many boards there are.
            if (std::ranges::any_of(sources, isBoard, &Sources::value_type::first))
                result.art.pictures.push_back(tileSetPicture());
            // Must come last in this step, once the pictures of the art files and the tile set are
            // gathered.
            moveInto(result.jobs, pictureJobs(result.art.pictures, frameLists));
        });
        attempt([this] { planTextTables(); });
        dropClashingJobs();
        return std::move(result);
    }

private:
    // Catches Error alone; other exceptions leave plan().
    void attempt(const std::function<void()>& step) {
        try {
            step();
        } catch (const Error& error) {
            result.errors.push_back(error.what());
        }
    }

    /// An absent file reads as an empty table.
    Table tableIn(const std::string& path, JsonDialect dialect = JsonDialect::WithComments) const {
        return sources.contains(path) ? parseJson(sources.at(path), dialect).table() : Table();
    }

    void mergeFile(Table& merged, const std::string& path, JsonDialect dialect) const {
        for (const auto& [key, value] : tableIn(path, dialect)) {
            // Keys must be unique across the merged files, so that the outcome does not depend on
            // which file is read later.
            if (merged.find(key))
                fail("'{}' is also given in another file", key);
            merged.set(key, value);
        }
    }

    // Fills frameLists, soundFont, globals and components. They are not changed afterwards, which
    // lets planSource() read them from several threads.
    void readSharedFiles() {
        within(kPackFile, [this] { readPack(tableIn(kPackFile)); });
        globals = within(kPaletteFile, [this] { return makeGlobalScope(tableIn(kPaletteFile)); });
        for (const auto& [path, text] : sources)
            if (isIn(path, "components/", ".json"))
                within(path, [&] { mergeFile(components, path, JsonDialect::WithComments); });
    }

    void readPack(const Table& pack) {
        pack.allowOnly("frameLists fonts soundFont");
        // The values are named so that they outlive the loops over their contents.
        const Value lists = pack.get("frameLists", List()), fonts = pack.get("fonts", Table());
        for (const Value& path : lists.list())
            frameLists.push_back(path.text());
        // The table maps an output name to an installed file, whose content is read here, during
        // planning.
        for (const auto& [output, installed] : fonts.table())
            result.jobs.push_back(readyFile(kPackFile, output, readFile(installed.text())));
        soundFont = pack.get("soundFont").print();
    }

    void planEachSource() {
        std::vector<std::string> paths;
        for (const auto& [path, text] : sources)
            paths.push_back(path);
        // One slot for each path: the threads write to separate elements and need no lock. Merging
        // the slots in path order keeps the order of the jobs independent of timing. A source that
        // fails leaves its slot empty and adds an error.
        std::vector<Plan> plans(paths.size());
        moveInto(result.errors, forEachInParallel(paths.size(), [&](size_t i) { plans[i] = planSource(paths[i]); }));
        for (Plan& plan : plans) {
            moveInto(result.jobs, std::move(plan.jobs));
            moveInto(result.art.pictures, std::move(plan.art.pictures));
            moveInto(result.art.rigs, std::move(plan.art.rigs));
        }
    }

    Plan planSource(const std::string& path) const {
        if (isIn(path, "sound/", ".score"))
            return {soundJobs(path, sources, globals, soundFont)};
        if (!isIn(path, "art/", ".svg"))
            return {within(path, [&] { return jobsOf(path, sources.at(path)); })};
        // Rigs become jobs right here, while pictures are handed back in the art, because plan()
        // passes them on together.
        Plan plan{.art = readArtFile(path, sources, globals)};
        for (const Rig& rig : plan.art.rigs)
            plan.jobs.push_back(within(path, [&] { return rigJob(rig); }));
        return plan;
    }

    /// A layout may `load` a table of the art's, so that widgets and pictures share their measures.
    Value layoutOf(const std::string& text) const {
        // A scope of its own on top of the globals, so that defining `load` does not touch what
        // other threads are reading.
        Scope scope(&globals);
        scope.define("load", [this](const Call& call) {
            // Names are relative to the art folder: `load` of "sizes.json" reads "art/sizes.json".
            const auto file = sources.find("art/" + call[0].text());
            if (file == sources.end())
                fail("there is no file '{}'", call[0].text());
            return within(file->first, [&] { return parseJson(file->second); });
        });
        return expandLayout(parseJson(text), components, scope);
    }

    std::vector<Job> jobsOf(const std::string& path, const std::string& text) const {
        // The output keeps the path below the folder: "layouts/menu/main.json" becomes
        // "menu/main.json".
        if (isIn(path, kLayoutFolder, ""))
            return {readyFile(path, path.substr(kLayoutFolder.size()), writeJson(layoutOf(text)))};
        if (isBoard(path))
            return {
                // Takes the bare name, so "boards/7.board" becomes "7.tmx" in the map folder.
                // Boards of the same name in two subfolders would clash.
                readyFile(path, kMapFolder + fs::path(path).stem().string() + ".tmx", writeTileMap(parseBoard(text)))};
        if (isIn(path, "particles/", ".json"))
            return particleJobs(path, tableIn(path), globals);
        // These files are used by other steps and give no jobs here. Anything else except a .md
        // file is an error, so a misspelt ending such as "boards/7.bord" is reported instead of
        // being ignored.
        const bool readElsewhere = path == kPackFile || isIn(path, "art/", "") || isIn(path, "components/", ".json") ||
                                   isIn(path, "text/", ".json");
        if (!readElsewhere && !path.ends_with(".md"))
            fail("nothing is baked from a file of this name in this folder");
        return {};
    }

    /// The files of `text/<table>/` make up `fonts/<table>.txt`.
    void planTextTables() {
        std::map<std::string, Table> tables;
        for (const auto& [path, text] : sources) {
            if (!isIn(path, "text/", ".json"))
                continue;
            within(path, [&] {
                // Cuts the path at its second slash: "text/words/menu.json" gives "text/words" and
                // so the table "words". Without a second slash the whole path is used, and
                // "text/words.json" goes into the same table.
                Table& table = tables[fs::path(path.substr(0, path.find('/', path.find('/') + 1))).stem()];
                mergeFile(table, path, JsonDialect::Strict);
                // Goes over the merged table, but what came from earlier files has passed already,
                // so a failure belongs to the current file.
                for (const auto& [key, value] : table)
                    if (!value.isText())
                        fail("'{}' is not a text", key);
            });
        }
        // Reached when no file has failed; one bad text file holds back the jobs of all the
        // tables.
        for (const auto& [name, table] : tables)
            result.jobs.push_back(readyFile("text/" + name, "fonts/" + name + ".txt", writeJson(table)));
    }

    // The earlier job in the list keeps a disputed output, and the later one is dropped with an
    // error naming both sources.
    void dropClashingJobs() {
        std::map<std::string, std::string> sourceOf;
        std::erase_if(result.jobs, [&](const Job& job) {
            // A growing error count marks the job as bad, so one bad output drops the whole job.
            const size_t errorsBefore = result.errors.size();
            for (const std::string& output : job.outputs) {
                // Two dots are refused anywhere, even within a name such as "a..b.png".
                if (output.starts_with('/') || output.find("..") != output.npos)
                    result.errors.push_back(fmt::format("{}: '{}' lies outside the pack", job.source, output));
                else if (const auto [earlier, isNew] = sourceOf.emplace(output, job.source); !isNew)
                    result.errors.push_back(
                        fmt::format("{}: '{}' is also made by {}", job.source, output, earlier->second));
            }
            return result.errors.size() > errorsBefore;
        });
    }

    const Sources& sources;
    Scope globals;
    Table components;
    std::vector<std::string> frameLists;
    std::string soundFont;
    Plan result;
};

} // namespace

Plan makePlan(const Sources& sources) {
    return Planner(sources).plan();
}

} // namespace vork::bake
