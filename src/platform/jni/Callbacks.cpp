// The library's load hook, and the native methods of the app's class com.morvane.vork.utils.AndroidToCUtils.

#include "host/JniDataManager.h"
#include "platform/jni/CToAndroidAgent.h"
#include "platform/jni/JavaText.h"

using vork::JniDataManager;
using vork::jni::jstring2string;

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    static vork::CToAndroidAgent host(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_morvane_vork_utils_AndroidToCUtils_updateUserData(JNIEnv* env, jobject, jint key,
                                                                                  jint op, jstring value) {
    JniDataManager::updateUserInfo(key, op, jstring2string(env, value));
}

JNIEXPORT jstring JNICALL Java_com_morvane_vork_utils_AndroidToCUtils_getUserData(JNIEnv* env, jobject, jint key) {
    return vork::jni::toJavaString(env, JniDataManager::queryUserInfo(key));
}

JNIEXPORT void JNICALL Java_com_morvane_vork_utils_AndroidToCUtils_updateGameStep(JNIEnv* env, jobject, jstring steps) {
    JniDataManager::updateGameStep(jstring2string(env, steps));
}

JNIEXPORT void JNICALL Java_com_morvane_vork_utils_AndroidToCUtils_updateSoundStatus(JNIEnv*, jobject, jint mode) {
    JniDataManager::updateSouceStatus(mode);
}

JNIEXPORT void JNICALL Java_com_morvane_vork_utils_AndroidToCUtils_reportPayMode(JNIEnv*, jobject, jint mode) {
    JniDataManager::reportPayMode(mode);
}

JNIEXPORT void JNICALL Java_com_morvane_vork_utils_AndroidToCUtils_updateLimitShopData(JNIEnv* env, jobject, jstring a,
                                                                                       jstring b, jstring c,
                                                                                       jstring d) {
    JniDataManager::updateLimitShopData(jstring2string(env, a), jstring2string(env, b), jstring2string(env, c),
                                        jstring2string(env, d));
}

} // extern "C"
