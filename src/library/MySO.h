#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace MyLib {

// A data asset with a name that code uses as a key.
class MySO : public Asset {
public:
    void Describe(Fields& fields) override;

    // These three are for content tools. `RenameSO` derives `Name` from the asset's own content.
    virtual void Reset() {}
    virtual void RenameSO() {}
    void SaveSO(const std::string& /*name*/) {}

    std::string Name;
};

// A data asset with a note for those who edit the content.
class DescriptionSO : public Asset {
public:
    void Describe(Fields& fields) override;

protected:
    DescriptionSO() = default;

    std::string Description;
};

}  // namespace MyLib
