#include "library/kits/loading/BackgroundChange.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"

namespace MyLib {

void Background::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("image", image);
}

void BackgroundChange::Describe(Fields& fields) { fields.Optional("_backgrounds", _backgrounds); }

void BackgroundChange::OnFirstFrame() {
    MyMonoBehaviour::OnFirstFrame();
    CreateBackgroundDictionary();
}

void BackgroundChange::CreateBackgroundDictionary() {
    for (const Background& background : _backgrounds) {
        const bool isNew = backgroundDict.emplace(background.name, background.image).second;
        if (!isNew) throw ContentError(fmt::format("two backgrounds are named \"{}\"", background.name));
    }
}

}  // namespace MyLib
