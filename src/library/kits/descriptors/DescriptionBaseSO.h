#pragma once

#include <string>

#include "library/MySO.h"

namespace MyLib {

// A data asset with an identifier that content tools give it.
class SerializableScriptableObject : public MySO {
public:
    void Describe(Fields& fields) override;
    const std::string& Guid() const { return _guid; }

private:
    std::string _guid;
};

// One that also has a note for designers.
class DescriptionBaseSO : public SerializableScriptableObject {
public:
    void Describe(Fields& fields) override;

    std::string description;
};

}  // namespace MyLib
