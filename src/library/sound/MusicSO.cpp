/*
 * Adds a music type to the shared sound list, and names the asset after it.
 */
#include "library/sound/MusicSO.h"

#include "engine/assets/Fields.h"

namespace MyLib {

void MusicSO::Describe(Fields& fields) {
    SoundListSO::Describe(fields);
    fields.Optional("MusicType", MusicType);
}

void MusicSO::RenameSO() { Name = EnumName(MusicType); }

}  // namespace MyLib
