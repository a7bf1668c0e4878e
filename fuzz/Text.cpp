// Any pattern and arguments through the formatter, and the result on to a widget that lays it out and draws it.

#include "engine/ui/Text.h"
#include "Fuzzing.h"
#include "data/FormatText.h"
#include "engine/base/Utf8.h"
#include "engine/render/frame/Renderer.h"
#include "engine/scene/Director.h"
#include "shell/ResourceNames.h"

using namespace vork;

namespace {

constexpr int kSide = 64;

void show(const std::string& text, Size area) {
    Director& director = Director::instance();
    director.setFrameSize({kSide, kSide});
    static Renderer renderer(kSide, kSide);
    auto* label = director.overlay().add<ui::Text>(text, res::font::kText, 20);
    label->setArea(area);
    renderer.drawFrame();
    label->removeFromParent();
    director.step();
}

} // namespace

void fuzz::text(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes bytes(data, size);
    const int number = bytes.take<int>();
    const auto cut = bytes.take<std::uint8_t>();
    // The braces fix the order in which the two bytes are taken. Each side runs from 0 to 255, so
    // the area may be empty or far larger than the frame.
    const Size area{static_cast<float>(bytes.take<std::uint8_t>()), static_cast<float>(bytes.take<std::uint8_t>())};
    // About one input in eight is drawn; one that is used up by now is drawn too, as the number is
    // then 0.
    const bool shown = bytes.takeInRange(0, 7) == 0;
    const std::string word = bytes.takeText();
    const std::string pattern = bytes.takeRest();

    fuzz::require(formatText("%s", pattern) == pattern, "an argument is never read as a pattern");
    fuzz::require(formatText(pattern).size() <= pattern.size(), "nothing comes from arguments that are not there");
    const std::string text = formatText(pattern, number, word, number);
    fuzz::require(pattern.find('%') != std::string::npos || text == pattern, "a plain text stays as it is");

    const std::string clean = utf8::sanitize(text);
    const std::string_view start = utf8::prefix(clean, cut);
    // A cut inside a character would leave a broken sequence, which a second cleaning would
    // change: "aé" is 3 bytes, so a cut at 2 must not keep half of the é.
    fuzz::require(start.size() <= cut && utf8::sanitize(start) == start, "a cut falls between characters");
    // The widget gets the text as formatted, not the cleaned one, so it can meet bytes that are
    // not valid UTF-8.
    if (shown)
        show(text, area);
}
