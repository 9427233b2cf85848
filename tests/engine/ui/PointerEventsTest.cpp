/*
 * Plays pointer input on canvases built from JSON and records, as strings in a shared trace, which
 * listeners and handlers were called and in what order. Buttons are watched by name, while a Token
 * reports each event it gets, even when its listener removes it in the middle. Taking the trace
 * also empties it, so every check sees only what happened since the last one. Toggles, sliders and
 * a canvas seen by a camera are tested with the same input.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/UiTest.h"

using testing::ElementsAre;

namespace {

// Follows the pointer while it is dragged, and reports its events by name.
class Token : public Component, public HoverHandler, public PressHandler, public DragHandler, public DropHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrop(const PointerEvent&) override { Note("drop"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    // The pointer's place is turned into the parent's coordinates, in which the anchored position
    // is set. The event is reported last, because the listener may destroy this object and nothing
    // may touch it afterwards.
    void OnDrag(const PointerEvent& event) override {
        GetObject().SetAnchoredPosition(Ui::ScreenToLocal(*GetObject().Parent(), event.position));
        Note("drag");
    }

    // Has to be set before the first event arrives: calling an empty std::function throws.
    std::function<void(const std::string&)> onEvent;

private:
    void Note(const std::string& event) const { onEvent(event); }
};

class PointerEventsTest : public UiTest {
protected:
    Button& Watch(const std::string& name) {
        Button& button = FindObject(name).Require<Button>();
        // The name is copied into the listener, which is called long after this method has
        // returned.
        button.onClick.Add(&owner, [this, name] { trace.push_back(name); });
        return button;
    }
    std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

    void DragAToken(const std::function<void(Object&, const std::string&)>& onEvent) {
        Object& canvas = PlaceCanvas(R"({"name": "Token", "size": 100})");
        Object& object = canvas.Child(0);
        // The listener refers to this method's own variables, so the canvas is destroyed below
        // before they go out of scope.
        object.Add<Token>().onEvent = [&](const std::string& event) { onEvent(object, event); };
        Press(At(0, 0));
        MoveTo(At(10, 0));
        MoveTo(At(300, 0));
        RunFrames(3);
        MoveTo(At(300, 400));
        Release();
        canvas.DestroyNow();
    }

    std::vector<std::string> trace;
};

}  // namespace

TEST_F(PointerEventsTest, AClickIsAPressAndAReleaseOnOneButton) {
    PlaceCanvas(R"({"name": "A", "template": "templates/ui/round-button.json"},
                   {"name": "B", "size": 100, "position": [300, 0], "components": {"Button": {}}})");
    const Button& button = Watch("A");
    Watch("B");

    Press(Middle("A"));
    RunSeconds(0.2);
    EXPECT_LT(button.PressScale(), 0.95f);
    // The shrinking of a pressed button is kept apart from its object's own scale, which others
    // may be using.
    EXPECT_EQ(button.GetObject().LocalScale(), Vec3(1));
    // Pressed on A and released on B, this must count as a click on neither.
    MoveTo(Middle("B"));
    Release();
    RunSeconds(0.5);
    EXPECT_EQ(button.PressScale(), 1);
    EXPECT_THAT(TakeTrace(), ElementsAre());

    // The round button ends between 69 and 71 from its middle. The first tap hits it, the second
    // passes beside it and the third hits B, hence one "A" and one "B".
    for (const Vec2 place : {At(69, 0), At(71, 0), Middle("B")}) Tap(place);
    EXPECT_THAT(TakeTrace(), ElementsAre("A", "B"));
}

TEST_F(PointerEventsTest, WhatLiesInFrontDecidesWhoIsHit) {
    struct Case {
        std::string around, button;
        std::vector<std::string> clicked;
    };
    // Each case gives the fields of Front's parent, those of Front's button, and who is clicked. A
    // button or group that is not interactable still blocks Back. A disabled button lets the press
    // through, unless an image with raycastTarget around it catches it. Whatever is transparent,
    // sorted below, switched off or scaled to nothing does not block. The clip covers only x from
    // 20 to 40, so the tap at 0 misses Front.
    const std::vector<Case> cases = {
        {R"("components": {})", "", {"Front"}},
        {R"("components": {})", R"("interactable": false)", {}},
        {R"("components": {})", R"("enabled": false)", {"Back"}},
        {R"("components": {"Image": {"raycastTarget": true}}, "size": 50)", R"("enabled": false)", {}},
        {R"("components": {"CanvasGroup": {"interactable": false}})", "", {}},
        {R"("components": {"CanvasGroup": {"blocksRaycasts": false}})", "", {"Back"}},
        {R"("components": {"CanvasGroup": {"alpha": 0}})", "", {"Back"}},
        {R"("components": {"Canvas": {"sortingOrder": -1}})", "", {"Back"}},
        {R"("components": {"Canvas": {"enabled": false}})", "", {"Back"}},
        {R"("components": {"RectClip": {}}, "size": 20, "position": [30, 0])", "", {"Back"}},
        {R"("scale": 0)", "", {"Back"}},
    };
    for (const Case& c : cases) {
        Object& canvas = PlaceCanvas(R"({"name": "Back", "size": 100, "components": {"Button": {}}}, {)" + c.around +
                                     R"(, "children": [{"name": "Front", "size": 100,
                                     "components": {"Image": {}, "Button": {)" +
                                     c.button + "}}}]}");
        Watch("Back");
        Watch("Front");
        Tap(At(0, 0));
        EXPECT_EQ(TakeTrace(), c.clicked) << c.around << c.button;
        // Otherwise the buttons of this case would lie under the next tap as well.
        canvas.DestroyNow();
    }
}

TEST_F(PointerEventsTest, ADraggedObjectThatFollowsThePointerGetsItsOwnDrop) {
    DragAToken([this](Object&, const std::string& event) { trace.push_back(event); });
    // The token stays under the pointer and is a drop target itself, so it receives the drop of
    // its own drag, after "up" and before "end".
    EXPECT_THAT(trace, ElementsAre("enter", "down", "begin", "drag", "drag", "up", "drop", "end", "exit"));
}

TEST_F(PointerEventsTest, AHandlerMayTakeItsObjectAwayInAnyEvent) {
    // Destroying the object and merely switching it off must have the same effect on the events
    // that follow.
    const std::function<void(Object&)> removals[] = {[](Object& object) { object.DestroyNow(); },
                                                     [](Object& object) { object.SetActive(false); }};
    for (const std::string when : {"enter", "down", "begin", "drag", "up", "drop", "end"}) {
        for (const auto& remove : removals) {
            DragAToken([&](Object& object, const std::string& event) {
                trace.push_back(event);
                // Removal comes after the event is recorded. With the rest of the drag still
                // played, the last entry shows that no further event reached the object.
                if (event == when) remove(object);
            });
            EXPECT_EQ(TakeTrace().back(), when);
        }
    }
}

TEST_F(PointerEventsTest, ATogglesFlipComesBeforeItsButtonsListeners) {
    PlaceCanvas(R"({"name": "Plain", "size": 100, "position": [300, 0], "components": {"Toggle": {}}},
        {"name": "Mute", "size": 100, "components": {"Button": {}}, "children": [
          {"name": "Bound", "size": 100, "active": false,
           "components": {"Toggle": {"button": "Mute", "onObject": "On"}}, "children": [{"name": "On"}]}]})");
    Toggle& bound = Find<Toggle>("Mute");
    // This listener is added while the toggle is still inactive, so it is there before the toggle
    // wakes up. The toggle must flip first all the same, and the listener then sees "on".
    Find<Button>("Mute").onClick.Add(&owner, [&] { trace.push_back(bound.IsOn() ? "on" : "off"); });
    bound.onValueChanged.Add(&owner, [this](bool) { trace.push_back("changed"); });
    bound.GetObject().SetActive(true);
    EXPECT_FALSE(bound.GetObject().Child(0).IsActiveSelf());

    Tap(At(0, 0));
    // The tap has already switched it on. Setting the same value again must not report another
    // change, so "changed" stands in the trace once.
    bound.SetIsOn(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("changed", "on"));
    EXPECT_TRUE(bound.GetObject().Child(0).IsActiveSelf());

    // This toggle names no button and has to react to taps on its own object.
    Tap(Middle("Plain"));
    EXPECT_TRUE(Find<Toggle>("Plain").IsOn());
}

TEST_F(PointerEventsTest, ASliderFollowsThePointerOnlyIfItIsDraggable) {
    PlaceCanvas(R"({"template": "templates/ui/progress-bar.json",
                    "components": {"Slider": {"fill": "Fill", "min": 10, "max": 20, "value": 12}}})");
    Slider& slider = Find<Slider>("ProgressBar");
    Tap(At(0, 0));
    // The tap in the middle has changed nothing: 12 lies at (12 - 10) / (20 - 10) = 0.2 of the
    // range.
    EXPECT_FLOAT_EQ(Find<Image>("Fill").fillAmount, 0.2f);

    slider.draggable = true;
    Press(At(0, 0));
    EXPECT_FLOAT_EQ(slider.Value(), 15);
    // The pointer has left the bar, but the slider keeps following it and stops at the maximum.
    MoveTo(At(500, 300));
    EXPECT_EQ(slider.Value(), 20);
    slider.SetMax(14);
    // Lowering the maximum pulls the value along, from 20 to 14.
    EXPECT_EQ(slider.Value(), 14);
}

TEST_F(PointerEventsTest, ACanvasCoversWhatItsCameraSeesInAnyWindow) {
    Place(R"({"name": "Eye", "position": [3, 1], "components": {"Camera": {}}})");
    PlaceCanvas(R"({"name": "Corner", "anchor": "top-right", "size": 100, "components": {"Button": {}}})");
    Camera& camera = Find<Camera>("Eye");
    Find<Canvas>("Canvas").camera = camera;
    Watch("Corner");

    // A tall, a taller and a wide window, so that the width limits the canvas in some and the
    // height in others.
    for (const Vec2 window : {Vec2(540, 960), Vec2(450, 1050), Vec2(1600, 900)}) {
        Viewport::SetWindowSize(window);
        camera.orthographicSize += 1;
        RunFrames();
        EXPECT_LT(glm::distance(Vec2(FindObject("Corner").Position()), camera.VisibleWorld().max), 0.01f);
        // The camera moves after the corner was checked, so the tap must find the button where the
        // camera sees it now.
        camera.GetObject().SetPosition(camera.GetObject().Position() + 5.0f);
        // Just inside the top right of the window, with y counted from the top.
        Tap(Viewport::Area().PointAt({0.99f, 0.01f}));
        EXPECT_THAT(TakeTrace(), ElementsAre("Corner"));
    }
}
