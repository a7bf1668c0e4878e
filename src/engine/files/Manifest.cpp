/*
 * Compares the files of an asset folder with a manifest that gives the checksum and size of each.
 * The manifest is read in full first, and a problem with it ends the check before a listed file is
 * opened. The entries are then checked on a few threads, each result going to the slot of its own
 * index, so that no lock is needed. The faults are gathered once all threads are done, which keeps
 * them in the manifest's order.
 */
#include "engine/files/Manifest.h"

#include "engine/base/Parallel.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fmt/core.h>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <xxhash.h>

namespace vork::files {
namespace {

struct Entry {
    std::uint64_t checksum = 0;
    std::uintmax_t size = 0;
    std::string path;
};

constexpr std::size_t kChecksumDigits = 16;
constexpr std::size_t kChunk = 1 << 16;
constexpr std::string_view kEnd = "end ";

/// "checksum size path"; the path may hold spaces.
std::optional<Entry> parseLine(const std::string& line) {
    Entry entry;
    const char* const end = line.data() + line.size();
    // The shortest line has 16 digits, a space, one digit of size, a space and one character of
    // path, 20 in all. Past this test the checksum and the space after it can be read without
    // leaving the line.
    if (line.size() < kChecksumDigits + 4 || line[kChecksumDigits] != ' ')
        return std::nullopt;
    const auto checksum = std::from_chars(line.data(), line.data() + kChecksumDigits, entry.checksum, 16);
    // Parsing is content with fewer digits, so the pointer must show that all 16 were taken.
    if (checksum.ec != std::errc() || checksum.ptr != line.data() + kChecksumDigits)
        return std::nullopt;
    const auto size = std::from_chars(line.data() + kChecksumDigits + 1, end, entry.size);
    // The end is tested before `*size.ptr` is read; the last test refuses an empty path.
    if (size.ec != std::errc() || size.ptr == end || *size.ptr != ' ' || size.ptr + 1 == end)
        return std::nullopt;
    entry.path.assign(size.ptr + 1, end);
    return entry;
}

/// "end N", the manifest's last line.
std::optional<std::size_t> countIn(const std::string& line) {
    std::size_t count = 0;
    const char* const end = line.data() + line.size();
    // Nothing may follow the digits: "end 12" gives 12, while "end 12x" and a bare "end " give
    // nothing.
    const auto parsed = std::from_chars(line.data() + kEnd.size(), end, count);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(count) : std::nullopt;
}

/// The entries, or why there are none.
std::vector<Entry> readManifest(const std::filesystem::path& folder, std::string& problem) {
    std::vector<Entry> entries;
    std::error_code error;
    if (!is_directory(folder, error)) {
        problem = "there is no such folder";
        return entries;
    }
    std::ifstream in(folder / kManifestFile);
    if (!in) {
        problem = fmt::format("there is no {}, the list of what belongs there", kManifestFile);
        return entries;
    }
    int number = 0;
    std::optional<std::size_t> listed;
    for (std::string line; !listed && std::getline(in, line);) {
        ++number;
        // An entry starts with hexadecimal digits, and "n" is none, so no entry can be taken for
        // the last line.
        if (line.starts_with(kEnd)) {
            listed = countIn(line);
            continue;
        }
        std::optional<Entry> entry = parseLine(line);
        if (!entry) {
            problem = fmt::format("line {} of {} is not \"checksum size path\"", number, kManifestFile);
            return {};
        }
        entries.push_back(std::move(*entry));
    }
    std::string rest;
    // A manifest that was cut short lacks its last line or disagrees with the count, and a line
    // read here means that something follows the end. The entries are still returned with this
    // problem, so the caller must look at `problem` first.
    if (!listed || *listed != entries.size() || std::getline(in, rest))
        problem = fmt::format("{} is not whole: it does not end with the number of files it lists", kManifestFile);
    else if (entries.empty())
        problem = fmt::format("{} lists nothing", kManifestFile);
    return entries;
}

/// Read in chunks, so that a big file needs no buffer of its size.
std::optional<std::uint64_t> checksumOf(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    const std::unique_ptr<XXH3_state_t, XXH_errorcode (*)(XXH3_state_t*)> state(XXH3_createState(), XXH3_freeState);
    if (!in || !state || XXH3_64bits_reset(state.get()) != XXH_OK)
        return std::nullopt;
    std::array<char, kChunk> chunk;
    for (std::size_t got = 0; (got = std::fread(chunk.data(), 1, chunk.size(), in.get())) > 0;)
        XXH3_64bits_update(state.get(), chunk.data(), got);
    // A read of 0 bytes means the end or an error; without this test, the checksum of a part would
    // pass for that of the file.
    if (std::ferror(in.get()))
        return std::nullopt;
    return XXH3_64bits_digest(state.get());
}

std::optional<Fault> faultOf(const std::filesystem::path& folder, const Entry& entry) {
    const std::filesystem::path file = folder / entry.path;
    std::error_code error;
    if (!is_regular_file(file, error))
        return Fault::Missing;
    // The size is known without reading the content, so a file of the wrong length is settled
    // before the costly checksum.
    if (file_size(file, error) != entry.size || error)
        return Fault::WrongSize;
    const std::optional<std::uint64_t> checksum = checksumOf(file);
    // A file that is there but cannot be read counts as missing.
    if (!checksum)
        return Fault::Missing;
    return *checksum == entry.checksum ? std::nullopt : std::optional(Fault::WrongContent);
}

} // namespace

AssetCheck checkAssets(const std::filesystem::path& folder) {
    AssetCheck check;
    const std::vector<Entry> entries = readManifest(folder, check.manifestProblem);
    if (!check.manifestProblem.empty())
        return check;
    // Sized before the threads start, since they may write to separate elements at once but must
    // not make the vector grow.
    std::vector<std::optional<Fault>> faults(entries.size());
    inParallel(entries.size(), [&](std::size_t index) { faults[index] = faultOf(folder, entries[index]); });
    check.checked = entries.size();
    for (std::size_t index = 0; index < entries.size(); ++index)
        if (faults[index])
            check.broken.push_back({entries[index].path, *faults[index]});
    return check;
}

} // namespace vork::files
