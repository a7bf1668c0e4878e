#include "engine/EngineTest.h"

#include "engine/anim/Armature.h"
#include "engine/render/frame/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

namespace vork::test {
namespace {

class Drawing : public EngineTest {
protected:
    /// The colour at a point of a fresh frame, one hexadecimal digit to a channel.
    std::string colorAt(float x, float y) { return colorAt(x, y, renderer); }
    std::string colorAt(float x, float y, Renderer& output) {
        output.drawFrame();
        const Color color = output.colorAt({x, y});
        return fmt::format("{:x}{:x}{:x}", color.r / 16, color.g / 16, color.b / 16);
    }

    /// The box around everything that is not black.
    Rect inkedBox() {
        renderer.drawFrame();
        Vec2 low{480, 800}, high;
        for (float y = 300.5f; y < 500; ++y) {
            for (float x = 0.5f; x < 480; ++x) {
                if (renderer.colorAt({x, y}) != kBlack) {
                    low = {std::min(low.x, x), std::min(low.y, y)};
                    high = {std::max(high.x, x), std::max(high.y, y)};
                }
            }
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    template <class T = Sprite>
    T* addAt(Node& parent, const std::string& picture, Vec2 position = {100, 100}) {
        T* node = parent.add<T>(picture);
        node->setPosition(position);
        return node;
    }

    /// Wider than the game, so that every check also goes through the letterbox.
    Renderer renderer{600, 800};
};

TEST_F(Drawing, LocalZThenOrderOfAddingAndGlobalZOverAll) {
    Sprite* red = addAt(*scene, "red.png");
    Sprite* child = addAt(*red, "blue.png", {20, 20});
    Sprite* green = addAt(*scene, "green.png");
    EXPECT_EQ(colorAt(100, 100), "0f0");
    green->setLocalZ(-1);
    EXPECT_EQ(colorAt(100, 100), "00f");
    red->setGlobalZ(1);
    EXPECT_EQ(colorAt(100, 100), "f00") << "children do not inherit it";
    child->setGlobalZ(2);
    child->setBlend(Blend::Additive);
    EXPECT_EQ(colorAt(100, 100), "f0f");
}

TEST_F(Drawing, OpacityCascadesThroughWidgetsOnly) {
    auto* layer = scene->add<ColorLayer>(Color{255, 255, 255, 0});
    auto* panel = layer->add<ui::Panel>();
    addAt(*panel, "red.png");
    EXPECT_EQ(colorAt(100, 100), "f00");
    panel->setOpacity(136);
    EXPECT_EQ(colorAt(100, 100), "800");
}

TEST_F(Drawing, ATranslucentColorLayerDimsWhatLiesBelowButNotWhatIsRaisedAboveIt) {
    addAt(*scene, "red.png");
    Sprite* raised = addAt(*scene, "green.png", {200, 100});
    scene->add<ColorLayer>(Color{0, 0, 0, 160}, Size{580, 900});
    raised->setGlobalZ(1);
    EXPECT_EQ(colorAt(100, 100) + colorAt(200, 100), "5000f0");
}

TEST_F(Drawing, TheBarsBesideTheGameShowItsScreenDarkenedAndFollowEachNewSceneOrPopupOnceItHasSettled) {
    scene->add<ColorLayer>(Color{255, 0, 0});
    EXPECT_EQ(colorAt(240, 400), "f00");
    EXPECT_EQ(colorAt(-30, 400), "600") << "the bar on the left";
    EXPECT_EQ(colorAt(510, 400), "600") << "the bar on the right";
    Renderer tall(480, 1000);
    EXPECT_EQ(colorAt(240, 850, tall) + colorAt(240, -50, tall), "600600") << "the bars above and below";

    // Drawn at every step for half a second, as a window does.
    const auto settle = [this] {
        for (int frame = 0; frame <= 30; ++frame) {
            step();
            renderer.drawFrame();
        }
    };
    show(make<Scene>());
    scene->add<ColorLayer>(Color{0, 0, 255});
    settle();
    EXPECT_EQ(colorAt(-30, 400), "006");
    Node* popup = scene->add<Layer>();
    popup->add<ColorLayer>(Color{0, 255, 0});
    settle();
    EXPECT_EQ(colorAt(-30, 400), "060") << "a popup opened";
    popup->removeFromParent();
    settle();
    EXPECT_EQ(colorAt(-30, 400), "006") << "and closed";
}

TEST_F(Drawing, AnInvertedStencilCutsAHoleOfItsShapeUnlessHidden) {
    scene->add<ColorLayer>(kWhite);
    const auto stencil = make<Node>();
    Sprite* disc = addAt(*stencil, "disc.png");
    auto* clipper = scene->add<ClippingNode>(stencil);
    clipper->setInverted(true);
    clipper->setAlphaThreshold(0.5f);
    clipper->add<ColorLayer>(Color{0, 0, 255});
    EXPECT_EQ(colorAt(100, 145), "fff");
    EXPECT_EQ(colorAt(145, 145), "00f");
    disc->setPosition(145, 145);
    EXPECT_EQ(colorAt(145, 145), "fff");
    disc->setVisible(false);
    EXPECT_EQ(colorAt(145, 145), "00f");
}

TEST_F(Drawing, TurnedSpritesAreClippedLikeUprightOnes) {
    auto* window = scene->add<ui::Panel>(Size{100, 100});
    window->setClipping(true);
    addAt(*window, "digits.png", {95, 50})->setRotation(90);
    EXPECT_EQ(colorAt(95, 70), "f00");
    EXPECT_EQ(colorAt(95, 30), "00f");
    EXPECT_EQ(colorAt(102, 50), "000");
}

TEST_F(Drawing, AProgressTimerSweepsFromTheTopEitherWay) {
    auto* timer = addAt<ProgressTimer>(*scene, "red.png");
    timer->setPercentage(25);
    EXPECT_EQ(colorAt(110, 110) + colorAt(90, 110) + colorAt(110, 90), "f00000000");
    timer->setReversed(true);
    EXPECT_EQ(colorAt(110, 110) + colorAt(90, 110), "000f00");
}

TEST_F(Drawing, TextFillsItsSizeAndShrinksIntoItsArea) {
    auto* text = scene->add<ui::Text>("Wide words, well set\xE4\xB8", "fonts/chinese.ttf", 40);
    text->setPosition(240, 400);
    EXPECT_EQ(text->text(), "Wide words, well set") << "a cut character is left out";
    const Rect plain = inkedBox();
    EXPECT_NEAR(plain.width, text->size().width, 5);
    EXPECT_NEAR((plain.center() - text->position()).length(), 0, 4);

    text->setOutline({255, 0, 0}, 3);
    EXPECT_NEAR(inkedBox().width, plain.width + 6, 1.5);

    text->setOutline(kTransparent, 0);
    text->setArea({120, 50});
    const Rect fitted = inkedBox();
    EXPECT_LE(fitted.width, 120);
    EXPECT_LE(fitted.height, 50);
    EXPECT_GT(fitted.height, 30) << "two lines, not one tiny one";
}

TEST_F(Drawing, WhereAPictureWithoutTransparencyIsDrawnFirstAFrameDrawnInPartStillLooksAsWhenDrawnWhole) {
    Renderer part{600, 800};
    Renderer whole{600, 800};
    whole.drawWholeFrames(true);
    int inPart = 0;
    int differing = 0;
    std::string first;
    Sprite* ground = addAt(*scene, "red.png", {200, 200});
    ground->setScale(3);
    Sprite* mover = addAt(*scene, "blue.png");
    // The mover crosses the ground, a step at a time, so that the parts drawn anew lie within it, across its edge
    // and beyond it.
    const auto crossGround = [&](const std::string& how) {
        const Vec2 centre = ground->position();
        for (float shift = -84; shift <= 84; shift += 2) {
            mover->setPosition(centre + Vec2{shift, shift / 2});
            step();
            const std::vector<PixelRect> drawn = part.drawFrame();
            whole.drawFrame();
            inPart += drawn.size() > 1 || (drawn.size() == 1 && drawn.front() != PixelRect{0, 0, 600, 800});
            if (part.pixels() != whole.pixels() && ++differing == 1)
                first = fmt::format("{}, the mover {} off the ground", how, shift);
        }
    };
    crossGround("opaque, first");
    mover->setOpacity(128);
    crossGround("beneath a translucent mover");
    ground->setOpacity(200);
    crossGround("the ground translucent");
    ground->setOpacity(255);
    ground->setBlend(Blend::Additive);
    crossGround("the ground added");
    ground->setBlend(Blend::Normal);
    // Of a ground with rounded corners, only the middle leaves nothing of what was there before.
    ground->setVisible(false);
    Sprite* rounded = addAt(*scene, "ui/frame.png", ground->position());
    rounded->setScale(4);
    rounded->setLocalZ(-1);
    crossGround("the ground's corners rounded");
    rounded->removeFromParent();
    ground->removeFromParent();
    auto* window = scene->add<ui::Panel>(Size{100, 100});
    window->setClipping(true);
    ground = addAt(*window, "red.png", {90, 50});
    ground->setScale(3);
    window->setLocalZ(-1);
    crossGround("the ground cut by a clip");
    ground->setVisible(false);
    crossGround("the ground hidden");
    EXPECT_EQ(differing, 0) << "the first at " << first;
    EXPECT_GT(inPart, 400) << "the frames are drawn in part";
}

TEST_F(Drawing, AChangeBeneathTheOpaqueMiddleOfAPictureIsNeitherDrawnNorShownYetEveryFrameLooksAsWhenDrawnWhole) {
    Renderer part{600, 800};
    Renderer whole{600, 800};
    whole.drawWholeFrames(true);
    Sprite* mover = addAt(*scene, "blue.png", {240, 400});
    // A panel with rounded corners, raised above the mover.
    Sprite* panel = addAt(*scene, "ui/frame.png", {240, 400});
    panel->setScale(8);
    panel->setLocalZ(1);
    int differing = 0;
    std::string first;
    // How many frames each drew and showed something, whatever the renderer had to do.
    const auto moveFor = [&](const std::string& how, Vec2 from, int frames) {
        int shown = 0;
        for (int frame = 0; frame < frames; ++frame) {
            mover->setPosition(from + Vec2{static_cast<float>(frame), static_cast<float>(frame) / 3});
            step();
            shown += !part.drawFrame().empty();
            whole.drawFrame();
            if (part.pixels() != whole.pixels() && ++differing == 1)
                first = fmt::format("{}, frame {}", how, frame);
        }
        return shown;
    };
    // Long enough for the bars beside the game to follow the scene.
    moveFor("settling", {200, 380}, 60);
    EXPECT_EQ(moveFor("beneath the middle", {200, 380}, 40), 0);
    EXPECT_EQ(moveFor("beneath the edge", {120, 300}, 20), 20) << "the rounded corner lets it show";
    panel->setOpacity(250);
    EXPECT_EQ(moveFor("beneath it a little translucent", {200, 380}, 10), 10);
    panel->setOpacity(255);
    panel->setColor({250, 255, 255});
    EXPECT_EQ(moveFor("beneath it tinted", {200, 380}, 10), 10);
    panel->setColor(kWhite);
    panel->setRotation(0.5f);
    EXPECT_EQ(moveFor("beneath it turned", {200, 380}, 10), 10);
    EXPECT_EQ(differing, 0) << "the first at " << first;
}

/// Each frame drawn twice: in part, as the window draws it, and whole. The two must agree to the pixel.
class BothWays {
public:
    BothWays() { whole.drawWholeFrames(true); }

    /// The pixels drawn in part this frame.
    long long draw() {
        long long drawn = 0;
        for (const PixelRect& box : part.drawFrame())
            drawn += static_cast<long long>(box.width) * box.height;
        whole.drawFrame();
        differing += part.pixels() != whole.pixels();
        return drawn;
    }

    /// The pixels drawn in part a frame on average over the last 40 of 100 frames, each drawn after `stepped(frame)`:
    /// the first 60 are long enough for the bars beside the game to follow the scene.
    template <class Stepped>
    long long settledAverage(Stepped stepped) {
        long long drawn = 0;
        for (int frame = 0; frame < 100; ++frame) {
            stepped(frame);
            const long long pixels = draw();
            if (frame >= 60)
                drawn += pixels;
        }
        return drawn / 40;
    }

    Renderer part{600, 800};
    Renderer whole{600, 800};
    int differing = 0;
};

/// A panel with rounded corners and an opaque middle, 240 pixels square at (240, 400), raised above the rest.
Sprite* raisedPanel(Scene& scene) {
    auto* panel = scene.add<Sprite>("ui/frame.png");
    panel->setPosition({240, 400});
    panel->setScale(8);
    panel->setLocalZ(1);
    return panel;
}

TEST_F(Drawing, OfAChangePartlyBeneathTheOpaqueMiddleOfAPictureOnlyWhatShowsIsDrawnYetEveryFrameLooksAsWhenDrawnWhole) {
    BothWays frames;
    Sprite* mover = addAt(*scene, "blue.png", {200, 500});
    raisedPanel(*scene);
    // Along the panel's upper edge, the lower half of the mover beneath its middle, or along its left edge, the right
    // half beneath it; how many pixels each frame drew on average.
    const auto moveAlong = [&](Vec2 from, Vec2 step, int count) {
        long long drawn = 0;
        for (int frame = 0; frame < count; ++frame) {
            mover->setPosition(from + step * static_cast<float>(frame));
            this->step();
            drawn += frames.draw();
        }
        return drawn / count;
    };
    // Long enough for the bars beside the game to follow the scene.
    moveAlong({200, 500}, {1, 0}, 60);
    // The mover's old and new places, a pixel apart and a pixel more around for the filtering, are 43 x 42 pixels.
    constexpr long long kBoth = 43 * 42;
    const long long alongTheTop = moveAlong({200, 500}, {1, 0}, 40);
    EXPECT_GT(alongTheTop, 0);
    EXPECT_LT(alongTheTop, kBoth * 3 / 4) << "what lies beneath the panel is not drawn";
    const long long alongTheSide = moveAlong({140, 380}, {0, 1}, 40);
    EXPECT_GT(alongTheSide, 0);
    EXPECT_LT(alongTheSide, kBoth * 3 / 4);
    moveAlong({180, 379}, {0, 1}, 1);
    EXPECT_EQ(moveAlong({180, 380}, {0, 1}, 20), 0) << "wholly beneath the middle";
    EXPECT_EQ(frames.differing, 0) << "frames that differ from a whole redraw";
}

TEST_F(Drawing, AChangeBesideTheMiddleOfAPanelsSideIsNeitherDrawnNorShownWhereThePanelIsOpaqueThereYetItShowsPastIt) {
    BothWays frames;
    // Small, as the last limb of a hero who stands at the side of the screen that a dialog covers.
    Sprite* mover = addAt(*scene, "blue.png");
    mover->setScale(0.25f);
    raisedPanel(*scene);
    // The panel spans 120 to 360 across; only its corners are rounded, and they are far from its middle row.
    struct Place {
        const char* where;
        float x;
        int framesShown;
    };
    const Place places[] = {
        {"just inside the left edge", 128, 0},
        {"just inside the right edge", 352, 0},
        {"half past the left edge", 120, 20},
    };
    // Long enough for the bars beside the game to follow the scene.
    for (int frame = 0; frame < 60; ++frame) {
        step();
        frames.draw();
    }
    for (const Place& place : places) {
        mover->setPosition({place.x, 390});
        step();
        frames.draw();
        int shown = 0;
        for (int frame = 0; frame < 20; ++frame) {
            mover->setPosition({place.x, 391 + static_cast<float>(frame)});
            step();
            shown += frames.draw() > 0;
        }
        EXPECT_EQ(shown, place.framesShown) << place.where;
    }
    EXPECT_EQ(frames.differing, 0) << "frames that differ from a whole redraw";
}

TEST_F(Drawing, ARoundPictureThatTurnsIsDrawnWithinItsCircleYetEveryFrameLooksAsWhenDrawnWhole) {
    BothWays frames;
    addAt(*scene, "red.png", {240, 400})->setScale(12);
    Sprite* disc = addAt(*scene, "disc.png", {240, 400});
    disc->setScale(2);
    disc->setColor({255, 255, 0});
    const long long drawn = frames.settledAverage([&](int frame) {
        disc->setRotation(static_cast<float>(frame));
        step();
    });
    EXPECT_EQ(frames.differing, 0) << "frames that differ from a whole redraw";
    // The disc's circle is 200 pixels across, and a little more for the filtering; its square, turned, up to 283.
    EXPECT_GT(drawn, 200 * 200);
    EXPECT_LT(drawn, 210 * 210);
}

TEST_F(Drawing,
       OfALargePictureTurningBeneathAPanelOnlyTheFrameAroundThePanelIsDrawnYetEveryFrameLooksAsWhenDrawnWhole) {
    BothWays frames;
    addAt(*scene, "red.png", {240, 400})->setScale(12);
    // Rays turning behind a dialog that hides their middle.
    Sprite* disc = addAt(*scene, "disc.png", {240, 400});
    disc->setScale(3);
    disc->setColor({255, 255, 0});
    raisedPanel(*scene);
    const long long drawn = frames.settledAverage([&](int frame) {
        disc->setRotation(static_cast<float>(frame));
        step();
    });
    EXPECT_EQ(frames.differing, 0) << "frames that differ from a whole redraw";
    // The disc's circle is 300 pixels across and the panel 240, whose rounded corners leave about 180 of it opaque.
    EXPECT_GT(drawn, 300 * 300 - 240 * 240);
    EXPECT_LT(drawn, 300 * 300 * 3 / 4) << "what the panel hides is not drawn";
}

TEST_F(Drawing, APictureTurningAboutItsOwnMiddleLooksAtEveryTurnAsWhenDrawnWhole) {
    struct Turning {
        const char* picture;
        Vec2 at;
        float scale;
    };
    // Spokes that repeat themselves round the middle and a dial that does not, their middles on a pixel's corner, on
    // its centre and between, beneath a panel that cuts what is drawn of them into pieces.
    constexpr Turning kTurning[] = {
        {"spokes.png", {240, 400}, 2.5f}, {"dial.png", {240.5f, 400.5f}, 2}, {"spokes.png", {190.3f, 350.8f}, 3}};
    for (const Turning& turning : kTurning) {
        SCOPED_TRACE(turning.picture);
        show(make<Scene>());
        BothWays frames;
        addAt(*scene, "red.png", {240, 400})->setScale(12);
        addAt(*scene, turning.picture, turning.at)->setScale(turning.scale);
        raisedPanel(*scene);
        Node* picture = scene->children()[1].get();
        frames.settledAverage([&](int frame) {
            picture->setRotation(1.7f * static_cast<float>(frame));
            step();
        });
        EXPECT_EQ(frames.differing, 0) << "frames that differ from a whole redraw";
    }
}

TEST_F(Drawing, AQuarterTurnOfAPictureTurningAboutItsOwnMiddleTakesWhatIsOnItAQuarterRound) {
    Sprite* dial = addAt(*scene, "dial.png", {240, 400});
    dial->setScale(2);
    // The dial's red mark, 70 pixels right of its middle at first, then below, left and above it.
    constexpr Vec2 kMarks[] = {{310, 400}, {240, 330}, {170, 400}, {240, 470}};
    std::string seen;
    for (int frame = 0; frame <= 135; ++frame) {
        dial->setRotation(2.0f * static_cast<float>(frame));
        step();
        renderer.drawFrame();
        if (frame % 45 != 0)
            continue;
        for (const Vec2 mark : kMarks)
            seen += colorAt(mark.x, mark.y);
        seen += " ";
    }
    EXPECT_EQ(seen, "f00fffffffff ffff00ffffff fffffff00fff ffffffffff00 ");
}

TEST_F(Drawing, PicturesThatBreatheOrSwellForEverAreDrawnOnlyAroundThemselvesYetEveryFrameLooksAsWhenDrawnWhole) {
    Renderer part{600, 800};
    Renderer whole{600, 800};
    whole.drawWholeFrames(true);
    addAt(*scene, "green.png", {240, 400})->setScale(12);
    struct Pulse {
        Vec2 at;
        Vec2 by;
        Color color;
    };
    // Up and down only, on the screen's columns and between them, and evenly, as a title, a cloud and a button do.
    constexpr Pulse kPulses[] = {{{120, 200}, {1, 1.04f}, {255, 255, 0, 255}},
                                 {{300.3f, 420}, {1, 1.02f}, {255, 0, 255, 255}},
                                 {{200, 640}, {1.06f, 1.06f}, {0, 255, 255, 255}}};
    for (const Pulse& pulse : kPulses) {
        Sprite* disc = addAt(*scene, "disc.png", pulse.at);
        disc->setColor(pulse.color);
        const Action there = act::scaleBy(0.5f, pulse.by.x, pulse.by.y);
        disc->runAction(act::forever(act::sequence({there, there.reversed()})));
    }
    long long drawn = 0;
    int differing = 0;
    for (int frame = 0; frame < 130; ++frame) {
        step();
        const std::vector<PixelRect> parts = part.drawFrame();
        // Long enough for the bars beside the game to follow the scene.
        if (frame >= 70)
            for (const PixelRect& box : parts)
                drawn += static_cast<long long>(box.width) * box.height;
        whole.drawFrame();
        differing += part.pixels() != whole.pixels();
    }
    EXPECT_EQ(differing, 0) << "frames that differ from a whole redraw";
    // Each disc is 100 pixels across, at most 106 as it swells.
    EXPECT_GT(drawn / 60, 3 * 100 * 100);
    EXPECT_LT(drawn / 60, 3 * 108 * 108) << "only the discs' boxes are drawn";
}

TEST_F(Drawing, ASmallChangeReachingIntoALargeOneDrawsLittleMoreThanBothYetEveryFrameLooksAsWhenDrawnWhole) {
    Renderer part{600, 800};
    Renderer whole{600, 800};
    whole.drawWholeFrames(true);
    addAt(*scene, "red.png", {240, 400})->setScale(12);
    // Rays turning, and a figure moving along the foot of their box, a little into it.
    Sprite* disc = addAt(*scene, "disc.png", {240, 400});
    disc->setScale(3);
    Sprite* piece = addAt(*scene, "green.png", {100, 240});
    const auto drawnIn = [&](int frames, bool moving) {
        long long drawn = 0;
        int differing = 0;
        for (int frame = 0; frame < frames; ++frame) {
            disc->setRotation(disc->rotation() + 1);
            if (moving)
                piece->setPosition(piece->position() + Vec2{8, 0});
            step();
            for (const PixelRect& box : part.drawFrame())
                drawn += static_cast<long long>(box.width) * box.height;
            whole.drawFrame();
            differing += part.pixels() != whole.pixels();
        }
        EXPECT_EQ(differing, 0) << "frames that differ from a whole redraw";
        return drawn / frames;
    };
    // Long enough for the bars beside the game to follow the scene.
    drawnIn(60, false);
    const long long alone = drawnIn(10, false);
    EXPECT_LT(drawnIn(30, true), alone + 2 * 42 * 42) << "the rays' part and the figure's, old place and new";
}

TEST_F(Drawing, ManySmallChangesFarApartAreDrawnInPartYetEveryFrameLooksAsWhenDrawnWhole) {
    BothWays frames;
    addAt(*scene, "green.png", {240, 400})->setScale(12);
    // Confetti: forty pieces, each in a place of its own on a grid, each turning.
    std::vector<Sprite*> pieces;
    for (int i = 0; i < 40; ++i) {
        pieces.push_back(addAt(*scene, "red.png",
                               {30 + 55.0f * static_cast<float>(i % 8), 60 + 150.0f * static_cast<float>(i / 8)}));
        pieces.back()->setScale(0.3f);
    }
    const long long drawn = frames.settledAverage([&](int frame) {
        for (Sprite* piece : pieces)
            piece->setRotation(static_cast<float>(frame * 3));
        step();
    });
    EXPECT_EQ(frames.differing, 0) << "frames that differ from a whole redraw";
    EXPECT_LT(drawn, 600 * 800 / 4) << "the pieces' parts, joined to fewer, and not the whole output";
}

TEST_F(Drawing, APulseThatAnOpaquePictureAboveItHidesIsNeitherDrawnNorShownYetOneThatShowsIs) {
    BothWays frames;
    // A picture that grows and shrinks is drawn as a stand-in while its size changes, and once more after that.
    Sprite* pulse = addAt(*scene, "green.png", {240, 400});
    Sprite* panel = raisedPanel(*scene);
    // It grows a little every frame, to sizes it has never had; how many frames drew something.
    int grown = 0;
    const auto pulseFor = [&](int count) {
        int shown = 0;
        for (int frame = 0; frame < count; ++frame) {
            pulse->setScale(1 + 0.002f * static_cast<float>(++grown));
            step();
            shown += frames.draw() > 0;
        }
        return shown;
    };
    // Seen through the panel while it is translucent, and long enough for the bars beside the game to follow.
    panel->setOpacity(200);
    EXPECT_EQ(pulseFor(60), 60);
    panel->setOpacity(255);
    pulseFor(2);
    EXPECT_EQ(pulseFor(30), 0) << "beneath the panel's opaque middle";

    // Half off the panel's edge: the part that shows pulses, the panel covers the rest.
    pulse->setPosition({360, 400});
    EXPECT_EQ(pulseFor(30), 30);
    EXPECT_EQ(colorAt(372, 400, frames.part), "0f0");
    EXPECT_EQ(colorAt(350, 400, frames.part), "840");
    EXPECT_EQ(frames.differing, 0) << "frames that differ from a whole redraw";
}

TEST_F(Drawing,
       OfAPulseHalfBeneathTheOpaqueMiddleOfAPanelOnlyTheHalfThatShowsIsDrawnYetEveryFrameLooksAsWhenDrawnWhole) {
    BothWays frames;
    addAt(*scene, "red.png", {240, 400})->setScale(12);
    // Across the panel's right edge, at the middle of its height.
    Sprite* pulse = addAt(*scene, "green.png", {360, 400});
    raisedPanel(*scene);
    int grown = 0;
    // How many pixels the frames drew on average, the last `counted` of them; it grows for `growing` frames first.
    const auto pulseFor = [&](int growing, int counted) {
        long long drawn = 0;
        for (int frame = 0; frame < counted; ++frame) {
            if (frame < growing)
                pulse->setScale(1 + 0.002f * static_cast<float>(++grown));
            step();
            drawn += frames.draw();
        }
        return drawn / counted;
    };
    // Long enough for the bars beside the game to follow the scene.
    pulseFor(60, 60);
    // It grows from 45 to 47 pixels square, and is drawn a pixel more around for the filtering.
    const long long beneath = pulseFor(30, 30);
    EXPECT_GT(beneath, 23 * 45);
    EXPECT_LT(beneath, 49 * 49 * 3 / 4) << "what lies beneath the panel is not drawn";
    // Raised above the panel, it is drawn whole once more as it is meant to look after it stops growing, at 48
    // pixels square.
    pulse->setLocalZ(2);
    pulseFor(10, 10);
    EXPECT_EQ(pulseFor(0, 1), 48 * 48);
    EXPECT_EQ(frames.differing, 0) << "frames that differ from a whole redraw";
}

TEST_F(Drawing, AStillBackgroundBeneathAMovingPieceIsCopiedOnceKeptYetEveryFrameLooksAsWhenDrawnWhole) {
    Renderer part{600, 800};
    Renderer whole{600, 800};
    whole.drawWholeFrames(true);
    // Scenery that blends, turns and is clipped, beneath a piece that moves about on it.
    Sprite* ground = addAt(*scene, "red.png", {240, 400});
    ground->setScale(6);
    Sprite* hill = addAt(*scene, "green.png", {200, 380});
    hill->setScale(3);
    hill->setRotation(20);
    hill->setOpacity(160);
    auto* window = scene->add<ui::Panel>(Size{160, 120});
    window->setPosition(150, 300);
    window->setClipping(true);
    addAt(*window, "disc.png", {30, 40})->setScale(3);
    Sprite* mover = addAt(*scene, "blue.png");
    mover->setRotation(10);
    int differing = 0;
    std::string first;
    const auto moveFor = [&](const std::string& how, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const float at = static_cast<float>(frame % 50);
            mover->setPosition({170 + 2 * at, 330 + at});
            step();
            part.drawFrame();
            whole.drawFrame();
            if (part.pixels() != whole.pixels() && ++differing == 1)
                first = fmt::format("{}, frame {}", how, frame);
        }
    };
    // Long enough for the scenery's pixels to be kept and then copied for a while.
    moveFor("the scenery still", 90);
    // Each change of the scenery lets go of what was kept; it is kept again once the scenery is still once more.
    hill->setRotation(25);
    moveFor("the hill turned a little", 60);
    hill->setOpacity(200);
    moveFor("the hill less translucent", 60);
    window->setPosition(158, 300);
    moveFor("the clip moved", 60);
    ground->setVisible(false);
    moveFor("the ground gone", 60);
    mover->setLocalZ(-1);
    moveFor("the piece beneath the scenery", 60);
    // What a panel raised above the piece covers of the parts drawn anew needs none of the kept pixels.
    mover->setLocalZ(0);
    Sprite* panel = addAt(*scene, "ui/frame.png", {220, 350});
    panel->setScale(4);
    panel->setLocalZ(1);
    moveFor("the piece partly beneath a panel", 90);
    // Sampled while it swells and shrinks, the panel still covers its middle.
    const Action swell = act::scaleBy(0.4f, 1.07f, 1.03f);
    panel->runAction(act::forever(act::sequence({swell, swell.reversed()})));
    moveFor("the piece partly beneath a pulsing panel", 120);
    EXPECT_EQ(differing, 0) << "the first at " << first;
}

/// A picture that counts how often a frame gathers it.
class Tallied : public Sprite {
public:
    using Sprite::Sprite;
    mutable int gathered = 0;

protected:
    void collect(DrawList& list, const Transform& toWorld, int opacity) const override {
        ++gathered;
        Sprite::collect(list, toWorld, opacity);
    }
};

TEST_F(Drawing, WhatAnOpaquePictureOverTheWholeViewHidesIsNotGatheredYetEveryFrameLooksAsWhenDrawnWhole) {
    Renderer part{600, 800};
    Renderer whole{600, 800};
    whole.drawWholeFrames(true);
    // A level: ground, a piece that moves to and fro for ever, and a picture that is raised now and then.
    auto* level = scene->add<Node>();
    addAt(*level, "red.png", {240, 400})->setScale(12);
    auto* piece = addAt<Tallied>(*level, "blue.png", {200, 400});
    piece->runAction(act::forever(act::sequence({act::moveBy(1, {80, 40}), act::moveBy(1, {-80, -40})})));
    Sprite* raised = addAt(*level, "blue.png", {300, 300});
    raised->setVisible(false);
    // A dialog over it: an opaque sky a little larger than the view, and a button that pulses on it.
    auto* dialog = scene->add<Node>();
    Sprite* sky = addAt(*dialog, "green.png", {240, 400});
    sky->setScale(21);
    Sprite* button = addAt(*dialog, "disc.png", {240, 200});
    const Action swell = act::scaleBy(0.5f, 1.05f, 1.05f);
    button->runAction(act::forever(act::sequence({swell, swell.reversed()})));
    int differing = 0;
    std::string first;
    // How many of `count` frames gathered the piece.
    const auto runFor = [&](const std::string& how, int count) {
        int gathered = 0;
        for (int frame = 0; frame < count; ++frame) {
            step();
            const int before = piece->gathered;
            part.drawFrame();
            gathered += piece->gathered - before;
            whole.drawFrame();
            if (part.pixels() != whole.pixels() && ++differing == 1)
                first = fmt::format("{}, frame {}", how, frame);
        }
        return gathered;
    };
    // Long enough for the bars beside the game to follow the scene.
    runFor("settling", 60);
    EXPECT_EQ(runFor("beneath the sky", 30), 0);
    sky->setOpacity(254);
    EXPECT_EQ(runFor("beneath the sky a little translucent", 10), 10);
    sky->setOpacity(255);
    runFor("the sky opaque again", 2);
    EXPECT_EQ(runFor("beneath the sky once more", 10), 0);
    sky->setScale(19);
    EXPECT_EQ(runFor("beneath a sky short of the view's top and bottom", 10), 10);
    sky->setScale(21);
    runFor("the sky grown again", 2);
    raised->setVisible(true);
    raised->setGlobalZ(1);
    EXPECT_EQ(runFor("beside a picture of the level raised above the sky", 10), 10);
    raised->setVisible(false);
    runFor("the raised picture hidden", 2);
    EXPECT_EQ(runFor("beneath the sky at last", 10), 0);
    // Sampled while it breathes, the sky still leaves nothing of the view showing.
    const Action breath = act::scaleBy(0.5f, 1.02f, 1.04f);
    sky->runAction(act::forever(act::sequence({breath, breath.reversed()})), 1);
    runFor("the sky breathing in", 2);
    EXPECT_EQ(runFor("beneath the sky breathing", 60), 0);
    sky->stopActionsByTag(1);
    dialog->setVisible(false);
    EXPECT_EQ(runFor("the dialog hidden", 10), 10);
    dialog->setVisible(true);
    runFor("the dialog shown again", 2);
    EXPECT_EQ(runFor("beneath the dialog's sky again", 10), 0);
    sky->removeFromParent();
    EXPECT_EQ(runFor("the sky gone", 10), 10);
    EXPECT_EQ(differing, 0) << "the first at " << first;
}

TEST_F(Drawing, TheShowcaseDrawsEachOfItsParts) {
    show(makeShowcase());
    step(15);
    renderer.drawFrame();
    EXPECT_TRUE(renderer.savePng(std::filesystem::temp_directory_path() / "vork-showcase.png"));
    EXPECT_EQ(colorAt(300, 480), "fea") << "the button, in the spotlight";
    EXPECT_EQ(colorAt(60, 740), "a96") << "the same parchment, shaded";

    scene->find("spotlight")->removeFromParent();
    EXPECT_EQ(colorAt(42, 660), "840") << "a nine-slice keeps its frame thin";
    EXPECT_EQ(colorAt(116, 595) + colorAt(156, 595), "00ff00") << "atlas digits";
    EXPECT_EQ(colorAt(335, 595) + colorAt(345, 595), "0f0fea") << "half a bar";
    EXPECT_EQ(colorAt(80, 450), "f00") << "the figure";
    scene->tryFind<Armature>("figure")->play("jump");
    EXPECT_EQ(colorAt(112, 680), "0f0") << "its arm follows its body";
}

} // namespace
} // namespace vork::test
