#include "platform/desktop/Refusal.h"

#include <SDL.h>
#include <cctype>

namespace vork {
namespace {

constexpr char kTitle[] = "Vork cannot start";

/// The terminal's line, as a sentence.
std::string sentence(std::string text) {
    if (text.empty())
        return text;
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    if (text.back() != '.' && text.back() != '!' && text.back() != '?')
        text += '.';
    return text;
}

} // namespace

void showRefusal(const std::string& reason) {
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return;
    // Should the box fail too, the terminal has the reason already.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, sentence(reason).c_str(), nullptr);
}

} // namespace vork
