#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "screens/manager/ScreenBase.h"

class ItemPaintingLevel;

// A card for each painting picture of the catalogue. A scene that has this screen opens on it.
class ScreenPictureCards : public ScreenBase {
public:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShow() override;

private:
    void OnFirstFrame() override { OnShow(); }

    Template cardTemplate;
    Ref<Object> container;
    std::vector<Ref<ItemPaintingLevel>> cards;
};
