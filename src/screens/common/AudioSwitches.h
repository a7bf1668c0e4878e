#pragma once

#include "engine/ui/Widget.h"

/// Buttons that turn the music or the sounds on and off. Each has a child "no", which shows while it is off. The
/// choice is stored at once and saved with the next commit.
namespace vork {

/// `playTune` starts the music of the place where the button is.
void bindMusicSwitch(ui::Widget* button, Callback playTune);
void bindSoundSwitch(ui::Widget* button);

} // namespace vork
