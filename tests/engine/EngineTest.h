/*
 * Runs each test on the one shared Director: a fresh scene is shown and stepped once, and at the
 * end the director is reset before the checks, so that nodes it still holds do not count as left
 * alive.
 */
#pragma once

#include "engine/Showcase.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

#include <gmock/gmock.h>

namespace vork::test {

/// An empty running scene on the fixtures. Every test must leave no problem reported and no node alive.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        useEngineFixtures();
        show(make<Scene>());
    }

    void TearDown() override {
        director.reset();
        EXPECT_THAT(log::problems(), ::testing::IsEmpty());
        EXPECT_EQ(Node::liveCount(), 0);
        log::clearProblems();
    }

    void show(Scene* next) {
        scene = next;
        director.replaceScene(next);
        step();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            director.step();
    }

    // The callback holds `this`, so it must not run after the test is gone. Callbacks for "a" and
    // "b" run in turn leave "a b".
    Callback note(std::string word) {
        return [this, word = std::move(word)] { notes += (notes.empty() ? "" : " ") + word; };
    }
    std::string takeNotes() { return std::exchange(notes, {}); }

    Director& director = Director::instance();
    Scene* scene = nullptr;

private:
    std::string notes;
};

} // namespace vork::test
