#include "engine/render/frame/Renderer.h"
#include "engine/render/pictures/Pictures.h"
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

/// Steps the director's scene and draws it once an iteration, and reports the median frame.
void stepAndDraw(benchmark::State& state, Renderer& renderer) {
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

/// A full-screen background and 250 board pieces in motion, stepped and drawn by SDL's software renderer; in a wide
/// output the game keeps its size and the bars beside it are drawn too.
void movingSprites(benchmark::State& state) {
    constexpr int kWideOutput = 1280;
    Director::instance().replaceScene(crowdedScene(state.range(0) != 0));
    Renderer renderer(state.range(1) != 0 ? kWideOutput : 480, 800);
    stepAndDraw(state, renderer);
}

BENCHMARK(movingSprites)
    ->ArgNames({"turning", "wide"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

/// The result screens' pulses over a sky, stepped and drawn by SDL's software renderer: the lost screen's cloud and
/// title breathe up and down, its button and the won screen's title swell and shrink, each for ever; only the parts
/// that they change are drawn again.
void pulsingPictures(benchmark::State& state) {
    auto scene = make<Scene>();
    scene->add<Sprite>("ui/game_result/fail_sky.png")->setPosition(scene->size().center());
    struct Pulse {
        const char* picture;
        Vec2 at;
        float seconds;
        Vec2 by;
    };
    constexpr Pulse kPulses[] = {{"ui/game_result/fail_cloud.png", {240, 600}, 1.5f, {1, 1.04f}},
                                 {"ui/game_result/fail_title.png", {240, 640}, 1, {1, 1.02f}},
                                 {"ui/kit/button_green.png", {240, 180}, 1, {1.06f, 1.06f}},
                                 {"ui/game_result/win_title.png", {240, 360}, 0.9f, {1.04f, 1.04f}}};
    for (const Pulse& pulse : kPulses) {
        auto* sprite = scene->add<Sprite>(pulse.picture);
        sprite->setPosition(pulse.at);
        const Action there = act::scaleBy(pulse.seconds, pulse.by.x, pulse.by.y);
        sprite->runAction(act::forever(act::sequence({there, there.reversed()})));
    }
    Director::instance().replaceScene(scene);
    Renderer renderer(480, 800);
    stepAndDraw(state, renderer);
}

BENCHMARK(pulsingPictures)->Iterations(1200)->Unit(benchmark::kMillisecond);

/// The won screen's rays turning about their middle over a sky, a quarter of a degree a frame as that screen turns
/// them, with `pieces` small pictures turning at their feet as the heroes' parts and the confetti do, stepped and drawn
/// by SDL's software renderer; only the parts that they change are drawn again.
void turning(benchmark::State& state, const std::string& sky, int pieces) {
    auto scene = make<Scene>();
    scene->add<Sprite>(sky)->setPosition(scene->size().center());
    auto* rays = scene->add<Sprite>("ui/kit/rays.png");
    rays->setPosition({240, 640});
    rays->setScale(520 / rays->size().width);
    rays->runAction(act::forever(act::rotateBy(24, 360)));
    constexpr const char* kPieces[] = {"green", "yellow", "blue", "pink", "red"};
    if (pieces > 0)
        pictures::addFrameList("image/Plist.plist");
    for (int i = 0; i < pieces; ++i) {
        auto* piece = scene->add<Sprite>(std::string(kPieces[i % 5]) + "_plain_normal.png");
        piece->setScale(0.4f + static_cast<float>(i % 4) / 10);
        piece->setPosition(static_cast<float>(24 + i * 23), static_cast<float>(300 + i * 37 % 200));
        piece->runAction(act::forever(act::rotateBy(1.5f + static_cast<float>(i % 3), i % 2 == 0 ? 360 : -360)));
    }
    Director::instance().replaceScene(scene);
    Renderer renderer(480, 800);
    stepAndDraw(state, renderer);
}

/// The rays alone over the won screen's sky.
void turningRays(benchmark::State& state) {
    turning(state, "ui/game_result/win_sky.png", 0);
}

/// The rays and twenty small turning pictures over the lost screen's sky.
void turningPictures(benchmark::State& state) {
    turning(state, "ui/game_result/fail_sky.png", 20);
}

BENCHMARK(turningRays)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(turningPictures)->Iterations(1200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vork
