#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "library/MyMonoBehaviour.h"

namespace MyLib {

struct Background {
    void Describe(Fields& fields);

    std::string name;
    AssetRef<Sprite> image;
};

// A table of background sprites by name, filled on the first frame.
class BackgroundChange : public MyMonoBehaviour {
public:
    void Describe(Fields& fields) override;

    // Throws at a name that is taken.
    virtual void CreateBackgroundDictionary();
    virtual void ChangeBackground(const std::string& /*backgroundName*/) {}

    std::map<std::string, AssetRef<Sprite>> backgroundDict;

protected:
    void OnFirstFrame() override;

private:
    std::vector<Background> _backgrounds;
};

}  // namespace MyLib
