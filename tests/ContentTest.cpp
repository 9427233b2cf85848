/*
 * Loads the game's content files and checks them for faults that would otherwise show only in
 * play. FaultsIn goes through a table of folders, endings and check functions; a check reports a
 * fault by throwing, and FaultsIn turns that into a line that names the file. One test expects no
 * such line for the game's own content. The others damage a file on purpose, run the checks again
 * and expect the right line, which also proves that the checks can fail.
 */
#include <fmt/core.h>

#include <ranges>
#include <set>

#include "beats/GameController.h"
#include "beats/stage/VunkelPosition.h"
#include "drawing/loader/PictureFile.h"
#include "drawing/pen/Pen.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/TreeReader.h"
#include "engine/geometry/Polygons.h"
#include "engine/render/raster/Bitmap.h"
#include "engine/render/raster/SvgFile.h"
#include "framework/audio/AudioAsset.h"
#include "framework/catalogues/LevelAsset.h"
#include "framework/catalogues/PaintingPictureAsset.h"
#include "framework/catalogues/SkinAsset.h"
#include "library/sound/SoundSO.h"
#include "services/ads/LoadingDancer.h"
#include "support/AppTest.h"

namespace {

using namespace VunkelBeats;

// The skeleton of this asset must have the animations that the slots and the stage name.
// CheckDataAsset leaves the asset out of what it asks of the other characters.
constexpr const char* Sleeper = "data/cast/sleeper.json";
// Ties the stage to the sounds: GameController must have exactly this turn, and the characters'
// loops are measured against it or its half.
constexpr float TurnSeconds = 8;
// A loop is restarted on the turn, so an error of less than this is never heard.
constexpr float LoopTolerance = 0.001f;
// In pixels. The trial drawing only has to show whether anything is visible, so it can be small.
constexpr int ThumbnailSide = 32;
// The named sounds that the game plays, and those of which it picks one of several at random.
constexpr AudioType PlayedSounds[] = {AudioType::CLICK,     AudioType::Praise,          AudioType::ChooseColor,
                                      AudioType::ChoosePen, AudioType::ClickButtonDone, AudioType::DrawingSound,
                                      AudioType::EndLine,   AudioType::PaintingSound,   AudioType::ShowButtonStickDone,
                                      AudioType::Stick,     AudioType::UnlockItem};
// These are in PlayedSounds as well, so each needs a clip in "audioDataSet" besides its two in
// "audioRandomAsset".
constexpr AudioType VariedSounds[] = {AudioType::Praise, AudioType::EndLine};
constexpr std::size_t FewestColours = 3, MostColours = 4;
// In CIE lightness, from 0 for black to 100 for white: less than this, and two colours of a palette look alike
// to a child who does not see every hue.
constexpr float LeastLightnessStep = 10;

// The result is dropped: GetAnimation is called for the error that it throws when the skeleton has
// no animation of that name.
void RequireOfSleeper(std::string_view animation) {
    Content::Load<VunkelIconSO>(Sleeper)->SkeletonDataAsset->GetAnimation(animation);
}

// A file that the rasteriser cannot make sense of is drawn as nothing, without an error.
void CheckSprite(const std::string& path) {
    // Loaded only for the errors that this may throw. The picture is then drawn from its text,
    // because a file can load well and still show nothing, as one with opacity 0 on its root does.
    Content::Load<Sprite>(path);
    const auto picture = SvgFile(Content::ReadText(path)).WholePicture();
    const RasterJob job{picture.get(), picture->Bounds(), Pixel2(ThumbnailSide), 0};
    if (Rasterise({&job, 1}).front().InkBounds().IsEmpty()) throw ContentError("nothing of it shows");
}

void CheckClip(const std::string& path) {
    if (Content::Load<AudioClip>(path)->Length() <= 0) throw ContentError("it holds no sound");
}

void CheckSkeleton(const std::string& path) {
    if (Content::Load<SkeletonData>(path)->animations.empty()) throw ContentError("it has no animations");
}

// A pen needs an animation for each direction and a part that takes a tint. Both faults lie in the
// skeleton's file though the check runs on the list of pens, so the message names the skeleton.
void CheckPen(const SkinContent& skin) {
    using enum Pen::DirectionState;
    // Playing a state makes the pen look up its animation. With "left" renamed to "port" in
    // fish.json, the call for Left throws.
    for (const auto state : {Idle, Up, Down, Left, Right}) skin.pen.Require<Pen>().PlayAnimationPen(state);
    const SkeletonData& skeleton = *skin.pen.Require<Skeleton>().Data();
    if (std::ranges::none_of(skeleton.parts, &SkeletonData::Part::isTinted)) {
        throw ContentError(skeleton.Path() + ": no part is tinted");
    }
}

void CheckCharacter(const VunkelIconSO& character) {
    for (const char* animation : {"idle", "action_all"}) character.SkeletonDataAsset->GetAnimation(animation);
    // A Half loop is due to last 4 s and any other 8 s. An 8 s loop given to a Half character is 4
    // s off, far beyond the tolerance of 0.001.
    const float due = character.SoundType == EnumSoundType::Half ? TurnSeconds / 2 : TurnSeconds;
    // Only the first sound is measured; at() is there to throw if the list is empty.
    const AudioClip& loop = *character.SoundSO->Sounds.at(0).AudioClip;
    if (std::abs(loop.Length() - due) > LoopTolerance) {
        throw ContentError(fmt::format("{}: it lasts {} s, not {} s", loop.Path(), loop.Length(), due));
    }
}

// How many clips the list of the asset's fields holds for a type.
std::size_t ClipsOf(const Json& sounds, std::string_view list, AudioType type) {
    std::size_t count = 0;
    for (const Json& entry : sounds.At(list).AsArray()) {
        if (entry.At("audioType").AsInt() != static_cast<int>(type)) continue;
        const Json* clips = entry.Find("audioClips");
        // An entry without "audioClips" stands for one clip, and one with an empty list adds none.
        // Entries of the same type add up: lists of 1 and 2 clips give 3.
        count += clips ? clips->AsArray().size() : 1;
    }
    return count;
}

void CheckSounds(const AudioAsset& asset) {
    // The lists are read from the asset's written-out fields, so they go by their names in the
    // JSON. The cast is there because Fields::Of is given a mutable object; here it serves only
    // for writing the fields out.
    const Json sounds = Fields::Of(const_cast<AudioAsset&>(asset)).Write();
    for (const AudioType type : PlayedSounds) {
        if (ClipsOf(sounds, "audioDataSet", type) == 0) throw ContentError(EnumName(type) + " has no clip");
    }
    // One clip would leave nothing to pick from, so here the least is two.
    for (const AudioType type : VariedSounds) {
        if (ClipsOf(sounds, "audioRandomAsset", type) < 2)
            throw ContentError(EnumName(type) + " has fewer than two clips to pick from");
    }
}

// The game finds an entry of a catalogue by its id, so a second entry of one id is never found.
template <class Entry>
void CheckIdsUnique(const std::vector<Entry>& entries, std::string_view list, int Entry::*id) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The search begins at the front and finds entry i itself at the latest, so a unique id
        // gives first == i. With ids 0, 1, 2, 2 the entry at 3 finds the one at 2, and 2 < 3 is
        // the fault.
        const auto first = std::ranges::find(entries, entries[i].*id, id) - entries.begin();
        if (first < static_cast<std::ptrdiff_t>(i)) {
            throw ContentError(fmt::format("{}[{}]: its id {} is that of {}[{}] too; give it one of its own", list, i,
                                           entries[i].*id, list, first));
        }
    }
}

// The game numbers a level by its indexOrder.
void CheckLevels(const LevelAsset& theme) {
    // Ids come first: a theme with a repeated id and a wrong indexOrder is reported for the id.
    CheckIdsUnique(theme.levelsList, "levelsList", &LevelContent::id);
    for (int i = 0; i < theme.GetCount(); ++i) {
        // Place 3 must hold indexOrder 3. Asking this of each place also rules out gaps and
        // repeats, with no search.
        if (theme.levelsList[i].indexOrder == i) continue;
        throw ContentError(fmt::format("levelsList[{}]: its indexOrder is {}; make it {}, its place in the list", i,
                                       theme.levelsList[i].indexOrder, i));
    }
}

// Loads the file as a plain Asset and lets its real type choose the checks. An asset of a type not
// named here only has to load, so a new type with rules of its own needs a branch here.
void CheckDataAsset(const std::string& path) {
    const Asset* asset = Content::Load<Asset>(path).Get();
    if (const auto* sounds = dynamic_cast<const AudioAsset*>(asset)) CheckSounds(*sounds);
    if (const auto* pens = dynamic_cast<const SkinAsset*>(asset)) {
        CheckIdsUnique(pens->skinContents, "skinContents", &SkinContent::id);
        std::ranges::for_each(pens->skinContents, CheckPen);
    }
    if (const auto* theme = dynamic_cast<const LevelAsset*>(asset)) CheckLevels(*theme);
    if (const auto* pictures = dynamic_cast<const PaintingPictureAsset*>(asset)) {
        CheckIdsUnique(pictures->Contents, "Contents", &PaintingPictureContent::Id);
    }
    // The sleeper is a VunkelIconSO too, but other animations are asked of it, through
    // RequireOfSleeper, and no loop.
    if (const auto* icon = dynamic_cast<const VunkelIconSO*>(asset); icon && path != Sleeper) CheckCharacter(*icon);
}

// Undoes the sRGB curve of each channel, weighs the three into a luminance y from 0 to 1, and puts
// that on the lightness scale. White has y = 1 and gives 116 - 16 = 100; a grey of 0.5 has y of
// about 0.21 and gives about 53. The channels must lie between 0 and 1.
float Lightness(const Color& color) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const float y = 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    // Near black a straight line takes the place of the cube root. The two meet at a lightness of
    // 8, so there is no jump between them.
    return y > 216.0f / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389 / 27;
}

std::string Hex(const Color& color) {
    const Color32 bytes = Color32::From(color);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

void CheckPalette(const PictureFile::Area& area) {
    // A copy, because sorting the area's own list would break indexCorrect, which is a place in
    // it.
    std::vector<Color> colors = area.palette.colors;
    if (colors.size() < FewestColours || colors.size() > MostColours) {
        throw ContentError(fmt::format("{}: its palette has {} colours; give it 3 or 4", area.id, colors.size()));
    }
    // Once sorted by lightness, only neighbours need comparing: if each step is at least 10, any
    // two colours further apart differ by more.
    std::ranges::sort(colors, {}, Lightness);
    for (std::size_t i = 1; i < colors.size(); ++i) {
        // For example, #e07ad6 and #4aa8e8 differ plainly in hue, but their lightness is about
        // 65.5 and 66, so the step of about 0.5 is too small. The darker one is named first.
        if (Lightness(colors[i]) - Lightness(colors[i - 1]) < LeastLightnessStep) {
            throw ContentError(
                fmt::format("{}: {} and {} are nearly as light as each other; make one lighter or darker", area.id,
                            Hex(colors[i - 1]), Hex(colors[i])));
        }
    }
}

// A child who finds the right colour always in one place stops looking at the colours.
void CheckPalettes(const std::string& path) {
    const PictureFile file = PictureFile::Read(path);
    std::ranges::for_each(file.areas, CheckPalette);
    const auto rightPlace = [](const PictureFile::Area& area) { return area.palette.indexCorrect; };
    const auto places = file.areas | std::views::transform(rightPlace);
    // Looks for two neighbouring areas whose places differ; finding none means that all places are
    // equal. Places 0, 0, 2 pass and 0, 0, 0 fail. With one or two areas a shared place is let
    // through, as it may be mere chance.
    if (file.areas.size() > 2 && std::ranges::adjacent_find(places, std::ranges::not_equal_to{}) == places.end()) {
        throw ContentError("the right colour is in the same place in every palette; move it in some of them");
    }
}

// A fill with gaps would never let the area count as coloured; one with overlaps would show darker seams.
void CheckFills(const std::string& path) {
    for (const PictureFile::Area& area : PictureFile::Read(path).areas) {
        // Three corners in a row make one triangle, so the loop below steps by three.
        const std::vector<Vec2> corners = Polygons::Triangulate(area.visible);
        float covered = 0;
        // Half the cross product is a signed area: a triangle wound the other way is taken off the
        // sum, and so shows as a shortfall.
        for (std::size_t i = 0; i < corners.size(); i += 3)
            covered += Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]) / 2;
        const float wanted = Polygons::Area(area.visible);
        // The tolerance grows with the area, as rounding does: an area of 810000 square units may
        // be off by 81.
        if (std::abs(covered - wanted) > wanted * 1e-4f) {
            throw ContentError(
                fmt::format("{}: its triangles cover {:.2f} square units of its {:.2f}", area.id, covered, wanted));
        }
    }
}

// These look up the names that the game itself looks up only when it comes to play them.

void Check(Skeleton& skeleton) {
    // An empty name means that no animation is set, which is allowed.
    if (!skeleton.AnimationName().empty()) skeleton.Data()->GetAnimation(skeleton.AnimationName());
}

void Check(ClipPlayer& player) {
    // Read from the written-out fields, so the key must stay the one that ClipPlayer describes. An
    // empty name asks for no clip.
    const std::string first = Fields::Of(player).Write().At("playOnEnable").AsString();
    if (!first.empty()) player.Play(first);
}

// The cast is a list of paths, and one animation name serves for all of them, so every skeleton
// listed must have it. A fault is put down to the template that holds the dancer, with the
// skeleton's path in the message.
void Check(LoadingDancer& dancer) {
    const Json fields = Fields::Of(dancer).Write();
    for (const Json& path : fields.At("cast").AsArray()) {
        Content::Load<SkeletonData>(path.AsString())->GetAnimation(fields.At("animation").AsString());
    }
}

// A slot's idle animations are names in the sleeper's skeleton, not in one of the slot's own.
void Check(VunkelPosition& slot) {
    const Json fields = Fields::Of(slot).Write();
    for (const Json& animation : fields.At("_idelAnims").AsArray()) RequireOfSleeper(animation.AsString());
}

void Check(GameController& stage) {
    const Mode& mode = stage.CurMode();
    for (const std::string& animation : {mode.Sleep, mode.Awake, mode.Replace}) RequireOfSleeper(animation);
    // An exact comparison is enough, since a float holds 8 without rounding. Changing the turn
    // means changing TurnSeconds and the length of the loops with it.
    if (stage.PlayTimePerTurn() != TurnSeconds) throw ContentError("a turn is not as long as the loops");
}

// Runs once for each type in T, over all components of that type under the root; the type picks
// the overload of Check.
template <class... T>
void CheckEach(Object& root) {
    (std::ranges::for_each(root.GetAllInChildren<T>(), [](T* component) { Check(*component); }), ...);
}

// A component with names to look up needs both an overload of Check and a place in this list;
// without the second its overload is never called.
void CheckTree(Object& root) { CheckEach<Skeleton, ClipPlayer, LoadingDancer, VunkelPosition, GameController>(root); }

// A scene is read into a root built for it, while a template brings its own; from there on both
// get the same checks.
void CheckScene(const std::string& path) {
    CheckTree(BuildDormant(path, [&path](Object& root) { ReadSceneTree(path, root); }));
}

void CheckTemplate(const std::string& path) { CheckTree(Template(path).Root()); }

// What is wrong with the files whose paths begin so: a line for each file, with the first fault that is found in it.
// The levels have more checks of their own.
std::vector<std::string> FaultsIn(std::string_view beginning) {
    // A file goes through every row that fits it, from top to bottom, until one finds a fault. A
    // level is thus checked as a sprite, then as a template, then for its palettes and its fills.
    // The order decides which fault is reported when there are several, so the broader checks
    // stand first.
    const struct {
        const char *folder, *ending;
        void (*check)(const std::string& path);
    } kinds[] = {
        {"", ".svg", CheckSprite},
        {"", ".ogg", CheckClip},
        {"levels", ".svg", CheckTemplate},
        {"levels", ".svg", CheckPalettes},
        {"levels", ".svg", CheckFills},
        {"pictures", ".svg", CheckTemplate},
        {"skeletons", ".json", CheckSkeleton},
        {"data", ".json", CheckDataAsset},
        {"templates", ".json", CheckTemplate},
        {"scenes", ".json", CheckScene},
    };
    std::vector<std::string> faults;
    std::set<std::string> faulty;
    for (const auto& kind : kinds) {
        for (const std::string& path : Content::List(kind.folder, kind.ending)) {
            // The beginning is compared as text, not by folder: "skeletons/s" takes in
            // skeletons/sleeper.json but not skeletons/pens/fish.json. A file already found faulty
            // is skipped, which keeps it to one line.
            if (!path.starts_with(beginning) || faulty.contains(path)) continue;
            try {
                kind.check(path);
            } catch (const std::exception& error) {
                const std::string message = error.what();
                // Some errors already begin with the path, and it is not put there twice. An error
                // about another file keeps both paths, first the file checked and then the one at
                // fault.
                faults.push_back(message.starts_with(path) ? message : path + ": " + message);
                faulty.insert(path);
            }
        }
    }
    return faults;
}

// The search goes on behind the text just put in. Otherwise "<path" to "<<path" would find its own
// result again and never end. An empty from would not end either, so it must hold something.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// A level that has all that is asked of one.
constexpr const char* SoundLevel = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 900" data-name="Broken">
    <g id="areas"><path id="back" fill="#ffd447" data-palette="#ffd447 #3d56b0 #e8503f" d="M0 0 H900 V900 H0 Z"/>
                  <path id="face" fill="#e8503f" data-palette="#e8503f #fff0a0 #3d56b0" d="M0 0 H500 V500 H0 Z"/>
                  <path id="nose" fill="#c4e86b" data-palette="#8e5bc4 #3fc1b0 #c4e86b" d="M0 0 H99 V99 Z"/></g>
    <g id="bonus"/><g id="strokes" stroke="#000" stroke-width="22"><path id="rim" d="M19 19 L70 70"/></g>
    <g id="details"/></svg>)";

class ContentTest : public AppTest {
protected:
    ContentTest() {
        // Without the tests' own folder, the checks see only the content of the game. The relaunch
        // below comes after both changes, so that the app starts with them.
        std::erase_if(settings.contentFolders, [](const std::string& path) { return path.ends_with("tests/content"); });
        // What the game ships, it reads with the types that it registers itself.
        withSpareTypes = false;
        Relaunch();
    }
};

}  // namespace

TEST_F(ContentTest, EveryFileOfTheGameLoadsAndHasWhatIsAskedOfIt) {
    // ADD_FAILURE does not stop the test, so one run lists every faulty file.
    for (const std::string& fault : FaultsIn("")) ADD_FAILURE() << fault;
}

TEST_F(ContentTest, ABrokenFileIsNamed) {
    // The file that is damaged and the files that are checked often differ: a renamed animation in
    // skeletons/cast/okki.json shows only when data/cast is checked, since the character there
    // asks for it. Each good text must occur in its file, or nothing is damaged and the case
    // fails.
    const struct {
        std::string file, good, bad, checked, fault;
    } cases[] = {
        {"art/icons/play.svg", "<path", "<<path", "art/icons", "art/icons/play.svg: it is not SVG"},
        {"art/icons/play.svg", "<svg ", R"(<svg opacity="0" )", "art/icons", "art/icons/play.svg: nothing of it shows"},
        {"sound/effects/click.ogg", "OggS", "", "sound", "sound/effects/click.ogg: "},
        {"pictures/01-picnic.svg", R"(data-stroke=")", R"(data-stroke="x)", "pictures", "pictures/01-picnic.svg: "},
        {"skeletons/sleeper.json", R"("id": ")", R"("id": "x)", "skeletons/s", "skeletons/sleeper.json: "},
        {"skeletons/pens/fish.json", R"("left")", R"("port")", "data/pens", "skeletons/pens/fish.json: there is no"},
        {"skeletons/pens/fish.json", R"("tint": true)", R"("tint": false)", "data/pens",
         "fish.json: no part is tinted"},
        {"skeletons/cast/okki.json", "action_all", "dance", "data/cast", "skeletons/cast/okki.json: there is no"},
        {"skeletons/cast/wubo.json", "action_all", "dance", "templates/services", "skeletons/cast/wubo.json: there"},
        {"skeletons/sleeper.json", R"("replace")", R"("swap")", "scenes/Pomvatte", "skeletons/sleeper.json: there"},
        {"skeletons/sleeper.json", R"("wobble")", R"("rock")", "templates/beats", "skeletons/sleeper.json: there"},
        {"data/loops/dotti.json", "dotti.ogg", "pippo.ogg", "data/cast", "loops/pippo.ogg: it lasts 8 s, not 4 s"},
        {"data/loops/pippo.json", "pippo.ogg", "dotti.ogg", "data/cast", "loops/dotti.ogg: it lasts 4 s, not 8 s"},
        {"data/customers.json", ".svg", ".png", "data/customers", "data/customers.json: "},
        {"data/audio.json", R"("Stick")", R"("UiIntro")", "data/audio", "data/audio.json: Stick has no clip"},
        {"data/audio.json", R"("Praise", "audioClips")", R"("Stick", "audioClips")", "data/audio",
         "data/audio.json: Praise has fewer than two"},
        {"templates/ui/label.json", R"("Text")", R"("Txet")", "templates/ui/label", "templates/ui/label.json: "},
        {"templates/screens/parts/bob.json", R"("playOnEnable": ")", R"("playOnEnable": "x)", "templates/screens/parts",
         "bob.json: bob (ClipPlayer) has no clip"},
        {"scenes/Pomvatte.json", R"(PerTurn": 8)", R"(PerTurn": 6)", "scenes/Pomvatte", "Pomvatte.json: a turn is not"},
        {"scenes/Loading.json", R"("right")", R"("east")", "scenes/Loading", "scenes/Loading.json: skeletons/pens/"},
    };
    for (const auto& [file, good, bad, checked, fault] : cases) {
        SCOPED_TRACE(file);
        const std::string sound = Content::ReadText(file);
        WriteContent(file, ReplaceAll(sound, good, bad));
        // Starts afresh, so that nothing loaded before the damage hides it.
        Relaunch();
        // Contains, not an exact list, as one damaged file can be the fault of several that use
        // it.
        EXPECT_THAT(FaultsIn(checked), testing::Contains(testing::HasSubstr(fault)));
        // Later cases use the same files and read them as sound, so each case must put its file
        // back. A failed EXPECT does not skip this.
        WriteContent(file, sound);
    }
}

TEST_F(ContentTest, APaletteThatIsHardToTellApartIsNamed) {
    const std::string sound = SoundLevel;
    const struct {
        std::string_view good, bad, fault;
    } cases[] = {
        {"#ffd447 #3d56b0 #e8503f", "#ffd447 #4aa8e8 #e07ad6",
         "back: #e07ad6 and #4aa8e8 are nearly as light as each other; make one lighter or darker"},
        {"#e8503f #fff0a0 #3d56b0", "#e8503f #fff0a0", "face: its palette has 2 colours; give it 3 or 4"},
        {"#ffd447 #3d56b0 #e8503f", "#ffd447 #3d56b0 #e8503f #2f8f5b #fff0a0", "back: its palette has 5 colours"},
        {"#8e5bc4 #3fc1b0 #c4e86b", "#c4e86b #3fc1b0 #8e5bc4",
         "levels/broken.svg: the right colour is in the same place in every palette; move it in some of them"},
    };
    WriteContent("levels/broken.svg", sound);
    // The level must pass before it is damaged; otherwise the faults below could come from the
    // level itself.
    EXPECT_THAT(FaultsIn("levels/broken"), testing::IsEmpty());
    for (const auto& [good, bad, fault] : cases) {
        // Each case starts from a new copy of the sound level, so the damage does not pile up. If
        // the good text were not in it, replace would throw.
        WriteContent("levels/broken.svg", std::string(sound).replace(sound.find(good), good.size(), bad));
        // Exactly one line is expected, though a level goes through four checks. In the last case
        // the reversed palette of the nose moves its right colour from place 2 to 0, where the
        // other two have theirs.
        EXPECT_THAT(FaultsIn("levels/broken"), testing::ElementsAre(testing::HasSubstr(fault)));
    }
}

TEST_F(ContentTest, AFaultIsNamedOnceWithItsPlaceAndWhatToChange) {
    // ReplaceAll changes every match, so the comma in "id": 1, matters: without it, an id of 10
    // would match too. In the last case the line starts at x = -30 and is 22 wide, so it reaches
    // 11 further, to -41, which gives the 41 units of the message.
    const struct {
        std::string file, good, bad, checked, fault;
    } cases[] = {
        {"data/themes/tolvane.json", R"("id": 3,)", R"("id": 2,)", "data/themes",
         "data/themes/tolvane.json: levelsList[3]: its id 2 is that of levelsList[2] too; give it one of its own"},
        {"data/themes/tolvane.json", R"("indexOrder": 3,)", R"("indexOrder": 4,)", "data/themes",
         "data/themes/tolvane.json: levelsList[3]: its indexOrder is 4; make it 3, its place in the list"},
        {"data/pens.json", R"("id": 1,)", R"("id": 0,)", "data/pens", "data/pens.json: skinContents[1]: its id 0"},
        {"data/pictures.json", R"("Id": 2,)", R"("Id": 0,)", "data/pictures",
         "data/pictures.json: Contents[2]: its id 0"},
        // Every check of a level reads its file.
        {"levels/broken.svg", "<path", "<<path", "levels/broken", "levels/broken.svg: it is not SVG"},
        {"levels/broken.svg", R"( data-name="Broken")", "", "levels/broken",
         "levels/broken.svg: the <svg> root has no data-name; give it the name that the game shows"},
        {"levels/broken.svg", R"(id="face")", R"(id="back")", "levels/broken",
         "levels/broken.svg: back: another element has the same id; give each its own"},
        {"levels/broken.svg", R"(id="nose" fill="#c4e86b")", R"(id="nose" fill="none")", "levels/broken",
         "levels/broken.svg: nose: it is a line with no fill, not a shape; fill it with its right colour"},
        {"levels/broken.svg", R"(stroke-width="22">)", R"(stroke-width="22" fill="#000">)", "levels/broken",
         "levels/broken.svg: rim: it is a filled shape, not a line; make it a line again, with a stroke and no fill"},
        {"levels/broken.svg", "M19 19", "M-30 19", "levels/broken",
         "levels/broken.svg: rim: it passes the sheet's left edge by 41 units; move it inside"},
    };
    // Written before the loop, because each case begins by reading its file, and this one is not
    // part of the game.
    WriteContent("levels/broken.svg", SoundLevel);
    for (const auto& [file, good, bad, checked, fault] : cases) {
        // Several cases share a file, so the trace adds the bad text to tell them apart.
        SCOPED_TRACE(file + ": " + bad);
        const std::string sound = Content::ReadText(file);
        WriteContent(file, ReplaceAll(sound, good, bad));
        Relaunch();
        EXPECT_THAT(FaultsIn(checked), testing::ElementsAre(testing::StartsWith(fault)));
        WriteContent(file, sound);
    }
}
