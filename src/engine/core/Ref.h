#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

// Anything that a `Ref` can point at, and so anything that can own a tween, a delayed call or a listener.
class Entity {
public:
    Entity() = default;
    virtual ~Entity() { Expire(); }
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // False once destroyed. An object's memory stays until the frame ends, so code that destroyed it may still ask.
    bool IsAlive() const { return *life != nullptr; }
    // Where it is, for the log.
    virtual std::string Path() const;

protected:
    void Expire() { *life = nullptr; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<Entity*> life = std::make_shared<Entity*>(this);
};

[[noreturn]] void ThrowEmptyReference(const std::type_info& type);

// Points at an entity without owning it. It turns empty when its target is destroyed, and throws when used empty.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life(target ? static_cast<const Entity*>(target)->life : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return life && *life; }
    T* Get() const { return life ? static_cast<T*>(*life) : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowEmptyReference(typeid(T));
        return *Get();
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    std::shared_ptr<Entity*> life;
};
