#include <gtest/gtest.h>

#include <filesystem>

#include "frameworks/message_bus/services.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/held_video.h"
#include "tools/drive/screens.h"

namespace vq::app::m222001057 {
namespace {

const char* const videoNames[] = {"Density", "BoilingPoint", "Solubility"};

/// The videos come into the lesson's media folder, every player plays its own copy, and the exit leaves.
TEST(M222001057, TheFetchedVideosPlayFromTheMediaFolderAndTheExitLeaves) {
    Driver driver;
    driver.launch("m222001057");
    driver.until("List", 60);
    const List<Ref<VideoPlayer>>& listed = driver.get<message_bus::Frax_ZibPathParser>()->videoPlayerList;
    ASSERT_EQ(listed.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Ref<VideoPlayer> player = driver.get<VideoPlayer>(String("Video_") + videoNames[i]);
        EXPECT_EQ(listed[i], player);
        const String file = Storage::path(String("MediaData/m222001057/") + videoNames[i] + ".mp4");
        EXPECT_EQ(player->url(), file);
        EXPECT_TRUE(Files::exists(file)) << videoNames[i];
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

/// While a video is still coming the exit above the cover takes the pupil back to the catalogue, and the transfer
/// ends with the lesson: no video comes into the cache afterwards, nor anything beside the one that had come in.
TEST(M222001057, TheExitLeavesWhileTheVideosAreComingAndNoneComesInAfterwards) {
    HeldVideo held("m222001057", "BoilingPoint.mp4");
    Driver driver;
    driver.launch("m222001057");
    driver.until("DownLoadPanel", 30);
    const String folder = Storage::path("MediaData/m222001057");
    driver.waitFor([&] { return Files::exists(folder + "/Density.mp4"); }, "the first video", 10);
    driver.wait(1);
    driver.tap("Btn_Exit");
    driver.untilScene("Main", 10);
    held.release();
    driver.untilTransfersRest();
    List<String> stored;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) stored.add(entry.path().filename().string());
    EXPECT_EQ(stored, List<String>{"Density.mp4"});
}

/// A temperature keeps its unit on its line: no line of a card's words starts with the sign of degrees.
TEST(M222001057, ADegreeSignStaysWithItsNumber) {
    onEachScreen({{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}}, [](Driver& driver, int, int) {
        driver.launch("m222001057");
        driver.until("List", 60);
        for (const char* name : videoNames) {
            const Ref<Text> text = driver.get<Text>(String("Text_") + name);
            const std::string words = text->text();
            for (const TextLayout::Line& line : text->layout().lines())
                EXPECT_FALSE(words.substr(line.firstByte).starts_with("℃")) << words;
        }
    });
}

/// The catalogue's previews draw the balance under two blocks of one size, the flask boiling with its thermometer and
/// the solubility curve, where emoji stood for them: a salt shaker for the curve.
TEST(M222001057, TheCatalogueDrawsItsThreeExperiments) {
    Driver driver;
    expectDrawnPreviews(driver, "m222001057", 3, {{0, ""}, {1, ""}, {2, ""}});
}

}  // namespace
}  // namespace vq::app::m222001057
