#include "app/SaveNotice.h"

#include "engine/assets/Fields.h"
#include "engine/storage/Storage.h"

void SaveNotice::Describe(Fields& fields) { fields.Required("message", message); }

Routine SaveNotice::Watch() {
    for (;;) {
        co_await Until([] { return !Storage::IsSaving(); });
        message->SetActive(true);
        co_await Until(Storage::IsSaving);
        message->SetActive(false);
    }
}
