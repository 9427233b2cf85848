/*
 * Shows the strings in turn, one per interval, wrapping at the end: three strings give 0, 1, 2, 0.
 * An empty list ends the routine at once.
 */
#include "screens/loading/TextAnim.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"

void TextAnim::Describe(Fields& fields) {
    fields.Required("_contents", _contents);
    fields.Required("_timeInterval", _timeInterval);
}

void TextAnim::OnCreate() { _tmp = GetObject().Require<Text>(); }

Routine TextAnim::Cycle() {
    while (!_contents.empty()) {
        _tmp->SetText(_contents[_id]);
        _id = (_id + 1) % _contents.size();
        co_await GameSeconds(_timeInterval);
    }
}
