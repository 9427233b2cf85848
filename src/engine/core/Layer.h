#pragma once

#include <cstdint>
#include <initializer_list>

// What kind of thing an object is, for queries that look at some objects only.
enum class Layer { Default = 0, UI = 5, PictureArea = 6, Level = 7, StageSlot = 8 };

// A set of layers. Content writes it as a list of their names.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) Add(layer);
    }
    static constexpr LayerMask All() {
        LayerMask mask;
        mask.bits = ~0u;
        return mask;
    }

    constexpr void Add(Layer layer) { bits |= Bit(layer); }
    constexpr bool Has(Layer layer) const { return (bits & Bit(layer)) != 0; }

private:
    static constexpr std::uint32_t Bit(Layer layer) { return 1u << (static_cast<unsigned>(layer) % 32); }
    std::uint32_t bits = 0;
};
