#pragma once

#include <string>

namespace drav {

struct DebugModeGroup {
    enum class EnDebugModeGroupType : int {};
};

// A named switch for debugging aids. Every mode registers itself by name while it exists, so that a
// developer (or a test) can find it and switch it on.
class DebugMode {
public:
    DebugMode(std::wstring name, std::wstring description, DebugModeGroup::EnDebugModeGroupType group,
              std::wstring author, std::wstring date, std::wstring extra);
    ~DebugMode();
    DebugMode(const DebugMode&) = delete;
    DebugMode& operator=(const DebugMode&) = delete;

    // The registered mode of that name, or null.
    static DebugMode* Find(const std::wstring& name);

    const std::wstring& GetName() const { return m_name; }
    const std::wstring& GetDescription() const { return m_description; }
    DebugModeGroup::EnDebugModeGroupType GetGroup() const { return m_group; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

private:
    std::wstring m_name;
    std::wstring m_description;
    DebugModeGroup::EnDebugModeGroupType m_group;
    std::wstring m_author;
    std::wstring m_date;
    std::wstring m_extra;
    bool m_enabled = false;
};

}  // namespace drav
