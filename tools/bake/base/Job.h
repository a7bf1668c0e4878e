#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vork::bake {

/// One piece of baking. It is run again only when its recipe changes.
struct Job {
    std::string source;                             ///< named in messages
    std::vector<std::string> outputs;               ///< relative to the output folder
    std::string recipe;                             ///< everything that the outputs depend on
    std::function<std::vector<std::string>()> make; ///< the bytes of each output; empty if they are the recipe itself
};

/// A job for a file whose bytes are already known.
inline Job readyFile(std::string source, std::string output, std::string bytes) {
    return {std::move(source), {std::move(output)}, std::move(bytes), {}};
}

} // namespace vork::bake
