/*
 * Moves an object to another parent without shifting its local position, and clears an object's
 * children, by way of the pool where they belong to it.
 */
#include "framework/utility/GameobjectExtension.h"

#include "framework/pool/PoolManager.h"

namespace GameobjectExtension {

Object& SetParent(Object& object, Object* parent) {
    // Read before the move, which may change it.
    const Vec3 position = object.LocalPosition();
    object.SetParent(parent, Keep::Local);
    // Under another rectangle, the same anchored position may be another local one.
    object.SetLocalPosition(position);
    return object;
}

void DestroyAllChild(const Object& object) {
    for (Object* child : object.Children()) child->Destroy();
}

void DespawnAllChild(const Object& object) {
    for (Object* child : object.Children()) {
        // A `PoolElement` on the child decides whether it goes back to the pool.
        if (child->Get<PoolElement>()) {
            PoolManager::Instance().DespawnObject(child);
        } else {
            child->Destroy();
        }
    }
}

}  // namespace GameobjectExtension
