/*
 * Turns the text by which a script names something into an object and a screen position, and
 * objects back into such text. A Target parses its text once but looks the object up afresh on
 * each call, so it holds no pointer from one frame to the next. Both Await methods run the session
 * until that lookup satisfies them, or return a given pixel at once. The free IsReachable decides
 * for targets and listed controls alike whether a tap lands.
 */
#include "Targets.h"

#include <fmt/core.h>

#include <charconv>
#include <map>

#include "Session.h"
#include "engine/assets/Fields.h"
#include "engine/core/Viewport.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace {

// In pixels a frame; gentle bobbing stays below it.
constexpr float StandingSpeed = 1;

// A script may leave the namespace out.
bool IsNamed(const Component& component, const std::string& type) {
    // One entry per dynamic type, so that a type's name is built once and not for each component
    // in each lookup.
    static std::map<const std::type_info*, std::string> names;
    std::string& name = names[&typeid(component)];
    // The dot in front makes the match end at a whole segment: `Button` fits `.ui.Button` and
    // `.Button`, but not `.ui.BackButton`.
    if (name.empty()) name = "." + TypeName(typeid(component));
    return name.ends_with("." + type);
}

std::string ShortTypeName(const Component& component) {
    const std::string name = TypeName(typeid(component));
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind('.') + 1);
}

// Keeps the order of FindAll, which is what an index in a target counts by. Doomed objects take up
// no index.
std::vector<Component*> ActiveOfType(const std::string& type) {
    std::vector<Component*> components = World::FindAll<Component>();
    std::erase_if(components, [&type](Component* c) { return c->GetObject().IsDoomed() || !IsNamed(*c, type); });
    return components;
}

// An entity is either a component, which stands for its object, or an object itself. Null stays
// null.
Object* ObjectOf(Entity* entity) {
    auto* component = dynamic_cast<Component*>(entity);
    return component ? &component->GetObject() : dynamic_cast<Object*>(entity);
}

// A field that is empty gives null, which a caller can wait out; a name that the component lacks
// throws.
Object* FieldOf(Component& component, const std::string& field) {
    for (const auto& [name, target] : Fields::Of(component).References()) {
        if (name == field) return ObjectOf(target);
    }
    throw std::runtime_error(ShortTypeName(component) + " has no field " + field);
}

bool IsUi(const Object& object) { return object.GetInParents<Canvas>() != nullptr; }

bool IsControl(const Component& component) {
    // Whatever also handles the wheel is left out, even if it can be dragged.
    const bool isScrolled = dynamic_cast<const WheelHandler*>(&component);
    return component.IsRunning() && !isScrolled &&
           (dynamic_cast<const PressHandler*>(&component) || dynamic_cast<const DragHandler*>(&component));
}

// Counts in the same list as Target::Find, so the index written here leads back to this component
// while the world stays as it is.
std::string ComponentName(const Component& component) {
    const std::string type = ShortTypeName(component);
    const std::vector<Component*> all = ActiveOfType(type);
    return all.size() == 1 ? type : fmt::format("{}[{}]", type, std::ranges::find(all, &component) - all.begin());
}

}  // namespace

Target::Target(const std::string& text) : text(text) {
    // Peels parts off the end: `Popup[2].btnClose@Icon` gives up `Icon`, then `btnClose`, then
    // `2]`, and leaves `Popup`. The `@` must go first, or a dot in an object's name would be taken
    // for the one before a field.
    std::string_view rest = text;
    const auto takeFrom = [&rest](std::size_t mark) {
        const std::string_view taken = mark == rest.npos ? "" : rest.substr(mark + 1);
        rest = rest.substr(0, mark);
        return std::string(taken);
    };
    objectName = takeFrom(rest.find('@'));
    field = takeFrom(rest.rfind('.'));
    const std::string number = takeFrom(rest.find('['));
    type = rest;
    const char* end = std::from_chars(number.data(), number.data() + number.size(), index).ptr;
    // The number still has its bracket, so parsing must have read a digit and stopped right at a
    // final `]`. No number leaves the index at 0.
    const bool isIndexSound = number.empty() || (end != number.data() && std::string_view(end) == "]");
    if (!isIndexSound || (type.empty() && objectName.empty())) throw std::runtime_error(text + " is not a target");
}

Object* Target::Find() const {
    if (type.empty()) return World::Find(objectName);
    const std::vector<Component*> components = ActiveOfType(type);
    // Too few components is no error, as more may appear while a caller waits.
    if (index >= components.size()) return nullptr;
    Object* object = field.empty() ? &components[index]->GetObject() : FieldOf(*components[index], field);
    return object && !objectName.empty() ? object->Find(objectName) : object;
}

bool Target::IsReachable() const {
    const Object* object = Find();
    // The `::` is needed, since the member of the same name hides the free function.
    return object && ::IsReachable(*object);
}

Vec2 Target::AwaitPlace(Session& session) const {
    if (pixel) return *pixel;
    // Asks only that the object is active; it may be covered or outside the viewport.
    session.RunUntil(text, [this] { return Find() && Find()->IsActiveInTree(); });
    return ScreenPlace(*Find());
}

Vec2 Target::AwaitReachable(Session& session, const std::function<void()>& eachFrame) const {
    if (pixel) return *pixel;
    std::optional<Vec2> place;
    session.RunUntil("a tap to reach " + text, [&] {
        if (eachFrame) eachFrame();
        const Object* object = Find();
        // Taking the old place out also clears it, so one unreachable frame starts the wait over.
        // Two reachable frames in a row are needed: a move from (100, 200) to (100, 200.4) ends
        // the wait, one to (100, 203) does not.
        const auto before = std::exchange(place, std::nullopt);
        if (object && ::IsReachable(*object)) place = ScreenPlace(*object);
        return before && place && glm::distance(*before, *place) < StandingSpeed;
    });
    return place.value_or(Vec2(0));
}

Vec2 ScreenPlace(const Object& object) {
    if (IsUi(object)) return Ui::ScreenRect(object).Center();
    return Ref<Camera>(Camera::Main())->WorldToScreen() * Vec2(object.Position());
}

bool IsReachable(const Object& object) {
    if (!object.IsActiveInTree() || object.IsDoomed()) return false;
    const Vec2 place = ScreenPlace(object);
    if (!Viewport::Area().Contains(place)) return false;
    const std::vector<Object*> hits = Ui::Raycast(place);
    // A scene object is reached only where no UI at all lies over its place.
    if (!IsUi(object)) return hits.empty();
    if (hits.empty() || !Ui::IsVisible(object)) return false;

    const Button* button = object.GetInParents<Button>();
    if (button && !(button->IsRunning() && button->IsInteractable())) return false;
    // Only the front hit counts. A label within a button is also reached when the hit is the
    // button itself, as the button takes the tap.
    return hits.front()->IsInside(object) || (button && hits.front() == &button->GetObject());
}

bool TapFirstReachable(Session& session, std::span<const char* const> targets) {
    // The order of the targets is their priority.
    const auto found = std::ranges::find_if(targets, [](const char* text) { return Target(text).IsReachable(); });
    if (found != targets.end()) session.Tap(ScreenPlace(*Target(*found).Find()));
    return found != targets.end();
}

std::vector<Object*> LiveControls() {
    std::vector<Object*> controls;
    for (Component* component : World::FindAll<Component>()) {
        Object& object = component->GetObject();
        // Comparing with the last entry is enough to list an object once as long as its components
        // follow each other in FindAll.
        const bool isListed = !controls.empty() && controls.back() == &object;
        if (!isListed && IsControl(*component) && IsReachable(object)) controls.push_back(&object);
    }
    return controls;
}

std::string TargetName(const Object& object) {
    // The nearest component that has it in a field, as that is the one which gives it a meaning.
    const Component* lastOwn = object.Components().empty() ? nullptr : object.Components().back().get();
    // Starts at the parent and goes outwards, so the first match is the nearest holder.
    for (const Object* holder = object.Parent(); holder; holder = holder->Parent()) {
        for (const auto& component : holder->Components()) {
            for (const auto& [field, target] : Fields::Of(*component).References()) {
                if (ObjectOf(target) == &object) return fmt::format("{}.{}", ComponentName(*component), field);
            }
        }
    }
    // `@Name` serves only if the lookup by name ends at this very object. If a namesake is found
    // instead, its last component names it.
    if (lastOwn && World::Find(object.name) != &object) return ComponentName(*lastOwn);
    return "@" + object.name;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Text* label : World::FindAll<Text>()) {
        const bool shows = label->IsRunning() && label->Alpha() > 0 && !label->GetText().empty();
        if (shows && Ui::IsVisible(label->GetObject())) texts.push_back(label->GetText());
    }
    return texts;
}
