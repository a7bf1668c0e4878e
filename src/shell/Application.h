#pragma once

/// What the game does when it is launched, sent to the background and brought back, and once every second between.
namespace vork::application {

/// Fits the design resolution to the director's frame, opens the loading scene and starts the tick.
void launch();
void enterBackground();
void enterForeground();

} // namespace vork::application
