#pragma once

namespace drav {

// Fault knobs of picking, for the process; tests that switch one off switch it on again.
class PickKnobs {
public:
    // While off, IPicker::PickByRectangle answers null.
    static void SetPickAvailable(bool available);
    // While off, IPickTarget::Create answers an empty target.
    static void SetPickTargetCreateAvailable(bool available);
};

}  // namespace drav
