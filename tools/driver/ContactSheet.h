#pragma once

#include <string>

#include "engine/core/Component.h"

// Fills its object's rectangle with all the levels or all the skeletons of a content folder, for tools/contact-sheets.
class ContactSheet : public Component {
public:
    enum class Subject { Levels, Skeletons };

    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    // Each answers with the caption.
    std::string ShowLevel(const std::string& path, Object& cell) const;
    std::string ShowSkeleton(const std::string& path, Object& cell) const;

    Subject subject = Subject::Levels;
    std::string folder;
    int columns = 1;
    // Of the skeletons.
    std::string animation;
};
