#include <gtest/gtest.h>

#include "lessons/m21/m210001008/pressure.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001008 {

namespace {

String gauge(Driver& driver, const char* name) { return driver.get<Image>(name)->sprite()->name(); }

/// Whether a hit of the air's particles sounds on a voice that is not muted.
bool heard(Driver& driver) {
    for (int i = 0; i < 4; ++i) {
        const auto voice = driver.get<AudioSource>(formatText("Voice_{0}", i));
        if (voice->isPlaying() && !voice->mute) return true;
    }
    return false;
}

}  // namespace

TEST(M210001008, TheButtonsChooseTheModelAndTheGaugesFollowTheTemperature) {
    Driver driver;
    driver.launch("m210001008");
    driver.tap("시작하기");
    driver.marker("GasCard");
    driver.wait(0.5f);
    const auto model = driver.get<Animator>("Apparatus");

    driver.tap("Btn_V10");  // at 20 °C every volume shows the same state
    driver.wait(0.1f);
    EXPECT_TRUE(model->state().isName("T20"));
    EXPECT_EQ(gauge(driver, "Gauge_10"), "gauge_10_20");

    driver.tap("Btn_T40");
    driver.wait(0.7f);
    EXPECT_TRUE(model->state().isName("T40_10"));
    EXPECT_NEAR(driver.find("Piston")->localPosition().y, 0.2f, 1e-3f);
    EXPECT_EQ(gauge(driver, "Gauge_10"), "gauge_10_40");
    EXPECT_EQ(gauge(driver, "Gauge_60"), "gauge_60_40");

    driver.tap("Btn_V60");  // the volume leaves the gauges alone
    driver.wait(0.7f);
    EXPECT_TRUE(model->state().isName("T40_60"));
    EXPECT_EQ(gauge(driver, "Gauge_30"), "gauge_30_40");
    driver.tap("Btn_T60");
    EXPECT_EQ(gauge(driver, "Gauge_30"), "gauge_30_60");

    // The reset puts the panels back as they started.
    driver.tap("💡 설명");
    EXPECT_TRUE(driver.isVisible("Explain"));
    driver.tap("처음 상태로");
    EXPECT_FALSE(driver.isVisible("Explain"));

    driver.tap("Btn_Exit");
    driver.untilScene("Main");
}

TEST(M210001008, NewParticlesInTheZoneEachSoundOnTheNextFreeVoice) {
    Driver driver;
    driver.launch("m210001008");
    driver.tap("시작하기");
    driver.marker("GasCard");
    const auto air = driver.get<Air_Particle_m210001008>();
    const auto particles = driver.get<Particles>("Air");
    particles->stop();
    particles->clear();
    driver.step();
    air->particle_cnt = 0;
    air->StopSoundAll();

    // Six new particles, four voices: all four sound, and the last two cut the first two.
    particles->emit(6);
    static_cast<ParticleTriggerHandler&>(*air).onParticleTrigger(1, 0);
    EXPECT_EQ(air->particle_cnt, 6);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(driver.get<AudioSource>(formatText("Voice_{0}", i))->isPlaying()) << i;
    EXPECT_EQ(air->current_audio, 2);

    // A falling count plays nothing and is counted from.
    particles->clear();
    static_cast<ParticleTriggerHandler&>(*air).onParticleTrigger(0, 1);
    EXPECT_EQ(air->particle_cnt, 0);
    air->StopSoundAll();
    EXPECT_FALSE(driver.get<AudioSource>("Voice_0")->isPlaying());
    EXPECT_EQ(air->current_audio, 0);
}

/// The explanation opens below the gauges, so that the pressures that it speaks of stay in sight, from 4:3 to 21:9.
TEST(M210001008, TheExplanationLeavesTheGaugesInSight) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(2000, 1200), std::pair(2520, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.checksScreen = Driver::ScreenChecks::Always;
        driver.launch("m210001008");
        driver.tap("시작하기");
        driver.marker("GasCard");
        driver.wait(0.5f);
        driver.tap("💡 설명");
        ASSERT_TRUE(driver.isVisible("ExplainText"));
        const Rect panel = *Sight::screenArea(*driver.find("Explain"));
        for (const char* name : {"Gauge_10", "Gauge_30", "Gauge_60"}) {
            EXPECT_TRUE(driver.isVisible(name)) << name;
            EXPECT_FALSE(Sight::screenArea(*driver.find(name))->overlaps(panel))
                << name << " at " << width << " x " << height;
        }
        driver.tap("닫기");
        EXPECT_FALSE(driver.isVisible("ExplainText"));
    }
}

/// The volume and pressure painted on each gauge read at 12 pixels or more, each clear of the other, at every
/// temperature, from a 4:3 tablet to a wide phone.
TEST(M210001008, TheGaugesWordsAreLargeEnoughToRead) {
    for (const auto [width, height] : {std::pair(1024, 768), std::pair(1280, 720), std::pair(2400, 1080)}) {
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m210001008");
        driver.tap("시작하기");
        driver.marker("GasCard");
        driver.wait(0.5f);
        for (const char* temperature : {"Btn_T20", "Btn_T40", "Btn_T60"}) {
            driver.tap(temperature);
            driver.wait(0.7f);
            for (const char* name : {"Gauge_10", "Gauge_30", "Gauge_60"}) {
                SCOPED_TRACE(formatText("{0} at {1} on {2} x {3}", name, temperature, width, height));
                ASSERT_TRUE(driver.isVisible(name));
                const Shared<Texture> face = driver.get<Image>(name)->sprite();
                const float scale = Sight::screenArea(*driver.find(name))->height / face->height();
                int texts = 0;
                for (const Figure& figure : face->draw) {
                    if (figure.text.empty()) continue;
                    ++texts;
                    EXPECT_GE(figure.size * scale, 12) << figure.text;
                }
                EXPECT_EQ(texts, 2);
                const auto inks = paintedTexts(*face);
                ASSERT_EQ(inks.size(), 2);
                EXPECT_FALSE(inks[0].second.overlaps(inks[1].second));
                for (const auto& [text, ink] : inks)
                    EXPECT_TRUE(ink.y > 0 && ink.max().y < face->height() && ink.x > 0 && ink.max().x < face->width())
                        << text << " reaches the gauge's edge";
            }
        }
    }
}

// The air fills the tube up to the piston wherever the volume puts it, and its particles are heard hitting the piston,
// where they stayed in a small gold heap at the tube's foot, under the piston and never meeting it.
TEST(M210001008, TheAirReachesThePistonAndIsHeardHittingIt) {
    Driver driver;
    driver.launch("m210001008");
    driver.tap("시작하기");
    driver.marker("GasCard");
    driver.tap("Btn_T40");
    for (const char* volume : {"Btn_V60", "Btn_V10"}) {
        SCOPED_TRACE(volume);
        driver.tap(volume);
        driver.wait(2);
        ASSERT_TRUE(driver.isVisible("Air"));
        const Rect air = *Sight::screenArea(*driver.find("Air"));
        const Rect plate = *Sight::screenArea(*driver.find("Plate"));
        EXPECT_GE(air.max().y, plate.y) << "the air reaches the piston";
        driver.get<Air_Particle_m210001008>()->StopSoundAll();
        driver.waitFor([&] { return heard(driver); }, "a particle hitting the piston", 3);
    }
}

// The button that turns the sound off keeps the hits quiet, where it only cut those already sounding and the next ones
// were heard at once; the button that then stands in its place turns the sound on again, and so does the reset.
TEST(M210001008, TheSoundStaysOffUntilItIsTurnedOnAgain) {
    Driver driver;
    driver.launch("m210001008");
    driver.tap("시작하기");
    driver.tap("마커 없이 보기");
    driver.tap("Btn_T60");
    driver.tap("Btn_V10");
    const auto hits = [&] { return heard(driver); };
    driver.waitFor(hits, "a particle hitting the piston", 3);
    const auto quietFor = [&](float seconds) {
        for (int tenths = 1; tenths <= seconds * 10; ++tenths) {
            driver.wait(0.1f);
            ASSERT_FALSE(heard(driver)) << "a hit heard " << tenths << " tenths of a second after the sound went off";
        }
    };

    driver.tap("🔇 소리 끄기");
    quietFor(3);
    driver.tap("🔊 소리 켜기");
    driver.waitFor(hits, "a hit once the sound is on again", 3);

    driver.tap("🔇 소리 끄기");
    quietFor(1);
    driver.tap("처음 상태로");
    EXPECT_TRUE(driver.isVisible("🔇 소리 끄기"));
    EXPECT_FALSE(driver.isVisible("🔊 소리 켜기"));
    driver.waitFor(hits, "a hit after the reset", 3);
}

// On the card and without it the syringe stands whole between the gauges and the buttons below, where without the card
// its rim and the piston's foot lay behind the gauges on a small tablet and a wide phone, and then the plunger at the
// largest volume, and on the card that plunger ran up behind the gauges on a small tablet and at 16:9; its plunger
// stands out of the syringe at the smallest volume too, where it sank into it. The explanation open beside it covers
// none of it nor of the buttons, where it lay over the syringe's top.
TEST(M210001008, TheSyringeStandsWholeBelowTheGauges) {
    for (const auto [width, height, onTheCard] :
         {std::tuple(1024, 600, false), std::tuple(1024, 768, false), std::tuple(1280, 720, false),
          std::tuple(2160, 1080, false), std::tuple(1024, 600, true), std::tuple(1024, 768, true),
          std::tuple(1280, 720, true), std::tuple(2160, 1080, true)}) {
        SCOPED_TRACE(formatText("{0} x {1}{2}", width, height, onTheCard ? " on the card" : " without the card"));
        const ScreenSize screen(width, height);
        Driver driver;
        driver.launch("m210001008");
        driver.tap("시작하기");
        if (onTheCard)
            driver.marker("GasCard");
        else
            driver.tap("마커 없이 보기");
        driver.tap("Btn_T40");
        driver.tap("💡 설명");
        for (const char* volume : {"Btn_V60", "Btn_V10"}) {
            SCOPED_TRACE(volume);
            driver.tap(volume);
            driver.wait(1);
            ASSERT_TRUE(driver.isVisible("Tube"));
            const Rect tube = *Sight::screenArea(*driver.find("Tube"));
            const Rect piston = *Sight::screenArea(*driver.find("Piston"));
            const Rect syringe =
                Rect::between({std::min(tube.x, piston.x), std::min(tube.y, piston.y)},
                              {std::max(tube.max().x, piston.max().x), std::max(tube.max().y, piston.max().y)});
            ASSERT_TRUE(driver.isVisible("ExplainText"));
            for (const char* name : {"Gauge_10", "Gauge_30", "Gauge_60", "Tools", "Explain"})
                EXPECT_FALSE(syringe.overlaps(*Sight::screenArea(*driver.find(name)))) << name;
            const Rect explanation = *Sight::screenArea(*driver.find("Explain"));
            for (const char* name : {"Temperatures", "Volumes", "Tools"})
                EXPECT_FALSE(explanation.overlaps(*Sight::screenArea(*driver.find(name))))
                    << "the explanation over " << name;
            EXPECT_GE(tube.y, 0);
            EXPECT_GT(Sight::screenArea(*driver.find("Thumb"))->max().y, tube.max().y)
                << "the plunger out of the syringe";
        }
    }
}

}  // namespace vq::app::m210001008
