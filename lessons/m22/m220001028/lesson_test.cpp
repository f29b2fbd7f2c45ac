#include <gtest/gtest.h>

#include <algorithm>

#include "engine/device/sensors.h"
#include "engine/render/drawn_record.h"

#include "lessons/m22/m220001028/electron_gun.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/random_play.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::m220001028 {
namespace {

/// Plays the game by gaze, on the screen or in the viewer.
class ElectronGun : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        driver.launch("m220001028");
        driver.tap(GetParam() ? "Btn_Viewer" : "Btn_Screen");
        driver.until("GuidePanel", 5);
        EXPECT_TRUE(driver.isVisible("Guide_0"));
        driver.until("Aim", 25);
        driver.wait(0.1f);
    }

    /// Looks at it until the ring has filled, and waits out the gun's animation.
    void pick(const String& name) {
        driver.gaze(name);
        driver.wait(2.4f);
    }

    int loaded() {
        int shown = 0;
        for (int i = 1; i <= 10; ++i) shown += driver.isVisible(formatText("Icon_{0}", i));
        return shown;
    }

    Driver driver;
};

TEST_P(ElectronGun, AtomsShotWithTheElectronsTheyNeedMakeTheirMolecules) {
    EXPECT_TRUE(driver.isVisible("Tuto_0"));
    EXPECT_TRUE(driver.isVisible("Aim"));
    driver.holdStill(6);  // nothing to choose straight ahead
    // Nothing to fire yet: an atom looked at stays as it is.
    pick("Hydrogen");
    EXPECT_FALSE(driver.isVisible("Wrong_Hydrogen"));

    pick("Electron_0");
    EXPECT_FALSE(driver.isVisible("Electron_0"));
    EXPECT_EQ(loaded(), 1);
    EXPECT_TRUE(driver.find("Tuto_1")->activeInHierarchy());  // the second hint, aside of the electron looked at
    pick("Hydrogen");
    EXPECT_EQ(loaded(), 0);
    EXPECT_TRUE(driver.isVisible("Correct_Hydrogen"));
    EXPECT_EQ(driver.text("Molecule_Hydrogen"), "H₂ 수소 분자");
    EXPECT_EQ(driver.text("Count_Hydrogen"), "전자 1개");
    EXPECT_FALSE(driver.get<Collider>("Hydrogen")->enabled());

    // Two electrons at carbon: wrong, shown for a second, and the electrons are gone.
    pick("Electron_2");
    EXPECT_EQ(loaded(), 2);
    driver.gaze("Carbon");
    driver.wait(2.2f);
    EXPECT_TRUE(driver.isVisible("Wrong_Carbon"));
    EXPECT_EQ(loaded(), 0);
    driver.wait(1.2f);
    EXPECT_FALSE(driver.isVisible("Wrong_Carbon"));
    EXPECT_FALSE(driver.isVisible("Molecule_Carbon"));

    pick("Electron_4");
    pick("Electron_5");
    EXPECT_EQ(loaded(), 6);
    pick("Carbon");
    EXPECT_TRUE(driver.isVisible("Molecule_Carbon"));
    EXPECT_FALSE(driver.isVisible("SuccessPopup"));

    // The last electron shown brings them all back.
    pick("Electron_3");
    pick("Electron_1");
    EXPECT_EQ(loaded(), 3);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(driver.find(formatText("Electron_{0}", i))->activeInHierarchy()) << i;
    pick("Electron_2");
    pick("Electron_4");
    EXPECT_EQ(loaded(), 8);
    pick("Oxygen");
    EXPECT_TRUE(driver.isVisible("Molecule_Oxygen"));
    driver.until("SuccessPopup", 2);
    EXPECT_EQ(driver.text("SuccessPopup/Title"), "🎉 모든 원자를 완성했어요!");
    driver.holdStill(6);

    // Restart: every atom open again, the gun still ready.
    pick("Btn_ReStart");
    EXPECT_FALSE(driver.isVisible("SuccessPopup"));
    for (const char* atom : {"Hydrogen", "Carbon", "Oxygen"}) {
        EXPECT_FALSE(driver.isVisible(String("Molecule_") + atom)) << atom;
        EXPECT_TRUE(driver.get<Collider>(atom)->enabled()) << atom;
    }
    EXPECT_TRUE(driver.isVisible("GunModel"));
    driver.holdStill(6);
    pick("Electron_5");
    EXPECT_EQ(loaded(), 3);

    pick("Btn_Leave");
    driver.untilScene("Main");
}

// What a shot shows stands over its atom, clear of the bar of loaded electrons at the foot of the view: shot by a
// touch while the pupil looks ahead, and as the pupil then looks at the atoms and up at the electrons.
TEST_P(ElectronGun, WhatAShotShowsStandsClearOfTheBarOfLoadedElectrons) {
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.tap("Electron_0");
    driver.wait(2.4f);
    driver.tap("Hydrogen");
    driver.wait(2.4f);
    ASSERT_TRUE(driver.isVisible("Molecule_Hydrogen"));
    ASSERT_TRUE(driver.isVisible("HUD/Caption"));
    for (const char* from : {"Carbon", "Oxygen", "Electron_1"}) {
        driver.gaze(from);
        driver.wait(0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ElectronGun, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& mode) { return mode.param ? "Viewer" : "Screen"; });

/// Loads past the magazine and takes away more than is loaded.
TEST(M220001028, TheLoadStaysBetweenNothingAndAFullMagazine) {
    Driver driver;
    driver.launch("m220001028");
    driver.tap("Btn_Screen");
    driver.until("Aim", 25);
    const Ref<GameManager_m220001028> manager = GameManager_m220001028::Instance();
    ASSERT_TRUE(manager);
    for (const char* electron : {"Electron_4", "Electron_5", "Electron_2", "Electron_3"}) {
        driver.gaze(electron);
        driver.wait(2.4f);
    }
    EXPECT_EQ(manager->current_electron_num, 10);  // 3 + 3 + 2 + 2, and the last 2 of them do not fit
    EXPECT_TRUE(driver.isVisible("Icon_10"));
    manager->MinusElectron(12);
    EXPECT_EQ(manager->current_electron_num, 0);
    EXPECT_FALSE(driver.isVisible("Icon_1"));
}

/// Scene values that the code must put right: a narration asked for past the list, a drift without speed.
TEST(M220001028, TheGuideAndTheDriftTakeValuesOutsideTheirRange) {
    Driver driver;
    driver.launch("m220001028");
    driver.tap("Btn_Screen");
    driver.until("GuidePanel", 5);
    const Ref<ShowGuide_m220001028> guide = driver.get<ShowGuide_m220001028>("Guide");
    const Ref<AudioSource> voice = driver.get<AudioSource>("GuideVoice");
    const Shared<AudioClip> playing = voice->clip();
    guide->PlayInSound(3);
    guide->PlayInSound(-1);
    EXPECT_EQ(voice->clip(), playing);

    driver.until("Aim", 25);
    const Ref<MoveElectron_m220001028> drift = driver.get<MoveElectron_m220001028>("Electron_0");
    drift->Speed = 0;
    drift->Init();
    EXPECT_EQ(drift->Speed, 1);
    const Vec3 home = drift->node().localPosition();
    driver.wait(3);
    const float away = distance(drift->node().localPosition(), home);
    EXPECT_GT(away, 0.001f);
    EXPECT_LT(away, 0.25f);  // about its place, never off
}

/// Where the gun or the bar of loaded electrons lies over an electron, its number or a hint, as the screen or an eye
/// shows them, one a line.
std::string hiddenByTheGun(Driver& driver, const List<String>& by = {"GunModel", "HUD/Back"}) {
    DrawnRecord::survey();
    List<Ref<Node>> covers;
    for (const String& name : by) covers.add(driver.find(name));
    List<Ref<Node>> things = {driver.find("Tuto_0"), driver.find("Tuto_1")};
    for (int i = 0; i < 6; ++i) things.add(driver.find(formatText("Electron_{0}", i)));
    std::string hidden;
    for (const DrawnShape& cover : DrawnRecord::shapes()) {
        if (!cover.owner) continue;
        for (const Ref<Node>& by : covers) {
            if (!cover.owner->node().isInside(by)) continue;
            for (const DrawnShape& shape : DrawnRecord::shapes()) {
                if (!shape.owner || shape.eye != cover.eye || shape.nearest <= cover.nearest) continue;
                if (shape.overDepth) continue;  // the hints draw over the gun
                for (const Ref<Node>& thing : things) {
                    if (shape.owner->node().isInside(thing) && shape.area.overlaps(cover.area))
                        hidden += formatText("{0} over {1} ({2}) in eye {3}\n", by->name(), thing->name(),
                                             shape.owner->node().name(), int(shape.eye));
                }
            }
        }
    }
    return hidden;
}

/// Where the number of one electron lies on another's or on a hint, as the screen or an eye shows them, one a line. A
/// plate counts without its soft shadow.
std::string tagsOnEachOther(Driver& driver) {
    DrawnRecord::survey();
    List<Ref<Node>> tags = {driver.find("Tuto_0"), driver.find("Tuto_1")};
    for (int i = 0; i < 6; ++i) tags.add(driver.find(formatText("Electron_{0}/Tag", i)));
    std::string met;
    const std::vector<DrawnShape>& shapes = DrawnRecord::shapes();
    for (int a = 0; a < tags.size(); ++a) {
        for (int b = a + 1; b < tags.size(); ++b) {
            if (!tags[a]->activeInHierarchy() || !tags[b]->activeInHierarchy()) continue;
            bool meet = false;
            for (const DrawnShape& one : shapes) {
                if (!one.owner || !one.owner->node().isInside(tags[a])) continue;
                for (const DrawnShape& other : shapes) {
                    meet = meet || (other.owner && other.eye == one.eye && other.owner->node().isInside(tags[b]) &&
                                    one.body().overlaps(other.body()));
                }
            }
            if (meet) met += formatText("{0} on {1}\n", tags[a]->path(), tags[b]->path());
        }
    }
    return met;
}

/// "on the screen", or which eye.
const char* where(Eye eye) {
    return eye == Eye::Left ? "in the left eye" : eye == Eye::Right ? "in the right eye" : "on the screen";
}

/// Where something of the nodes lies on something of the others, as the screen or each eye last showed them: a line
/// for each pair that meets, of two of the same list if both are one. A plate counts without its soft shadow.
std::string meetings(const List<Ref<Node>>& things, const List<Ref<Node>>& others, const char* how) {
    std::string met;
    const std::vector<DrawnShape>& shapes = DrawnRecord::shapes();
    const auto meet = [&](const Ref<Node>& one, const Ref<Node>& other, Eye eye) {
        for (const DrawnShape& a : shapes) {
            if (!a.owner || a.eye != eye || a.alpha <= 0.05f || !a.owner->node().isInside(one)) continue;
            for (const DrawnShape& b : shapes) {
                if (b.owner && b.eye == eye && b.alpha > 0.05f && b.owner->node().isInside(other) &&
                    a.body().overlaps(b.body()))
                    return true;
            }
        }
        return false;
    };
    for (int a = 0; a < things.size(); ++a) {
        for (int b = &things == &others ? a + 1 : 0; b < others.size(); ++b) {
            for (const Eye eye : {Eye::None, Eye::Left, Eye::Right}) {
                if (meet(things[a], others[b], eye))
                    met += formatText("{0} {1} {2} {3}\n", things[a]->name(), how, others[b]->name(), where(eye));
            }
        }
    }
    return met;
}

/// What is wrong with the view before the resting head, on the screen or in each eye, a line each: an atom without
/// its name or an electron without its number, or either cut by the edge, or lying on another, or under a hint, a
/// button, the bar of loaded electrons or the gun.
std::string restFaults(Driver& driver, bool inViewer) {
    DrawnRecord::survey();
    List<Ref<Node>> things, parts;
    for (const char* atom : {"Hydrogen", "Carbon", "Oxygen"}) {
        things.add(driver.find(atom));
        for (const char* part : {"/Orbit", "/Name/Plate/Text"}) parts.add(driver.find(String(atom) + part));
    }
    for (int i = 0; i < 6; ++i) {
        things.add(driver.find(formatText("Electron_{0}", i)));
        for (const char* part : {"/Ball", "/Tag/Plate/Text"})
            parts.add(driver.find(formatText("Electron_{0}", i) + part));
    }
    std::string faults;
    for (const Eye eye : inViewer ? List<Eye>{Eye::Left, Eye::Right} : List<Eye>{Eye::None}) {
        for (const Ref<Node>& part : parts) {
            const bool seen = std::ranges::any_of(DrawnRecord::shapes(), [&](const DrawnShape& shape) {
                return shape.owner && shape.eye == eye && shape.alpha > 0.05f && shape.owner->node().isInside(part);
            });
            if (!seen) faults += formatText("{0} is not seen {1}\n", part->path(), where(eye));
        }
        for (const DrawnShape& shape : DrawnRecord::shapes()) {
            if (!shape.owner || shape.eye != eye || shape.alpha <= 0.05f) continue;
            if (std::ranges::none_of(things,
                                     [&](const Ref<Node>& thing) { return shape.owner->node().isInside(thing); }))
                continue;
            const Rect &whole = shape.whole, &picture = shape.picture;
            if (whole.x < picture.x - 2 || whole.y < picture.y - 2 || whole.max().x > picture.max().x + 2 ||
                whole.max().y > picture.max().y + 2)
                faults += formatText("{0} runs past the edge {1}\n", shape.owner->node().path(), where(eye));
        }
    }
    faults += meetings(things, things, "on");
    List<Ref<Node>> covers = {driver.find("HUD"), driver.find("GunModel"), driver.find("Btn_Exit")};
    for (const char* cover : {"Tuto_0", "Tuto_1", "Btn_ReStart", "Btn_Leave"}) covers.add(driver.find(cover));
    faults += meetings(things, covers, "under");
    return faults;
}

/// Launches on the screen or in the viewer and waits until the gun is ready to aim.
void toTheAim(Driver& driver, bool inViewer) {
    driver.launch("m220001028");
    driver.tap(inViewer ? "Btn_Viewer" : "Btn_Screen");
    driver.until("Aim", 25);
    driver.wait(1.5f);
}

/// A screen from a 4:3 tablet's to 21:9, on its own or halved for the viewer's eyes.
class M220001028Sight : public testing::TestWithParam<std::tuple<bool, std::pair<int, int>>> {};

/// The gun and the bar of loaded electrons stand clear of the electrons and their numbers before the resting head, and
/// of the hints as the head turns to an electron and back.
TEST_P(M220001028Sight, TheGunAndItsBarLeaveTheElectronsAndHintsInSight) {
    const auto [inViewer, size] = GetParam();
    const ScreenSize screen(size.first, size.second);
    Driver driver;
    toTheAim(driver, inViewer);
    ASSERT_TRUE(driver.isVisible("HUD/Back"));
    EXPECT_EQ(hiddenByTheGun(driver), "");
    for (const char* electron : {"Electron_3", "Electron_1"}) {
        const float yaw = Motion::yaw(), pitch = Motion::pitch();
        driver.gaze(electron);
        driver.wait(2.4f);
        EXPECT_EQ(hiddenByTheGun(driver), "") << "at " << electron;
        driver.turn(yaw - Motion::yaw(), pitch - Motion::pitch());
        driver.wait(0.5f);
        EXPECT_NEAR(Motion::yaw(), yaw, 0.5f) << "the head turned back from " << electron;
        EXPECT_EQ(hiddenByTheGun(driver), "") << "back from " << electron;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, M220001028Sight,
                         testing::Combine(testing::Values(false, true),
                                          testing::Values(std::pair(1024, 768), std::pair(1366, 768),
                                                          std::pair(2000, 1200), std::pair(2520, 1080))),
                         [](const auto& info) {
                             const auto size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param) ? "Viewer" : "Screen") +
                                    std::to_string(size.first) + "x" + std::to_string(size.second);
                         });

/// Before the resting head every atom with its name and every electron with its number lies whole within the screen,
/// apart from the others and clear of the hints, the buttons, the bar of loaded electrons and the gun; and as the head
/// turns to each atom to aim, before and after the first electron is loaded, neither the gun nor the bar comes over an
/// electron, its number or a hint, and no number lies on another or on a hint: on a small tablet, a wide phone, a 4:3
/// tablet and the screens between, on the screen and in each eye.
class M220001028Aim : public testing::TestWithParam<std::tuple<bool, std::pair<int, int>>> {};

TEST_P(M220001028Aim, EveryAtomAndElectronLiesWholeAtRestAndTheGunCoversNoneWhileAiming) {
    const auto [inViewer, size] = GetParam();
    const ScreenSize screen(size.first, size.second);
    Driver driver;
    toTheAim(driver, inViewer);
    EXPECT_EQ(restFaults(driver, inViewer), "") << "at rest";
    List<Ref<Node>> clear = {driver.find("Tuto_0"), driver.find("Tuto_1")};
    for (int i = 0; i < 6; ++i) clear.add(driver.find(formatText("Electron_{0}", i)));
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {  // then with the second hint, which the first electron loaded shows
            driver.gaze("Electron_0");
            driver.wait(2.4f);
            ASSERT_TRUE(driver.find("Tuto_1")->activeInHierarchy());
        }
        for (const char* atom : {"Hydrogen", "Carbon", "Oxygen"}) {
            driver.gaze(atom);
            driver.wait(0.6f);
            EXPECT_EQ(tagsOnEachOther(driver), "") << "aiming at " << atom;
            EXPECT_EQ(meetings({driver.find("GunModel"), driver.find("HUD")}, clear, "over"), "")
                << "aiming at " << atom;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, M220001028Aim,
                         testing::Combine(testing::Values(false, true),
                                          testing::Values(std::pair(1024, 600), std::pair(1280, 720),
                                                          std::pair(1280, 800), std::pair(2400, 1080),
                                                          std::pair(2048, 1536))),
                         [](const auto& info) {
                             const auto size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param) ? "Viewer" : "Screen") +
                                    std::to_string(size.first) + "x" + std::to_string(size.second);
                         });

/// The number on each electron, the name of each atom, what an atom shows when shot and the words of the buttons at the
/// side read from where the pupil stands, on the screen and in each eye of the viewer, on a small phone and on a wide
/// one.
class M220001028Tags : public testing::TestWithParam<std::tuple<bool, std::pair<int, int>>> {};

TEST_P(M220001028Tags, TheNumbersNamesAndButtonsRead) {
    const auto [inViewer, size] = GetParam();
    const ScreenSize screen(size.first, size.second);
    Driver driver;
    toTheAim(driver, inViewer);
    List<String> texts = {"Hydrogen/Name/Plate/Text", "Carbon/Name/Plate/Text", "Oxygen/Name/Plate/Text"};
    for (int i = 0; i < 6; ++i) texts.add(formatText("Electron_{0}/Tag/Plate/Text", i));
    for (const char* button : {"Btn_ReStart", "Btn_Leave"}) texts.add(String(button) + "/Caption/Text");
    for (const String& text : texts) {
        if (!driver.isVisible(text)) continue;
        EXPECT_GE(letterPixels(*driver.get<Text>(text)), 12) << text;
    }
    // Turned to the side, the buttons there.
    driver.turn(-40, 10);
    driver.wait(0.5f);
    for (const char* button : {"Btn_ReStart", "Btn_Leave"}) {
        const String caption = String(button) + "/Caption/Text";
        ASSERT_TRUE(driver.isVisible(caption)) << caption;
        EXPECT_GE(letterPixels(*driver.get<Text>(caption)), 12) << caption << " turned to the side";
    }
    // What an atom shows when shot: with the electrons it needs, and with too few.
    const auto reads = [&](const char* label) {
        ASSERT_TRUE(driver.isVisible(label)) << label;
        EXPECT_GE(letterPixels(*driver.get<Text>(String(label) + "/Plate/Text")), 12) << label;
    };
    driver.turn(0, 0);
    driver.gaze("Electron_0");
    driver.wait(2.4f);
    // The hints, looked at: the second stands high, seen from below.
    for (const char* hint : {"Tuto_0", "Tuto_1"}) {
        driver.gaze(hint);
        ASSERT_TRUE(driver.isVisible(hint)) << hint;
        EXPECT_GE(letterPixels(*driver.get<Text>(String(hint) + "/Plate/Text")), 12) << hint;
    }
    driver.gaze("Hydrogen");
    driver.wait(2.4f);
    for (const char* label : {"Correct_Hydrogen", "Molecule_Hydrogen", "Count_Hydrogen"}) reads(label);
    driver.gaze("Electron_2");
    driver.wait(2.4f);
    driver.gaze("Carbon");
    driver.wait(2.2f);
    reads("Wrong_Carbon");
}

INSTANTIATE_TEST_SUITE_P(Sizes, M220001028Tags,
                         testing::Combine(testing::Values(false, true),
                                          testing::Values(std::pair(1024, 600), std::pair(1024, 768),
                                                          std::pair(2400, 1080))),
                         [](const auto& info) {
                             const auto size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param) ? "Viewer" : "Screen") +
                                    std::to_string(size.first) + "x" + std::to_string(size.second);
                         });

/// Looked away from, up and aside, the hints stay whole over the gun that the head carries below and to the right,
/// as each eye sees them.
TEST_P(M220001028Sight, TheGunNeverHidesAHint) {
    const auto [inViewer, size] = GetParam();
    const ScreenSize screen(size.first, size.second);
    Driver driver;
    toTheAim(driver, inViewer);
    driver.gaze("Electron_0");
    driver.wait(2.4f);
    ASSERT_TRUE(driver.find("Tuto_1")->activeInHierarchy());
    for (const char* hint : {"Tuto_0", "Tuto_1"}) {
        driver.gaze(hint);
        int met = 0;
        // The gun lies right of the view's middle and below: the head turns left and up until it comes over the hint.
        for (int step = 0; step < 40 && met == 0; ++step) {
            driver.turn(-0.7f, 1);
            DrawnRecord::survey();
            for (const DrawnShape& gun : DrawnRecord::shapes()) {
                if (!gun.owner || !gun.owner->node().isInside(driver.find("GunModel"))) continue;
                for (const DrawnShape& shape : DrawnRecord::shapes()) {
                    if (!shape.owner || !shape.owner->node().isInside(driver.find(hint)) || shape.eye != gun.eye ||
                        !shape.area.overlaps(gun.area))
                        continue;
                    ++met;
                    EXPECT_TRUE(shape.overDepth || shape.nearest < gun.nearest)
                        << "the gun over " << hint << " (" << shape.owner->node().name() << ") in eye " << int(gun.eye);
                }
            }
        }
        EXPECT_GT(met, 0) << hint << " never came under the gun";
    }
}

/// A screen from a 4:3 tablet's to 21:9, whose halves are the viewer's eyes.
class M220001028Viewer : public testing::TestWithParam<std::pair<int, int>> {};

/// In the viewer the line between the eyes runs the whole height of the screen, over the floor near the eyes too.
TEST_P(M220001028Viewer, TheLineBetweenTheEyesRunsTheScreensWholeHeight) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.launch("m220001028");
    driver.tap("🥽 VR 기기로 보기");
    driver.wait(1);
    ASSERT_TRUE(driver.isVisible("DividerLine"));
    EXPECT_EQ(rowsWithoutADarkPixel(width / 2 - 2, width / 2 + 1), 0) << "rows without the line";
}

// The bar of loaded electrons at the foot of the view stands whole in each eye, empty at the start and full after the
// pupil has looked at the electrons, on a 4:3 tablet too, where the right eye cut off its left end.
TEST_P(M220001028Viewer, TheBarOfLoadedElectronsStandsWholeInEachEye) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.launch("m220001028");
    driver.tap("Btn_Viewer");
    driver.until("Aim", 25);
    driver.wait(1.5f);
    ASSERT_TRUE(driver.isVisible("HUD/Back"));
    DrawnRecord::survey();
    EXPECT_EQ(outsideEachEye(*driver.find("HUD")), List<String>{}) << "at the start";
    for (const char* electron : {"Electron_4", "Electron_5", "Electron_2", "Electron_3"}) {
        driver.gaze(electron);
        driver.wait(2.4f);
    }
    ASSERT_TRUE(driver.isVisible("Icon_10"));
    DrawnRecord::survey();
    EXPECT_EQ(outsideEachEye(*driver.find("HUD")), List<String>{}) << "with a full magazine";
}

/// Whether the gaze's dot, as last drawn on the screen or in an eye of the viewer, lies on the text's letters or
/// within its own width of them, where it reads as a mark among them.
bool theDotOnTheLetters(Driver& driver, const String& name) {
    const std::vector<DrawnShape> dots = DrawnRecord::of(*driver.get<Graphic>("Reticle/ReticleCanvas/Dot"));
    EXPECT_FALSE(dots.empty()) << "the dot is not drawn";
    for (const DrawnShape& letters : DrawnRecord::of(*driver.get<Text>(name))) {
        for (const DrawnShape& dot : dots) {
            const float near = dot.area.width;
            const Rect around(dot.area.x - near, dot.area.y - near, dot.area.width + 2 * near,
                              dot.area.height + 2 * near);
            if (dot.eye == letters.eye && around.overlaps(letters.area)) return true;
        }
    }
    return false;
}

// The guide, read at rest before the game, stands whole in each eye through its three lines, on a 4:3 tablet too,
// where its panel ran past the edge between the eyes, and the gaze's dot at rest lies clear of its words, where it sat
// on the foot of their last line.
TEST_P(M220001028Viewer, TheGuideStandsWholeInEachEyeAtRest) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.launch("m220001028");
    driver.tap("Btn_Viewer");
    for (const char* guide : {"Guide_0", "Guide_1", "Guide_2"}) {
        driver.until(guide, 12);
        driver.wait(0.5f);
        DrawnRecord::survey();
        EXPECT_EQ(outsideEachEye(*driver.find("GuidePanel")), List<String>{}) << guide;
        EXPECT_FALSE(theDotOnTheLetters(driver, guide)) << guide;
    }
    driver.holdStill(6);  // over its last line and its end, which opens the game: the gaze chooses nothing
}

// The numbers of the electrons, the two hints and what a shot atom shows read at 12 px and more in each eye as the
// pupil turns to each, as the screen check judges them: the second hint, high over the electrons, and the count of
// the electrons of an atom made stood 11 px high in a 4:3 tablet's viewer.
TEST_P(M220001028Viewer, TheHintsAndTheElectronsNumbersReadAsThePupilTurnsToThem) {
    const auto [width, height] = GetParam();
    const ScreenSize screen(width, height);
    Driver driver;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.checksLetterSizes = true;
    toTheAim(driver, true);
    driver.gaze("Electron_0");
    driver.wait(2.4f);
    ASSERT_TRUE(driver.find("Tuto_1")->activeInHierarchy());
    driver.gaze("Hydrogen");
    driver.wait(2.4f);
    ASSERT_TRUE(driver.isVisible("Count_Hydrogen"));
    // Each looked at in turn, with the others aside.
    List<String> looks = {"Tuto_0", "Tuto_1", "Carbon", "Oxygen", "Count_Hydrogen"};
    for (int i = 1; i < 6; ++i) looks.add(formatText("Electron_{0}/Tag", i));  // the first is in the gun
    for (const String& look : looks) {
        driver.gaze(look);
        driver.wait(0.5f);  // at rest, short of a choice
    }
}

// In a small tablet's viewer random play read the second hint (seed 6) and the numbers of the fourth and the sixth
// electron (seed 12) just under 12 px high as the pupil turned to them.
TEST(M220001028, OnASmallTabletTheHintsAndNumbersReadAside) {
    const ScreenSize screen(1024, 600);
    for (const unsigned seed : {6u, 12u}) {
        SCOPED_TRACE(seed);
        replayRandomPlay("m220001028", {.seed = seed, .seconds = 90, .letters = true});
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, M220001028Viewer,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720), std::pair(2000, 1200),
                                         std::pair(2520, 1080), std::pair(2224, 1668), std::pair(1024, 600)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace vq::app::m220001028

namespace vq::app::m220001028 {
namespace {

/// On a 16:9 and a 4:3 screen, on its own or halved for the viewer's eyes.
class M220001028Success : public testing::TestWithParam<std::tuple<bool, std::pair<int, int>>> {};

// Once every atom is made, the popup that says so stands clear of the atoms' names below it, as the pupil sees it
// from the last atom shot, where its lower edge lay over the names of carbon and oxygen.
TEST_P(M220001028Success, ThePopupOfTheLastAtomLeavesTheAtomsNamesClear) {
    const auto [inViewer, size] = GetParam();
    const ScreenSize screen(size.first, size.second);
    Driver driver;
    toTheAim(driver, inViewer);
    for (const char* target : {"Electron_0", "Hydrogen", "Electron_2", "Carbon", "Electron_4", "Electron_5", "Carbon",
                               "Electron_3", "Electron_1", "Electron_2", "Electron_4", "Oxygen"}) {
        driver.gaze(target);
        driver.wait(target == String("Carbon") && !driver.isVisible("Molecule_Carbon") ? 3.4f : 2.4f);
    }
    driver.until("SuccessPopup", 2);
    driver.wait(0.5f);
    DrawnRecord::survey();
    EXPECT_EQ(meetings({driver.find("SuccessPopup")},
                       {driver.find("Hydrogen/Name"), driver.find("Carbon/Name"), driver.find("Oxygen/Name")}, "over"),
              "");
}

INSTANTIATE_TEST_SUITE_P(Sizes, M220001028Success,
                         testing::Combine(testing::Values(false, true),
                                          testing::Values(std::pair(1280, 720), std::pair(1024, 600),
                                                          std::pair(1024, 768), std::pair(2160, 1080))),
                         [](const auto& info) {
                             const auto size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param) ? "Viewer" : "Screen") +
                                    std::to_string(size.first) + "x" + std::to_string(size.second);
                         });

}  // namespace
}  // namespace vq::app::m220001028
