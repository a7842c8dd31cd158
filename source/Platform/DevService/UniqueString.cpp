#include "drav/DevService/UniqueString.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace drav {

const UniqueString* UniqueString::Find(const std::string& text, bool createIfMissing) {
    // Class kinds are interned from function-local statics, which other threads may initialise.
    static std::mutex mutex;
    static std::unordered_map<std::string, std::unique_ptr<UniqueString>> table;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = table.find(text);
    if (found != table.end()) {
        return found->second.get();
    }
    if (!createIfMissing) {
        return nullptr;
    }
    return table.emplace(text, std::make_unique<UniqueString>(text)).first->second.get();
}

}  // namespace drav
