/*
 * Checks that character joints hold bodies to the world or to each other, using scenes loaded from
 * JSON and run with whole-scene steps. Anchors are given in the local space of the object that has
 * the joint.
 */
#include "engine/physics/joint.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

class Joints : public SceneTest {};

TEST_F(Joints, ABobHeldToTheWorldSwingsAtItsLengthFromTheAnchor) {
    // The anchor at -1 lies on the world's origin, and without a ConnectedBody it is fixed there.
    // The limits of 180 leave the swing free.
    Load(R"({"name": "Bob", "position": [1, 0, 0], "components": [{"class": "Rigidbody"},
              {"class": "SphereCollider", "Radius": 0.2}, {"class": "CharacterJoint", "Anchor": [-1, 0, 0],
              "SwingLimit": 180, "TwistLimit": 180}]})");
    const auto bob = Get<Transform>("/Bob");
    float lowest = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        EXPECT_NEAR(bob->Position().Length(), 1, 0.08f);
        lowest = std::min(lowest, bob->Position().y);
    }
    EXPECT_LT(lowest, -0.9f);
}

TEST_F(Joints, JoinedBodiesHangTogetherAndDoNotPushEachOtherApart) {
    Load(R"({"name": "Upper", "components": [{"class": "Rigidbody", "IsKinematic": true},
              {"class": "BoxCollider", "Size": [0.4, 1.2, 0.4]}]},
            {"name": "Lower", "position": [0, -1, 0], "components": [{"class": "Rigidbody"},
              {"class": "BoxCollider", "Size": [0.4, 1.2, 0.4]},
              {"class": "CharacterJoint", "ConnectedBody": "/Upper", "Anchor": [0, 0.5, 0], "SwingLimit": 30}]})");
    StepSeconds(1);
    const auto lower = Get<Transform>("/Lower");
    // The boxes overlap by 0.2 around the joint, so collisions between joined bodies would drive
    // the lower one away from y = -1.
    EXPECT_THAT(lower->Position(), IsNear({0, -1, 0}, 0.05f));

    Get<Rigidbody>("/Upper")->MovePosition({2, 0, 0});
    StepSeconds(3);
    // The lower body may still swing, so its anchor is compared, not its position.
    EXPECT_NEAR(Distance(lower->TransformPoint({0, 0.5f, 0}), {2, -0.5f, 0}), 0, 0.05f);

    Get<CharacterJoint>("/Lower")->SetEnabled(false);
    StepSeconds(1);
    EXPECT_LT(lower->Position().y, -3);
}

}  // namespace
}  // namespace test
