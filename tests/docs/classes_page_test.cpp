#include "support/scene_test.h"

// What docs/classes.md shows a newcomer holds: the test docs.classes keeps the page as the descriptions give it, and
// these read the page as a newcomer would.
namespace test {
namespace {

/// The sections of the page by class name, each without its heading.
std::map<std::string, std::string> SectionsOfThePage() {
    const std::string page = ReadFile(ContentFolder().parent_path() / "docs" / "classes.md");
    std::map<std::string, std::string> sections;
    constexpr std::string_view heading = "\n## `";
    for (size_t start = page.find(heading); start != std::string::npos;) {
        const size_t nameStart = start + heading.size();
        const size_t nameEnd = page.find('`', nameStart);
        const size_t next = page.find(heading, nameEnd);
        sections[page.substr(nameStart, nameEnd - nameStart)] = page.substr(nameEnd, next - nameEnd);
        start = next;
    }
    return sections;
}

/// The cell of the member's row in the column, from 0 for the name's, or "no row".
std::string CellShown(const std::string& section, const std::string& member, size_t column) {
    const std::string row = "| `" + member + "`";
    size_t start = section.find(row + " | ");
    if (start == std::string::npos) start = section.find(row + ", inherited | ");
    if (start == std::string::npos) return "no row";
    // Without the bars at the ends of the row, its cells stand between " | ".
    const std::string line = section.substr(start + 2, section.find(" |\n", start) - start - 2);
    size_t cellStart = 0;
    for (size_t i = 0; i < column; ++i) {
        cellStart = line.find(" | ", cellStart);
        if (cellStart == std::string::npos) return "no cell";
        cellStart += 3;
    }
    return line.substr(cellStart, line.find(" | ", cellStart) - cellStart);
}

/// What a member's row shows in one of its cells.
struct Row {
    std::string Class;
    std::string Field;
    std::string Shown;
};

/// The default cell of the field's row, or "no row".
std::string DefaultShown(const std::string& section, const std::string& field) {
    return CellShown(section, field, 2);
}

TEST(ClassesPage, ShowsTheDefaultsThatANewInstanceHas) {
    const auto sections = SectionsOfThePage();
    const Row rows[] = {
        // The loader points these at the holder's own transform when a file leaves them out.
        {"RotationByDeltaPositionController", "_transformToCachePosition", R"(`"."`, the object's own)"},
        {"RotationByDeltaPositionController", "_transformToRotate", R"(`"."`, the object's own)"},
        {"CastAndParentEffect", "TransformToParent", R"(`"."`, the object's own)"},
        {"CastAndParentEffect", "TransformToCast", R"(`"."`, the object's own)"},
        {"KeepLossyScale", "Transform", R"(`"."`, the object's own)"},
        {"CastAndParentEffect", "Distance", "`10`"},
        // A default that names a value of its enumeration, so that writing it out reads back.
        {"LightingSettingsDataSerializable", "FogMode", R"(`"Linear"`)"},
        // With its defaults the handler fails as it starts, on this button.
        {"UISettleAccountHandler", "threeTimesButton", "`null`, **must be set**"},
        {"UISettleAccountHandler", "goAdheadButton", "`null`"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DefaultShown(sections.at(row.Class), row.Field), row.Shown) << row.Class << "." << row.Field;
    }
    // A mask names the layers that the content names.
    EXPECT_THAT(DefaultShown(sections.at("CastAndParentEffect"), "Mask"), HasSubstr(R"(["Default","Effects",)"));
}

TEST(ClassesPage, ShowsWhatTheHeaderSaysOfAMember) {
    const auto sections = SectionsOfThePage();
    const Row rows[] = {
        // Above the field, beside a new Period in seconds that would look the same without it.
        {"SineOscillator", "Period", "Cycles per second, in spite of its name."},
        // After the field, on its line.
        {"LifetimeTimerBase", "TimeToDestoy", "seconds"},
        // An inherited field, from the base's header.
        {"FullBodySolver", "PositionWeight", "0..1: how far the reach goes from the posed tip to the target."},
        // A property, from its function.
        {"HealthEntityController", "CanChangeHealth", "While this is false, damage is refused; healing is not."},
        {"SineOscillator", "UsePositionBasedTimeOffset", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CellShown(sections.at(row.Class), row.Field, 3), row.Shown) << row.Class << "." << row.Field;
    }
    EXPECT_THAT(
        sections.at("Collider"),
        HasSubstr("\n- `ClosestPoint(Vector3) → Vector3`: A point inside the collider is its own closest point.\n"));
    EXPECT_THAT(sections.at("RotaBossStatEntityController::Stat"),
                HasSubstr("\n- `OnAllValueLost`, an event: The value is 0 or less after a change; raised again at each "
                          "such change.\n"));
}

TEST(ClassesPage, EachSectionSaysWhatItsClassIsForAndWhichHeaderDeclaresIt) {
    const auto sections = SectionsOfThePage();
    ASSERT_GT(sections.size(), 1000u);
    for (const auto& [name, section] : sections) {
        const std::vector<std::string> paragraphs = engine::Split(section, '\n');
        // The heading's line, a blank, the kind, a blank, the sentence, a blank, then where it is declared.
        ASSERT_GE(paragraphs.size(), 7u) << name;
        EXPECT_FALSE(paragraphs[4].empty() || paragraphs[4].starts_with('`')) << name << " has no sentence";
        EXPECT_TRUE(paragraphs[6].starts_with("`#include \"") || paragraphs[6].starts_with("Declared in"))
            << name << ": " << paragraphs[6];
    }
    EXPECT_THAT(sections.at("Renderer"), HasSubstr("\n`#include \"engine/render/renderer.h\"`\n"));
    EXPECT_THAT(sections.at("LightingSettingsDataSerializable"),
                HasSubstr("\nThe scene's sky, ambient light and fog, as a record to keep and to put back.\n"));
}

TEST(ClassesPage, ItsIndexListsEveryClassUnderItsFolder) {
    const std::string page = ReadFile(ContentFolder().parent_path() / "docs" / "classes.md");
    const std::string index = page.substr(page.find("\n## Index\n"), page.find("\n## `") - page.find("\n## Index\n"));
    for (const auto& [name, section] : SectionsOfThePage()) {
        EXPECT_THAT(index, HasSubstr("[`" + name + "`]")) << name;
    }
    EXPECT_THAT(index, HasSubstr("- `engine/render`: "));
}

}  // namespace
}  // namespace test
