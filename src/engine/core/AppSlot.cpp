#include "engine/core/AppSlot.h"

#include <stdexcept>

AppSlots::AppSlots() {
    if (current) throw std::logic_error("an application is running already");
    current = this;
}

AppSlots::~AppSlots() {
    // A destructor may ask for a slot that is gone; it is made again and joins the queue.
    while (!creationOrder.empty()) {
        const std::shared_ptr<void> last = std::move(values[creationOrder.back()]);
        creationOrder.pop_back();
    }
    current = nullptr;
}

std::size_t AppSlots::NewIndex() {
    static std::size_t count = 0;
    return count++;
}

void* AppSlots::Store(std::size_t index, std::shared_ptr<void> value) {
    if (!current) throw std::logic_error("no application is running");
    if (current->values.size() <= index) current->values.resize(index + 1);
    current->creationOrder.push_back(index);
    return (current->values[index] = std::move(value)).get();
}
