#pragma once

#include <functional>
#include <string>

#include "engine/assets/Fields.h"

// A tree to make copies of. Content writes it as a file's path, which is read at the first use,
// or as the name of an object.
class Template {
public:
    // Fills the root of a new template from a file that is not JSON.
    using Loader = std::function<void(const std::string& path, Object& root)>;
    // Makes `loader` read the templates whose paths begin so.
    static void SetLoader(std::string folder, Loader loader);

    Template() = default;
    explicit Template(std::string path) : path(std::move(path)) {}
    Template(Object& original) : original(original) {}

    explicit operator bool() const { return !path.empty() || original; }
    // Its fields can be read, but none of a file template's hooks has run.
    Object& Root() const;
    template <class T>
    T& Require() const {
        return Root().Require<T>();
    }

private:
    friend struct Codec<Template>;
    std::string path;
    mutable Ref<Object> original;
};

// A copy of the tree, with every described field, in the original's local placement. References into the tree
// point into the copy. It is complete before its first hook runs; `prepare` may change it just before that.
Object& Instantiate(const Template& source, Object* parent = nullptr,
                    const std::function<void(Object& copy)>& prepare = nullptr);

// The same, answering with the T on the copy's root.
template <class T>
T& Instantiate(const Template& source, Object* parent = nullptr) {
    return Instantiate(source, parent).Require<T>();
}

template <>
struct Codec<Template> {
    static void Read(Template& value, const Json& json, const ReadContext& context);
    static void Remap(Template& value, const CopyMap& copies) { RemapValue(value.original, copies); }
};
