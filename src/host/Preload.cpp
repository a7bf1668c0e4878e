#include "host/ResManager.h"

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/pictures/Pictures.h"
#include "engine/ui/Bars.h"
#include "engine/ui/LayoutReader.h"

#include <fmt/core.h>

namespace vork {
namespace {

constexpr float kPercentAfterStep[ResManager::kPreloadSteps] = {12, 32, 65, 100};

struct FrameList {
    int step;
    const char* path;
    bool holdsProps = false;
};

constexpr FrameList kFrameLists[] = {
    {1, "image/Plist.plist"},
    {1, "image/Plist1.plist"},
    {1, "image/Plist2.plist"},
    {1, "image/Plist3.plist"},
    {1, "ui/prop_buy/prop_buy.plist", true},
    {2, "image/comm_pic.plist"},
    {2, "image/Plist4.plist"},
    {2, "image/Plist7.plist"},
    {2, "image/role_pic.plist"},
    {2, "image/role_res.plist"},
    {2, "image/lottery_res.plist"},
    {3, "image/shop_res_v2.plist"},
    {3, "image/comm_pic_v2.plist"},
    {3, "image/comma_bullet.plist"},
    {3, "image/prop_pic.plist", true},
};

/// Its frames are named `<framePrefix>1.png` and up.
struct FrameAnimation {
    int step;
    const char* name;
    const char* framePrefix;
    int frameCount;
    float frameSeconds;
    int loops;
};

constexpr FrameAnimation kAnimations[] = {
    {3, kLinkAnimation, "", 10, 0.3f, Animation::kForever},
    {4, kBombAnimation, "b_", 8, 0.11f, 1},
};

constexpr const char* kImages[] = {
    "ui/power_shop_v2/ps_di_bg_v2.png",         "ui/power_shop_v2/ps_middle_bg_v2.png",
    "ui/power_shop_v2/ps_high_bg_v2.png",       "ui/baoxiang_layer/bx_bg.png",
    "ui/baoxiang_layer/caward_bg.png",          "ui/role_up_layer/ri_bg_green.png",
    "ui/role_up_layer/ri_bg_red.png",           "ui/role_up_layer/ri_bg_yellow.png",
    "ui/role_up_layer/ri_bg_blue.png",          "ui/role_up_layer/ri_bg_purple.png",
    "ui/role_up_layer/ri_bg_effect_green.png",  "ui/role_up_layer/ri_bg_effect_red.png",
    "ui/role_up_layer/ri_bg_effect_blue.png",   "ui/role_up_layer/ri_bg_effect_purple.png",
    "ui/role_up_layer/ri_bg_effect_yellow.png", "ui/role_total_layer/caward_bg.png",
};

/// The largest pictures of the dialogs that end a level and of the one that starts it, decoded at the loading screen
/// and held: otherwise reading them again would hold up each of their openings by tens of milliseconds.
constexpr const char* kPreparedFiles[] = {
    "ui/game_result/win_stage.png",
    "ui/kit/dialog.png",
    "ui/game_result/win_sky.png",
    "ui/game_result/owl_cheering.png",
    "ui/kit/rays.png",
    "ui/kit/ribbon_red.png",
    "ui/game_result/fail_sky.png",
    "ui/game_result/fail_scene.png",
    "ui/game_result/fail_cloud.png",
    "ui/game_result/fail_title.png",
    "ui/kit/ribbon_purple.png",
    "ui/skill_combine_layer/scene_frame.png",
    "ui/skill_combine_layer/goal_sign.png",
    "ui/skill_combine_layer/step_sign.png",
    // The small pieces that most dialogs share, the win dialog's among them: kept from being pushed out of the few
    // decoded files held besides by the large pictures of the level and the hall.
    "ui/game_result/win_base_blue.png",
    "ui/game_result/win_base_green.png",
    "ui/game_result/win_base_purple.png",
    "ui/game_result/win_base_red.png",
    "ui/game_result/win_base_yellow.png",
    "ui/kit/card_blue.png",
    "ui/kit/card_green.png",
    "ui/kit/card_orange.png",
    "ui/kit/card_purple.png",
    "ui/kit/card_red.png",
    "ui/kit/card_yellow.png",
    "ui/kit/well.png",
    "ui/kit/well_dark.png",
    "ui/kit/pill.png",
    "ui/kit/plank.png",
    "ui/kit/glow.png",
    "ui/kit/close.png",
    "ui/kit/plus.png",
    "ui/kit/button_green.png",
    "ui/kit/button_orange.png",
    "ui/kit/round_blue.png",
    "ui/kit/round_green.png",
    "ui/kit/round_orange.png",
    "ui/icon/diamond.png",
    "ui/icon/energy.png",
    "ui/icon/rose_red.png",
    "ui/icon/rose_white.png",
};

/// The pictures that only the hall's dialogs show (the heroes' figures of the skill dialog, the role hub and the role
/// list, and the treasure boxes), held while the hall is up so that those dialogs open without decoding them. A level
/// lets them go, so they add nothing to its memory.
constexpr const char* kHallFiles[] = {
    "ui/baoxiang_layer/caward_bg.png",
    "ui/baoxiang_layer/bx_bg.png",
    "ui/baoxiang_layer/keepers.png",
};
/// The pages of the heroes' figures: `<kHeroPagePrefix><number>.png`, numbered from 0.
constexpr char kHeroPagePrefix[] = "image/role_pic_characters-hero_looks_";
constexpr int kHeroPageCount = 28;

void addAnimation(const FrameAnimation& row) {
    Animation animation{.frameSeconds = row.frameSeconds, .loops = row.loops};
    for (int number = 1; number <= row.frameCount; ++number) {
        std::string frame = fmt::format("{}{}.png", row.framePrefix, number);
        if (pictures::hasFrame(frame))
            animation.frames.push_back(std::move(frame));
        else
            log::problem(fmt::format("missing frame {} of the animation {}", frame, row.name));
    }
    animations::add(row.name, std::move(animation));
}

} // namespace

void ResManager::preLoadData(ui::LoadingBar* bar, int step) {
    if (step < 1 || step > kPreloadSteps)
        return;
    runPreloadStep(step, true);
    bar->setPercent(kPercentAfterStep[step - 1]);
}

void ResManager::preLoadData() {
    for (int step = 1; step <= kPreloadSteps; ++step)
        runPreloadStep(step, false);
}

void ResManager::runPreloadStep(int step, bool withProps) {
    for (const FrameList& list : kFrameLists)
        if (list.step == step && (withProps || !list.holdsProps))
            pictures::addFrameList(list.path);
    for (const FrameAnimation& animation : kAnimations)
        if (animation.step == step)
            addAnimation(animation);
    if (step < kPreloadSteps)
        return;
    for (const char* image : kImages) {
        pictures::preload(image);
        preloadedImages.insert(image);
    }
    std::vector<std::string> ahead(std::begin(kPreparedFiles), std::end(kPreparedFiles));
    ahead.insert(ahead.end(), hallPictures().begin(), hallPictures().end());
    pictures::decodeAhead(std::move(ahead));
    for (const char* file : kPreparedFiles)
        if (!pictures::prepare(file))
            log::problem(fmt::format("no room to decode {} ahead", file));
    prepareHallPictures();
    preLoadFileData();
}

const std::vector<std::string>& ResManager::hallPictures() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> all(std::begin(kHallFiles), std::end(kHallFiles));
        for (int page = 0; page < kHeroPageCount; ++page)
            all.push_back(fmt::format("{}{}.png", kHeroPagePrefix, page));
        return all;
    }();
    return files;
}

void ResManager::prepareHallPicture(const std::string& file) {
    // Decoding ahead only saves time: a missing file is reported by what draws it.
    if (!files::exists(file))
        return;
    if (!pictures::prepare(file, pictures::Hold::UntilLetGo))
        log::problem(fmt::format("no room to decode {} ahead for the hall", file));
}

void ResManager::prepareHallPictures() {
    for (const std::string& file : hallPictures())
        prepareHallPicture(file);
}

void ResManager::letGoHallPictures() {
    pictures::letGo();
}

Ref<ui::Widget> ResManager::loadUIJsonNode(const std::string& path) {
    return ui::loadLayout(path);
}

ImageRef ResManager::getTexture(const std::string& name) const {
    return preloadedImages.contains(name) ? pictures::get(name) : nullptr;
}

} // namespace vork
