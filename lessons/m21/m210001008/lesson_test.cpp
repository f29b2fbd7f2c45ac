#include <gtest/gtest.h>

#include "lessons/m21/m210001008/pressure.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace vq::app::m210001008 {

namespace {

String gauge(Driver& driver, const char* name) { return driver.get<Image>(name)->sprite()->name(); }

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

}  // namespace vq::app::m210001008
