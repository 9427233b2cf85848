#pragma once

#include <deque>
#include <list>

#include "engine/assets/Template.h"
#include "engine/core/Time.h"

// Hands out copies of a template, and takes back by itself those that are no longer busy.
template <class T>
class PoolPolling {
public:
    explicit PoolPolling(Template prefab) : prefab(std::move(prefab)) {}
    virtual ~PoolPolling() = default;

    // Looks for free items only at the first request of a frame, so none is handed out twice in one.
    T& Get() {
        if (std::exchange(lastCheckFrame, Time::FrameCount()) != Time::FrameCount()) CheckInUse();
        T& item = TakeFree();
        if (nodePool.empty()) nodePool.emplace_back();
        inuse.splice(inuse.end(), nodePool, nodePool.begin());
        inuse.back() = item;
        item.GetObject().SetActive(true);
        return item;
    }

    void CheckInUse() {
        for (auto next = inuse.begin(); next != inuse.end();) {
            const auto node = next++;
            if (*node && IsActive(**node)) continue;
            if (*node) (*node)->GetObject().SetActive(false);
            pool.push_back(*node);
            nodePool.splice(nodePool.end(), inuse, node);
        }
    }

protected:
    // Whether an item that was handed out is still busy.
    virtual bool IsActive(const T& item) const = 0;

private:
    // An item may have gone with the scene that it was left in.
    T& TakeFree() {
        T* item = nullptr;
        for (; !item && !pool.empty(); pool.pop_front()) item = pool.front().Get();
        return item ? *item : Instantiate<T>(prefab);
    }

    Template prefab;
    std::deque<Ref<T>> pool;
    std::list<Ref<T>> inuse, nodePool;
    int lastCheckFrame = -1;
};
