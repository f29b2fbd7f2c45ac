#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/display.h"
#include "lessons/m22/m220001024/element_placement.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::m220001024 {

namespace {

enum Atom { H, C, N, O };

Vec2 seenBy(Driver& driver, const char* camera, const String& name) {
    return driver.get<Camera>(camera)->worldToScreen(driver.find(name)->position()).xy();
}

/// Slides from a spot to a spot of the screen and lets go.
/// From the launch to the first molecule, on the card or without it.
void start(Driver& driver, bool withMarker) {
    driver.launch("m220001024");
    driver.tap("시작하기");
    if (withMarker) {
        driver.marker("Molecule");
    } else {
        driver.until("Btn_NoMarker");
        driver.tap("마커 없이 보기");
    }
}

void slide(Driver& driver, Vec2 from, Vec2 to) { driver.strokeAt(from, {to - from}); }

void dropAtom(Driver& driver, Atom atom, const String& slot) {
    slide(driver, seenBy(driver, "PanelCamera", formatText("Atom_{0}", int(atom))), seenBy(driver, "ARCamera", slot));
}

Ref<CheckElement_m220001024> slot(Driver& driver, const String& name) {
    return driver.get<CheckElement_m220001024>(name);
}

}  // namespace

TEST(M220001024, TheButtonToGoOnWithoutAMarkerKeepsClearOfTheCheckButton) {
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m220001024");
    driver.tap("시작하기");
    driver.until("Btn_NoMarker");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("Btn_Check_Water"));
    driver.tap("마커 없이 보기");
    EXPECT_FALSE(driver.isVisible("Btn_NoMarker"));
}

// Until the marker is found the guide asks for it with nothing under its words; the atoms' box comes with the model,
// found or looked at without the marker, on a wide screen and on a short one.
TEST(M220001024, TheAtomsBoxComesWithTheModelAndNotUnderTheMarkersGuide) {
    for (const auto [width, height] : {std::pair(1024, 600), std::pair(2400, 1080)}) {
        SCOPED_TRACE(formatText("{0}x{1}", width, height));
        const ScreenSize screen(width, height);
        for (const bool withMarker : {true, false}) {
            Driver driver;
            driver.launch("m220001024");
            driver.tap("시작하기");
            driver.until("Btn_NoMarker");
            EXPECT_TRUE(driver.isVisible("분자 모형 마커를 비춰 주세요"));
            EXPECT_FALSE(driver.isVisible("Board"));
            EXPECT_FALSE(driver.isVisible("Atom_1"));
            if (withMarker) {
                driver.marker("Molecule");
                driver.wait(0.5f);
            } else {
                driver.tap("마커 없이 보기");
            }
            EXPECT_FALSE(driver.isVisible("MarkerHint"));
            EXPECT_TRUE(driver.isVisible("Atom_1"));
        }
    }
}

// The names in the atoms' box stand under their atoms and point at nothing else, where each one's stem ran down from
// it to a dot on the bare box below.
TEST(M220001024, TheAtomsNamesPointAtNothingButTheirAtoms) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int width, int height) {
        driver.launch("m220001024");
        driver.tap("시작하기");
        driver.until("Btn_NoMarker");
        driver.tap("마커 없이 보기");
        driver.until("Atom_1");
        for (int atom = H; atom <= O; ++atom) {
            const String name = formatText("AtomName_{0}", atom);
            SCOPED_TRACE(formatText("{0} at {1} x {2}", name, width, height));
            EXPECT_TRUE(driver.isVisible(name + "/Plate"));
            const Ref<Node> pointer = driver.find(name)->find("Dot");
            const std::optional<Rect> dot = pointer ? Sight::screenArea(*pointer) : std::nullopt;
            if (!dot) continue;
            const Rect ball = *Sight::screenArea(*driver.find(formatText("Atom_{0}", atom)));
            EXPECT_TRUE(ball.contains(dot->center())) << "its dot lies off its atom";
        }
    });
}

// The atoms' names read 12 pixels high or more where the box's own camera shows them at the foot of the screen, with
// the card and without it, on a wide phone too: there the hydrogen's and the oxygen's came to under 12 pixels, and the
// check took them for the scene camera's, a hundred metres off and a pixel high.
TEST(M220001024, TheAtomsNamesReadOnEachScreen) {
    onEachScreen({{1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.checksLetterSizes = true;
        for (const bool withMarker : {true, false}) {
            start(driver, withMarker);
            driver.until("Atom_1");
            driver.wait(1);
            EXPECT_TRUE(driver.isVisible("수소 H"));
            EXPECT_TRUE(driver.isVisible("산소 O"));
        }
    });
}

// The names in the atoms' box stand upright on the screen, where they turned with the molecule's camera, which looks
// down on the desk, and leaned back from the box's own camera: "수소 H" at the left stood slanted as if in italics, and
// "산소 O" at the right leaned the other way.
TEST(M220001024, TheAtomsNamesStandUpright) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int width, int height) {
        driver.launch("m220001024");
        driver.tap("시작하기");
        driver.until("Btn_NoMarker");
        driver.tap("마커 없이 보기");
        driver.until("Atom_1");
        const Ref<Camera> camera = driver.get<Camera>("PanelCamera");
        for (int atom = H; atom <= O; ++atom) {
            const String name = formatText("AtomName_{0}", atom);
            SCOPED_TRACE(formatText("{0} at {1} x {2}", name, width, height));
            ASSERT_TRUE(driver.isVisible(name + "/Plate"));
            const Ref<Node> label = driver.find(name);
            const Vec3 foot = camera->worldToScreen(label->toWorldPoint(Vec3()));
            const Vec3 top = camera->worldToScreen(label->toWorldPoint(Vec3(0, 60, 0)));
            EXPECT_GT(top.y - foot.y, 10);
            EXPECT_LT(std::abs(top.x - foot.x), 0.5f) << "its letters lean";
        }
    });
}

// Without the marker every molecule's slots lie clear of the buttons and the atoms' box, on a 4:3 tablet where the
// carbon dioxide's last slot lay under its name and its check button, and on wide screens.
TEST(M220001024, WithoutAMarkerTheSlotsLieClearOfTheButtons) {
    onEachScreen({{1024, 768}, {2048, 1536}, {1366, 768}, {2400, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m220001024");
        driver.tap("시작하기");
        driver.until("Btn_NoMarker");
        driver.tap("마커 없이 보기");
        for (const auto& [button, key, slots] :
             {std::tuple("Btn_Water", "Water", 3), std::tuple("Btn_Carbon", "Carbon", 3),
              std::tuple("Btn_Ammonia", "Ammonia", 4)}) {
            driver.tap(button);
            driver.wait(3);  // the model glides to its place
            Sight::lookAgain();
            for (int slot = 0; slot < slots; ++slot) {
                const String name = formatText("Slot_{0}_{1}", key, slot);
                const std::optional<Rect> area = Sight::screenArea(*driver.find(name));
                ASSERT_TRUE(area) << name;
                for (const String& other :
                     {formatText("Side_{0}", key), String("Board"), String("Btn_Carbon"), String("Guide")}) {
                    const Ref<Node> over = driver.find(other);
                    if (!over || !Sight::isVisible(*over)) continue;
                    const Rect both = area->intersection(*Sight::screenArea(*over));
                    EXPECT_FALSE(both.width > 0 && both.height > 0) << name << " under " << other;
                }
            }
        }
    });
}

// The check's verdict, wrong or right, stands clear of the atoms' box and the molecule, with the card and without it:
// on a 4:3 tablet it lay at the bottom left over the box's end, on the hydrogen's name. Carbon dioxide, the widest,
// reaches furthest to the side.
TEST(M220001024, TheVerdictLiesClearOfTheAtomsBoxAndTheMolecule) {
    onEachScreen({{1024, 768}, {1024, 600}, {1280, 720}, {2160, 1080}}, [](Driver& driver, int, int) {
        for (const bool withMarker : {true, false}) {
            SCOPED_TRACE(withMarker ? "on the card" : "without the card");
            start(driver, withMarker);
            driver.wait(3);  // the model glides to its place
            // The box, seen by its own camera.
            const Bounds board = driver.get<Renderer>("Board")->bounds();
            const Vec2 low = driver.get<Camera>("PanelCamera")->worldToScreen(board.min()).xy();
            const Vec2 high = driver.get<Camera>("PanelCamera")->worldToScreen(board.max()).xy();
            const Rect box(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                           std::abs(high.y - low.y));
            const auto expectClear = [&](const String& verdict, const String& key) {
                Sight::lookAgain();
                ASSERT_TRUE(driver.isVisible(verdict));
                const Rect card = *Sight::screenArea(*driver.find(verdict));
                const auto apart = [&](const Rect& other) {
                    const Rect both = card.intersection(other);
                    return !(both.width > 0 && both.height > 0);
                };
                EXPECT_TRUE(apart(box)) << verdict << " lies on the atoms' box";
                for (int i = 0; i < 3; ++i) {
                    const String slot = formatText("Slot_{0}_{1}", key, i);
                    EXPECT_TRUE(apart(*Sight::screenArea(*driver.find(slot)))) << verdict << " lies on " << slot;
                }
            };
            dropAtom(driver, O, "Slot_Water_0");
            dropAtom(driver, H, "Slot_Water_1");
            dropAtom(driver, C, "Slot_Water_2");
            driver.tap("Btn_Check_Water");
            expectClear("Retry", "Water");
            driver.tap("닫기");
            dropAtom(driver, H, "Slot_Water_2");
            driver.tap("Btn_Check_Water");
            expectClear("Done_Water", "Water");
            driver.tap("Btn_Carbon");
            driver.wait(3);
            dropAtom(driver, O, "Slot_Carbon_0");
            dropAtom(driver, C, "Slot_Carbon_1");
            dropAtom(driver, O, "Slot_Carbon_2");
            driver.tap("Btn_Check_Carbon");
            expectClear("Done_Carbon", "Carbon");
        }
    });
}

// An atom dropped on its slot hides the slot's ghost whole, where the two spheres were one size and the nitrogen and
// the hydrogens showed speckled and pale through the ghost until the check.
TEST(M220001024, ADroppedAtomHidesItsSlotsGhost) {
    Driver driver;
    driver.launch("m220001024");
    driver.tap("시작하기");
    driver.marker("Molecule");
    driver.wait(0.5f);
    for (const auto& [button, key, atoms] : {std::tuple("Btn_Water", "Water", std::vector{O, H, H}),
                                             std::tuple("Btn_Carbon", "Carbon", std::vector{O, C, O}),
                                             std::tuple("Btn_Ammonia", "Ammonia", std::vector{N, H, H, H})}) {
        driver.tap(button);
        driver.wait(2);
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            const String name = formatText("Slot_{0}_{1}", key, i);
            dropAtom(driver, atoms[i], name);
            const Ref<Node> copy = slot(driver, name)->m_objCopy;
            ASSERT_TRUE(copy) << name;
            EXPECT_TRUE(driver.get<MeshRenderer>(name)->enabled()) << name << " shows its ghost until the check";
            const Vec3 ghost = driver.get<MeshRenderer>(name)->bounds().size;
            const Vec3 atom = copy->get<MeshRenderer>()->bounds().size;
            EXPECT_LT(ghost.x, atom.x * 0.99f) << "the ghost of " << name << " reaches the atom's surface";
        }
    }
}

// Each empty slot of the ammonia reads against what lies under it with the marker laid, its ghost plainly darker than
// the ground there, where the lowest hydrogen's pale see-through ghost lay over the white disc printed on the card and
// showed nearly nothing of itself.
TEST(M220001024, TheAmmoniasEmptySlotsReadOnTheMarkersWhiteDisc) {
    onEachScreen({{1024, 768}, {1280, 720}, {1024, 600}, {2160, 1080}}, [](Driver& driver, int, int) {
        start(driver, true);
        driver.wait(0.5f);
        driver.tap("Btn_Ammonia");
        driver.wait(2);
        for (int i = 0; i < 4; ++i) {
            const String name = formatText("Slot_Ammonia_{0}", i);
            SCOPED_TRACE(name);
            const std::optional<Rect> area = Sight::screenArea(*driver.find(name));
            ASSERT_TRUE(area);
            const Ref<MeshRenderer> ghost = driver.get<MeshRenderer>(name);
            const Bitmap with = Display::screenshot();
            ghost->setEnabled(false);
            const Bitmap without = Display::screenshot();
            ghost->setEnabled(true);
            // The middle of the slot, as the pupil sees it and as the ground is without it.
            std::vector<float> seen, ground;
            const Rect middle(area->x + area->width / 4, area->y + area->height / 4, area->width / 2, area->height / 2);
            for (int y = int(middle.y); y < int(middle.max().y); ++y) {
                for (int x = int(middle.x); x < int(middle.max().x); ++x) {
                    seen.push_back(relativeLuminance(with.pixel(x, y)));
                    ground.push_back(relativeLuminance(without.pixel(x, y)));
                }
            }
            ASSERT_FALSE(seen.empty());
            const auto median = [](std::vector<float>& values) {
                std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
                return values[values.size() / 2];
            };
            const float slot = median(seen), under = median(ground);
            EXPECT_GE((std::max(slot, under) + 0.05f) / (std::min(slot, under) + 0.05f), 1.3f)
                << "the ghost at " << slot << " over the ground at " << under;
        }
    });
}

// Every right atom's ✔ stands in sight, clear of the atoms, on the card and without it: the mark of the ammonia's
// lowest hydrogen, above it, lay behind the nitrogen, which showed only a white sliver of its plate.
TEST(M220001024, EachMarkOfTheAmmoniaStandsClearOfTheAtoms) {
    onEachScreen({{1280, 720}, {1024, 768}}, [](Driver& driver, int width, int height) {
        for (const bool withMarker : {true, false}) {
            SCOPED_TRACE(formatText("{0} x {1} {2}", width, height, withMarker ? "on the card" : "without the card"));
            start(driver, withMarker);
            driver.tap("Btn_Ammonia");
            driver.wait(3);  // the model glides to its place
            const std::vector atoms{N, H, H, H};
            for (std::size_t i = 0; i < atoms.size(); ++i)
                dropAtom(driver, atoms[i], formatText("Slot_Ammonia_{0}", i));
            Sight::lookAgain();
            const Ref<Camera> camera = driver.get<Camera>("ARCamera");
            for (std::size_t i = 0; i < atoms.size(); ++i) {
                const String mark = formatText("Mark_Ammonia_{0}/Plate", i);
                ASSERT_TRUE(driver.isVisible(mark)) << mark;
                const Rect plate = *Sight::screenArea(*driver.find(mark));
                for (std::size_t j = 0; j < atoms.size(); ++j) {
                    const Ref<Node> atom = slot(driver, formatText("Slot_Ammonia_{0}", j))->m_objCopy;
                    ASSERT_TRUE(atom);
                    // The ball's outline on the screen, and the point of the plate nearest its middle.
                    const Vec3 middle = atom->get<MeshRenderer>()->bounds().center;
                    const float radius = atom->get<MeshRenderer>()->bounds().size.x / 2;
                    const Vec2 centre = camera->worldToScreen(middle).xy();
                    const float outline =
                        distance(camera->worldToScreen(middle + camera->node().right() * radius).xy(), centre);
                    const Vec2 nearest(std::clamp(centre.x, plate.x, plate.max().x),
                                       std::clamp(centre.y, plate.y, plate.max().y));
                    EXPECT_GT(distance(nearest, centre), outline) << mark << " lies on the atom of slot " << j;
                }
            }
            EXPECT_NO_THROW(driver.checkScreen());
        }
    });
}

// On a small tablet each right atom's ✔ reads, on the card and without it: on the card the marks stood 11 pixels high.
TEST(M220001024, OnASmallTabletTheMarksRead) {
    const ScreenSize screen(1024, 600);
    for (const bool withMarker : {true, false}) {
        SCOPED_TRACE(withMarker ? "on the card" : "without the card");
        Driver driver;
        start(driver, withMarker);
        for (const auto& [button, key, atoms] : {std::tuple("Btn_Water", "Water", std::vector{O, H, H}),
                                                 std::tuple("Btn_Ammonia", "Ammonia", std::vector{N, H, H, H})}) {
            driver.tap(button);
            driver.wait(3);  // the model glides to its place
            for (std::size_t i = 0; i < atoms.size(); ++i)
                dropAtom(driver, atoms[i], formatText("Slot_{0}_{1}", key, i));
            Sight::lookAgain();
            for (std::size_t i = 0; i < atoms.size(); ++i) {
                const String mark = formatText("Mark_{0}_{1}/Plate/Text", key, i);
                ASSERT_TRUE(driver.isVisible(mark)) << mark;
                EXPECT_GE(letterPixels(*driver.get<Text>(mark)), ScreenCheck::smallestLetters) << mark;
            }
        }
    }
}

TEST(M220001024, AtomsDraggedIntoTheSlotsAreJudgedAndTheCheckTellsWhenTheMoleculeIsRight) {
    Driver driver;
    driver.launch("m220001024");
    driver.tap("시작하기");
    driver.marker("Molecule");
    driver.wait(0.5f);
    const Vec2 atomH = seenBy(driver, "PanelCamera", "Atom_0");

    // A press beside the atoms starts no drag, and an atom let go beside every slot goes back to the box. The atoms
    // and the model stand as large as the screen is high.
    const float height = float(Screen::height());
    slide(driver, atomH + Vec2(0, height / 12), seenBy(driver, "ARCamera", "Slot_Water_1"));
    slide(driver, atomH, Vec2(Screen::width() * 0.78f, height * 0.83f));
    EXPECT_EQ(driver.find("Atom_0")->localPosition(), Vec3());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(slot(driver, formatText("Slot_Water_{0}", i))->m_objCopy);

    dropAtom(driver, O, "Slot_Water_0");
    const auto oxygen = slot(driver, "Slot_Water_0")->m_objCopy;
    ASSERT_TRUE(oxygen);
    EXPECT_EQ(oxygen->parent(), driver.find("Slot_Water_0"));
    EXPECT_LT(distance(oxygen->position(), driver.find("Slot_Water_0")->position()), 1e-4f);
    EXPECT_TRUE(driver.isVisible(oxygen));  // on the model camera's layer now
    EXPECT_TRUE(driver.isVisible("Mark_Water_0"));
    EXPECT_TRUE(driver.get<AudioSource>("PlaceSound")->isPlaying());
    EXPECT_EQ(driver.find("Atom_3")->localPosition(), Vec3());

    // Two of three slots right: the check says nothing yet, but the filled slots no longer show their shapes.
    dropAtom(driver, H, "Slot_Water_1");
    EXPECT_TRUE(driver.isVisible("Mark_Water_1"));
    driver.tap("Btn_Check_Water");
    EXPECT_FALSE(driver.isVisible("Done_Water"));
    EXPECT_FALSE(driver.isVisible("Retry"));
    EXPECT_FALSE(driver.get<MeshRenderer>("Slot_Water_0")->enabled());
    EXPECT_TRUE(driver.get<MeshRenderer>("Slot_Water_2")->enabled());

    // All filled with one wrong: try again. A second atom on the slot takes the first one's place.
    dropAtom(driver, C, "Slot_Water_2");
    EXPECT_FALSE(driver.isVisible("Mark_Water_2"));
    driver.tap("Btn_Check_Water");
    EXPECT_TRUE(driver.isVisible("Retry"));
    EXPECT_FALSE(driver.isVisible("Done_Water"));
    driver.tap("닫기");
    dropAtom(driver, H, "Slot_Water_2");
    EXPECT_EQ(driver.find("Slot_Water_2")->children().size(), 2);  // its mark and one atom
    EXPECT_TRUE(driver.isVisible("Mark_Water_2"));
    driver.tap("Btn_Check_Water");
    EXPECT_TRUE(driver.isVisible("Done_Water"));
    EXPECT_TRUE(contains(driver.text("DoneTitle_Water"), "물 분자 완성"));

    // Starting again empties the slots and shows their shapes.
    driver.tap("Btn_Again_Water");
    EXPECT_FALSE(driver.isVisible("Done_Water"));
    for (int i = 0; i < 3; ++i) {
        const String name = formatText("Slot_Water_{0}", i);
        EXPECT_FALSE(slot(driver, name)->m_objCopy);
        EXPECT_TRUE(driver.get<MeshRenderer>(name)->enabled());
        EXPECT_FALSE(driver.isVisible(formatText("Mark_Water_{0}", i)));
    }

    // Carbon dioxide: one carbon between two oxygens.
    driver.tap("이산화 탄소");
    EXPECT_FALSE(driver.isVisible("Slot_Water_0"));
    for (const auto& [atom, name] : {std::pair{O, "Slot_Carbon_0"}, {C, "Slot_Carbon_1"}, {O, "Slot_Carbon_2"}}) {
        dropAtom(driver, atom, name);
    }
    driver.tap("Btn_Check_Carbon");
    EXPECT_TRUE(driver.isVisible("Done_Carbon"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

}  // namespace vq::app::m220001024
