/*
 * Wraps a 64-bit number as a distinct id type that compares, orders and hashes by that number
 * alone, so it can key both ordered and unordered containers. The explicit constructor keeps plain
 * integers from turning into ids unnoticed.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace drav {

// Identifier of an element within its document.
class ElementId {
public:
    static const ElementId InvalidID;

    constexpr ElementId() = default;
    constexpr explicit ElementId(std::int64_t value) : m_value(value) {}

    constexpr std::int64_t AsInt64() const { return m_value; }
    // Only -1, the default value, is invalid; 0 and other negative numbers count as valid.
    constexpr bool IsValid() const { return m_value != -1; }

    friend constexpr bool operator==(ElementId a, ElementId b) { return a.m_value == b.m_value; }
    friend constexpr bool operator!=(ElementId a, ElementId b) { return a.m_value != b.m_value; }
    friend constexpr bool operator<(ElementId a, ElementId b) { return a.m_value < b.m_value; }
    friend constexpr bool operator>(ElementId a, ElementId b) { return a.m_value > b.m_value; }
    friend constexpr bool operator<=(ElementId a, ElementId b) { return a.m_value <= b.m_value; }
    friend constexpr bool operator>=(ElementId a, ElementId b) { return a.m_value >= b.m_value; }

private:
    std::int64_t m_value = -1;
};

// Defined outside the class because a constexpr object needs the complete type; inline lets every
// including source share one definition.
inline constexpr ElementId ElementId::InvalidID{-1};

static_assert(sizeof(ElementId) == 8, "an element id is an 8-byte value");

// Run-time identity of an open document; -1 marks none.
using RuntimeId = std::int32_t;
inline constexpr RuntimeId InvalidRuntimeId = -1;

}  // namespace drav

template <>
struct std::hash<drav::ElementId> {
    std::size_t operator()(drav::ElementId id) const noexcept {
        return std::hash<std::int64_t>()(id.AsInt64());
    }
};
