#include "app/SaveNotice.h"

#include "engine/assets/Fields.h"
#include "engine/storage/Storage.h"

void SaveNotice::Describe(Fields& fields) {
    fields.Required("message", message);
    fields.Optional("duration", duration);
}

Routine SaveNotice::Watch() {
    for (;;) {
        co_await Until([] { return !Storage::IsSaving(); });
        message->SetActive(true);
        co_await RealSeconds(duration);
        message->SetActive(false);
        co_await Until([] { return Storage::IsSaving(); });
    }
}
