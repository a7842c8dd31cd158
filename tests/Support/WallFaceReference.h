/*
 * Builds a graphics node reference to one side face of a wall from the node id stored in the
 * wall's parameters.
 */
#pragma once

#include "Foundation/OwnerPtr.h"
#include "GraphicsNode/IGraphicsNodeReference.h"
#include "Model/IDocument.h"
#include "Model/Parameters.h"
#include "Structure/Wall.h"

namespace qvtest {

// A reference to the wall's side face, found as the platform finds it: through the face parameter.
inline drav::OwnerPtr<drav::IGraphicsNodeReference> WallFaceReference(const drav::IDocument* document,
                                                                      const qv::Wall& wall, bool exterior) {
    const drav::IParameterDefinition* definition =
        exterior ? drav::GetParamDef_ExteriorFaceNodeTagBuiltInParameter()
                 : drav::GetParamDef_InteriorFaceNodeTagBuiltInParameter();
    // The built-in definition is known by its uid, while the wall's parameters are looked up by
    // id, so the document's definition library translates one into the other.
    drav::UniIdentity uid;
    definition->GetUid(uid);
    drav::OwnerPtr<drav::IParameter> parameter;
    wall.GetElementParameters()->GetParameterById(
        parameter,
        drav::IParameterDefinitionLibrary::Get(document, nullptr)->GetParameterDefinitionIdByUid(uid));
    drav::ElementId wallId;
    wall.GetElementId(wallId);
    // The parameter's integer value is the face's node id; paired with the wall's element id it
    // identifies the face.
    return drav::IGraphicsNodeReference::Create(wallId, drav::GraphicsNodeId(parameter->GetValueAsInt()),
                                                drav::GraphicsNodeReferenceType::Node);
}

}  // namespace qvtest
