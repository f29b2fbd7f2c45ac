#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "engine/xr/marker_library.h"
#include "frameworks/state_lesson/state_lesson_test.h"
#include "lessons/e16/e161001090/ui_canvas.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"

namespace vq::app::e161001090 {

namespace {

void openFlower(Driver& driver, const String& marker) {
    driver.launch("e161001090");
    driver.until("Btn_Start");
    driver.tap("Btn_Start");
    driver.marker(marker);
}

/// From the first view to the cut, by the two buttons.
void openCut(Driver& driver, const String& key) {
    driver.until("Btn_" + key + "_Around", 60);
    driver.tap("Btn_" + key + "_Around");
    driver.until("Btn_" + key + "_Structure", 60);
    driver.tap("Btn_" + key + "_Structure");
}

/// From the first view to the whole cut, closing the loofah's note on its two flowers at each view.
void openWholeCut(Driver& driver, const String& key) {
    for (const char* view : {"_Around", "_Structure"}) {
        driver.until("Btn_" + key + view, 60);
        driver.tap("Btn_" + key + view);
        if (key == "Loofah") {
            driver.until("UI_Loofah_Around");
            driver.tap("Loofah_Note");
        }
    }
}

Rect areaOf(Driver& driver, const String& name) {
    const std::optional<Rect> area = Sight::screenArea(*driver.find(name));
    if (!area) throw std::runtime_error(name + " spans nothing on the screen");
    return *area;
}

/// The arrow's head lies ahead of its shaft on the way to the middle of the small cut that it marks.
void expectItPointsAt(Driver& driver, const String& arrow, const String& cut) {
    const Vec2 tip = areaOf(driver, arrow + "/Arrow_Head").center(),
               tail = areaOf(driver, arrow + "/Arrow_Shaft").center();
    EXPECT_GT(dot(tip - tail, areaOf(driver, cut).center() - tip), 0) << arrow << " points away from " << cut;
}

}  // namespace

TEST(E161001090, TheTulipsCutNamesEachPartAndMarksItOnTheSmallCut) {
    Driver driver;
    openFlower(driver, "Marker_Tulip");
    driver.until("Obj_Tulip", 30);
    EXPECT_TRUE(driver.isVisible("Btn_Exit"));
    openCut(driver, "Tulip");
    driver.until("Btn_Tulip_M_Sul", 30);
    EXPECT_EQ(driver.text("Txt_TulipContent"), "튤립꽃 단면도");
    EXPECT_FALSE(driver.isVisible("Txt_TulipDetailDes"));
    EXPECT_FALSE(driver.isVisible("Btn_Tulip_F_Support"));  // the tulip has none

    driver.tap("Btn_Tulip_M_Sul");
    driver.until("Txt_TulipDetailDes");
    EXPECT_EQ(driver.text("Txt_TulipContent"), "튤립꽃의 수술");
    EXPECT_EQ(driver.text("Txt_TulipDetailDes"), "수술은 꽃가루를 만드는 역할을 합니다.");
    EXPECT_TRUE(driver.isVisible("Obj_Tulip_M_Sul"));
    EXPECT_FALSE(driver.isVisible("Obj_Tulip_Petal"));
    EXPECT_TRUE(driver.isVisible("Obj_Circle"));
    EXPECT_FLOAT_EQ(driver.find("Obj_Tulip_Silice")->localScale().x, 1.5f);
    EXPECT_FALSE(driver.isVisible("Btn_Tulip_W_Sul"));

    driver.tap("Btn_Prev");
    driver.until("Btn_Tulip_W_Sul");
    EXPECT_FALSE(driver.isVisible("Obj_Circle"));  // the whole cut again, nothing marked
    EXPECT_TRUE(driver.isVisible("Obj_Tulip_Petal"));
    driver.tap("Btn_Tulip_W_Sul");
    driver.until("Txt_TulipDetailDes");
    EXPECT_EQ(driver.text("Txt_TulipDetailDes"), " 암술은 꽃가루받이를 거처 씨를 만드는 역할을 합니다.");
    EXPECT_EQ(SoundManager::Instance()->NarrationPlaying(), "Sound_NA_Tulip_AmSul");
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(E161001090, TheLoofahShowsItsTwoFlowersAndExplainsPetalsBesideThem) {
    Driver driver;
    openFlower(driver, "Marker_LoofahFlower");
    driver.until("Btn_Loofah_Around", 60);
    driver.tap("Btn_Loofah_Around");
    driver.until("UI_Loofah_Around");
    driver.tap("Loofah_Note");  // any touch closes it
    EXPECT_FALSE(driver.isVisible("UI_Loofah_Around"));
    driver.until("Btn_Loofah_Structure", 60);
    driver.tap("Btn_Loofah_Structure");
    driver.until("UI_Loofah_Around");
    driver.tap("Loofah_Note");
    EXPECT_TRUE(driver.isVisible("Obj_Loofah_Silice_M"));
    EXPECT_TRUE(driver.isVisible("Obj_Loofah_Silice_W"));
    EXPECT_TRUE(driver.isVisible("UI_Loofah_FM"));

    driver.tap("Btn_Loofah_Petal");
    driver.until("UI_Loofah_Des_1");
    EXPECT_EQ(driver.text("UI_Loofah_Des_1_txt"),
              "꽃잎은 암술과 수술을 보호하고, 곤충을 유인하여 꽃가루받이가 잘 이루어지도록 하는 역할을 합니다.");
    EXPECT_FALSE(driver.isVisible("Txt_LoofahDetailDes"));
    EXPECT_FALSE(driver.isVisible("Obj_Loofah_Silice_M"));
    EXPECT_TRUE(driver.isVisible("Obj_Arrow"));
    EXPECT_TRUE(driver.isVisible("Obj_Arrow_1"));
    EXPECT_EQ(driver.text("Txt_LoofahContent"), "수세미오이꽃의 꽃잎");
    // Each arrow points at a small cut, where the one beside the male flower's pointed away from it.
    driver.wait(1);
    Sight::lookAgain();
    expectItPointsAt(driver, "Obj_Arrow", "Obj_Loofah_Silice_Small_W");
    expectItPointsAt(driver, "Obj_Arrow_1", "Obj_Loofah_Silice_Small_M");
}

// The one arrow that marks the petals on each flower's small cut points at them, the rose of Sharon's too, where it
// stood on the right of the small cut and pointed away from it.
TEST(E161001090, EachFlowersArrowPointsAtThePetalsOnItsSmallCut) {
    for (const auto& [marker, key, cut] : {std::tuple{"Marker_RoseOfSharon", "Mugunghwa", "Obj_Mugunghwa_Silice_Small"},
                                           {"Marker_AppleFlower", "Apple", "Obj_Apple_Silice_Small"},
                                           {"Marker_Tulip", "Tulip", "Obj_Tulip_Silice_Small"}}) {
        Driver driver;
        openFlower(driver, marker);
        openCut(driver, key);
        driver.until(String("Btn_") + key + "_Petal", 30);
        driver.tap(String("Btn_") + key + "_Petal");
        driver.wait(1);
        Sight::lookAgain();
        ASSERT_TRUE(driver.isVisible("Obj_Arrow")) << key;
        expectItPointsAt(driver, "Obj_Arrow", cut);
    }
}

TEST(E161001090, GoingBackLeavesNoPauseBehindAndAnotherFlowerCanBeFound) {
    Driver driver;
    openFlower(driver, "Marker_RoseOfSharon");
    driver.until("Btn_Mugunghwa_Around", 60);
    driver.tap("Btn_Mugunghwa_Around");
    const auto heard = [] { return SoundManager::Instance()->NarrationPlaying(); };
    driver.waitFor([&] { return heard().empty(); }, "the first narration's end", 60);
    driver.wait(1);
    driver.tap("Btn_Prev");  // in the pause: back to the first view
    driver.until("Btn_Mugunghwa_Around", 60);
    driver.wait(12);
    EXPECT_NE(heard(), "Sound_NA_Around_Mugunghwa_After");
    EXPECT_FALSE(driver.isVisible("Btn_Mugunghwa_Structure"));

    driver.marker("-");
    driver.tap("Btn_Prev");
    driver.until("UI_Marker");
    EXPECT_FALSE(driver.isVisible("Btn_Exit"));
    driver.marker("Marker_AppleFlower");
    driver.until("Obj_Apple", 30);
    EXPECT_TRUE(driver.isVisible("Btn_Exit"));
}

TEST(E161001090, AMarkerOfNoFlowerKeepsTheSearchGoing) {
    Driver driver;
    openFlower(driver, "Marker_Tulip");
    driver.until("Btn_Tulip_Around", 60);
    driver.marker("-");
    driver.tap("Btn_Prev");
    driver.until("UI_Marker");
    models().StopTacking();
    models().OnTacking("Marker_Other");
    EXPECT_TRUE(Ar::isTrackerRunning());
    EXPECT_TRUE(driver.isVisible("UI_Marker"));
}

// A part's ring on the small cut is a thin ring with the part in sight through its middle, where a ring as deep as it
// is wide stood out towards the camera as a red lump over the small cut.
TEST(E161001090, TheHighlightOnTheSmallCutLeavesThePartInSight) {
    struct Pose {
        const char *marker, *key, *part, *highlight;
    };
    for (const Pose& pose : {Pose{"Marker_AppleFlower", "Apple", "M_Sul", "Obj_Circle"},
                             Pose{"Marker_LoofahFlower", "Loofah", "F_Support", "Obj_Circle_1"},
                             Pose{"Marker_Tulip", "Tulip", "W_Sul", "Obj_Circle"}}) {
        SCOPED_TRACE(String(pose.key) + " " + pose.part);
        Driver driver;
        openFlower(driver, pose.marker);
        for (const char* view : {"_Around", "_Structure"}) {
            driver.until(String("Btn_") + pose.key + view, 60);
            driver.tap(String("Btn_") + pose.key + view);
            if (String(pose.key) == "Loofah") {  // its note on the two flowers closes at a touch
                driver.until("UI_Loofah_Around");
                driver.tap("Loofah_Note");
            }
        }
        driver.until(String("Btn_") + pose.key + "_" + pose.part, 30);
        driver.tap(String("Btn_") + pose.key + "_" + pose.part);
        driver.wait(1);
        ASSERT_TRUE(driver.isVisible(pose.highlight));
        Sight::lookAgain();
        const Rect area = *Sight::screenArea(*driver.find(pose.highlight));
        const Bitmap shot = Display::screenshot();
        // The middle half of what it spans, each way.
        int red = 0, all = 0;
        for (int y = int(area.y + area.height / 4); y < int(area.max().y - area.height / 4); ++y) {
            for (int x = int(area.x + area.width / 4); x < int(area.max().x - area.width / 4); ++x, ++all) {
                const Color pixel = shot.pixel(x, y);
                red += pixel.r > 0.85f && pixel.g < 0.35f && pixel.b > 0.2f && pixel.b < 0.45f;
            }
        }
        ASSERT_GT(all, 30) << "the highlight spans " << area.width << " by " << area.height << " pixels";
        EXPECT_LT(float(red) / all, 0.1f) << red << " of " << all << " pixels in its middle are its own";
    }
}

// In the loofah's and the tulip's cuts each leader line that shows runs to a part's tag, where the male loofah flower
// drew one from its petal to no tag at all.
TEST(E161001090, EachLeaderLineOfACutEndsAtATag) {
    for (const auto& [marker, key] : {std::pair{"Marker_LoofahFlower", "Loofah"}, std::pair{"Marker_Tulip", "Tulip"}}) {
        SCOPED_TRACE(key);
        Driver driver;
        openFlower(driver, marker);
        for (const char* view : {"_Around", "_Structure"}) {
            driver.until(String("Btn_") + key + view, 60);
            driver.tap(String("Btn_") + key + view);
            if (String(key) == "Loofah") {
                driver.until("UI_Loofah_Around");
                driver.tap("Loofah_Note");
            }
        }
        driver.until(String("Btn_") + key + "_W_Sul", 30);
        Sight::lookAgain();
        List<Rect> tags;
        for (const Ref<Node>& tag : driver.find("Models")->descendants())
            if (tag->name().starts_with("Btn_" + String(key)) && Sight::isVisible(*tag))
                tags.add(*Sight::screenArea(*tag));
        int leads = 0;
        for (const Ref<Node>& lead : driver.find("Models")->descendants()) {
            if (!lead->name().starts_with("Lead_") || !Sight::isVisible(*lead)) continue;
            ++leads;
            const Rect line = *Sight::screenArea(*lead);
            const auto gap = [&](const Rect& tag) {
                return std::max(
                    {tag.x - line.max().x, line.x - tag.max().x, tag.y - line.max().y, line.y - tag.max().y});
            };
            float nearest = 1e9f;
            for (const Rect& tag : tags) nearest = std::min(nearest, gap(tag));
            EXPECT_LT(nearest, 6) << lead->parent()->name() << "/" << lead->name();
        }
        EXPECT_GT(leads, 0);
    }
}

// The tulip's pistil and the female loofah flower's stand on their ovaries, in the whole cut and on their own, where
// their stigmas floated above them.
TEST(E161001090, APistilStandsOnItsOvary) {
    struct Flower {
        const char *marker, *key, *ovary;
    };
    for (const Flower& flower :
         {Flower{"Marker_Tulip", "Tulip", "Tulip_Ovary"}, Flower{"Marker_LoofahFlower", "Loofah", "Female_Ovary"}}) {
        SCOPED_TRACE(flower.key);
        Driver driver;
        openFlower(driver, flower.marker);
        for (const char* view : {"_Around", "_Structure"}) {
            driver.until(String("Btn_") + flower.key + view, 60);
            driver.tap(String("Btn_") + flower.key + view);
            if (String(flower.key) == "Loofah") {
                driver.until("UI_Loofah_Around");
                driver.tap("Loofah_Note");
            }
        }
        const String pistil =
            String("Obj_") + flower.key + (String(flower.key) == "Loofah" ? "_Silice_W_Sul" : "_W_Sul");
        for (bool alone : {false, true}) {
            if (alone) {
                driver.until(String("Btn_") + flower.key + "_W_Sul", 30);
                driver.tap(String("Btn_") + flower.key + "_W_Sul");
                driver.wait(1);
            }
            Sight::lookAgain();
            const Rect stalk = *Sight::screenArea(*driver.find(pistil)),
                       ovary = *Sight::screenArea(*driver.find(flower.ovary));
            EXPECT_LE(stalk.y, ovary.max().y) << (alone ? "alone: " : "in the cut: ") << "its lowest pixel stands "
                                              << stalk.y - ovary.max().y << " above the ovary's top";
        }
    }
}

// The part that a pose shows alone stands clear of the title above it, on a phone, a wide phone and a small tablet,
// where the top of the loofah's pistil stood under the title "수세미오이꽃의 암술".
TEST(E161001090, APartShownAloneStandsClearOfItsTitle) {
    struct Pose {
        const char *marker, *key, *part, *shown;
    };
    onEachScreen({{1280, 720}, {2160, 1080}, {1024, 600}, {1024, 768}}, [](Driver& driver, int, int) {
        for (const Pose& pose : {Pose{"Marker_RoseOfSharon", "Mugunghwa", "W_Sul", "Obj_MUgunghwa_W_Sul"},
                                 Pose{"Marker_RoseOfSharon", "Mugunghwa", "M_Sul", "Obj_MUgunghwa_M_Sul"},
                                 Pose{"Marker_AppleFlower", "Apple", "W_Sul", "Obj_Apple_W_Sul"},
                                 Pose{"Marker_LoofahFlower", "Loofah", "W_Sul", "Obj_Loofah_Silice_W_Sul"},
                                 Pose{"Marker_LoofahFlower", "Loofah", "M_Sul", "Obj_Loofah_Silice_M_Sul"},
                                 Pose{"Marker_Tulip", "Tulip", "W_Sul", "Obj_Tulip_W_Sul"}}) {
            SCOPED_TRACE(String(pose.key) + " " + pose.part);
            openFlower(driver, pose.marker);
            for (const char* view : {"_Around", "_Structure"}) {
                driver.until(String("Btn_") + pose.key + view, 60);
                driver.tap(String("Btn_") + pose.key + view);
                if (String(pose.key) == "Loofah") {
                    driver.until("UI_Loofah_Around");
                    driver.tap("Loofah_Note");
                }
            }
            driver.until(String("Btn_") + pose.key + "_" + pose.part, 30);
            driver.tap(String("Btn_") + pose.key + "_" + pose.part);
            driver.wait(1);
            Sight::lookAgain();
            const Rect part = *Sight::screenArea(*driver.find(pose.shown));
            const Rect title = *Sight::screenArea(*driver.find(String("Title_") + pose.key));
            EXPECT_LT(part.max().y, title.y)
                << "its top stands " << part.max().y - title.y << " pixels over the title's foot";
        }
    });
}

// The note that both loofah flowers bear petals and sepals stands clear of the petals and sepals that the two poses
// show, on a phone, a wide phone and two tablets, where it lay over the tops of the female flower's petals.
TEST(E161001090, TheLoofahsNoteOnPetalsAndSepalsLeavesThemInSight) {
    onEachScreen({{1280, 720}, {2160, 1080}, {1024, 600}, {1024, 768}}, [](Driver& driver, int, int) {
        openFlower(driver, "Marker_LoofahFlower");
        openWholeCut(driver, "Loofah");
        for (const char* part : {"Petal", "F_Support"}) {
            SCOPED_TRACE(part);
            driver.until(String("Btn_Loofah_") + part, 30);
            driver.tap(String("Btn_Loofah_") + part);
            driver.until("FS_Note");
            driver.wait(1);
            Sight::lookAgain();
            const Rect note = areaOf(driver, "FS_Note");
            EXPECT_FALSE(areaOf(driver, "Title_Loofah").overlaps(note)) << "the note lies on the title";
            for (const char* shown : {"Obj_Loofah_Silice_W_Petal", "Obj_Loofah_Silice_W_Dae", "Obj_Loofah_Silice_M_Dae",
                                      "Obj_Loofah_Silice_Small_W", "Obj_Loofah_Silice_Small_M", "Obj_Arrow",
                                      "Obj_Arrow_1", "Obj_Circle", "Obj_Circle_1"}) {
                if (!driver.isVisible(shown)) continue;
                EXPECT_FALSE(areaOf(driver, shown).overlaps(note)) << shown << " lies under the note";
            }
            driver.tap("Btn_Prev");
        }
    });
}

// The loofah's two flowers are named under their own cuts, and go with them when the sepals' pose sets them side by
// side, where the names stood at fixed places on the screen, far from the flowers; and there their sepals stand apart,
// where the inner sepals of the two crossed.
TEST(E161001090, TheLoofahsFlowersAreNamedUnderThemAndTheirSepalsStandApart) {
    Driver driver;
    openFlower(driver, "Marker_LoofahFlower");
    openWholeCut(driver, "Loofah");
    for (bool sepals : {false, true}) {
        SCOPED_TRACE(sepals ? "sepals" : "whole cut");
        if (sepals) {
            driver.until("Btn_Loofah_F_Support", 30);
            driver.tap("Btn_Loofah_F_Support");
            driver.wait(1);
        }
        Sight::lookAgain();
        for (const auto& [label, cut, other] :
             {std::tuple{"Label_Female", "Obj_Loofah_Silice_W", "Obj_Loofah_Silice_M"},
              std::tuple{"Label_Male", "Obj_Loofah_Silice_M", "Obj_Loofah_Silice_W"}}) {
            ASSERT_TRUE(driver.isVisible(label));
            const Rect name = areaOf(driver, label), stalk = areaOf(driver, String(cut) + "/Cut/Stalk"),
                       otherStalk = areaOf(driver, String(other) + "/Cut/Stalk");
            const float middle = name.x + name.width / 2;
            EXPECT_LT(std::abs(middle - (stalk.x + stalk.width / 2)), name.width / 2) << label << " stands aside";
            EXPECT_LT(std::abs(middle - (stalk.x + stalk.width / 2)),
                      std::abs(middle - (otherStalk.x + otherStalk.width / 2)))
                << label;
            EXPECT_LE(name.max().y, stalk.y + stalk.height / 4) << label << " is not under its flower";
        }
        if (sepals) {
            const Rect female = areaOf(driver, "Obj_Loofah_Silice_W_Dae"),
                       male = areaOf(driver, "Obj_Loofah_Silice_M_Dae");
            EXPECT_LT(female.max().x, male.x)
                << "the sepals of the two flowers overlap by " << female.max().x - male.x << " pixels";
        }
    }
}

// The stamens stand on the receptacle when a pose shows them alone, where the apple blossom's and the rose of Sharon's
// floated above it once the ovary was hidden.
TEST(E161001090, TheStamensStandOnTheReceptacle) {
    struct Pose {
        const char *marker, *key, *cut, *stamens;
    };
    for (const Pose& pose : {Pose{"Marker_AppleFlower", "Apple", "Obj_Apple_Silice", "Obj_Apple_M_Sul"},
                             Pose{"Marker_RoseOfSharon", "Mugunghwa", "Obj_Mugunghwa_Silice", "Obj_MUgunghwa_M_Sul"},
                             Pose{"Marker_LoofahFlower", "Loofah", "Obj_Loofah_Silice_M", "Obj_Loofah_Silice_M_Sul"}}) {
        SCOPED_TRACE(pose.key);
        Driver driver;
        openFlower(driver, pose.marker);
        openWholeCut(driver, pose.key);
        driver.until(String("Btn_") + pose.key + "_M_Sul", 30);
        driver.tap(String("Btn_") + pose.key + "_M_Sul");
        driver.wait(1);
        Sight::lookAgain();
        const Rect stamens = areaOf(driver, pose.stamens),
                   receptacle = areaOf(driver, String(pose.cut) + "/Cut/Receptacle");
        EXPECT_LE(stamens.y, receptacle.max().y)
            << "their lowest pixel stands " << stamens.y - receptacle.max().y << " above the receptacle's top";
    }
}

// The apple flower's and the loofah's printed cards draw their flowers, where an apple and a daisy stood for them; the
// catalogue's card shows no apple, and the preview of the cut draws a flower cut down its middle, where a magnifying
// glass stood for it.
TEST(E161001090, ItsCardsShowTheFlowersThemselves) {
    for (const char* marker : {"Marker_AppleFlower", "Marker_LoofahFlower"})
        EXPECT_EQ(MarkerLibrary::find("e161001090", marker).emoji, "") << marker;
    Catalogue catalogue;
    catalogue.await();
    const Shared<Texture> thumbnail = catalogue.thumbnailOf("e161001090");
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->emoji.find("🍎"), String::npos) << thumbnail->emoji;
    expectDrawnPreviewWordsReadable("e161001090", 1);
}

}  // namespace vq::app::e161001090
