#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// Texts between the game's UTF-8 and JNI's modified form, which spells a character beyond the Basic Multilingual
/// Plane as two surrogates.
namespace vork::jni {

/// A new local reference. Bytes that are part of no character are left out, because a Java VM may abort on them.
jstring toJavaString(JNIEnv* env, std::string_view text);

/// Null gives the empty text.
std::string jstring2string(JNIEnv* env, jstring text);

} // namespace vork::jni
