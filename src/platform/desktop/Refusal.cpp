#include "platform/desktop/Refusal.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>

namespace vork {
namespace {

constexpr char kTitle[] = "Vork cannot start";
/// About 500 pixels of the box's text on a common desktop font.
constexpr std::size_t kLineLength = 64;

/// The terminal's line, as a sentence.
std::string sentence(std::string text) {
    if (text.empty())
        return text;
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    if (text.back() != '.' && text.back() != '!' && text.back() != '?')
        text += '.';
    return text;
}

/// Breaks the text at the last space before each line would grow too long; a longer word keeps a line of its own.
std::string wrapped(const std::string& text) {
    std::string lines;
    std::size_t lineStart = 0;
    std::size_t word = 0;
    while (word < text.size()) {
        const std::size_t space = std::min(text.find(' ', word), text.size());
        if (word > lineStart && space - lineStart > kLineLength) {
            lines.back() = '\n';
            lineStart = word;
        }
        lines.append(text, word, space - word);
        if (space < text.size())
            lines += ' ';
        word = space + 1;
    }
    return lines;
}

} // namespace

std::string refusalText(const std::string& reason) {
    return wrapped(sentence(reason));
}

void showRefusal(const std::string& reason) {
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return;
    // Should the box fail too, the terminal has the reason already.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, refusalText(reason).c_str(), nullptr);
}

} // namespace vork
