#include "lessons/e15/e152002006/heritage_tour.h"
#include <set>
#include <vector>

#include "common/vr/menu_lesson_test.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e152002006 {
namespace {

/// Which of `covers`, as the view last drew them, lie over the models below any of `models` in the same eye: a
/// sentence for each.
List<String> overTheModels(Driver& driver, const List<String>& covers, const List<String>& models) {
    List<String> faults;
    for (const String& cover : covers) {
        for (const auto& [eye, area] : areaInEachEye(*driver.find(cover))) {
            for (const String& model : models) {
                const std::map<Eye, Rect> seen = areaInEachEye<Renderer>(*driver.find(model));
                const auto in = seen.find(eye);
                if (in != seen.end() && in->second.overlaps(area)) faults.add(cover + " over " + model);
            }
        }
    }
    return faults;
}

class E152002006 : public VrMenuLessonTest {
protected:
    Ref<Playerctrl> player() { return driver.get<Playerctrl>(); }
    Ref<Audioctrl> audio() { return driver.get<Audioctrl>(); }
    Ref<vandrelctrl2> tomb() { return driver.get<vandrelctrl2>(); }
    Ref<maitreyactrl> pagoda() { return driver.get<maitreyactrl>(); }
    bool on(const String& name) { return driver.find(name)->activeInHierarchy(); }
    /// Waits until the player stands at that viewpoint and the fade has cleared.
    void untilAt(int viewpoint) {
        driver.waitFor(
            [&] {
                return distance(player()->node().position(), player()->movepoints[viewpoint]->position()) < 0.01f &&
                       !player()->isMove;
            },
            "viewpoint " + toText(viewpoint), 60);
    }
    void untilSitesShown() {
        driver.waitFor([&] { return on("TombPoint") && on("PagodaPoint"); }, "the sites", 20);
    }
    /// From the start by the shortest way: the tomb, its description skipped, its video closed, the walk.
    void toFirstChamber() {
        enterLesson();
        untilSitesShown();
        dwellOn("TombPoint");
        driver.until("IntroSkip");
        dwellOn("IntroSkip");
        driver.waitFor([&] { return on("TombPanel"); }, "the tomb video", 40);
        dwellOn("TombPanel/CloseVideo");
        untilAt(4);
        driver.waitFor([&] { return driver.get<Outline>("Coins")->enabled(); }, "the outlines");
    }
    /// From the sites shown: the pagoda, its video closed, its description skipped.
    void toThePagodasStates() {
        dwellOn("PagodaPoint");
        untilAt(8);
        driver.waitFor([&] { return on("PagodaPanel") && audio()->video[1]->isPlaying(); }, "the pagoda video", 40);
        dwellOn("PagodaPanel/CloseVideo");
        untilAt(1);
        driver.until("PagodaSkip");
        dwellOn("PagodaSkip");
    }
    void enterLesson(const String& mode = "3D로 보기") {
        driver.launch("e152002006");
        driver.untilHidden("BackPanel", 60);
        driver.tap(mode);
        driver.untilHidden("Loading");
        dwellOn("StartBtn");
    }
};

TEST_F(E152002006, TheTombFromItsDescriptionThroughTheVideoAndBothChambersBackToTheStart) {
    enterLesson();
    EXPECT_FALSE(on("TombPoint"));
    driver.wait(6.4f);
    EXPECT_TRUE(on("TombPoint")) << "the sites show with the second opening clip";
    EXPECT_EQ(audio()->audiosource->clip(), audio()->audioclip[1]);

    dwellOn("TombPoint");
    untilAt(3);
    driver.until("IntroSkip");
    dwellOn("IntroSkip");
    untilAt(2);
    driver.waitFor([&] { return on("TombPanel") && audio()->video[0]->isPlaying(); }, "the tomb video", 40);

    // A chapter, then the close button, which starts the walk.
    dwellOn("vandrel_30");
    driver.wait(1);
    EXPECT_NEAR(audio()->video[0]->time(), 31, 1.5);
    EXPECT_NEAR(audio()->tv1->fillAmount(), 0.377f, 0.03f);
    dwellOn("TombPanel/CloseVideo");
    EXPECT_FALSE(on("TombPanel"));
    untilAt(6);
    driver.wait(8);
    EXPECT_LT(driver.find("Passage")->position().z, 8) << "the passage slides by";
    untilAt(4);
    EXPECT_EQ(tomb()->step, 4);

    // The five artifacts of the first chamber, each cut short after it has begun.
    for (const char* name : {"Ceramics", "Epitaph", "Coins", "Guardian", "Wall"}) {
        SCOPED_TRACE(name);
        driver.waitFor([&] { return driver.get<Outline>(name)->enabled(); }, "its outline");
        dwellOn(name);
        EXPECT_TRUE(tomb()->isvandrelobj);
        dwellOn("ObjSkip");
    }
    untilAt(5);
    EXPECT_EQ(tomb()->step, 5);
    for (const char* name : {"SilverCup", "Coffin", "Gold"}) {
        SCOPED_TRACE(name);
        driver.waitFor([&] { return driver.get<Outline>(name)->enabled(); }, "its outline");
        dwellOn(name);
        dwellOn("ObjSkip2");
    }
    untilAt(0);
    untilSitesShown();
    EXPECT_EQ(tomb()->step, 0);
    EXPECT_EQ(player()->checkcount, 0);
}

TEST_F(E152002006, AnArtifactViewedToItsEndIsCountedOnceAndStaysUnselectable) {
    toFirstChamber();
    dwellOn("Coins");
    EXPECT_TRUE(on("CoinStack"));
    EXPECT_TRUE(on("Label_2"));
    EXPECT_FALSE(driver.get<Outline>("Ceramics")->enabled()) << "the others wait while one is viewed";
    driver.wait(11);
    EXPECT_FALSE(on("CoinStack"));
    EXPECT_EQ(player()->checkcount, 1);
    EXPECT_FALSE(driver.get<Outline>("Coins")->enabled());
    EXPECT_TRUE(driver.get<Outline>("Ceramics")->enabled());

    // The wall turns its pages every 4.5 s.
    dwellOn("Wall");
    driver.wait(0.5f);
    EXPECT_TRUE(on("WallPage_1"));
    driver.wait(4.5f);
    EXPECT_TRUE(on("WallPage_2"));
    EXPECT_FALSE(on("WallPage_1"));
    driver.wait(14);
    EXPECT_EQ(player()->checkcount, 2);

    // Back from the first chamber: the hall again, the marks cleared.
    dwellOn("StageBack");
    untilAt(2);
    EXPECT_EQ(player()->checkcount, 0);
    EXPECT_EQ(tomb()->step, 2);
}

// In the chamber and as each spins when viewed, the stone guardian stands a horned beast on four legs, where a grey box
// stood; the gold crown ornaments rise in flames from a stem, where a flat gold slab stood; the Chinese ceramics are a
// round jar with a neck, a lip and a foot, beside a lamp's dish on its stem and a bowl on its foot, and the silver cup
// has its lid and its bronze stand, where they were bare cylinders, a cone and a flattened ball; the coins lie four in
// a stack, where a single puck stood.
TEST_F(E152002006, TheGuardianTheOrnamentsTheJarAndTheCupLookTheirPart) {
    const auto bounds = [&](const String& name) { return driver.get<Renderer>(name)->bounds(); };
    const auto expectBeast = [&](const String& beast) {
        SCOPED_TRACE(beast);
        driver.gaze(beast);
        for (const char* part : {"Head", "Snout", "Horn", "Leg_0", "Leg_1", "Leg_2", "Leg_3"})
            EXPECT_TRUE(driver.isVisible(beast + "/" + part)) << part;
        EXPECT_GE(bounds(beast + "/Horn").min().y, bounds(beast + "/Head").max().y - 0.02f) << "the horn on its head";
        for (int leg = 0; leg < 4; ++leg)
            EXPECT_LE(bounds(beast + "/Leg_" + toText(leg)).max().y, bounds(beast).min().y + 0.01f) << "under its body";
    };
    const auto expectFlames = [&](const String& ornament) {
        SCOPED_TRACE(ornament);
        driver.gaze(ornament);
        const Bounds middle = bounds(ornament);
        for (const char* part : {"Flame_0", "Flame_1", "SmallFlame_0", "SmallFlame_1", "Stem"}) {
            EXPECT_TRUE(driver.isVisible(ornament + "/" + part)) << part;
            EXPECT_LT(bounds(ornament + "/" + part).max().y, middle.max().y) << part << " lower than the middle flame";
        }
        EXPECT_LT(bounds(ornament + "/Stem").max().y, bounds(ornament + "/SmallFlame_0").max().y)
            << "flames over the stem";
    };
    // Each part above the one before it, their middles on one upright line.
    const auto expectStacked = [&](const String& model, std::initializer_list<const char*> upward) {
        SCOPED_TRACE(model);
        driver.gaze(model);
        float below = -1e9f;
        for (const char* part : upward) {
            const String name = *part ? model + "/" + part : model;
            EXPECT_TRUE(driver.isVisible(name)) << name;
            EXPECT_GT(bounds(name).center.y, below) << name << " over the part before";
            EXPECT_NEAR(bounds(name).center.x, bounds(model).center.x, 0.01f) << name;
            below = bounds(name).center.y;
        }
    };
    const auto expectJar = [&](const String& jar) {
        expectStacked(jar, {"Foot", "", "Neck", "Lip"});
        EXPECT_LT(bounds(jar + "/Neck").size.x, bounds(jar).size.x / 2) << "a narrow neck on a round body";
    };
    const auto expectCup = [&](const String& cup) {
        expectStacked(cup, {"StandFoot", "Stand", "", "Lid", "Knob"});
        EXPECT_GT(bounds(cup + "/Stand").size.x, bounds(cup).size.x) << "the stand wider than the cup";
    };

    // A gaze anywhere on an artifact in its chamber chooses it.
    const auto expectChosenWhole = [&](const String& artifact) {
        const Bounds chosenBy = driver.get<Collider>(artifact)->bounds();
        for (const Ref<Node>& part : driver.find(artifact)->children())
            EXPECT_TRUE(chosenBy.contains(part->get<Renderer>()->bounds().center)) << artifact << "/" << part->name();
    };

    toFirstChamber();
    for (const char* artifact : {"Ceramics", "Coins", "Guardian", "SilverCup", "Gold"}) expectChosenWhole(artifact);
    // Four coins stacked, the square hole on the top one.
    const auto expectCoins = [&](const String& stack) {
        float below = -1e9f;
        for (const char* coin : {"", "Coin_1", "Coin_2", "Coin_3", "Hole"}) {
            const String name = *coin ? stack + "/" + coin : stack;
            EXPECT_TRUE(driver.isVisible(name)) << name;
            EXPECT_GT(bounds(name).center.y, below) << name << " on the coin under it";
            below = bounds(name).center.y;
        }
    };
    expectCoins("Coins");
    expectJar("Ceramics");
    dwellOn("Ceramics");
    expectJar("Jar");
    expectStacked("Lamp", {"Base", "", "Dish"});
    expectStacked("Bowl", {"Foot", "", "Rim"});
    EXPECT_GT(bounds("Bowl/Rim").size.x, 2 * bounds("Bowl/Foot").size.x) << "the bowl wide at its rim";
    dwellOn("ObjSkip");
    expectBeast("Guardian");
    dwellOn("Guardian");
    EXPECT_TRUE(on("Beast"));
    expectBeast("Beast");
    dwellOn("ObjSkip");
    for (const char* name : {"Epitaph", "Coins", "Wall"}) {
        driver.waitFor([&] { return driver.get<Outline>(name)->enabled(); }, "its outline");
        dwellOn(name);
        if (String(name) == "Coins") {
            driver.gaze("CoinStack");
            expectCoins("CoinStack");
        }
        dwellOn("ObjSkip");
    }
    untilAt(5);
    driver.waitFor([&] { return driver.get<Outline>("SilverCup")->enabled(); }, "the cup's outline");
    expectCup("SilverCup");
    dwellOn("SilverCup");
    expectCup("Cup");
    dwellOn("ObjSkip2");
    driver.waitFor([&] { return driver.get<Outline>("Gold")->enabled(); }, "the ornaments' outline");
    expectFlames("Gold");
    dwellOn("Gold");
    for (const char* shown : {"GoldKing", "GoldQueen"}) {
        EXPECT_TRUE(on(shown)) << shown;
        expectFlames(shown);
    }
}

// The tomb's and the pagoda's exhibition halls close round the pupil who watches their videos, walls to every side and
// a ceiling overhead, where the screen stood in the open under the sky.
TEST_F(E152002006, EachVideoPlaysInsideItsExhibitionHall) {
    // Whether the way from the eyes to that point passes through a part of the hall.
    const auto walled = [&](const String& hall, Vec3 from, Vec3 to) {
        for (const Ref<Node>& wall : driver.find(hall)->children()) {
            const Bounds bounds = wall->get<Renderer>()->bounds();
            for (float t = 0; t <= 1; t += 0.01f)
                if (bounds.contains(from + (to - from) * t)) return true;
        }
        return false;
    };
    const auto expectEnclosed = [&](const String& hall) {
        SCOPED_TRACE(hall);
        const Vec3 eyes = Camera::main()->node().position();
        for (const Vec3 way : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(0, 1, 0)})
            EXPECT_TRUE(walled(hall, eyes, eyes + way * 8)) << "toward " << way.x << " " << way.y << " " << way.z;
    };
    enterLesson();
    untilSitesShown();
    dwellOn("TombPoint");
    driver.until("IntroSkip");
    dwellOn("IntroSkip");
    untilAt(2);
    expectEnclosed("TombRoom");
    EXPECT_TRUE(
        walled("TombRoom", Camera::main()->node().position(), driver.find("TombScreen")->position() + Vec3(0, 0, 1)))
        << "the screen hangs before its wall";
    EXPECT_FALSE(walled("TombRoom", Camera::main()->node().position(), driver.find("TombScreen")->position()));

    driver.waitFor([&] { return on("TombPanel"); }, "the tomb video", 40);
    dwellOn("TombPanel/CloseVideo");
    untilAt(6);
    dwellOn("GoFirst");
    untilAt(0);
    untilSitesShown();
    dwellOn("PagodaPoint");
    untilAt(8);
    expectEnclosed("PagodaRoom");
}

// On the turntable the pagoda stands in each state a small stone pagoda of six storeys under their eaves, chosen by a
// gaze on any of them: in 1910 its west half alone, in 1915 that half held with cement, whole once restored; where
// three bare boxes of different heights stood.
TEST_F(E152002006, TheTurntablesPagodasStandInSixStoreysAsInTheirYears) {
    enterLesson();
    untilSitesShown();
    toThePagodasStates();
    driver.gaze("Turntable");
    const auto bounds = [&](const String& name) { return driver.get<Renderer>(name)->bounds(); };
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const String model = "Body_" + toText(k) + "/";
        const Bounds chosenBy = driver.get<Collider>("Body_" + toText(k))->bounds();
        float below = -1e9f;
        for (int i = 0; i < 6; ++i) {
            const String storey = model + "TableStorey_" + toText(k) + "_" + toText(i);
            const String eave = model + "TableEave_" + toText(k) + "_" + toText(i);
            EXPECT_TRUE(driver.isVisible(storey)) << storey;
            EXPECT_GT(bounds(storey).center.y, below) << "each storey over the one below";
            EXPECT_GE(bounds(eave).min().y, bounds(storey).max().y - 0.005f) << "its eave over it";
            below = bounds(eave).center.y;
            EXPECT_TRUE(chosenBy.contains(bounds(storey).center)) << "a gaze on " << storey << " chooses the pagoda";
        }
    }
    const auto ground = [&](int k) {
        return driver.get<MeshRenderer>("Body_" + toText(k) + "/TableStorey_" + toText(k) + "_0")->size();
    };
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(ground(k).x, ground(2).x / 2, 1e-3) << k << ": only its west half stands";
        EXPECT_NEAR(ground(k).z, ground(2).z, 1e-3) << k;
    }
    EXPECT_TRUE(driver.isVisible("Body_1/TableCement")) << "the broken side held with cement";
}

TEST_F(E152002006, ASkipInTheFirstMomentOfAViewClosesThePreviousArtifactAndCountsNothingNew) {
    toFirstChamber();
    // Before any artifact was viewed the skip only ends the view that has not begun.
    tomb()->obj1();
    driver.step();
    tomb()->jumpbtn();
    driver.wait(1);
    EXPECT_FALSE(tomb()->isvandrelobj);
    EXPECT_FALSE(on("Jar"));
    EXPECT_EQ(player()->checkcount, 0);
    EXPECT_TRUE(driver.get<Outline>("Ceramics")->enabled());

    dwellOn("Coins");
    driver.wait(11);
    EXPECT_EQ(player()->checkcount, 1);
    tomb()->obj2();
    driver.step();
    tomb()->jumpbtn();
    driver.wait(1);
    EXPECT_EQ(player()->checkcount, 1) << "the coins, closed again, count once";
    EXPECT_FALSE(on("EpitaphKing"));
    EXPECT_TRUE(driver.get<Outline>("Epitaph")->enabled()) << "the epitaph stone can still be chosen";
    EXPECT_FALSE(driver.get<Outline>("Coins")->enabled());
}

TEST_F(E152002006, TheWayBackToTheStartStopsATourAndTheExitLeavesDuringOne) {
    enterLesson();
    untilSitesShown();
    dwellOn("TombPoint");
    untilAt(3);
    driver.until("IntroSkip");
    dwellOn("GoFirst");
    untilAt(0);
    untilSitesShown();
    EXPECT_FALSE(on("IntroSkip"));
    EXPECT_FALSE(tomb()->isvandrelintro);
    driver.wait(25);
    EXPECT_NE(distance(player()->node().position(), player()->movepoints[2]->position()), 0)
        << "the description no longer leads to the hall";

    dwellOn("PagodaPoint");
    untilAt(8);
    dwellOn("ExitBtn");
    driver.untilScene("Main", 5);
}

TEST_F(E152002006, WithoutAGyroscopeAFingerLeadsTheGazeToTheSitesAndTheArtifacts) {
    const ScreenSize screen(2160, 1080);  // where a pixel of the finger turns the view by another angle
    Device::profile().gyroscope = false;
    driver.launch("e152002006");
    driver.untilHidden("BackPanel", 60);
    driver.tap("3D로 보기");
    driver.untilHidden("Loading");
    dwellByFinger("StartBtn");
    untilSitesShown();
    dwellByFinger("TombPoint");
    untilAt(3);
    driver.until("IntroSkip");
    dwellByFinger("IntroSkip");
    driver.waitFor([&] { return on("TombPanel"); }, "the tomb video", 40);
    dwellByFinger("TombPanel/CloseVideo");
    untilAt(4);
    driver.waitFor([&] { return driver.get<Outline>("Epitaph")->enabled(); }, "the outlines");
    dwellByFinger("Epitaph");
    EXPECT_TRUE(tomb()->isvandrelobj);
    driver.wait(1);
    EXPECT_TRUE(on("EpitaphKing"));
}

TEST_F(E152002006, ThePagodaFromItsVideoThroughItsThreeStatesAndTheRelicsBackToTheStart) {
    enterLesson("VR로 보기");
    EXPECT_TRUE(Stereo::isActive());
    untilSitesShown();
    toThePagodasStates();
    EXPECT_EQ(pagoda()->stepmi, 1);
    EXPECT_TRUE(on("Switch"));
    driver.wait(1);
    dwellOn("GreenBtn");  // turning left: stop it
    EXPECT_TRUE(pagoda()->isgreen && pagoda()->isorange) << "the switch stopped the turntable";

    // The models turn: each time the nearest one of a state not yet seen is looked at, as a pupil would.
    const String keys[] = {"1910_maitraya", "1915_maitraya", "after_maitraya"};
    std::set<String> seen;
    for (int tries = 0; tries < 8 && seen.size() < 3; ++tries) {
        int nearest = -1;
        for (int k = 0; k < 3; ++k) {
            if (seen.contains(keys[k])) continue;
            const auto away = [&](int m) {
                return distance(driver.find("Body_" + toText(m))->position(), Camera::main()->node().position());
            };
            if (nearest < 0 || away(k) < away(nearest)) nearest = k;
        }
        dwellOn("Body_" + toText(nearest));
        untilAt(7);
        const int shown = std::ranges::find(keys, pagoda()->maitrayaname) - keys;
        ASSERT_LT(shown, 3);
        EXPECT_TRUE(on("State_" + toText(shown)));
        seen.insert(keys[shown]);
        driver.wait(1);
        dwellOn("CloseState");
        untilAt(1);
        driver.wait(1);
        EXPECT_FALSE(on("State_" + toText(shown)));
    }
    EXPECT_EQ(player()->checkcount, 3);
    driver.rest();  // from the state's close button, right of the pagoda, back to the turntables
    driver.until("RelicsPoint");
    dwellOn("RelicsPoint");
    untilAt(7);
    EXPECT_EQ(pagoda()->stepmi, 2);
    EXPECT_TRUE(on("SariJar"));
    driver.wait(21);
    untilAt(0);
    untilSitesShown();
    EXPECT_EQ(pagoda()->stepmi, 0);

    dwellOn("ExitBtn");
    driver.untilScene("Main", 5);
}

// Under the tomb's video its chapters, pause and close buttons and their names stand a little apart, where each
// chapter's circle ran a little into the next and their names touched end to end, as one band of "10초20초30초".
TEST_F(E152002006, TheTombVideosButtonsAndTheirNamesStandApart) {
    enterLesson();
    untilSitesShown();
    dwellOn("TombPoint");
    driver.until("IntroSkip");
    dwellOn("IntroSkip");
    driver.waitFor([&] { return on("TombPanel") && audio()->video[0]->isPlaying(); }, "the tomb video", 40);
    driver.wait(1);
    driver.gaze("TombBar");
    Sight::lookAgain();
    std::vector<String> parts;
    for (const char* button : {"vandrel_10", "vandrel_20", "vandrel_30", "vandrel_40", "vandrel_50", "vandrel_60",
                               "vandrel_70", "TombPauseBtn", "TombPanel/CloseVideo"}) {
        parts.push_back(button);
        parts.push_back(formatText("{0}/Caption", button));
    }
    constexpr float gap = 4;  // pixels between two of them
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto one = Sight::screenArea(*driver.find(parts[i]));
        ASSERT_TRUE(one) << parts[i];
        for (size_t j = i + 1; j < parts.size(); ++j) {
            if (j == i + 1 && i % 2 == 0) continue;  // a button and its own name
            const auto other = Sight::screenArea(*driver.find(parts[j]));
            ASSERT_TRUE(other) << parts[j];
            const Rect widened{one->x - gap, one->y - gap, one->width + 2 * gap, one->height + 2 * gap};
            EXPECT_FALSE(widened.overlaps(*other)) << parts[i] << " and " << parts[j];
        }
    }
}

// In each eye of a 4:3 tablet's viewer the pagoda video's controls name themselves large enough to read: they stood
// under 12 pixels high.
TEST_F(E152002006, ThePagodaVideosControlsReadInTheViewerOfATablet) {
    const ScreenSize screen(1024, 768);
    enterLesson("VR로 보기");
    untilSitesShown();
    dwellOn("PagodaPoint");
    driver.waitFor([&] { return on("PagodaPanel") && audio()->video[1]->isPlaying(); }, "the pagoda video", 40);
    driver.wait(1);
    for (const char* control : {"PagodaPauseBtn", "maitra_10", "maitra_40", "PagodaPanel/CloseVideo"}) {
        driver.gaze(control);
        driver.step();
        EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Caption/Text", control))), 12) << control;
    }
}

// Up close, the name of each of the pagoda's states reads in each eye of a small tablet's viewer as the pupil rests the
// eyes ahead, and stands above the pagoda, where it hung over the pagoda's top farther off, 8.6 pixels high.
TEST_F(E152002006, TheNameOfEachStateOfThePagodaReadsUpClose) {
    const ScreenSize tablet(1024, 600);
    enterLesson("VR로 보기");
    untilSitesShown();
    toThePagodasStates();
    std::set<int> seen;
    for (int tries = 0; tries < 8 && seen.size() < 3; ++tries) {
        const int model = tries % 3;
        dwellOn("Body_" + toText(model));
        untilAt(7);
        driver.rest();
        driver.wait(1);
        Sight::lookAgain();
        for (int k = 0; k < 3; ++k) {
            if (!on("State_" + toText(k))) continue;
            SCOPED_TRACE(k);
            seen.insert(k);
            const String label = "StateLabel_" + toText(k);
            EXPECT_TRUE(driver.isVisible(label));
            EXPECT_GE(letterPixels(*driver.get<Text>(label + "/Badge")), ScreenCheck::smallestLetters);
            const auto words = Sight::screenArea(*driver.find(label + "/Badge"));
            const auto top = Sight::screenArea(*driver.find("Eave_" + toText(k) + "_5"));
            ASSERT_TRUE(words && top);
            EXPECT_GE(words->y, top->max().y) << "above the pagoda's top";
        }
        dwellOn("CloseState");
        untilAt(1);
        driver.wait(1);
    }
    EXPECT_EQ(seen.size(), 3u);
}

// In each eye of a phone's and of a small tablet's viewer the pagoda's turning buttons, and the close and replay
// buttons beside one of its states, name themselves large enough to read: the close button's name stood just under
// 12 pixels high on the phone, and on the small tablet the turning buttons' names 10 pixels.
class E152002006PagodasButtons : public E152002006, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void expectReadable(const char* control) {
        driver.gaze(control);
        driver.step();
        EXPECT_GE(letterPixels(*driver.get<Text>(formatText("{0}/Caption/Text", control))), 12) << control;
    }
};

TEST_P(E152002006PagodasButtons, ReadInTheViewer) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enterLesson("VR로 보기");
    untilSitesShown();
    toThePagodasStates();
    driver.wait(1);
    for (const char* control : {"GreenBtn", "OrangeBtn"}) expectReadable(control);
    dwellOn("GreenBtn");
    dwellOn("Body_0");
    untilAt(7);
    driver.waitFor([&] { return on("CloseState"); }, "the state's buttons", 10);
    driver.wait(1);
    for (const char* control : {"CloseState", "Replay"}) expectReadable(control);
}

INSTANTIATE_TEST_SUITE_P(Screens, E152002006PagodasButtons,
                         testing::Values(std::pair{1600, 720}, std::pair{1024, 600}));

TEST_F(E152002006, ThePagodaPanelReplaysItsEndedVideoAndItsNextPressPauses) {
    enterLesson();
    untilSitesShown();
    dwellOn("PagodaPoint");
    driver.waitFor([&] { return on("PagodaPanel") && audio()->video[1]->isPlaying(); }, "the pagoda video", 40);
    driver.waitFor([&] { return audio()->tv2->fillAmount() == 1; }, "the end of the pagoda video", 80);
    EXPECT_TRUE(on("PagodaPlayBtn"));
    dwellOn("PagodaPlayBtn");
    driver.waitFor([&] { return audio()->video[1]->isPlaying(); }, "the replay", 5);
    EXPECT_TRUE(on("PagodaPauseBtn")) << "the pagoda panel switches its own buttons";
    EXPECT_FALSE(on("PagodaPlayBtn"));
    EXPECT_TRUE(audio()->isvideoplay) << "so the next press pauses";
    EXPECT_FALSE(on("TombPanel"));
    driver.gaze("PagodaPanel/CloseVideo");
    driver.wait(0.5f);
    dwellOn("PagodaPauseBtn");
    EXPECT_FALSE(audio()->video[1]->isPlaying());
    EXPECT_TRUE(on("PagodaPlayBtn"));
}

// In each eye of a small tablet in the viewer the narration's caption was drawn 9 px high.
TEST_F(E152002006, TheNarrationsCaptionCanBeReadInEachEyeOfASmallTablet) {
    const ScreenSize screen(1024, 600);
    enterLesson("VR로 보기");
    untilSitesShown();
    dwellOn("TombPoint");
    const Ref<Text> caption = driver.get<Text>("ShortCaption");
    driver.waitFor([&] { return driver.isVisible("ShortBox") && caption->text() != " "; }, "the caption", 20);
    driver.wait(1);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*caption), 12);
}

// Looking level ahead at the start, in the viewer of a small tablet and of a tall 4:3 one, the two sites to choose and
// the menu's buttons above them lie whole in each eye: the temple site's name ran past the right edge of the left eye,
// and so did the exit on the tall tablet.
class E152002006SitesInTheViewer : public E152002006, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(E152002006SitesInTheViewer, BothLieWholeInEachEye) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enterLesson("VR로 보기");
    untilSitesShown();
    lookLevel();
    driver.wait(0.5f);
    Sight::lookAgain();
    for (const char* shown : {"TombPoint", "PagodaPoint", "GoFirst", "ExitBtn"})
        EXPECT_EQ(join(outsideEachEye(*driver.find(shown)), "; "), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, E152002006SitesInTheViewer,
                         testing::Values(std::pair(1024, 600), std::pair(2224, 1668)));

// The buttons along the top of the menu hung so far out that the viewer's eyes cut them at their edges, on a small
// tablet and on a wide phone: from the title through the opening to the tomb's first chamber, each that is shown lies
// whole in each eye, and the exit apart from the title.
class E152002006MenuInTheViewer : public E152002006 {
protected:
    void expectTheMenuWholeInEachEye(int width, int height) {
        const ScreenSize screen(width, height);
        driver.launch("e152002006");
        driver.untilHidden("BackPanel", 60);
        driver.tap("VR로 보기");
        driver.untilHidden("Loading");
        driver.until("TitleCard");
        expectWholeInEachEye({"TitleCard", "StartBtn", "ExitBtn"});
        expectApartInEachEye("ExitBtn", "TitleCard");

        dwellOn("StartBtn");
        untilSitesShown();
        expectWholeInEachEye(shown());
        dwellOn("TombPoint");
        driver.waitFor([&] { return on("IntroSkip"); }, "the skip", 20);
        expectWholeInEachEye(shown());
        dwellOn("IntroSkip");
        driver.waitFor([&] { return on("TombPanel"); }, "the tomb video", 40);
        dwellOn("TombPanel/CloseVideo");
        untilAt(4);
        driver.waitFor([&] { return driver.get<Outline>("Coins")->enabled(); }, "the outlines");
        dwellOn("Coins");
        EXPECT_GE(shown().size(), 4) << "in a chamber the way back, the skip, the start and the exit are shown";
        expectWholeInEachEye(shown());
    }

    /// The menu's buttons that are switched on.
    List<String> shown() {
        List<String> names;
        for (const String& name :
             {"GoFirst", "StageBack", "IntroSkip", "ObjSkip", "ObjSkip2", "PagodaSkip", "ExitBtn"}) {
            if (on(name)) names.add(name);
        }
        return names;
    }
};

// In each eye of a small tablet's viewer the names under the menu's way back to the start, its step back and its
// skips stood just under 12 pixels high: each reads now as the pupil looks at it, at the tomb's description and in
// its first chamber.
TEST_F(E152002006MenuInTheViewer, TheMenusNamesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    enterLesson("VR로 보기");
    untilSitesShown();
    const auto readEach = [&](const char* where) {
        for (const String& button : shown()) {
            const String caption = button + "/Caption/Text";
            driver.gaze(caption);
            driver.wait(0.3f);
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(caption)), ScreenCheck::smallestLetters)
                << where << ": " << button;
        }
    };
    dwellOn("TombPoint");
    driver.until("IntroSkip");
    readEach("the description");
    dwellOn("IntroSkip");
    driver.waitFor([&] { return on("TombPanel"); }, "the tomb video", 40);
    dwellOn("TombPanel/CloseVideo");
    untilAt(4);
    readEach("the chamber");
}

TEST_F(E152002006MenuInTheViewer, OnASmallTablet) { expectTheMenuWholeInEachEye(1024, 600); }
TEST_F(E152002006MenuInTheViewer, OnAWidePhone) { expectTheMenuWholeInEachEye(2400, 1080); }

// At rest before a state of the pagoda in the viewer, the title "자세히 보기" and the replay button lay partly outside
// each eye: on a phone, a small tablet and a 4:3 one, both lie whole in each eye, with nothing to choose on the rest.
class E152002006StateInTheViewer : public E152002006, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(E152002006StateInTheViewer, TitleAndButtonsLieWholeInEachEyeAtRest) {
    const ScreenSize screen(GetParam().first, GetParam().second);
    enterLesson("VR로 보기");
    untilSitesShown();
    toThePagodasStates();
    dwellOn("Body_0");
    untilAt(7);
    driver.waitFor([&] { return on("CloseState"); }, "the state's buttons", 10);
    driver.rest();
    driver.wait(1);
    Sight::lookAgain();
    for (const char* shown : {"StateTitle", "CloseState", "Replay"})
        EXPECT_EQ(join(outsideEachEye(*driver.find(shown)), "; "), "") << shown;
    driver.holdStill(Driver::stillSeconds);
    EXPECT_TRUE(on("CloseState")) << "the rest chose nothing";
}

INSTANTIATE_TEST_SUITE_P(Screens, E152002006StateInTheViewer,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 600), std::pair(1024, 768),
                                         std::pair(2160, 1080)));

// Before the pagoda's turntable, at rest, its two boards and the turning switch lie whole on the screen, from 4:3 to
// 2:1, and in each eye of the viewer: at the turntable's sides the boards ran past both edges of a 4:3 tablet's screen
// and of each eye, and the switch, turned in at the right, past the screen's right edge on every screen. In the
// viewer the eyes held still there for six seconds choose nothing. The turning buttons and the sign of the table's way
// lie clear of the table, where they lay over its foot and the pagodas standing on it.
class E152002006PagodasBoards : public E152002006, public testing::WithParamInterface<std::tuple<bool, int, int>> {};

TEST_P(E152002006PagodasBoards, LieWholeAtRest) {
    const auto [viewer, width, height] = GetParam();
    const ScreenSize screen(width, height);
    enterLesson(viewer ? "VR로 보기" : "3D로 보기");
    untilSitesShown();
    toThePagodasStates();
    driver.waitFor([&] { return on("Turntable") && on("InfoBoard_1") && on("Switch"); }, "the turntable", 20);
    driver.rest();
    if (viewer) driver.holdStill(6);
    driver.wait(1);
    Sight::lookAgain();
    for (const char* part : {"InfoBoard_0", "InfoBoard_1", "Switch/GreenBtn", "Switch/OrangeBtn"}) {
        EXPECT_TRUE(driver.isVisible(part)) << part;
        const List<String> outside = viewer ? outsideEachEye(*driver.find(part)) : outsideTheScreen(*driver.find(part));
        EXPECT_EQ(join(outside, "; "), "") << part;
    }
    // The switch and the sign of the way the table turns lie clear of the table, its guard and its pagodas, and of one
    // another, either way it turns.
    for (const char* sign : {"SignLeft", "SignRight"}) {
        if (!on(sign)) {
            dwellOn("OrangeBtn");
            driver.rest();
            driver.wait(1);
            Sight::lookAgain();
        }
        ASSERT_TRUE(driver.isVisible(sign)) << sign;
        EXPECT_EQ(join(overTheModels(driver, {"GreenBtn", "OrangeBtn", sign}, {"Turntable", "TableGuard"}), "; "), "");
        // Part by part: the rectangle round a button's disc and its name below would take in the corner beside both.
        for (const char* button : {"GreenBtn", "OrangeBtn"}) {
            for (const Ref<Node>& part : driver.find(button)->children()) {
                const std::map<Eye, Rect> parts = areaInEachEye(*part);
                for (const auto& [eye, area] : areaInEachEye(*driver.find(sign))) {
                    const auto in = parts.find(eye);
                    EXPECT_FALSE(in != parts.end() && in->second.overlaps(area))
                        << sign << " over " << button << '/' << part->name();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, E152002006PagodasBoards,
                         testing::Values(std::tuple(false, 1024, 768), std::tuple(false, 1280, 720),
                                         std::tuple(false, 1024, 600), std::tuple(false, 2160, 1080),
                                         std::tuple(true, 1024, 768), std::tuple(true, 1024, 600),
                                         std::tuple(true, 1280, 720)),
                         [](const auto& info) {
                             return String(std::get<0>(info.param) ? "Viewer" : "Screen") +
                                    toText(std::get<1>(info.param)) + "x" + toText(std::get<2>(info.param));
                         });

}  // namespace
}  // namespace vq::app::e152002006
