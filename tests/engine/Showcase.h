#pragma once

#include "engine/scene/Layer.h"

namespace vork::test {

/// Points the engine at the baked fixtures of tests/engine/fixtures and adds their frames.
void useEngineFixtures();

/// A scene with one of everything: a layout, a rig, particles, a tile map and a spotlight on the button "press_me".
Ref<Scene> makeShowcase();

} // namespace vork::test
