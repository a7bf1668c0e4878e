/*
 * Answers the game's host calls on the desktop. Requests come in through one dispatcher, which
 * tells the observer, then reads the clock, loads or saves a document, shows a notice or pushes
 * values back into the game's user data. Documents and settings go through the same store. The
 * timestamps given out and the new player's id rest on one clock, which the options can replace.
 */
#include "platform/desktop/DesktopHost.h"

#include "data/UserDataKey.h"
#include "engine/base/Log.h"
#include "host/JniDataManager.h"
#include "host/Json.h"
#include "platform/desktop/Calendar.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <fmt/core.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace vork {
namespace {

constexpr char kNoPhoneNotice[] = "There is no support line for this edition of Vork.";
constexpr char kNoFeedbackNotice[] = "Vork plays offline, so feedback cannot be sent from here.";

/// Player ids have eight digits.
constexpr long long kFirstPlayerId = 10'000'000;
// Added to the first id, a remainder below this count stays within 10,000,000 to 99,999,999.
constexpr long long kPlayerIdCount = 90'000'000;

void push(UserDataKey key, const std::string& value) {
    JniDataManager::updateUserInfo(static_cast<int>(key), static_cast<int>(PushOp::Set), value);
}

/// The desktop cannot dial, so it tells the number that the settings screen shows.
std::string phoneNotice() {
    // Read at each call, so the notice follows the number the game holds at that moment.
    const std::string phone = JniDataManager::queryUserInfo(static_cast<int>(UserDataKey::GamePhone));
    return phone.empty() ? kNoPhoneNotice : fmt::format("Vork's support line is {}.", phone);
}

/// Vouches for the clock. Otherwise energy stands still after a normal exit, until the next trip to the background.
void allowEnergyCatchUp() {
    push(UserDataKey::SysTimePowerCheck, "1");
}

} // namespace

// `options` has to stay declared before `store`, because the store's initializer reads the options
// that were just moved in. A store handed over is used as it is; otherwise the save folder is
// taken here.
DesktopHost::DesktopHost(Options hostOptions)
    : options(std::move(hostOptions)),
      store(options.saveStore ? options.saveStore : std::make_shared<SaveStore>(options.saveFolder)) {
    // The notice goes through `call` and not straight to `toast`, so the observer hears of it like
    // any other. The detail goes to the log alone.
    store->complainTo([this](const std::string& notice, const std::string& detail) {
        log::problem(detail);
        call(HostMethod::ShowToast, {notice});
    });
}

std::filesystem::path DesktopHost::defaultSaveFolder() {
    // SDL allocates this string, so it must be released with `SDL_free`; the returned path holds
    // its own copy.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("morvane", "vork"), SDL_free);
    if (!folder)
        throw SaveFolderError(
            fmt::format("Cannot find a folder for saves: {}. Name one with --save-dir.", SDL_GetError()));
    return folder.get();
}

// With no settings document yet, the result is empty rather than an error.
settings::Values DesktopHost::loadSettings() {
    settings::Values values;
    for (const auto& [key, value] : store->load(kSettingsDocument).value_or(StringMap{}))
        values[key] = std::stoi(value);
    return values;
}

// The store keeps text members, so each number is written in decimal, the form `loadSettings`
// parses back.
void DesktopHost::saveSettings(const settings::Values& values) {
    StringMap members;
    for (const auto& [key, value] : values)
        members[key] = std::to_string(value);
    store->save(kSettingsDocument, members);
}

// Methods that only act, and those without a case here, end at the empty value at the bottom. The
// observer runs first and so sees these too.
Value DesktopHost::call(HostMethod method, const HostArguments& arguments) {
    if (options.observer)
        options.observer(describe(method).name, arguments);
    // Not copied, as a document may be megabytes long.
    const auto text = [&](std::size_t index) -> const std::string& {
        // A missing argument or one of another type throws, from `at` or `std::get`, instead of
        // being read as empty text.
        return std::get<std::string>(arguments.at(index));
    };
    const auto number = [&] { return static_cast<int>(std::get<long long>(arguments.at(0))); };

    switch (method) {
    case HostMethod::GetConfigInfo: return load(text(0));
    case HostMethod::CheckNewDay: return json::write(calendar::newDayAnswer(text(0), now()));
    // Both kinds read the same clock, because the game compares one with the other.
    case HostMethod::GetCurrentTimestamp: return std::to_string(now());
    case HostMethod::GetPointHourUnixTime: return std::to_string(calendar::hourOfDay(now(), number()));
    case HostMethod::GetSystemTimeConnFlag: return 1;
    case HostMethod::CheckTheSameDay: return calendar::isSameDay(text(0), now());
    case HostMethod::GetClientTempData: return number() == static_cast<int>(UserDataKey::ClientBoardMode) ? "1" : "";
    case HostMethod::GetSystemVersionCode: return VORK_VERSION;
    case HostMethod::SaveUserInfo: save(text(0), text(1)); break;
    case HostMethod::ShowToast: toast(text(0)); break;
    case HostMethod::CallGameProductPhone: toast(phoneNotice()); break;
    case HostMethod::OpenFeedBack: toast(kNoFeedbackNotice); break;
    case HostMethod::Register: registerPlayer(); break;
    // A login sends only the clock's approval; registering sends a new id before it.
    case HostMethod::Login: allowEnergyCatchUp(); break;
    case HostMethod::ThirdLogout:
        if (options.quit)
            options.quit();
        break;
    default: break;
    }
    return {};
}

void DesktopHost::reportAnalytics(std::string_view name, const HostArguments& arguments) {
    if (options.observer)
        options.observer(name, arguments);
    // The base class still handles the report after the observer has seen it.
    Host::reportAnalytics(name, arguments);
}

bool DesktopHost::writePlatformLog(const std::string& level, const std::string& tag, const std::string& message) {
    log::info(fmt::format("{}/{}: {}", level, tag, message));
    return true;
}

long long DesktopHost::now() const {
    return options.clock ? options.clock() : std::time(nullptr);
}

void DesktopHost::toast(const std::string& text) const {
    if (options.toast)
        options.toast(text);
}

// A document the store does not have is answered with an empty string, not with JSON.
std::string DesktopHost::load(const std::string& name) {
    const std::optional<StringMap> members = store->load(name);
    return members ? json::write(*members) : "";
}

// Text that fails to parse is logged and dropped before the store is touched, so it does not
// replace what was saved under that name.
void DesktopHost::save(const std::string& name, const std::string& wrappedText) {
    const json::Parsed document = json::readWrapped(wrappedText);
    if (document.error.empty())
        store->save(name, document.members);
    else
        log::problem(fmt::format("not saving the malformed document {}: {}", name, document.error));
}

void DesktopHost::registerPlayer() const {
    // At 1,700,000,000 seconds the remainder is 80,000,000 and the id 90,000,000. The absolute
    // value keeps a clock set before 1970 from giving an id below the first.
    push(UserDataKey::Id, std::to_string(kFirstPlayerId + std::llabs(now()) % kPlayerIdCount));
    allowEnergyCatchUp();
}

} // namespace vork
