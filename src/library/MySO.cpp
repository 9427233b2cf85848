/*
 * Lets content set an asset's name or description, both of them optional.
 */
#include "library/MySO.h"

#include "engine/assets/Fields.h"

namespace MyLib {

void MySO::Describe(Fields& fields) { fields.Optional("Name", Name); }

void DescriptionSO::Describe(Fields& fields) { fields.Optional("Description", Description); }

}  // namespace MyLib
