/*
 * Resolves asset paths against one root folder shared by the whole program and reads files whole.
 * The root is worked out on first use and can be replaced later, which affects the look-ups that
 * follow. `read` goes through `require`, so a missing file and one that cannot be opened give
 * different messages.
 */
#include "engine/files/Files.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <fstream>
#include <memory>
#include <sstream>

namespace vork::files {
namespace {

std::filesystem::path& root() {
    static std::filesystem::path folder = assetsOfProgram();
    return folder;
}

} // namespace

void setAssetRoot(std::filesystem::path folder) {
    root() = std::move(folder);
}

const std::filesystem::path& assetRoot() {
    return root();
}

std::filesystem::path assetsOfProgram() {
    // SDL hands over the string, to be freed with SDL_free. Without one, the folders below are
    // relative to the working directory.
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path folder = base ? base.get() : "";
    // From "/usr/bin/" this gives "/usr/share/vork".
    const std::filesystem::path installed = (folder / "../share/vork").lexically_normal();
    std::error_code ignored;
    // The folder beside the program wins, and is also the answer when neither exists.
    const bool isInstalled = !is_directory(folder / "assets", ignored) && is_directory(installed, ignored);
    return isInstalled ? installed : folder / "assets";
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return is_regular_file(root() / path, ignored);
}

bool require(const std::string& path) {
    if (exists(path))
        return true;
    log::problem("missing asset \"" + path + "\"");
    return false;
}

std::optional<std::string> read(const std::string& path) {
    if (!require(path))
        return std::nullopt;
    std::ifstream file(root() / path, std::ios::binary);
    if (!file) {
        log::problem("cannot read asset \"" + path + "\"");
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // An empty file gives an empty string, which is not the same as nothing.
    return std::move(bytes).str();
}

void reportMalformed(const std::string& path, const std::string& reason) {
    log::problem("malformed asset \"" + path + "\": " + reason);
}

} // namespace vork::files
