#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace vork {
namespace {

constexpr int kSprites = 250;

Ref<Scene> crowdedScene(bool turning) {
    constexpr const char* kPieces[] = {"green", "yellow", "blue", "pink", "red"};
    pictures::addFrameList("image/Plist.plist");
    auto scene = make<Scene>();
    scene->add<Sprite>("ui/load_layer/wc_bg.png")->setPosition(scene->size().center());
    for (int i = 0; i < kSprites; ++i) {
        auto* sprite = scene->add<Sprite>(std::string(kPieces[i % 5]) + "_plain_normal.png");
        sprite->setScale(0.5f);
        sprite->setPosition(static_cast<float>(30 + i * 37 % 360), static_cast<float>(30 + i * 53 % 650));
        const Action out = act::moveBy(0.5f + static_cast<float>(i % 7) / 10, {60, 90});
        sprite->runAction(act::forever(act::sequence({out, out.reversed()})));
        if (turning)
            sprite->runAction(act::forever(act::rotateBy(2, 360)));
    }
    return scene;
}

/// A full-screen background and 250 board pieces in motion, stepped and drawn by SDL's software renderer; in a wide
/// output the game keeps its size and the bars beside it are drawn too.
void movingSprites(benchmark::State& state) {
    constexpr int kWideOutput = 1280;
    Director::instance().replaceScene(crowdedScene(state.range(0) != 0));
    Renderer renderer(state.range(1) != 0 ? kWideOutput : 480, 800);
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        Director::instance().step();
        renderer.drawFrame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    Director::instance().reset();
}

BENCHMARK(movingSprites)
    ->ArgNames({"turning", "wide"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vork
