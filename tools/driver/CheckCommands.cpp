/*
 * Holds the commands with which a script checks the running game. Each takes its arguments off the
 * line and throws with what it found instead when the check fails; a plain return means that it
 * passed. The `expect` commands judge the present state, except for `expect-mix`, which listens
 * for a while, and the `until` commands let the session run until their condition holds.
 * `AddCheckCommands` enters them all by the name that a script uses.
 */
#include <fmt/format.h>

#include <fstream>
#include <ranges>
#include <sstream>

#include "LoopMix.h"
#include "Script.h"
#include "engine/assets/Scenes.h"
#include "engine/ui/Ui.h"
#include "sdk/ads/AdViews.h"

namespace {

// The whole label must match: Play is not found in a label that reads Play again.
bool IsShown(const std::string& text) { return std::ranges::count(VisibleTexts(), text) > 0; }

int LinesWith(const std::filesystem::path& file, const std::string& text) {
    std::ifstream lines(file);
    int count = 0;
    // A line counts once however often it holds the text, and a file that cannot be opened counts
    // as having no lines.
    for (std::string line; std::getline(lines, line);) count += line.find(text) != line.npos;
    return count;
}

void ExpectText(Session&, Arguments& arguments) {
    const std::string text = arguments.Text();
    if (IsShown(text)) return;
    throw std::runtime_error(
        fmt::format("no label reads \"{}\", only \"{}\"", text, fmt::join(VisibleTexts(), "\", \"")));
}

void ExpectNoText(Session&, Arguments& arguments) {
    const std::string text = arguments.Text();
    if (IsShown(text)) throw std::runtime_error(fmt::format("a label reads \"{}\"", text));
}

void ExpectUnreachable(Session&, Arguments& arguments) {
    // An object that is not there cannot be tapped either, so its absence passes.
    const Object* object = arguments.NextTarget().Find();
    if (object && IsReachable(*object)) throw std::runtime_error("a tap would reach " + object->Path());
}

// The target, which must show.
Ref<Object> Shown(Arguments& arguments) {
    Ref<Object> object = arguments.NextTarget().Find();
    // A hidden object still has a rectangle and could otherwise pass as uncovered or clear.
    if (!object->IsActiveInTree()) throw std::runtime_error(object->Path() + " does not show");
    return object;
}

void ExpectUncovered(Session&, Arguments& arguments) {
    const Ref<Object> object = Shown(arguments);
    const Rect box = Ui::ScreenRect(*object);
    for (const Rect& ad : AdViews::Shown()) {
        if (ad.Overlaps(box)) throw std::runtime_error("an ad covers " + object->Path());
    }
}

void ExpectClear(Session&, Arguments& arguments) {
    const Ref<Object> object = Shown(arguments);
    const Rect box = Ui::ScreenRect(*object);
    for (const Object* control : LiveControls()) {
        // Only the part of a control that shows counts, so one that is scrolled or clipped out of
        // view does not fail the check.
        if (!Ui::VisibleRect(*control).ClippedTo(box).IsEmpty()) {
            throw std::runtime_error(object->Path() + " lies over " + TargetName(*control));
        }
    }
}

void ExpectFile(Session& session, Arguments& arguments) {
    // Declarators are initialised from left to right, so the file's name is taken before `Text`
    // empties the line.
    const std::string file = arguments.Word(), text = arguments.Text();
    if (LinesWith(session.DataDir() / file, text) == 0) throw std::runtime_error(file + " has no line with " + text);
}

// Wants an exact count, so 0 states that no line holds the text, which `ExpectFile` cannot
// express.
void ExpectLines(Session& session, Arguments& arguments) {
    const auto expected = static_cast<int>(arguments.Number());
    const std::string file = arguments.Word(), text = arguments.Text();
    const int found = LinesWith(session.DataDir() / file, text);
    if (found != expected) throw std::runtime_error(fmt::format("{} has {} lines with {}", file, found, text));
}

// Takes texts parted by the separator and compares where each one first occurs in the file. Later
// occurrences do not help: in a file that reads b a b, the order a < b fails, since the first b
// stands at 0 and a at 2. Equal positions pass, so one text may begin with another.
void ExpectOrder(Session& session, Arguments& arguments) {
    constexpr std::string_view Separator = " < ";
    const std::string file = arguments.Word(), texts = arguments.Text();
    std::ostringstream contents;
    contents << std::ifstream(session.DataDir() / file).rdbuf();
    std::size_t previous = 0;
    for (const auto part : std::views::split(texts, Separator)) {
        const std::string text(part.begin(), part.end());
        const std::size_t first = contents.view().find(text);
        // A file that cannot be opened leaves `contents` empty, and so ends here as well.
        if (first == text.npos) throw std::runtime_error(file + " has no line with " + text);
        if (first < previous) throw std::runtime_error(file + " has " + text + " too early");
        previous = first;
    }
}

void ExpectMix(Session& session, Arguments& arguments) {
    const double seconds = arguments.Seconds();
    std::vector<std::string> names;
    while (!arguments.IsEmpty()) names.push_back(arguments.Word());
    // The mix must be built before `Listen` runs, because its constructor notes the loops' present
    // phase and the sound heard next is compared from there. With no names on the line the sound
    // has to be silence.
    LoopMix mix(names);
    mix.Compare(session.Listen(seconds));
}

void ExpectPainted(Session& session, Arguments& arguments) {
    const double percent = arguments.Number();
    if (session.paintedAreas.empty()) throw std::runtime_error("no area has been rubbed");
    // The area that was confirmed with the least paint decides, since the others have at least as
    // much.
    const PaintedArea& worst = std::ranges::min(session.paintedAreas, {}, &PaintedArea::share);
    // `share` is a fraction and the argument a percentage: a share of 0.85 passes for 85 and fails
    // for 90.
    if (worst.share * 100 >= percent) return;
    throw std::runtime_error(
        fmt::format("{} of {} could be confirmed with {:.1f} % painted", worst.area, worst.level, worst.share * 100));
}

}  // namespace

void AddCheckCommands(Commands& commands) {
    commands["expect"] = ExpectText;
    commands["expect-no"] = ExpectNoText;
    commands["expect-unreachable"] = ExpectUnreachable;
    commands["expect-uncovered"] = ExpectUncovered;
    commands["expect-clear"] = ExpectClear;
    commands["expect-file"] = ExpectFile;
    commands["expect-lines"] = ExpectLines;
    commands["expect-order"] = ExpectOrder;
    commands["expect-mix"] = ExpectMix;
    commands["expect-painted"] = ExpectPainted;
    commands["expect-fault"] = [](Session& session, Arguments& arguments) { session.AnnounceFault(arguments.Text()); };
    commands["until-text"] = [](Session& session, Arguments& arguments) {
        const std::string text = arguments.Text();
        // The condition borrows `text`, which lives only until this command returns.
        session.RunUntil("a label to read \"" + text + "\"", [&text] { return IsShown(text); });
    };
    commands["until-scene"] = [](Session& session, Arguments& arguments) {
        const std::string scene = arguments.Word();
        session.RunUntil("the scene " + scene, [&scene] { return Scenes::ActiveName() == scene; });
    };
}
