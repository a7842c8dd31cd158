#pragma once

#include "drav/Foundation/IObject.h"
#include "drav/Foundation/UniIdentity.h"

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

}  // namespace drav
