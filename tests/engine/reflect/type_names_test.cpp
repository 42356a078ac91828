/*
 * Checks what the class descriptions say of Probe and its nested struct: the type names of
 * members, the base class, and which register lists them.
 */
#include "engine/scene/probe.h"

namespace test {
namespace {

using engine::ClassInfo;

// The reference of classes in docs/ shows each member's type by these names.
TEST(Descriptions, NameEachTypeAsDataWritesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Speed", "number"},
        {"LogsFrames", "bool"},
        {"Total", "integer"},
        {"Temper", "one of Calm, Wild"},
        {"Tint", "Color"},
        {"Mask", "LayerMask"},
        {"Ramp", "Curve"},
        {"Own", "reference to Transform"},
        {"Notes", "reference to TextAsset"},
        {"Slots", "list of Probe::Slot"},
        {"OnPoked", "event"},
        {"OnCounted", "event of integer"},
    };
    for (const auto& [member, name] : cases) {
        // RequireMember finds the member by name, and its value type supplies the text. An event
        // with an argument names that too, as in "event of integer".
        EXPECT_EQ(Probe::StaticClass().RequireMember(member).ValueType()->Name(), name) << member;
    }
    EXPECT_TRUE(Probe::StaticClass().RequireMember("OnCounted").FieldType->IsEvent);
    EXPECT_FALSE(Probe::StaticClass().RequireMember("Slots").FieldType->IsEvent);
}

TEST(Descriptions, KnowTheirBaseAndListStructsApartFromClasses) {
    EXPECT_EQ(Probe::StaticClass().Base(), &engine::Component::StaticClass());
    // A struct has no base, is listed among the structs and cannot be found by name among the
    // classes, even by its full name.
    EXPECT_EQ(Probe::Slot::StaticClass().Base(), nullptr);
    EXPECT_THAT(ClassInfo::AllStructs(), testing::Contains(&Probe::Slot::StaticClass()));
    EXPECT_THAT(ClassInfo::AllStructs(), testing::Not(testing::Contains(&Probe::StaticClass())));
    EXPECT_EQ(ClassInfo::Find("Probe::Slot"), nullptr);
}

}  // namespace
}  // namespace test
