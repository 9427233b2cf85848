#include "screens/loading/TextAnim.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

void TextAnim::Describe(Fields& fields) {
    fields.Required("_contents", _contents);
    fields.Required("_timeInterval", _timeInterval);
}

Routine TextAnim::Cycle() {
    if (_contents.empty()) co_return;
    const Ref<Text> text = GetObject().Require<Text>();
    for (std::size_t id = 0;; id = (id + 1) % _contents.size()) {
        text->SetText(_contents[id]);
        co_await GameSeconds(_timeInterval);
    }
}
