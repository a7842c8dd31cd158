/*
 * Looks up translations by domain and text in one shared instance, and logs the domain of each
 * request until Reset.
 */
#include "drav/DevService/TranslatorManager.h"

namespace drav {

TranslatorManager* TranslatorManager::Get() {
    static TranslatorManager manager;
    return &manager;
}

std::wstring TranslatorManager::Translate(const std::wstring& domain, const std::wstring& text) {
    // Logged before the lookup, so misses and repeated requests are recorded too.
    m_requestedDomains.push_back(domain);
    auto found = m_translations.find({domain, text});
    // Text with no translation comes back unchanged.
    return found != m_translations.end() ? found->second : text;
}

void TranslatorManager::AddTranslation(const std::wstring& domain, const std::wstring& text,
                                       const std::wstring& translation) {
    // Adding the same pair again overwrites its translation.
    m_translations[{domain, text}] = translation;
}

void TranslatorManager::Reset() {
    m_translations.clear();
    m_requestedDomains.clear();
}

}  // namespace drav
