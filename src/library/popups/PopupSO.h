#pragma once

#include "engine/assets/Template.h"
#include "library/MySO.h"

namespace MyLib {

// Names the template of a popup for the `SharedUIManager`'s registry.
class PopupSO : public MySO {
public:
    void Describe(Fields& fields) override;
    void RenameSO() override;

    Template Popup;
};

}  // namespace MyLib
