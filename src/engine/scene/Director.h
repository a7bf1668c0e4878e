#pragma once

#include "engine/scene/DrawList.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <utility>

namespace vork {

class ActionRunner;
class Input;
class Scheduler;

/// Owns the stack of scenes and moves time on in fixed steps. Stepping and drawing are separate, so the game can be
/// played without being drawn. A change of scene takes effect at the start of the next step.
class Director {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    static Director& instance();

    // The view

    /// The host's surface in pixels. Until a design resolution is set, the window has the same size.
    Size frameSize() const { return frame; }
    void setFrameSize(Size pixels);
    /// Scales the design area until it covers the frame; what overflows on one axis is cut off, centred.
    void setDesignResolution(Size design);
    Size winSize() const { return window; }
    Size visibleSize() const { return visible.size(); }
    Vec2 visibleOrigin() const { return visible.origin(); }
    Rect visibleRect() const { return visible; }

    // Scenes

    Scene* runningScene() const { return running; }
    std::size_t sceneCount() const { return stack.size(); }
    /// Takes the place of the top scene, or becomes the first one.
    void replaceScene(Scene* scene);
    /// Takes the place of every scene on the stack.
    void replaceAllScenes(Scene* scene);
    /// The covered scene is paused, not cleaned up.
    void pushScene(Scene* scene);
    void popScene();
    /// Drawn over every scene and never touched; hosts show their notices here.
    Node& overlay();

    // Time

    /// One frame: the change of scene, actions, per-frame updates and timers. Does nothing while stopped.
    void step();
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }
    long frameCount() const { return frames; }

    void draw(Canvas& canvas);
    /// What the frame draws, gathered from the scene and the overlay once, to be drawn on several canvases in turn
    /// while nothing changes. The lists are emptied first and keep their room, so that a renderer that keeps them
    /// gathers each frame without allocating.
    void gather(std::vector<DrawList>& lists) const;
    /// Says that the next frame shows many pictures that were not drawn before, as a new scene or dialog does, so
    /// that the renderer reads their files together first. A new scene says so by itself.
    void expectNewPictures() { newPictures = true; }
    /// Whether the next frame was said to show new pictures; asking clears it.
    bool takeNewPictures() { return std::exchange(newPictures, false); }

    Input& input() { return *inputRouter; }
    Scheduler& scheduler() { return *timers; }
    ActionRunner& actions() { return *runner; }
    void keepUntilFrameEnd(Node* node) { removed.emplace_back(node); }

    /// Ends every scene, action and timer and forgets the view and all loaded resources, as at the start.
    void reset();

private:
    Director();
    ~Director();
    void switchScene();
    void releaseRemoved();

    std::unique_ptr<ActionRunner> runner;
    std::unique_ptr<Scheduler> timers;
    std::unique_ptr<Input> inputRouter;
    std::vector<Ref<Scene>> stack;
    std::vector<Ref<Scene>> dropped;
    Ref<Scene> running;
    Ref<Node> overlayNode;
    std::vector<Ref<Node>> removed;
    Size frame;
    Size window;
    Rect visible;
    long frames = 0;
    bool animating = true;
    bool newPictures = false;
};

} // namespace vork
