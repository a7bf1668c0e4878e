/*
 * Keeps animations in one map by name and hands out shared pointers, so one in use outlives its
 * replacement by add and the clearing of the map by reset.
 */
#include "engine/anim/Animation.h"

#include "engine/base/Log.h"

#include <map>

namespace vork::animations {
namespace {

std::map<std::string, std::shared_ptr<Animation>> known;

} // namespace

void add(const std::string& name, Animation animation) {
    known[name] = std::make_shared<Animation>(std::move(animation));
}

std::shared_ptr<Animation> get(const std::string& name) {
    if (const auto found = known.find(name); found != known.end())
        return found->second;
    log::problem("missing animation \"" + name + "\"");
    return nullptr;
}

void reset() {
    known.clear();
}

} // namespace vork::animations
