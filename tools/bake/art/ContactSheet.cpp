/*
 * Draws a labelled selection of the art on one PNG. `select` gathers the matching pictures and
 * rigs, a parallel pass renders them, `arrange` gives them positions, and a single cairo context
 * then draws them over the backdrop. Rendering has to come before arranging, which reads the sizes
 * of the bitmaps.
 */
#include "art/ContactSheet.h"

#include "art/Bitmap.h"
#include "base/Error.h"
#include "base/Parallel.h"
#include "script/Colour.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <fnmatch.h>

namespace vork::bake {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kTallestSheet = 32000;
constexpr int kGap = 10;
constexpr int kCaptionHeight = 16;
constexpr double kCaptionSize = 11;
constexpr double kCaptionAdvance = 6.2;
constexpr double kRigMargin = 0.12; ///< of the rig's width

struct Exhibit {
    std::string caption;
    Drawing drawing;
    Bitmap bitmap{0, 0};
    int x = 0, y = 0;
};

bool matches(const SheetOptions& options, const std::string& source, const fs::path& name) {
    return options.patterns.empty() || std::ranges::any_of(options.patterns, [&](const std::string& pattern) {
               const auto fits = [&](const fs::path& text) { return fnmatch(pattern.c_str(), text.c_str(), 0) == 0; };
               return fits(source) || fits(name) || fits(name.filename()) || fits(name.stem());
           });
}

std::vector<Exhibit> select(const Art& art, const SheetOptions& options) {
    std::vector<Exhibit> exhibits;
    for (const Picture& picture : art.pictures)
        if (matches(options, picture.source, picture.name))
            exhibits.push_back({fs::path(picture.name).stem(), picture.drawing});
    // A rig is shown at rest, in a margin of whole units: one that is 200 wide gets 24 on every
    // side.
    for (const Rig& rig : art.rigs)
        if (matches(options, rig.source, rig.name))
            exhibits.push_back(
                {fs::path(rig.name).stem(), rig.drawingOf(rig.figure(), std::round(rig.box.width * kRigMargin))});
    if (exhibits.empty())
        fail("nothing matches");
    return exhibits;
}

/// Sets the exhibits out in rows and returns the area that they take.
Area arrange(std::vector<Exhibit>& exhibits) {
    Area used{0, 0, kGap, kGap};
    int x = kGap, y = kGap;
    for (Exhibit& exhibit : exhibits) {
        // The caption's width is estimated from its length: 20 characters take 124 pixels, so over
        // a bitmap 100 wide they decide, and the exhibit takes 134 with the gap.
        const int width = std::max(exhibit.bitmap.width, int(double(exhibit.caption.size()) * kCaptionAdvance)) + kGap;
        // A new row starts below everything placed so far; `used.height` already includes the gap.
        // An exhibit wider than the sheet is still placed, and widens it.
        if (x + width > kSheetWidth && x > kGap) {
            x = kGap;
            y = used.height;
        }
        exhibit.x = x;
        exhibit.y = y;
        used = used.unitedWith({x, y, width, exhibit.bitmap.height + kCaptionHeight + kGap});
        x += width;
    }
    if (used.height > kTallestSheet)
        fail("the sheet would be {} pixels tall: match less, or zoom out", used.height);
    return used;
}

cairo_surface_t* surfaceOver(Bitmap& bitmap) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                               CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                               bitmap.width * int(sizeof(uint32_t)));
}

void drawExhibit(cairo_t* context, Exhibit& exhibit, double ink) {
    cairo_surface_t* picture = surfaceOver(exhibit.bitmap);
    cairo_set_source_surface(context, picture, exhibit.x, exhibit.y);
    cairo_paint(context);
    cairo_set_source_rgb(context, ink, ink, ink);
    cairo_surface_destroy(picture);
    // The baseline lies 13 pixels under the bitmap, which leaves 3 of the caption's 16 for
    // descenders.
    cairo_move_to(context, exhibit.x, exhibit.y + exhibit.bitmap.height + kCaptionSize + 2);
    cairo_show_text(context, exhibit.caption.c_str());
}

} // namespace

std::string drawContactSheet(const Art& art, const SheetOptions& options) {
    const Colour backdrop = Colour::parse(options.backdrop);
    std::vector<Exhibit> exhibits = select(art, options);
    const auto errors = forEachInParallel(exhibits.size(), [&](size_t index) {
        Exhibit& exhibit = exhibits[index];
        // The zoom replaces the drawing's own density, so that all exhibits share one scale. A
        // task writes only to its own exhibit and needs no lock.
        exhibit.drawing.density = options.zoom;
        exhibit.bitmap = within(exhibit.caption, [&] { return render(exhibit.drawing); });
    });
    if (!errors.empty())
        fail("{}", errors.front());

    const Area used = arrange(exhibits);
    Bitmap sheet(used.width, used.height);
    cairo_surface_t* surface = surfaceOver(sheet);
    cairo_t* context = cairo_create(surface);
    cairo_set_source_rgb(context, backdrop.red, backdrop.green, backdrop.blue);
    cairo_paint(context);
    cairo_set_font_size(context, kCaptionSize);
    for (Exhibit& exhibit : exhibits)
        drawExhibit(context, exhibit, backdrop.greyed(1).red > 0.6 ? 0 : 1);
    // The source is still the black or white of the last caption, which has no saturation, so
    // painting with it takes the colour out of the whole sheet. `select` never returns an empty
    // list, so there was a caption.
    if (options.grey) {
        cairo_set_operator(context, CAIRO_OPERATOR_HSL_SATURATION);
        cairo_paint(context);
    }
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return encodePng(sheet, 1, PngColours::Exact);
}

} // namespace vork::bake
