// Entries that let the Java tests make host calls which the game makes rarely or never. They are linked with the
// objects of libvork.so into a library of their own.

#include "engine/scene/Director.h"
#include "host/JniDataManager.h"
#include "platform/jni/GameThread.h"
#include "platform/jni/JavaText.h"
#include "shell/CustomsManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using vork::JniDataManager;

namespace {

// Answers input with toasts, so that the Java side can read from the host call what reached the
// layer.
class EchoLayer : public vork::Layer {
public:
    EchoLayer() {
        setTouchEnabled(true);
        setKeyboardEnabled(true);
    }

    bool onTouchBegan(const vork::Touch& touch) override {
        echo("began", touch);
        return true;
    }
    void onTouchMoved(const vork::Touch& touch) override { echo("moved", touch); }
    void onTouchEnded(const vork::Touch& touch) override { echo("ended", touch); }
    void onKeyReleased(vork::KeyCode key) override {
        // Keys other than these two share one name.
        const char* name = key == vork::KeyCode::Back ? "back" : key == vork::KeyCode::Menu ? "menu" : "another key";
        JniDataManager::getInstance().showToast(name);
    }

private:
    // Rounds to whole numbers: a touch that begins at 12.6, 40.2 is shown as "began 13 40".
    static void echo(const char* phase, const vork::Touch& touch) {
        JniDataManager::getInstance().showToast(
            fmt::format("{} {:.0f} {:.0f}", phase, touch.location.x, touch.location.y));
    }
};

// Turns running at this moment, and below it the most that ever ran together. Nothing here sets
// the second back, so it covers the whole life of the library.
std::atomic<int> turnsNow;
std::atomic<int> mostTurns;

/// Long enough that two turns taken side by side would overlap.
constexpr auto kTurn = std::chrono::microseconds(200);

} // namespace

extern "C" {

// Returns the answers joined by '|' in the order of the list, so the Java side must split them in
// that order. The calls after the list give no answer here and can be seen only where they arrive.
JNIEXPORT jstring JNICALL Java_Probe_callEverything(JNIEnv* env, jclass) {
    auto& host = JniDataManager::getInstance();
    // Has to come before the list, which reads "diary" back.
    host.saveFileInfo("diary", R"({"user":{"day":"1"}})");
    // A braced list is evaluated from left to right, so the host calls are made in the order
    // written.
    const std::vector<std::string> answers = {
        host.getFileInfo("diary"),
        host.checkNewDay("1700000000"),
        host.getSystemNowDate(1),
        host.getPointHourUnixTime(12),
        host.getClientTempData(198),
        host.getSystemVersion(),
        host.getClipboardInfo(),
        std::to_string(host.queryAutoTimeFlag()),
        fmt::format("{}", host.checkTheSameDate("today")),
        fmt::format("{}", host.checkNetWordkConnected()),
    };
    host.showToast("Hello");
    // Text outside ASCII, and then an empty map, both have to get across.
    host.submitSummaryLevelInfo({{"level", "7"}, {"hero", "叶子"}});
    host.submitSummaryLevelInfo({});
    host.submitLotteryInfo(1, 2, 3, 4, -5);
    for (const auto request : {&JniDataManager::updateApp, &JniDataManager::playerLogin,
                               &JniDataManager::playerRegister, &JniDataManager::playerAsync, &JniDataManager::logout,
                               &JniDataManager::callGamePhone, &JniDataManager::openFeedBack, &JniDataManager::appShare,
                               &JniDataManager::startApp, &JniDataManager::showLoadingDialog,
                               &JniDataManager::closeLoadingDialog, &JniDataManager::showBlockUserDialog})
        (host.*request)();
    return vork::jni::toJavaString(env, vork::joinList(answers, '|'));
}

// Takes bytes and not a Java string, so a test can also send sequences that are not valid UTF-8.
JNIEXPORT void JNICALL Java_Probe_toastBytes(JNIEnv* env, jclass, jbyteArray bytes) {
    std::string text(env->GetArrayLength(bytes), '\0');
    // Copies into the string, which already has the length of the array, so there is nothing to
    // release afterwards.
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    JniDataManager::getInstance().showToast(text);
}

// The way back: the clipboard text as the bytes that native code holds, with no conversion to a
// Java string here.
JNIEXPORT jbyteArray JNICALL Java_Probe_clipboardBytes(JNIEnv* env, jclass) {
    const std::string text = JniDataManager::getInstance().getClipboardInfo();
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(size);
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    return bytes;
}

// Each round makes three host calls, the last with 100 pairs, so whatever a call left behind would
// pile up with the rounds.
JNIEXPORT void JNICALL Java_Probe_chatter(JNIEnv*, jclass, jint rounds) {
    auto& host = JniDataManager::getInstance();
    vork::StringMap summary;
    for (int entry = 0; entry < 100; ++entry)
        summary["key" + std::to_string(entry)] = "value";
    for (int round = 0; round < rounds; ++round) {
        host.showToast("Hello");
        host.getClipboardInfo();
        host.submitSummaryLevelInfo(summary);
    }
    // Made once after the loop, and also when rounds is zero.
    host.playerAsync();
}

JNIEXPORT void JNICALL Java_Probe_echoInput(JNIEnv*, jclass, jfloat width, jfloat height) {
    auto& director = vork::Director::instance();
    director.setDesignResolution({width, height});
    const auto scene = vork::make<vork::Scene>();
    // The scene holds the layer and the director gets the scene, so the echo goes on after this
    // call returns.
    scene->add<EchoLayer>();
    director.replaceScene(scene);
}

// Meant to be called from several threads at once; the count shows whether onGameThread lets their
// turns overlap.
JNIEXPORT void JNICALL Java_Probe_takeTurn(JNIEnv*, jclass) {
    vork::jni::onGameThread([] {
        const int now = ++turnsNow;
        // Raises the maximum without losing a higher one from another thread. A failed exchange
        // loads the current value into most, so with now at 2 the loop ends once 2 or more is
        // stored.
        for (int most = mostTurns; most < now && !mostTurns.compare_exchange_weak(most, now);) {
        }
        // Holds the turn open between the two counts, or an overlap would hardly ever be seen.
        std::this_thread::sleep_for(kTurn);
        --turnsNow;
    });
}

// 1 means that no two turns overlapped, and 0 that none has run yet.
JNIEXPORT jint JNICALL Java_Probe_mostAtOnce(JNIEnv*, jclass) {
    return mostTurns;
}

// The type must be the number of a TempDataType value, since the cast takes it as it is.
JNIEXPORT jint JNICALL Java_Probe_sessionNumber(JNIEnv*, jclass, jint type) {
    return vork::CustomsManager::getInstance().number(static_cast<vork::TempDataType>(type));
}

} // extern "C"
