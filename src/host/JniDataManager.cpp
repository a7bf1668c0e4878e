/*
 * Passes the game's requests to whichever host is serving. Each method packs its arguments into a
 * list, sends it with a `HostMethod` through `ask`, and either reads the answer as the type it
 * returns or drops it. The class keeps nothing between calls, so it asks for no order among them.
 */
#include "host/JniDataManager.h"

#include "host/Host.h"

namespace vork {
namespace {

// Looks the host up anew for each call, so a host made since the last one is the one asked.
Value ask(HostMethod method, const HostArguments& arguments = {}) {
    return Host::current().call(method, arguments);
}

} // namespace

std::string JniDataManager::getFileInfo(const std::string& name) {
    return ask(HostMethod::GetConfigInfo, {name}).asString();
}

void JniDataManager::saveFileInfo(const std::string& name, const std::string& content) {
    ask(HostMethod::SaveUserInfo, {name, content});
}

std::string JniDataManager::checkNewDay(const std::string& flagDay) {
    return ask(HostMethod::CheckNewDay, {flagDay}).asString();
}

std::string JniDataManager::getSystemNowDate(int kind) {
    // The braces make a list of one argument, not a list `kind` items long, and the int is held as
    // the variant's long long: kind 1 arrives as 1.
    return ask(HostMethod::GetCurrentTimestamp, {kind}).asString();
}

std::string JniDataManager::getPointHourUnixTime(int hour) {
    return ask(HostMethod::GetPointHourUnixTime, {hour}).asString();
}

// Without a host this gives 0, which reads as a clock that is not synchronised.
int JniDataManager::queryAutoTimeFlag() {
    return ask(HostMethod::GetSystemTimeConnFlag).asInt();
}

bool JniDataManager::checkTheSameDate(const std::string& date) {
    return ask(HostMethod::CheckTheSameDay, {date}).asBool();
}

std::string JniDataManager::getClientTempData(int key) {
    return ask(HostMethod::GetClientTempData, {key}).asString();
}

std::string JniDataManager::getSystemVersion() {
    return ask(HostMethod::GetSystemVersionCode).asString();
}

std::string JniDataManager::getClipboardInfo() {
    return ask(HostMethod::GetClipboardStr).asString();
}

bool JniDataManager::checkNetWordkConnected() {
    return ask(HostMethod::CheckNetConnected).asBool();
}

void JniDataManager::playerLogin() {
    ask(HostMethod::Login);
}

void JniDataManager::playerRegister() {
    ask(HostMethod::Register);
}

void JniDataManager::playerAsync() {
    ask(HostMethod::Async);
}

void JniDataManager::logout() {
    ask(HostMethod::ThirdLogout);
}

void JniDataManager::submitSummaryLevelInfo(const StringMap& summary) {
    // The whole map travels as one argument, not one per entry.
    ask(HostMethod::SubmitSummaryInfo, {summary});
}

void JniDataManager::submitLotteryInfo(int a, int b, int c, int d, int e) {
    ask(HostMethod::SubmitLotteryInfo, {a, b, c, d, e});
}

void JniDataManager::showToast(const std::string& text) {
    ask(HostMethod::ShowToast, {text});
}

void JniDataManager::updateApp() {
    ask(HostMethod::CheckAppUpdate);
}

void JniDataManager::callGamePhone() {
    ask(HostMethod::CallGameProductPhone);
}

void JniDataManager::openFeedBack() {
    ask(HostMethod::OpenFeedBack);
}

void JniDataManager::appShare() {
    ask(HostMethod::ShareApp);
}

void JniDataManager::startApp() {
    ask(HostMethod::StartApp);
}

// Calls are not counted or paired here: two shows and one close reach the host as just that.
void JniDataManager::showLoadingDialog() {
    ask(HostMethod::ShowLoadDialog);
}

void JniDataManager::closeLoadingDialog() {
    ask(HostMethod::CloseLoadDialog);
}

void JniDataManager::showBlockUserDialog() {
    ask(HostMethod::ShowBlockDialog);
}

} // namespace vork
