/*
 * Wraps a 32-bit integer in its own type whose equality, order and hash all derive from that one
 * value, so ids can key ordered and hashed containers alike.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace drav {

// Identifier of a graphics node within its element's shape; -1 marks none.
class GraphicsNodeId {
public:
    constexpr GraphicsNodeId() = default;
    constexpr explicit GraphicsNodeId(int value) : m_value(value) {}

    constexpr std::int32_t AsInt() const { return m_value; }
    // Every negative value is invalid, not just -1, yet -1 and -2 still compare unequal.
    constexpr bool IsValid() const { return m_value >= 0; }

    friend constexpr bool operator==(GraphicsNodeId a, GraphicsNodeId b) { return a.m_value == b.m_value; }
    friend constexpr bool operator!=(GraphicsNodeId a, GraphicsNodeId b) { return a.m_value != b.m_value; }
    friend constexpr bool operator<(GraphicsNodeId a, GraphicsNodeId b) { return a.m_value < b.m_value; }

private:
    std::int32_t m_value = -1;
};

}  // namespace drav

template <>
struct std::hash<drav::GraphicsNodeId> {
    std::size_t operator()(drav::GraphicsNodeId id) const noexcept {
        // Must stay consistent with operator==: equal ids have to hash alike, or unordered lookups
        // miss.
        return std::hash<std::int32_t>()(id.AsInt());
    }
};
