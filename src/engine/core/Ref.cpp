/*
 * Supplies the default entity path, its dynamic type's name, and the empty-reference error.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Names.h"

std::string Entity::Path() const { return TypeName(typeid(*this)); }

void ThrowEmptyReference(const std::type_info& type) {
    throw std::runtime_error("an empty reference to " + TypeName(type) + " was used");
}
