#pragma once

#include "drive/Harness.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <string>

/// What the fuzz targets share.
namespace vork::fuzz {

using Bytes = FuzzedDataProvider;

/// Ends the run as a finding unless the claim holds.
void require(bool holds, std::string_view claim);

/// A text as a save or a host might hold it: a number, often at an edge, a list of such, or anything at all.
std::string takeValue(Bytes& bytes);

/// A seed, and a clock within some days of the save's.
drive::Harness::Options takeOptions(Bytes& bytes);

/// Starts the game on that save and hands it over on its loading screen. It is a finding when the player is trapped,
/// anything is reported missing, or a node outlives the game.
void playOn(const StringMap& saved, drive::Harness::Options options, const std::function<void(drive::Harness&)>& play);

} // namespace vork::fuzz
