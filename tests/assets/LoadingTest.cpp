/*
 * Loads the baked pictures, frame lists, layouts, rigs, particle lists and tile maps through the
 * engine, and checks which pictures stay in memory and for how long. The asset root, the picture
 * store and the problem log are shared by the whole program, so order matters. The tests of what
 * is held render an expected bitmap first, move the root to a folder of copies, decode or hold
 * those, delete the files and draw again: the right pixels and an empty log then prove that
 * nothing was read from disk. A test that provokes a problem on purpose clears the log before it
 * ends, because `TearDown` fails on whatever is left there.
 */
#include "BakedPack.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/files/Documents.h"
#include "engine/render/Bitmap.h"
#include "engine/render/frame/SdlCanvas.h"
#include "engine/render/pictures/Pictures.h"
#include "engine/scene/TileMap.h"
#include "engine/ui/LayoutReader.h"
#include "support/TempDir.h"

#include <SDL_image.h>
#include <map>
#include <set>
#include <span>

namespace vork::test {
namespace {

using namespace ::testing;

// Particle lists and frame lists share the ending ".plist", so the folder alone tells them apart.
// The path must be relative to the asset root, as `filesEndingIn` gives it.
bool isParticleList(const std::string& path) {
    return path.starts_with("image/particle/");
}

// Takes a file's path or a frame's name. Drawing at 8 x 8 asks for real pixels, which finding the
// picture alone would not prove. The ASSERT leaves only this helper, so a caller's loop goes on to
// the next name.
void expectDecodes(const std::string& name) {
    const ImageRef picture = pictures::get(name);
    ASSERT_TRUE(picture) << name;
    EXPECT_FALSE(picture->render(8, 8).pixels.empty()) << name;
}

class Loading : public BakedPack {
protected:
    /// Adds every frame list, the armatures' too, and returns the names of their frames.
    static std::vector<std::string> addFrameLists() {
        std::vector<std::string> names;
        for (const std::string& path : filesEndingIn(".plist")) {
            if (isParticleList(path))
                continue;
            pictures::addFrameList(path);
            pugi::xml_document document;
            // The store does not hand back the names it took in, so the list is read here a second
            // time for them.
            for (const auto& frame : files::readXml(path, "frames", document).select_nodes("page/frame"))
                names.push_back(frame.node().attribute("name").value());
        }
        // A name that stands in two lists is returned twice; the test of unique names relies on
        // that.
        return names;
    }

    /// Copies of a baked picture under the names given, in a folder that then stands for the whole pack, with every
    /// picture forgotten.
    static void packOfCopies(const TempDir& folder, const std::string& picture,
                             std::initializer_list<const char*> names) {
        // The copying comes before the root moves, since the source is looked up under the old
        // root. For the same reason a caller renders its expected bitmap before calling this.
        for (const char* name : names)
            std::filesystem::copy_file(files::assetRoot() / picture, folder.path() / name);
        files::setAssetRoot(folder.path());
        pictures::reset();
    }
};

TEST_F(Loading, PictureFiles) {
    for (const std::string& path : filesEndingIn(".png"))
        expectDecodes(path);
    EXPECT_EQ(pictures::get("image/particle/star.png")->size().width, 32) << "baked at 2x, it keeps its design size";
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The pixels of a surface as they are read directly and through a full conversion of its format.
void expectReadAsConverted(SDL_Surface& surface, const std::string& name) {
    // SDL's own conversion serves as the reference: it works out palette, alpha and colour key by
    // itself, so a mistake in the direct reading of one format shows as a difference.
    const Surface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    ASSERT_TRUE(converted) << name;
    const Bitmap direct = Bitmap::from(surface), reference = Bitmap::from(*converted);
    EXPECT_EQ(direct.width, reference.width) << name;
    EXPECT_TRUE(direct.pixels == reference.pixels) << name;
}

TEST_F(Loading, PicturesAsAFullConversionOfTheirFormatReadsThem) {
    std::set<std::string> formats;
    for (const std::string& path : filesEndingIn(".png")) {
        const Surface surface(IMG_Load((files::assetRoot() / path).c_str()), SDL_FreeSurface);
        ASSERT_TRUE(surface) << path;
        formats.insert(SDL_GetPixelFormatName(surface->format->format));
        expectReadAsConverted(*surface, path);
    }
    // Guards the test itself: if baking no longer gave one of these formats, the loop above would
    // still pass while leaving that way of reading untried.
    EXPECT_THAT(formats, IsSupersetOf({"SDL_PIXELFORMAT_ABGR8888", "SDL_PIXELFORMAT_INDEX8"}))
        << "files with and without a palette of translucent colours";

    // Translucent colours and a keyed one in a palette, which none of the baked files has.
    const Surface keyed(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 8, SDL_PIXELFORMAT_INDEX8), SDL_FreeSurface);
    // Index 1 is half translucent and index 2 fully clear. Index 3 is opaque white, so that only
    // the colour key set below can make it transparent.
    const SDL_Color colours[] = {{200, 100, 50, 255}, {200, 100, 50, 128}, {9, 8, 7, 0}, {255, 255, 255, 255}};
    SDL_SetPaletteColors(keyed->format->palette, colours, 0, 4);
    std::ranges::copy(std::array<std::uint8_t, 3>{0, 1, 2}, static_cast<std::uint8_t*>(keyed->pixels));
    // The second row starts at the pitch, not at the width, because SDL may pad rows: three
    // one-byte pixels can take four bytes.
    std::ranges::copy(std::array<std::uint8_t, 3>{3, 3, 0}, static_cast<std::uint8_t*>(keyed->pixels) + keyed->pitch);
    SDL_SetColorKey(keyed.get(), SDL_TRUE, 3);
    expectReadAsConverted(*keyed, "keyed");
    EXPECT_EQ(Bitmap::from(*keyed).row(1)[0], 0u) << "the keyed colour is transparent";
}

TEST_F(Loading, PreparedFilesAreHeldUntilForgottenAsFarAsTheyFit) {
    // Copies of one large picture, each near 6 MiB decoded: three of them fit among the prepared files, four do not.
    constexpr char kLarge[] = "ui/load_layer/wc_bg.png";
    const Bitmap expected = pictures::get(kLarge)->render(48, 80);
    const TempDir folder;
    packOfCopies(folder, kLarge, {"a.png", "b.png", "c.png", "d.png", "e.png"});
    // Every reference is taken while the files exist, so that afterwards only drawing can need the
    // disk.
    std::map<std::string, ImageRef> copies;
    for (const char* copy : {"./a.png", "./b.png", "./c.png", "./d.png", "./e.png"})
        copies[copy] = pictures::get(copy);

    EXPECT_TRUE(pictures::prepare("./a.png"));
    EXPECT_TRUE(pictures::prepare("./b.png"));
    EXPECT_TRUE(pictures::prepare("./c.png"));
    // The three before it take near 18 MiB, and this one would bring that to near 24. A refusal is
    // an ordinary answer: it returns false and logs nothing, as the empty log further down
    // confirms.
    EXPECT_FALSE(pictures::prepare("./d.png"));
    for (const char* copy : {"a.png", "b.png", "c.png", "d.png"})
        std::filesystem::remove(folder.path() / copy);
    // The one copy left on disk and never prepared. It is drawn before the held ones to show that
    // decoding an ordinary file does not push them out.
    EXPECT_TRUE(copies["./e.png"]->render(48, 80).pixels == expected.pixels) << "an ordinary file, read when drawn";
    // "./a.png" comes round again at the end, so drawing held files must not use them up or drop
    // the earliest.
    for (const char* held : {"./a.png", "./b.png", "./c.png", "./a.png"})
        EXPECT_TRUE(copies[held]->render(48, 80).pixels == expected.pixels) << held << ", drawn from memory";
    EXPECT_THAT(log::problems(), IsEmpty());

    // Its file is gone and nothing is held for it, so drawing has to fail, with exactly one
    // problem that names it.
    copies["./d.png"]->render(48, 80);
    EXPECT_THAT(log::problems(), ElementsAre(HasSubstr("./d.png"))) << "it did not fit, so it is read when drawn";
    log::clearProblems();
    pictures::reset();
}

TEST_F(Loading, FilesHeldUntilLetGoAreReadAgainAfterwardsAndThoseHeldForGoodAreNot) {
    constexpr char kLarge[] = "ui/load_layer/wc_bg.png";
    const Bitmap expected = pictures::get(kLarge)->render(48, 80);
    const TempDir folder;
    packOfCopies(folder, kLarge, {"good.png", "for_now.png"});
    const ImageRef good = pictures::get("./good.png");
    const ImageRef forNow = pictures::get("./for_now.png");
    EXPECT_TRUE(pictures::prepare("./good.png"));
    EXPECT_TRUE(pictures::prepare("./for_now.png", pictures::Hold::UntilLetGo));
    // Asking for the shorter hold must not weaken the one for good; the check after `letGo()`
    // would fail if it did.
    EXPECT_TRUE(pictures::prepare("./good.png", pictures::Hold::UntilLetGo)) << "held already";
    for (const char* copy : {"good.png", "for_now.png"})
        std::filesystem::remove(folder.path() / copy);
    EXPECT_TRUE(forNow->render(48, 80).pixels == expected.pixels) << "drawn from memory until let go";

    // Ends only the holds made with `UntilLetGo`. Both files are already deleted, so what is
    // dropped here cannot come back.
    pictures::letGo();
    EXPECT_TRUE(pictures::isHeld("./good.png"));
    EXPECT_FALSE(pictures::isHeld("./for_now.png"));
    EXPECT_TRUE(good->render(48, 80).pixels == expected.pixels) << "held for good, through the letting go";
    EXPECT_THAT(log::problems(), IsEmpty());
    forNow->render(48, 80);
    EXPECT_THAT(log::problems(), ElementsAre(HasSubstr("./for_now.png"))) << "read again once let go";
    log::clearProblems();
    pictures::reset();
}

TEST_F(Loading, AFileDecodedForDrawingIsHeldAsItIsWithoutBeingReadAgain) {
    constexpr char kLarge[] = "ui/load_layer/wc_bg.png";
    const Bitmap expected = pictures::get(kLarge)->render(48, 80);
    const TempDir folder;
    packOfCopies(folder, kLarge, {"drawn.png"});
    const ImageRef drawn = pictures::get("./drawn.png");
    // The result is not needed: this draw is there to leave the decoded pixels in the store.
    drawn->render(48, 80);
    // Deleted before `prepare`, which can then succeed only by taking over the pixels left from
    // drawing.
    std::filesystem::remove(folder.path() / "drawn.png");

    EXPECT_TRUE(pictures::prepare("./drawn.png", pictures::Hold::UntilLetGo));
    EXPECT_TRUE(pictures::isHeld("./drawn.png"));
    EXPECT_TRUE(drawn->render(48, 80).pixels == expected.pixels) << "the copy decoded for drawing";
    EXPECT_THAT(log::problems(), IsEmpty()) << "the file was not read again";
    log::clearProblems();
    pictures::reset();
}

TEST_F(Loading, FilesDecodedAheadTogetherAreDrawnWithoutBeingReadAgain) {
    constexpr char kSmall[] = "ui/kit/card_blue.png";
    const Bitmap expected = pictures::get(kSmall)->render(48, 48);
    const TempDir folder;
    packOfCopies(folder, kSmall, {"a.png", "b.png", "c.png", "broken.png"});
    // Its head is whole, its pixels cut short.
    std::filesystem::resize_file(folder.path() / "broken.png", 200);
    const ImageRef a = pictures::get("./a.png");
    const ImageRef b = pictures::get("./b.png");
    const ImageRef broken = pictures::get("./broken.png");
    ASSERT_TRUE(broken);

    // One call mixes a path given twice, a missing file and a broken one; none of them may spoil
    // the others or log a problem from the threads.
    pictures::decodeAhead({"./a.png", "./b.png", "./a.png", "./c.png", "./missing.png", "./broken.png"});
    for (const char* copy : {"a.png", "b.png", "c.png"})
        std::filesystem::remove(folder.path() / copy);
    EXPECT_THAT(log::problems(), IsEmpty()) << "what draws a missing or broken file reports it";
    EXPECT_FALSE(pictures::isDecoded("./missing.png"));
    EXPECT_FALSE(pictures::isDecoded("./broken.png"));
    EXPECT_TRUE(a->render(48, 48).pixels == expected.pixels) << "drawn from what was decoded ahead";
    // No reference to this copy was ever taken, so holding works from the path and the decoded
    // pixels alone.
    EXPECT_TRUE(pictures::prepare("./c.png")) << "held as it was decoded";
    EXPECT_TRUE(pictures::isHeld("./c.png"));
    // `a` was drawn before the frame ended and `b` was not, so the next check shows that one
    // frame's end does not throw away undrawn pixels.
    pictures::endFrame();
    EXPECT_TRUE(b->render(48, 48).pixels == expected.pixels) << "what the frame did not draw is kept a while";
    EXPECT_THAT(log::problems(), IsEmpty()) << "no file was read again";

    // The draw is where the failure gets reported, and once only, although decoding ahead had
    // already met the same file.
    broken->render(8, 8);
    EXPECT_THAT(log::problems(), ElementsAre(HasSubstr("broken.png")));
    log::clearProblems();
    pictures::reset();
}

TEST_F(Loading, FilesDecodedSoonAreTakenInByWhatNextAsksForPixels) {
    constexpr char kSmall[] = "ui/kit/card_blue.png";
    const Bitmap expected = pictures::get(kSmall)->render(48, 48);
    const TempDir folder;
    packOfCopies(folder, kSmall, {"a.png", "b.png", "broken.png"});
    std::filesystem::resize_file(folder.path() / "broken.png", 200);
    const ImageRef a = pictures::get("./a.png");
    const ImageRef broken = pictures::get("./broken.png");
    ASSERT_TRUE(broken);

    pictures::decodeSoon({"./a.png", "./b.png", "./missing.png", "./broken.png"});
    // This has to stand before the files are removed. `decodeSoon` leaves its work to threads, and
    // without the wait the files could vanish before they were read.
    EXPECT_TRUE(pictures::isDecoded("./b.png")) << "asking waits for the threads";
    for (const char* copy : {"a.png", "b.png"})
        std::filesystem::remove(folder.path() / copy);
    EXPECT_TRUE(a->render(48, 48).pixels == expected.pixels) << "drawn from what was decoded soon";
    EXPECT_FALSE(pictures::isDecoded("./broken.png"));
    EXPECT_THAT(log::problems(), IsEmpty()) << "no file was read again, and a broken one is left to what draws it";
    broken->render(8, 8);
    EXPECT_THAT(log::problems(), ElementsAre(HasSubstr("broken.png")));
    log::clearProblems();

    pictures::decodeSoon({kSmall});
    pictures::reset();
    EXPECT_FALSE(pictures::isDecoded(kSmall)) << "a reset waits for the threads, then forgets what they decoded";
}

TEST_F(Loading, AProbeOfAFrameNamesTheFilesOfThePicturesThatWouldShowAndAreNotDrawnYet) {
    // The software renderer draws into this surface, which lets the test look at the pixels. It is
    // declared first so that it is destroyed last, after the renderer and the canvas that use it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> memory(
        SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target(SDL_CreateSoftwareRenderer(memory.get()),
                                                                               SDL_DestroyRenderer);
    SdlCanvas canvas(target.get());
    // Flips the upward y of the scene into the downward y of the surface: a height of 100 lands at
    // 800 - 100 = 700.
    canvas.beginFrame(Transform{1, 0, 0, -1, 0, 800}, {0, 0, 480, 800});
    const ImageRef card = pictures::get("ui/kit/card_blue.png");
    const ImageRef well = pictures::get("ui/kit/well.png");
    const ImageRef offScreen = pictures::get("ui/kit/pill.png");
    const ImageRef clear = pictures::get("ui/kit/glow.png");
    const Paint shown = Paint::of(kWhite, 255);
    // The probe and the real frame get the same drawing. Two pictures would show; the third lies
    // left of the screen at x = -900, and the fourth has an opacity of 0, so neither file is worth
    // reading.
    const auto drawAll = [&](Canvas& on) {
        on.draw(*card, Transform::translation({100, 100}), shown);
        on.draw(*nineSliced(well, {10, 10, 10, 10}, {200, 80}), Transform::translation({50, 400}), shown);
        on.draw(*offScreen, Transform::translation({-900, 100}), shown);
        on.draw(*clear, Transform::translation({100, 300}), Paint::of(kWhite, 0));
    };

    EXPECT_THAT(canvas.filesToRead(drawAll), UnorderedElementsAre("ui/kit/card_blue.png", "ui/kit/well.png"));
    // The mask leaves out the top byte, which RGB888 does not use. The span counts on rows of 480
    // four-byte pixels without padding.
    EXPECT_TRUE(std::ranges::all_of(std::span(static_cast<const std::uint32_t*>(memory->pixels), 480 * 800),
                                    [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) == 0; }))
        << "the probe draws nothing";
    drawAll(canvas);
    canvas.endFrame();
    canvas.beginFrame(Transform{1, 0, 0, -1, 0, 800}, {0, 0, 480, 800});
    EXPECT_THAT(canvas.filesToRead(drawAll), IsEmpty()) << "drawn once, their textures are kept";
    canvas.endFrame();
}

TEST_F(Loading, FramesWhoseNamesAreUnique) {
    std::set<std::string> seen;
    for (const std::string& name : addFrameLists()) {
        // `pictures::get` takes a bare frame name with no list beside it, so a name in two lists
        // could not say which frame is meant.
        EXPECT_TRUE(seen.insert(name).second) << name << " is in two lists";
        expectDecodes(name);
    }
}

TEST_F(Loading, Layouts) {
    // The lists go in before the first layout, so that frames named by a layout can be found.
    addFrameLists();
    for (const std::string& path : filesEndingIn(".json"))
        EXPECT_TRUE(ui::loadLayout(path)) << path;
}

TEST_F(Loading, RigsWithTheMovementsThatTheGamePlays) {
    for (const std::string& path : filesEndingIn(".ExportJson")) {
        // For "folder/rig.ExportJson" this gives "folder/rig": the page is "folder/rig0.png", its
        // list "folder/rig0.plist", and the armature is made by the name "rig".
        const std::filesystem::path stem = std::filesystem::path(path).replace_extension();
        Armature::registerFiles(stem.string() + "0.png", stem.string() + "0.plist", path);
        const auto figure = make<Armature>(stem.filename().string());
        EXPECT_GT(figure->size().height, 0) << path;
        const bool isMonster = path.starts_with("ui/game/enemy/");
        // Nothing is asserted about `play`; a problem that it logs fails the test in `TearDown`.
        for (const char* movement :
             isMonster ? std::vector{"normal", "attacked", "send", "died"} : std::vector{"normal", "select", "win"})
            figure->play(movement);
    }
}

TEST_F(Loading, ParticleListsThatEmit) {
    for (const std::string& path : filesEndingIn(".plist")) {
        if (!isParticleList(path))
            continue;
        const auto system = ParticleSystem::create(path);
        ASSERT_TRUE(system) << path;
        // Stops at the first particle instead of looking after a fixed time, when a short burst
        // might already be over. A system that emits nothing gives up after 60 steps.
        for (int frame = 0; frame < 60 && system->particleCount() == 0; ++frame)
            system->update(Director::kFrameSeconds);
        EXPECT_GT(system->particleCount(), 0) << path;
    }
}

TEST_F(Loading, TileMapsWithTheLayersThatTheBoardReads) {
    for (const std::string& path : filesEndingIn(".tmx")) {
        const auto map = TileMap::load(path);
        ASSERT_TRUE(map) << path;
        // `Pointee` fails on a null pointer, so a missing layer is a failed check and not a crash.
        // Each layer must measure 11 columns by 8 rows.
        for (const char* name : {"sprite", "cover", "postion", "bg"})
            EXPECT_THAT(map->layer(name),
                        Pointee(AllOf(Property(&TileLayer::columns, 11), Property(&TileLayer::rows, 8))))
                << path;
    }
}

} // namespace
} // namespace vork::test
