#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

class Fields;

// Content that is not in the tree and is shared by all who use it: a sprite, a clip, a catalogue.
// A type with `static std::shared_ptr<T> Load(const std::string& path)` reads its own files;
// any other is a JSON file of its fields, with "type" naming it.
class Asset : public Entity {
public:
    virtual void Describe(Fields&) {}

    // The content path that it was loaded from; empty for one made in code.
    std::string Path() const override { return path; }
    // The file's name without folder and extension.
    std::string FileName() const;

private:
    friend class Content;
    std::string path;
};

// Shares an asset, and throws when used empty. Content writes it as the asset's path.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> AssetRef(std::shared_ptr<U> asset) : asset(std::move(asset)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) AssetRef(const AssetRef<U>& other)
        : asset(other.Shared()) {}

    explicit operator bool() const { return asset != nullptr; }
    T* Get() const { return asset.get(); }
    const std::shared_ptr<T>& Shared() const { return asset; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!asset) ThrowEmptyReference(typeid(T));
        return *asset;
    }
    bool operator==(const AssetRef&) const = default;

private:
    std::shared_ptr<T> asset;
};

template <class T, class... Args>
AssetRef<T> MakeAsset(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}
