#pragma once

namespace drav {

// An integer position or size, such as a screen position in pixels.
class Vector2i {
public:
    constexpr Vector2i() = default;
    constexpr Vector2i(int x, int y) : m_x(x), m_y(y) {}

    constexpr int X() const { return m_x; }
    constexpr int Y() const { return m_y; }
    void SetX(int x) { m_x = x; }
    void SetY(int y) { m_y = y; }

    constexpr bool operator==(const Vector2i& other) const { return m_x == other.m_x && m_y == other.m_y; }
    constexpr bool operator!=(const Vector2i& other) const { return !(*this == other); }

private:
    int m_x = 0;
    int m_y = 0;
};

}  // namespace drav
