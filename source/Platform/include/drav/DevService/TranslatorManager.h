#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace drav {

// User-visible texts by translation domain. A text without a registered translation stands as it is.
class TranslatorManager {
public:
    static TranslatorManager* Get();

    std::wstring Translate(const std::wstring& domain, const std::wstring& text);

    void AddTranslation(const std::wstring& domain, const std::wstring& text,
                        const std::wstring& translation);
    // The domains of the Translate calls, in order.
    const std::vector<std::wstring>& GetRequestedDomains() const { return m_requestedDomains; }
    // Forgets translations and requests.
    void Reset();

private:
    std::map<std::pair<std::wstring, std::wstring>, std::wstring> m_translations;
    std::vector<std::wstring> m_requestedDomains;
};

}  // namespace drav
