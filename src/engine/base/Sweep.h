#pragma once

#include <memory>
#include <vector>

namespace vork {

/// Removes the entries that are done. They die only once the list is whole again, since what they own may reach
/// back into it as it goes.
template <class Entry, class IsDone>
void sweep(std::vector<std::unique_ptr<Entry>>& entries, IsDone isDone) {
    std::vector<std::unique_ptr<Entry>> done;
    for (auto& entry : entries)
        if (isDone(*entry))
            done.push_back(std::move(entry));
    if (!done.empty())
        std::erase(entries, nullptr);
}

} // namespace vork
