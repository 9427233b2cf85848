#pragma once

#include <string>

#include "engine/core/Component.h"

// A developer's test bench: on its first frame it turns the SVG text `test` into sprites in the scene.
class TestEverything : public Component {
public:
    TestEverything();
    void Describe(Fields& fields) override;

    // One object for each fill and each stroke, with the middle of the drawing at the origin.
    static void CreateSpriteFromXml(const std::string& xml);
    // The drawing's width and height; zero, with an error in the log, for a text that is no SVG.
    static Vec2 GetRect(const std::string& xml);

private:
    void OnFirstFrame() override;

    std::string _levelName, _xml;
    // Two built-in drawings.
    std::string _cow, test;
};
