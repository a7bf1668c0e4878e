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
/// How long a file decoded ahead is held.
enum class Hold {
    ForGood,   ///< until `reset`
    UntilLetGo ///< until `letGo`, for pictures that only one part of the game shows
};

/// Decodes a file now and holds it, so that what shows it never waits for it. False when it does not fit in what may
/// be held so; it is then decoded when it is drawn, as any other. Preparing a file that is held already is free.
bool prepare(const std::string& path, Hold hold = Hold::ForGood);
/// Lets go of the files held `UntilLetGo`; they are decoded again when drawn.
void letGo();
/// Lets go of these files' pixels, however they are held or kept, for the pictures of a screen that does not come
/// back soon; they are decoded again if they are drawn.
void letGoOf(const std::vector<std::string>& paths);
/// Whether a file is decoded and held ahead.
bool isHeld(const std::string& path);

/// Decodes side by side, on a few threads, those of the files that are not at hand, for the frame about to draw them
/// or for `prepare`, so that these wait for the slowest rather than for all in turn. Files that are missing or broken
/// are left to be reported by what draws or prepares them.
void decodeAhead(std::vector<std::string> paths);
/// Starts decoding the files on threads of their own and returns at once, for the screen that shows them first while
/// the caller goes on with other work. Whatever next needs pictures' pixels takes in what it decoded, waiting for it
/// if it is still at work; `decodeAhead` then finds those files at hand.
void decodeSoon(std::vector<std::string> paths);
/// Ends the frame that `decodeAhead` decoded for: what it did not draw is kept as any file decoded lately.
void endFrame();
/// Whether the file's pixels are at hand: held, decoded lately or ahead.
bool isDecoded(const std::string& path);

/// Forgets every list and picture.
void reset();

} // namespace vork::pictures
