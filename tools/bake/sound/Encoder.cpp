/*
 * Encodes samples through libsndfile into a temporary file and returns that file's bytes. The
 * encoder must be closed before the file is read back, because closing writes out what is still
 * pending.
 */
#include "base/Error.h"
#include "sound/Samples.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sndfile.h>

namespace vork::bake {
namespace {

constexpr double kCompression = 0.35; ///< 0 is the best quality
/// The Vorbis encoder keeps what it is handed on the stack.
constexpr size_t kChunk = 8192;

std::string readAll(FILE* file) {
    std::fseek(file, 0, SEEK_END);
    std::string bytes(std::ftell(file), '\0');
    std::rewind(file);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    return bytes;
}

} // namespace

std::string encodeSound(const Samples& samples, const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> scratch(std::tmpfile(), std::fclose);
    SF_INFO info{.samplerate = kSampleRate, .channels = kChannels};
    info.format = path.ends_with(".ogg") ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    // SF_FALSE leaves the descriptor open when the encoder closes, so `scratch` can still be read
    // and remains the one to close it.
    SNDFILE* encoder = scratch ? sf_open_fd(fileno(scratch.get()), SFM_WRITE, &info, SF_FALSE) : nullptr;
    if (!encoder)
        fail("cannot start the encoder: {}", sf_strerror(nullptr));
    double compression = kCompression;
    sf_command(encoder, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);

    bool complete = true;
    for (size_t done = 0; done < samples.size(); done += kChunk) {
        // The chunk size is even, so no chunk splits a left and right pair.
        const auto count = sf_count_t(std::min(kChunk, samples.size() - done));
        complete &= sf_write_float(encoder, samples.data() + done, count) == count;
    }
    // The encoder is closed even after a failed write, as sf_close comes first in the condition.
    if (sf_close(encoder) != 0 || !complete)
        fail("the encoder could not write the sound");
    return readAll(scratch.get());
}

} // namespace vork::bake
