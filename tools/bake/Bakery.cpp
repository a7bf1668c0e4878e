/*
 * Turns sources into files in an output folder, redoing just the jobs whose keys differ from those
 * in the folder's ledger. A bake compares the key of the whole source tree first, then plans, runs
 * the due jobs in parallel, removes stale files and writes the manifest. The ledger is written
 * before the jobs and again at the end, so an interrupted or failed bake resumes with what is
 * left. Slow results may also come from a cache shared by key.
 */
#include "Bakery.h"

#include "Manifest.h"
#include "Plan.h"
#include "base/Error.h"
#include "base/Parallel.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <sstream>

namespace vork::bake {
namespace {

constexpr char kLedgerFile[] = ".ledger";

/// What an output folder holds. Only files listed here are ever removed from it.
struct Ledger {
    std::string sourcesKey;                         ///< of the whole source tree; empty unless its bake succeeded
    std::map<std::string, std::string> keyOfOutput; ///< of the job that made each file

    static Ledger read(const fs::path& folder) {
        Ledger ledger;
        if (!fs::exists(folder / kLedgerFile))
            return ledger;
        std::istringstream in(readFile(folder / kLedgerFile));
        std::getline(in, ledger.sourcesKey);
        // The key ends at the first space and the output takes the rest of the line, so output
        // names may contain spaces. A file deleted from the folder loses its entry and clears
        // sourcesKey, which forces a new plan that makes it again.
        for (std::string key, output; std::getline(in, key, ' ') && std::getline(in, output);)
            if (fs::exists(folder / output))
                ledger.keyOfOutput[output] = key;
            else
                ledger.sourcesKey.clear();
        return ledger;
    }

    void write(const fs::path& folder) const {
        std::string text = sourcesKey + "\n";
        for (const auto& [output, key] : keyOfOutput)
            text += key + " " + output + "\n";
        writeFile(folder / kLedgerFile, text);
    }

    bool holds(const Job& job, const std::string& key) const {
        // One output missing or under another key makes the whole job due, because a job makes its
        // outputs together.
        return std::ranges::all_of(job.outputs, [&](const std::string& output) {
            const auto entry = keyOfOutput.find(output);
            return entry != keyOfOutput.end() && entry->second == key;
        });
    }

    void record(const Job& job, const std::string& key) {
        for (const std::string& output : job.outputs)
            keyOfOutput[output] = key;
    }
};

std::string keyOf(const Sources& sources, const std::string& version) {
    std::string all = version;
    // Paths count as well as texts, so renaming a file changes the key.
    for (const auto& [path, text] : sources)
        all += path + hashOf(text);
    return hashOf(all);
}

/// The cached results of a job, or nothing.
std::vector<std::string> fetch(const fs::path& cache, const Job& job, const std::string& key) {
    std::vector<std::string> results;
    for (size_t i = 0; i < job.outputs.size(); ++i) {
        const fs::path file = cache / fmt::format("{}-{}", key, i);
        // A partly stored set counts as a miss, and the job is run in full.
        if (!fs::exists(file))
            return {};
        results.push_back(readFile(file));
    }
    return results;
}

/// Writes the job's outputs, and returns whether they came from the cache.
bool run(const Job& job, const std::string& key, const BakeOptions& options) {
    // A job without `make` has its recipe as its content, so there is nothing slow to cache.
    const bool cached = job.make && !options.cache.empty();
    std::vector<std::string> results = cached ? fetch(options.cache, job, key) : std::vector<std::string>();
    const bool fetched = !results.empty();
    if (!fetched)
        results = job.make ? job.make() : std::vector{job.recipe};
    // Results and outputs are matched by position, so `make` must not return more results than the
    // job has outputs.
    for (size_t i = 0; i < results.size(); ++i) {
        writeFile(options.output / job.outputs[i], results[i]);
        if (cached && !fetched)
            writeFile(options.cache / fmt::format("{}-{}", key, i), results[i]);
    }
    return fetched;
}

void runChangedJobs(const std::vector<Job>& jobs, const BakeOptions& options, Ledger& ledger, BakeReport& report) {
    std::vector<std::pair<const Job*, std::string>> due;
    for (const Job& job : jobs) {
        // Needs at least one output. Its name is part of the key, so equal recipes for different
        // files do not share a key.
        const std::string key = hashOf(options.version + job.outputs.front() + hashOf(job.recipe));
        if (ledger.holds(job, key))
            continue;
        due.emplace_back(&job, key);
        // Stands in for a key until the job succeeds. A job that throws keeps this word, does not
        // pass holds() next time, and is run again.
        ledger.record(job, "unfinished");
    }
    // Written first, so that an interrupted bake leaves no file under the key of its earlier content.
    ledger.write(options.output);

    // Guards the ledger and the report. The jobs themselves run outside the lock.
    std::mutex mutex;
    const auto errors = forEachInParallel(due.size(), [&](size_t index) {
        const auto& [job, key] = due[index];
        const bool fetched = within(job->source, [&] { return run(*job, key, options); });
        const std::lock_guard lock(mutex);
        ledger.record(*job, key);
        ++(fetched ? report.fetched : report.made);
    });
    report.errors.insert(report.errors.end(), errors.begin(), errors.end());
}

int removeStale(const std::vector<Job>& jobs, const fs::path& folder, Ledger& ledger) {
    std::set<std::string> wanted;
    for (const Job& job : jobs)
        wanted.insert(job.outputs.begin(), job.outputs.end());
    // The test against `wanted` comes first, so a wanted file is never deleted. The count covers
    // files that were really removed.
    return int(std::erase_if(ledger.keyOfOutput, [&](const auto& entry) {
        return !wanted.contains(entry.first) && fs::remove(folder / entry.first);
    }));
}

std::vector<std::string> outputsOf(const std::vector<Job>& jobs) {
    std::vector<std::string> outputs;
    for (const Job& job : jobs)
        outputs.insert(outputs.end(), job.outputs.begin(), job.outputs.end());
    return outputs;
}

} // namespace

BakeReport bake(const Sources& sources, const BakeOptions& options) {
    const std::string sourcesKey = keyOf(sources, options.version);
    Ledger ledger = Ledger::read(options.output);
    // The manifest is checked too, so deleting it is enough to have it written again.
    if (ledger.sourcesKey == sourcesKey && fs::exists(options.output / kManifestFile))
        return {};
    // The ledger is saved midway. If it still held the key of tree A while tree B was being baked,
    // an interruption followed by a return to A would pass for up to date.
    ledger.sourcesKey.clear();

    const Plan plan = makePlan(sources);
    BakeReport report{.errors = plan.errors};
    runChangedJobs(plan.jobs, options, ledger, report);
    // After an error the plan may lack jobs, and their good files would look stale.
    if (report.errors.empty()) {
        report.removed = removeStale(plan.jobs, options.output, ledger);
        // Reads the files back from the folder, so it has to follow the jobs.
        writeManifest(options.output, outputsOf(plan.jobs));
        ledger.sourcesKey = sourcesKey;
    }
    // Also written after errors, so that the jobs that did succeed are not repeated.
    ledger.write(options.output);
    return report;
}

} // namespace vork::bake
