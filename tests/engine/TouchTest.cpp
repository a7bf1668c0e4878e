/*
 * Drives touches, keys, the wheel and typed text through the director's input and checks which
 * widgets and layers respond, and in what order. Handlers leave short notes, and takeNotes hands
 * back those gathered since it was last called, joined by spaces, so one string shows both who
 * answered and when. Notes that a test does not take turn up in the string of its next drag or
 * tap.
 */
#include "engine/EngineTest.h"

#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace vork::test {
namespace {

class Listener : public Layer {
public:
    explicit Listener(Callback heard) : heard(std::move(heard)) {
        setTouchEnabled(true);
        setKeyboardEnabled(true);
    }
    void onTouchEnded(const Touch&) override { heard(); }
    void onKeyReleased(KeyCode) override { heard(); }

private:
    Callback heard;
};

/// Notes the code of each key released.
class KeyListener : public Layer {
public:
    explicit KeyListener(std::function<void(const std::string&)> heard) : heard(std::move(heard)) {
        setKeyboardEnabled(true);
    }
    void onKeyReleased(KeyCode key) override { heard(std::to_string(static_cast<int>(key))); }

private:
    std::function<void(const std::string&)> heard;
};

class Touches : public EngineTest {
protected:
    /// A touchable square of 100 at its parent's origin that notes its name when a touch ends, with "!" if cancelled.
    template <class Box = ui::Panel>
    Box* addBox(Node& parent, const std::string& name) {
        auto* box = parent.add<Box>();
        box->setFixedSize({100, 100});
        box->setTouchEnabled(true);
        // The name is captured by value because the handler runs after addBox has returned. Phases
        // other than these two leave no note.
        box->setTouchHandler([this, name](ui::Widget&, ui::TouchPhase phase) {
            if (phase == ui::TouchPhase::Ended || phase == ui::TouchPhase::Cancelled)
                note(phase == ui::TouchPhase::Ended ? name : name + "!")();
        });
        return box;
    }

    ui::PageView* addPages(int count) {
        auto* view = addBox<ui::PageView>(*scene, "view");
        for (int i = 0; i < count; ++i)
            view->addPage(make<ui::Panel>(Size{100, 100}));
        view->setEventHandler([this](ui::PageView& pages, ui::PageEvent event) {
            note((event == ui::PageEvent::Swiped ? "swiped" : "settled") + std::to_string(pages.currentIndex()))();
        });
        return view;
    }

    std::string drag(Vec2 from, Vec2 to) {
        director.input().touchBegan(from);
        // Four equal moves with a frame after each: from x 90 to 10 the touch passes 70, 50, 30
        // and 10. No frame runs after the end, so a page that still has to settle is not in the
        // notes yet.
        for (int i = 1; i <= 4; ++i) {
            director.input().touchMoved(from + (to - from) * (static_cast<float>(i) / 4));
            step();
        }
        director.input().touchEnded(to);
        return takeNotes();
    }
    std::string tap(Vec2 at = {50, 50}) { return drag(at, at); }
};

TEST_F(Touches, TheTopmostVisibleTouchableWidgetTakesTheTouchAlone) {
    ui::Widget* low = addBox(*scene, "low");
    ui::Widget* holder = addBox(*scene, "holder");
    ui::Widget* top = addBox(*holder, "top");
    scene->add<Listener>(note("layer"));

    // A fully transparent widget still takes touches, and switching off touch on the holder does
    // not switch it off for its child.
    top->setOpacity(0);
    holder->setTouchEnabled(false);
    EXPECT_EQ(tap(), "top");
    low->setGlobalZ(1);
    EXPECT_EQ(tap(), "low");
    low->setGlobalZ(0);
    // Disabling the holder, unlike switching off its touch, takes the child out as well, and so
    // does hiding it below.
    holder->setEnabled(false);
    EXPECT_EQ(tap(), "low");
    holder->setEnabled(true);
    holder->setVisible(false);
    EXPECT_EQ(tap({100, 100}), "low") << "bounds are inclusive";
    EXPECT_EQ(drag({50, 50}, {150, 50}), "low!");
}

TEST_F(Touches, LayersShareWhatNoWidgetTakesUntilTheyAreCovered) {
    scene->add<Listener>(note("lower"));
    scene->add<Listener>(note("upper"));
    EXPECT_EQ(tap(), "upper lower");
    director.input().keyReleased(KeyCode::Back);
    EXPECT_EQ(takeNotes(), "upper lower");

    director.pushScene(make<Scene>());
    step();
    // No notes are taken here: if a covered layer heard the key, it would show in the string of
    // the tap below.
    director.input().keyReleased(KeyCode::Back);
    EXPECT_EQ(tap(), "");
}

TEST_F(Touches, AHandlerMayReplaceItselfAndRemoveItsWidget) {
    ui::Widget* box = addBox(*scene, "box");
    // The handler replaces itself in the first phase it gets, so the rest of that touch goes to
    // the second one. Both still call note through their captured `this` after the replacement or
    // removal, so a running handler must outlast being dropped by its widget.
    box->setTouchHandler([this](ui::Widget& widget, ui::TouchPhase) {
        widget.setTouchHandler([this](ui::Widget& again, ui::TouchPhase phase) {
            if (phase != ui::TouchPhase::Ended)
                return;
            again.removeFromParent();
            note("second")();
        });
        note("first")();
    });
    EXPECT_EQ(tap(), "first second");
    EXPECT_EQ(tap(), "");
}

TEST_F(Touches, ASwipeTurnsThePageAfterItsOwnEndAndAlsoReportsAtTheEnds) {
    ui::PageView* view = addPages(2);
    EXPECT_EQ(drag({90, 50}, {10, 50}), "view swiped1");
    step(30);
    EXPECT_EQ(takeNotes(), "settled1");
    EXPECT_EQ(view->page(1)->position().x, 0);
    // The view is already on its last page, so the index stays 1, yet the swipe is reported.
    EXPECT_EQ(drag({90, 50}, {10, 50}), "view swiped1");
    step(30);
    // The settled note comes from the swipe before; this drag of 15 adds only the view's own.
    EXPECT_EQ(drag({40, 50}, {55, 50}), "settled1 view") << "too short to turn";
    step(30);
    EXPECT_EQ(view->page(1)->position().x, 0);
}

TEST_F(Touches, VerticalPagesJumpWithoutAnEventAndCloseUp) {
    ui::PageView* view = addPages(3);
    view->setVertical(true);
    addBox(*view->page(2), "child");
    EXPECT_EQ(tap({50, -150}), "") << "what is clipped away takes no touches";
    view->showPage(2);
    // Three pages end at index 2, so asking for 3 leaves page 2 in place, as the tap on its child
    // shows.
    view->showPage(3);
    step(30);
    EXPECT_EQ(tap(), "child");
    view->removePage(0);
    EXPECT_EQ(view->currentIndex(), 1);
    // The child had the touch and loses it to the page view, hence its cancelled note and none
    // from the view.
    EXPECT_EQ(drag({50, 90}, {50, 10}), "child! swiped0");
}

TEST_F(Touches, AScrollViewFollowsGlidesAndClamps) {
    auto* view = addBox<ui::ScrollView>(*scene, "view");
    view->setInnerSize({100, 1100});
    addBox(view->content(), "bottom");
    // 150 is clamped to 100, which brings the box at the content's origin into view.
    view->scrollToPercent(150);
    EXPECT_EQ(tap(), "bottom");
    EXPECT_EQ(drag({50, 90}, {50, 40}), "bottom!");
    // The inner height exceeds the view by 1100 - 100 = 1000, so a drag of 50 is 5 percent: 100 -
    // 5 = 95.
    EXPECT_FLOAT_EQ(view->percent(), 95);
    step(120);
    const float glided = view->percent();
    EXPECT_LT(glided, 90);
    director.input().wheel({50, 50}, -1);
    step(120);
    EXPECT_GT(view->percent(), glided);

    view->setTouchEnabled(false);
    view->scrollToPercent(100, 0.5f);
    step(30);
    EXPECT_EQ(drag({50, 90}, {50, 40}), "bottom") << "touch off stops only the scrolling";
}

TEST_F(Touches, ATextFieldTakesTypingOnceTouched) {
    auto* field = scene->add<ui::TextField>();
    field->setStyle({.font = "fonts/chinese.ttf", .area = {100, 100}});
    director.input().textTyped("lost");
    tap({0, 0});
    // The two bytes after the 4 are one character in UTF-8, and backspace must remove both
    // together.
    director.input().textTyped("4\xC3\xA9");
    director.input().keyReleased(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "4");
}

TEST_F(Touches, BackspaceEditsTheFieldThatTakesTypingAndOtherwiseReachesTheLayersAsKeySeven) {
    Input& input = director.input();
    // Backspace held down: two presses, as a repeat gives, and the release. Gives the keys that the layers heard.
    const auto backspace = [&] {
        input.keyPressed(KeyCode::Backspace);
        input.keyPressed(KeyCode::Backspace);
        input.keyReleased(KeyCode::Backspace);
        return takeNotes();
    };
    const auto addField = [&](Node& parent) {
        auto* field = parent.add<ui::TextField>();
        field->setStyle({.font = "fonts/chinese.ttf", .area = {100, 100}});
        tap({0, 0});
        input.textTyped("abc");
        // The reference keeps the field alive, so its text can still be read once it has left the
        // scene.
        return Ref<ui::TextField>(field);
    };
    scene->add<KeyListener>([this](const std::string& key) { note(key)(); });
    EXPECT_EQ(backspace(), "7") << "no field was touched";

    const Ref<ui::TextField> field = addField(*scene);
    EXPECT_EQ(backspace(), "");
    EXPECT_EQ(field->text(), "a") << "each press deletes, and the release goes no further";
    input.keyReleased(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "") << "a host that tells only of releases deletes with each";
    EXPECT_EQ(takeNotes(), "");
    field->removeFromParent();

    struct Case {
        const char* what;
        std::function<void(ui::TextField&)> leave;
    };
    const Case cases[] = {
        {"hidden", [](ui::TextField& typed) { typed.setVisible(false); }},
        {"disabled", [](ui::TextField& typed) { typed.setEnabled(false); }},
        {"in a hidden panel", [](ui::TextField& typed) { typed.parent()->setVisible(false); }},
        {"removed", [](ui::TextField& typed) { typed.parent()->removeFromParent(); }},
        {"left for another touch",
         [this](ui::TextField&) {
             tap({300, 300});
         }},
    };
    for (const Case& left : cases) {
        const Ref<ui::Panel> panel(scene->add<ui::Panel>());
        const Ref<ui::TextField> typed = addField(*panel);
        left.leave(*typed);
        step();
        EXPECT_EQ(backspace(), "7") << left.what;
        input.textTyped("d");
        EXPECT_EQ(typed->text(), "abc") << left.what;
        // In the removed case the panel has already left the scene, so this call must bear being
        // repeated.
        panel->removeFromParent();
    }

    const Ref<ui::TextField> covered = addField(*scene);
    auto over = make<Scene>();
    over->add<KeyListener>([this](const std::string& key) { note("over " + key)(); });
    director.pushScene(over);
    step();
    // The listener of the scene below stays silent too, or a plain 7 would stand in the notes.
    EXPECT_EQ(backspace(), "over 7") << "a field of a covered scene takes nothing";
    EXPECT_EQ(covered->text(), "abc");
}

} // namespace
} // namespace vork::test
