/*
 * Formats doubles as fixed-point text.
 */
#include "drav/DevService/StringUtil.h"

#include <iomanip>
#include <sstream>

namespace drav {

std::wstring StringUtil::ToWString(double value, int precision) {
    std::wostringstream stream;
    // A negative precision counts as 0, so 2.7 with -1 gives "3".
    stream << std::fixed << std::setprecision(precision < 0 ? 0 : precision) << value;
    return stream.str();
}

}  // namespace drav
