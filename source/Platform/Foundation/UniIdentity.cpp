/*
 * Parses the 36-character text form of a Guid into bytes and hashes an identity by its bytes for
 * unordered containers.
 */
#include "drav/Foundation/UniIdentity.h"

#include <cctype>

namespace drav {

const UniIdentity UniIdentity::InvalidUid;

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const int lower = std::tolower(static_cast<unsigned char>(c));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

}  // namespace

// Any wrong length, misplaced dash or non-hex digit gives a default-constructed Guid, never a
// partly filled one.
Guid Guid::FromString(const std::string& text) {
    static constexpr std::size_t kLength = 36;
    Guid guid;
    if (text.size() != kLength) {
        return Guid();
    }
    std::size_t byte = 0;
    for (std::size_t i = 0; i < kLength;) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') {
                return Guid();
            }
            ++i;
            continue;
        }
        // The groups between dashes have even lengths (8, 4, 4, 4, 12), so i + 1 stays inside both
        // the group and the text.
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) {
            return Guid();
        }
        // High digit first: "3f" gives 3 * 16 + 15 = 63.
        guid.bytes[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return guid;
}

}  // namespace drav

std::size_t std::hash<drav::UniIdentity>::operator()(const drav::UniIdentity& uid) const noexcept {
    // FNV-1a over the 16 bytes.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint8_t b : uid.GetGuid().bytes) {
        hash = (hash ^ b) * 1099511628211ull;
    }
    return static_cast<std::size_t>(hash);
}
