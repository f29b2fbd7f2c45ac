#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace vq::app::m222001057 {
namespace {

const char* const videoNames[] = {"Density", "BoilingPoint", "Solubility"};

/// The videos come into the lesson's media folder, every player plays its own copy, and the exit leaves.
TEST(M222001057, TheFetchedVideosPlayFromTheMediaFolderAndTheExitLeaves) {
    Driver driver;
    driver.launch("m222001057");
    driver.until("List", 60);
    for (const char* name : videoNames) {
        const Ref<VideoPlayer> player = driver.get<VideoPlayer>(String("Video_") + name);
        const String file = Storage::path(String("MediaData/m222001057/") + name + ".mp4");
        EXPECT_EQ(player->url(), file);
        EXPECT_TRUE(Files::exists(file)) << name;
    }
    driver.tap("Play_BoilingPoint");
    const Ref<VideoPlayer> boiling = driver.get<VideoPlayer>("Video_BoilingPoint");
    driver.waitFor([&] { return boiling->isPlaying(); }, "the boiling-point video", 5);
    driver.wait(2);
    const float at = boiling->time();
    EXPECT_GT(at, 1);
    driver.tap("Pause_BoilingPoint");
    driver.wait(1);
    EXPECT_FALSE(boiling->isPlaying());
    EXPECT_NEAR(boiling->time(), at, 0.1f);
    EXPECT_FALSE(driver.get<VideoPlayer>("Video_Density")->isPlaying());
    driver.tap("Btn_Exit");
    driver.waitFor([&] { return driver.hasQuit() || Scenes::activeName() == "Main"; }, "the way out", 10);
}

}  // namespace
}  // namespace vq::app::m222001057
