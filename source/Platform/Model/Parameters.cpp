/*
 * Provides the two built-in parameter definitions and the per-document library that assigns them
 * integer ids. The definitions are function-local statics, created on first use, so the library's
 * constructor can fetch them whenever it runs. Callers get a document's library through Get and
 * look up an id by the definition's unique id.
 */
#include "drav/Model/Parameters.h"

#include "Model/Document.h"
#include "Model/ParameterDefinitionLibrary.h"

namespace drav {

namespace {

class BuiltInParameterDefinition final : public IParameterDefinition {
    DRAV_OBJECT_KIND(BuiltInParameterDefinition, IParameterDefinition)
public:
    explicit BuiltInParameterDefinition(const char* guid) : m_uid(UniIdentity::Create(guid)) {}
    void GetUid(UniIdentity& uid) const override { uid = m_uid; }

private:
    UniIdentity m_uid;
};

const BuiltInParameterDefinition& ExteriorFaceNodeTag() {
    static const BuiltInParameterDefinition definition("3c1f5e2a-7d4b-4e0f-9a61-5b2c8d9e0f11");
    return definition;
}

const BuiltInParameterDefinition& InteriorFaceNodeTag() {
    static const BuiltInParameterDefinition definition("3c1f5e2a-7d4b-4e0f-9a61-5b2c8d9e0f12");
    return definition;
}

}  // namespace

const IParameterDefinition* GetParamDef_ExteriorFaceNodeTagBuiltInParameter() {
    return &ExteriorFaceNodeTag();
}

const IParameterDefinition* GetParamDef_InteriorFaceNodeTagBuiltInParameter() {
    return &InteriorFaceNodeTag();
}

// The family is ignored: each family of a document gets that document's library.
IParameterDefinitionLibrary* IParameterDefinitionLibrary::Get(const IDocument* document, const IFamily*) {
    const Document* concrete = QueryAs<Document>(document);
    return concrete != nullptr ? &concrete->GetParameterDefinitionLibrary() : nullptr;
}

ParameterDefinitionLibrary::ParameterDefinitionLibrary() {
    // Document ids differ from anything a caller could guess, so that callers must ask the library.
    int nextId = 1001;
    // Ids follow the order of this list: the exterior tag gets 1001 and the interior tag 1002.
    // Inserting a definition before them would shift their ids.
    for (const IParameterDefinition* definition : {GetParamDef_ExteriorFaceNodeTagBuiltInParameter(),
                                                   GetParamDef_InteriorFaceNodeTagBuiltInParameter()}) {
        UniIdentity uid;
        definition->GetUid(uid);
        m_ids[uid] = nextId++;
    }
}

// Uses find rather than the map's operator[], which would add an entry for an unknown definition.
int ParameterDefinitionLibrary::GetParameterDefinitionIdByUid(const UniIdentity& uid) const {
    auto found = m_ids.find(uid);
    return found != m_ids.end() ? found->second : -1;
}

}  // namespace drav
