#pragma once

#include <memory>
#include <vector>

// Holds what would otherwise be statics, so that they end with the application. One exists at a time.
class AppSlots {
public:
    AppSlots();
    ~AppSlots();
    AppSlots(const AppSlots&) = delete;
    AppSlots& operator=(const AppSlots&) = delete;

    static bool Exist() { return current != nullptr; }

    template <class T>
    static T& Get() {
        static const std::size_t index = NewIndex();
        if (void* value = Find(index)) return *static_cast<T*>(value);
        return *static_cast<T*>(Store(index, std::make_shared<T>()));
    }

private:
    static std::size_t NewIndex();
    static void* Store(std::size_t index, std::shared_ptr<void> value);
    static void* Find(std::size_t index) {
        return current && index < current->values.size() ? current->values[index].get() : nullptr;
    }

    static inline AppSlots* current = nullptr;
    std::vector<std::shared_ptr<void>> values;
    std::vector<std::size_t> creationOrder;
};

// The running application's one T, made at its first use. Write this where you would write a mutable static.
template <class T>
T& AppSlot() {
    return AppSlots::Get<T>();
}
