/*
 * Tests casts, triggers, contacts, bodies, a character, navigation agents and mouse events, both
 * in 3D and in the x-y plane. A test hands its scene to the driver as text, finds nodes by name,
 * changes them and compares the outcome with numbers that follow from the scene. Casts and
 * character moves answer at once, while triggers, contacts, forces, agents and mouse events are
 * given time through the driver's wait. A recorder component turns callbacks into text, so that
 * their order and repeats can be compared. The last test instead checks the casts against a plain
 * loop over the colliders.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/physics/solid.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "engine/ui/ui_rect.h"
#include "tools/drive/driver.h"

namespace vq {

// Appends what it is told to strings: "+Name" when the other object is entered, "-Name" when it is
// left, and a word for each mouse event. Comparing the whole string therefore also catches an
// event that comes twice or too many. It overrides no 2D trigger exit and no 3D collision exit, so
// these leave no trace in a log.
class TouchRecorder : public Component,
                      public TriggerHandler,
                      public TriggerHandler2D,
                      public CollisionHandler,
                      public CollisionHandler2D,
                      public MouseHandler {
public:
    String log;
    // Makes the node destroy itself in its own collision callback.
    bool fragile = false;
    Collision last;
    // Kept apart from the log, so that a body which passes a 2D trigger and also lands has its
    // contacts listed by themselves.
    String contacts2D;
    int stays2D = 0;
    // Written when a contact begins, not while it lasts or when it ends, so the speed of the
    // impact can still be read after the bodies have come to rest.
    Collision2D last2D;

    void onTriggerEnter(Ref<Collider> other) override { log += "+" + other->node().name(); }
    void onTriggerExit(Ref<Collider> other) override { log += "-" + other->node().name(); }
    void onTriggerEnter2D(Ref<Collider2D> other) override { log += "+" + other->node().name(); }
    void onCollisionEnter(const Collision& collision) override {
        last = collision;
        // This must stay the last statement: the node takes this component with it, and no member
        // may be touched afterwards.
        if (fragile) node().destroyNow();
    }
    void onCollisionEnter2D(const Collision2D& collision) override {
        contacts2D += "+" + collision.node->name();
        last2D = collision;
    }
    void onCollisionStay2D(const Collision2D&) override { ++stays2D; }
    void onCollisionExit2D(const Collision2D& collision) override { contacts2D += "-" + collision.node->name(); }
    void onMouseDown() override { log += "down "; }
    void onMouseClick() override { log += "click "; }
    void onMouseUp() override { log += "up "; }

    // Lets a scene's text set the field, as `TouchRecorder: {fragile: true}`; the other members
    // are results that tests read from code.
    VQ_EXPOSE(TouchRecorder, fragile)
};

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own driver and loads
// its own scene.
class PhysicsTest : public testing::Test {
protected:
    // The ray starts at z -10 and runs along +z at height 0, so a distance d means a surface at z
    // = d - 10: a unit cube at the origin is met at 9.5. A miss returns a hit that tests false.
    static RayHit fromFront(float x = 0) { return Physics::raycast(Ray(Vec3(x, 0, -10), Vec3(0, 0, 1))); }
    // The node must exist and carry a recorder, as neither is checked here.
    static String logOf(const char* name) { return findNode(name)->get<TouchRecorder>()->log; }

    Driver driver;
};

// Size 2 gives a half extent of 1, so after scaling the front lies at z = -scale: at scale 3 the
// distance is 7, at 0.002 it is 9.998. The parent has no shape of its own, and its box is fitted
// to the child's cube, which scale 2 brings to the same extent.
TEST_F(PhysicsTest, RaysMeetEachKindFittedToItsMeshAtAnyScale) {
    driver.scene(R"(
- box: {shape: cube, size: 2, collider: box}
- sphere: {shape: sphere, size: 2, collider: sphere}
- capsule: {shape: capsule, size: [2, 4, 2], collider: capsule}
- mesh: {shape: cube, size: 2, collider: mesh}
- parent: {collider: box, children: [{part: {shape: cube, scale: 2}}]}
)");
    for (const char* name : {"box", "sphere", "capsule", "mesh", "parent"}) {
        const Ref<Node> node = findNode(name);
        for (const float scale : {0.002f, 3.0f}) {
            // Away from the origin, where the nodes not yet tested still stand in each other's
            // way.
            node->setPosition({20, 0, 0});
            node->setLocalScale({scale, scale, scale});
            const RayHit hit = fromFront(20);
            ASSERT_EQ(hit.node, node) << name;
            // The tolerance shrinks with the scale; a fixed one would let a tiny collider pass
            // with a surface quite out of place.
            EXPECT_NEAR(hit.distance, 10 - scale, 0.02f * scale) << name;
            EXPECT_NEAR(hit.normal.z, -1, 0.02f) << name;
            // Just past the side: at scale 3 the edge is at x = 23 and the ray passes at 23.3.
            EXPECT_FALSE(fromFront(20 + 1.1f * scale)) << name;
            EXPECT_FALSE(Physics::raycast(Ray(Vec3(20, 0, 0), Vec3(0, 0, 1)))) << name << " from inside";
        }
        // The scale is still 3 from the loop's last round, so a ball of radius 1 stops with its
        // centre at 10 - 3 - 1 = 6.
        EXPECT_NEAR(Physics::sphereCast(Ray(Vec3(20, 0, -10), Vec3(0, 0, 1)), 1).distance, 6, 0.1f) << name;
        // Frees the place at x = 20 for the next node, whose ray would otherwise meet this one.
        node->hide();
    }
}

TEST_F(PhysicsTest, ACollidersSizeFollowsItsUiRectangle) {
    driver.scene(
        "- Board: {Canvas: {mode: world}, size: [10, 10], scale: 1, children: [{Key: {collider: box, size: [4, 2]}}]}");
    // The rectangle is 4 wide about x = 0, so its edge lies at 2, between these two rays.
    EXPECT_TRUE(fromFront(1.9f));
    EXPECT_FALSE(fromFront(2.1f));
}

// A button's collider that covers its caption takes in the caption's rectangle beside its own, where it is placed and
// scaled, for as long as the caption is active.
TEST_F(PhysicsTest, AColliderTakesInTheRectanglesItCovers) {
    driver.scene(R"(
- Board:
    Canvas: {mode: world}
    size: [20, 10]
    scale: 1
    children:
      - Key:
          size: [2, 2]
          Collider: {covers: Caption}
          children: [{Caption: {size: [3, 1], offset: [3.5, 0], scale: 2}}]
)");
    const Ref<Node> key = findNode("Key");
    // The key covers x from -1 to 1. The caption is 3 * 2 = 6 wide about 3.5 and covers 0.5 to
    // 6.5. So 0 lies on the key alone, 2.5 and 6.4 on the caption alone, and 6.6 beyond both.
    for (const float x : {0.0f, 2.5f, 6.4f}) EXPECT_EQ(fromFront(x).node, key) << x;
    EXPECT_FALSE(fromFront(6.6f));
    EXPECT_FALSE(fromFront(-1.1f));
    findNode("Caption")->hide();
    EXPECT_FALSE(fromFront(2.5f));
    EXPECT_EQ(fromFront(0.9f).node, key);
}

// A shape is kept from cast to cast; each change between two casts shows at the second.
TEST_F(PhysicsTest, EachChangeToAColliderOrWhatItFitsShowsAtTheNextCast) {
    driver.scene(R"(
- Rig: {children: [{Block: {shape: cube, collider: box}}]}
- Board: {Canvas: {mode: world}, size: [10, 10], scale: 1, position: [0, 0, 20], children: [{Key: {collider: box, size: [4, 2]}}]}
)");
    const Ref<Node> block = findNode("Block");
    const Ref<Collider> collider = block->get<Collider>();
    // A miss becomes -1, which is near none of the expected distances, so it fails the check and
    // can't be taken for a hit. No time passes between the casts below: a change must show without
    // a physics step.
    const auto nearAt = [](float x) {
        const RayHit hit = fromFront(x);
        return hit ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(nearAt(0), 9.5f, 1e-3f);
    findNode("Rig")->setPosition({0, 0, 2});  // the parent moves
    EXPECT_NEAR(nearAt(0), 11.5f, 1e-3f);
    block->setLocalScale({4, 4, 4});
    // The scale makes the cube 4 wide, so its front moves from z = 1.5 to 2 - 2 = 0, and x = 1.9
    // now lies within its half width of 2.
    EXPECT_NEAR(nearAt(1.9f), 10, 1e-3f);
    // Sizes are in the node's own units. Times scale 4 the box is 2 by 4 by 16, with its front at
    // 2 - 8 = -6 and its side at x = 1, so a ray at 1.9 passes on to the key at z = 20.
    collider->boxSize = Vec3(0.5f, 1, 4);  // fields are set directly
    EXPECT_NEAR(nearAt(0), 4, 1e-3f);
    EXPECT_NEAR(nearAt(1.9f), 30, 1e-3f);  // by it, to the board
    // The centre is scaled too: 0.5 becomes 2, and the box now spans x from 1 to 3.
    collider->center = Vec3(0.5f, 0, 0);
    EXPECT_NEAR(nearAt(1.9f), 4, 1e-3f);
    collider->kind = ColliderKind::Sphere;
    // The radius becomes 0.25 * 4 = 1 around the point (2, 0, 2), so the front is at z = 1 and the
    // distance 11; a radius of 0.5 brings it to 10.
    collider->radius = 0.25f;
    EXPECT_NEAR(nearAt(2), 11, 1e-3f);
    collider->radius = 0.5f;
    EXPECT_NEAR(nearAt(2), 10, 1e-3f);
    collider->setEnabled(false);
    const RayHit behind = fromFront(1.5f);
    ASSERT_TRUE(behind);
    EXPECT_EQ(behind.node->name(), "Key");
    findNode("Key")->get<UiRect>()->setSize({2, 2});  // the rectangle it is fitted to shrinks
    EXPECT_FALSE(fromFront(1.5f));
    EXPECT_TRUE(fromFront(0.9f));
}

TEST_F(PhysicsTest, AHitNamesBothObjectsAndSkipsWhatCannotBeHit) {
    // Each thing that must be skipped stands before the limb or is lost at a position that is not
    // a number. The limb's scale of -1 mirrors it and must not keep it from being hit.
    driver.scene(R"(
- Ignored: {position: [0, 0, -5], collider: box, layer: 2}
- Nothing: {position: [0, 0, -4], collider: box, scale: 0}
- Lost: {collider: sphere, RigidBody: {}}
- Body: {RigidBody: {isKinematic: true}, children: [{Limb: {collider: box, scale: -1}}]}
)");
    findNode("Lost")->setPosition({NAN, 0, 0});
    // Lets the physics step run with the broken position in place, so that the cast also shows the
    // other colliders have survived it.
    driver.wait(0.1f);
    const RayHit hit = fromFront();
    EXPECT_EQ(hit.node->name(), "Limb");
    // The node is the one with the collider, the owner the one with the body above it.
    EXPECT_EQ(hit.owner->name(), "Body");
    hit.collider->setEnabled(false);
    // With the limb gone nothing is hit, so the earlier hit did not merely hide one of the others
    // behind it.
    EXPECT_FALSE(fromFront());
}

TEST_F(PhysicsTest, TriggersNeedNoBodyAndEnterAnewWhenEnabled) {
    driver.scene(R"(
- Zone: {Collider: {boxSize: 2, isTrigger: true}, TouchRecorder: {}}
- Ball: {position: [5, 0, 0], collider: sphere}
)");
    const Ref<Node> ball = findNode("Ball");
    ball->setPosition({1.2f, 0, 0});
    driver.wait(0.1f);
    // Both calls fall between two steps. The expected log has a second enter and no exit for them,
    // so a collider that was switched off begins a new overlap when it returns.
    ball->hide();
    ball->show();
    driver.wait(0.1f);
    // The zone's corner is at (1, 1), about 0.57 from the ball's centre and beyond its radius of
    // 0.5, though their bounds still overlap. This is what brings the one exit.
    ball->setPosition({1.4f, 1.4f, 0});
    driver.wait(0.1f);
    EXPECT_EQ(logOf("Zone"), "+Ball+Ball-Ball");
}

TEST_F(PhysicsTest, TriggersSeeEveryChangeOfAPairsShapesAndOfWhoHandlesThem) {
    // Off the zone's corner: their bounds overlap all along, and only the exact test tells whether they do.
    driver.scene(R"(
- Zone: {Collider: {boxSize: 2, isTrigger: true}}
- Ball: {position: [1.3, 1.3, 0], Collider: {kind: sphere, radius: 0.4}}
)");
    const Ref<Node> zone = findNode("Zone"), ball = findNode("Ball");
    const Ref<Collider> box = zone->get<Collider>(), sphere = ball->get<Collider>();
    // The centre at (1.3, 1.3) is about 0.424 from the zone's corner at (1, 1): a radius of 0.45
    // overlaps it and one of 0.4 does not.
    sphere->radius = 0.45f;
    driver.wait(0.1f);  // overlapping, with nobody to tell
    Ref<TouchRecorder> recorder = ball->add<TouchRecorder>();
    // The rows depend on their order, as each starts from the state the one before it left and
    // expects the opposite event. The first changes nothing: the handler alone, added after the
    // overlap began, must be told of it. At size 2.1 the corner moves to 1.05, about 0.354 from
    // the centre, which is within 0.4; moving the sphere to 1.25 gives the same distance.
    const struct {
        const char* change;
        std::function<void()> make;
        const char* log;
    } changes[] = {
        {"a handler", [] {}, "+Zone"},
        {"the sphere's radius", [&] { sphere->radius = 0.4f; }, "-Zone"},
        {"the box's size", [&] { box->boxSize = Vec3(2.1f, 2.1f, 2.1f); }, "+Zone"},
        {"the box's size back", [&] { box->boxSize = Vec3(2, 2, 2); }, "-Zone"},
        {"the sphere's place", [&] { ball->setPosition({1.25f, 1.25f, 0}); }, "+Zone"},
        {"the sphere's place back", [&] { ball->setPosition({1.3f, 1.3f, 0}); }, "-Zone"},
        // a corner of the cube towards the sphere
        {"the box's turn", [&] { zone->setRotation(Quat::angleAxis(35.26f, Vec3(1, -1, 0))); }, "+Zone"},
        {"the box turned back", [&] { zone->setRotation(Quat::identity); }, "-Zone"},
        {"the sphere's kind", [&] { sphere->kind = ColliderKind::Box; }, "+Zone"},  // a unit cube, as it has no mesh
    };
    for (const auto& [change, make, log] : changes) {
        // Leaves just the events of this change to compare.
        recorder->log.clear();
        make();
        driver.wait(0.1f);
        EXPECT_EQ(recorder->log, log) << change;
    }
    // The last row left the two shapes overlapping, so the recorder on the zone has to hear of an
    // overlap that is already there.
    recorder->destroyComponentNow();  // nobody listens now
    driver.wait(0.1f);
    recorder = zone->add<TouchRecorder>();
    driver.wait(0.1f);
    EXPECT_EQ(recorder->log, "+Ball") << "a handler added to the other";
}

TEST_F(PhysicsTest, BodiesFallRestAndMayDieInTheirOwnCollision) {
    driver.scene(R"(
- Floor: {Collider: {boxSize: [20, 1, 20]}, position: [0, -0.5, 0]}
- Crate: {collider: box, position: [0, 5, 0], RigidBody: {}, TouchRecorder: {}}
- Glass: {collider: sphere, position: [3, 2, 0], RigidBody: {}, TouchRecorder: {fragile: true}}
- Puck: {position: [0, 50, 0], RigidBody: {useGravity: false, mass: 2}}
)");
    const Ref<RigidBody> puck = findNode("Puck")->get<RigidBody>();
    // The force acts for one step of 0.02 seconds: 100 / 2 * 0.02 = 1. Were it kept for the three
    // seconds of the wait, the puck would reach about 150.
    puck->addForce({100, 0, 0});
    driver.wait(3);
    const Ref<Node> crate = findNode("Crate");
    EXPECT_NEAR(crate->position().y, 0.5f, 0.03f);
    EXPECT_EQ(crate->get<TouchRecorder>()->last.node->name(), "Floor");
    // The relative velocity is the other's as seen from this node, so it points up for a crate
    // that falls onto a floor at rest.
    EXPECT_GT(crate->get<TouchRecorder>()->last.relativeVelocity.y, 8);
    EXPECT_FALSE(findNode("Glass"));
    EXPECT_NEAR(puck->velocity.x, 1, 1e-4f) << "a force lasts one step";
}

TEST_F(PhysicsTest, AConstantTorqueTurnsAboutTheWorldsOrTheNodesOwnAxis) {
    // Both nodes are turned by 90 degrees about z, which tells the two kinds of torque apart. A
    // sphere turns equally easily about each axis, so its spin follows the torque's axis.
    driver.scene(R"(
- World: {collider: sphere, RigidBody: {useGravity: false, angularDrag: 0}, rotation: [0, 0, 90], ConstantForce: {torque: [1, 0, 0]}}
- Own: {collider: sphere, RigidBody: {useGravity: false, angularDrag: 0}, rotation: [0, 0, 90], position: [5, 0, 0], ConstantForce: {localTorque: [1, 0, 0]}}
)");
    driver.wait(0.5f);
    const Vec3 world = findNode("World")->get<RigidBody>()->angularVelocity;
    const Vec3 own = findNode("Own")->get<RigidBody>()->angularVelocity;
    EXPECT_GT(std::abs(world.x), 0.1f);
    EXPECT_NEAR(world.y, 0, 1e-3f);
    EXPECT_NEAR(own.x, 0, 1e-3f) << "the node's own x axis points up the world's y";
    EXPECT_GT(std::abs(own.y), 0.1f);
}

// A light body under a strong torque spins no faster than its own limit, and keeps that limit as it tumbles; one
// without a limit of its own spins up to the world's.
TEST_F(PhysicsTest, ABodySpinsNoFasterThanItsMaximumAngularVelocity) {
    driver.scene(R"(
- Capped: {Collider: {boxSize: [0.2, 0.02, 0.1]}, RigidBody: {useGravity: false, mass: 0.02, maxAngularVelocity: 7}, ConstantForce: {torque: [0, 1, 3]}}
- Free: {Collider: {boxSize: [0.2, 0.02, 0.1]}, RigidBody: {useGravity: false, mass: 0.02}, position: [5, 0, 0], ConstantForce: {torque: [0, 1, 3]}}
)");
    // The speed is sampled after each short wait, since a look at the end could miss a peak during
    // the tumbling. Being near 7 means that the limit was both reached and kept.
    float fastest = 0;
    for (int step = 0; step < 25; ++step) {
        driver.wait(0.02f);
        fastest = std::max(fastest, findNode("Capped")->get<RigidBody>()->angularVelocity.length());
    }
    EXPECT_NEAR(fastest, 7, 0.1f);
    EXPECT_GT(findNode("Free")->get<RigidBody>()->angularVelocity.length(), 40);
}

TEST_F(PhysicsTest, ACharacterClimbsAStepAndSlidesAlongAWall) {
    driver.scene(R"(
- Floor: {Collider: {boxSize: [40, 1, 40]}, position: [0, -0.5, 0]}
- Step: {Collider: {boxSize: [8, 0.2, 40]}, position: [6, 0.1, 0]}
- Wall: {Collider: {boxSize: [1, 9, 40]}, position: [6, 0, 0]}
- Pupil: {CharacterController: {}, position: [0, 1.5, 0]}
)");
    const Ref<CharacterController> pupil = findNode("Pupil")->get<CharacterController>();
    // The moves ask for 10 along x, but the wall's face is at 5.5 and stops the centre at 5, while
    // the 200 * 0.02 = 4 along z must be kept. The small downward part holds the character to the
    // ground. It ends 1 above the step's top at 0.2.
    for (int i = 0; i < 200; ++i) pupil->move({0.05f, -0.05f, 0.02f});
    const Vec3 end = pupil->node().position();
    EXPECT_NEAR(end.x, 5, 0.05f);
    EXPECT_NEAR(end.y, 1.2f, 0.05f);
    EXPECT_NEAR(end.z, 4, 0.2f);
    EXPECT_TRUE(pupil->isGrounded());
}

TEST_F(PhysicsTest, MouseUpGoesToThePressedCollider) {
    driver.scene(R"(
- Camera: {tag: MainCamera, Camera: {}, position: [0, 0, -10]}
- Solid: {shape: cube, collider: box, TouchRecorder: {}}
- Flat: {shape: quad, collider2d: box, position: [3, 0, 0], TouchRecorder: {}}
)");
    // The screen points are computed from the nodes' places, so they hold for any window size. The
    // waits let the press be handled before the release arrives.
    const auto pressAndRelease = [&](const char* from, const char* to) {
        InputFeed::press(0, Camera::main()->worldToScreen(findNode(from)->position()).xy());
        driver.wait(0.1f);
        InputFeed::release(0, Camera::main()->worldToScreen(findNode(to)->position()).xy());
        driver.wait(0.1f);
    };
    pressAndRelease("Flat", "Flat");
    // The release is over another collider: the pressed one still gets its up but no click, and
    // the one under the pointer gets nothing.
    pressAndRelease("Solid", "Flat");
    EXPECT_EQ(logOf("Flat"), "down click up ");
    EXPECT_EQ(logOf("Solid"), "down up ");
}

TEST_F(PhysicsTest, FlatCollidersArePickedCastAgainstAndLandedOn) {
    driver.scene(R"(
- Floor: {Collider2D: {boxSize: [10, 1]}, position: [0, -0.5, 0]}
- Gate: {Collider2D: {boxSize: [10, 1], isTrigger: true}, position: [0, 2, 0], TouchRecorder: {}}
- Ball: {collider2d: circle, position: [0, 5, 7], RigidBody2D: {}}
)");
    EXPECT_EQ(Physics2D::colliderAt({0.3f, 5})->node().name(), "Ball");
    // The point is inside the circle's bounding square but about 0.64 from its centre, beyond the
    // radius of 0.5.
    EXPECT_FALSE(Physics2D::colliderAt({0.45f, 5.45f}));
    // The floor's underside is at y = -1, 4 above the origin, which is half of the greatest
    // distance of 8.
    EXPECT_NEAR(Physics2D::raycast({3, -5}, {0, 1}, 8).fraction, 0.5f, 1e-3f);
    driver.wait(3);
    EXPECT_NEAR(findNode("Ball")->position().y, 0.5f, 0.03f);
    // The ball's z of 7 does not keep it from the gate or the floor. It falls clear through the
    // gate, but the recorder notes no 2D trigger exit, so the enter stands alone.
    EXPECT_EQ(logOf("Gate"), "+Ball");
}

TEST_F(PhysicsTest, FlatContactsBeginLastAndEndWithTheNormalAwayFromTheOther) {
    driver.scene(R"(
- Floor: {Collider2D: {boxSize: [10, 1]}, position: [0, -0.5, 0], TouchRecorder: {}}
- Ball: {collider2d: circle, position: [0, 2, 3], RigidBody2D: {}, TouchRecorder: {}}
- Left: {collider2d: circle, position: [-5, 5, 0], RigidBody2D: {gravityScale: 0, velocity: [4, 0]}, TouchRecorder: {}}
- Right: {collider2d: circle, position: [5, 5, 0], RigidBody2D: {gravityScale: 0, velocity: [-4, 0]}, TouchRecorder: {}}
- Gate: {Collider2D: {boxSize: [10, 1], isTrigger: true}, position: [0, 1, 0], TouchRecorder: {}}
)");
    // Long enough for both meetings: the two circles close a gap of 9 at a speed of 8, in about
    // 1.1 seconds, and the ball lands after about 0.55.
    driver.wait(2);
    const auto recorder = [](const char* name) { return findNode(name)->get<TouchRecorder>(); };
    struct Expected {
        const char* name;
        const char* other;
        Vec2 normal;
    };
    for (const Expected& expected : {Expected{"Ball", "Floor", {0, 1}}, Expected{"Floor", "Ball", {0, -1}},
                                     Expected{"Left", "Right", {-1, 0}}, Expected{"Right", "Left", {1, 0}}}) {
        const Collision2D& last = recorder(expected.name)->last2D;
        EXPECT_EQ(recorder(expected.name)->contacts2D, String("+") + expected.other) << expected.name;
        EXPECT_NEAR(last.normal.x, expected.normal.x, 0.01f) << expected.name;
        EXPECT_NEAR(last.normal.y, expected.normal.y, 0.01f) << expected.name;
    }
    EXPECT_NEAR(recorder("Ball")->last2D.point.y, 0, 0.05f);
    // The ball drops 1.5, which gives about 5.4 at the gravity of 9.81.
    EXPECT_GT(recorder("Ball")->last2D.relativeVelocity.y, 4) << "the floor rises towards a falling ball";
    // The other's velocity less its own: -4 - 4 = -8.
    EXPECT_NEAR(recorder("Left")->last2D.relativeVelocity.x, -8, 0.01f);
    EXPECT_GT(recorder("Ball")->stays2D, 60) << "a ball at rest stays in touch";
    EXPECT_EQ(recorder("Gate")->contacts2D, "") << "a trigger has no contacts";

    const Ref<Node> floor = findNode("Floor");
    // As with triggers, switching off and on between two steps brings a second begin and no end.
    floor->hide();
    floor->show();
    driver.wait(0.1f);
    EXPECT_EQ(recorder("Ball")->contacts2D, "+Floor+Floor") << "a collider switched off and on touches anew";
    // Beyond the floor, which ends at x = 5, so the contact ends for both sides and no new one
    // follows.
    findNode("Ball")->setPosition({20, 5, 0});
    driver.wait(0.1f);
    EXPECT_EQ(recorder("Ball")->contacts2D, "+Floor+Floor-Floor");
    EXPECT_EQ(recorder("Floor")->contacts2D, "+Ball+Ball-Ball");
}

TEST_F(PhysicsTest, AnAgentWalksRoundAnObstacleAndStopsShortOfAnIsland) {
    driver.scene(R"(
- Field: {Collider: {boxSize: [30, 1, 30]}, position: [0, -0.5, 0], Walkable: {}}
- Island: {Collider: {boxSize: [6, 1, 6]}, position: [25, -0.5, 0], Walkable: {}}
- Barn: {Collider: {boxSize: 6}, Walkable: {obstacle: true}}
- Cow: {position: [-8, 0, 0], NavAgent: {speed: 8}}
)");
    const Ref<NavAgent> cow = findNode("Cow")->get<NavAgent>();
    ASSERT_TRUE(cow->setDestination({8, 0, 0}));
    // The straight way is 16, but the barn fills x and z from -3 to 3, and the way round its
    // corners takes more than 17.
    EXPECT_GT(cow->remainingDistance(), 17);
    driver.wait(3);
    EXPECT_NEAR((cow->node().position() - Vec3(8, 0, 0)).length(), 0, 0.1f);
    EXPECT_EQ(cow->velocity(), Vec3());

    cow->setDestination({25, 0, 0});
    // The field ends at x = 15 and the island begins at 22, so the path leads to the field's edge,
    // less a margin for the agent. The remaining distance is measured along that path and reaches
    // 0 there, not at the point asked for.
    EXPECT_EQ(cow->pathStatus(), PathStatus::Partial);
    driver.wait(3);
    EXPECT_NEAR(cow->node().position().x, 14.3f, 0.6f);
    EXPECT_EQ(cow->remainingDistance(), 0);
}

TEST_F(PhysicsTest, AnAgentStandsUprightAsItTurnsUnlessItKeepsItsTilt) {
    driver.scene(R"(
- Upright: {rotation: [0, 0, 8], NavAgent: {speed: 4, angularSpeed: 720}}
- Tilted: {position: [0, 0, 5], rotation: [0, 0, 8], NavAgent: {speed: 4, angularSpeed: 720, updateUpAxis: false}}
)");
    const Ref<Node> upright = findNode("Upright"), tilted = findNode("Tilted");
    const Vec3 tiltedUp = tilted->rotation() * Vec3::up;
    // The goals are 6 away and the speed is 4, so after one second both agents are still walking.
    upright->get<NavAgent>()->setDestination({-6, 0, 0});
    tilted->get<NavAgent>()->setDestination({-6, 0, 5});
    driver.wait(1);
    EXPECT_NEAR(dot(upright->rotation() * Vec3::up, Vec3::up), 1, 1e-4f);
    EXPECT_NEAR(dot(tilted->rotation() * Vec3::up, tiltedUp), 1, 1e-4f);
    // Both face their way, the tilted one within its own plane.
    EXPECT_GT(dot(upright->rotation() * Vec3::forward, Vec3(-1, 0, 0)), 0.99f);
    // The limit is lower here because a node that keeps a tilt of 8 degrees can face along -x no
    // better than cos 8°, about 0.990.
    EXPECT_GT(dot(tilted->rotation() * Vec3::forward, Vec3(-1, 0, 0)), 0.98f);
    EXPECT_NEAR(tilted->position().x, -4, 0.1f);
}

TEST_F(PhysicsTest, RaysAndSweptBallsHitWhatTheExactTestOfEveryColliderHitsInTheSameOrder) {
    // Pairs of a shape and the collider fitted to it. Each child takes the pair after its
    // parent's, which gives 96 colliders, nested and of mixed kinds.
    const char* kinds[][2] = {{"cube", "box"}, {"sphere", "sphere"}, {"capsule", "capsule"}, {"cube", "mesh"}};
    String scene;
    for (int index = 0; index < 48; ++index) {
        const auto [shape, kind] = kinds[index % 4];
        const String number = std::to_string(index);
        const auto [childShape, childKind] = kinds[(index + 1) % 4];
        scene += "- c" + number + ": {shape: " + shape + ", collider: " + kind + ", children: [{k" + number +
                 ": {shape: " + childShape + ", collider: " + childKind + "}}]}\n";
    }
    driver.scene(scene);
    // The seed is fixed so that a failing cast comes up again in the next run.
    RandomGenerator random(55);
    const auto point = [&](float reach) {
        return Vec3(random.range(-reach, reach), random.range(-reach, reach), random.range(-reach, reach));
    };
    const auto place = [&](Node& node) {
        node.setLocalPosition(point(8));
        node.setLocalRotation(Quat::euler(point(180)));
        // One in ten is tiny, and half of all scales are uneven; turned children under such
        // parents are the hard cases for a fitted shape.
        const float size = random.value() < 0.1f ? 0.001f : random.range(0.2f, 3.0f);
        node.setLocalScale(random.value() < 0.5f ? Vec3(size, size, size) : Vec3(size, random.range(0.2f, 3.0f), size));
    };
    List<Ref<Node>> nodes;
    // Gathered before any collider is disabled, so that those switched off later can still be
    // picked and switched on again.
    for (const Ref<Collider>& collider : findComponents<Collider>()) nodes.add(Ref<Node>(&collider->node()));
    for (const Ref<Node>& node : nodes) place(*node);

    int hits = 0;
    for (int cast = 0; cast < 3000; ++cast) {
        Node& moved = *nodes[random.range(0, nodes.size())];
        // Moving a parent carries its child along, and no step runs before the cast, so whatever
        // is kept from earlier casts must notice both.
        if (random.value() < 0.3f) place(moved);
        if (random.value() < 0.05f) moved.get<Collider>()->setEnabled(!moved.get<Collider>()->enabled());
        // Mostly at a collider's edge, where only the exact test can tell.
        const Node& aim = *nodes[random.range(0, nodes.size())];
        const Vec3 origin = point(14), target = aim.position() + point(1.5f) * aim.worldScale().length();
        const Ray ray(origin, target - origin);
        const float maxDistance = random.value() < 0.3f ? random.range(0.0f, 20.0f) : Physics::unlimited;
        // Half of them sweep a ball, of any size a gaze pointer uses and beyond.
        const float radius = random.value() < 0.5f ? 0 : random.range(0.01f, 1.5f);

        struct Exact {
            Collider* collider;
            SolidHit hit;
        };
        List<Exact> exact;
        const Vec3 direction = ray.direction.normalized();
        const Solid ball{Solid::Kind::Sphere, ray.origin, Quat(), Vec3(radius, radius, radius), nullptr};
        // The reference: the exact test on each usable collider, with no shortcut that could pass
        // one over.
        for (Collider* collider : Collider::all()) {
            const Solid solid = collider->solid();
            if (!solid.isUsable()) continue;
            const auto hit = radius > 0 ? sweep(ball, direction, maxDistance, solid)
                                        : castRay(solid, ray.origin, direction, maxDistance);
            if (hit) exact.add({collider, *hit});
        }
        exact.sort([](const Exact& a, const Exact& b) { return a.hit.distance < b.hit.distance; });
        const List<RayHit> found = Physics::sphereCastAll(ray, radius, maxDistance);
        ASSERT_EQ(found.size(), exact.size()) << "cast " << cast;
        for (int index = 0; index < found.size(); ++index) {
            ASSERT_EQ(found[index].collider.pointer(), exact[index].collider) << "cast " << cast;
            // Compared for equality, not nearness: the cast must arrive at its distance by the
            // same arithmetic as the exact test.
            ASSERT_EQ(found[index].distance, exact[index].hit.distance) << "cast " << cast;
        }
        hits += found.size();
    }
    // Two empty lists also agree, so this makes sure that the casts really met something.
    EXPECT_GT(hits, 2000);
}

}  // namespace
}  // namespace vq
