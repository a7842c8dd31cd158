#pragma once

#include <string>
#include <vector>

namespace drav {

// One debug warning as it was reported.
struct DebugWarning {
    std::string file;
    int line = 0;
    std::string function;
    std::wstring message;
    std::wstring author;
    std::wstring date;
};

// Debug warnings of failed checks. They are recorded in order so that a test can read them.
class DebugMessageMgr {
public:
    static void ShowDebugWarn(const char* file, int line, const std::string& function,
                              const std::wstring& message, const std::wstring& author,
                              const std::wstring& date);

    static const std::vector<DebugWarning>& GetWarnings();
    // The messages alone, in order.
    static std::vector<std::wstring> GetWarningMessages();
    static void ClearWarnings();
};

// The qualified name of a function ("ns::Class::Function") from the compiler's full signature.
std::string QualifiedFunctionName(const char* prettyFunction);

}  // namespace drav

// Reports a failed check with the place it failed at.
#define DRAV_SHOW_DEBUG_WARN(message, author, date) \
    ::drav::DebugMessageMgr::ShowDebugWarn(         \
        __FILE__, __LINE__, ::drav::QualifiedFunctionName(__PRETTY_FUNCTION__), message, author, date)
