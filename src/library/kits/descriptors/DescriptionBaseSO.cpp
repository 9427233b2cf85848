#include "library/kits/descriptors/DescriptionBaseSO.h"

#include "engine/assets/Fields.h"

namespace MyLib {

void SerializableScriptableObject::Describe(Fields& fields) {
    MySO::Describe(fields);
    fields.Optional("_guid", _guid);
}

void DescriptionBaseSO::Describe(Fields& fields) {
    SerializableScriptableObject::Describe(fields);
    fields.Optional("description", description);
}

}  // namespace MyLib
