/*
 * Creates pick targets, unless the process-wide knob is off, and edits which graphics node types a
 * target enables.
 */
#include "Pick/PickTarget.h"

#include "Pick/PickKnobs.h"
#include "drav/GraphicsNode/IGraphicsNode.h"

namespace drav {

namespace {

bool g_createAvailable = true;

}  // namespace

OwnerPtr<IPickTarget> IPickTarget::Create() {
    if (!g_createAvailable) {
        return nullptr;
    }
    return MakeOwner<PickTarget>();
}

void PickKnobs::SetPickTargetCreateAvailable(bool available) {
    g_createAvailable = available;
}

// Also discards types enabled earlier, so call it before the Enable methods, which leave m_all
// unchanged.
void PickTarget::DisableAll() {
    m_all = false;
    m_enabled.clear();
}

void PickTarget::EnableCurve() {
    m_enabled.insert(GraphicsNodeType::Curve);
}

void PickTarget::EnableFace() {
    m_enabled.insert(GraphicsNodeType::BRepFace);
}

}  // namespace drav
