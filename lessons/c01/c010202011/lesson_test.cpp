#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::c010202011 {

TEST(C010202011, PlaysTheScriptsAndEveryMedium) {
    Driver driver;
    driver.launch("c010202011");
    driver.marker("Marker");
    driver.until("Title_1");
    driver.until("Blink_2");
    EXPECT_TRUE(contains(driver.text("Subtitle"), "다시 읽을 수"));
    const auto tryMedium = [&](int number) {
        if (number > 1) driver.tap("Toggle_" + toText(number));
        driver.until("InfoButton");
        driver.tap("InfoButton");
        driver.tap("Btn_Next");
        driver.tap("Btn_Try");
    };

    tryMedium(1);
    for (const auto& [button, spread] :
         {std::pair{"Btn_PageOn", 1}, {"Btn_PageOn", 2}, {"Btn_PageOn", 3}, {"Btn_PageBack", 2}}) {
        driver.tap(button);
        driver.wait(0.5f);
        EXPECT_TRUE(driver.isVisible("Spread_" + toText(spread)));
        EXPECT_EQ(driver.isVisible("Btn_PageOn"), spread < 3);
    }
    driver.tap("Btn_Back");
    EXPECT_TRUE(driver.isVisible("Btn_Try"));
    driver.tap("Btn_Close");

    tryMedium(2);
    EXPECT_NEAR(driver.get<Slider>("Dial")->value(), 0.02, 1e-5);
    EXPECT_EQ(driver.get<AudioSource>("Station")->volume, 0);
    const Vec2 beyondStation = driver.get<UiRect>("Knob")->worldCenter().xy() + Vec2(100, 0);
    for (int count = 0; count < 10 && driver.get<Slider>("Dial")->value() < 0.47f; ++count) driver.tapAt(beyondStation);
    EXPECT_EQ(driver.get<AudioSource>("Station")->volume, 1);
    EXPECT_EQ(driver.get<AudioSource>("Hiss")->volume, 0);
    driver.tap("Btn_Close");
    EXPECT_FALSE(driver.get<AudioSource>("Station")->isPlaying());

    for (const auto& [number, button, video] :
         {std::tuple{3, "Btn_Power", "TV/Video"}, {4, "SPVideoPlayButton", "Phone/Video"}}) {
        tryMedium(number);
        driver.tap(button);
        driver.wait(2);
        EXPECT_TRUE(driver.get<VideoPlayer>(video)->isPlaying());
        driver.tap("Btn_Close");
        EXPECT_FALSE(driver.get<VideoPlayer>(video)->isPlaying());
    }
    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

// The radio's two bars, the frequency that it shows and the dial that the pupil slides, are each named on their row.
TEST(C010202011, TheRadioNamesItsFrequencyAndItsDial) {
    Driver driver;
    driver.launch("c010202011");
    driver.marker("Marker");
    driver.until("Blink_2");
    driver.tap("Toggle_2");
    driver.until("InfoButton");
    driver.tap("InfoButton");
    driver.tap("Btn_Next");
    driver.tap("Btn_Try");
    for (const auto& [bar, words] : {std::pair{"Dial", "주파수"}, {"Knob", "다이얼"}}) {
        const String name = String(bar) + "Name";
        ASSERT_TRUE(driver.isVisible(name)) << bar << " stands unnamed";
        EXPECT_EQ(driver.text(name), words);
        const Rect slider = *Sight::screenArea(*driver.find(bar));
        const Rect caption = *Sight::screenArea(*driver.find(name));
        EXPECT_LT(caption.max().x, slider.min().x) << words << " beside " << bar;
        EXPECT_NEAR(caption.center().y, slider.center().y, slider.size().y / 2) << words << " on the row of " << bar;
    }
}

// The buttons on the explanation's last page and in the television's and the smartphone's windows stand as wide as
// their words, where they ran across the window as a bar.
TEST(C010202011, ThePagesButtonsStandAsWideAsTheirWords) {
    Driver driver;
    driver.launch("c010202011");
    driver.marker("Marker");
    driver.until("Blink_2");
    for (const auto& [number, button] : {std::pair{3, "Btn_Power"}, {4, "SPVideoPlayButton"}}) {
        driver.tap("Toggle_" + toText(number));
        driver.until("InfoButton");
        driver.tap("InfoButton");
        driver.tap("Btn_Next");
        for (const String& shown : {"Btn_Try", button}) {
            if (shown == button) driver.tap("Btn_Try");
            const float window = Sight::screenArea(*driver.find("Window"))->width;
            EXPECT_LT(Sight::screenArea(*driver.find(shown))->width, window / 2) << shown << " across the window";
        }
        driver.tap("Btn_Close");
    }
}

// The magazine opens on its cover, a science magazine with its title band over a ringed planet, where a rolled-up
// newspaper stood for it.
TEST(C010202011, TheMagazineOpensOnItsCover) {
    Driver driver;
    driver.launch("c010202011");
    driver.marker("Marker");
    driver.until("InfoButton", 40);
    driver.tap("InfoButton");
    driver.tap("Btn_Next");
    driver.tap("Btn_Try");
    ASSERT_TRUE(driver.isVisible("Spread_0"));
    const Shared<Texture> cover = driver.get<Image>("Spread_0")->sprite();
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->name(), "magazine_cover");
    EXPECT_EQ(cover->emoji, "");
}

// The catalogue's preview of print and radio shows a newspaper and a radio, where the newspaper stood alone.
TEST(C010202011, ThePreviewOfPrintAndRadioShowsBoth) {
    Driver driver;
    driver.launch("c010202011");
    const List<Shared<Texture>> previews = Assets::folder<Texture>("Sarvo/ContImage/c010202011");
    ASSERT_FALSE(previews.empty());
    EXPECT_EQ(previews.first()->emoji, "📰📻");
    EXPECT_EQ(previews.first()->caption, "인쇄물과 라디오");
}

// "직접 해 보기" at the end of a scene opens the medium to try at once, the scene paused under it; the way back shows
// the scene's explanation, where the button opened only the explanation's first page.
TEST(C010202011, TryingItOpensTheMedium) {
    Driver driver;
    driver.launch("c010202011");
    driver.marker("Marker");
    driver.until("Blink_2");
    driver.tap("Toggle_2");
    driver.until("Arrow_2", 30);
    driver.tap("직접 해 보기");
    EXPECT_TRUE(driver.isVisible("Radio"));
    EXPECT_FALSE(driver.isVisible("Info_2"));
    EXPECT_TRUE(driver.get<AudioSource>("Hiss")->isPlaying());
    driver.tap("Btn_Back");
    EXPECT_TRUE(driver.isVisible("Info_2"));
    EXPECT_FALSE(driver.isVisible("Radio"));
    driver.tap("Btn_Close");
    driver.untilHidden("Info_2", 2);
    EXPECT_TRUE(driver.isVisible("Arrow_2"));
}

// The hand that asks for the next scene points down at that scene's toggle from just above it, and leaves the toggle in
// sight all through its pulse, where it lay over the toggle's circle and name.
TEST(C010202011, TheHandOnTheNextScenesTogglePointsAtItWithoutHidingIt) {
    Driver driver;
    driver.launch("c010202011");
    driver.marker("Marker");
    driver.until("Blink_2");
    const Rect toggle = *Sight::screenArea(*driver.find("Toggle_2"));
    const float top = toggle.y + toggle.height;
    for (int moment = 0; moment < 8; ++moment) {  // one pulse
        const Rect hand = *Sight::screenArea(*driver.find("Blink_2"));
        EXPECT_FALSE(hand.overlaps(toggle)) << "at " << moment;
        EXPECT_GE(hand.y, top) << "at " << moment;
        EXPECT_LE(hand.y, top + 40) << "at " << moment;
        const float middle = hand.x + hand.width / 2;
        EXPECT_TRUE(middle > toggle.x && middle < toggle.x + toggle.width) << "at " << moment;
        driver.wait(0.1f);
    }
}

// Before they play, the TV's screen draws the clear weather it forecasts, suns over the country, and the phone's the
// class's show on its stage, where a TV and a phone emoji stood for their films.
TEST(C010202011, TheScreensDrawWhatTheirFilmsShow) {
    Driver driver;
    driver.launch("c010202011");
    driver.marker("Marker");
    driver.until("Blink_2");
    for (const auto& [number, screen, ink] :
         {std::tuple{3, "TV/Off", Color::hex(0xffd43b)}, {4, "Phone/Off", Color::hex(0xc0392b)}}) {
        SCOPED_TRACE(screen);
        driver.tap("Toggle_" + toText(number));
        driver.until("InfoButton");
        driver.tap("InfoButton");
        driver.tap("Btn_Next");
        driver.tap("Btn_Try");
        ASSERT_TRUE(driver.isVisible(screen));
        const Shared<Texture> poster = driver.get<Image>(screen)->sprite();
        ASSERT_TRUE(poster);
        EXPECT_EQ(poster->emoji, "");
        bool drawn = false;
        for (const Figure& figure : poster->draw) drawn |= figure.color == ink;
        EXPECT_TRUE(drawn);
        driver.tap("Btn_Close");
    }
}

}  // namespace vq::app::c010202011
