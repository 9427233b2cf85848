#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Template.h"

namespace MyLib {

class Poolable;

// Keeps the released copies of one template inactive, and hands them out again. It outlives scenes, until `Clear`.
class Pool : public std::enable_shared_from_this<Pool> {
public:
    static constexpr std::size_t InitialSize = 128;

    // Null where there is none and `create` is off.
    static std::shared_ptr<Pool> GetPoolByTemplate(const Template& source, bool create = true);
    // Null for an object that belongs to no pool.
    static std::shared_ptr<Pool> GetPoolByInstance(const Object& copy);
    // The copy no longer belongs to its pool.
    static void Remove(const Object& copy);

    // The parent of the inactive copies, which the first call makes under `parent`.
    Object& PoolHolder(Object* parent);
    void Populate(Object* parent, int count);

    // An active copy: under the holder, under a parent, at a place in the world, or both.
    Object& Reuse();
    Object& Reuse(Object* parent, bool worldPositionStays = true);
    Object& Reuse(Vec3 position, Quat rotation);
    Object& Reuse(Vec3 position, Quat rotation, Object* parent);
    // Does nothing for a copy that is released already.
    void Release(Object& copy);
    // Ends the pool. Active copies that it spares belong to no pool any more.
    void Clear(bool destroyActive);

private:
    explicit Pool(Object& source);
    Poolable& CreateInstance();
    Poolable& GetInstance();
    // Null when there is none left.
    Poolable* PopLiveInstance();

    Ref<Object> _poolHolder, _source;
    Ref<Poolable> _prototype;
    // The inactive copies, as a stack.
    std::vector<Ref<Poolable>> _instances;
    std::vector<Ref<Object>> _allInstances;
    Quat _rotation;
    Vec3 _scale;
    bool _prototypeIsNotSource = false;
};

}  // namespace MyLib
