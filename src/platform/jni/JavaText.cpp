/*
 * Converts texts between UTF-8 and the modified UTF-8 of JNI. The two differ here in characters
 * from U+10000 up, which take four bytes in one and a pair of three-byte surrogates in the other;
 * the remaining bytes are copied as they are.
 */
#include "platform/jni/JavaText.h"

#include "engine/base/Utf8.h"

namespace vork::jni {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
// Each surrogate carries ten bits of the character's offset from 0x10000, the upper ten in 0xD800
// to 0xDBFF and the lower ten in 0xDC00 to 0xDFFF.
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

/// The character at the start of `bytes`, which is `length` (3 or 4) bytes long.
char32_t decode(std::string_view bytes, int length) {
    // The mask strips the length marker from the first byte: 0x0F for three bytes, 0x07 for four.
    // F0 9F 98 80 builds up as 0, 0x1F, 0x7D8, 0x1F600.
    char32_t code = static_cast<unsigned char>(bytes[0]) & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        code = code << 6 | (bytes[i] & 0x3F);
    return code;
}

void encode(std::string& out, char32_t code, int length) {
    // The cast keeps the low byte, so 0xFF00 >> 3 leaves the marker E0 and 0xFF00 >> 4 leaves F0.
    out += static_cast<char>(0xFF00 >> length | code >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i)
        out += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

bool startsWithSurrogate(std::string_view bytes, char32_t kind) {
    // The size is checked first because `decode` reads three bytes unchecked.
    return bytes.size() >= 3 && bytes[0] == '\xED' && (decode(bytes, 3) & ~kSurrogateMask) == kind;
}

std::string splitSupplementaries(std::string_view wellFormed) {
    std::string modified;
    while (!wellFormed.empty()) {
        // Only well-formed text may come here, as the three bytes after such a first byte are
        // taken for granted.
        if (static_cast<unsigned char>(wellFormed[0]) >= 0xF0) {
            // U+1F600 has the offset 0xF600, which splits into 0x3D and 0x200 and is written as
            // D83D DE00.
            const char32_t offset = decode(wellFormed, 4) - kFirstSupplementary;
            encode(modified, kHighSurrogates | offset >> kSurrogateBits, 3);
            encode(modified, kLowSurrogates | (offset & kSurrogateMask), 3);
            wellFormed.remove_prefix(4);
        } else {
            modified += wellFormed[0];
            wellFormed.remove_prefix(1);
        }
    }
    return modified;
}

std::string joinSurrogates(std::string_view modified) {
    std::string text;
    while (!modified.empty()) {
        // A surrogate without its partner is copied byte by byte, unchanged.
        if (startsWithSurrogate(modified, kHighSurrogates) && startsWithSurrogate(modified.substr(3), kLowSurrogates)) {
            const char32_t high = decode(modified, 3) & kSurrogateMask;
            const char32_t low = decode(modified.substr(3), 3) & kSurrogateMask;
            // The offset has to be added, not merged with `|`, because its upper bits can overlap
            // 0x10000.
            encode(text, kFirstSupplementary + (high << kSurrogateBits | low), 4);
            modified.remove_prefix(6);
        } else {
            text += modified[0];
            modified.remove_prefix(1);
        }
    }
    return text;
}

} // namespace

jstring toJavaString(JNIEnv* env, std::string_view text) {
    return env->NewStringUTF(splitSupplementaries(utf8::sanitize(text)).c_str());
}

std::string jstring2string(JNIEnv* env, jstring text) {
    const char* modified = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!modified)
        return {};
    // Copied before the release, after which the VM's characters are gone.
    std::string copy = joinSurrogates(modified);
    env->ReleaseStringUTFChars(text, modified);
    return copy;
}

} // namespace vork::jni
