#include "library/kits/records/Sound.h"

#include "engine/assets/Fields.h"

namespace MyLib::Kits {

void Sound::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("audioClip", audioClip);
    fields.Optional("volume", volume);
    fields.Optional("loop", loop);
    fields.Optional("audioSource", audioSource);
}

}  // namespace MyLib::Kits
