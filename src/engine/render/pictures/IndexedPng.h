#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vork {

/// The pixels of a PNG file with a palette as they are stored: a byte a pixel, an index into its colours.
struct IndexedPng {
    int width = 0;
    int height = 0;
    /// Top row first, `width` to a row.
    std::vector<std::uint8_t> indices;
    /// Straight alpha, 0xAARRGGBB: the palette with the alpha of its transparency chunk, opaque past that. Indices
    /// past the palette are clear.
    std::array<std::uint32_t, 256> colours{};
};

/// Whether the bytes begin as a PNG file with a palette.
bool hasPalette(std::string_view file);
/// The pixels of such a file, or nothing with `error` saying why when they cannot be read. Safe on any thread.
std::optional<IndexedPng> readIndexedPng(std::string_view file, std::string& error);

} // namespace vork
