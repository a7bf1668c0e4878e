#pragma once

#include "engine/render/Image.h"

/// Pictures by name. A bare name is a sprite frame from the lists added so far; a name with a folder is a file.
namespace vork::pictures {

/// Null, and reported, when there is no such picture. The empty name gives null without a report.
ImageRef get(const std::string& name);
bool hasFrame(const std::string& name);

/// Adding a list twice is harmless. False, and reported, when it cannot be read.
bool addFrameList(const std::string& path);
/// Checks a picture ahead of its first use.
void preload(const std::string& name);
/// Decodes a file now and holds it until `reset`, so that what shows it never waits for it. False when it does not fit
/// in what may be held so; it is then decoded when it is drawn, as any other.
bool prepare(const std::string& path);

/// Forgets every list and picture.
void reset();

} // namespace vork::pictures
