#pragma once

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

class CanvasGroup;
class Renderer;

// The helpers that the game uses. The rest of this namespace is in "framework/toolbox/".
namespace FrameWorkUtility {

// For an error that was caught and goes no further.
void Log(const std::exception& error);
// The show and hide switch of screens and popups: the group fades, and takes or passes touches at once.
void SetActive(CanvasGroup& group, bool isActive, float fadeTime = 0);
// Sets "_Color" for this renderer alone.
void SetColor(Renderer& renderer, Color color);

// In place.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[Random::Index(left)]);
}

// Up to `count` of the elements, in a random order.
template <class T>
std::vector<T> PickRandom(std::vector<T> sequence, std::size_t count) {
    Shuffle(sequence);
    if (count < sequence.size()) sequence.erase(sequence.begin() + count, sequence.end());
    return sequence;
}

// All of the elements, in a random order.
template <class T>
[[nodiscard]] std::vector<T> Shuffle(const std::vector<T>& sequence) {
    return PickRandom(sequence, sequence.size());
}

// Throws for an empty sequence.
template <class T>
T PickRandom(const std::vector<T>& sequence) {
    if (sequence.empty()) throw std::invalid_argument("there is nothing to pick from");
    return sequence[Random::Index(sequence.size())];
}

}  // namespace FrameWorkUtility
