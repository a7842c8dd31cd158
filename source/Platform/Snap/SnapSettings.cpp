#include "Snap/SnapSettings.h"

namespace drav {

const ISnapSettings* ISnapSettings::GetGlobalSnapSettings() {
    const SnapSettings* settings = SnapSettings::Instance();
    return settings->IsAvailable() ? settings : nullptr;
}

SnapSettings* SnapSettings::Instance() {
    static SnapSettings settings;
    return &settings;
}

}  // namespace drav
