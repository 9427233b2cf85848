#pragma once

#include "engine/assets/Fields.h"
#include "library/MyMonoBehaviour.h"

namespace MyLib {

// Holds the parts of a button that offers an ad.
class ButtonAd : public MyMonoBehaviour {
public:
    void Describe(Fields& fields) override {
        fields.Optional("_iconAd", _iconAd);
        fields.Optional("_vfx", _vfx);
    }

private:
    Ref<Object> _iconAd, _vfx;
};

}  // namespace MyLib
