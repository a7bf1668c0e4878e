/*
 * Carries the game's host calls into Java through JNI and brings the results back as a `Value`.
 * `callStatic` does the work for both public methods: it opens a local frame, finds the class and
 * method, converts the arguments, calls, and deals with exceptions. It gives nothing when no call
 * could be made, an empty `Value` when the Java method threw, and the answer otherwise.
 */
#include "platform/jni/CToAndroidAgent.h"

#include "engine/base/Log.h"
#include "platform/jni/JavaText.h"

#include <fmt/core.h>

#include <optional>

namespace vork {
namespace {

constexpr char kHostClass[] = "com/morvane/vork/utils/CToAndroidUtils";
constexpr char kLogClass[] = "android/util/Log";
constexpr char kLogSignature[] = "(Ljava/lang/String;Ljava/lang/String;)I";

/// Frees every local reference made while it exists. Without an environment the thread is not one of the VM's.
class LocalFrame {
public:
    // `GetEnv` does not attach the thread, it fails on one unknown to the VM. `env` then stays
    // null, which tells the caller to stop and the destructor that there is no frame to pop.
    explicit LocalFrame(JavaVM* vm) {
        if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK ||
            env->PushLocalFrame(kCapacity) != 0)
            env = nullptr;
    }
    ~LocalFrame() {
        if (env)
            env->PopLocalFrame(nullptr);
    }
    // A copy would pop the same frame twice.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    JNIEnv* env = nullptr;

private:
    // The room ensured at the start, not a limit on what the frame can hold.
    static constexpr int kCapacity = 16;
};

/// Whether an exception was pending. None may be when JNI is called again.
bool dropException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck();
    env->ExceptionClear();
    return pending;
}

/// A new `HashMap` of the same entries, or null when it cannot be made.
jobject cMapToJMap(JNIEnv* env, const StringMap& map) {
    // Each lookup runs only if the one before succeeded, so none is made with an exception
    // pending, and a single check after the last covers them all.
    const jclass type = env->FindClass("java/util/HashMap");
    const jmethodID create = type ? env->GetMethodID(type, "<init>", "()V") : nullptr;
    const jmethodID put =
        create ? env->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;") : nullptr;
    const jobject result = put ? env->NewObject(type, create) : nullptr;
    if (dropException(env))
        return nullptr;
    for (const auto& [key, value] : map) {
        const jstring javaKey = jni::toJavaString(env, key);
        const jstring javaValue = jni::toJavaString(env, value);
        const jobject earlier = env->CallObjectMethod(result, put, javaKey, javaValue);
        if (dropException(env))
            return nullptr;
        // Freed for each entry rather than with the frame: a map of 100 entries would otherwise
        // pile up as many as 300 references, as what `put` returns counts too.
        for (const jobject reference : std::initializer_list<jobject>{javaKey, javaValue, earlier})
            env->DeleteLocalRef(reference);
    }
    return result;
}

// Picks the `jvalue` field by the argument's type. A `jvalue` does not record which field was set,
// so the arguments must agree with the method's signature.
struct ToJava {
    JNIEnv* env;

    // Goes out as a Java `int`, so the number has to fit in 32 bits.
    jvalue operator()(long long number) const { return {.i = static_cast<jint>(number)}; }
    jvalue operator()(double number) const { return {.d = number}; }
    jvalue operator()(const std::string& text) const { return {.l = jni::toJavaString(env, text)}; }
    jvalue operator()(const StringMap& map) const { return {.l = cMapToJMap(env, map)}; }
};

// `resultType` is the last character of the JNI signature. One that ends in `)I` returns an int;
// one that ends in `Ljava/lang/String;` gives `;` and takes the default branch, which treats every
// other result as a string.
Value invoke(JNIEnv* env, jclass type, jmethodID method, char resultType, const jvalue* arguments) {
    switch (resultType) {
    case 'V': env->CallStaticVoidMethodA(type, method, arguments); return {};
    case 'Z': return env->CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
    case 'I': return env->CallStaticIntMethodA(type, method, arguments);
    default:
        const auto text = static_cast<jstring>(env->CallStaticObjectMethodA(type, method, arguments));
        // The text must not be read while an exception is pending. It is left for `callStatic` to
        // report.
        return env->ExceptionCheck() ? Value() : jni::jstring2string(env, text);
    }
}

/// Nothing when the class or the method is missing.
std::optional<Value> callStatic(JavaVM* vm, const char* className, const char* name, std::string_view signature,
                                const HostArguments& arguments) {
    const LocalFrame frame(vm);
    JNIEnv* env = frame.env;
    if (!env)
        return std::nullopt;
    const jclass type = env->FindClass(className);
    const jmethodID method = type ? env->GetStaticMethodID(type, name, signature.data()) : nullptr;
    if (dropException(env))
        return std::nullopt;

    std::vector<jvalue> values;
    for (const HostArgument& argument : arguments)
        values.push_back(std::visit(ToJava{env}, argument));
    const Value answer = invoke(env, type, method, signature.back(), values.data());
    if (!env->ExceptionCheck())
        return answer;
    log::problem(fmt::format("the host's {}.{} threw an exception", className, name));
    // Prints the stack trace, and clears the exception.
    env->ExceptionDescribe();
    // Empty but present, so that `call` does not also report the method as missing.
    return Value();
}

} // namespace

Value CToAndroidAgent::call(HostMethod method, const HostArguments& arguments) {
    const HostMethodInfo& info = describe(method);
    const std::optional<Value> answer = callStatic(vm, kHostClass, info.name, info.signature, arguments);
    if (!answer)
        log::problem(fmt::format("the host has no method {}.{}{}", kHostClass, info.name, info.signature));
    return answer.value_or(Value());
}

bool CToAndroidAgent::writePlatformLog(const std::string& level, const std::string& tag, const std::string& message) {
    // The level is itself the name of the method: `w` calls `Log.w(tag, message)`. A level without
    // such a method gives false and is not logged here.
    return callStatic(vm, kLogClass, level.c_str(), kLogSignature, {tag, message}).has_value();
}

} // namespace vork
