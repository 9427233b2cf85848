#pragma once

#include <algorithm>
#include <vector>

namespace ListExtension {

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

// Takes out the first occurrence of each. `listRemove` is a copy, as it may be the list itself.
template <class T>
std::vector<T>& RemoveList(std::vector<T>& list, std::vector<T> listRemove) {
    for (const T& element : listRemove) {
        const auto found = std::ranges::find(list, element);
        if (found != list.end()) list.erase(found);
    }
    return list;
}

}  // namespace ListExtension
