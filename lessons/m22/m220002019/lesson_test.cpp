#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/xr/image_target.h"
#include "engine/xr/marker_dataset.h"
#include "engine/xr/marker_library.h"
#include "lessons/m22/m220002019/globe_trip.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/marks.h"
#include "tools/drive/sight.h"

namespace vq::app::m220002019 {

namespace {

String textureOf(Driver& driver, const char* widget) {
    const Ref<RawImage> image = driver.get<RawImage>(widget);
    return image && image->texture ? image->texture->name() : String();
}

Ref<Manager2_m220002019> journey(Driver& driver) { return driver.get<Manager2_m220002019>("Journey"); }

String at(const char* pattern, int number) { return formatText(pattern, number); }
String spot(int place, int index) { return formatText("Spot_{0}_{1}", place, index); }

/// Checks from 4:3 to 21:9, each screen laid out again.
void onEachScreen(Driver& driver, const std::function<void(const String&)>& check) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 800), std::pair(1280, 720), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        driver.step();
        check(formatText("{0} x {1}", width, height));
    }
}

/// The photo's close button stands beside it, clear of it also once the pinch has grown it to 1.3 times.
void expectCloseBesideThePicture(Driver& driver) {
    onEachScreen(driver, [&](const String& screen) {
        const Rect picture = *Sight::screenArea(*driver.find("PictureImage"));
        const Vec2 middle = picture.center(), grown = picture.size() * 1.3f;
        const Rect pinched(middle.x - grown.x / 2, middle.y - grown.y / 2, grown.x, grown.y);
        EXPECT_FALSE(Sight::screenArea(*driver.find("Btn_PictureClose"))->overlaps(pinched))
            << textureOf(driver, "PictureImage") << " at " << screen;
    });
}

/// The note's photo arrows stand beside the photo, none over its edge, and the note's arrows and the photo's close
/// button draw a mark that the pupil makes out: the text triangles that they wore stood 4 to 10 pixels high in buttons
/// of 51 to 96.
void expectArrowsBesideThePhoto(Driver& driver) {
    onEachScreen(driver, [&](const String& screen) {
        const Rect photo = *Sight::screenArea(*driver.find("NotePhoto"));
        for (const char* arrow : {"Btn_NotePhotoLeft", "Btn_NotePhotoRight"}) {
            if (!driver.isVisible(arrow)) continue;
            EXPECT_FALSE(Sight::screenArea(*driver.find(arrow))->overlaps(photo)) << arrow << " at " << screen;
        }
        for (const char* button :
             {"Btn_NotePhotoLeft", "Btn_NotePhotoRight", "Btn_NoteTextLeft", "Btn_NoteTextRight"}) {
            if (!driver.isVisible(button)) continue;
            EXPECT_GE(markPixels(*driver.find(button)), 16) << button << " at " << screen;
        }
    });
}

/// The share of the pixels above a photo's caption, from its top to y 280 of its 400, in which two photos of one place
/// differ: under 5 % where one picture stood for two sights (their soft backdrops alone part them), over 8 % between
/// two sights of their own.
float shareApart(const Shared<Texture>& one, const Shared<Texture>& other) {
    const Bitmap a = one->pixels(), b = other->pixels();
    const int width = std::min(a.width(), b.width()), rows = std::min(a.height(), b.height()), height = rows * 7 / 10;
    int unlike = 0;
    // The pictures' rows run up from their foot, where the caption lies.
    for (int y = rows - height; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color p = a.pixel(x, y), q = b.pixel(x, y);
            unlike += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.2f;
        }
    }
    return float(unlike) / float(std::max(1, width * height));
}

/// Each of the photos, as the popup shows them, pictures a sight of its own; `place` is theirs, or -1 for many places.
void expectPhotosOfTheirOwn(int place, const List<Shared<Texture>>& shown) {
    for (int one = 0; one < shown.size(); ++one) {
        for (int other = one + 1; other < shown.size(); ++other) {
            EXPECT_GT(shareApart(shown[one], shown[other]), 0.06f)
                << shown[one]->name() << " and " << shown[other]->name()
                << (place < 0 ? String() : formatText(" of place {0}", place));
        }
    }
}

/// A pixel that a model paints, its row counted from the top of the screen.
struct Painted {
    int x = 0, y = 0;
    Color color;
};

/// The pixels where the screen differs with the model shown and without it, the names in `hidden` taken away from
/// both so that only the model's own paint counts.
List<Painted> paintOf(Driver& driver, const String& model, std::initializer_list<String> hidden = {}) {
    for (const String& name : hidden) driver.find(name)->setActive(false);
    driver.step();
    const Bitmap shown = Display::screenshot();
    driver.find(model)->setActive(false);
    driver.step();
    const Bitmap without = Display::screenshot();
    driver.find(model)->setActive(true);
    for (const String& name : hidden) driver.find(name)->setActive(true);
    driver.step();
    List<Painted> painted;
    // The pictures' rows run up from the foot of the screen.
    for (int y = shown.height() - 1; y >= 0; --y) {
        for (int x = 0; x < shown.width(); ++x) {
            const Color a = shown.pixel(x, y), b = without.pixel(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f)
                painted.add({x, shown.height() - 1 - y, a});
        }
    }
    return painted;
}

/// The width of the paint in each of its rows, from the top down.
List<int> widthsOf(const List<Painted>& painted) {
    List<int> widths;
    int row = -1, left = 0, right = 0;
    for (const Painted& pixel : painted) {
        if (pixel.y != row) {
            if (row >= 0) widths.add(right - left + 1);
            row = pixel.y;
            left = right = pixel.x;
        }
        left = std::min(left, pixel.x);
        right = std::max(right, pixel.x);
    }
    if (row >= 0) widths.add(right - left + 1);
    return widths;
}

/// The pixels of a picture, from its top, whose colour lies near `ink`.
List<Painted> inkOf(const Shared<Texture>& picture, Color ink, float near = 0.15f) {
    const Bitmap bitmap = picture->pixels();
    List<Painted> found;
    // The pictures' rows run up from their foot.
    for (int y = bitmap.height() - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const Color c = bitmap.pixel(x, y);
            if (std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) <= near)
                found.add({x, bitmap.height() - 1 - y, c});
        }
    }
    return found;
}

/// On a 16:9 tablet, a 4:3 one and a small one: the landmark of the place on the journey, round which the photo spots
/// stand, paints nothing under their names, and `look` is given its paint there.
void onTheJourneysScreens(Driver& driver, int place,
                          const std::function<void(const List<Painted>&, const String&)>& look) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        driver.step();
        const String where = formatText("{0} x {1}", width, height);
        List<Rect> names;
        List<String> hidden;
        for (int index = 0; index < 3; ++index) {
            const String name = formatText("SpotName_{0}_{1}", place, index);
            const Rect plate = *Sight::screenArea(*driver.find(name + "/Plate"));
            // The screen's rows run up from its foot; the paint's, down from its top.
            names.add(Rect(plate.x, float(height) - plate.y - plate.height, plate.width, plate.height));
            hidden.add(name);
        }
        const List<Painted> painted = paintOf(driver, formatText("CityModel_{0}", place),
                                              {hidden[0], hidden[1], hidden[2], formatText("CityName_{0}", place)});
        for (int index = 0; index < 3; ++index) {
            int under = 0;
            for (const Painted& pixel : painted) under += names[index].contains(Vec2(float(pixel.x), float(pixel.y)));
            EXPECT_EQ(under, 0) << "under spot " << index << "'s name, " << where;
        }
        look(painted, where);
    }
}

/// An iron tower's outline: a spire at its top, narrowing from its feet, widest low down.
void expectATowerOnItsLegs(const List<int>& widths, const String& where) {
    ASSERT_GT(widths.size(), 30) << where;
    int widestRow = 0;
    for (int row = 0; row < widths.size(); ++row) {
        if (widths[row] > widths[widestRow]) widestRow = row;
    }
    const int widest = widths[widestRow];
    EXPECT_GT(widestRow, widths.size() * 2 / 3) << "the feet, in its lower third, " << where;
    EXPECT_LT(widths[widths.size() / 10], widest / 5) << "the spire, " << where;
    EXPECT_LT(widths[widths.size() / 2], widest * 3 / 5) << "the shaft over the legs, " << where;
}

/// Waits for the place to come up after the flight and its map, takes every photo and saves the note with the given
/// photo page.
void visit(Driver& driver, int place, int photoPage) {
    driver.until(at("PopupMap_{0}", place).c_str(), 30);
    driver.until(at("City_{0}", place).c_str(), 10);
    driver.until("Btn_TakeCamera", 10);
    EXPECT_TRUE(driver.isVisible("CityPage"));
    EXPECT_EQ(textureOf(driver, "CityPageImage"), at("guide_{0}_0", place));
    driver.tap("Btn_TakeCamera");
    EXPECT_FALSE(driver.isVisible("CityPage"));
    List<Shared<Texture>> photos;
    for (int index = 0; index < 3; ++index) {
        EXPECT_FALSE(driver.isVisible("Btn_Note")) << "before photo " << index;
        driver.tap(spot(place, index).c_str());
        EXPECT_TRUE(driver.isVisible("PicturePopup"));
        photos.add(driver.get<RawImage>("PictureImage")->texture);
        EXPECT_FALSE(driver.find(spot(place, index).c_str())->active());
        const float closeX = driver.find("Btn_PictureClose")->localPosition().x;
        EXPECT_EQ(closeX, place == int(Country_m220002019::Dubai) && index == 1 ? 330 : 470);
        expectCloseBesideThePicture(driver);
        EXPECT_GE(markPixels(*driver.find("Btn_PictureClose")), 16);
        driver.tap("Btn_PictureClose");
    }
    expectPhotosOfTheirOwn(place, photos);
    driver.until("Btn_Note");
    driver.tap("Btn_Note");
    EXPECT_TRUE(driver.isVisible("NotePopup"));
    for (int page = 0; page < photoPage; ++page) driver.tap("Btn_NotePhotoRight");
    expectArrowsBesideThePhoto(driver);
    EXPECT_EQ(textureOf(driver, "NotePhoto"), formatText("photo_{0}_{1}", place, photoPage));
    driver.tap("저장하기");
}

/// The globe's trip, the globe laid and its opening turn over, so that the pupil turns it.
void toTheTurnableGlobe(Driver& driver) {
    driver.launch("m220002019");
    driver.tap("지구본 세계 여행");
    driver.marker("Globe");
    driver.wait(14.6f);
}

/// Chooses the places on the turnable globe, in their order, and sets off on the journey.
void setOff(Driver& driver, std::initializer_list<int> places) {
    for (const int place : places) {
        driver.tap(at("Mark_{0}", place).c_str());
        driver.wait(0.5f);
    }
    driver.tap("여행 떠나기");
}

/// From the launch, by the places chosen in their order, to the camera at the first of them, taken up.
void toTheFirstCamera(Driver& driver, std::initializer_list<int> places) {
    toTheTurnableGlobe(driver);
    setOff(driver, places);
    const int first = *places.begin();
    driver.until(at("City_{0}", first), 40);
    driver.until("Btn_TakeCamera", 10);
    driver.tap("Btn_TakeCamera");
}

}  // namespace

TEST(M220002019, TheJourneyVisitsTheFourChosenPlacesInTheirOrderAndEndsWithTheNotes) {
    Driver driver;
    driver.launch("m220002019");
    driver.tap("지구본 세계 여행");
    EXPECT_TRUE(driver.isVisible("GlobeHint"));
    driver.marker("Globe");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("GlobeHint"));
    EXPECT_EQ(textureOf(driver, "StartGuideImage"), "guide_0");

    // During the guide the place buttons do nothing; a pause stretches it.
    EXPECT_FALSE(driver.get<Collider>("Mark_0")->enabled());
    driver.tap("멈춤");
    driver.wait(3);
    EXPECT_EQ(textureOf(driver, "StartGuideImage"), "guide_0");
    driver.tap("계속");
    driver.wait(7);
    EXPECT_EQ(textureOf(driver, "StartGuideImage"), "guide_1");
    driver.wait(7.2f);
    EXPECT_FALSE(driver.isVisible("StartGuideGroup"));
    EXPECT_TRUE(driver.isVisible("GlobeHand"));

    // Choosing four: un-choosing takes a place out, choosing it again puts it last, and a fifth is refused.
    for (const int place : {2, 1, 5, 6}) {
        driver.tap(at("Mark_{0}", place).c_str());
        driver.wait(0.5f);
    }
    EXPECT_TRUE(driver.isVisible("Btn_StartExplore"));
    driver.tap("Mark_1");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("Btn_StartExplore"));
    driver.tap("Mark_1");
    driver.wait(0.5f);
    driver.tap("Mark_3");
    driver.wait(0.5f);
    EXPECT_EQ(journey(driver)->explore_cities, (List<int>{2, 5, 6, 1}));
    EXPECT_EQ(driver.get<Animator>("Mark_3")->state(0).name, "Idle");
    EXPECT_EQ(driver.get<Animator>("Mark_1")->state(0).name, "On");

    driver.tap("여행 떠나기");
    EXPECT_TRUE(driver.isVisible("ExploreStartPopup"));
    EXPECT_FALSE(driver.isVisible("Btn_StartExplore"));
    driver.wait(8.7f);
    EXPECT_TRUE(driver.isVisible("PlaneHolder"));
    // The globe has turned Paris to the front.
    EXPECT_LT(driver.find("Mark_2")->position().z, driver.find("GlobeTurner")->position().z);
    Log::record();
    visit(driver, 2, 1);
    EXPECT_EQ(Log::count("0 : 2 - 1, 0"), 1);
    EXPECT_TRUE(driver.isVisible("Btn_NoteNext"));
    EXPECT_FALSE(driver.isVisible("Btn_NotePhotoRight"));

    // The next flight leaves from Paris; a pause holds the plane where it is.
    driver.tap("다음 장소로");
    EXPECT_FALSE(driver.isVisible("NotePopup"));
    EXPECT_TRUE(driver.isVisible("Earth"));
    driver.wait(0.3f);
    driver.tap("멈춤");
    const Quat held = driver.find("PlanePivot")->localRotation();
    driver.wait(2);
    EXPECT_EQ(driver.find("PlanePivot")->localRotation(), held);
    driver.tap("계속");
    visit(driver, 5, 0);
    EXPECT_EQ(Log::count("1 : 5 - 0, 0"), 1);
    driver.tap("다음 장소로");
    visit(driver, 6, 2);
    driver.tap("다음 장소로");
    visit(driver, 1, 0);

    // After the fourth note: the summary of the four, in the order of the journey.
    EXPECT_FALSE(driver.isVisible("NotePopup"));
    EXPECT_TRUE(driver.isVisible("ListPopup"));
    EXPECT_TRUE(driver.isVisible("FinishPopup"));
    EXPECT_EQ(textureOf(driver, "ListPhoto_0"), "photo_2_1");
    EXPECT_EQ(textureOf(driver, "ListPhoto_2"), "photo_6_2");
    EXPECT_EQ(textureOf(driver, "ListText_3"), "note_1_0");
    driver.wait(5.5f);
    EXPECT_FALSE(driver.isVisible("FinishPopup"));

    // An item opens; a second tap within a second reaches nothing; later any tap closes it.
    const Ref<ListPopup_m220002019> list = driver.get<ListPopup_m220002019>("ListPopup");
    driver.tap("ListItem_1");
    EXPECT_EQ(list->selected_num, 1);
    driver.tapUnusable("ListItem_2");
    EXPECT_EQ(list->selected_num, 1);
    driver.wait(0.6f);
    EXPECT_GT(driver.find("ListItem_1")->localScale().x, 1.1f);
    // The note grown to be read keeps clear of the hint below the notes, whose top it covered.
    Sight::lookAgain();
    EXPECT_FALSE(Sight::screenArea(*driver.find("ListItem_1"))->overlaps(*Sight::screenArea(*driver.find("ListHand"))));
    driver.wait(0.6f);
    driver.tap("ListItem_2");
    EXPECT_EQ(list->selected_num, -1);
    driver.wait(0.5f);
    EXPECT_NEAR(driver.find("ListItem_1")->localScale().x, 1, 0.01f);

    // Travelling again starts from the guide with nothing chosen and the globe back in place.
    driver.tap("다시 여행하기");
    EXPECT_FALSE(driver.isVisible("ListPopup"));
    EXPECT_TRUE(driver.isVisible("Earth"));
    EXPECT_FALSE(driver.isVisible("City_1"));
    EXPECT_TRUE(journey(driver)->explore_cities.empty());
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("StartGuideGroup"));
    EXPECT_EQ(driver.get<Animator>("Mark_1")->state(0).name, "Idle");

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M220002019, ThePinchEnlargesThePhotoAndTheZoomButtonsStepThePlace) {
    Driver driver;
    toTheTurnableGlobe(driver);

    // The globe zooms in once and out once; the buttons wait for the animation.
    driver.tap("Btn_ZoomIn");
    EXPECT_EQ(journey(driver)->zoom, 1);
    EXPECT_FALSE(driver.get<Selectable>("Btn_ZoomOut")->interactable);
    driver.wait(0.7f);
    EXPECT_GT(driver.find("EarthZoom")->localScale().x, 1.2f);
    driver.tap("Btn_ZoomIn");
    EXPECT_EQ(journey(driver)->zoom, 1);
    driver.tap("Btn_ZoomOut");
    driver.wait(0.7f);
    EXPECT_NEAR(driver.find("EarthZoom")->localScale().x, 1, 0.01f);

    setOff(driver, {8, 2, 0, 3});
    // A tap on the plane during its first approach opens the map at once.
    driver.until("PlaneModel", 10);
    driver.tap("PlaneModel");
    EXPECT_TRUE(driver.isVisible("PopupMap_8"));
    driver.until("Btn_TakeCamera", 20);
    EXPECT_TRUE(driver.isVisible("City_8"));

    // At a place the zoom has three steps.
    driver.tap("Btn_ZoomOut");
    driver.wait(0.5f);
    EXPECT_NEAR(driver.find("CityZoom")->localScale().x, 0.75f, 0.01f);
    driver.tap("Btn_ZoomOut");
    EXPECT_EQ(journey(driver)->zoom, -1);
    driver.tap("Btn_ZoomIn");
    driver.tap("Btn_ZoomIn");
    driver.wait(0.5f);
    EXPECT_NEAR(driver.find("CityZoom")->localScale().x, 1.35f, 0.01f);

    driver.tap("Btn_TakeCamera");
    driver.tap("Spot_8_0");
    driver.pinch(1.6f);
    driver.wait(0.4f);
    EXPECT_GT(driver.find("PictureImage")->localScale().x, 1.25f);
    driver.pinch(1.6f);  // spreading again changes nothing
    driver.wait(0.4f);
    EXPECT_GT(driver.find("PictureImage")->localScale().x, 1.25f);
    driver.pinch(0.6f);
    driver.wait(0.4f);
    EXPECT_NEAR(driver.find("PictureImage")->localScale().x, 1, 0.01f);
    driver.tap("Btn_PictureClose");

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M220002019, APlaceCardsGlobeFindsThePlaceByItsPin) {
    Driver driver;
    driver.launch("m220002019");
    driver.tap("장소 카드 탐험");
    EXPECT_TRUE(driver.isVisible("CardHint"));
    Log::record();
    driver.marker("Paris");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("CardHint"));
    EXPECT_TRUE(driver.isVisible("CardGlobe_0"));
    EXPECT_TRUE(driver.isVisible("CardGlobeHand"));

    // Two wrong pins a second apart: the hint stays three seconds after the second.
    driver.tap("CardPin_Paris_1");
    EXPECT_TRUE(driver.isVisible("CardWrong_0"));
    driver.wait(1);
    driver.tap("CardPin_Paris_2");
    driver.wait(2.5f);
    EXPECT_TRUE(driver.isVisible("CardWrong_0"));
    driver.wait(0.7f);
    EXPECT_FALSE(driver.isVisible("CardWrong_0"));

    // A wrong pin and then the right one: the hint goes at once and stays away; the pin blinks.
    driver.tap("CardPin_Paris_3");
    driver.tap("CardPin_Paris_0");
    EXPECT_FALSE(driver.isVisible("CardWrong_0"));
    EXPECT_TRUE(driver.isVisible("CardName_0"));
    const int clicks = Log::count("Click~~~~~"), wrongs = Log::count("! 아님 !");
    driver.tap("CardPin_Paris_1");
    EXPECT_EQ(Log::count("Click~~~~~"), clicks + 1);
    EXPECT_EQ(Log::count("! 아님 !"), wrongs);
    bool blinked = false;
    for (int frame = 0; frame < 80 && !blinked; ++frame) {
        driver.wait(0.02f);
        blinked = !driver.find("CardPinGlow_0")->active();
    }
    EXPECT_TRUE(blinked);
    driver.wait(3.5f);
    EXPECT_FALSE(driver.isVisible("CardWrong_0"));

    // The second tap on the right pin brings up the place, its two-page guide and its photos.
    driver.tap("CardPin_Paris_0");
    EXPECT_FALSE(driver.isVisible("CardGlobe_0"));
    EXPECT_TRUE(driver.isVisible("CardCity_0"));
    driver.until("Btn_Photo", 5);
    EXPECT_EQ(textureOf(driver, "BottomGuide1"), "guide_2_0");
    EXPECT_TRUE(driver.isVisible("Btn_GuideRight"));
    driver.tap("Btn_GuideRight");
    EXPECT_TRUE(driver.isVisible("BottomGuide2"));
    EXPECT_FALSE(driver.isVisible("BottomGuide1"));
    driver.tap("Btn_GuideLeft");
    EXPECT_TRUE(driver.isVisible("BottomGuide1"));
    driver.tap("사진 보기");
    EXPECT_EQ(textureOf(driver, "PhotoImage"), "photo_2_0");
    driver.tap("Btn_PhotoRight");
    driver.tap("Btn_PhotoRight");
    EXPECT_EQ(textureOf(driver, "PhotoImage"), "photo_2_2");
    EXPECT_FALSE(driver.isVisible("Btn_PhotoRight"));
    driver.tap("Btn_PhotoLeft");
    EXPECT_EQ(textureOf(driver, "PhotoImage"), "photo_2_1");
    // The arrows stand at the photo's sides, not over the middle of the picture.
    const auto photo = UiRect::of(*driver.find("PhotoImage")).worldCorners();
    EXPECT_LT(UiRect::of(*driver.find("Btn_PhotoLeft")).worldCorners()[2].x, photo[0].x);
    EXPECT_GT(UiRect::of(*driver.find("Btn_PhotoRight")).worldCorners()[0].x, photo[2].x);

    // Another card starts its own globe again; Sydney lies behind, so the pupil turns it first.
    driver.marker("-");
    driver.marker("Australia");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("PhotoPopup"));
    EXPECT_FALSE(driver.isVisible("Btn_Photo"));
    EXPECT_TRUE(driver.isVisible("CardGlobe_2"));
    for (int turn = 0; turn < 8; ++turn) {
        if (driver.find("CardPin_Australia_0")->position().z < driver.find("CardGlobe_2")->position().z - 0.2f) break;
        driver.stroke("CardGlobeArea_2", {Vec2(120, 0), Vec2(120, 0)});
    }
    EXPECT_LT(driver.find("CardPin_Australia_0")->position().z, driver.find("CardGlobe_2")->position().z - 0.2f);
    driver.tap("CardPin_Australia_0");
    driver.tap("CardPin_Australia_0");
    driver.until("Btn_Photo", 5);
    EXPECT_FALSE(driver.isVisible("Btn_GuideRight")) << "Sydney's guide has one page";
    driver.tap("사진 보기");
    EXPECT_EQ(textureOf(driver, "PhotoImage"), "photo_4_0");
    EXPECT_FALSE(driver.isVisible("Btn_PhotoLeft"));
    // The photos' close button does not lie on the place's guide, which comes back with their closing.
    EXPECT_FALSE(driver.isVisible("BottomGuidePanel"));
    driver.tap("닫기");
    EXPECT_FALSE(driver.isVisible("PhotoPopup"));
    EXPECT_TRUE(driver.isVisible("BottomGuide1"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The task at the top, to find the card's place on its globe, goes once the place comes up and comes back with the
// next card's globe, where it stayed over the place and its guide, asking for a globe that was no longer there.
TEST(M220002019, ThePlaceCardsTaskGoesOnceThePlaceIsFound) {
    Driver driver;
    driver.launch("m220002019");
    driver.tap("장소 카드 탐험");
    driver.marker("Paris");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("CardTask"));
    driver.tap("CardPin_Paris_0");
    driver.tap("CardPin_Paris_0");
    driver.until("Btn_Photo", 5);
    EXPECT_FALSE(driver.isVisible("CardTask"));
    driver.marker("-");
    driver.marker("Italy");
    driver.wait(0.5f);
    EXPECT_TRUE(driver.isVisible("CardGlobe_1"));
    EXPECT_TRUE(driver.isVisible("CardTask"));
}

// Each place's name stands over its landmark, its plate clear of the model, on the place cards and on the journey:
// the plates lay across the upper part of the landmarks, over the Eiffel tower's top deck and the colosseum's far rim.
TEST(M220002019, APlacesNameStandsAboveItsLandmark) {
    // The share of the plate's pixels that the model paints, seen with the name taken away.
    const auto modelUnderThePlate = [](Driver& driver, const String& model, const String& label) {
        const std::optional<Rect> plate = Sight::screenArea(*driver.find(label + "/Plate"));
        EXPECT_TRUE(plate) << label;
        if (!plate) return 1.f;
        driver.find(label)->setActive(false);
        driver.step();
        const Bitmap withModel = Display::screenshot();
        driver.find(model)->setActive(false);
        driver.step();
        const Bitmap without = Display::screenshot();
        driver.find(model)->setActive(true);
        driver.find(label)->setActive(true);
        int painted = 0, all = 0;
        for (int y = int(plate->y); y < int(plate->y + plate->height); ++y) {
            for (int x = int(plate->x); x < int(plate->x + plate->width); ++x, ++all) {
                const Color a = withModel.pixel(x, y), b = without.pixel(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f) ++painted;
            }
        }
        return float(painted) / float(std::max(all, 1));
    };
    {
        Driver driver;
        driver.launch("m220002019");
        driver.tap("장소 카드 탐험");
        const char* cards[] = {"Paris", "Italy", "Australia"};
        for (int index = 0; index < 3; ++index) {
            driver.marker("-");
            driver.marker(cards[index]);
            driver.wait(0.5f);
            const String pin = formatText("CardPin_{0}_0", cards[index]);
            const String globe = formatText("CardGlobe_{0}", index);
            for (int turn = 0; turn < 8; ++turn) {
                if (driver.find(pin)->position().z < driver.find(globe)->position().z - 0.2f) break;
                driver.stroke(formatText("CardGlobeArea_{0}", index), {Vec2(120, 0), Vec2(120, 0)});
            }
            driver.tap(pin);
            driver.tap(pin);
            driver.until("Btn_Photo", 5);
            EXPECT_LT(modelUnderThePlate(driver, formatText("CardCityModel_{0}", index),
                                         formatText("CardCityLabel_{0}", index)),
                      0.02f)
                << cards[index];
        }
    }
    Driver driver;
    toTheTurnableGlobe(driver);
    setOff(driver, {2, 1, 5, 6});
    driver.until("City_2", 40);
    driver.until("Btn_TakeCamera", 10);
    EXPECT_LT(modelUnderThePlate(driver, "CityModel_2", "CityName_2"), 0.02f) << "on the journey";
}

// On a small tablet the globe's word on a wrong pin and the place's name on the right one read on the card laid before
// the camera, where their letters stood 10 pixels high.
TEST(M220002019, APlaceCardsGlobeWordsReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    driver.checksScreen = Driver::ScreenChecks::Always;
    driver.launch("m220002019");
    driver.tap("장소 카드 탐험");
    driver.marker("Paris");
    driver.wait(0.5f);
    driver.tap("CardPin_Paris_1");
    EXPECT_TRUE(driver.isVisible("CardWrong_0"));
    driver.wait(4);
    driver.tap("CardPin_Paris_0");
    EXPECT_TRUE(driver.isVisible("CardName_0"));
    driver.wait(0.5f);
}

// With the globe card lying beside a place card, both laid farther off, the place card's words still read: the wrong
// pin's hint, the found place's line and the place's name stood 7 to 11 pixels high.
TEST(M220002019, APlaceCardsWordsReadBesideTheGlobeCard) {
    for (const auto [width, height] : {std::pair(1280, 720), std::pair(1024, 600)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksLetterSizes = true;
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("m220002019");
        driver.tap("장소 카드 탐험");
        driver.marker("Italy");
        driver.marker("Globe");
        driver.wait(0.5f);
        driver.tap("CardPin_Italy_1");
        EXPECT_TRUE(driver.isVisible("CardWrong_1"));
        driver.wait(4);
        driver.tap("CardPin_Italy_0");
        EXPECT_TRUE(driver.isVisible("CardName_1"));
        driver.wait(0.5f);
        driver.tap("CardPin_Italy_0");
        driver.until("Btn_Photo", 5);
        EXPECT_TRUE(driver.isVisible("CardCityLabel_1"));
    }
}

// Rio's landmark on the journey is the statue with its arms spread: across its arms it stands over twice as wide as
// across its robe at its middle, where a stone head from another land stood for it, as wide there as anywhere.
TEST(M220002019, RiosLandmarkIsTheStatueWithItsArmsSpread) {
    Driver driver;
    toTheFirstCamera(driver, {3, 2, 1, 5});
    const List<int> widths = widthsOf(paintOf(driver, "CityModel_3"));
    ASSERT_GT(widths.size(), 30);
    int widestRow = 0;
    for (int row = 0; row < widths.size(); ++row) {
        if (widths[row] > widths[widestRow]) widestRow = row;
    }
    const int widest = widths[widestRow];
    EXPECT_LT(widestRow, widths.size() / 3) << "the arms, in its upper third";
    EXPECT_GT(widest, 2 * widths[widths.size() / 2]) << "the arms, over the robe";
}

// Paris stands as its iron tower, in the dark bronze of its paint, on four legs with an arch between them, clear of its
// spots' names, and so do the photo of 에펠탑 and Paris's marker card, where a red and white tower of another city
// stood for it.
TEST(M220002019, ParisLandmarkIsTheIronTowerOnItsFourLegs) {
    Driver driver;
    toTheFirstCamera(driver, {2, 1, 5, 6});
    onTheJourneysScreens(driver, 2, [](const List<Painted>& painted, const String& where) {
        expectATowerOnItsLegs(widthsOf(painted), "the model at " + where);
    });
    const List<Painted> painted = paintOf(driver, "CityModel_2", {"CityName_2"});
    Color mean(0, 0, 0);
    int left = 1 << 20, right = 0, foot = 0;
    for (const Painted& pixel : painted) {
        mean = Color(mean.r + pixel.color.r, mean.g + pixel.color.g, mean.b + pixel.color.b);
        left = std::min(left, pixel.x), right = std::max(right, pixel.x), foot = std::max(foot, pixel.y);
    }
    const float count = float(std::max(1, painted.size()));
    mean = Color(mean.r / count, mean.g / count, mean.b / count);
    EXPECT_LT(mean.r + mean.g + mean.b, 1.4f) << "dark";
    EXPECT_GT(mean.r, mean.b + 0.05f) << "bronze";
    EXPECT_GT(mean.g, mean.r * 0.6f) << "bronze, not red: " << mean.r << " " << mean.g << " " << mean.b;
    // Just over its feet the arch leaves the middle open between the legs.
    const int middle = (left + right) / 2, overTheFeet = foot - 4;
    bool open = true;
    for (const Painted& pixel : painted) open = open && !(pixel.y == overTheFeet && std::abs(pixel.x - middle) <= 2);
    EXPECT_TRUE(open) << "the arch between the legs";

    const Shared<Texture> photo = Assets::find<Texture>("photo_2_0");
    const List<Painted> iron = inkOf(photo, Color::bytes(0x5b, 0x45, 0x31));
    EXPECT_GT(iron.size(), 3000) << "the photo's tower";
    expectATowerOnItsLegs(widthsOf(iron), "the photo");
    const MarkerDesign card = MarkerLibrary::find("m220002019", "Paris");
    EXPECT_TRUE(card.emoji.empty() && !card.file.empty()) << "Paris's marker card is no drawing";
}

// Seoul stands as the palace's throne hall, red columns under a grey tiled roof, clear of the names of the spots
// around it on every screen, and so does the photo of 경복궁, where a castle of another land stood for it.
TEST(M220002019, SeoulsLandmarkIsThePalaceHallClearOfItsSpotsNames) {
    Driver driver;
    toTheFirstCamera(driver, {6, 2, 1, 5});
    const auto isRed = [](Color c) { return c.r > 0.5f && c.g < 0.3f && c.b < 0.3f; };
    const auto isTile = [](Color c) {
        return c.r + c.g + c.b < 1.1f && std::abs(c.r - c.b) < 0.1f && std::abs(c.g - c.b) < 0.1f;
    };
    onTheJourneysScreens(driver, 6, [&](const List<Painted>& painted, const String& where) {
        int red = 0, tiles = 0, redTop = 1 << 20, tileTop = 1 << 20;
        for (const Painted& pixel : painted) {
            if (isRed(pixel.color)) ++red, redTop = std::min(redTop, pixel.y);
            if (isTile(pixel.color)) ++tiles, tileTop = std::min(tileTop, pixel.y);
        }
        EXPECT_GT(red, 40) << "the columns, " << where;
        EXPECT_GT(tiles, 10 * red / 4) << "the roof, " << where;
        EXPECT_LT(tileTop, redTop) << "the roof over the columns, " << where;
    });

    const Shared<Texture> photo = Assets::find<Texture>("photo_6_0");
    const List<Painted> columns = inkOf(photo, Color::bytes(0xc0, 0x35, 0x2b));
    const List<Painted> roof = inkOf(photo, Color::bytes(0x44, 0x49, 0x50));
    ASSERT_GT(columns.size(), 1000) << "the photo's columns";
    ASSERT_GT(roof.size(), 4000) << "the photo's roof";
    EXPECT_LT(roof[0].y, columns[0].y) << "the photo's roof over its columns";
    int roofLeft = 1 << 20, roofRight = 0, columnsLeft = 1 << 20, columnsRight = 0;
    for (const Painted& pixel : roof) roofLeft = std::min(roofLeft, pixel.x), roofRight = std::max(roofRight, pixel.x);
    for (const Painted& pixel : columns)
        columnsLeft = std::min(columnsLeft, pixel.x), columnsRight = std::max(columnsRight, pixel.x);
    EXPECT_GT(roofRight - roofLeft, (columnsRight - columnsLeft) * 13 / 10) << "the photo's eaves over the columns";
}

// Beside the wide landmarks, the Colosseum, Singapore's statue over its bay and Cape Town's long mountain, the names of
// the camera spots lean away from the landmark, which paints nothing under them, also once the pupil has turned the
// place a quarter round; before they stood on their stems over the landmark's lower corners.
TEST(M220002019, TheSpotsNamesStandBesideTheWideLandmarks) {
    for (const int place : {1, 7, 8}) {
        SCOPED_TRACE(formatText("place {0}", place));
        Driver driver;
        driver.checksLetterSizes = true;
        toTheFirstCamera(driver, {place, 5, 2, 6});
        driver.wait(1);
        {
            SCOPED_TRACE("at rest");
            onTheJourneysScreens(driver, place, [](const List<Painted>&, const String&) {});
        }
        driver.stroke("CityArea", {Vec2(-150, 0), Vec2(-150, 0)});
        driver.wait(1);
        onTheJourneysScreens(driver, place, [](const List<Painted>&, const String&) {});
    }
}

// A place button without its animation never reports the animation's end, so the choice is finished at once rather
// than leaving every button off.
TEST(M220002019, APlaceButtonWithoutItsAnimationLeavesTheButtonsOn) {
    Driver driver;
    driver.scene("- Nothing: {}\n");
    const Ref<Manager2_m220002019> manager = Node::create("Journey")->add<Manager2_m220002019>();
    const Ref<Collider> pin = Node::create("Pin")->add<Collider>();
    manager->GlobeCountryButtons = {pin};
    manager->MaxExploreNum = 1;
    driver.step();
    manager->ClickMark(0);
    EXPECT_TRUE(pin->enabled());
    EXPECT_EQ(manager->explore_cities, List<int>{0});
    manager->ClickMark(0);
    EXPECT_TRUE(pin->enabled());
    EXPECT_TRUE(manager->explore_cities.empty());
}

// The guide waits for the globe card, so that it never covers the hint that asks for the card; the card lost and found
// again goes on with the guide where it was.
TEST(M220002019, TheJourneysGuideWaitsForTheGlobeCard) {
    Driver driver;
    driver.launch("m220002019");
    driver.tap("지구본 세계 여행");
    driver.wait(4);
    EXPECT_TRUE(driver.isVisible("GlobeHint"));
    EXPECT_FALSE(driver.isVisible("StartGuideGroup"));
    driver.marker("Globe");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("GlobeHint"));
    EXPECT_EQ(textureOf(driver, "StartGuideImage"), "guide_0");
    driver.wait(7);
    EXPECT_EQ(textureOf(driver, "StartGuideImage"), "guide_1");
    driver.marker("-");
    driver.wait(0.5f);
    driver.marker("Globe");
    driver.wait(0.5f);
    EXPECT_EQ(textureOf(driver, "StartGuideImage"), "guide_1");  // not begun again
    driver.wait(7);
    EXPECT_FALSE(driver.isVisible("StartGuideGroup"));
    EXPECT_TRUE(driver.isVisible("GlobeHand"));
}

// On a small tablet the names of the places on the turning globe, and the city's name and its sights on the way, read
// where the globe shows them, where they stood 7 to 11 pixels high; as a place turns away behind the globe, where its
// name comes to under 12 pixels, the name gives way.
TEST(M220002019, TheGlobesAndTheCitysNamesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.checksLetterSizes = true;
    toTheTurnableGlobe(driver);
    setOff(driver, {2, 1, 5, 6});
    driver.wait(8.7f);
    visit(driver, 2, 1);
}

// As the pupil turns the globe, the name of a place whose pin has turned away behind the globe gives way, on a phone
// and on large screens alike: on a wide phone and a large tablet such names stayed, peeking out beside the globe.
TEST(M220002019, TheNamesOfPlacesBehindTheGlobeGiveWayOnEveryScreen) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(2160, 1080), std::pair(2048, 1536)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        toTheTurnableGlobe(driver);
        int behind = 0;
        for (const Vec2 swipe : {Vec2(160, 0), Vec2(160, 0), Vec2(160, 0), Vec2(0, 120), Vec2(-200, 0)}) {
            driver.stroke("GlobeArea", {swipe});
            driver.wait(1);
            const Vec3 eye = Camera::main()->node().position();
            const Ref<Collider> globe = driver.get<Collider>("GlobeArea");
            const Vec3 middle = globe->node().position();
            const float radius = globe->radius * globe->node().worldScale().x;
            for (int place = 0; place < 9; ++place) {
                // Whether the globe lies between the eye and the dot at the foot of the name.
                const Vec3 foot = driver.find(at("MarkName_{0}", place))->position();
                const Vec3 way = (foot - eye).normalized();
                const float along = dot(middle - eye, way);
                const bool hidden =
                    along > 0 && along < (foot - eye).length() && (eye + way * along - middle).length() < radius;
                if (!hidden) continue;
                ++behind;
                EXPECT_FALSE(driver.isVisible(at("MarkName_{0}/Plate/Text", place)))
                    << "place " << place << " after swiping by " << swipe.x << ", " << swipe.y;
            }
        }
        EXPECT_GT(behind, 5);
    }
}

// A name that shows stands whole over the globe: at the first view Rio's and Cape Town's, whose pins lie near the rim,
// reached in behind it, and the globe hid the end of each name's words.
TEST(M220002019, NoNameThatShowsLiesBehindTheGlobesRim) {
    Driver driver;
    toTheTurnableGlobe(driver);
    int seen = 0;
    for (const Vec2 swipe : {Vec2(0, 0), Vec2(60, 0), Vec2(-120, 0), Vec2(0, 60)}) {
        if (swipe != Vec2(0, 0)) driver.stroke("GlobeArea", {swipe});
        driver.wait(1);
        Sight::lookAgain();
        const Bitmap shot = Display::screenshot();
        for (int place = 0; place < 9; ++place) {
            const String words = at("MarkName_{0}/Plate/Text", place);
            if (!driver.isVisible(words)) continue;
            ++seen;
            // The globe's blue among the words, past the flag at their start.
            const Rect area = *Sight::screenArea(*driver.find(words));
            int blue = 0, all = 0;
            for (int y = int(area.y); y < int(area.max().y); ++y) {
                for (int x = int(area.x + area.width * 0.2f); x < int(area.max().x); ++x, ++all) {
                    const Color pixel = shot.pixel(x, y);
                    blue += pixel.b - pixel.r > 0.25f;
                }
            }
            EXPECT_LT(blue, all / 20) << driver.text(words) << " after swiping by " << swipe.x << ", " << swipe.y;
        }
    }
    EXPECT_GT(seen, 12);
}

// Paris and Rome lie close on the globe: however the pupil turns it, across or up and down, their names stand apart on
// the screen wherever both show, where at some turns Paris's came to lie on Rome's.
TEST(M220002019, ParisAndRomeKeepTheirNamesApartAtEveryTurn) {
    Driver driver;
    toTheTurnableGlobe(driver);
    int seenBoth = 0;
    for (const Vec2 swipe : {Vec2(40, 0), Vec2(40, 0), Vec2(40, 0), Vec2(40, 0), Vec2(0, 40), Vec2(-40, 0),
                             Vec2(-40, 0), Vec2(0, -80), Vec2(-40, 0), Vec2(-40, 0), Vec2(0, 80), Vec2(0, 40)}) {
        driver.stroke("GlobeArea", {swipe});
        driver.wait(0.5f);
        if (!driver.isVisible("MarkName_2/Plate/Text") || !driver.isVisible("MarkName_1/Plate/Text")) continue;
        const auto paris = Sight::screenArea(*driver.find("MarkName_2/Plate/Text"));
        const auto rome = Sight::screenArea(*driver.find("MarkName_1/Plate/Text"));
        ++seenBoth;
        EXPECT_FALSE(paris->overlaps(*rome))
            << "after " << seenBoth << " turns, swiped by " << swipe.x << ", " << swipe.y;
    }
    EXPECT_GT(seenBoth, 3);
}

// As the globe first shows, Rome's name stands at its pin, clear of Dubai's beside it, where Rome's leaned right and
// its plate lay over the flag and the first letter of Dubai's name.
TEST(M220002019, RomesNameStandsClearOfDubaisAsTheGlobeFirstShows) {
    Driver driver;
    toTheTurnableGlobe(driver);
    onEachScreen(driver, [&](const String& screen) {
        ASSERT_TRUE(driver.isVisible("MarkName_1/Plate/Text") && driver.isVisible("MarkName_5/Plate/Text")) << screen;
        const auto rome = Sight::screenArea(*driver.find("MarkName_1/Plate"));
        const auto dubai = Sight::screenArea(*driver.find("MarkName_5/Plate/Text"));
        EXPECT_FALSE(rome->overlaps(*dubai)) << screen;
    });
}

// Each name on the turning globe points with the dot at its stem's foot to its place's pin, the dot on the pin's head,
// on every screen and as the pupil turns the globe, where the dots stood off the pins, beside them or over the sea,
// Dubai's some 50 pixels away.
TEST(M220002019, EachNamesDotLiesOnItsPin) {
    Driver driver;
    toTheTurnableGlobe(driver);
    int seen = 0;
    const auto expectDotsOnPins = [&](const String& where) {
        for (int place = 0; place < Manager2_m220002019::placeCount; ++place) {
            const String dot = formatText("MarkName_{0}/Dot", place), pin = formatText("MarkHead_{0}", place);
            if (!driver.isVisible(formatText("MarkName_{0}/Plate/Text", place)) || !driver.isVisible(pin)) continue;
            ++seen;
            EXPECT_TRUE(Sight::screenArea(*driver.find(dot))->overlaps(*Sight::screenArea(*driver.find(pin))))
                << "place " << place << ", " << where;
        }
    };
    onEachScreen(driver, expectDotsOnPins);
    for (const Vec2 swipe : {Vec2(60, 0), Vec2(60, 0), Vec2(0, 40), Vec2(-60, 0), Vec2(0, -80)}) {
        driver.stroke("GlobeArea", {swipe});
        driver.wait(0.5f);
        expectDotsOnPins(formatText("swiped by {0}, {1}", swipe.x, swipe.y));
    }
    EXPECT_GT(seen, 20);
}

// However the pupil turns the globe, across and up and down, no two names of places lie on each other, on a phone and
// on large screens: where two places come close on the screen the farther name gives way, where at some turns Dubai's
// lay on Rome's and Seoul's on Singapore's.
TEST(M220002019, NoTwoNamesOfPlacesMeetAtAnyTurn) {
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(2160, 1080), std::pair(2048, 1536)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        toTheTurnableGlobe(driver);
        int seenTogether = 0, turns = 0;
        for (const Vec2 swipe : {Vec2(0, 0), Vec2(0, 60), Vec2(0, -120), Vec2(0, 60), Vec2(0, 30)}) {
            if (swipe != Vec2(0, 0)) driver.stroke("GlobeArea", {swipe});
            for (int across = 0; across < 14; ++across, ++turns) {
                driver.stroke("GlobeArea", {Vec2(60, 0)});
                driver.wait(0.5f);
                // Each shown name: its place, its plate, its words.
                std::vector<std::tuple<int, Rect, Rect>> names;
                for (int place = 0; place < 9; ++place) {
                    const String plate = at("MarkName_{0}/Plate", place), words = plate + "/Text";
                    if (!driver.isVisible(words)) continue;
                    names.emplace_back(place, *Sight::screenArea(*driver.find(plate)),
                                       *Sight::screenArea(*driver.find(words)));
                }
                for (size_t a = 0; a < names.size(); ++a) {
                    for (size_t b = a + 1; b < names.size(); ++b) {
                        const auto& [first, firstPlate, firstWords] = names[a];
                        const auto& [second, secondPlate, secondWords] = names[b];
                        ++seenTogether;
                        EXPECT_FALSE(firstPlate.overlaps(secondWords) || secondPlate.overlaps(firstWords))
                            << "places " << first << " and " << second << " after " << turns << " turns";
                    }
                }
            }
        }
        EXPECT_GT(seenTogether, 100);
    }
}

// Every sight the camera spots are named for has a photo of its own, at its place and on the whole journey: the
// landmark's picture stood for all three sights of a place, a tower over the name "센강" and a mountain over "펭귄
// 해변", and Paris's tower stood again for Seoul's, one bridge for Sydney's and the Han river.
TEST(M220002019, EachPhotoShowsItsOwnSight) {
    Driver driver;
    driver.launch("m220002019");
    List<Shared<Texture>> photos;
    for (int place = 0; place < Manager2_m220002019::placeCount; ++place) {
        for (int index = 0; index < 3; ++index)
            photos.add(Assets::find<Texture>(formatText("photo_{0}_{1}", place, index)));
    }
    expectPhotosOfTheirOwn(-1, photos);
}

}  // namespace vq::app::m220002019

namespace vq::app::m220002019 {

namespace {

/// The rows of the paint, from its top, and the topmost painted row of each of its columns.
struct Outline {
    int left = 1 << 20, right = -1, top = 1 << 20, foot = -1;
    std::map<int, int> topOf;
    int width() const { return right - left + 1; }
    int height() const { return foot - top + 1; }
};

Outline outlineOf(const List<Painted>& painted) {
    Outline outline;
    for (const Painted& pixel : painted) {
        outline.left = std::min(outline.left, pixel.x), outline.right = std::max(outline.right, pixel.x);
        outline.top = std::min(outline.top, pixel.y), outline.foot = std::max(outline.foot, pixel.y);
        const auto [at, added] = outline.topOf.emplace(pixel.x, pixel.y);
        if (!added) at->second = std::min(at->second, pixel.y);
    }
    return outline;
}

float shareOf(const List<Painted>& painted, const std::function<bool(Color)>& kind) {
    int count = 0;
    for (const Painted& pixel : painted) count += kind(pixel.color);
    return float(count) / float(std::max(1, painted.size()));
}

bool isPale(Color c) { return c.r > 0.6f && c.g > 0.6f && c.b > 0.6f && std::abs(c.r - c.b) < 0.15f; }
bool isWater(Color c) { return c.b > c.r + 0.2f && c.b > 0.5f; }

/// Each picture is drawn, not an emoji's card, and paints `ink` over some of it.
void expectDrawnPhoto(const char* name, Color ink, int least) {
    const Shared<Texture> photo = Assets::find<Texture>(name);
    ASSERT_TRUE(photo) << name;
    EXPECT_EQ(photo->emoji, "") << name;
    EXPECT_GT(inkOf(photo, ink, 0.1f).size(), least) << name;
}

}  // namespace

// Sydney, Singapore, Cape Town and Dubai stand as their landmarks, on the journey (Sydney on its place card) and on
// their photos, and Australia's marker card shows the opera house, where a kangaroo, a lion of the grasslands, a snowy
// peak and a row of towers of no one city stood for them.
TEST(M220002019, SydneySingaporeCapeTownAndDubaiStandAsTheirLandmarks) {
    {
        // Dubai's tower: far taller than wide, narrowing from its foot to the spire.
        Driver driver;
        toTheFirstCamera(driver, {5, 7, 2, 1});
        const List<int> widths =
            widthsOf(paintOf(driver, "CityModel_5", {"CityName_5", "CityHand", "CardCityHand", "GlobeHand"}));
        ASSERT_GT(widths.size(), 100);
        int widest = 0;
        for (const int width : widths) widest = std::max(widest, width);
        EXPECT_GT(widths.size(), 3 * widest) << "tall";
        EXPECT_LT(widths[widths.size() / 10], widest / 4) << "the spire";
        EXPECT_LT(widths[widths.size() / 3], widest * 3 / 5) << "narrowing as it rises";
    }
    {
        // Singapore's statue: white, with the water spouting from its head high on the statue, over the bay.
        Driver driver;
        toTheFirstCamera(driver, {7, 5, 2, 1});
        const List<Painted> painted =
            paintOf(driver, "CityModel_7", {"CityName_7", "CityHand", "CardCityHand", "GlobeHand"});
        const Outline outline = outlineOf(painted);
        EXPECT_GT(shareOf(painted, isPale), 0.2f) << "a white statue";
        int highWater = 0;
        for (const Painted& pixel : painted)
            highWater += isWater(pixel.color) && pixel.y < outline.top + outline.height() / 3;
        EXPECT_GT(highWater, 40) << "the water from its mouth";
    }
    {
        // Cape Town's mountain: wider than tall, its top flat across its middle half.
        Driver driver;
        toTheFirstCamera(driver, {8, 5, 2, 1});
        const Outline outline =
            outlineOf(paintOf(driver, "CityModel_8", {"CityName_8", "CityHand", "CardCityHand", "GlobeHand"}));
        EXPECT_GT(outline.width(), 2 * outline.height()) << "a long mountain";
        int highest = 1 << 20, lowest = 0;
        for (int x = outline.left + outline.width() / 4; x <= outline.right - outline.width() / 4; ++x) {
            const auto at = outline.topOf.find(x);
            if (at == outline.topOf.end()) continue;
            highest = std::min(highest, at->second), lowest = std::max(lowest, at->second);
        }
        EXPECT_LE(lowest - highest, std::max(3, outline.height() / 12)) << "a flat top";
    }
    {
        // Sydney's opera house on Australia's place card: white shell roofs, wider than they stand high.
        Driver driver;
        driver.launch("m220002019");
        driver.tap("장소 카드 탐험");
        driver.marker("Australia");
        driver.wait(0.5f);
        for (int turn = 0; turn < 8; ++turn) {
            if (driver.find("CardPin_Australia_0")->position().z < driver.find("CardGlobe_2")->position().z - 0.2f)
                break;
            driver.stroke("CardGlobeArea_2", {Vec2(120, 0), Vec2(120, 0)});
        }
        driver.tap("CardPin_Australia_0");
        driver.tap("CardPin_Australia_0");
        driver.until("Btn_Photo", 5);
        const List<Painted> painted = paintOf(driver, "CardCityModel_2", {"CardCityLabel_2", "CardCityHand"});
        const Outline outline = outlineOf(painted);
        EXPECT_GT(outline.width(), outline.height() * 3 / 2) << "long and low";
        EXPECT_GT(shareOf(painted, isPale), 0.2f) << "white roofs";
    }
    expectDrawnPhoto("photo_5_0", Color::bytes(0x5d, 0x6e, 0x80), 600);
    expectDrawnPhoto("photo_7_0", Color::bytes(0x6f, 0xb2, 0xe4), 1500);
    expectDrawnPhoto("photo_8_0", Color::bytes(0xb5, 0xa8, 0x8f), 600);
    expectDrawnMarkerCard("m220002019", "Australia", {Color::bytes(0xe3, 0xd3, 0xad), Color::bytes(0x8c, 0xc3, 0xea)});
}

namespace {

bool isCopper(Color c) { return c.g > c.r + 0.12f && c.g > 0.45f && c.b > c.r; }
bool isStone(Color c) { return c.r > c.b + 0.15f && c.g > c.b + 0.05f && c.r > 0.45f; }

/// The screen's rectangle, its rows counted from the foot, over the points of the printed card that the target holds,
/// given in shares of the card's width from its middle, across and away from its foot.
Rect onTheCard(Driver& driver, const String& target, const List<Vec2>& points) {
    const Ref<ImageTarget> card = driver.get<ImageTarget>(target);
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (const Vec2& point : points) {
        const Vec3 world = card->node().toWorldPoint(Vec3(point.x, 0, point.y) * card->width);
        const Vec2 seen = Camera::main()->worldToScreen(world).xy();
        low = Vec2(std::min(low.x, seen.x), std::min(low.y, seen.y));
        high = Vec2(std::max(high.x, seen.x), std::max(high.y, seen.y));
    }
    return Rect::between(low, high);
}

/// On the screen, the printed card's disc in its middle with the picture on it, and the plate of its name at its foot.
List<Rect> printedOnTheCard(Driver& driver, const String& target) {
    List<Vec2> disc;
    for (int step = 0; step < 16; ++step) {
        const float angle = step * 3.14159265f / 8;
        disc.add(Vec2(0.15f * std::cos(angle), 0.02f + 0.15f * std::sin(angle)));
    }
    return {onTheCard(driver, target, disc),
            onTheCard(driver, target,
                      {Vec2(-0.28f, -0.5f), Vec2(0.28f, -0.5f), Vec2(-0.28f, -0.39f), Vec2(0.28f, -0.39f)})};
}

}  // namespace

// New York and Rome stand as their landmarks on the journey, on their photos and on Italy's marker card: the copper
// statue raising her torch over her pedestal, and the oval amphitheatre in its tiers of arches, wider than it stands
// high, where a statue's emoji and a stadium of today stood for them.
TEST(M220002019, NewYorkAndRomeStandAsTheirLandmarks) {
    {
        Driver driver;
        toTheFirstCamera(driver, {0, 1, 2, 5});
        const List<Painted> painted =
            paintOf(driver, "CityModel_0", {"CityName_0", "CityHand", "CardCityHand", "GlobeHand"});
        const Outline outline = outlineOf(painted);
        EXPECT_GT(outline.height(), 2 * outline.width()) << "a tall statue on its pedestal";
        EXPECT_GT(shareOf(painted, isCopper), 0.25f) << "copper green";
        int upperCopper = 0;
        for (const Painted& pixel : painted)
            upperCopper += isCopper(pixel.color) && pixel.y < outline.top + outline.height() / 2;
        EXPECT_GT(upperCopper, 100) << "the statue over its stone pedestal";
    }
    {
        Driver driver;
        toTheFirstCamera(driver, {1, 0, 2, 5});
        const List<Painted> painted =
            paintOf(driver, "CityModel_1", {"CityName_1", "CityHand", "CardCityHand", "GlobeHand"});
        const Outline outline = outlineOf(painted);
        EXPECT_GT(outline.width(), outline.height() * 5 / 4) << "a wide oval";
        EXPECT_GT(shareOf(painted, isStone), 0.3f) << "of stone";
        EXPECT_GT(shareOf(painted, [](Color c) { return c.r + c.g + c.b < 1.2f && c.r > c.b; }), 0.04f)
            << "its dark arches";
    }
    expectDrawnPhoto("photo_0_0", Color::bytes(0x5f, 0xa0, 0x8c), 1500);
    expectDrawnPhoto("photo_1_0", Color::bytes(0x6e, 0x5b, 0x3e), 800);
    expectDrawnMarkerCard("m220002019", "Italy", {Color::bytes(0xd9, 0xc4, 0x9a), Color::bytes(0x6e, 0x5b, 0x3e)});
}

// The Globe marker's card and the catalogue's card draw the globe on its stand, its lands green on the blue sea as the
// lesson's globes show them, where an emoji of the Earth stood for it.
TEST(M220002019, TheGlobeCardAndTheCataloguesCardDrawTheGlobe) {
    Driver driver;
    driver.launch("m220002019");
    expectDrawnMarkerCard("m220002019", "Globe", {Color::bytes(0x3f, 0x86, 0xc9), Color::bytes(0x5a, 0x9e, 0x4b)});
    const Shared<Texture> thumbnail = drawnThumbnail("Thumbnail/SO/m220002019");
    EXPECT_GT(inkOf(thumbnail, Color::bytes(0x5a, 0x9e, 0x4b), 0.1f).size(), 600) << "the lands";
    EXPECT_GT(inkOf(thumbnail, Color::bytes(0x3f, 0x86, 0xc9), 0.1f).size(), 1500) << "the sea";
}

// The camera spots round each place and the hands that show where to swipe are models of a camera and of a pointing
// hand, where emoji stood for them; on the journey the three spots and their names lie clear of the Globe card's
// printed globe and name, from a small tablet to a wide phone, where 개선문's stood on them.
TEST(M220002019, TheCameraSpotsAndTheHandsAreModelsClearOfTheGlobeCard) {
    Driver driver;
    toTheFirstCamera(driver, {2, 1, 5, 6});
    const auto expectAModel = [&](const String& name, const char* model) {
        const Ref<SkinnedMeshRenderer> look = driver.get<SkinnedMeshRenderer>(name);
        ASSERT_TRUE(look->model()) << name;
        EXPECT_EQ(look->model()->name(), model) << name;
        EXPECT_EQ(look->model()->emoji, "") << name;
    };
    for (int place = 0; place < Manager2_m220002019::placeCount; ++place) {
        for (int index = 0; index < 3; ++index)
            expectAModel(formatText("SpotIcon_{0}_{1}", place, index), "camera_spot");
    }
    for (const char* hand : {"CardGlobeHandModel", "CardCityHandModel", "GlobeHandModel", "CityHandModel"})
        expectAModel(hand, "pointing_hand");
    for (const auto [width, height] :
         {std::pair(1280, 720), std::pair(1024, 768), std::pair(1024, 600), std::pair(2160, 1080)}) {
        const ScreenSize screen(width, height);
        driver.step();
        Sight::lookAgain();
        const List<Rect> printed = printedOnTheCard(driver, "Globe");
        for (int index = 0; index < 3; ++index) {
            for (const String& part :
                 {formatText("SpotIcon_2_{0}", index), formatText("SpotName_2_{0}/Plate", index)}) {
                const std::optional<Rect> shown = Sight::screenArea(*driver.find(part));
                ASSERT_TRUE(shown) << part;
                EXPECT_FALSE(shown->overlaps(printed[0]))
                    << part << " lies on the card's globe, " << width << " x " << height;
                EXPECT_FALSE(shown->overlaps(printed[1]))
                    << part << " lies on the card's name, " << width << " x " << height;
            }
        }
    }
}

// Every place's map on arrival and every photo of its sights are drawings of their own, the map of the land with the
// pin on the city and its flag at the corner, where folded maps, flags and emoji of no one place stood for them; the
// first map shows as the journey arrives.
TEST(M220002019, EveryMapAndPhotoOfThePlacesIsDrawn) {
    Driver driver;
    toTheTurnableGlobe(driver);
    for (int place = 0; place < Manager2_m220002019::placeCount; ++place) {
        List<String> names = {at("map_{0}", place)};
        for (int index = 0; index < 3; ++index) names.add(formatText("photo_{0}_{1}", place, index));
        for (const String& name : names) {
            const Shared<Texture> picture = Assets::find<Texture>(name);
            ASSERT_TRUE(picture) << name;
            EXPECT_EQ(picture->emoji, "") << name;
            EXPECT_GE(picture->draw.size(), 5) << name;
        }
        // The pin on the city, in its red.
        EXPECT_GT(inkOf(Assets::find<Texture>(at("map_{0}", place)), Color::bytes(0xe0, 0x31, 0x31), 0.1f).size(), 300)
            << place;
    }
    setOff(driver, {0, 1, 2, 5});
    driver.until("PopupMap_0", 30);
    EXPECT_EQ(textureOf(driver, "PopupMap_0"), "map_0");
    EXPECT_EQ(driver.get<RawImage>("PopupMap_0")->texture->emoji, "");
}

}  // namespace vq::app::m220002019
