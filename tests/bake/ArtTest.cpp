/*
 * Feeds small in-memory sources through the art bake and checks what comes out: rendered pixels,
 * the text of frame lists and rigs, the alphas of a stored PNG, and error messages. Most tests go
 * through makePlan or `baked`, which also expects a plan without errors; the packing test calls
 * packFrames directly. Pixel words hold alpha in the top byte, then red, green and blue, and the
 * comparisons here depend on that order.
 */
#include "Baking.h"
#include "art/Bitmap.h"
#include "art/Packing.h"
#include "script/Json.h"

#include <png.h>

namespace vork::bake {
namespace {

// Declares the lists that a picture can name with `list=`, by file stem: 'One' stands for
// image/One.plist. Sources that use `list=` need this entry beside them.
const Sources::value_type kPack = {"pack.json", R"({"frameLists": ["image/One.plist", "image/Two.plist"]})"};

TEST(Art, PicturesGetTheirPaintsAndTheSharedStyles) {
    // Size 8 by 4 at density 3 gives 24 by 12 pixels. The view starts at x = -4, so the blue rect
    // fills columns 0 to 11 and the gradient rect columns 12 to 23. Both gradient stops lie at
    // 0.5, which makes a hard edge at row 6, between the sampled rows 2 and 10.
    const Plan plan = makePlan(
        {{"art/lib.svg", "<style>.blue { fill: #00f }</style>{% picture 'ui/lib.png', size=[1, 1] %}{% end %}"},
         {"art/a.svg", R"({% import "lib.svg" %}{% picture "ui/a.png", size=[8, 4], view=[-4, 0, 8, 4], density=3 %}
            <rect x="-4" width="4" height="4" class="blue"/>
            <rect width="4" height="4" fill="{{ linear([0.5, '#f00'], [0.5, '#0f0']) }}"/>{% end %})"}});
    // lib.svg is also a source in its own right, so its picture counts once. A third picture would
    // mean that the import in a.svg had declared it again.
    ASSERT_EQ(plan.art.pictures.size(), 2u) << "an import declares no pictures";
    const Bitmap bitmap = render(plan.art.pictures.front().drawing);
    ASSERT_EQ(bitmap.width, 24);
    EXPECT_EQ(bitmap.at(2, 2), 0xff0000ff);
    EXPECT_EQ(bitmap.at(20, 2), 0xffff0000);
    EXPECT_EQ(bitmap.at(20, 10), 0xff00ff00);
}

TEST(Art, EveryListExistsAndSourcesKeepTheirOwnPages) {
    const Sources sources = {kPack,
                             {"art/a.svg", "{% picture 'a.png', size=[5, 3], list='One' %}{% end %}"},
                             {"art/b.svg", "{% picture 'b.png', size=[5, 3], list='One', density=1 %}{% end %}"}};
    // No picture names list Two, yet its file must still be made, with an empty body.
    EXPECT_EQ(baked(sources, "image/Two.plist"), "<frames>\n</frames>\n");
    // Each source gets a page named after it, One_a_0 and One_b_0, though both fill the same list.
    // The first picture gives no density and gets 2, so its 5 by 3 becomes 10 by 6.
    EXPECT_THAT(
        baked(sources, "image/One.plist"),
        testing::ContainsRegex(R"(One_a_0.png.*"a.png".*width="10" height="6" density="2".*One_b_0.png.*density="1")"));
}

TEST(Art, PackedFramesNeverTouchAndLargeOnesGetTheirOwnPage) {
    std::vector<Frame> frames = {{"large", {0, 0, 300, 20}}};
    // The products are taken before the remainders, so widths run from 10 to 59 and heights from
    // 10 to 49. For i = 8 that is 10 + 56 % 50 = 16 by 10 + 104 % 40 = 34.
    for (int i = 0; i < 60; ++i)
        frames.push_back({"small", {0, 0, 10 + i * 7 % 50, 10 + i * 13 % 40}});
    size_t placed = 0;
    for (const Page& page : packFrames(frames, 128)) {
        // Only a page with a single frame may exceed the limit of 128, which is how the frame 300
        // wide gets through.
        EXPECT_TRUE(page.frames.size() == 1 || std::max(page.width, page.height) <= 128);
        // Counts how many frames claim each pixel, with every frame grown by one pixel on all
        // sides. A maximum of 1 means that even these margins never overlap, so neighbours have at
        // least two pixels between them.
        Bitmap uses(page.width, page.height);
        for (const Frame& frame : page.frames)
            for (int y = -1; y <= frame.area.height; ++y)
                for (int x = -1; x <= frame.area.width; ++x)
                    ++uses.pixels.at((frame.area.y + y) * page.width + frame.area.x + x);
        EXPECT_EQ(std::ranges::max(uses.pixels), 1u);
        placed += page.frames.size();
    }
    // The checks above look at placed frames only; this total catches a frame that was left out.
    EXPECT_EQ(placed, frames.size());
}

TEST(Art, RigPartsAreTrimmedAndKeepTheirPlace) {
    // Rig output measures y upwards from the bottom: the hip's 50 becomes 60 - 50 = 10 and the
    // eye's 14 becomes 46, still relative to the rig and not to the parent. The eye's pivot is a
    // share of its trimmed box: (-5 + 10) / 20 = 0.25 across and (20 - 14) / 10 = 0.6 up. The hip
    // draws nothing, so it has no frame.
    const Sources sources = {{"art/a.svg", R"(
        {% rig "ui/imp", size=[40, 60], density=1,
           movements={hurt: {duration: 1, tracks: {eye: [{t: 0, frame: "wide"}]}}} %}
          {% part "hip", pivot=[20, 50] %}{% end %}
          {% part "eye", pivot=[-5, 14], parent="hip" %}<rect x="-9" y="11" width="4" height="8"/>{% end %}
          {% frame "wide", of="eye" %}<rect x="-9" y="11" width="18" height="2"/>{% end %}
        {% end %})"}};
    // Both frames and a clear pixel span x -10 to 10 and y 10 to 20.
    EXPECT_EQ(baked(sources, "ui/imp.ExportJson"), writeJson(parseJson(R"({"name": "imp", "size": [40, 60],
        "parts": [{"name": "hip", "at": [20, 10]},
                  {"name": "eye", "at": [-5, 46], "frame": "imp_eye.png", "pivot": [0.25, 0.6], "parent": "hip"}],
        "movements": {"hurt": {"duration": 1, "tracks": {"eye": [{"t": 0, "frame": "imp_eye_wide.png"}]}}}})")));
    // Trimmed alone, the wide frame would be 20 by 4. It keeps the box shared with the eye's first
    // frame, so that one pivot fits both.
    EXPECT_THAT(baked(sources, "ui/imp0.plist"),
                testing::ContainsRegex(R"(imp0.png.*imp_eye_wide.png[^/]*width="20" height="10")"));
}

/// The alpha of each pixel of a PNG file.
std::vector<png_byte> alphasOf(const std::string& file) {
    // The version must be set before libpng's simplified reader is called. A file that it cannot
    // open gives an empty list, which the caller's size check then reports.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0)
        return {};
    // Asking for RGBA makes libpng expand a palette into four bytes per pixel. PNG_IMAGE_SIZE is
    // worked out from the format, so this has to come first.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    std::vector<png_byte> alphas;
    // Alpha is the last of each four bytes, hence the start at 3.
    for (size_t at = 3; at < pixels.size(); at += 4)
        alphas.push_back(pixels[at]);
    return alphas;
}

TEST(Art, APictureStoredWithAPaletteStaysOpaqueWhereverItWasDrawnOpaque) {
    // A stage: clear sky, hills and a wash of ground in many shades, and bunting over the ground.
    std::string flags;
    // Flags 20 wide span the 480 of the picture, each 37 degrees of hue on from the last, to load
    // the palette with many colours besides the gradients.
    for (int i = 0; i < 24; ++i)
        flags += "<path d='M" + std::to_string(i * 20) + ",160 l20,0 l-10,24Z' fill='hsl(" + std::to_string(i * 37) +
                 ",80%,60%)' stroke='#543' stroke-width='1.5'/>";
    const Sources sources = {{"art/a.svg", R"({% picture "ui/stage.png", size=[480, 320], density=1.5 %}
        <circle cx="240" cy="40" r="90" fill="{{ radial('#fff6c0', '#fff6c000') }}"/>
        <path d="M0,130 Q70,96 160,126 T330,120 T480,114 V200 H0Z" fill="#8c6"/>
        <path d="M0,150 Q240,126 480,150 V320 H0Z" fill="{{ linear('#6b4', [0.3, '#4a3'], '#273') }}"/>
        <rect x="-20" y="150" width="520" height="12" rx="4" fill="#c96" stroke="#642" stroke-width="2"/>)" +
                                               flags + "{% end %}"}};
    const Plan plan = makePlan(sources);
    ASSERT_EQ(plan.art.pictures.size(), 1u);
    // The drawing rendered directly is the reference for the stored file. Equal sizes are asserted
    // first because the loop pairs the two by index.
    const Bitmap drawn = render(plan.art.pictures.front().drawing);
    const std::vector<png_byte> alphas = alphasOf(baked(sources, "ui/stage.png"));
    ASSERT_EQ(alphas.size(), drawn.pixels.size());
    int translucent = 0;
    // Counts in one direction only: a pixel drawn at alpha 255 and stored with less. Pixels that
    // were drawn translucent are not judged.
    for (size_t at = 0; at < alphas.size(); ++at)
        translucent += drawn.pixels[at] >> 24 == 255 && alphas[at] < 255;
    EXPECT_EQ(translucent, 0) << "of the opaque pixels";
}

TEST(Art, FaultsAreNamed) {
    // These must be faultless themselves, since expectErrors accepts exactly one error per case.
    // They hold a listed taken.png and a separate ui/taken.png, so that both kinds of clash can be
    // provoked; the listed name clashes even when the second picture asks for another list.
    const Sources others = {kPack,
                            {"art/a.svg", "{% picture 'taken.png', size=[1, 1], list='One' %}{% end %}"
                                          "{% picture 'ui/taken.png', size=[1, 1] %}{% end %}"}};
    expectErrors(
        "art/b.svg",
        {
            {"{% picture 'taken.png', size=[1, 1], list='Two' %}{% end %}", "also declared in art/a.svg"},
            {"{% picture 'ui/taken.png', size=[1, 1] %}{% end %}", "also made by art/a.svg"},
            {"{% picture '../b.png', size=[1, 1] %}{% end %}", "outside the pack"},
            {"{% picture 'b.png', size=[1, 1] %}{% end %}", "or a list"},
            {"{% picture 'b.png', size=[1, 1], list='Six' %}{% end %}", "no frame list 'Six'"},
            {"{% picture 'ui/b.png', size=[0, 1] %}{% end %}", "0 pixels"},
            {"{% part 'p' %}{% end %}", "inside a rig"},
            {"{% rig 'ui/r', size=[9, 9], movements={} %}{% part 'p', parent='p' %}{% end %}{% end %}", "own ancestor"},
            {"{% rig 'ui/r', size=[9, 9], movements={m: {duration: 1, tracks: {tail: []}}} %}{% end %}",
             "tail: the rig has no such part"},
        },
        others);
}

} // namespace
} // namespace vork::bake
