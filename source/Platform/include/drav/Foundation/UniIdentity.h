/*
 * Pairs a plain 16-byte GUID value with an identity type that wraps it. Equality of identities
 * comes down to comparing all sixteen bytes, and validity is simply being different from
 * InvalidUid.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace drav {

// A 128-bit globally unique identifier.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    // Parses "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"; any other text gives the all-zero GUID.
    static Guid FromString(const std::string& text);

    friend bool operator==(const Guid& a, const Guid& b) { return a.bytes == b.bytes; }
    friend bool operator!=(const Guid& a, const Guid& b) { return a.bytes != b.bytes; }
};

// GUID-based identity, used for element categories.
class UniIdentity {
public:
    static const UniIdentity InvalidUid;

    UniIdentity() = default;
    explicit UniIdentity(const Guid& guid) : m_guid(guid) {}
    // Parsing reports no error: malformed text gives the identity of the all-zero GUID, so two
    // different malformed texts compare equal.
    static UniIdentity Create(const std::string& guidText) { return UniIdentity(Guid::FromString(guidText)); }

    const Guid& GetGuid() const { return m_guid; }
    bool HasSameValue(const UniIdentity& other) const { return m_guid == other.m_guid; }
    bool IsValid() const { return !HasSameValue(InvalidUid); }

    friend bool operator==(const UniIdentity& a, const UniIdentity& b) { return a.HasSameValue(b); }
    friend bool operator!=(const UniIdentity& a, const UniIdentity& b) { return !a.HasSameValue(b); }

private:
    Guid m_guid;
};

}  // namespace drav

template <>
struct std::hash<drav::UniIdentity> {
    // Must return the same hash for identities that compare equal, or unordered containers would
    // fail to find their keys.
    std::size_t operator()(const drav::UniIdentity& uid) const noexcept;
};
