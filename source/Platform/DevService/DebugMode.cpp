/*
 * Keeps a registry of debug modes by name: construction enters a mode, destruction takes it out,
 * and Find returns a pointer the registry does not own.
 */
#include "drav/DevService/DebugMode.h"

#include <map>

namespace drav {

namespace {

std::map<std::wstring, DebugMode*>& Registry() {
    static std::map<std::wstring, DebugMode*> registry;
    return registry;
}

}  // namespace

DebugMode::DebugMode(std::wstring name, std::wstring description, DebugModeGroup::EnDebugModeGroupType group,
                     std::wstring author, std::wstring date, std::wstring extra)
    : m_name(std::move(name)),
      m_description(std::move(description)),
      m_group(group),
      m_author(std::move(author)),
      m_date(std::move(date)),
      m_extra(std::move(extra)) {
    // Keyed by m_name because name has been moved from; a later mode with the same name replaces
    // the earlier one.
    Registry()[m_name] = this;
}

DebugMode::~DebugMode() {
    auto found = Registry().find(m_name);
    // A mode that was replaced must leave its successor's entry in place.
    if (found != Registry().end() && found->second == this) {
        Registry().erase(found);
    }
}

DebugMode* DebugMode::Find(const std::wstring& name) {
    auto found = Registry().find(name);
    return found != Registry().end() ? found->second : nullptr;
}

}  // namespace drav
