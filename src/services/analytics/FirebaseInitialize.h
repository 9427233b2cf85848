#pragma once

#include "engine/core/Component.h"

enum class DependencyStatus;

// Checks once a launch that the analytics SDK can run.
class FirebaseInitialize : public Component {
public:
    // Raised when it can; never, in a launch where it cannot.
    static CallbackList<>& OnInitDone();

private:
    void OnFirstFrame() override;
    void OnDependenciesChecked(DependencyStatus status);
};
