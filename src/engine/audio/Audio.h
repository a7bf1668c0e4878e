#pragma once

#include <functional>
#include <string>
#include <string_view>

/// One looping tune and overlapping effects. Until a device is open, and when there is none, everything is silent;
/// a missing file is reported all the same.
namespace vork::audio {

/// Starts loading the sound library while the caller goes on, so that `openDevice` finds it ready.
void loadSoon();
/// False when there is no sound device, or no sound library.
bool openDevice();
void closeDevice();

void playMusic(const std::string& path);
void stopMusic();
void pauseMusic();
void resumeMusic();
void preloadMusic(const std::string& path);

void playEffect(const std::string& path);
void stopEffects();
void pauseEffects();
void resumeEffects();
void preloadEffect(const std::string& path);

/// Told of every "playMusic", "stopMusic" and "playEffect" with its file, device or not.
using Observer = std::function<void(std::string_view operation, const std::string& path)>;
void setObserver(Observer observer);

} // namespace vork::audio
