#pragma once

#include "data/StringMap.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "engine/render/Image.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vork {

namespace ui {
class LoadingBar;
class Widget;
} // namespace ui

// The names under which the host stores the documents.
inline constexpr char kUserDocument[] = "userinfo4_6";
inline constexpr char kSkillDocument[] = "skillinfo4_2";
inline constexpr char kLevelDocument[] = "mapinfo4_1";
inline constexpr char kPropFreqDocument[] = "prop_freq_1";
inline constexpr char kLotteryDocument[] = "lottery_freq";
inline constexpr char kLevelCountDocument[] = "levelCount";

// The two text tables among the assets.
inline constexpr char kDisplayTextFile[] = "fonts/chn_words.txt";
inline constexpr char kLevelNameFile[] = "fonts/LevelName.txt";

// The frame animations that preloading registers.
inline constexpr char kLinkAnimation[] = "lianxian";
inline constexpr char kBombAnimation[] = "blue_bomb";

/// Moves documents between the host and the tables that own them, and loads pictures, texts and layouts. It keeps no
/// copy of a document, and changing a value never saves it: callers commit by name at their own moments. A name that
/// is not one of the six above is ignored.
class ResManager : public Singleton<ResManager> {
public:
    static constexpr int kPreloadSteps = 4;

    // Documents

    /// Saves the owner's whole table: `commitDataToFile(kUserDocument)`.
    void commitDataToFile(std::string_view name);
    /// Installs the host's copy in the owner. When there is none, the built-in table is saved first.
    void loadConfigMap(std::string_view name);
    /// Puts the document back to its built-in table, in memory and at the host.
    void updateConfigMap(std::string_view name);
    void saveUserData(std::string_view name, const StringMap& table);
    /// Before this, a commit would replace the player's save with an empty one.
    bool isUserDocumentLoaded() const { return userDocumentLoaded; }

    /// Asks the host whether a new day has begun and applies the answer, without saving.
    void checkNewDay();

    // Loading

    /// One of the loading screen's steps, 1 to `kPreloadSteps`. The last one ends with `preLoadFileData`.
    void preLoadData(ui::LoadingBar* bar, int step);
    /// The preload in one call, without the two frame lists of the props.
    void preLoadData();
    /// The player's documents, the built-in tables and the texts.
    void preLoadFileData();
    /// Reads `kDisplayTextFile` or `kLevelNameFile` into its tables; any other path is ignored.
    void loadLocalFileData(const std::string& path);

    /// A new widget tree on every call. Null, and reported, when the file is missing or malformed.
    Ref<ui::Widget> loadUIJsonNode(const std::string& path);
    /// The pictures that only the hall's dialogs show. Prepared, they are held until `letGoHallPictures`; the last
    /// loading step prepares them all, and a file held already is not decoded again.
    static const std::vector<std::string>& hallPictures();
    void prepareHallPicture(const std::string& file);
    void prepareHallPictures();
    void letGoHallPictures();
    /// A preloaded image; null for any other name.
    ImageRef getTexture(const std::string& name) const;

private:
    void runPreloadStep(int step, bool withProps);

    std::set<std::string> preloadedImages;
    bool userDocumentLoaded = false;
};

} // namespace vork
