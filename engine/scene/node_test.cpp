/*
 * Tests the scene engine through its public calls: life cycle, tree searches, exposed fields,
 * cloning, events, routines and tasks. Components made for the tests append words to the global
 * story when the engine calls them. told() hands that text over and empties it, so one comparison
 * checks both what happened and in which order. Some tests call told() and ignore the result, to
 * drop what the setup wrote. Faults are gathered apart from the story and fetched with
 * Faults::take().
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace vq::node_test {

String story;

void runFrames(int count) {
    while (count-- > 0) World::runFrame();
}

/// What happened since the last call.
String told() { return std::exchange(story, ""); }

class Witness : public Component {
public:
    // whenUpdating runs before "update" is told, so what it causes stands in front of that word,
    // and if it throws the word is missing. whenWaking runs after "wake" is told.
    Callback<> whenWaking, whenUpdating;

private:
    void tell(StringView step) { story += node().name() + "." + String(step) + " "; }
    void wake() override {
        tell("wake");
        whenWaking();
    }
    void onEnable() override { tell("on"); }
    void start() override { tell("start"); }
    void update() override {
        whenUpdating();
        tell("update");
    }
    void lateUpdate() override { tell("late"); }
    void onDisable() override { tell("off"); }
    void onDestroy() override { tell("end"); }
};

// The witness on b is disabled, yet it wakes along with its node; only its onEnable() is held
// back. Hiding and showing a again gives "off" and "on", but no second wake or start.
TEST(LifeCycle, WakesLazilyInsideTheActivatingCallAndStartsOnce) {
    const auto a = Node::create("a");
    a->hide();
    a->add<Witness>();
    Node::create("b", a)->add<Witness>()->setEnabled(false);
    runFrames(1);
    EXPECT_EQ(told(), "");

    a->show();
    EXPECT_EQ(told(), "a.wake a.on b.wake ");
    runFrames(1);
    EXPECT_EQ(told(), "a.start a.update a.late ");
    a->hide();
    a->show();
    runFrames(1);
    EXPECT_EQ(told(), "a.off a.on a.update a.late ");
}

// The node is hidden again before its own onEnable() is due, so that call is dropped, and b below
// it does not even wake.
TEST(LifeCycle, ANodeThatHidesItselfWhileWakingEnablesNothing) {
    const auto a = Node::create("a");
    a->hide();
    a->add<Witness>()->whenWaking = [a] { a->hide(); };
    Node::create("b", a)->add<Witness>();
    a->show();
    runFrames(1);
    EXPECT_EQ(told(), "a.wake ");
}

TEST(LifeCycle, DestructionWaitsForTheFrameEndAndEmptiesEveryHandle) {
    const auto a = Node::create("a");
    const auto witness = Node::create("b", a)->add<Witness>();
    a->destroy();
    EXPECT_EQ(findNode("a/b"), &witness->node());
    runFrames(1);
    EXPECT_EQ(told(), "b.wake b.on b.start b.update b.late b.off b.end ");
    EXPECT_FALSE(a || witness || findNode("b"));
    EXPECT_THROW(a->show(), Fault);

    World::clear();
    // New nodes may take the places of the freed ones, and the old handles must not come to life
    // through them.
    for (int count = 0; count < 5; ++count) Node::create("newcomer");
    EXPECT_FALSE(a || witness);
}

TEST(LifeCycle, AFaultEndsOnlyItsStep) {
    // Index 1 of a list with one element throws before "update" is told, while the late update of
    // the same component still comes.
    Node::create("a")->add<Witness>()->whenUpdating = [] { List<int>{1}[1] = 2; };
    Node::create("b")->add<Witness>();
    runFrames(1);
    // Drops the words of the first frame but not its fault, which is why two equal faults are
    // expected below.
    told();
    runFrames(1);
    EXPECT_EQ(told(), "b.update a.late b.late ");
    EXPECT_EQ(Faults::take(),
              std::vector<String>(2, "Fault in node_test::Witness on a: index 1 is outside a list of 1"));
}

// One switched off and on before its turn keeps its place; one that dropped out or joined meanwhile comes last, at the
// next round; one that has not started yet is passed by.
TEST(LifeCycle, SwitchesDuringAStepKeepTheOrderOfTheRest) {
    const auto a = Node::create("a")->add<Witness>(), b = Node::create("b")->add<Witness>();
    const auto c = Node::create("c")->add<Witness>(), d = Node::create("d")->add<Witness>();
    runFrames(1);
    told();
    a->whenUpdating = [&] {
        c->setEnabled(false);
        c->setEnabled(true);
        d->setEnabled(false);
        b->destroyComponentNow();
        Node::create("e")->add<Witness>();
    };
    runFrames(1);
    // c went off and on before its turn and is still updated in its place. e joined too late for
    // the update round, but gets its start and its late update within this frame.
    EXPECT_EQ(told(), "c.off c.on d.off b.off b.end e.wake e.on a.update c.update e.start a.late c.late e.late ");

    a->whenUpdating = {};
    // This time the switch comes after a's turn, and a is not updated twice. d returns behind e,
    // so it misses this update round and is last in the late one.
    c->whenUpdating = [&] {
        a->setEnabled(false);
        a->setEnabled(true);
        d->setEnabled(true);
    };
    runFrames(1);
    EXPECT_EQ(told(), "a.update a.off a.on d.on c.update e.update a.late c.late e.late d.late ");

    c->whenUpdating = {};
    const auto f = Node::create("f")->add<Witness>();
    // Here f has woken but not started. Enabled during the update round, it is passed by there,
    // starts after the round and comes behind d in the late one.
    f->setEnabled(false);
    told();
    a->whenUpdating = [&] { f->setEnabled(true); };
    runFrames(1);
    EXPECT_EQ(told(), "f.on a.update c.update e.update d.update f.start a.late c.late e.late d.late f.late ");
}

std::vector<int> crowdUpdates;

class CrowdMember : public Component {
public:
    int number = 0;

private:
    void update() override { crowdUpdates.push_back(number); }
};

// So many join during one step that the list outgrows its storage while it is walked: those behind keep their turn,
// and a switch made after that counts at once.
TEST(LifeCycle, ACrowdJoiningDuringAStepLeavesTheRestTheirTurn) {
    constexpr int crowd = 5'000;
    const auto a = Node::create("a")->add<Witness>(), b = Node::create("b")->add<Witness>();
    const auto c = Node::create("c")->add<Witness>();
    runFrames(1);
    told();
    // All this happens inside the update round, before b and c have had their turns. b goes off
    // and on and must still be updated; c goes off and must not be.
    a->whenUpdating = [&] {
        for (int number = 0; number < crowd; ++number) Node::create("member")->add<CrowdMember>()->number = number;
        b->setEnabled(false);
        b->setEnabled(true);
        c->setEnabled(false);
    };
    runFrames(1);
    EXPECT_EQ(told(), "b.off b.on c.off a.update b.update a.late b.late ");
    EXPECT_TRUE(crowdUpdates.empty());

    a->whenUpdating = {};
    // c had dropped out, so it now joins behind the crowd. When its turn comes, all 5,000 members
    // must have been updated, which crowdBeforeC records.
    c->setEnabled(true);
    size_t crowdBeforeC = 0;
    c->whenUpdating = [&] { crowdBeforeC = crowdUpdates.size(); };
    runFrames(1);
    EXPECT_EQ(told(), "c.on a.update b.update c.update a.late b.late c.late ");
    std::vector<int> inOrder(crowd);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_EQ(crowdUpdates, inOrder);
    EXPECT_EQ(crowdBeforeC, size_t(crowd));
    crowdUpdates.clear();
}

TEST(Hierarchy, SearchesSkipInactiveNodesButPathsDoNot) {
    const auto a = Node::create("a"), b = Node::create("b", a), c = Node::create("c", b);
    const auto witness = c->add<Witness>();
    EXPECT_EQ(findNode("b/c"), c);
    // A leading slash asks for b as a root, but b lies below a.
    EXPECT_FALSE(findNode("/b/c"));
    b->hide();
    EXPECT_FALSE(findNode("c") || findComponent<Witness>() || a->getInChildren<Witness>());
    EXPECT_EQ(a->find("b/c"), c);
    EXPECT_EQ(findComponent<Witness>(Inactive::Include), witness);
    EXPECT_THROW(a->setParent(c), Fault);
}

// The first of a class is remembered while nothing changes, and asked for again after any change of the tree.
TEST(Hierarchy, AFindFollowsEveryChangeOfTheTree) {
    const auto a = Node::create("a"), b = Node::create("b");
    EXPECT_FALSE(findComponent<Witness>());
    const auto onB = b->add<Witness>();
    EXPECT_EQ(findComponent<Witness>(), onB);
    const auto onA = a->add<Witness>();
    EXPECT_EQ(findComponent<Witness>(), onA);
    EXPECT_EQ(findComponent<Witness>(), onA) << "asked again unchanged";
    // Puts a behind b, so b's witness becomes the first in tree order although no component was
    // added or removed.
    a->setSiblingIndex(1);
    EXPECT_EQ(findComponent<Witness>(), onB);
    b->setActive(false);
    EXPECT_EQ(findComponent<Witness>(), onA);
    EXPECT_EQ(findComponent<Witness>(Inactive::Include), onB);
    a->destroyNow();
    EXPECT_FALSE(findComponent<Witness>());
    b->setActive(true);
    EXPECT_EQ(findComponent<Witness>(), onB);
}

TEST(Hierarchy, TheLineageChangesWithParentsAndComponentsOnly) {
    const auto a = Node::create("a"), b = Node::create("b", a), c = Node::create("c", a);
    const auto onB = b->add<Witness>();
    uint64_t lineage = World::lineageVersion();
    // Stores the current version as it compares, so each call covers just the changes since the
    // call before.
    const auto changed = [&] {
        const uint64_t before = std::exchange(lineage, World::lineageVersion());
        return before != lineage;
    };
    // What a grid does to its cells leaves every node's ancestors as they were.
    c->setSiblingIndex(0);
    b->setActive(false);
    b->setActive(true);
    onB->setEnabled(false);
    EXPECT_FALSE(changed());

    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a node made", [&] { Node::create("d", c); }},    {"a parent changed", [&] { c->setParent(b); }},
        {"a component added", [&] { c->add<Witness>(); }}, {"a component removed", [&] { onB->destroyComponentNow(); }},
        {"a node destroyed", [&] { c->destroyNow(); }},
    };
    // The entries run in order and build on one another; c, which the earlier ones use, is
    // destroyed last.
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_TRUE(changed()) << change;
    }
}

/// Asks its own node for the first component of its class as it is taken off.
class Leaver : public Component {
public:
    // Not owned: the variable must live until the component is detached. With null nothing is
    // written.
    Ref<Leaver>* seen = nullptr;

private:
    void onDetach() override {
        if (seen) *seen = node().get<Leaver>();
    }
};

// The searches are asked again and again between changes, so each answer, also "none", must follow every change.
TEST(Hierarchy, ComponentSearchesFollowEveryComponentAddedOrRemoved) {
    const auto a = Node::create("a"), b = Node::create("b", a);
    // Asks a itself, then from b upwards, then from a downwards. A dash means none, and a quote
    // mark means that b's own first witness was found.
    const auto firsts = [&] {
        String written;
        for (const Ref<Witness>& found : {a->get<Witness>(), b->getInParent<Witness>(), a->getInChildren<Witness>()})
            written += found ? found->node().name() + (found == b->get<Witness>() ? "'" : "") + " " : "- ";
        return written;
    };
    EXPECT_EQ(firsts(), "- - - ");
    EXPECT_EQ(firsts(), "- - - ") << "asked again";
    const auto onB = b->add<Witness>();
    EXPECT_EQ(firsts(), "- b' b' ");
    const auto onA = a->add<Witness>(), secondOnA = a->add<Witness>();
    EXPECT_EQ(firsts(), "a b' a ");
    onA->destroyComponentNow();
    EXPECT_EQ(a->get<Witness>(), secondOnA) << "the next one once the first is gone";
    // Without a witness of its own, b's upward search goes on to a.
    onB->destroyComponentNow();
    EXPECT_EQ(firsts(), "a a a ");
    secondOnA->destroyComponentNow();
    EXPECT_EQ(firsts(), "- - - ");

    Ref<Leaver> seenAtTheEnd;
    const auto leaver = b->add<Leaver>(), next = b->add<Leaver>();
    leaver->seen = &seenAtTheEnd;
    EXPECT_EQ(b->get<Leaver>(), leaver);
    leaver->destroyComponentNow();
    EXPECT_EQ(seenAtTheEnd, next) << "a component taken off finds the next one, not itself";
    b->destroyNow();
    // An answer remembered for b by its address alone would show up here as a Leaver on a node
    // that has none.
    for (int made = 0; made < 20; ++made) {
        // Some may take the freed node's memory.
        const auto c = Node::create("c", a);
        EXPECT_FALSE(c->get<Leaver>()) << made;
        EXPECT_FALSE(a->getInChildren<Leaver>()) << made;
    }
}

// Nodes with the same classes of components share what a search found, and each finds its own component in it.
TEST(Hierarchy, NodesAlikeEachFindTheirOwnComponents) {
    const auto a = Node::create("a"), b = Node::create("b"), c = Node::create("c");
    const Ref<Leaver> leaverOnA = a->add<Leaver>(), leaverOnB = b->add<Leaver>();
    const Ref<Witness> witnessOnA = a->add<Witness>(), witnessOnB = b->add<Witness>();
    const Ref<Witness> witnessOnC = c->add<Witness>();  // the same classes, in another order
    const Ref<Leaver> leaverOnC = c->add<Leaver>();
    // The second round repeats the questions, so remembered answers are checked too. Witness is
    // first asked of a and Leaver first of b, so an answer tied to the node that asked first would
    // fail for the others.
    for (int asked = 0; asked < 2; ++asked) {
        EXPECT_EQ(a->get<Witness>(), witnessOnA);
        EXPECT_EQ(b->get<Witness>(), witnessOnB);
        EXPECT_EQ(c->get<Witness>(), witnessOnC);
        EXPECT_EQ(b->get<Leaver>(), leaverOnB);
        EXPECT_EQ(c->get<Leaver>(), leaverOnC);
        EXPECT_EQ(a->get<Leaver>(), leaverOnA);
    }
    leaverOnB->destroyComponentNow();  // which leaves b a mix of classes of its own
    EXPECT_EQ(b->get<Witness>(), witnessOnB);
    EXPECT_FALSE(b->get<Leaver>());
    EXPECT_EQ(a->get<Witness>(), witnessOnA) << "the node that b was alike keeps its answers";
    EXPECT_EQ(c->get<Leaver>(), leaverOnC);
}

TEST(Hierarchy, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    const auto parent = Node::create("parent"), child = Node::create("child");
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalEuler({0, 90, 0});
    parent->setLocalScale({2, 2, 2});
    child->setLocalPosition({0, 0, 1});
    child->attachTo(parent);
    // attachTo() keeps the local values. (0, 0, 1) scaled by 2 and turned 90 degrees about y is
    // (2, 0, 0), and the parent's 10 makes x 12.
    EXPECT_EQ(child->position(), Vec3(12, 0, 0));
    // setParent() keeps the world pose instead, so what came from the parent now stands in the
    // child's local values.
    child->setParent({});
    EXPECT_EQ(child->localPosition(), Vec3(12, 0, 0));
    EXPECT_EQ(child->localScale(), Vec3(2, 2, 2));
    EXPECT_EQ(child->forward(), Vec3::right);
}

TEST(Hierarchy, OnlyAChangedPoseMakesTheWorldMatricesBelowAgain) {
    const auto parent = Node::create("parent"), child = Node::create("child");
    child->attachTo(parent);
    parent->setLocalPosition({1, 2, 3});
    parent->setLocalRotation(Quat::euler({0, 30, 0}));
    parent->setLocalScale({2, 2, 2});
    const uint32_t version = child->transformVersion();
    parent->setLocalPosition({1, 2, 3});
    parent->setLocalRotation(parent->localRotation());
    parent->setLocalScale({2, 2, 2});
    EXPECT_EQ(child->transformVersion(), version);

    // Closer than the vectors' own comparison tells apart, and still a move.
    parent->setLocalPosition({1 + 1e-6f, 2, 3});
    EXPECT_NE(child->transformVersion(), version);
    EXPECT_EQ(child->worldMatrix().position().x, 1 + 1e-6f);

    // The same turn written as a rotation forgets the angles written before it.
    parent->setLocalEuler({0, 390, 0});
    // A rotation holds no full turns: 390 degrees is the same turn as 30, and 30 is what can be
    // read back from it.
    parent->setLocalRotation(parent->localRotation());
    EXPECT_NEAR(parent->writtenEuler().y, 30, 1e-3f);
}

// VeryGlad is the second name but has the value 7, so a value taken from the position of the name
// would be wrong.
enum class Mood { Calm, VeryGlad = 7 };

struct Page {
    String title;
    List<Ref<Node>> pictures;
    VQ_EXPOSE(Page, title, pictures)
};

template <class T>
class Holder : public Component {
public:
    T held{};
    VQ_EXPOSE(Holder, held)
};

class Book : public Holder<Mood> {
public:
    List<Page> pages;
    List<bool> isRead;
    Event<int> turned;

    int page() const { return page_; }
    void setPage(int page) { turned(page_ = page); }
    void Note(int number) { story += toText(number) + " "; }

private:
    int page_ = 0;

    VQ_EXPOSE(Book, pages, isRead, turned, page, setPage, Note)
};

TEST(Exposure, FieldsTakeSceneValuesAndRefuseWrongOnes) {
    const auto book = Node::create("book")->add<Book>();
    const auto set = [&](StringView field, StringView json) {
        typeOf(*book)->field(field)->write(*book, Json::parse(json));
    };
    set("held", R"("very-glad")");
    set("pages", R"([{"title": "하나"}, "둘"])");
    set("isRead", "[false, true]");
    set("page", "3");
    EXPECT_EQ(toText(book->held), "VeryGlad");
    EXPECT_EQ(book->pages[1].title, "둘");
    EXPECT_TRUE(book->isRead[1]);
    EXPECT_EQ(book->page(), 3);
    EXPECT_THROW(set("held", R"("Sad")"), Fault);
    EXPECT_THROW(set("page", "1.5"), Fault);
    EXPECT_THROW(set("pages", "1"), Fault);
}

TEST(Exposure, ACloneRefersIntoItselfAndLeavesListenersBehind) {
    const auto outside = Node::create("outside"), node = Node::create("book");
    const auto book = node->add<Book>();
    book->pages = {{"하나", {Node::create("picture", node), outside}}};
    // The first call passes on the event's number, the second has a fixed 9 and the third hides
    // the node. In the clone they must reach its own book and node, so a page set to 4 writes "4 9
    // " and hides the copy alone.
    book->turned.storedCalls() = {{book, "Note"}, {book, "Note", 9}, {node, "hide"}};
    book->turned += [] { story += "listener "; };

    // The page is 0 on both sides, so cloning does not go through setPage(), which would raise
    // turned and add to the story.
    const auto copy = node->clone()->get<Book>();
    EXPECT_EQ(copy->pages[0].pictures, (List<Ref<Node>>{findNode("book(Clone)/picture"), outside}));
    copy->node().send("setPage", 4);
    EXPECT_EQ(told(), "4 9 ");
    EXPECT_TRUE(node->active() && !copy->node().active());
}

TEST(Events, RaiseOverACopyAndDropListenersWithTheirOwner) {
    const auto kept = Node::create("kept")->add<Book>();
    kept->node().keepAcrossScenes();
    Event<int> event;
    // Takes off one of the two Note listeners in the middle of a raise. Both still write 1, and
    // from then on one is left.
    event += [&] { event -= {kept.pointer(), &Book::Note}; };
    for (int count = 0; count < 2; ++count) event += {kept.pointer(), &Book::Note};
    event(1);
    EXPECT_EQ(told(), "1 1 ");
    // Clearing the world also drops the lambda. Had it stayed, event(2) would have taken off the
    // last Note and event(3) would have written nothing.
    World::clear();
    event(2);
    event(3);
    EXPECT_EQ(told(), "2 3 ");
}

class Teller : public Component {
public:
    // The opening bracket is told before the wait and the closing one after it, so a missing ")"
    // shows a routine that was cut off.
    Routine coTell(String word, Wait wait) {
        story += word + "( ";
        co_await wait;
        story += word + ") ";
    }
    Routine coNest() {
        co_await coTell("a", nextFrame());
        co_await run(coTell("b", seconds(0)));
        co_await coTell("c", endOfFrame());
        co_await coTell("d", endOfFrame());
    }
    Routine coStopItself() {
        co_await nextFrame();
        stopAllRoutines();
        // Run after the stop, so this routine lives on. The one that stopped itself goes no
        // further than the co_await below, and not even "never( " is told.
        run(coTell("new", nextFrame()));
        co_await coTell("never", nextFrame());
    }
    Routine coFail() {
        co_await nextFrame();
        fail("broken");
    }
    Routine coCatch() {
        try {
            co_await coFail();
        } catch (const Fault&) {
            story += "caught ";
        }
        co_await coFail();
        story += "never ";
    }
    // Taken by value, so that the coroutine holds its own reference to the number for as long as
    // its frame exists.
    Task<int> countLater(Shared<int> local) {
        co_await runAsTask(coTell("wait", seconds(1)));
        co_return *local;
    }
    Task<> tellCount(Shared<int> local) { story += toText(co_await countLater(local)); }
    Task<> failLater() {
        co_await realSeconds(0.5f);
        fail("broken");
    }
    void Ring() { story += "ring "; }

    VQ_EXPOSE(Teller, Ring)
};

TEST(Routines, NestedOnesLoseNoFrame) {
    const auto teller = Node::create("teller")->add<Teller>();
    teller->run(teller->coNest());
    // Each text is checked before the next frame runs. c ends at the close of the frame in which
    // it began; d begins at that very moment and so waits for the close of the next frame.
    for (const char* expected : {"a( ", "a) b( ", "b) c( c) d( ", "d) "}) {
        EXPECT_EQ(told(), expected);
        runFrames(1);
    }
}

TEST(Routines, EndWithTheNodeButNotWithTheComponent) {
    const auto teller = Node::create("teller")->add<Teller>();
    teller->run(teller->coTell("a", seconds(1)));
    teller->run(teller->coTell("b", seconds(2)));
    teller->callLater("Ring", 2);
    // Disabling the component leaves its routines running: the one-second wait of a ends with the
    // 60th frame.
    teller->setEnabled(false);
    runFrames(59);
    EXPECT_EQ(told(), "a( b( ");
    runFrames(1);
    EXPECT_EQ(told(), "a) ");

    // Hiding the node ends b halfway and keeps c from being run, but what callLater() has set
    // survives. Only "ring " comes after the node is shown again.
    teller->node().hide();
    EXPECT_FALSE(teller->run(teller->coTell("c", nextFrame())));
    teller->node().show();
    runFrames(120);
    EXPECT_EQ(told(), "ring ");
}

TEST(Routines, MayStopThemselvesAndCatchFaults) {
    const auto teller = Node::create("teller")->add<Teller>();
    teller->run(teller->coStopItself());
    runFrames(3);
    // The first failure is caught inside the routine and the second ends it, so a single fault is
    // recorded and "never " is not told.
    teller->run(teller->coCatch());
    runFrames(3);
    EXPECT_EQ(told(), "new( new) caught ");
    EXPECT_EQ(Faults::take().size(), 1u);
}

TEST(Routines, TimeScaleZeroHaltsOnlyScaledWaits) {
    const auto teller = Node::create("teller")->add<Teller>();
    Time::setScale(0);
    teller->run(teller->coTell("scaled", seconds(0.1f)));
    teller->run(teller->coTell("physics", nextPhysicsStep()));
    teller->run(teller->coTell("real", realSeconds(0.1f)));
    teller->callLater("Ring", 0.1f);
    told();
    runFrames(30);
    EXPECT_EQ(told(), "real) ");
}

TEST(Routines, AMethodOfALeftSceneIsDroppedFromAKeptRunner) {
    const auto runner = Node::create("runner")->add<Teller>();
    runner->node().keepAcrossScenes();
    // The routine uses a teller of the scene but runs on the kept runner. Once that teller is
    // destroyed, going on would use a dead object, so "left) " must not come.
    runner->run(Node::create("teller")->add<Teller>()->coTell("left", nextFrame()));
    runner->run(runner->coTell("kept", until([] { return true; })));
    World::clear();
    runFrames(1);
    EXPECT_EQ(told(), "left( kept( kept) ");
}

TEST(Tasks, AreAbandonedWithTheirRoutineAndFreedWithTheirOwner) {
    const auto teller = Node::create("teller")->add<Teller>();
    const auto local = make<int>(5);
    teller->tellCount(local);
    teller->failLater();
    // Stops the routine that the first task waits for, so its 5 is never told. failLater() waits
    // for real time and not for a routine, and therefore still fails.
    teller->stopAllRoutines();
    teller->tellCount(make<int>(6));
    runFrames(90);
    EXPECT_EQ(told(), "wait( wait( wait) 6");
    EXPECT_EQ(Faults::take(), std::vector<String>{"Fault in node_test::Teller on teller: broken"});
    World::clear();
    // The abandoned task goes with its teller and gives up its references, which leaves only the
    // one held by this test.
    EXPECT_EQ(local.counted().use_count(), 1);
}

class Flickering : public Component {
    void onEnable() override {
        // Each switch to true calls onEnable() again from within itself, without end. The engine
        // must break this off with a fault and still wake the next node as usual.
        for (const bool active : {false, true, false, true}) node().setActive(active);
    }
};

TEST(LifeCycle, SwitchingItselfOnWithoutEndIsAFault) {
    Node::create("a")->add<Flickering>();
    EXPECT_FALSE(Faults::take().empty());
    Node::create("b")->add<Witness>();
    EXPECT_EQ(told(), "b.wake b.on ");
}

}  // namespace vq::node_test
