#pragma once

#include "core/flow/level_manager.h"
#include "modes/templates/track_level_builder.h"
#include "support/game_test.h"
#include "support/hostile_texts.h"

namespace test {

/// A game with a builder at "/Level" and a straight ribbon at "/Track", which runs 80 along z.
/// Half of the ribbon's fraction is only 10 along it.
class TrackTest : public GameTest {
protected:
    /// The piece "p" has `pieceComponents`; the colours are "0", red, and "1", blue. `fields` are further ones of the
    /// builder, each with a comma in front. `levels` are the fields of each level.
    void LoadTrack(const std::string& builderClass, const std::string& assetClass, const std::string& pieceComponents,
                   const std::vector<std::string>& levels, const std::string& fields = {}) {
        WriteContent("test/piece.json", R"({"name": "Piece", "components": [)" + pieceComponents + "]}");
        WriteContent("test/track.json", R"({"name": "Track", "components": [{"class": "MeshFilter"},
            {"class": "BezierSegment", "SegmentPoints": ["./A", "./B", "./C", "./D"]},
            {"class": "BezierSegment3DMeshGenerator", "BezierSegmentList": ["."], "Material": {}}],
            "children": [{"name": "A"}, {"name": "B", "position": [0, 0, 0.001]},
                         {"name": "C", "position": [0, 0, 0.002]}, {"name": "D", "position": [0, 0, 80]}]})");
        std::vector<std::string> assets;
        for (const std::string& level : levels) {
            assets.push_back(R"({"class": ")" + assetClass + R"(", "LevelDataSerializable": {)" + level + "}}");
        }
        LoadGame(R"({"template": "@test/track"}, {"name": "Level", "components": [{"class": ")" + builderClass +
                     R"(", "MeshGenerator": "/Track", "LevelPieceList": [{"ID": "p", "Template": "@test/piece"}],
                     "ColorDataList": [{"ID": "0", "Color": "#FF0000"}, {"ID": "1", "Color": "#0000FF"}])" +
                     fields + "}]}",
                 R"({"LevelData": [)" + engine::Join(assets, ", ") + "]}");
        StartLevel();
    }

    /// The fields of a level with that text.
    static std::string Text(const std::string& text) { return R"("LevelDataAreaString": ")" + text + '"'; }

    static vantric::TrackLevelBuilder& Builder() { return *Get<vantric::TrackLevelBuilder>("/Level"); }

    static std::vector<engine::Vector3> Places() {
        std::vector<engine::Vector3> places;
        for (const auto piece : Builder().InstanceList) places.push_back(piece->GetTransform().Position());
        return places;
    }

    /// Builds a level of each hostile text, held by the builder's own level class `Level`, with colours and without.
    template <class Level>
    void BuildHostileTexts() {
        for (const bool usesColors : {true, false}) {
            Builder().UseColors = usesColors;
            for (const std::string& text : HostileLevelTexts()) {
                const auto level = std::make_shared<Level>();
                level->LevelDataAreaString = text;
                Levels().CurrentLevelData = level;
                Builder().Unsetup(false);
                EXPECT_NO_THROW(Builder().Setup()) << testing::PrintToString(text);
                Step();
            }
        }
        for (const char* error : {"names no colour", "No colour has the ID", "LevelDataArea string is empty"}) {
            Logged(error);
        }
    }

    /// Builds the largest levels that a text holds, of one-cell lanes and of one lane, held by the builder's own level
    /// class `Level`. Their pieces are triggers, as the game's are, and a runner's body stands among them as the first
    /// frame is played.
    template <class Level>
    void PlayTheFirstFrameOfLevelsAtTheBound(const std::string& builderClass, const std::string& assetClass) {
        LoadTrack(builderClass, assetClass,
                  R"({"class": "SphereCollider", "IsTrigger": true, "Radius": 0.9, "Center": [0, 0.8, 0]})",
                  {Text("_")});
        Load(R"({"name": "Runner", "components": [{"class": "Rigidbody", "IsKinematic": true},
            {"class": "SphereCollider", "Center": [0, 0.8, 0]}]})");
        constexpr int bound = 100'000;
        const std::vector<std::string> cells(bound, "p_0");
        for (const char* separator : {"\n", ","}) {
            const auto level = std::make_shared<Level>();
            level->LevelDataAreaString = engine::Join(cells, separator);
            Levels().CurrentLevelData = level;
            Builder().Unsetup(false);
            Builder().Setup();
            Step();
            EXPECT_EQ(Builder().InstanceList.size(), bound) << separator;
        }
    }

    static testing::Matcher<engine::Vector3> IsAt(float x, float z) { return IsNear({x, 0, z}, 0.05f); }
};

}  // namespace test
