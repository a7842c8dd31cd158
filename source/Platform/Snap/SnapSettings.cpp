#include "Snap/SnapSettings.h"

namespace drav {

const ISnapSettings* ISnapSettings::GetGlobalSnapSettings() {
    const SnapSettings* settings = SnapSettings::Instance();
    return settings->IsAvailable() ? settings : nullptr;
}

SnapSettings* SnapSettings::Instance() {
    // Never destroyed, like the selection: objects held in statics may still restore the settings when
    // they go.
    static SnapSettings* const settings = new SnapSettings();
    return settings;
}

}  // namespace drav
