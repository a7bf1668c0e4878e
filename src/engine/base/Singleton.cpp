#include "engine/base/Singleton.h"

#include <vector>

namespace vork {
namespace {

std::vector<std::shared_ptr<void>>& instances() {
    static std::vector<std::shared_ptr<void>> all;
    return all;
}

} // namespace

void detail::adoptSingleton(std::shared_ptr<void> instance) {
    instances().push_back(std::move(instance));
}

void resetSingletons() {
    while (!instances().empty()) {
        // Out of the list before it dies: its destructor may bring another singleton back.
        const auto youngest = std::move(instances().back());
        instances().pop_back();
    }
}

} // namespace vork
