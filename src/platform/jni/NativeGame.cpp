// The native methods of the app's class com.morvane.vork.NativeGame, with which it runs the game.
// tests/jni/host/com/morvane/vork/NativeGame.java declares and describes them.

#include "app/Game.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "host/Host.h"
#include "platform/jni/GameThread.h"
#include "platform/jni/JavaText.h"

using namespace vork;

namespace {

/// The host counts pixels from the top left of its surface, which shows the visible part of the design area.
Vec2 pixelToWorld(float x, float y) {
    const Director& director = Director::instance();
    const Size frame = director.frameSize();
    // Pixel y grows downwards and world y upwards, hence the `1 - y / height`. On a frame of 1000
    // by 2000, the pixel (250, 500) becomes the fractions (0.25, 0.75) of the visible area.
    // Neither side of the frame may be zero here. The touch methods convert inside their task, so
    // the director is read where the task runs and not on the calling thread.
    return director.visibleOrigin() + director.visibleSize().at({x / frame.width, 1 - y / frame.height});
}

Input& input() {
    return Director::instance().input();
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_morvane_vork_NativeGame_setAssetFolder(JNIEnv* env, jobject, jstring folder) {
    // The text is converted in the capture, before the task is handed over: a `JNIEnv` belongs to
    // the calling thread and the `jstring` is a local reference that ends with this call, so
    // neither may travel with the task.
    jni::onGameThread([folder = jni::jstring2string(env, folder)] { files::setAssetRoot(folder); });
}

JNIEXPORT void JNICALL Java_com_morvane_vork_NativeGame_setSettingsFile(JNIEnv* env, jobject, jstring file) {
    jni::onGameThread([file = jni::jstring2string(env, file)] { settings::open(file); });
}

JNIEXPORT void JNICALL Java_com_morvane_vork_NativeGame_setFrameSize(JNIEnv*, jobject, jint width, jint height) {
    jni::onGameThread([width, height] {
        Director::instance().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    });
}

JNIEXPORT void JNICALL Java_com_morvane_vork_NativeGame_appInit(JNIEnv*, jobject) {
    // Comes before the rest, because `step` and `shutDown` do their work only when
    // `runIfGameThread` accepts the calling thread.
    jni::adoptGameThread();
    Host& host = Host::current();
    host.writePlatformLog("d", "main", "appInit");
    game::start(host);
}

JNIEXPORT void JNICALL Java_com_morvane_vork_NativeGame_step(JNIEnv*, jobject, jint frames) {
    const bool stepped = jni::runIfGameThread([frames] {
        // Waiting tasks run once, ahead of the frames, so input that came in between steps is seen
        // by the first of them. With `frames` 3 the queue is drained once and the director steps
        // three times; with 0 or less the queue is still drained.
        jni::runQueued();
        for (int frame = 0; frame < frames; ++frame)
            Director::instance().step();
    });
    if (!stepped)
        jni::refuseOffThread("step");
}

JNIEXPORT void JNICALL Java_com_morvane_vork_NativeGame_touchBegan(JNIEnv*, jobject, jfloat x, jfloat y) {
    jni::onGameThread([x, y] { input().touchBegan(pixelToWorld(x, y)); });
}

JNIEXPORT void JNICALL Java_com_morvane_vork_NativeGame_touchMoved(JNIEnv*, jobject, jfloat x, jfloat y) {
    jni::onGameThread([x, y] { input().touchMoved(pixelToWorld(x, y)); });
}

JNIEXPORT void JNICALL Java_com_morvane_vork_NativeGame_touchEnded(JNIEnv*, jobject, jfloat x, jfloat y) {
    jni::onGameThread([x, y] { input().touchEnded(pixelToWorld(x, y)); });
}

JNIEXPORT void JNICALL Java_com_morvane_vork_NativeGame_touchCancelled(JNIEnv*, jobject) {
    jni::onGameThread([] { input().touchCancelled(); });
}

JNIEXPORT void JNICALL Java_com_morvane_vork_NativeGame_keyReleased(JNIEnv*, jobject, jint key) {
    // The number is cast without a range check, so the Java side has to send the values of
    // `KeyCode`.
    jni::onGameThread([key] { input().keyReleased(static_cast<KeyCode>(key)); });
}

JNIEXPORT void JNICALL Java_com_morvane_vork_NativeGame_enterBackground(JNIEnv*, jobject) {
    jni::onGameThread(game::enterBackground);
}

JNIEXPORT void JNICALL Java_com_morvane_vork_NativeGame_enterForeground(JNIEnv*, jobject) {
    jni::onGameThread(game::enterForeground);
}

JNIEXPORT void JNICALL Java_com_morvane_vork_NativeGame_shutDown(JNIEnv*, jobject) {
    // Runs now or is refused, and is not queued: the queue is drained here by `step`, and no
    // further step need follow a shutdown.
    if (!jni::runIfGameThread(game::shutDown))
        jni::refuseOffThread("shutDown");
}

} // extern "C"
