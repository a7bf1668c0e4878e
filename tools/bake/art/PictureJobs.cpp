/*
 * Decides which files the pictures become, and returns a job for each file. A picture without a
 * list gets its own PNG; the others are grouped by source, packed onto pages and named in the XML
 * of their list. The packing happens right away, from the drawings' sizes alone, while drawing and
 * encoding wait in the functions that the PNG jobs carry.
 */
#include "art/PictureJobs.h"

#include "art/Packing.h"
#include "base/Error.h"
#include "base/Files.h"

#include <algorithm>
#include <map>

namespace vork::bake {
namespace {

/// Room for frames of 512 pixels in all, and the borders of a few of them.
constexpr int kPageSide = 540;

Bitmap renderPicture(const Picture& picture) {
    return within(picture.name, [&] { return render(picture.drawing); });
}

// The text includes the density because that goes into the PNG, and the document need not show it:
// 10 units at 2 and at 2.01 both make 20 pixels. The function keeps its own copy of the picture.
Job fileJob(const Picture& picture) {
    const Drawing& drawing = picture.drawing;
    return {picture.source, {picture.name}, fmt::format("{} {}", drawing.density, drawing.document()), [picture] {
                return std::vector{encodePng(renderPicture(picture), picture.drawing.density)};
            }};
}

Job pageJob(const Page& page, const fs::path& folder, const std::vector<Picture>& pictures) {
    std::vector<Picture> onPage;
    // Covers the layout and the SVG of each frame, so a change in either changes the text.
    std::string recipe = writeFrameList({page});
    for (const Frame& frame : page.frames) {
        // `origin` is an index into the full list of pictures. `onPage` runs parallel to
        // `page.frames`, which `make` relies on.
        onPage.push_back(pictures[frame.origin]);
        recipe += onPage.back().drawing.document();
    }
    const auto make = [page, onPage] {
        Bitmap sheet(page.width, page.height);
        for (size_t i = 0; i < onPage.size(); ++i) {
            const Area& area = page.frames[i].area;
            sheet.paste(renderPicture(onPage[i]), {0, 0, area.width, area.height}, area.x, area.y);
        }
        // Frames on one page may differ in density, so theirs stand in the frame list and the
        // sheet itself gets 1.
        return std::vector{encodePng(sheet, 1)};
    };
    return {onPage.front().source, {(folder / page.file).generic_string()}, recipe, make};
}

/// Pages are named after their source, so that adding art leaves the other pages as they are.
std::string pageName(const std::string& list, const std::string& source, int number) {
    // The first page for `art/ui/buttons.svg` in the list `main` becomes `main_ui-buttons_0.png`.
    std::string stem = fs::path(source).lexically_relative("art").replace_extension().generic_string();
    std::ranges::replace(stem, '/', '-');
    return fmt::format("{}_{}_{}.png", list, stem, number);
}

void addListJobs(const fs::path& path, const std::vector<Picture>& pictures, std::vector<Job>& jobs) {
    const std::string list = path.stem();
    std::map<std::string, std::vector<Frame>> framesBySource;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& [source, name, itsList, drawing] = pictures[i];
        if (itsList == list)
            framesBySource[source].push_back(
                {name, {0, 0, drawing.pixelWidth(), drawing.pixelHeight()}, drawing.density, i});
    }
    std::vector<Page> pages;
    for (const auto& [source, frames] : framesBySource) {
        for (int number = 0; Page & page : packFrames(frames, kPageSide)) {
            // The name must be set before `pageJob` copies the page, and the page may be moved
            // away only after that.
            page.file = pageName(list, source, number++);
            jobs.push_back(pageJob(page, path.parent_path(), pictures));
            pages.push_back(std::move(page));
        }
    }
    jobs.push_back(readyFile("pack.json", path.generic_string(), writeFrameList(pages)));
}

void checkFrames(const std::vector<Picture>& pictures, const std::vector<std::string>& listPaths) {
    std::map<std::string, std::string> sourceOfFrame;
    for (const Picture& picture : pictures) {
        if (picture.list.empty())
            continue;
        if (std::ranges::none_of(listPaths, [&](const fs::path& path) { return path.stem() == picture.list; }))
            fail("{}: {}: pack.json has no frame list '{}'", picture.source, picture.name, picture.list);
        // A frame's name must be unique across all lists, not just within its own, since the map
        // leaves the list out.
        if (const auto [earlier, isNew] = sourceOfFrame.emplace(picture.name, picture.source); !isNew)
            fail("{}: the frame '{}' is also declared in {}", picture.source, picture.name, earlier->second);
    }
}

} // namespace

std::vector<Job> pictureJobs(const std::vector<Picture>& pictures, const std::vector<std::string>& listPaths) {
    checkFrames(pictures, listPaths);
    std::vector<Job> jobs;
    for (const Picture& picture : pictures)
        if (picture.list.empty())
            jobs.push_back(fileJob(picture));
    for (const std::string& path : listPaths)
        addListJobs(path, pictures, jobs);
    return jobs;
}

} // namespace vork::bake
