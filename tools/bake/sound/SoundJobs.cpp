/*
 * Runs a score through the script interpreter, parses what comes out and wraps each sound in a job
 * that synthesizes, masters and encodes it once it is called.
 */
#include "sound/SoundJobs.h"

#include "base/Error.h"
#include "script/Interpreter.h"
#include "sound/Samples.h"

namespace vork::bake {

std::vector<Job> soundJobs(const std::string& file, const Sources& sources, const Scope& globals,
                           const std::string& soundFont) {
    Interpreter interpreter(sources, globals, "sound");
    interpreter.run(file);
    std::vector<Job> jobs;
    for (const Sound& sound : within(file, [&] { return parseScore(interpreter.output()); })) {
        // Holds copies, as the job can be called after the loop's sound has gone.
        const auto make = [sound, soundFont] {
            return within(sound.path, [&] {
                return std::vector{encodeSound(master(synthesize(sound, soundFont), sound), sound.path)};
            });
        };
        jobs.push_back({file, {sound.path}, soundFont + sound.text, make});
    }
    return jobs;
}

} // namespace vork::bake
