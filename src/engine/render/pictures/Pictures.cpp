#include "engine/render/pictures/Pictures.h"

#include "engine/base/Hash.h"
#include "engine/base/Log.h"
#include "engine/base/Parallel.h"
#include "engine/files/Documents.h"
#include "engine/render/pictures/FilePixels.h"

#include <SDL_image.h>
#include <algorithm>
#include <fstream>
#include <future>
#include <list>
#include <set>
#include <unordered_map>

namespace vork::pictures {
namespace {

/// Decoded files are only the raw material of textures, so just the latest few are kept.
constexpr std::size_t kDecodedBudget = std::size_t{8} << 20;
/// Decoding the largest pictures takes longest. A few of them, decoded at the loading screen and held for good, spare
/// the dialogs that show them much of their wait each time they open: by then their textures have long been let go.
constexpr std::size_t kPreparedBudget = std::size_t{20} << 20;
/// Held only while one part of the game is up, so this adds nothing to the memory of the others.
constexpr std::size_t kHeldForNowBudget = std::size_t{32} << 20;
constexpr float kPixelsPerMetreAt1x = 2835;

struct Decoded {
    std::string path;
    FilePixels pixels;
};

/// The most recently used first.
std::list<Decoded> decodedFiles;
/// Decoded together for the frame being drawn or for preparing; what neither takes joins `decodedFiles` as the frame
/// ends.
std::list<Decoded> decodedAhead;
/// Files decoded ahead, and what they may take together.
struct Held {
    std::list<Decoded> files;
    std::size_t bytes = 0;
    std::size_t budget;

    const Decoded* find(const std::string& path) const {
        const auto found = std::ranges::find(files, path, &Decoded::path);
        return found == files.end() ? nullptr : &*found;
    }
    void clear() {
        files.clear();
        bytes = 0;
    }
};

Held heldForGood{.budget = kPreparedBudget};
Held heldUntilLetGo{.budget = kHeldForNowBudget};
/// Decoding on other threads while the game goes on.
std::future<std::vector<Decoded>> decodingSoon;
std::unordered_map<std::string, ImageRef> known;
std::set<std::string> addedLists;

/// Decodes on any thread and reports nothing: a file that fails here is reported by what draws it.
FilePixels decodeQuietly(const std::filesystem::path& file, std::string& error) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    std::string bytes(stream ? static_cast<std::size_t>(stream.tellg()) : 0, '\0');
    if (!stream.seekg(0) || !stream.read(bytes.data(), std::ssize(bytes))) {
        error = "it cannot be read";
        return {};
    }
    return FilePixels::decode(bytes, error);
}

FilePixels decodeQuietly(const std::filesystem::path& file) {
    std::string ignored;
    return decodeQuietly(file, ignored);
}

FilePixels decode(const std::string& path) {
    if (!files::require(path))
        return {};
    std::string error;
    FilePixels pixels = decodeQuietly(files::assetRoot() / path, error);
    if (pixels.isEmpty())
        files::reportMalformed(path, error);
    return pixels;
}

/// The reader of PNG files sets itself up on first use, which must not happen on several threads at once: this is
/// called on the game's thread before others decode.
void setUpReader() {
    IMG_Init(IMG_INIT_PNG);
}

/// The files of the folder decoded side by side, but for those that fail.
std::vector<Decoded> decodeTogether(const std::filesystem::path& root, const std::vector<std::string>& paths) {
    std::vector<FilePixels> pixels(paths.size());
    // SDL keeps an error message for each thread that fails, which only it can free.
    inParallel(
        paths.size(), [&](std::size_t index) { pixels[index] = decodeQuietly(root / paths[index]); }, SDL_TLSCleanup);
    std::vector<Decoded> decoded;
    for (std::size_t index = 0; index < paths.size(); ++index)
        if (!pixels[index].isEmpty())
            decoded.push_back(Decoded{paths[index], std::move(pixels[index])});
    return decoded;
}

/// Waits for what `decodeSoon` started, if anything, and adds it to the files decoded ahead.
void takeInSoon() {
    if (!decodingSoon.valid())
        return;
    for (Decoded& file : decodingSoon.get())
        decodedAhead.push_back(std::move(file));
}

const FilePixels& keepDecoded(Decoded file) {
    std::size_t bytes = file.pixels.bytes();
    decodedFiles.remove_if([&](const Decoded& older) { return (bytes += older.pixels.bytes()) > kDecodedBudget; });
    return decodedFiles.emplace_front(std::move(file)).pixels;
}

Held& heldFor(Hold hold) {
    return hold == Hold::ForGood ? heldForGood : heldUntilLetGo;
}

const Decoded* findHeld(const std::string& path) {
    const Decoded* found = heldForGood.find(path);
    return found ? found : heldUntilLetGo.find(path);
}

const FilePixels& pixelsOf(const std::string& path) {
    takeInSoon();
    if (const Decoded* held = findHeld(path))
        return held->pixels;
    if (const auto found = std::ranges::find(decodedFiles, path, &Decoded::path); found != decodedFiles.end()) {
        decodedFiles.splice(decodedFiles.begin(), decodedFiles, found);
        return found->pixels;
    }
    if (const auto ahead = std::ranges::find(decodedAhead, path, &Decoded::path); ahead != decodedAhead.end()) {
        Decoded file = std::move(*ahead);
        decodedAhead.erase(ahead);
        return keepDecoded(std::move(file));
    }
    return keepDecoded(Decoded{path, decode(path)});
}

/// A rectangle of a PNG file, which is not decoded until it is drawn.
class Picture : public Image {
public:
    Picture(std::string file, const PixelRect& part, float density)
        : Image(Size{1 / density, 1 / density}.grid(part.width, part.height),
                hashOf(std::hash<std::string>{}(file), part.x, part.y, part.width, part.height)),
          file(std::move(file)), part(part) {}

    Bitmap render(int width, int height) const override { return pixelsOf(file).resampled(part, width, height); }
    void listFiles(std::vector<std::string>& files) const override { files.push_back(file); }

private:
    std::string file;
    PixelRect part;
};

int bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), 4))
        number = number << 8 | static_cast<unsigned char>(byte);
    return static_cast<int>(number);
}

/// Takes the size and the density from the chunks at the start of the file.
ImageRef openFile(const std::string& path) {
    if (!files::require(path))
        return nullptr;
    constexpr std::size_t kHeadBytes = 2048; // a palette may come before the density
    std::string head(kHeadBytes, '\0');
    std::ifstream(files::assetRoot() / path, std::ios::binary).read(head.data(), std::ssize(head));
    const PixelRect whole{0, 0, bigEndian(head, 16), bigEndian(head, 20)};
    if (!head.starts_with("\x89PNG") || whole.isEmpty()) {
        files::reportMalformed(path, "not a PNG picture");
        return nullptr;
    }
    const std::size_t chunk = head.find("pHYs");
    const float perMetre = chunk < head.find("IDAT") ? static_cast<float>(bigEndian(head, chunk + 4)) : 0;
    const float density = std::round(perMetre / kPixelsPerMetreAt1x * 100) / 100;
    return std::make_shared<Picture>(path, whole, density > 0 ? density : 1);
}

} // namespace

ImageRef get(const std::string& name) {
    if (name.empty())
        return nullptr;
    if (const auto found = known.find(name); found != known.end())
        return found->second;
    if (name.find('/') != std::string::npos)
        return known[name] = openFile(name);
    log::problem("missing sprite frame \"" + name + "\"");
    return nullptr;
}

bool hasFrame(const std::string& name) {
    return name.find('/') == std::string::npos && known.contains(name);
}

bool addFrameList(const std::string& path) {
    if (addedLists.contains(path))
        return true;
    pugi::xml_document document;
    const pugi::xml_node root = files::readXml(path, "frames", document);
    if (!root)
        return false;
    for (const pugi::xml_node page : root.children("page")) {
        const std::string file =
            (std::filesystem::path(path).parent_path() / page.attribute("file").value()).generic_string();
        files::require(file);
        for (const pugi::xml_node frame : page.children("frame")) {
            const std::string name = frame.attribute("name").value();
            const PixelRect part{frame.attribute("x").as_int(), frame.attribute("y").as_int(),
                                 frame.attribute("width").as_int(), frame.attribute("height").as_int()};
            const float density = frame.attribute("density").as_float(1);
            if (part.isEmpty() || !(density > 0))
                files::reportMalformed(path, "frame \"" + name + "\" has no size");
            else
                known[name] = std::make_shared<Picture>(file, part, density);
        }
    }
    addedLists.insert(path);
    return true;
}

void preload(const std::string& name) {
    get(name);
}

bool prepare(const std::string& path, Hold hold) {
    takeInSoon();
    if (findHeld(path))
        return true;
    Held& held = heldFor(hold);
    const auto fits = [&held](const FilePixels& pixels) { return held.bytes + pixels.bytes() <= held.budget; };
    // A file decoded lately or ahead moves over as it is, rather than being read again: one copy is enough.
    for (std::list<Decoded>* decoded : {&decodedAhead, &decodedFiles}) {
        const auto cached = std::ranges::find(*decoded, path, &Decoded::path);
        if (cached == decoded->end())
            continue;
        if (!fits(cached->pixels))
            return false;
        held.bytes += cached->pixels.bytes();
        held.files.splice(held.files.end(), *decoded, cached);
        return true;
    }
    FilePixels pixels = decode(path);
    if (!fits(pixels))
        return false;
    held.bytes += pixels.bytes();
    held.files.push_back(Decoded{path, std::move(pixels)});
    return true;
}

bool isDecoded(const std::string& path) {
    takeInSoon();
    const auto in = [&path](const std::list<Decoded>& list) {
        return std::ranges::find(list, path, &Decoded::path) != list.end();
    };
    return findHeld(path) || in(decodedFiles) || in(decodedAhead);
}

namespace {

/// The files that are not at hand yet and are there to read, each once.
std::vector<std::string> stillToDecode(std::vector<std::string> paths) {
    std::ranges::sort(paths);
    const auto repeated = std::ranges::unique(paths);
    paths.erase(repeated.begin(), repeated.end());
    std::erase_if(paths, [](const std::string& path) { return isDecoded(path) || !files::exists(path); });
    return paths;
}

} // namespace

void decodeAhead(std::vector<std::string> paths) {
    paths = stillToDecode(std::move(paths));
    // One file alone is decoded as soon on the thread that draws it.
    if (paths.size() < 2)
        return;
    setUpReader();
    for (Decoded& file : decodeTogether(files::assetRoot(), paths))
        decodedAhead.push_back(std::move(file));
}

void decodeSoon(std::vector<std::string> paths) {
    takeInSoon();
    paths = stillToDecode(std::move(paths));
    if (paths.empty())
        return;
    setUpReader();
    // The folder goes along as it is: the program may end before the threads do (a start refused for its save
    // folder, say), and they must not reach for what it has already taken down.
    decodingSoon = std::async(std::launch::async, [root = files::assetRoot(), paths = std::move(paths)] {
        std::vector<Decoded> decoded = decodeTogether(root, paths);
        // This thread decoded too: what SDL keeps for it is freed as for the others.
        SDL_TLSCleanup();
        return decoded;
    });
}

void endFrame() {
    takeInSoon();
    while (!decodedAhead.empty()) {
        keepDecoded(std::move(decodedAhead.front()));
        decodedAhead.pop_front();
    }
}

void letGo() {
    // Their memory is not handed back to the system: what comes next (a level, its pictures and the dialog that ends
    // it) takes it up again, and memory handed back is paid for once more, page by page, as it is taken.
    heldUntilLetGo.clear();
}

void letGoOf(const std::vector<std::string>& paths) {
    takeInSoon();
    const auto named = [&paths](const Decoded& file) { return std::ranges::find(paths, file.path) != paths.end(); };
    for (Held* held : {&heldForGood, &heldUntilLetGo}) {
        for (const Decoded& file : held->files)
            if (named(file))
                held->bytes -= file.pixels.bytes();
        held->files.remove_if(named);
    }
    decodedFiles.remove_if(named);
    decodedAhead.remove_if(named);
}

bool isHeld(const std::string& path) {
    return findHeld(path) != nullptr;
}

void reset() {
    if (decodingSoon.valid())
        decodingSoon.get();
    decodedFiles.clear();
    decodedAhead.clear();
    heldForGood.clear();
    heldUntilLetGo.clear();
    known.clear();
    addedLists.clear();
}

} // namespace vork::pictures
