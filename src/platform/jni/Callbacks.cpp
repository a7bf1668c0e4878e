// The library's load hook, and the native methods of the app's class com.morvane.vork.utils.AndroidToCUtils.

#include "host/JniDataManager.h"
#include "platform/jni/CToAndroidAgent.h"
#include "platform/jni/GameThread.h"
#include "platform/jni/JavaText.h"

using vork::JniDataManager;
using vork::jni::jstring2string;
using vork::jni::onGameThread;
using vork::jni::refuseOffThread;
using vork::jni::runIfGameThread;

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Static, so the agent outlives this call and keeps the VM for later ones. The version
    // returned below is the one the agent asks for when it fetches an environment.
    static vork::CToAndroidAgent host(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_morvane_vork_utils_AndroidToCUtils_updateUserData(JNIEnv* env, jobject, jint key,
                                                                                  jint op, jstring value) {
    // The text is copied before the work is handed over, because `env` and `value` are valid only
    // during this call, and the work may run later on another thread. A null value changes
    // nothing.
    if (value)
        onGameThread([key, op, text = jstring2string(env, value)] { JniDataManager::updateUserInfo(key, op, text); });
}

JNIEXPORT jstring JNICALL Java_com_morvane_vork_utils_AndroidToCUtils_getUserData(JNIEnv* env, jobject, jint key) {
    std::string answer;
    // The caller needs the answer now, so this cannot be queued like the updates. Away from the
    // game's thread it logs a refusal and returns the empty text. `answer` can be captured by
    // reference because the work runs before `runIfGameThread` returns or not at all.
    if (!runIfGameThread([key, &answer] { answer = JniDataManager::queryUserInfo(key); }))
        refuseOffThread("getUserData");
    return vork::jni::toJavaString(env, answer);
}

JNIEXPORT void JNICALL Java_com_morvane_vork_utils_AndroidToCUtils_updateGameStep(JNIEnv* env, jobject, jstring steps) {
    if (steps)
        onGameThread([text = jstring2string(env, steps)] { JniDataManager::updateGameStep(text); });
}

JNIEXPORT void JNICALL Java_com_morvane_vork_utils_AndroidToCUtils_updateSoundStatus(JNIEnv*, jobject, jint mode) {
    onGameThread([mode] { JniDataManager::updateSouceStatus(mode); });
}

JNIEXPORT void JNICALL Java_com_morvane_vork_utils_AndroidToCUtils_reportPayMode(JNIEnv*, jobject, jint mode) {
    onGameThread([mode] { JniDataManager::reportPayMode(mode); });
}

JNIEXPORT void JNICALL Java_com_morvane_vork_utils_AndroidToCUtils_updateLimitShopData(JNIEnv* env, jobject, jstring a,
                                                                                       jstring b, jstring c,
                                                                                       jstring d) {
    // A null text does not stop this update, it arrives as an empty one. All four are converted
    // here, on the calling thread.
    onGameThread([a = jstring2string(env, a), b = jstring2string(env, b), c = jstring2string(env, c),
                  d = jstring2string(env, d)] { JniDataManager::updateLimitShopData(a, b, c, d); });
}

} // extern "C"
