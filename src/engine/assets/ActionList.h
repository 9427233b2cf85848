#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

// Calls that content binds to a moment: `["Tutorial.OnHide", "Sparkles.Activate"]`. Each names an object, then an
// action that one of its components describes, or "Activate" or "Deactivate". ".Play" is one of the own object's.
class ActionList {
public:
    void Invoke() const;

private:
    friend struct Codec<ActionList>;

    struct Binding {
        Ref<Object> target;
        std::string action;
    };
    std::vector<Binding> bindings;
};

template <>
struct Codec<ActionList> {
    static void Read(ActionList& list, const Json& json, const ReadContext& context);
    static void Remap(ActionList& list, const CopyMap& copies);
};
