#pragma once

#include <gtest/gtest.h>

#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

/// The paths that every viewer lesson offers.
namespace vq::app::model_viewer {

inline Ref<Node> shownModel(const String& name = "Model") { return findNode(name); }

inline void holdFingerAside(Driver& driver, float pixels) {
    InputFeed::press(0, {240, 560});
    driver.wait(0.1f);
    InputFeed::move(0, {240 + pixels, 560});
    driver.wait(0.4f);
    InputFeed::release(0, {240 + pixels, 560});
    driver.wait(0.1f);
}

/// Leaves the model turned and enlarged.
inline void turnAndEnlarge(Driver& driver, const String& turning = "Model") {
    const float yaw = shownModel(turning)->localEuler().y;
    holdFingerAside(driver, 29);
    EXPECT_EQ(shownModel(turning)->localEuler().y, yaw);
    holdFingerAside(driver, 30);
    EXPECT_NEAR(deltaAngle(yaw, shownModel(turning)->localEuler().y), -60, 6);
    for (const auto& [factor, scale] : {std::pair{1.2f, 1.0f}, {6, 1.5f}, {0.15f, 1}, {6, 1.5f}}) {
        driver.pinch(factor);
        driver.wait(0.6f);
        EXPECT_EQ(shownModel()->localScale().x, scale) << "after a pinch of " << factor;
    }
}

inline void leave(Driver& driver) {
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

/// Marker-free, on the marker, and reset. It ends with the model on its marker.
inline void viewSingleModel(Driver& driver, const String& code, const String& turning = "Model") {
    driver.launch(code);
    driver.until("Guide");
    EXPECT_FALSE(shownModel());
    driver.tap("마커 없이 보기");
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible(shownModel()) && driver.isVisible("Hint"));
    turnAndEnlarge(driver, turning);

    driver.marker("Marker");
    driver.tap("Btn_Reset");
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible(shownModel()));
    EXPECT_EQ(shownModel()->position(), driver.find("Marker")->position());
    EXPECT_EQ(shownModel()->localScale().x, 1);
    EXPECT_EQ(shownModel(turning)->localEuler().y, 0);
}

/// The first item on its marker, all the others by "다음" and round again, and the last one marker-free from the menu.
inline void viewEveryModel(Driver& driver, const String& code, const List<String>& names) {
    driver.launch(code);
    driver.tap("Choice_1");
    driver.marker("Marker2");
    driver.wait(1);
    EXPECT_FALSE(shownModel()) << "another item's marker shows nothing";
    driver.marker("-");
    driver.marker("Marker1");
    driver.untilHidden("markerFocusButton");
    driver.wait(0.1f);
    turnAndEnlarge(driver);
    driver.marker("-");

    for (int step = 1; step <= names.size(); ++step) {
        driver.tap("다음");
        driver.wait(3);
        const int index = step % names.size();
        EXPECT_EQ(driver.text(formatText("Name_{0}/Title", index + 1)), names[index]);
        EXPECT_EQ(shownModel()->root()->name(), formatText("Marker{0}", index + 1));
        EXPECT_TRUE(driver.isVisible(shownModel()));
        EXPECT_EQ(shownModel()->localScale().x, 1);
    }
    driver.tap("homeButton");
    driver.tap(formatText("Choice_{0}", names.size()));
    driver.tap("마커 없이 보기");
    driver.wait(3);
    EXPECT_TRUE(driver.isVisible(shownModel()) && driver.isVisible("restartButton"));
}

/// From the menu, the viewfinder that asks for the chosen card shows that card's picture, and no other: the last card,
/// then back home, the first.
inline void guideShowsTheChosenCard(const String& code, int items) {
    Driver driver;
    driver.launch(code);
    for (const int chosen : {items, 1}) {
        driver.tap(formatText("Choice_{0}", chosen));
        driver.until("markerFocusButton");
        for (int item = 1; item <= items; ++item) {
            const String picture = formatText("markerFocusButton/Frame/Picture_{0}", item);
            EXPECT_EQ(driver.isVisible(picture), item == chosen) << picture << " with card " << chosen << " chosen";
        }
        EXPECT_EQ(driver.get<Image>(formatText("markerFocusButton/Frame/Picture_{0}", chosen))->sprite()->name(),
                  driver.get<Image>(formatText("Choice_{0}/Picture", chosen))->sprite()->name());
        driver.tap("마커 없이 보기");
        driver.wait(1);
        driver.tap("homeButton");
    }
}

/// Over each of the lesson's models without its marker, "더 알아보기" stands clear of the title badge, from 4:3 to
/// 21:9.
inline void moreClearsTheTitle(const String& code, int items) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1366, 768), std::pair(2000, 1200), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch(code);
        driver.tap("Choice_1");
        driver.tap("마커 없이 보기");
        for (int item = 1; item <= items; ++item) {
            driver.wait(3);
            const String title = formatText("Name_{0}/Title", item);
            ASSERT_TRUE(driver.isVisible("More") && driver.isVisible(title));
            EXPECT_FALSE(Sight::screenArea(*driver.find("More"))->overlaps(*Sight::screenArea(*driver.find(title))))
                << driver.text(title) << " at " << width << " x " << height;
            driver.tap("다음");
        }
    }
}

/// With every card of the lesson laid on the desk of a small tablet, the camera held back to see them all, "더
/// 알아보기" over the first card's model still reads.
inline void moreReadsWithEveryCardLaid(const String& code, int items) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    driver.launch(code);
    driver.tap("Choice_1");
    for (int item = 1; item <= items; ++item) driver.marker(formatText("Marker{0}", item));
    driver.wait(2);
    ASSERT_TRUE(driver.isVisible("More"));
    EXPECT_GE(letterPixels(*driver.get<Text3D>("More/Text"), *Camera::main()), ScreenCheck::smallestLetters);
}

/// The guide that asks for the printed card shows the lesson's drawing, and the printed card is drawn in its inks.
inline void expectTheCardAndItsGuideDraw(const String& code, const String& picture, std::initializer_list<Color> inks) {
    Driver driver;
    driver.launch(code);
    driver.until("Guide");
    const Shared<Texture> sprite = driver.get<Image>("Guide/Frame/Picture")->sprite();
    EXPECT_EQ(sprite ? sprite->name() : "", Assets::find<Texture>(picture)->name());
    expectDrawnMarkerCard(code, "Marker", inks);
}

}  // namespace vq::app::model_viewer
