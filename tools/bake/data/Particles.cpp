/*
 * Turns each particle entry into a job for an XML file. An entry is interpolated, inherit lays it
 * over the earlier entry that its "like" names, and writeParticles checks and prints the result.
 * The merged tables gather in known, so "like" can only reach entries already walked, and a chain
 * of them carries inherited attributes along.
 */
#include "data/Particles.h"

#include "base/Error.h"
#include "script/Colour.h"
#include "script/Expression.h"

namespace vork::bake {
namespace {

Table inherit(Table own, const Table& earlier) {
    // Taken out rather than read, so that "like" gets neither into the merged table nor before
    // allowOnly.
    const Value like = own.take("like");
    Table attributes = like.isNull() ? Table() : earlier.at(like.text()).table();
    for (const auto& [name, value] : own)
        attributes.set(name, value);
    return attributes;
}

std::string writeParticles(const Table& attributes) {
    attributes.allowOnly("picture additive count duration life spread angle speed gravity drag startSize endSize spin "
                         "startColor endColor");
    if (attributes.at("picture").text().empty() || attributes.at("count").number() < 1)
        fail("a particle list needs a picture and a count");
    std::string xml = "<particles";
    for (const auto& [name, value] : attributes)
        xml += fmt::format(" {}=\"{}\"", name,
                           name.ends_with("Color") ? Colour::parse(value.text()).text() : value.print());
    return xml + "/>\n";
}

} // namespace

std::vector<Job> particleJobs(const std::string& source, const Table& entries, const Scope& globals) {
    Table known;
    std::vector<Job> jobs;
    for (const auto& [path, entry] : entries) {
        within(path, [&] {
            const Table attributes = inherit(interpolate(entry, globals).table(), known);
            known.set(path, attributes);
            jobs.push_back(readyFile(source, path, writeParticles(attributes)));
        });
    }
    return jobs;
}

} // namespace vork::bake
