#pragma once

#include <utility>
#include <vector>

#include "drav/Snap/ISnapSettings.h"

namespace drav {

// The in-memory global snap settings. Tests that change them call RestoreDefaults afterwards.
class SnapSettings final : public ISnapSettings {
public:
    static SnapSettings* Instance();

    bool AllowsIncrementSnap() const override { return m_allowsIncrementSnap; }
    bool BlocksIncrementSnap() const override { return m_blocksIncrementSnap; }
    const std::vector<double>& GetIncrementLengths() const override { return m_incrementLengths; }

    void SetAllowsIncrementSnap(bool allows) { m_allowsIncrementSnap = allows; }
    void SetBlocksIncrementSnap(bool blocks) { m_blocksIncrementSnap = blocks; }
    void SetIncrementLengths(std::vector<double> lengths) { m_incrementLengths = std::move(lengths); }
    // Fault knob: while off, ISnapSettings::GetGlobalSnapSettings answers null.
    void SetAvailable(bool available) { m_available = available; }
    bool IsAvailable() const { return m_available; }

    // Available; increment snapping allowed, not blocked, in steps of 10, 50, 100, 500 and 1000 mm.
    void RestoreDefaults() { *this = SnapSettings(); }

private:
    SnapSettings() = default;

    bool m_allowsIncrementSnap = true;
    bool m_blocksIncrementSnap = false;
    std::vector<double> m_incrementLengths{10.0, 50.0, 100.0, 500.0, 1000.0};
    bool m_available = true;
};

}  // namespace drav
