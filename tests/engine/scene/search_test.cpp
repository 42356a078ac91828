/*
 * Builds a scene for each row of a table, then searches it for lamps in several ways and compares
 * the hierarchy paths found. A row holds a function that loads or changes the scene and the two
 * lists of paths expected without and with inactive objects. The parameterized test runs that
 * function on its own fixture and checks five searches against the two lists, so a new case needs
 * only a new row. Two tests at the end cover a search for a derived class and one for an interface
 * that is no component.
 */
#include "engine/scene/scenes.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

/// What the searches below look for.
class Lamp : public Component {
    ENGINE_CLASS(Lamp, Component)
};

/// A lamp that a search for lamps also finds.
class BrightLamp : public Lamp {
    ENGINE_CLASS(BrightLamp, Lamp)
};

/// Stands beside the lamps, so that a scene is never empty.
class Shade : public Component {
    ENGINE_CLASS(Shade, Component)
};

/// What some components offer besides their class.
class Dimmable {
public:
    // The interface offers nothing but its type; the virtual destructor makes it polymorphic.
    virtual ~Dimmable() = default;
};

/// A shade that a search for what is dimmable finds.
class DimmableShade : public Shade, public Dimmable {
    // Only Shade is named as the base here, so Dimmable shows up in the C++ base list alone.
    ENGINE_CLASS(DimmableShade, Shade)
};

}  // namespace

// The unnamed namespace is closed for these and opened again after them. The classes are still
// found by their bare names, because the namespace around sees into it.
ENGINE_DESCRIBE(Lamp)
ENGINE_DESCRIBE(BrightLamp)
ENGINE_DESCRIBE(Shade)
ENGINE_DESCRIBE(DimmableShade)

namespace {

/// A scene that is made, and changed, before the searches for lamps: the paths of the objects whose lamps they find,
/// without and with inactive objects.
struct Search {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* Name;
    // Runs inside the test body, so an expectation that fails in it fails that row's test.
    std::function<void(SceneTest&)> Arrange;
    // In hierarchy order: the front entry is also what a search for the first lamp must give, and
    // an empty list means that it finds none.
    std::vector<std::string> Found;
    std::vector<std::string> FoundWithInactive;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing row would be shown as raw bytes.
void PrintTo(const Search& search, std::ostream* out) {
    *out << search.Name;
}

// Written to a content file by the rows about templates. Its name differs from that of a copy,
// which gets "(Clone)" appended.
constexpr std::string_view LampTemplate = R"({"name": "Kept", "components": [{"class": "Lamp"}]})";

// Picks the component by appending its class to the path, so "/L" becomes "/L#Lamp".
Ref<Lamp> LampOf(std::string_view path) {
    return SceneTest::Get<Lamp>(std::string(path) + "#Lamp");
}

const Search Searches[] = {
    {"None", [](SceneTest& scene) { scene.Load(R"({"name": "S", "components": [{"class": "Shade"}]})"); }, {}, {}},
    {"OneMadeAfterAMiss",
     [](SceneTest& scene) {
         // The miss has to come before the load: an empty result that was remembered from it would
         // hide the lamp made next.
         EXPECT_FALSE(FindFirst<Lamp>(Inactive::Include));
         scene.Load(R"({"name": "Late", "components": [{"class": "Lamp"}]})");
     },
     {"/Late"},
     {"/Late"}},
    {"OneAddedToAnObjectAfterAMiss",
     [](SceneTest& scene) {
         scene.Load(R"({"name": "S", "components": [{"class": "Shade"}]})");
         // As above, but the lamp then joins an object that is already in the scene instead of
         // arriving with a load.
         EXPECT_FALSE(FindFirst<Lamp>());
         scene.Get("/S")->AddComponent<Lamp>();
     },
     {"/S"},
     {"/S"}},
    {"OneInATemplateOnly",
     [](SceneTest& scene) {
         scene.WriteContent("t/kept.json", LampTemplate);
         // The template's lamp exists once it is loaded, yet it belongs to no scene, so even the
         // search with inactive objects must pass over it.
         EXPECT_TRUE(Content::Load<Lamp>("t/kept"));
     },
     {},
     {}},
    {"ACopyOfTheTemplate",
     [](SceneTest& scene) {
         scene.WriteContent("t/kept.json", LampTemplate);
         // Only the copy may turn up, so one path is expected although two lamps exist.
         Instantiate(Content::Load<Lamp>("t/kept"));
     },
     {"/Kept(Clone)"},
     {"/Kept(Clone)"}},
    {"OneInactiveAndOneBelowAnInactiveObject",
     [](SceneTest& scene) {
         // Kid is not switched off itself; it counts as inactive because its parent is. Only the
         // wider search finds the two, the parent before the child.
         scene.Load(R"({"name": "Off", "active": false, "components": [{"class": "Lamp"}],
                        "children": [{"name": "Kid", "components": [{"class": "Lamp"}]}]})");
     },
     {},
     {"/Off", "/Off/Kid"}},
    {"OneSwitchedOnLater",
     [](SceneTest& scene) {
         scene.Load(R"({"name": "Off", "active": false, "components": [{"class": "Lamp"}]})");
         EXPECT_FALSE(FindFirst<Lamp>());
         // No lamp is made or destroyed after the miss, so the changed state alone has to bring it
         // into the result.
         scene.Get("/Off")->SetActive(true);
     },
     {"/Off"},
     {"/Off"}},
    {"ADisabledOne",
     [](SceneTest& scene) { scene.Load(R"({"name": "Dim", "components": [{"class": "Lamp", "enabled": false}]})"); },
     {"/Dim"},
     {"/Dim"}},
    {"ADerivedClass",
     [](SceneTest& scene) { scene.Load(R"({"name": "B", "components": [{"class": "BrightLamp"}]})"); },
     {"/B"},
     {"/B"}},
    {"InHierarchyOrderWhateverTheOrderOfMaking",
     [](SceneTest& scene) {
         scene.Load(R"({"name": "A", "components": [{"class": "Shade"}]},
                       {"name": "B", "components": [{"class": "BrightLamp"}]})");
         // Kid is made last but sits below A, which comes before B. Order of making would give /B
         // first; hierarchy order gives /A/Kid first.
         SceneObject::Create("Kid", scene.Get<Transform>("/A"))->AddComponent<Lamp>();
     },
     {"/A/Kid", "/B"},
     {"/A/Kid", "/B"}},
    {"DestroyedAndSearchedInTheSameFrame",
     [](SceneTest& scene) {
         scene.Load(R"({"name": "L", "components": [{"class": "Lamp"}]})");
         // Destroy is deferred, so without a step the lamp is still found.
         Destroy(LampOf("/L"));
     },
     {"/L"},
     {"/L"}},
    {"DestroyedAndSearchedInTheNextFrame",
     [](SceneTest& scene) {
         scene.Load(R"({"name": "L", "components": [{"class": "Lamp"}]})");
         Destroy(LampOf("/L"));
         // Moves on to the next frame, by which the deferred destruction has been carried out.
         scene.Step();
     },
     {},
     {}},
    {"ObjectDestroyedAndSearchedInTheNextFrame",
     [](SceneTest& scene) {
         scene.Load(R"({"name": "L", "components": [{"class": "Lamp"}], "children": [
                        {"name": "Kid", "active": false, "components": [{"class": "BrightLamp"}]}]})");
         // The object takes its child along, so the inactive Kid must vanish from the wider search
         // as well.
         Destroy(scene.Get("/L"));
         scene.Step();
     },
     {},
     {}},
    {"DestroyedAtOnce",
     [](SceneTest& scene) {
         scene.Load(R"({"name": "L", "components": [{"class": "Lamp"}]})");
         // Takes effect without a step, unlike Destroy in the rows above.
         DestroyImmediate(LampOf("/L"));
     },
     {},
     {}},
    {"OneOfTwoDestroyed",
     [](SceneTest& scene) {
         scene.Load(R"({"name": "L", "components": [{"class": "Lamp"}]},
                       {"name": "M", "components": [{"class": "BrightLamp"}]})");
         // Destroys the whole object, not just its lamp; the other lamp must remain findable.
         DestroyImmediate(scene.Get("/L"));
     },
     {"/M"},
     {"/M"}},
    {"MadeAgainAfterTheLastWasDestroyed",
     [](SceneTest& scene) {
         scene.Load(R"({"name": "L", "components": [{"class": "Lamp"}]})");
         Destroy(scene.Get("/L"));
         scene.Step();
         // The lamps have dropped to none before this one is made, so the search has to pick up
         // again from nothing.
         scene.Load(R"({"name": "Again", "components": [{"class": "Lamp"}]})");
     },
     {"/Again"},
     {"/Again"}},
    {"AcrossASceneLoadOnlyTheSurvivor",
     [](SceneTest& scene) {
         scene.WriteContent("next/scene.json",
                            R"({"objects": [{"name": "Next", "components": [{"class": "Shade"}]}]})");
         scene.Load(R"({"name": "Gone", "components": [{"class": "Lamp"}]},
                       {"name": "Kept", "components": [{"class": "BrightLamp"}]})");
         // Has to precede the scene change, which would otherwise take this object away like Gone.
         scene.Get("/Kept")->KeepAcrossLoads();
         Scenes::LoadLater("next");
         // The load was only asked for, so frames must pass before its result can be searched.
         scene.Step(2);
         // Shows that the new scene really arrived, and not merely that the old one went.
         EXPECT_TRUE(scene.Get("/Next"));
     },
     {"/Kept"},
     {"/Kept"}},
};

class Searching : public SceneTest, public testing::WithParamInterface<Search> {};

// Keeps the order of the search, so comparing the result with a list checks the order too.
std::vector<std::string> PathsOf(const std::vector<Ref<Lamp>>& lamps) {
    std::vector<std::string> paths;
    for (const auto lamp : lamps) paths.push_back(lamp->GetSceneObject().Path());
    return paths;
}

// Null, or an object that is no component, gives an empty path. That matches the empty text which
// the test expects when nothing is to be found.
std::string PathOf(const Object* found) {
    const auto* component = dynamic_cast<const Component*>(found);
    return component ? component->GetSceneObject().Path() : "";
}

// Every way to search by class agrees on what the scene holds.
TEST_P(Searching, FindsTheActiveComponentsOfTheClassInHierarchyOrder) {
    GetParam().Arrange(*this);
    const std::vector<std::string>& found = GetParam().Found;
    const std::vector<std::string>& withInactive = GetParam().FoundWithInactive;
    const std::string first = found.empty() ? "" : found.front();

    EXPECT_EQ(PathsOf(FindAll<Lamp>()), found);
    EXPECT_EQ(PathsOf(FindAll<Lamp>(Inactive::Include)), withInactive);
    EXPECT_EQ(PathOf(FindFirst<Lamp>().Get()), first);
    EXPECT_EQ(PathOf(FindFirst<Lamp>(Inactive::Include).Get()), withInactive.empty() ? "" : withInactive.front());
    // This search gets its class as a run-time value and is held to the result without inactive
    // objects.
    EXPECT_EQ(PathOf(FindFirstOfClass(Lamp::StaticClass())), first);
}

INSTANTIATE_TEST_SUITE_P(All, Searching, testing::ValuesIn(Searches), [](const auto& info) { return info.param.Name; });

using SearchByClass = SceneTest;

TEST_F(SearchByClass, ASearchForADerivedClassPassesOverItsBase) {
    Load(R"({"name": "L", "components": [{"class": "Lamp"}]})");
    // Inactive objects are included throughout, so that only the class can be the reason for
    // finding nothing.
    EXPECT_FALSE(FindFirst<BrightLamp>(Inactive::Include));
    EXPECT_THAT(FindAll<BrightLamp>(Inactive::Include), IsEmpty());
    EXPECT_FALSE(FindFirstOfClass(BrightLamp::StaticClass()));
}

TEST_F(SearchByClass, AnInterfaceIsFoundByTheComponentsThatOfferIt) {
    Load(R"({"name": "S", "components": [{"class": "Shade"}]},
            {"name": "D", "active": false, "components": [{"class": "DimmableShade"}]})");
    // S is active but not dimmable, and D is dimmable but inactive, so neither qualifies.
    EXPECT_FALSE(FindFirst<Dimmable>());
    // The cast leads to the Dimmable part of the object, which is a second base and may lie at
    // another address than the shade itself.
    EXPECT_EQ(FindFirst<Dimmable>(Inactive::Include).Get(),
              static_cast<Dimmable*>(Get<DimmableShade>("/D#DimmableShade").Get()));
    EXPECT_EQ(FindAll<Dimmable>(Inactive::Include).size(), 1u);
}

}  // namespace
}  // namespace test
