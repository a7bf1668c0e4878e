#pragma once

#include "Plan.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace vork::bake {

/// A source and the words that its error must hold.
struct BadSource {
    const char* text;
    const char* reason;
};

/// The bytes of one output of a faultless source tree.
inline std::string baked(const Sources& sources, const std::string& output) {
    const Plan plan = makePlan(sources);
    EXPECT_THAT(plan.errors, testing::IsEmpty());
    for (const Job& job : plan.jobs)
        if (const auto found = std::ranges::find(job.outputs, output); found != job.outputs.end())
            return job.make ? job.make().at(found - job.outputs.begin()) : job.recipe;
    ADD_FAILURE() << "nothing makes " << output;
    return "";
}

/// Each bad text, put at `path` beside the other sources, must fail with that path and its reason.
inline void expectErrors(const std::string& path, std::initializer_list<BadSource> cases, Sources sources = {}) {
    using namespace testing;
    for (const auto& [text, reason] : cases) {
        sources[path] = text;
        EXPECT_THAT(makePlan(sources).errors, ElementsAre(AllOf(HasSubstr(path), HasSubstr(reason)))) << text;
    }
}

} // namespace vork::bake
