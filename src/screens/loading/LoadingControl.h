#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "engine/render/FastLineRenderer.h"
#include "library/events/EventChannels.h"

class SplinePath;
class Text;

// The loading scene: a pencil draws a curve while a percentage counts up, and then the drawing scene opens.
// It runs in game time, and so waits for the consent form.
class LoadingControl : public Component {
public:
    void Describe(Fields& fields) override;

    // Draws the curve in `time` seconds, then asks for the app-open ad and changes to that scene.
    void LoadScene(const std::string& id, float time);
    // For content tools: strews copies of `templatePoint` along the curve.
    void GenPoints();
    void OnValidate() {}

private:
    void OnFirstFrame() override;
    void OnFixedStep() override;
    Routine IELoadScene(std::string id, float time);
    void LoadingUntilDoneProcess();

    AssetRef<MyLib::VoidEventChannelSO> _onLoadingDone;
    // The first frame sets it, whatever content says.
    float loadingDuration = 0;
    Ref<Object> tfPencil;
    Ref<SplinePath> spline;
    Ref<FastLineRenderer> lineRenderer;
    Template templatePoint;
    Ref<Text> tmpPercent;

    LineSegment prop;
    bool StartLoading = false;
    // The curve's length, how much of it is drawn, and how much a second adds.
    float _length = 0, t = 0, speed = 0;
    // Where the line ends so far.
    Vec3 firstPoint{0};
};
