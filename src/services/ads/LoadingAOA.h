#pragma once

#include "engine/core/Component.h"

class Image;

// The loading overlay, which is this component's own object. Its bar runs in real time.
class LoadingAOA : public Component {
public:
    void Describe(Fields& fields) override;

    // Fills the bar from empty. `isShowMrec` changes nothing.
    void ShowLoading(bool isShowMrec, float timeLoading);
    // Fills what is left of the bar.
    void ForceLoadingDone(float timeLoading);
    void HideLoading();

private:
    Ref<Image> _imgFill;
};
