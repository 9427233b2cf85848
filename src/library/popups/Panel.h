#pragma once

#include <string>

#include "engine/assets/ActionList.h"
#include "library/MyMonoBehaviour.h"
#include "library/SerializableDictionary.h"

class Canvas;
class CanvasGroup;

namespace MyLib {

// Shown and hidden through the canvas and the canvas group of its own object.
class Panel : public MyMonoBehaviour {
public:
    void Describe(Fields& fields) override;

    // Where the panel is so already, these two do nothing, and do not call back.
    virtual void Show(const Callback<>& callBack = nullptr);
    virtual void Hide(const Callback<>& callBack = nullptr);
    // The switch itself, without the bound actions.
    virtual void OnShow(const Callback<>& callBack);
    virtual void OnHide(const Callback<>& callBack);
    virtual void Show_Editor() { OnShow(nullptr); }
    virtual void Hide_Editor() { OnHide(nullptr); }

protected:
    Canvas& _canvas() const;
    CanvasGroup& _canvasGroup() const;

private:
    void SetShown(bool isShown, const Callback<>& callBack);

    ActionList _onShow, _onHide;
    bool _isShow = false, _isHide = false;
};

// Panels by the names of their types. Both lookups answer with the T on the panel's object; null for an unknown name.
class PanelDict : public SerializableDictionary<std::string, Ref<Panel>> {
public:
    // Shows that panel, and then hides the others.
    template <class T>
    T* ActivePanel(const std::string& typeName) const {
        if (ContainsKey(typeName)) ShowOnly(typeName);
        return GetPanel<T>(typeName);
    }
    template <class T>
    T* GetPanel(const std::string& typeName) const {
        return ContainsKey(typeName) ? (*this)[typeName]->GetObject().template Get<T>() : nullptr;
    }

private:
    void ShowOnly(const std::string& typeName) const;
};

}  // namespace MyLib

// In a copy of a tree, only the list is made to point at the copied panels, so the dictionary is built from it again.
template <>
struct Codec<MyLib::PanelDict> : Codec<MyLib::SerializableDictionary<std::string, Ref<MyLib::Panel>>> {
    static void Remap(MyLib::PanelDict& panels, const CopyMap& copies);
};
