#include "library/kits/pools/Pool.h"

#include <unordered_map>

#include "engine/core/AppSlot.h"
#include "library/kits/pools/Poolable.h"

namespace MyLib {

namespace {

constexpr std::size_t TemplateCapacity = 64, InstanceCapacity = 512;

// A destroyed object's address may come back as another's, so each entry also refers to its key.
class Lookup {
public:
    explicit Lookup(std::size_t capacity) { entries.reserve(capacity); }

    void Add(const Object& key, std::shared_ptr<Pool> pool) { entries[&key] = {key, std::move(pool)}; }
    void Remove(const Object* key) { entries.erase(key); }
    std::shared_ptr<Pool> Find(const Object& key) const {
        const auto found = entries.find(&key);
        return found != entries.end() && found->second.key ? found->second.pool : nullptr;
    }

private:
    struct Entry {
        Ref<const Object> key;
        std::shared_ptr<Pool> pool;
    };
    std::unordered_map<const Object*, Entry> entries;
};

struct Lookups {
    Lookup _templateLookup{TemplateCapacity}, _instanceLookup{InstanceCapacity};
};

Lookup& TemplateLookup() { return AppSlot<Lookups>()._templateLookup; }
Lookup& InstanceLookup() { return AppSlot<Lookups>()._instanceLookup; }

Poolable& MakePrototype(Object& source) {
    Object& prototype = Instantiate(source, nullptr, [](Object& copy) {
        copy.Add<Poolable>();
        copy.SetActive(false);
    });
    prototype.KeepAcrossScenes();
    return prototype.Require<Poolable>();
}

}  // namespace

Pool::Pool(Object& source)
    : _source(source), _prototype(source.Get<Poolable>()), _rotation(source.Rotation()), _scale(source.LocalScale()) {
    _instances.reserve(InitialSize);
    _allInstances.reserve(InitialSize);
    _prototypeIsNotSource = !_prototype;
    if (_prototypeIsNotSource) _prototype = MakePrototype(source);
}

std::shared_ptr<Pool> Pool::GetPoolByTemplate(const Template& source, bool create) {
    Object& root = source.Root();
    std::shared_ptr<Pool> pool = TemplateLookup().Find(root);
    if (!pool && create) {
        pool.reset(new Pool(root));
        TemplateLookup().Add(root, pool);
    }
    return pool;
}

std::shared_ptr<Pool> Pool::GetPoolByInstance(const Object& copy) { return InstanceLookup().Find(copy); }
void Pool::Remove(const Object& copy) { InstanceLookup().Remove(&copy); }

Object& Pool::PoolHolder(Object* parent) {
    if (!_poolHolder) _poolHolder = Object::Create(_source->name + " pool", parent);
    return *_poolHolder;
}

void Pool::Populate(Object* parent, int count) {
    for (int i = 0; i < count; ++i) {
        Poolable& instance = CreateInstance();
        instance.GetObject().SetActive(false);
        instance.GetObject().SetParent(&PoolHolder(parent));
        _instances.emplace_back(instance);
    }
}

Poolable& Pool::CreateInstance() {
    Object& copy = Instantiate(_prototype->GetObject());
    InstanceLookup().Add(copy, shared_from_this());
    _allInstances.emplace_back(copy);
    return copy.Require<Poolable>();
}

Poolable* Pool::PopLiveInstance() {
    while (!_instances.empty()) {
        Poolable* instance = _instances.back().Get();
        _instances.pop_back();
        if (instance && !instance->GetObject().IsDoomed()) return instance;
    }
    return nullptr;
}

Poolable& Pool::GetInstance() {
    Poolable* spare = PopLiveInstance();
    if (spare) spare->OnReuse();
    Poolable& instance = spare ? *spare : CreateInstance();
    instance.GetObject().SetActive(true);
    return instance;
}

Object& Pool::Reuse() { return Reuse(_poolHolder.Get()); }

Object& Pool::Reuse(Object* parent, bool worldPositionStays) {
    Object& copy = GetInstance().GetObject();
    copy.SetParent(parent, worldPositionStays ? Keep::World : Keep::Local);
    return copy;
}

Object& Pool::Reuse(Vec3 position, Quat rotation) {
    Object& copy = GetInstance().GetObject();
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    return copy;
}

Object& Pool::Reuse(Vec3 position, Quat rotation, Object* parent) {
    Object& copy = Reuse(position, rotation);
    copy.SetParent(parent);
    return copy;
}

void Pool::Release(Object& copy) {
    Poolable& instance = copy.Require<Poolable>();
    if (!copy.IsActiveSelf() && std::ranges::count(_instances, Ref(instance)) > 0) return;
    instance.OnRelease();
    copy.SetActive(false);
    copy.SetParent(_poolHolder.Get());
    copy.SetRotation(_rotation);
    copy.SetLocalScale(_scale);
    _instances.emplace_back(instance);
}

void Pool::Clear(bool destroyActive) {
    const auto self = shared_from_this();  // The lookups may be its only owners.
    TemplateLookup().Remove(_source.Get());
    for (const Ref<Object>& copy : std::exchange(_allInstances, {})) {
        if (!copy) continue;
        Remove(*copy);
        if (destroyActive || !copy->IsActiveSelf()) copy->Destroy();
    }
    if (_prototypeIsNotSource && _prototype) _prototype->GetObject().Destroy();
    _source = nullptr;
    _prototype = nullptr;
    _instances.clear();
}

}  // namespace MyLib
