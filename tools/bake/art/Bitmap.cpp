/*
 * Draws SVG documents into pixel buffers with librsvg and cairo, and does the area arithmetic and
 * copying that sheets need. `render` expands a drawing into one string, has librsvg parse it, and
 * lets cairo draw straight into the bitmap's own memory. A failure of either step goes through
 * `failWith`, which quotes the faulty line of that same string.
 */
#include "art/Bitmap.h"

#include "base/Error.h"

#include <algorithm>
#include <librsvg/rsvg.h>

namespace vork::bake {
namespace {

/// An XML error names a line of the expanded document, which no file holds, so the line itself is quoted.
std::string quoteFaultyLine(const std::string& message, std::string_view document) {
    constexpr size_t kLongestQuote = 200;
    const size_t mention = message.find("line ");
    if (mention == message.npos)
        return "";
    for (int line = std::atoi(message.c_str() + mention + 5); line > 1; --line)
        document.remove_prefix(document.find('\n') + 1);
    document = document.substr(0, document.find('\n'));
    return fmt::format("\n    near: {}", document.substr(document.size() - std::min(document.size(), kLongestQuote)));
}

[[noreturn]] void failWith(GError* error, const std::string& document) {
    std::string message = error ? error->message : "the SVG cannot be drawn";
    // The message is copied first, because this frees it.
    g_clear_error(&error);
    message.erase(message.find_last_not_of('\n') + 1);
    fail("{}{}", message, quoteFaultyLine(message, document));
}

} // namespace

Area Area::unitedWith(const Area& other) const {
    // An empty side must not count, or its origin would stretch the result.
    if (empty() || other.empty())
        return empty() ? other : *this;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Area Bitmap::inkedArea() const {
    Area area;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y) != 0)
                area = area.unitedWith({x, y, 1, 1});
    return area;
}

// The target needs one spare pixel on each side of the pasted area, since `at` checks no bounds.
void Bitmap::paste(const Bitmap& source, const Area& area, int x, int y) {
    for (int row = -1; row <= area.height; ++row)
        for (int column = -1; column <= area.width; ++column)
            at(x + column, y + row) =
                source.at(area.x + std::clamp(column, 0, area.width - 1), area.y + std::clamp(row, 0, area.height - 1));
}

Bitmap render(const Drawing& drawing) {
    const std::string svg = drawing.document();
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle)
        failWith(error, svg);

    Bitmap bitmap(drawing.pixelWidth(), drawing.pixelHeight());
    // cairo draws into `pixels` without a copy, so the vector must keep its memory until the
    // surface is gone.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * int(sizeof(uint32_t)));
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(bitmap.width), double(bitmap.height)};
    const bool drawn = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Both are released before the result is checked, so that a failure does not leak them.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn)
        failWith(error, svg);
    return bitmap;
}

} // namespace vork::bake
