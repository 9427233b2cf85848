#pragma once

// The `Codec` of each kind of field. Include "engine/assets/Fields.h", which includes this.

template <class T>
Json WriteValue(T& value) {
    if constexpr (requires { Codec<T>::Write(value); }) return Codec<T>::Write(value);
    return {};
}

template <class T>
void RemapValue(T& value, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::Remap(value, copies); }) Codec<T>::Remap(value, copies);
}

template <class T>
Entity* TargetOf(const T&) {
    return nullptr;
}

template <class T>
Entity* TargetOf(const Ref<T>& reference) {
    return reference.Get();
}

template <class T, auto As>
struct ScalarCodec {
    static void Read(T& value, const Json& json, const ReadContext&) { value = (json.*As)(); }
    static Json Write(const T& value) { return value; }
};

template <>
struct Codec<bool> : ScalarCodec<bool, &Json::AsBool> {};
template <>
struct Codec<int> : ScalarCodec<int, &Json::AsInt> {};
template <>
struct Codec<std::int64_t> : ScalarCodec<std::int64_t, &Json::AsLong> {};
template <>
struct Codec<float> : ScalarCodec<float, &Json::AsFloat> {};
template <>
struct Codec<double> : ScalarCodec<double, &Json::AsDouble> {};
template <>
struct Codec<std::string> : ScalarCodec<std::string, &Json::AsString> {};

// [x, y], or one number for both.
void ParseValue(Vec2& value, const Json& json);
// [x, y, z]; [x, y], which leaves z alone; or one number for all three.
void ParseValue(Vec3& value, const Json& json);
// [min x, min y, max x, max y]
void ParseValue(Rect& value, const Json& json);
// "#rrggbb" or "#rrggbbaa"
void ParseValue(Color& value, const Json& json);
void ParseValue(Color32& value, const Json& json);
// A list of layer names.
void ParseValue(LayerMask& value, const Json& json);

// Any type with an overload of `ParseValue`.
template <class T>
requires requires(T& value, const Json& json) { ParseValue(value, json); }
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadContext&) { ParseValue(value, json); }
};

[[noreturn]] void ThrowUnknownMember(const std::string& name, const std::type_info& enumeration);

// A member's name or its number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadContext&) {
        const std::optional<T> member =
            json.IsString() ? EnumFromName<T>(json.AsString()) : static_cast<T>(json.AsInt());
        if (!member) ThrowUnknownMember(json.AsString(), typeid(T));
        value = *member;
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

// A record: any value with `Describe`. `BeforeSave()` and `AfterLoad()` are called where it has them.
template <class T>
requires requires(T& record, Fields& fields) { record.Describe(fields); }
struct Codec<T> {
    static void Read(T& record, const Json& json, const ReadContext& context) {
        Fields::Of(record).Read(json, context);
        if constexpr (requires { record.AfterLoad(); }) record.AfterLoad();
    }
    static Json Write(T& record) {
        if constexpr (requires { record.BeforeSave(); }) record.BeforeSave();
        return Fields::Of(record).Write();
    }
    static void Remap(T& record, const CopyMap& copies) { Fields::Of(record).Remap(copies); }
};

// A record that several holders share.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& record, const Json& json, const ReadContext& context) {
        record = std::make_shared<T>();
        Codec<T>::Read(*record, json, context);
    }
    static Json Write(std::shared_ptr<T>& record) { return record ? WriteValue(*record) : Json(); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, const ReadContext& context) {
        list.clear();
        for (const Json& item : json.AsArray()) {
            const std::string place = "item " + std::to_string(list.size());
            InContent(place, [&] { Codec<T>::Read(list.emplace_back(), item, context); });
        }
    }
    static Json Write(std::vector<T>& list) {
        Json::Array items;
        for (T& item : list) items.push_back(WriteValue(item));
        return items;
    }
    static void Remap(std::vector<T>& list, const CopyMap& copies) {
        for (T& item : list) RemapValue(item, copies);
    }
};

// The name of an object (see `ReadContext::Resolve`), or null. For a component, the name of its object.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& reference, const Json& json, const ReadContext& context) {
        if (json.IsNull()) {
            reference = nullptr;
        } else if constexpr (std::same_as<T, Object>) {
            reference = context.Resolve(json.AsString());
        } else {
            reference = context.Resolve(json.AsString()).template Require<T>();
        }
    }
    static void Remap(Ref<T>& reference, const CopyMap& copies) {
        reference = static_cast<T*>(CopyOf(copies, reference.Get()));
    }
};

// A content path, or null.
template <class T>
struct Codec<AssetRef<T>> {
    static void Read(AssetRef<T>& asset, const Json& json, const ReadContext&) {
        asset = json.IsNull() ? nullptr : Content::Load<T>(json.AsString());
    }
};
