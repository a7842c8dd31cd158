#pragma once

namespace drav {

// A closed range of real values, such as the parameter range of a plane direction.
class Intervald {
public:
    constexpr Intervald() = default;
    constexpr Intervald(double min, double max) : m_min(min), m_max(max) {}
    static constexpr Intervald Create(double min, double max) { return {min, max}; }

    constexpr double GetMin() const { return m_min; }
    constexpr double GetMax() const { return m_max; }

private:
    double m_min = 0.0;
    double m_max = 0.0;
};

}  // namespace drav
