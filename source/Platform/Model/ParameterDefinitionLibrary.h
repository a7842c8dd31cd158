/*
 * Maps the unique ids of parameter definitions to the integer ids used by one document.
 */
#pragma once

#include <map>

#include "drav/Model/Parameters.h"

namespace drav {

class ParameterDefinitionLibrary final : public IParameterDefinitionLibrary {
public:
    // Knows every built-in definition.
    ParameterDefinitionLibrary();
    int GetParameterDefinitionIdByUid(const UniIdentity& uid) const override;
    void RemoveDefinition(const UniIdentity& uid) { m_ids.erase(uid); }

private:
    // Orders by the GUID's bytes, which gives the map a consistent order; the order itself carries
    // no meaning.
    struct UidLess {
        bool operator()(const UniIdentity& a, const UniIdentity& b) const {
            return a.GetGuid().bytes < b.GetGuid().bytes;
        }
    };
    std::map<UniIdentity, int, UidLess> m_ids;
};

}  // namespace drav
