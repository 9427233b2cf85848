/*
 * Binds "Object.Action" texts to objects when content is read, and calls the actions later.
 * Reading checks that each action exists but keeps only its name; Invoke looks it up again through
 * FindAction.
 */
#include "engine/assets/ActionList.h"

namespace {

// The two built-in names come before the components' own, and among components the first with the
// action wins. Null when there is none, which Read turns into an error.
Callback<> FindAction(Object& target, const std::string& name) {
    if (name == "Activate") return {&target, [&target] { target.SetActive(true); }};
    if (name == "Deactivate") return {&target, [&target] { target.SetActive(false); }};
    for (const auto& component : target.Components()) {
        if (Callback<> action = Fields::Of(*component).FindAction(name)) return action;
    }
    return nullptr;
}

}  // namespace

void ActionList::Invoke() const {
    // Every action is looked up before the first one runs; bindings whose target is null are
    // skipped.
    CallbackList<> calls;
    for (const Binding& binding : bindings) {
        if (binding.target) calls.Add(FindAction(*binding.target, binding.action));
    }
    calls.Raise();
}

void Codec<ActionList>::Read(ActionList& list, const Json& json, const ReadContext& context) {
    list.bindings.clear();
    for (const Json& item : json.AsArray()) {
        const std::string& text = item.AsString();
        // Split at the last dot: "Panel/Close.Play" gives "Panel/Close" and "Play". A leading dot
        // stands for the own object.
        const std::size_t dot = text.rfind('.');
        if (dot == std::string::npos) throw ContentError("expected \"Object.Action\", found " + item.Dump());
        Object& target = context.Resolve(dot == 0 ? "." : text.substr(0, dot));
        const std::string action = text.substr(dot + 1);
        if (!FindAction(target, action)) throw ContentError(target.name + " has no action " + action);
        list.bindings.push_back({target, action});
    }
}

void Codec<ActionList>::Remap(ActionList& list, const CopyMap& copies) {
    for (auto& binding : list.bindings) RemapValue(binding.target, copies);
}
