#pragma once

#include "host/Host.h"

#include <jni.h>

namespace vork {

/// The host inside a Java VM: each call goes to the static method of that name on the app's `CToAndroidUtils` class.
/// A method that is missing or throws is reported and counts as no answer. Nothing is cached, and a call leaves no
/// local reference behind, so any number of them can run inside one native method.
class CToAndroidAgent : public Host {
public:
    explicit CToAndroidAgent(JavaVM* vm) : vm(vm) {}

    Value call(HostMethod method, const HostArguments& arguments) override;
    bool writePlatformLog(const std::string& level, const std::string& tag, const std::string& message) override;

private:
    JavaVM* vm;
};

} // namespace vork
