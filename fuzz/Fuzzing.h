#pragma once

#include "drive/Harness.h"

#include "Bytes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

/// What the fuzz targets share.
namespace vork::fuzz {

/// A claim of a target that did not hold.
class Finding : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws the claim as a `Finding` unless it holds.
void require(bool holds, std::string_view claim);

/// One fuzz target: it takes any input, and throws `Finding` where the game is wrong. Under the fuzzer each is a
/// program of its own; the tests replay the inputs kept in fuzz/cases/<name>/.
struct Target {
    std::string_view name;
    void (*run)(const std::uint8_t* data, std::size_t size);
};

void documents(const std::uint8_t* data, std::size_t size);
void saves(const std::uint8_t* data, std::size_t size);
void store(const std::uint8_t* data, std::size_t size);
void choice(const std::uint8_t* data, std::size_t size);
void callbacks(const std::uint8_t* data, std::size_t size);
void text(const std::uint8_t* data, std::size_t size);

/// Every target, by name.
std::span<const Target> targets();

/// A text as a save or a host might hold it: a number, often at an edge, a list of such, or anything at all.
std::string takeValue(Bytes& bytes);

/// A seed, and a clock within some days of the save's.
drive::Harness::Options takeOptions(Bytes& bytes);

/// Starts the game on that save and hands it over on its loading screen. It is a finding when the player is trapped,
/// anything is reported missing, or a node outlives the game.
void playOn(const StringMap& saved, drive::Harness::Options options, const std::function<void(drive::Harness&)>& play);

} // namespace vork::fuzz
