#include "engine/Showcase.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "platform/desktop/Window.h"

/// Shows the engine's showcase in a real window, and succeeds once its button has been clicked.
int main() {
    using namespace vork;
    test::useEngineFixtures();
    Window window("Showcase");
    bool clicked = false;
    Director::instance().replaceScene(test::makeShowcase());
    Director::instance().step();
    auto* button = Director::instance().runningScene()->find<ui::Widget>("press_me");
    button->setTouchHandler([&](ui::Widget&, ui::TouchPhase phase) {
        clicked = phase == ui::TouchPhase::Ended;
        if (clicked)
            window.close();
    });
    window.run();
    Director::instance().reset();
    return clicked && log::problems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
