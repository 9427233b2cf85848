#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Names.h"

// How JSON is being read.
struct ReadContext {
    // The object whose component is being read; names of other objects are looked up from here.
    Object* object = nullptr;
    // A saved record may have members that we do not know and lack some that we do. Content may not.
    bool isSavedRecord = false;

    // "." is the object itself. A name is searched for below the object, then below each of its ancestors in turn;
    // in "Panel/Close" each further name is searched for below the one before.
    Object& Resolve(std::string_view reference) const;
};

// While a tree is copied: the copy of each object and component in it.
class CopyMap;
Entity* CopyOf(const CopyMap& copies, Entity* original);

// How a type is kept as JSON. `Read(T&, const Json&, const ReadContext&)` is a must; `Json Write(T&)` is for saved
// records, and `Remap(T&, const CopyMap&)` for types that refer to objects.
template <class T>
struct Codec;

// The list in which a component, an asset or a record names its parts, in `void Describe(Fields&)`.
// It serves loading, copying, saving and the driver. Names must be literals.
class Fields {
public:
    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    template <class T>
    void Required(std::string_view name, T& value) {
        fields.push_back({name, &value, &TypeOf<T>, true});
    }
    template <class T>
    void Optional(std::string_view name, T& value) {
        fields.push_back({name, &value, &TypeOf<T>, false});
    }
    // An operation that an `ActionList` in content may call.
    void Action(std::string_view name, Callback<> action) { actions.emplace_back(name, std::move(action)); }
    // An event that can be found by its name.
    template <class... Args>
    void Event(std::string_view name, CallbackList<Args...>& event) {
        events.push_back({name, &event, &typeid(event)});
    }

    void Read(const Json& json, const ReadContext& context, std::string_view ignoredKey = {}) const;
    Json Write() const;
    // From the fields of another value of the same type.
    void CopyFrom(const Fields& source) const;
    void Remap(const CopyMap& copies) const;

    // Every field's name, with the object or component that it refers to, if any.
    std::vector<std::pair<std::string_view, Entity*>> References() const;
    Callback<> FindAction(std::string_view name) const;
    // Throws when there is no such event, or it has other arguments.
    template <class... Args>
    CallbackList<Args...>& FindEvent(std::string_view name) const {
        return *static_cast<CallbackList<Args...>*>(FindEvent(name, typeid(CallbackList<Args...>)));
    }

private:
    struct FieldType {
        void (*read)(void* value, const Json& json, const ReadContext& context);
        Json (*write)(void* value);
        void (*assign)(void* value, const void* source);
        void (*remap)(void* value, const CopyMap& copies);
        Entity* (*target)(const void* value);
    };
    struct Field {
        std::string_view name;
        void* value;
        const FieldType* type;
        bool isRequired;
    };
    struct NamedEvent {
        std::string_view name;
        void* list;
        const std::type_info* type;
    };

    template <class T>
    static const FieldType TypeOf;

    const Field* Find(std::string_view name) const;
    void* FindEvent(std::string_view name, const std::type_info& type) const;

    std::vector<Field> fields;
    std::vector<std::pair<std::string_view, Callback<>>> actions;
    std::vector<NamedEvent> events;
};

#include "engine/assets/Codecs.h"

template <class T>
const Fields::FieldType Fields::TypeOf = {
    [](void* value, const Json& json, const ReadContext& context) {
        Codec<T>::Read(*static_cast<T*>(value), json, context);
    },
    [](void* value) { return WriteValue(*static_cast<T*>(value)); },
    [](void* value, const void* source) { *static_cast<T*>(value) = *static_cast<const T*>(source); },
    [](void* value, const CopyMap& copies) { RemapValue(*static_cast<T*>(value), copies); },
    [](const void* value) { return TargetOf(*static_cast<const T*>(value)); },
};

// A saved record as compact JSON: its fields in the order described, enumerations as numbers.
template <class T>
std::string ToJson(T& record) {
    return Codec<T>::Write(record).Dump();
}

// Reads a saved record, or a list of plain values. Unknown members are skipped and absent ones keep their defaults.
template <class T>
T FromJson(std::string_view text) {
    T record{};
    Codec<T>::Read(record, Json::Parse(text), ReadContext{.isSavedRecord = true});
    return record;
}
