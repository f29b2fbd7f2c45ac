/*
 * Loads scene texts through a TestRepository and checks the live objects that come out, so
 * expansion, planning, conversion and building are tested together. The probe types stand in for
 * real components and assets, and their field names, field order and defaults are part of what the
 * tests rely on. Most tests load one text and then read nodes by path or fire an event to see its
 * effect. The last test goes the other way: it feeds in faulty lines and compares the reported
 * mistakes with the line numbers.
 */
#include <gtest/gtest.h>

#include "engine/render/effects/outline.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/shorthand.h"
#include "engine/ui/image.h"
#include "tools/pack/repository_test.h"

namespace vq::app {

// `words` comes first on purpose: a plain text given for the whole asset lands in the first field,
// as in Voice/Intro: 안녕. `next` and `puppet` let an asset hold another asset and a prototype.
struct ProbeSound : Asset {
    String words;
    Shared<ProbeSound> next;
    Ref<Node> puppet;
    // Lets Bell2.probe on disk become the file of the asset Bell2.
    const char* acceptedExtensions() const override { return ".probe"; }
    VQ_EXPOSE(ProbeSound, words, next, puppet)
};

// A derived class, to be written by name where a ProbeSound is expected.
struct ProbeSong : ProbeSound {
    Ref<Node> stage;
    VQ_EXPOSE(ProbeSong, stage)
};

// Has no fields, as it matters just by its presence: ProbeLabel requires it.
struct ProbeFrame : Component {
    VQ_EXPOSE(ProbeFrame)
};

// Covers text, colour, enum, curve and whole number. `Add` is exposed beside the fields so that
// event texts can call it.
struct ProbeLabel : Component {
    enum class Side { Left, TopRight };
    String words;
    Color tint;
    Side side = Side::Left;
    Curve fade;
    int count = 0;
    void Add(int amount) { count += amount; }
    VQ_EXPOSE(ProbeLabel, words, tint, side, fade, count, Add)
};

// One event without an argument and one with, since a text such as Label.Add may leave the
// argument to the event.
struct ProbeSwitch : Component {
    Event<> pressed;
    Event<int> changed;
    VQ_EXPOSE(ProbeSwitch, pressed, changed)
};

// A plain record, not a component. It can be written as a list in field order, so [2, B] sets
// `time` to 2 and `target` to B; reordering the exposed fields would change that meaning.
struct ProbeStep {
    float time = 1;
    Ref<Node> target;
    Event<> begun;
    VQ_EXPOSE(ProbeStep, time, target, begun)
};

// Lists of records, nodes and assets, the last two of which accept wildcards.
struct ProbeScript : Component {
    List<ProbeStep> steps;
    List<Ref<Node>> nodes;
    List<Shared<ProbeSound>> sounds;
    VQ_EXPOSE(ProbeScript, steps, nodes, sounds)
};

// The tests leave these fields unset to see them wired by name, so the names are test data:
// Btn_Start finds the node of that name, `m_title` finds Title, `Intro` finds Voice/Intro and
// `script` finds a ProbeScript.
struct ProbePanel : Component {
    Ref<Node> Btn_Start;
    Ref<ProbeLabel> m_title;
    Shared<ProbeSound> Intro;
    Ref<ProbeScript> script;
    VQ_EXPOSE(ProbePanel, Btn_Start, m_title, Intro, script)
};

// The class with a check of its own, which the compiler calls during the trial build.
struct ProbeMover : Component, PackChecked {
    Value keys;
    List<String> findMistakes() override {
        // Keeps the keys that lead to no node. With the keys Hook and Lost and a single child
        // Hook, the result is Lost.
        return List<String>(keys.keys()).where([&](const String& path) { return !node().find(path); });
    }
    VQ_EXPOSE(ProbeMover, keys)
};

struct ProbeAim : Component {
    String target;
    VQ_EXPOSE(ProbeAim, target)
};

// Also found by a search for ProbeAim, which is what makes a base class beside it easy to confuse.
struct ProbeSteadyAim : ProbeAim {
    float hold = 0;
    VQ_EXPOSE(ProbeSteadyAim, hold)
};

// A label brings a frame along when its node has none. The shorthands let probeSay: x stand for
// the label's `words`, and probePress for the switch's `pressed`.
VQ_REQUIRE(ProbeLabel, ProbeFrame)
VQ_SHORTHAND(probeSay, ProbeLabel, words)
VQ_SHORTHAND(probePress, ProbeSwitch, pressed)

namespace probe_kit {
// Shares its short name with the label above. A scene that uses the framework probe_kit gets this
// one for ProbeLabel, and because it derives from the other, lookups by the base type still find
// it.
struct ProbeLabel : app::ProbeLabel {
    VQ_EXPOSE(ProbeLabel)
};
}  // namespace probe_kit

namespace {

// Takes the node and its component for granted, so checks for absence call `findNode` or `get`
// themselves.
template <class T>
T& probeOn(const char* path) {
    return *findNode(path)->get<T>();
}

// Puts a blank after each name, so expected strings end with one too, and writes ~ for an empty
// reference.
String probeNames(const List<Ref<Node>>& nodes) {
    String names;
    for (const Ref<Node>& node : nodes) {
        const String name = node ? node->name() : "~";
        if (name != "EventSystem") names += name + " ";  // the engine adds one to every scene
    }
    return names;
}

TEST(SceneText, SetsFieldsOfEveryKindAndAddsWhatIsRequired) {
    pack::TestRepository repository;
    repository.write("theme/constants.yaml", "primary: '#ff0000'");
    // Each key of A takes another route: node fields, a constant with its own alpha, a shorthand,
    // and an enum written as top-right. B gives a list for two components of one class.
    repository.load(R"(
- A: {position: [1, 2, 3], scale: 2, layer: UI, tint: primary/0.5, probeSay: 몇 개일까요?, side: top-right}
- B:
    ProbeLabel: [{words: "007"}, {enabled: false, fade: smooth}]
    ProbeScript:
      steps: [{target: A, begun: A.hide}, [2, B]]
)");
    const ProbeLabel& label = probeOn<ProbeLabel>("A");
    EXPECT_EQ(label.node().localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(label.node().localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(label.node().layer(), Layers::ui);
    EXPECT_EQ(label.words, "몇 개일까요?");
    // primary is #ff0000 and /0.5 replaces the alpha, hence 1, 0, 0, 0.5.
    EXPECT_EQ(label.tint, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(label.side, ProbeLabel::Side::TopRight);
    // The required frame stands before the label that needs it.
    EXPECT_TRUE(label.node().getAll<Component>().first().as<ProbeFrame>());

    const auto labels = findNode("B")->getAll<ProbeLabel>();
    // The quotes keep 007 a text instead of a number.
    EXPECT_EQ(labels[0]->words, "007");
    EXPECT_FALSE(labels[1]->enabled());
    // Two labels on one node share a single frame.
    EXPECT_EQ(findNode("B")->getAll<ProbeFrame>().size(), 1);
    const List<ProbeStep>& steps = probeOn<ProbeScript>("B").steps;
    // The map form of the step leaves `time` out, so the default of 1 remains.
    EXPECT_EQ(steps[0].time, 1);
    EXPECT_EQ(steps[1].time, 2);
    EXPECT_EQ(steps[1].target, findNode("B"));
    // Fires A.hide; `findNode` then no longer sees A.
    steps[0].begun();
    EXPECT_FALSE(findNode("A"));
}

// A node's looks go to what draws it, whatever the order of its keys: a ball with an outline or a lamp beside it was
// left white while its colour went to the outline's line or to the lamp's light.
TEST(SceneText, ANodesColourGoesToWhatDrawsItBeforeAnOutlineOrALampBesideIt) {
    pack::TestRepository().load(R"(
- Ball: {shape: sphere, color: "#ff0000", Outline: {}}
- Lamp: {Light: {}, shape: sphere, color: "#00ff00"}
- Marked: {shape: cube, color: "#0000ff", Highlight: {color: "#ffb02e"}}
- Card: {box: "#ffd23f", radius: 20, Collider: {kind: Box}}
)");
    // Read from a fresh object, so the check holds whatever default colour the class has.
    const Color outlined = Outline().color;
    EXPECT_EQ(probeOn<MeshRenderer>("Ball").color(), Color(1, 0, 0, 1));
    EXPECT_EQ(probeOn<Outline>("Ball").color, outlined);
    EXPECT_EQ(probeOn<MeshRenderer>("Lamp").color(), Color(0, 1, 0, 1));
    EXPECT_EQ(probeOn<Light>("Lamp").color, Color(1, 1, 1, 1));
    EXPECT_EQ(probeOn<MeshRenderer>("Marked").color(), Color(0, 0, 1, 1));
    EXPECT_EQ(probeOn<Highlight>("Marked").color, Color::bytes(255, 176, 46));
    EXPECT_EQ(probeOn<Image>("Card").radius, 20) << "the card's corners, not its box collider";
}

// A derived component also answers to its base type, so the second key could be taken for a
// setting of the component already there. Both orders of writing are tried for that reason.
TEST(SceneText, ABaseClassNamedBesideItsDerivedOneIsAComponentOfItsOwn) {
    pack::TestRepository().load(R"(
- Derived first:
    ProbeSteadyAim: {target: door, hold: 2}
    ProbeAim: {target: window}
- Base first:
    ProbeAim: {target: window}
    ProbeSteadyAim: {target: door, hold: 2}
)");
    for (const char* path : {"Derived first", "Base first"}) {
        SCOPED_TRACE(path);
        const auto aims = findNode(path)->getAll<ProbeAim>();
        ASSERT_EQ(aims.size(), 2);
        String targets;
        for (const Ref<ProbeAim>& aim : aims) targets += aim->target + (aim.as<ProbeSteadyAim>() ? "*" : "") + " ";
        // The star marks the derived class. The order of the components is left open, but door
        // must belong to the derived one and window to the base.
        EXPECT_TRUE(targets == "door* window " || targets == "window door* ") << targets;
    }
}

// Left has a Title of its own and Right has none, so the same field finds the inner label in one
// panel and falls back to the outer one in the other.
TEST(SceneText, WiresTheNearestObjectOrTheAssetOfAFieldsName) {
    pack::TestRepository().load(R"(
- assets: {ProbeSound: {Voice/Intro: 안녕, Step_10: , Step_2: }}
- Title: {probeSay: outer}
- for side in [Left, Right]:
    - $side:
        ProbePanel:
        children:
          - Row: {children: [Btn_Start, Btn_Stop]}
          - if side == 'Left':
              - Title: {probeSay: inner}
- Script:
    ProbeScript: {nodes: [Right/Row/*, ~, /Left/Title, ., ProbeScript, Btn_Sta*], sounds: Step_*}
)");
    const ProbePanel& left = probeOn<ProbePanel>("Left");
    const ProbePanel& right = probeOn<ProbePanel>("Right");
    EXPECT_EQ(right.Btn_Start->path(), "Right/Row/Btn_Start");
    EXPECT_EQ(left.m_title->words, "inner");
    EXPECT_EQ(right.m_title->words, "outer");
    EXPECT_EQ(left.Intro->words, "안녕");
    EXPECT_EQ(left.Intro, Assets::find<ProbeSound>("voice/intro"));
    EXPECT_EQ(probeNames(left.script->nodes), "Btn_Start Btn_Stop ~ Title Script Script Btn_Start Btn_Start ");
    // Step_10 is declared first, yet Step_2 leads: matches are sorted by the number in the name,
    // not by text or declaration.
    EXPECT_EQ(left.script->sounds.first()->name(), "Step_2");
}

// Node names and values with brackets, such as Canvas (3D) and 1.5 kg (약), must not be read as
// calls with arguments.
TEST(SceneText, EventListsCallOperationsAndSetFields) {
    pack::TestRepository().load(R"(
- Canvas (3D): {children: [Hint1, Hint2, Arrow]}
- Label: {ProbeLabel: [{}, {}]}
- Switch:
    probePress:
      - Hint*|Canvas (3D)/Arrow.hide
      - [ProbeLabel.Add(2), Label.words = 1.5 kg (약)]
      - Label:ProbeLabel#2.Add(7)
      - Label.position = [0, 1, 0]
      - hide
    changed: Label.Add
)");
    const ProbeSwitch& control = probeOn<ProbeSwitch>("Switch");
    control.pressed();
    control.changed(40);
    // The hints, the arrow and the switch itself are hidden by now, which leaves two roots.
    EXPECT_EQ(probeNames(findAllNodes()), "Canvas (3D) Label ");
    const auto labels = findNode("Label")->getAll<ProbeLabel>();
    // 2 from the list of `pressed`, plus the 40 that `changed` passes on to Label.Add. The second
    // label is reached by #2 alone and gets 7.
    EXPECT_EQ(labels[0]->count, 42);
    EXPECT_EQ(labels[0]->words, "1.5 kg (약)");
    EXPECT_EQ(labels[1]->count, 7);
    EXPECT_EQ(labels[0]->node().localPosition(), Vec3(0, 1, 0));
}

// Parameters pass through two levels, from hidden_pair over pair to card. For `count`, the 2 set
// by pair beats the card's default of 1, and the 3 given at the node beats both.
TEST(SceneText, ATemplateTakesTheParametersOfThoseItUses) {
    pack::TestRepository repository;
    repository.load(R"(
- templates:
    card: {params: {title: required, count: 1}, ProbeLabel: {words: $title, count: $count}}
    pair: {use: card, count: 2}
    hidden_pair: {use: pair, tag: Hidden}
- Plain: {use: hidden_pair, title: 하나}
- Changed: {use: hidden_pair, title: 둘, count: 3}
)");
    EXPECT_EQ(findNode("Plain")->get<ProbeLabel>()->words, "하나");
    EXPECT_EQ(findNode("Plain")->get<ProbeLabel>()->count, 2);
    EXPECT_EQ(findNode("Changed")->get<ProbeLabel>()->count, 3);
}

TEST(SceneText, TemplatesTakeParametersChildrenAndOverrides) {
    pack::TestRepository repository;
    // The scene lists probe_kit alone; card lives in probe_base and is reached through this line.
    repository.write("frameworks/probe_kit/framework.yaml", "frameworks: [probe_base]");
    repository.write("frameworks/probe_base/templates.yaml", R"(
card:
  params: {title: required, count: 1, twice: $(count * 2)}
  ProbeLabel: {words: $title, count: $twice}
  ProbeSwitch:
  children: [Icon, Body: {children: $children}, Foot: {probeSay: foot}]
)");
    repository.write("frameworks/probe_kit/templates/rig.yaml", R"(
rig:
  params: {name: Eye}
  nodes: [$name, {use: card, title: rig}]
)");
    repository.load(R"(
- {use: probe_kit/rig, name: Lens}
- Outer:
    use: card
    title: 바깥
    count: 4
    side: TopRight
    ProbeSwitch: false
    /Icon: false
    /Foot: {probeSay: 발}
    children:
      - Inner: {use: card, title: 안, ProbeLabel: {count: 9}}
)",
                    {"probe_kit"});
    // The template rig has two roots, so one use gives two nodes: Lens from its parameter and a
    // card that is named after its template.
    EXPECT_EQ(probeNames(Scenes::roots()), "Lens card Outer ");
    // Depth first: Outer's Body holds Inner, which has its own Icon, Body and Foot, and Outer's
    // Foot comes last. Outer's Icon was removed by /Icon: false, while Inner keeps one.
    EXPECT_EQ(probeNames(findNode("Outer")->descendants()), "Body Inner Icon Body Foot Foot ");
    const auto& outer = probeOn<probe_kit::ProbeLabel>("Outer");
    // `twice` is worked out from the count the caller gives: 4 * 2 = 8.
    EXPECT_EQ(outer.count, 8);
    EXPECT_EQ(outer.side, ProbeLabel::Side::TopRight);
    EXPECT_FALSE(outer.node().get<ProbeSwitch>());
    EXPECT_EQ(probeOn<ProbeLabel>("Outer/Foot").words, "발");
    EXPECT_EQ(probeOn<ProbeLabel>("Inner").words, "안");
    // Inner's `twice` would be 2, but a field set directly on the component wins over what the
    // template puts there.
    EXPECT_EQ(probeOn<ProbeLabel>("Inner").count, 9);
}

TEST(SceneText, PrototypesAndInlineAssetsStandOutsideTheScene) {
    pack::TestRepository repository;
    // Bell2 has no fields here; its content comes from the media file of the same name.
    repository.write("common/assets.yaml", "ProbeSound: {Bell2: }");
    repository.write("common/media/Bell2.probe", "ding");
    repository.write("common/resources/Dialog/Lines.xml", "<lines/>");
    repository.load(R"(
- assets:
    Node: {Prefab/Window: {probeSay: window}}
    ProbeSound: {Bell: {next: Bell2, puppet: {probeSay: puppet}}}
- prototypes: [Drop]
- Stage:
    ProbeScript:
      nodes: [Drop, {name: Cell, probePress: Stage.hide}, Window]
      sounds: [Bell, {words: own}, {ProbeSong: {stage: Stage}}]
)");
    // Drop, Cell, Window and the puppet exist as well, but they are templates and don't count as
    // nodes of the scene.
    EXPECT_EQ(probeNames(findAllNodes()), "Stage ");
    const ProbeScript& script = probeOn<ProbeScript>("Stage");
    EXPECT_TRUE(script.nodes.all([](Ref<Node> node) { return node->isTemplate(); }));
    EXPECT_EQ(script.nodes[2], Assets::prototype("Prefab/Window"));
    EXPECT_EQ(script.sounds[0]->next->file(), (Bytes{'d', 'i', 'n', 'g'}));
    EXPECT_EQ(script.sounds[0]->next->name(), "Bell2");
    EXPECT_EQ(script.sounds[1]->words, "own");
    EXPECT_EQ(script.sounds[2].as<ProbeSong>()->stage, findNode("Stage"));
    // No text declares this asset; a file in the resources folder is enough.
    EXPECT_EQ(Assets::find<DataFile>("Dialog/Lines")->content(), "<lines/>");
    // Cell's event refers to a node of the scene, and its clone keeps that link: pressing it hides
    // Stage, so just the clone is left.
    script.nodes[1]->clone()->get<ProbeSwitch>()->pressed();
    EXPECT_EQ(probeNames(findAllNodes()), "Cell(Clone) ");

    // Assets outlive a scene: the change made here is still there after the scene is loaded again,
    // and so is the puppet.
    Assets::find<ProbeSound>("Bell")->words = "changed";
    Scenes::load("test");
    World::runFrame();
    const Shared<ProbeSound> bell = probeOn<ProbeScript>("Stage").sounds[0];
    EXPECT_EQ(bell->words, "changed");
    EXPECT_EQ(bell->puppet->get<ProbeLabel>()->words, "puppet");
}

TEST(SceneText, ReportsAllMistakesInOneRunEachAtItsLine) {
    // Entry n must stay on one line, as it has to be reported as line n of the scene. Some entries
    // lean on others: J and K need the card of the first one, H the label of D, O the script of M,
    // and P that G has no label. Faulty nodes must therefore still exist for the rest.
    const std::pair<const char*, const char*> lines[] = {
        {"- templates: {loop: {children: [{use: loop}]}, card: {params: {title: required}}}", "\"loop\" uses itself"},
        {"- A: {ProbeLable: {}}", "unknown type \"ProbeLable\" on \"A\" (did you mean \"ProbeLabel\"?)"},
        {"- B: {ProbeLabel: {word: x}}", "ProbeLabel has no field \"word\""},
        {"- C: {probeSay: 안녕, 친구}", "quote a text that has a comma"},
        {"- D: {ProbeLabel: {count: 1.5}}", "expected a whole number, found \"1.5\" for ProbeLabel.count"},
        {"- E: {ProbeLabel: {side: Up}}", "one of Left, TopRight"},
        {"- F: {ProbeLabel: {fade: bumpy}}", "for ProbeLabel.fade"},
        {"- G: {probePress: D.Ad(1)}", "\"D\" has no operation \"Ad\""},
        {"- H: {probePress: D.Add}", "ProbeLabel.Add needs an argument"},
        {"- I: {probePress: Nobody.hide}", "no node \"Nobody\""},
        {"- J: {use: cart}", "unknown template \"cart\" (did you mean \"card\"?)"},
        {"- K: {use: card}", "needs \"title\""},
        {"- L: {use: card, title: x, /Nothing: {}}", "no node \"Nothing\" inside \"L\""},
        {"- M: {ProbeScript: {sounds: Nothing}}", "unknown asset \"Nothing\""},
        {"- N: {ProbeScript: {nodes: Twin}, children: [Twin, Twin]}", "\"Twin\" is ambiguous"},
        {"- O: {ProbePanel: {m_title: ~, Intro: ~, script: M}}", "say ~ for ProbePanel.Btn_Start"},
        {"- P: {ProbePanel: {m_title: G, others: ~}}", "\"G\" has no ProbeLabel"},
        {"- Q: {ProbeMover: {Hook: [0, 1], Lost: [0, 1]}, children: [Hook]}", "Lost"},
        {"- assets: {ProbeNoise: {a: b}}", "unknown type of asset"},
        {"- {templates: {doll: {ProbeScript: {nodes: {use: doll}}}}, S: {use: doll}}", "holds itself"},
        {"- R: {position: [1, 2, 3, 4]}", "expected a list of 2 to 3 numbers"},
    };
    String text;
    for (const auto& line : lines) text += line.first + String("\n");
    // Z uses the broken template once more and must not add a report, which the count below would
    // show.
    const String mistakes = pack::TestRepository().mistakesOf(text + "- Z: {use: loop}");

    int number = 0;
    for (const auto& [line, message] : lines) {
        const size_t start = mistakes.find("scene:" + std::to_string(++number) + ": ");
        const String reported = start == String::npos ? "" : mistakes.substr(start, mistakes.find('\n', start) - start);
        EXPECT_NE(reported.find(message), String::npos) << line << "\n" << reported;
    }
    // One report per entry, so a mistake that sets off a second message fails here.
    EXPECT_EQ(std::ranges::count(mistakes, '\n'), number) << mistakes;
    EXPECT_TRUE(pack::TestRepository().mistakesOf("- A\n- B: {x: [1}\n").starts_with("scene:2: bad YAML"));
    // Inside {…} a sentence with a comma is cut there, whatever map it stands in.
    EXPECT_TRUE(pack::TestRepository()
                    .mistakesOf("- A\n- B: {use: card, title: {text: 하나는 여기, 둘은 저기에}}\n")
                    .starts_with("scene:2: \"둘은 저기에\" has no value; inside {…}, quote a text that has a comma"));
    // The trial builds must leave no nodes behind, even after mistakes.
    EXPECT_TRUE(World::rootPointers().empty());
}

}  // namespace
}  // namespace vq::app
