#pragma once

#include <map>

#include "Foundation/IObject.h"
#include "Foundation/UniIdentity.h"

namespace drav {

class IDocument;
class IFamily;

class IParameterDefinition : public IObject {
    DRAV_ROOT_OBJECT_KIND(IParameterDefinition)
public:
    virtual ~IParameterDefinition() = default;
    virtual void GetUid(UniIdentity& uid) const = 0;
};

// The built-in definitions whose integer values name a wall's exterior and interior face nodes.
const IParameterDefinition* GetParamDef_ExteriorFaceNodeTagBuiltInParameter();
const IParameterDefinition* GetParamDef_InteriorFaceNodeTagBuiltInParameter();

// The parameter definitions known to a document, each under the document's own id.
class IParameterDefinitionLibrary {
public:
    // The library of the document (or of a family of it); null without a document.
    static IParameterDefinitionLibrary* Get(const IDocument* document, const IFamily* family);
    virtual ~IParameterDefinitionLibrary() = default;
    // -1 when the document does not know that definition.
    virtual int GetParameterDefinitionIdByUid(const UniIdentity& uid) const = 0;
};

class ParameterDefinitionLibrary final : public IParameterDefinitionLibrary {
public:
    // Knows every built-in definition.
    ParameterDefinitionLibrary();
    int GetParameterDefinitionIdByUid(const UniIdentity& uid) const override;
    void RemoveDefinition(const UniIdentity& uid) { m_ids.erase(uid); }

private:
    struct UidLess {
        bool operator()(const UniIdentity& a, const UniIdentity& b) const {
            return a.GetGuid().bytes < b.GetGuid().bytes;
        }
    };
    std::map<UniIdentity, int, UidLess> m_ids;
};

}  // namespace drav
