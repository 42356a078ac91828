/*
 * Loads scenes, templates and other content from text written on the spot, and checks both what is
 * read and how faults are told. Tests of good input add a Probe or load objects and look at the
 * resulting fields, paths and recorded calls. Tests of bad input go mostly through ErrorOfScene,
 * which turns a refused load into its message, and compare that with tables of scene text and
 * expected excerpt. The messages are part of what is kept here: they name the file, the object's
 * path, the field and the value found.
 */
#include "engine/animation/animation_clip.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/composed_mesh.h"
#include "engine/scene/scenes.h"
#include "probe.h"
#include "support/odd_files.h"

namespace test {
namespace {

using namespace engine;

/// Stands for a file whose making runs out of memory, as one that holds more than there is room for would.
const AssetImporter hungryImporter(".hungry", 1 << 10,
                                   [](std::string) -> std::unique_ptr<Asset> { throw std::bad_alloc(); });

/// Loads scenes from text and tells why one is refused.
class ContentFiles : public SceneTest {
protected:
    // Every call writes a file of its own, `scene1.json` first, so no load meets the text of an
    // earlier one. Exceptions other than ContentError pass through and fail the test. A scene that
    // loads gives "no error", which matches none of the expected messages.
    std::string ErrorOfScene(std::string_view json) {
        try {
            Scenes::Load(Folder().Write(Format("scene{0}.json", ++_sceneCount), json).string());
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }

private:
    int _sceneCount = 0;
};

TEST_F(ContentFiles, FieldsTakeEachWrittenForm) {
    WriteContent("t/notes.txt", "hello");
    // One component takes a number, an enumeration name, a colour with alpha, a list of layers,
    // curve keys of two and of four numbers, a reference to content and a null.
    const auto probe = Add<Probe>(R"("Speed": 2, "Temper": "Wild", "Tint": "#FF000080", "Mask": ["Default", "UI"],
                                     "Ramp": [[0, 0], [1, 4, 0, 0]], "Notes": "@t/notes", "Own": null)");
    EXPECT_EQ(probe->Speed, 2);
    EXPECT_EQ(probe->Temper, Probe::Mood::Wild);
    // Hex 80 is 128 of 255, or 0.502.
    EXPECT_THAT(probe->Tint, IsColor({1, 0, 0, 0.502f}));
    // The two named layers are bits 0 and 5.
    EXPECT_EQ(probe->Mask.Bits, 0b100001u);
    // Half way between the keys 0 and 4.
    EXPECT_EQ(probe->Ramp.Evaluate(0.5f), 2);
    EXPECT_EQ(probe->Notes->Text, "hello");
    EXPECT_FALSE(probe->Own);
}

TEST_F(ContentFiles, AColourIsTwoHexDigitsAChannelOrAListOfThreeOrFour) {
    // Without an alpha the colour is opaque. The hex digits 40 are 64 of 255, or 0.251.
    const std::pair<const char*, Color> read[] = {{R"("#FF8000")", {1, 0.502f, 0, 1}},
                                                  {R"("#ff800040")", {1, 0.502f, 0, 0.251f}},
                                                  {"[1, 0.5, 0]", {1, 0.5f, 0, 1}},
                                                  {"[1, 0.5, 0, 0.25]", {1, 0.5f, 0, 0.25f}}};
    for (const auto& [written, color] : read) {
        EXPECT_THAT(Add<Probe>(Format(R"("Tint": {0})", written))->Tint, IsColor(color)) << written;
    }

    // The short forms read as a typo of the long ones: "#FF00" would be a clear yellow, not red.
    for (const char* written : {R"("#FF00")", R"("#FF0")", R"("#FF00000")", R"("red")", R"("FF0000")", "[1, 0]"}) {
        // The bad value sits on a named object, so the message can be checked for the object's
        // path and the field as well as the accepted forms.
        const std::string scene =
            R"({"objects": [{"name": "X", "components": [{"class": "Probe", "Tint": )" + std::string(written) + "}]}]}";
        EXPECT_THAT(ErrorOfScene(scene),
                    HasSubstr(R"(/X: Probe.Tint: expected a colour "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a])"))
            << written;
    }
}

TEST_F(ContentFiles, ADotWithOrWithoutASlashIsTheObjectItselfAlsoInAnOverride) {
    WriteContent("t/lamp.json", R"({"name": "Lamp", "components": [{"class": "Probe"}, {"class": "Probe"}]})");
    // `#Probe:1` is the second Probe of an object, as the count starts at 0. A and B write the
    // same override with and without the slash, and C and its child use the slash forms in plain
    // references.
    Load(R"({"name": "A", "template": "@t/lamp", "overrides": {".#Probe:1": {"Speed": 3}}},
            {"name": "B", "template": "@t/lamp", "overrides": {"./#Probe:1": {"Speed": 4}, "./": {"tag": "Wall"}}},
            {"name": "C", "components": [{"class": "Probe", "Friend": "../B#Probe:1", "Own": "./"}],
             "children": [{"name": "Kid", "components": [{"class": "Probe", "Own": "../"}]}, {"name": ""}]},
            {"name": "D", "components": [{"class": "Probe", "Own": "/C/"}]})");
    EXPECT_EQ(Get<Probe>("/A#Probe:1")->Speed, 3);
    EXPECT_EQ(Get<Probe>("/B#Probe:1")->Speed, 4);
    // The override went to the second Probe, so the first keeps its default.
    EXPECT_EQ(Get<Probe>("/B#Probe")->Speed, 1);
    EXPECT_TRUE(Get("/B")->HasTag("Wall"));
    EXPECT_EQ(Get<Probe>("/C#Probe")->Friend, Get<Probe>("/B#Probe:1"));
    // `./` is the object that holds the component, and for the child `../` is its parent, so both
    // lead to C.
    EXPECT_EQ(Get<Probe>("/C#Probe")->Own->Path(), "/C");
    EXPECT_EQ(Get<Probe>("/C/Kid#Probe")->Own->Path(), "/C");
    // After a name an empty step is an object without one, as its path shows it.
    EXPECT_EQ(Get<Probe>("/D#Probe")->Own->Path(), "/C/");
}

TEST_F(ContentFiles, NestedTemplatesKeepTheirOwnPathsAndTakeOverrides) {
    // A path that starts with `/` begins at the root of the file it is written in. Here that is
    // the lamp, wherever the lamp is placed.
    WriteContent("t/lamp.json", R"({"name": "Lamp", "tag": "Wall", "children": [
        {"name": "Bulb", "components": [{"class": "Probe", "Own": "/", "Notes": {"Text": "inline"}}, {"class": "Probe"}]}]})");
    // The same `/` written in the street's override means the street's root instead. The first
    // lamp has no name of its own and keeps `Lamp` from its template.
    WriteContent("t/street.json", R"({"children": [{"template": "@t/lamp"},
        {"name": "Tall", "template": "@t/lamp", "overrides": {"./Bulb#Probe:1": {"Speed": 2, "Own": "/"}}}]})");
    // In the scene, `/Other` starts from the scene itself. This override reaches through two
    // templates and adds to what the street set on the same Probe, so Speed stays 2.
    Load(R"({"name": "Main", "template": "@t/street", "overrides": {
                "./Tall/Bulb#Probe:1": {"Friend": "/Other"}, "./Lamp": {"active": false, "layer": "UI"}}},
            {"name": "Other", "components": [{"class": "Probe", "Own": "../Main/Tall"}]})");

    const auto second = Get<Probe>("/Main/Tall/Bulb#Probe:1");
    EXPECT_EQ(second->Speed, 2);
    EXPECT_EQ(second->Own->Path(), "/Main");
    EXPECT_EQ(second->Friend->Own->Path(), "/Main/Tall");
    // Without a `#` part the first Probe is found. No override touched it, so its `/` still means
    // the lamp, now at /Main/Tall.
    EXPECT_EQ(Get<Probe>("/Main/Tall/Bulb")->Own->Path(), "/Main/Tall");
    // An asset written inline in a template is one object that the copies share.
    EXPECT_EQ(Get<Probe>("/Main/Tall/Bulb")->Notes, Get<Probe>("/Main/Lamp/Bulb")->Notes);
    EXPECT_TRUE(Get("/Main/Tall")->HasTag("Wall"));
}

TEST_F(ContentFiles, WiredCallsChooseOverloadsAndComeBeforeCodeListeners) {
    // Take is wired three ways: without args it gets the event's own value, with [1.5] it gets
    // that, and with an empty list it gets nothing. The argument's kind picks the overload. A set
    // works likewise: Speed and Secret take the event's value, position its written one.
    const auto probe = Add<Probe>(R"("OnCounted": [
        {"target": ".", "call": "Take"}, {"target": "#Probe", "call": "Take", "args": [1.5]},
        {"target": ".#Probe", "call": "Take", "args": []}, {"target": ".", "call": "Fail"},
        {"target": "#Probe", "call": "AddToTotal"}, {"target": ".", "set": "Speed"}, {"target": ".", "set": "Secret"},
        {"target": ".", "set": "position", "args": [[1, 2, 3]]}])");
    probe->OnCounted.AddListener(probe, &Probe::Poke);
    // Added twice on purpose: the same listener is then called twice, and the diary ends with two
    // entries of "code".
    probe->OnCounted.AddListener(probe, &Probe::Poke);
    probe->OnPoked.AddListener([&] { probe->Note("code"); });
    // Drops what was noted so far, so the diary below holds just the calls of Invoke.
    Probe::TakeDiary();

    probe->OnCounted.Invoke(4);
    // Wired calls come first and in written order, then the listeners added by code.
    EXPECT_EQ(Probe::TakeDiary(), "Probe.int4 Probe.float1.5 Probe.nothing Probe.code Probe.code");
    // The failure is logged and the calls wired after it still run, as the values below show.
    EXPECT_EQ(Logged("Probe.Fail failed"), 1);
    EXPECT_EQ(*Probe::Total, 4);
    EXPECT_EQ(probe->Speed, 4);
    // Secret gives back 8 for the 4 it was sent, so the value went through the member's code.
    EXPECT_EQ(probe->Secret(), 8);
    EXPECT_THAT(probe->GetTransform().Position(), IsNear({1, 2, 3}));

    // A restart puts the static total back to its first value, so one run leaves nothing to the
    // next.
    Restart();
    EXPECT_EQ(*Probe::Total, 0);
}

TEST_F(ContentFiles, EventsWiredInACircleAreStopped) {
    // Poke raises OnPoked, which is wired to call Poke again. The call has to return, and the
    // circle is logged once rather than at every turn.
    Add<Probe>(R"("OnPoked": [{"target": ".", "call": "Poke"}])")->Poke();
    EXPECT_EQ(Logged("wired in a circle"), 1);
}

TEST_F(ContentFiles, MessagesReachOperationsByName) {
    const auto top = Load(R"({"name": "Top", "children": [{"name": "Kid", "components": [{"class": "Probe"}]}]})");
    Probe::TakeDiary();
    // SendMessage stays on the object itself, which has no component to take the note, so it
    // reports false. BroadcastMessage also reaches the child.
    EXPECT_FALSE(top->SendMessage("Note", "hi"));
    EXPECT_TRUE(top->BroadcastMessage("Note", "hi"));
    EXPECT_EQ(Probe::TakeDiary(), "Kid.hi");
}

TEST_F(ContentFiles, AFaultNamesItsFilePlaceAndCauseAndLeavesTheOldScene) {
    // These two templates contain each other.
    WriteContent("t/a.json", R"({"name": "A", "children": [{"template": "@t/b"}]})");
    WriteContent("t/b.json", R"({"template": "@t/a"})");
    WriteContent("t/bad.json", R"({"children": [{"name": "Kid", "components": [{"class": "Probe", "Sped": 1}]}]})");
    // The fault lies one template deeper: the message must name the lamp's file and the path
    // inside it, not the scene's.
    WriteContent("t/lamp.json", R"({"name": "Lamp", "children": [{"name": "Bulb", "template": "@t/none"}]})");
    WriteContent("t/box.json", R"({"children": [{"name": "Bulb", "components": [{"class": "Probe"}]}]})");
    Folder().Write("outside.txt", "secret");
    // Two ways out of the content folder are tried below, a name with `..` and this link. They get
    // different messages, and neither may reach the text.
    std::filesystem::create_symlink(Folder().Path() / "outside.txt", Folder().Path() / "content/t/link.txt");
    // Stands in the scene before the faulty loads, to show at the end that none of them cleared
    // it.
    const auto old = Add<Probe>();
    const auto probe = [](std::string fields) {
        return R"({"name": "X", "components": [{"class": "Probe", )" + fields + "}]}";
    };

    // Each pair is the text of one object and an excerpt of its message. Places are written as the
    // object's path, then class, field and index, as in `Probe.Slots[1].Count`; a component whose
    // class is unknown goes by its index instead. A key that is no plain name is quoted in
    // brackets, so that a path used as a key does not read as part of the place.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "X", "components": [{"class": "Nope"}]})", R"(.json: /X: components[0]: unknown class "Nope")"},
        {R"({"name": "X", "components": [{"class": "Component"}]})", "is abstract"},
        {R"({"name": "X", "components": [{"class": "TextAsset"}]})", "is no Component"},
        {R"({"name": "X", "colour": 1})", "/X: colour: an object has no such field"},
        {R"({"name": "X", "./Kid": 1})", R"(/X: ["./Kid"]: an object has no such field)"},
        {R"({"name": "X", "position": [1, 2]})", "position: expected a list of 3 numbers, found [1,2]"},
        {R"({"name": "X", "layer": "Moon"})", "expected a layer"},
        {"7", "objects[0]: expected an object, found 7"},
        {probe(R"("Slots": [{}, {"Count": 1.5}])"), "/X: Probe.Slots[1].Count: expected a whole number, found 1.5"},
        {probe(R"("Speed": 1e99)"), "fits 32 bits"},
        {probe(R"("Temper": "Sad")"), "expected one of Calm, Wild"},
        {probe(R"("Secret": 1)"), "is not a stored field"},
        {probe(R"("Friend": "./Gone")"), R"(Probe.Friend: there is no object at "./Gone")"},
        {probe(R"("Notes": "@t/../../outside")"), "not a name inside the content folder"},
        {probe(R"("Notes": "@t/link")"), "there is no content file"},
        {probe(R"("OnPoked": [{"target": ".", "call": "Dance"}])"),
         R"(OnPoked[0]: nothing on /X has a member "Dance")"},
        {probe(R"("OnPoked": [{"target": ".", "call": "Note", "args": [1]}])"), "Note cannot take [1]"},
        {probe(R"("OnPoked": [{"target": ".", "call": "Note"}])"), "needs \"args\""},
        {R"({"template": "@t/a"})", R"(the template "@t/a" contains itself)"},
        {R"({"template": "@t/bad"})", R"(t/bad.json: /Kid: Probe: class Probe has no field "Sped")"},
        {R"({"name": "X", "template": "@t/none"})", R"(.json: /X: template: there is no content file for "@t/none")"},
        {R"({"name": "A", "children": [{"name": "X", "template": "@t/none"}]})", ".json: /A/X: template: there is no"},
        {R"({"name": "X", "template": "@t/lamp"})", R"(t/lamp.json: /Bulb: template: there is no content file)"},
        {R"({"name": "X", "template": 7})", R"(/X: template: expected a template such as "@folder/name", found 7)"},
        {R"({"name": "X", "template": "@t/box", "overrides": {"./Flapp": {"active": false}}})",
         R"(/X: overrides["./Flapp"]: there is no object at "./Flapp")"},
        {R"({"name": "X", "template": "@t/box", "overrides": {"../Y": {"active": false}}})",
         R"(/X: overrides["../Y"]: an override stays inside its own object)"},
        {R"({"name": "X", "template": "@t/box", "overrides": {"./Bulb#Probe": {"Speed": "fast"}}})",
         "/X/Bulb: Probe.Speed: expected a number"},
        {R"({"name": "X")", "parse error at line 1"},
        {std::string(100'000, '['), "nested more than"}};
    for (const auto& [object, message] : cases) {
        // The text becomes the one entry of the object list: "7" is thus an entry that is no
        // object, and the entry without its brace breaks the parser.
        EXPECT_THAT(ErrorOfScene(R"({"objects": [)" + object + "]}"), HasSubstr(message));
    }
    // The same object is still the only one at the top after every refused load.
    EXPECT_THAT(TopObjects(), ElementsAre(Ref(&old->GetSceneObject())));
}

// A mistyped value was written whole into JSON to show sixty bytes of it, and cut among the bytes of a character;
// what the parser read last was quoted raw.
TEST_F(ContentFiles, AFaultyValueIsShownByAShortExcerptCutBetweenCharacters) {
    std::string euros;
    // The euro sign takes three bytes in UTF-8, so a cut by bytes could split one. The excerpt is
    // an opening quote and 59 signs, which is why 59 * 3 bytes are expected.
    for (int i = 0; i < 100; ++i) euros += "€";
    // Sizes at which writing out the whole value to show its start would be costly.
    const std::string huge(20'000'000, 'h');
    const std::string lengthy(1'000'000, 'l');
    const auto position = [](const std::string& json) {
        return R"({"objects": [{"name": "X", "position": )" + json + "}]}";
    };
    // Besides long values, the cases hold control characters, marks that change the direction of
    // text, and broken bytes; messages must show these as escapes. The last case cuts the path: a
    // slash and 199 letters make 200 characters, and the full length of 1000002 bytes is a million
    // letters, the slash before them and the one after, which leads to the child without a name.
    const std::pair<std::string, std::string> cases[] = {
        {position(ToJson(Value(euros))), "found \"" + euros.substr(0, 59 * 3) + "..."},
        {position(R"("a\u0085b\u007f\u202e\u200e")"), R"(found "a\u0085b\u007f\u202e\u200e")"},
        {position('"' + huge + '"'), "found \"" + std::string(59, 'h') + "..."},
        {position("[" + Join(std::vector<std::string>(2'000'000, "1"), ",") + "]"), "found [1,1,1"},
        {position(R"({"k": ")" + lengthy + R"("})"), R"(found {"k":"lll)"},
        {position("tru\xE2\x80\xAE"), R"(tru\xe2")"},
        {position("[\"" + lengthy + "\x1B"), "last read: \"\\\"" + std::string(79, 'l') + "…\" (1000009 bytes)"},
        {R"({"objects": [{"name": "A\u001b[31mRED\rX\u202e", "children": [{"tag": 7}]}]})",
         R"(.json: /A\x1b[31mRED\rX\u202e/: tag: expected a text, found 7)"},
        {R"({"objects": [{"name": ")" + lengthy + R"(", "children": [{"tag": 7}]}]})",
         ".json: /" + std::string(199, 'l') + "… (1000002 bytes): tag: expected a text, found 7"}};
    for (const auto& [scene, message] : cases) {
        const std::string error = ErrorOfScene(scene);
        EXPECT_THAT(error, HasSubstr(message)) << message;
        // Bounds the whole message, including the parts the excerpts above do not name.
        EXPECT_LT(error.size(), 400u) << message;
    }
}

// A number beyond a double's range stopped the parser with no line, and a whole number beyond 64 bits was shown
// rounded to one that fits.
TEST_F(ContentFiles, ANumberNoFieldHoldsIsShownAsWrittenAndWhere) {
    const auto probe = [](std::string fields) {
        return "{\"objects\": [{\"name\": \"X\",\n  \"components\": [{\"class\": \"Probe\", " + fields + "}]}]}";
    };
    // Both files hold a number past a double's largest, about 1.8e308. The parser itself refuses
    // it, so the message gives line and column instead of an object's path.
    WriteContent("t/huge.json", R"({"name": "Huge", "position": [0, -1e400, 0]})");
    WriteContent("t/clip.json", R"({"class": "AnimationClip", "Length": 1E+400})");
    // The whole numbers stand right at the limits: one below the least and one above the greatest
    // signed 64-bit value, then 2 to the power of 64. 1e10 fits 64 bits but not the field's 32,
    // and gets the other message. Enumerations and references show such numbers as written, too.
    const std::pair<std::string, std::string> cases[] = {
        {probe(R"("Speed": 1e400)"), R"(.json: the number "1e400" at line 2, column 46 is beyond what 64 bits hold)"},
        {probe(R"("Slots": [{"Count": -1e400}])"), R"("-1e400" at line 2, column 57 is beyond)"},
        {R"({"objects": [{"template": "@t/huge"}]})", R"(t/huge.json: the number "-1e400" at line 1, column 34)"},
        {probe(R"("Slots": [{"Count": 1e10}])"),
         "/X: Probe.Slots[0].Count: expected a whole number that fits 32 bits, found 10000000000"},
        {probe(R"("Slots": [{"Count": -9223372036854775809}])"),
         "Probe.Slots[0].Count: expected a whole number that fits 64 bits, found -9223372036854775809"},
        {probe(R"("Slots": [{"Count": 9223372036854775808}])"), "fits 64 bits, found 9223372036854775808"},
        {probe(R"("Slots": [{"Count": 18446744073709551616}])"), "fits 64 bits, found 18446744073709551616"},
        {probe(R"("Slots": [{"Count": 1e19}])"), "expected a whole number that fits 64 bits, found 1e+19"},
        {probe(R"("Temper": 99999999999999999999999)"), "expected one of Calm, Wild, found 99999999999999999999999"},
        {probe(R"("Notes": -100000000000000000000)"),
         "Probe.Notes: expected a reference, found -100000000000000000000"}};
    for (const auto& [scene, message] : cases) EXPECT_THAT(ErrorOfScene(scene), HasSubstr(message)) << message;
    // Loaded by name and without a scene, the asset gives the same kind of message.
    EXPECT_THAT([] { Content::Load<AnimationClip>("t/clip"); },
                ThrowsMessage<ContentError>(HasSubstr(R"(t/clip.json: the number "1E+400" at line 1, column 38)")));

    // Written within range, they read as the nearest number a field holds.
    EXPECT_EQ(Add<Probe>(R"("Speed": 18446744073709551616)")->Speed, 1.8446744e19f);
    EXPECT_EQ(Add<Probe>(R"("Speed": -9223372036854775809)")->Speed, -9.223372e18f);
    EXPECT_EQ(Add<Probe>(R"("Slots": [{"Count": -0}])")->Slots[0].Count, 0);
    const std::string wide = "[-9223372036854775809,9223372036854775807,18446744073709551615,1e+19]";
    // Numbers on both sides of the 64-bit limits go through reading and writing without a changed
    // digit.
    EXPECT_EQ(ToJson(ParseJson(wide)), wide);
}

TEST_F(ContentFiles, AnEnumerationTakesOnlyTheValuesItNames) {
    const auto object = [](std::string components) {
        return R"({"objects": [{"name": "X", "components": [)" + components + "]}]}";
    };
    // Numbers are taken for enumerations, but one that matches no named value is refused, be it
    // too large, negative or a fraction. The last case shows that the arguments of a wired call
    // are checked while loading, before the event is ever raised.
    const std::pair<std::string, std::string> refused[] = {
        {object(R"({"class": "Rigidbody2D", "BodyType": 12345}, {"class": "CircleCollider2D"})"),
         "/X: Rigidbody2D.BodyType: expected one of Dynamic, Kinematic, Static, found 12345"},
        {object(R"({"class": "TweenAnimation", "Ease": -2147483648})"), "found -2147483648"},
        {object(R"({"class": "Probe", "Temper": 2})"), "Probe.Temper: expected one of Calm, Wild, found 2"},
        {object(R"({"class": "Probe", "Temper": -1})"), "expected one of Calm, Wild, found -1"},
        {object(R"({"class": "Probe", "Temper": 0.5})"), "expected one of Calm, Wild, found 0.5"},
        {object(R"({"class": "Probe", "Temper": 1e99})"), "expected one of Calm, Wild, found 1e+99"},
        {object(R"({"class": "Rigidbody2D"}, {"class": "Probe", "OnPoked": [
            {"target": ".", "call": "SetBodyType", "args": [3]}]})"),
         "Probe.OnPoked[0].args[0]: expected one of Dynamic, Kinematic, Static, found 3"}};
    for (const auto& [scene, message] : refused) EXPECT_THAT(ErrorOfScene(scene), HasSubstr(message));

    // A number that stands for a named value is accepted.
    EXPECT_EQ(Add<Probe>(R"("Temper": 1)")->Temper, Probe::Mood::Wild);
    // 5 is the value of a name, XZ, so it passes as well.
    EXPECT_EQ(FromValue<Mirror>(5), Mirror::XZ);

    const auto body = Add<Rigidbody2D>(R"("BodyType": "Kinematic")");
    // At run time the same check logs instead of throwing. The message counts as delivered, since
    // the operation exists, but the body keeps its type.
    EXPECT_TRUE(body->SendMessage("SetBodyType", 12345));
    EXPECT_EQ(Logged("expected one of Dynamic, Kinematic, Static, found 12345"), 1);
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Kinematic);
}

TEST_F(ContentFiles, TextsOfAFolderComeInOrderOfName) {
    // Written out of order, and one in a subfolder, which is searched too.
    for (const char* name : {"b", "a", "c/d"}) WriteContent(Format("texts/{0}.txt", name), name);
    std::vector<std::string> texts;
    for (const auto asset : Content::LoadAllTexts("texts")) texts.push_back(asset->Text);
    EXPECT_THAT(texts, ElementsAre("a", "b", "c/d"));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_THAT(Content::LoadAllTexts("none"), IsEmpty());
}

/// Why content named from a file is refused: a link to /dev/zero leads out of the content, where no name reaches.
std::string RefusalOfNamed(const OddFile& file) {
    if (file.Path.stem() == "zero") return "there is no content file for";
    // The other kinds are found by name and fail when they are to be read, so the message gives
    // path and reason.
    return file.Path.string() + ": cannot be read: " + file.Reason;
}

// Content was opened before it was looked at: a FIFO held the load for good, and /dev/zero was read until memory ran
// out and the program ended.
TEST_F(ContentFiles, AFileThatIsNoFileOrTooLargeIsRefusedWithItsReason) {
    const std::filesystem::path content = Folder().Path() / "content/odd";
    // These are named without their extension, as content usually is; the texts further down are
    // named with it.
    for (const OddFile& file : MakeOddFiles(content / "json", ".json")) {
        const std::string refusal = RefusalOfNamed(file);
        const std::string name = "@odd/json/" + file.Path.stem().string();
        const std::string asTemplate = Format(R"({{"template": "{0}"}})", name);
        const std::string asDataAsset = Format(R"({{"components": [{{"class": "Probe", "Notes": "{0}"}}]}})", name);
        // The same file is reached in two ways, as a template and as the value of a field, and
        // must be refused alike.
        for (const std::string& object : {asTemplate, asDataAsset}) {
            EXPECT_THAT(ErrorOfScene(R"({"objects": [)" + object + "]}"), HasSubstr(refusal)) << object;
        }
        // Here the path is given directly and no content name is looked up, so the link to
        // /dev/zero also gets the message with path and reason.
        const std::string asScene = file.Path.string() + ": cannot be read: " + file.Reason;
        EXPECT_THAT([&] { Scenes::Load(file.Path.string()); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(asScene)));
    }
    for (const OddFile& file : MakeOddFiles(content / "txt", ".txt")) {
        const std::string name = "odd/txt/" + file.Path.filename().string();
        const std::string refusal = RefusalOfNamed(file);
        const std::string probe = Format(R"({{"components": [{{"class": "Probe", "Notes": "@{0}"}}]}})", name);
        EXPECT_THAT(ErrorOfScene(R"({"objects": [)" + probe + "]}"), HasSubstr(refusal));
    }
    // A language's words are read as all the texts of a folder: one that cannot be read is skipped.
    EXPECT_THAT(Content::LoadAllTexts("odd/txt"), IsEmpty());
    for (const std::string kind : {"fifo", "zero", "socket", "link", "large"}) {
        // The refusals above came as errors of a scene; the line about skipping comes from
        // LoadAllTexts, which ran once here.
        EXPECT_EQ(Logged(Format("The text \"odd/txt/{0}.txt\" is skipped: ", kind)), 1) << kind;
    }
}

TEST_F(ContentFiles, RunningOutOfMemoryWhileLoadingIsAnErrorThatNamesTheFile) {
    // The file can be empty, because the importer registered for this extension throws
    // std::bad_alloc whatever it is given. ErrorOfScene catches just ContentError, so the message
    // also proves that the exception was turned into one.
    WriteContent("t/huge.hungry", "");
    EXPECT_THAT(ErrorOfScene(R"({"objects": [{"components": [{"class": "Probe", "Notes": "@t/huge"}]}]})"),
                HasSubstr("t/huge.hungry: there is not enough memory to load it"));
}

}  // namespace
}  // namespace test
