#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "framework/pool/PoolElement.h"

// A pooled effect whose particles can be given one colour.
class ColoredParticleSystem : public PoolElement {
public:
    void Describe(Fields& fields) override { fields.Optional("splash_PSList", splash_PSList); }

    void SetColor(Color color) {
        for (const Ref<ParticleSystem>& particles : splash_PSList) particles->startColor = color;
    }

private:
    std::vector<Ref<ParticleSystem>> splash_PSList;
};
