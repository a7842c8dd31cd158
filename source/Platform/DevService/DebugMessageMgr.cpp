#include "DevService/DebugMessageMgr.h"

#include <cstring>

namespace drav {

namespace {

// Never destroyed, so that checks failing in other libraries' static destructors can still report.
std::vector<DebugWarning>& Warnings() {
    static std::vector<DebugWarning>* const warnings = new std::vector<DebugWarning>();
    return *warnings;
}

}  // namespace

void DebugMessageMgr::ShowDebugWarn(const char* file, int line, const std::string& function,
                                    const std::wstring& message, const std::wstring& author,
                                    const std::wstring& date) {
    Warnings().push_back(DebugWarning{file != nullptr ? file : "", line, function, message, author, date});
}

const std::vector<DebugWarning>& DebugMessageMgr::GetWarnings() {
    return Warnings();
}

std::vector<std::wstring> DebugMessageMgr::GetWarningMessages() {
    std::vector<std::wstring> messages;
    messages.reserve(Warnings().size());
    for (const DebugWarning& warning : Warnings()) {
        messages.push_back(warning.message);
    }
    return messages;
}

void DebugMessageMgr::ClearWarnings() {
    Warnings().clear();
}

std::string QualifiedFunctionName(const char* prettyFunction) {
    // "bool qv::A::F(int) const": the name ends at the parameter list's parenthesis, found at bracket
    // depth 0 (template arguments may hold parentheses), and starts after the last space before it.
    // Clang spells an anonymous namespace "(anonymous namespace)", g++ "{anonymous}": one spelling for both,
    // without the parentheses and the space that would end the name early.
    std::string signature = prettyFunction != nullptr ? prettyFunction : "";
    static const std::string clangAnonymous = "(anonymous namespace)";
    for (std::size_t at = signature.find(clangAnonymous); at != std::string::npos;
         at = signature.find(clangAnonymous, at)) {
        signature.replace(at, clangAnonymous.size(), "{anonymous}");
    }
    int depth = 0;
    std::size_t end = signature.size();
    for (std::size_t i = 0; i < signature.size(); ++i) {
        const char c = signature[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (c == '(' && depth == 0) {
            end = i;
            break;
        }
    }
    std::size_t begin = signature.rfind(' ', end);
    begin = begin == std::string::npos ? 0 : begin + 1;
    return signature.substr(begin, end - begin);
}

}  // namespace drav
