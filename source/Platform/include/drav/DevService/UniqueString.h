#pragma once

#include <string>

namespace drav {

// An interned string: equal texts share one object for the life of the process.
class UniqueString {
public:
    // The interned string of `text`; null when it is not interned yet and `createIfMissing` is false.
    static const UniqueString* Find(const std::string& text, bool createIfMissing);

    const std::string& GetContent() const { return m_content; }
    const char* GetCharData() const { return m_content.c_str(); }

    explicit UniqueString(std::string content) : m_content(std::move(content)) {}
    UniqueString(const UniqueString&) = delete;
    UniqueString& operator=(const UniqueString&) = delete;

private:
    std::string m_content;
};

}  // namespace drav
