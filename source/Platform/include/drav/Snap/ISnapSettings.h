#pragma once

#include <vector>

namespace drav {

// The user's snap settings, one for the process.
class ISnapSettings {
public:
    // Null when the platform offers none.
    static const ISnapSettings* GetGlobalSnapSettings();
    virtual ~ISnapSettings() = default;

    // Whether the user has increment snapping on.
    virtual bool AllowsIncrementSnap() const = 0;
    // Whether increment snapping is suspended for the moment, whatever AllowsIncrementSnap says (the
    // user holds the free-cursor key, say).
    virtual bool BlocksIncrementSnap() const = 0;
    // The increments, world lengths, in no particular order.
    virtual const std::vector<double>& GetIncrementLengths() const = 0;
};

}  // namespace drav
