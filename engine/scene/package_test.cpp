/*
 * Tests how packages open, are refused and unload, and how their scenes load, are held and are
 * built again. Most tests make a small zip in memory with packageBytes or from JSON text, open it,
 * ask for scenes by name and run frames, since a requested load takes effect in World::runFrame.
 * Open packages, the running lesson, the log and the faults are shared by the whole process, so
 * several tests end by loading "Main", which ends the lesson.
 */
#include "engine/scene/package.h"

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/archive.h"
#include "engine/scene/package_content.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"
#include "tools/pack/zip_writer.h"

namespace vq {
namespace {

/// Each scene holds one node of its name; the one asset holds the package's name.
String packageBytes(const String& name, const List<String>& scenes, bool isLesson = true) {
    // For "lesson" with the scene "First" this gives a root node "First" (parent -1) and the asset
    // "Texts/lesson", whose file text.txt reads "lesson". Tests can thus tell from a node or a
    // text which package it came from.
    Value index = Value().set("format", 1).set("name", name).set("lesson", isLesson);
    for (const String& scene : scenes) {
        const Value nodes = Value::list({Value().set("name", scene).set("parent", -1)});
        index.obtain("scenes").add(Value().set("name", scene).set("nodes", nodes));
    }
    index.obtain("assets").add(
        Value().set("type", "vq::DataFile").set("path", "Texts/" + name).set("file", "text.txt"));
    return pack::zipOf({{"package.json", Json::write(index)}, {"text.txt", name}});
}

TEST(Package, RefusesBadFilesWithOneLogLineAndWritesNothing) {
    const String sound = packageBytes("good", {"A"});
    // Left open after the comma, so that each helper can finish the object with its own part.
    const String head = R"({"format": 1, "name": "bad", )";
    const auto withIndex = [](const String& index) { return pack::zipOf({{"package.json", index}}); };
    const auto withFile = [&](const String& name, const String& bytes) {
        // The index itself is sound here, so a refusal must come from the added file. The last
        // check of this test opens the same index with a plain file name to prove it.
        return pack::zipOf({{"package.json", head + R"("scenes": []})"}, {name, bytes}});
    };
    const auto withNodes = [&](const String& nodes) {
        return withIndex(head + R"("scenes": [{"name": "A", "nodes": [)" + nodes + "]}]}");
    };
    String corrupt = sound;
    // An exclusive or with a value other than zero always changes the byte, whatever it was.
    corrupt[50] ^= 0x55;
    String chain = R"({"name": "a", "parent": -1})";
    // The node added in each round is the child of the one before, which makes a chain of 1001
    // nodes with the root.
    for (int parent = 0; parent < 1000; ++parent)
        chain += R"(, {"name": "a", "parent": )" + std::to_string(parent) + "}";

    // Each case spoils one thing. The zeros come to 80 << 20 = 83,886,080 bytes, and the over-deep
    // text has matching brackets, so its depth is what is wrong with it. "its own parent" is node
    // 0 naming 0 as its parent.
    const std::pair<const char*, String> cases[] = {
        {"empty", ""},
        {"a login page", "<html>Please sign in</html>"},
        {"truncated", sound.substr(0, sound.size() - 9)},
        {"corrupt", corrupt},
        {"no index", pack::zipOf({{"a", "b"}})},
        {"a name that climbs", withFile("../x", "x")},
        {"an absolute name", withFile("/tmp/x", "x")},
        {"oversized", withFile("zeros", String(80 << 20, '\0'))},
        {"over-deep text", withIndex(String(100'000, '[') + String(100'000, ']'))},
        {"over-deep nodes", withNodes(chain)},
        {"its own parent", withNodes(R"({"name": "a", "parent": 0})")},
        {"an asset as component",
         withNodes(R"({"name": "a", "parent": -1, "components": [{"type": "vq::DataFile"}]})")},
        {"a missing file", withIndex(head + R"("assets": [{"type": "vq::DataFile", "path": "a", "file": "a"}]})")},
        {"a later format", withIndex(R"({"format": 2, "name": "bad"})")},
    };
    const String path = Storage::path("package");
    for (const auto& [name, bytes] : cases) {
        Files::writeText(path, bytes);
        // Counted afresh for each case and compared before fromBytes runs, because that call logs
        // a line of its own.
        const size_t lines = Log::recorded().size();
        EXPECT_FALSE(Package::open(path)) << name;
        EXPECT_EQ(Log::recorded().size(), lines + 1) << name;
        EXPECT_FALSE(Package::fromBytes(bytes)) << name;
    }
    // The one file is the one written above, so no refused archive has left an entry unpacked
    // beside it.
    EXPECT_EQ(Files::namesIn(Storage::directory()), List<String>{"package"});
    EXPECT_FALSE(Package::open(Storage::path("missing")));
    EXPECT_TRUE(Package::fromBytes(withFile("fine/name", "x")));
}

TEST(Package, OpensOnceAndOutlivesItsFile) {
    const String path = Storage::path("package");
    Files::writeText(path, packageBytes("one", {"A"}));
    const Shared<Package> package = Package::open(path);
    // Refused for its name, which is open, while isWhole reads the same file without asking the
    // list.
    EXPECT_FALSE(Package::open(path));
    EXPECT_TRUE(Package::isWhole(path));

    // "one" is the last part of "Texts/one", which is enough for a match.
    const Shared<DataFile> text = package->asset<DataFile>("one");
    Package::unloadAll();
    EXPECT_FALSE(Scenes::canLoad("A"));
    // The old handle still exists, but the unloaded package has left the list and so its name is
    // free.
    EXPECT_TRUE(Package::open(path));
    Files::remove(path);
    // The asset's reader shares the archive, so the text must be there although its package is
    // closed and the file removed.
    EXPECT_EQ(text->content(), "one");
}

TEST(Package, AnIndexOpenedAgainIsSharedAndOneChangedIsReadAnew) {
    const String bytes = packageBytes("one", {"A"});
    const auto open = [](const String& bytes) { return PackageContent(Archive::fromBytes(bytes)); };
    // Made as bare content, since Package would refuse a second one of the same name. The third
    // has that name too but another scene, so sharing must go by the whole text of the index.
    const PackageContent first = open(bytes), second = open(bytes), other = open(packageBytes("one", {"B"}));
    // The addresses are compared: equal scenes parsed twice would lie at different places.
    EXPECT_EQ(&first.scenes(), &second.scenes());
    EXPECT_EQ(other.scenes()[0]["name"], Value("B"));
}

TEST(Scenes, AHeldLoadSurvivesItsPackageAndTheLessonRunsUntilMain) {
    // Starts at 10 for each lesson: raised to 11 in the first scene, still 11 in the second, and
    // 10 again once "Main" has ended the lesson.
    static PerLesson<int> visits = 10;
    Scenes::load("Main");
    // The load waits for the frame, so "Before" is still made in the old scene and goes with it.
    Node::create("Before");
    World::runFrame();
    EXPECT_FALSE(findNode("Before"));
    const Shared<Package> package = Package::fromBytes(packageBytes("lesson", {"First", "Second"}));
    const Ref<Node> shells = Node::create("Kept");
    shells->keepAcrossScenes();

    const Shared<SceneLoad> load = Scenes::loadInBackground(package->scenePaths().first());
    load->allowActivation = false;
    package->unload();
    for (int frame = 0; frame < 3; ++frame) World::runFrame();
    // The load has gone as far as it can without activation, and more frames do not move it. It
    // holds what it needs of the package, which is closed by now.
    EXPECT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(Scenes::activeBuildIndex(), 1);
    // Closed, and with its scene not yet let in, the package is not among those searched for
    // assets.
    EXPECT_FALSE(Assets::find<DataFile>("lesson"));

    load->allowActivation = true;
    World::runFrame();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(RunningLesson::code(), "lesson");
    // The kept node was made before the lesson began, so it does not belong to it.
    EXPECT_FALSE(RunningLesson::owns(*shells));
    EXPECT_TRUE(RunningLesson::owns(*findNode("First")));
    ++*visits;

    // The package is closed, but its lesson is running, so its other scenes can still be loaded.
    Scenes::load("Second");
    EXPECT_TRUE(findNode("First"));
    World::runFrame();
    EXPECT_TRUE(findNode("Second") && !findNode("First") && shells);
    // The folder is "Texts" in the index, so this also shows that case does not matter.
    EXPECT_EQ(Assets::folder<DataFile>("texts").size(), 1);
    EXPECT_EQ(*visits, 11);

    Scenes::load("Main");
    World::runFrame();
    EXPECT_EQ(*visits, 10);
    EXPECT_FALSE(Assets::find<DataFile>("lesson"));
    // With the lesson over, nothing holds its scenes any more, and the request fails with one log
    // line.
    EXPECT_FALSE(Scenes::loadInBackground("Second"));
    EXPECT_EQ(Log::count("cannot be loaded"), 1);
}

TEST(Scenes, AHeldLoadReportsEachFrameAndWaitsToBeLetIn) {
    Scenes::load("Main");
    World::runFrame();
    Package::fromBytes(packageBytes("lesson", {"First"}));
    List<float> heard;
    const Task<Shared<SceneLoad>> loading =
        Scenes::loadHeld("First", {Owner::application(), [&](float progress) { heard.add(progress); }});
    for (int frame = 0; frame < 6; ++frame) World::runFrame();
    ASSERT_TRUE(loading.isDone());
    const Shared<SceneLoad> load = loading.awaitedResult();
    ASSERT_TRUE(load);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.last(), SceneLoad::readyProgress);
    // A second report of this value would mean that it went on reporting while held.
    EXPECT_EQ(heard.where([](float progress) { return progress == SceneLoad::readyProgress; }).size(), 1)
        << "it stops reporting once ready";
    EXPECT_FALSE(load->isDone()) << "held";
    EXPECT_FALSE(findNode("First"));

    load->allowActivation = true;
    World::runFrame();
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(findNode("First"));

    const Task<Shared<SceneLoad>> unknown = Scenes::loadHeld("Nowhere");
    // No frame has run since the call, so an unknown scene must be settled within it.
    ASSERT_TRUE(unknown.isDone()) << "at once";
    EXPECT_FALSE(unknown.awaitedResult());
    Scenes::load("Main");
    World::runFrame();
}

TEST(Scenes, AddsActivatesAndUnloadsScenesOfFurtherPackages) {
    Package::fromBytes(packageBytes("lesson", {"Hub"}));
    const Shared<Package> extra = Package::fromBytes(packageBytes("extra", {"Job"}, false));
    String story;
    // The three handlers write into one text, so the order of events across them is checked as
    // well: "+" for loaded, "-" for unloaded, ">" for a new active scene.
    Scenes::loaded += {Owner::application(), [&](String name) { story += "+" + name; }};
    Scenes::unloaded += {Owner::application(), [&](String name) { story += "-" + name; }};
    Scenes::activeChanged += {Owner::application(), [&](String, String name) { story += ">" + name; }};

    // Overtaken by the load of "Hub" before a frame runs, so it leaves no mark in the story.
    Scenes::load(0);
    Scenes::load("Hub");
    Scenes::load("Job", LoadMode::Add);
    World::runFrame();
    EXPECT_TRUE(Scenes::setActive("Job"));
    // New nodes go to the active scene, here "Job", so this one is gone once "Job" is unloaded.
    const Ref<Node> made = Node::create("Made");
    extra->unload();
    EXPECT_FALSE(Scenes::canLoad("Job"));
    // Its scene is still in use, which keeps its assets within reach though no new scene can be
    // loaded from it.
    EXPECT_TRUE(Assets::find<DataFile>("extra"));

    Scenes::unload("Job");
    World::runFrame();
    EXPECT_FALSE(made);
    EXPECT_TRUE(findNode("Hub"));
    EXPECT_EQ(RunningLesson::code(), "lesson");
    // "Hub" becomes active before it is reported as loaded, and takes over again before "Job" is
    // reported as unloaded.
    EXPECT_EQ(story, ">Hub+Hub+Job>Job>Hub-Job");
}

TEST(Scenes, ASceneLoadedAgainIsBuiltAsAtFirstAndToldItsFaultsAgain) {
    Value index = Json::parse(R"({"format": 1, "name": "lesson", "lesson": true,
        "scenes": [{"name": "Room", "nodes": [
            {"name": "Eye", "parent": -1, "components": [{"type": "vq::Camera", "fields": {"fieldOfView": 40, "zoom": 2}}]},
            {"name": "Lamp", "parent": 0, "fields": {"position": [0, 2, 0]}, "components": [{"type": "vq::MeshRenderer",
                "fields": {"color": "#00ff00", "material": {"$asset": "Looks/Red", "type": "vq::Material"}}}]}]}],
        "assets": [{"type": "vq::Material", "path": "Looks/Red", "fields": {"color": "#ff0000"}}]})");
    const Shared<Package> package = Package::fromBytes(pack::zipOf({{"package.json", Json::write(index)}}));
    Shared<Material> shared;
    // The first round reads the nodes into a plan and the later ones build from it, so a
    // difference between rounds points to the plan.
    for (int load = 0; load < 3; ++load) {
        Scenes::load("Room");
        World::runFrame();
        const Ref<Node> lamp = findNode("Eye/Lamp");
        ASSERT_TRUE(lamp) << load;
        EXPECT_EQ(findNode("Eye")->get<Camera>()->fieldOfView, 40) << load;
        EXPECT_EQ(lamp->localPosition(), Vec3(0, 2, 0)) << load;
        const Ref<MeshRenderer> renderer = lamp->get<MeshRenderer>();
        // The base class's material comes before the colour, which then changes the renderer's own copy alone.
        EXPECT_EQ(renderer->color(), Color(0, 1, 0)) << load;
        // The scene's green must not reach the shared asset, which stays red for whoever uses it
        // next.
        EXPECT_EQ(package->asset<Material>("Red")->color(), Color(1, 0, 0)) << load;
        if (load == 0) shared = package->asset<Material>("Red");
        EXPECT_EQ(package->asset<Material>("Red"), shared) << "the asset is made once";
        // Camera has no "zoom". Taking the faults empties the list, or the second round would find
        // 2.
        EXPECT_EQ(Faults::take().size(), 1u) << "the unknown field, at each load";
    }
    // Must refer to the list inside the index, as planFor goes by address: a copy would get a new,
    // empty plan instead of the one with "Eye" and "Lamp".
    const Value& nodes = package->content()->scenes()[0]["nodes"];
    EXPECT_EQ(package->content()->planFor(nodes)->nodes.size(), 2) << "read once and kept";
    Scenes::load("Main");
    World::runFrame();
}

/// Every field of a node, its components and those below it: a reference by its node's name, a value that holds
/// assets as it is shown.
String everyField(const Node& node) {
    // Each load makes new objects, so references are shown by name or by mere presence, never by
    // address. Values that Json::write throws on fall back to their plain text.
    const auto shown = [](const Value& value) -> String {
        if (value.kind() == Value::Kind::Reference) {
            const Ref<Node> named = value.asReference().as<Node>();
            return named ? named->name() : String(value.asReference() ? "an object" : "none");
        }
        if (value.kind() == Value::Kind::Asset) return value.isNull() ? "none" : "an asset";
        try {
            return Json::write(value);
        } catch (const std::exception&) {
            return value.toText();
        }
    };
    String text = node.name() + "\n";
    const auto add = [&](const Object& object) {
        const TypeInfo& type = *typeOf(object);
        text += " " + type.qualifiedName() + "\n";
        for (const Field* field : type.fields())
            text += String("  ") + field->name + " " + shown(field->read(object)) + "\n";
    };
    add(node);
    for (const Component* component : node.componentPointers()) add(*component);
    // Goes on below each child, so one call on the root covers the whole tree in a fixed order.
    for (int index = 0; index < node.childCount(); ++index) text += everyField(*node.child(index));
    return text;
}

TEST(Scenes, EveryFieldOfASceneLoadedAgainIsAsAtItsFirstBuild) {
    // Objects that set fields, an empty list of them and none at all, side by side.
    Value index = Json::parse(R"({"format": 1, "name": "lesson", "lesson": true,
        "scenes": [{"name": "Room", "nodes": [
            {"name": "Stage", "parent": -1, "fields": {"position": [1, 0, 0]}},
            {"name": "Eye", "parent": 0, "fields": {}, "components": [{"type": "vq::Camera", "fields": {}}]},
            {"name": "Side", "parent": 0, "components": [{"type": "vq::Camera"},
                {"type": "vq::MeshRenderer", "fields": {"color": "#00ff00"}}]},
            {"name": "Lamp", "parent": 2, "fields": {"position": [0, 2, 0]}, "components": [{"type": "vq::Camera",
                "fields": {"fieldOfView": 40}}, {"type": "vq::MeshRenderer", "fields": {}}]}]}]})");
    const Shared<Package> package = Package::fromBytes(pack::zipOf({{"package.json", Json::write(index)}}));
    String first;
    for (int load = 0; load < 3; ++load) {
        Scenes::load("Room");
        World::runFrame();
        const Ref<Node> stage = findNode("Stage");
        ASSERT_TRUE(stage) << load;
        // "Eye" has an empty list of fields and "Side" none, so both must show the default of 60.
        // The 40 set on "Lamp" must not spread to them through the kept plan.
        EXPECT_EQ(findNode("Stage/Eye")->get<Camera>()->fieldOfView, 60) << load;
        EXPECT_EQ(findNode("Stage/Side")->get<Camera>()->fieldOfView, 60) << load;
        EXPECT_EQ(findNode("Stage/Side")->get<MeshRenderer>()->color(), Color(0, 1, 0)) << load;
        // Its parent is 2, the position of "Side" in the list of nodes, hence this path.
        EXPECT_EQ(findNode("Stage/Side/Lamp")->get<Camera>()->fieldOfView, 40) << load;
        EXPECT_EQ(findNode("Stage/Side/Lamp")->localPosition(), Vec3(0, 2, 0)) << load;
        // The first round compares the text with itself; the two after it are the real check.
        if (load == 0) first = everyField(*stage);
        EXPECT_EQ(everyField(*stage), first) << load;
    }
    EXPECT_TRUE(Faults::take().empty());
    Scenes::load("Main");
    World::runFrame();
}

}  // namespace
}  // namespace vq
