#include "beats/GameController.h"
#include "beats/stage/VunkelPosition.h"
#include "drawing/pen/Pen.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/TreeReader.h"
#include "engine/render/raster/Bitmap.h"
#include "engine/render/raster/SvgFile.h"
#include "framework/catalogues/SkinAsset.h"
#include "library/sound/SoundSO.h"
#include "services/ads/LoadingDancer.h"
#include "support/AppTest.h"

namespace {

using namespace VunkelBeats;

constexpr const char* Sleeper = "data/cast/sleeper.json";
constexpr float TurnSeconds = 8;
// A loop is restarted on the turn, so an error of less than this is never heard.
constexpr float LoopTolerance = 0.001f;
constexpr int ThumbnailSide = 32;

void RequireOfSleeper(std::string_view animation) {
    Content::Load<VunkelIconSO>(Sleeper)->SkeletonDataAsset->GetAnimation(animation);
}

// A file that the rasteriser cannot make sense of is drawn as nothing, without an error.
void CheckSprite(const std::string& path) {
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

void CheckPen(const SkinContent& skin) {
    using enum Pen::DirectionState;
    for (const auto state : {Idle, Up, Down, Left, Right}) skin.pen.Require<Pen>().PlayAnimationPen(state);
    const SkeletonData& skeleton = *skin.pen.Require<Skeleton>().Data();
    if (std::ranges::none_of(skeleton.parts, &SkeletonData::Part::isTinted)) {
        throw ContentError(skeleton.Path() + ": no part is tinted");
    }
}

void CheckCharacter(const VunkelIconSO& character) {
    for (const char* animation : {"idle", "action_all"}) character.SkeletonDataAsset->GetAnimation(animation);
    const float due = character.SoundType == EnumSoundType::Half ? TurnSeconds / 2 : TurnSeconds;
    const AudioClip& loop = *character.SoundSO->Sounds.at(0).AudioClip;
    if (std::abs(loop.Length() - due) > LoopTolerance) {
        throw ContentError(fmt::format("{}: it lasts {} s, not {} s", loop.Path(), loop.Length(), due));
    }
}

void CheckDataAsset(const std::string& path) {
    const Asset* asset = Content::Load<Asset>(path).Get();
    if (const auto* pens = dynamic_cast<const SkinAsset*>(asset)) std::ranges::for_each(pens->skinContents, CheckPen);
    if (const auto* icon = dynamic_cast<const VunkelIconSO*>(asset); icon && path != Sleeper) CheckCharacter(*icon);
}

// These look up the names that the game itself looks up only when it comes to play them.

void Check(Skeleton& skeleton) {
    if (!skeleton.AnimationName().empty()) skeleton.Data()->GetAnimation(skeleton.AnimationName());
}

void Check(ClipPlayer& player) {
    const std::string first = Fields::Of(player).Write().At("playOnEnable").AsString();
    if (!first.empty()) player.Play(first);
}

void Check(LoadingDancer& dancer) {
    const Json fields = Fields::Of(dancer).Write();
    for (const Json& path : fields.At("cast").AsArray()) {
        Content::Load<SkeletonData>(path.AsString())->GetAnimation(fields.At("animation").AsString());
    }
}

void Check(VunkelPosition& slot) {
    const Json fields = Fields::Of(slot).Write();
    for (const Json& animation : fields.At("_idelAnims").AsArray()) RequireOfSleeper(animation.AsString());
}

void Check(GameController& stage) {
    const Mode& mode = stage.CurMode();
    for (const std::string& animation : {mode.Sleep, mode.Awake, mode.Replace}) RequireOfSleeper(animation);
    if (stage.PlayTimePerTurn() != TurnSeconds) throw ContentError("a turn is not as long as the loops");
}

template <class... T>
void CheckEach(Object& root) {
    (std::ranges::for_each(root.GetAllInChildren<T>(), [](T* component) { Check(*component); }), ...);
}

void CheckTree(Object& root) { CheckEach<Skeleton, ClipPlayer, LoadingDancer, VunkelPosition, GameController>(root); }

void CheckScene(const std::string& path) {
    CheckTree(BuildDormant(path, [&path](Object& root) { ReadSceneTree(path, root); }));
}

void CheckTemplate(const std::string& path) { CheckTree(Template(path).Root()); }

// What is wrong with the files whose paths begin so, a line for each. The levels have more checks of their own.
std::vector<std::string> FaultsIn(std::string_view beginning) {
    const struct {
        const char *folder, *ending;
        void (*check)(const std::string& path);
    } kinds[] = {
        {"", ".svg", CheckSprite},
        {"", ".ogg", CheckClip},
        {"levels", ".svg", CheckTemplate},
        {"pictures", ".svg", CheckTemplate},
        {"skeletons", ".json", CheckSkeleton},
        {"data", ".json", CheckDataAsset},
        {"templates", ".json", CheckTemplate},
        {"scenes", ".json", CheckScene},
    };
    std::vector<std::string> faults;
    for (const auto& kind : kinds) {
        for (const std::string& path : Content::List(kind.folder, kind.ending)) {
            if (!path.starts_with(beginning)) continue;
            try {
                kind.check(path);
            } catch (const std::exception& error) {
                const std::string message = error.what();
                faults.push_back(message.starts_with(path) ? message : path + ": " + message);
            }
        }
    }
    return faults;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

class ContentTest : public AppTest {
protected:
    ContentTest() {
        std::erase_if(settings.contentFolders, [](const std::string& path) { return path.ends_with("tests/content"); });
        Relaunch();
    }
};

}  // namespace

TEST_F(ContentTest, EveryFileOfTheGameLoadsAndHasWhatIsAskedOfIt) {
    for (const std::string& fault : FaultsIn("")) ADD_FAILURE() << fault;
}

TEST_F(ContentTest, ABrokenFileIsNamed) {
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
        Relaunch();
        EXPECT_THAT(FaultsIn(checked), testing::Contains(testing::HasSubstr(fault)));
        WriteContent(file, sound);
    }
}
