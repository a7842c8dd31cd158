/*
 * Decides which node types a pick may take: all of them while the flag set by default holds,
 * otherwise just those in the enabled set.
 */
#pragma once

#include <set>

#include "drav/Pick/IPickTarget.h"

namespace drav {

class PickTarget final : public IPickTarget {
    DRAV_OBJECT_KIND(PickTarget, IPickTarget)
public:
    void DisableAll() override;
    void EnableAll() override { m_all = true; }
    void EnableCurve() override;
    void EnableFace() override;
    bool IsNodeTypeEnabled(int nodeType) const override { return m_all || m_enabled.count(nodeType) != 0; }

private:
    bool m_all = true;
    std::set<int> m_enabled;
};

}  // namespace drav
