#pragma once

#include <string>

namespace drav {

class StringUtil {
public:
    // The number in fixed notation with `precision` digits after the point.
    static std::wstring ToWString(double value, int precision);
};

}  // namespace drav
