/*
 * Covers how content becomes objects: placing templates with overrides, copying live objects,
 * reporting broken files, reusing objects through a pool, and saving plain records. The gadget
 * type has a field of each kind under test, and references and actions that point from a root to
 * its child show whether each instance is wired to its own parts. A type must be registered before
 * content that names it is instantiated.
 */
#include "engine/assets/ActionList.h"
#include "engine/assets/SpawnPool.h"
#include "engine/assets/Types.h"
#include "support/AppTest.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The value 21 differs from the enumerator's place in the list, so a record that saved the place
// instead would be noticed. Content files give the name, while saved records hold the number.
enum class Mood { Calm, Wild = 21 };

struct Gadget : Component {
    void Describe(Fields& fields) override {
        fields.Required("count", count);
        fields.Optional("mood", mood);
        fields.Optional("friends", friends);
        fields.Optional("spare", spare);
        fields.Optional("onPoke", onPoke);
        fields.Action("Grow", {this, [this] { ++count; }});
    }
    // Adds up the friends' counts at this moment, which shows whether references and overrides
    // were in place before the hook ran.
    void OnCreate() override {
        for (const auto& other : friends) countOfFriendsAtCreation += other->count;
    }

    int count = 0, countOfFriendsAtCreation = 0;
    Mood mood = Mood::Calm;
    std::vector<Ref<Gadget>> friends;
    Template spare;
    ActionList onPoke;
};

struct Record {
    void Describe(Fields& fields) {
        fields.Optional("zebra", zebra);
        fields.Optional("mood", mood);
        fields.Optional("list", list);
    }
    std::string zebra = "z";
    Mood mood = Mood::Wild;
    std::vector<int> list{1, 2};
};

class TemplateTest : public AppTest {
protected:
    TemplateTest() {
        Types::Register<Gadget>();
        WriteContent("pair.json", R"({
            "components": {"Gadget": {"count": 1, "mood": "Wild", "friends": ["Inner"], "onPoke": ["Inner.Grow"]}},
            "children": [{"name": "Inner", "components": {"Gadget": {"count": 2}}}]})");
    }
};

}  // namespace

TEST_F(TemplateTest, PlacedTemplatesTakeOverridesAndKeepTheirOwnReferences) {
    Place(R"({"children": [
        {"name": "A", "template": "pair.json"},
        {"name": "B", "template": "pair.json", "components": {"Gadget": {"count": 7}},
         "overrides": {"Inner": {"components": {"Gadget": {"count": 20}}}}}]})");
    Gadget &a = Find<Gadget>("A"), &b = Find<Gadget>("B");
    // The sums are those of each one's own child, 2 from the file and 20 from the override.
    EXPECT_EQ(a.countOfFriendsAtCreation, 2);
    EXPECT_EQ(b.countOfFriendsAtCreation, 20);
    EXPECT_EQ(b.count, 7);
    // An override replaces only the fields it names, so the mood still comes from the template.
    EXPECT_EQ(b.mood, Mood::Wild);

    b.onPoke.Invoke();
    // The action is bound to this instance's child, so 20 becomes 21 and the other instance keeps
    // its 2.
    EXPECT_EQ(b.friends[0]->count, 21);
    EXPECT_EQ(a.friends[0]->count, 2);
}

TEST_F(TemplateTest, ACopyRefersIntoItselfAndStillToWhatLiesOutside) {
    Gadget& original = Instantiate<Gadget>(Template("pair.json"));
    Gadget& outsider = Object::Create("Outsider").Add<Gadget>();
    original.friends.emplace_back(outsider);

    Gadget& copy = Instantiate<Gadget>(original.GetObject());
    // A reference to something inside the original is moved to its counterpart in the copy; one
    // that leads outside stays as it is.
    EXPECT_EQ(copy.friends[0]->GetObject().Parent(), &copy.GetObject());
    EXPECT_EQ(copy.friends[1], &outsider);
}

TEST_F(TemplateTest, BrokenContentNamesTheFileAndThePlace) {
    // Each member is put into an object called "Culprit", next to two objects that share the name
    // "Twin", so that a reference by that name is ambiguous.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Gizmo": {}})", "no component type Gizmo"},
        {R"("components": {"Gadget": {"count": 1, "cuont": 2}})", "no field cuont"},
        {R"("components": {"Gadget": {}})", "\"count\" is missing"},
        {R"("components": {"Gadget": {"count": "many"}})", "count: expected a whole number"},
        {R"("components": {"Gadget": {"count": 1, "mood": "Sad"}})", "\"Sad\" is not a Mood"},
        {R"("components": {"Gadget": {"count": 1, "friends": ["Nobody"]}})", "no object \"Nobody\""},
        {R"("components": {"Gadget": {"count": 1, "friends": ["Twin"]}})", "\"Twin\" may be"},
        {R"("components": {"Gadget": {"count": 1, "spare": "gone.json"}})", "no content file gone.json"},
        {R"("components": {"Gadget": {"count": 1, "onPoke": [".Shrink"]}})", "no action Shrink"},
        {R"("colour": 3)", "colour: an object has no such property"},
        {R"("template": "broken.json")", "contains itself"},
    };
    for (const auto& [member, message] : cases) {
        Relaunch();
        // A relaunch starts with no registered types, so the gadget has to be registered again for
        // each case.
        Types::Register<Gadget>();
        WriteContent("broken.json",
                     R"({"children": [{"name": "Twin"}, {"name": "Twin"}, {"name": "Culprit", )" + member + "}]}");
        EXPECT_THAT(
            [] { Instantiate(Template("broken.json")); },
            ThrowsMessage<ContentError>(AllOf(HasSubstr("broken.json"), HasSubstr("Culprit"), HasSubstr(message))));
    }
}

TEST_F(TemplateTest, APoolReusesWhatCameBackAndForgetsWhatWasDestroyed) {
    auto& pool = Object::Create("Pool").Add<SpawnPool>();
    const Template pair("pair.json");
    Object& first = pool.Spawn(pair);
    first.SetLocalScale(3);
    pool.Despawn(first);
    // Giving an object back twice must count once. Were it kept twice, both spawns below would
    // return it, and two users would share one object.
    pool.Despawn(first);
    EXPECT_FALSE(first.IsActiveSelf() || pool.IsSpawned(first));

    EXPECT_EQ(&pool.Spawn(pair), &first);
    EXPECT_TRUE(first.IsActiveInTree());
    // A reused object gets its template's placement back, not the scale of 3 its last user left.
    EXPECT_EQ(first.LocalScale(), Vec3(1));
    EXPECT_NE(&pool.Spawn(pair), &first);

    pool.DespawnAll();
    // The spares are children of the pool's object, so they can be destroyed without the pool
    // being asked. The next spawn must then make a new one.
    for (Object* spare : pool.GetObject().Children()) spare->DestroyNow();
    EXPECT_TRUE(pool.Spawn(pair).IsAlive());
}

TEST(SavedRecord, IsWrittenInDeclarationOrderAndReadLeniently) {
    Record record;
    EXPECT_EQ(ToJson(record), R"({"zebra":"z","mood":21,"list":[1,2]})");
    // Fields that are absent keep their defaults, an empty list replaces the default one, and an
    // unknown field is ignored, whereas in content it is an error.
    record = FromJson<Record>(R"({"list":[],"fromAnotherVersion":true})");
    EXPECT_EQ(ToJson(record), R"({"zebra":"z","mood":21,"list":[]})");
}
