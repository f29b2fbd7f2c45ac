#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/core.h"
#include "engine/engine.h"
#include "engine/media/media.h"
#include "engine/media/media_input.h"
#include "engine/media/numbered_video_test.h"
#include "engine/media/speaker.h"
#include "engine/media/video_stream.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "tools/drive/driver.h"
#include "tools/drive/scripted_server.h"
#include "tools/drive/video_clock.h"

namespace vq {
namespace {

void passSeconds(float seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) World::runFrame();
}

Shared<AudioClip> toneClip(float hertz, float seconds) {
    const Shared<AudioClip> clip = make<AudioClip>();
    clip->tone = hertz;
    clip->setLength(seconds);
    return clip;
}

TEST(AudioSource, PlaysPausesAndEndsWhateverTheTimeScale) {
    Time::setScale(0);
    const Ref<AudioSource> source = Node::create("Voice")->add<AudioSource>();
    source->playClip(toneClip(440, 2));
    EXPECT_TRUE(source->isPlaying());
    passSeconds(1);
    source->pause();
    passSeconds(5);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1, 0.02);
    source->unpause();
    passSeconds(1.1f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);

    source->loop = true;
    source->playOneShot({});
    EXPECT_FALSE(source->isPlaying());
    source->playOneShot(toneClip(440, 1));
    EXPECT_TRUE(source->isPlaying());
    passSeconds(1.1f);
    EXPECT_FALSE(source->isPlaying()) << "one-shots do not loop";
}

TEST(AudioClip, AClipPlayedAgainHearsTheSamplesMadeBeforeUntilItChangesOrTheKeptOnesRunOutOfRoom) {
    const Ref<AudioSource> source = Node::create("Voice")->add<AudioSource>();
    const Shared<AudioClip> music = make<AudioClip>();
    music->music = Music::Calm;
    music->setLength(2);
    source->playClip(music);
    std::weak_ptr<LazySound> made = music->sound();
    passSeconds(0.5f);
    EXPECT_GT(std::ranges::max(source->outputSamples(1024)), 0.01f);
    passSeconds(1.6f);
    ASSERT_FALSE(source->isPlaying());
    source->playClip(music);
    EXPECT_EQ(music->sound(), made.lock()) << "kept while nobody heard it";
    source->stop();

    music->setLength(3);
    made = music->sound();
    EXPECT_EQ(made.lock()->get().samples.size(), size_t(3 * Sound::rate)) << "made anew for its new length";

    // Clips heard later take the room: the samples heard longest ago go first, and the latest always stay.
    List<Shared<AudioClip>> later;
    for (int index = 0; index < 8; ++index) {
        later.add(toneClip(300 + 50 * float(index), 30));
        later.last()->sound()->get();
        EXPECT_LE(AudioClip::bytesKept(), AudioClip::keptBytes);
    }
    EXPECT_TRUE(made.expired());
    const std::shared_ptr<LazySound> latest = later.last()->sound();
    later.clear();
    EXPECT_EQ(AudioClip::bytesKept(), size_t(0)) << "nothing is kept of clips that are gone";
    const Shared<AudioClip> huge = toneClip(440, 200);
    huge->sound()->get();
    EXPECT_EQ(AudioClip::bytesKept(), size_t(200 * Sound::rate * 2)) << "the clip heard last stays, whatever its size";
}

TEST(AudioSource, GainIsScaleTimesVolumeTimesMixerLevels) {
    const Ref<AudioSource> source = Node::create("Voice")->add<AudioSource>();
    source->volume = 0.5f;
    source->group = "Voice";
    source->mixer = make<AudioMixer>();
    source->mixer->groups.set("Voice", {"master", "voice"});
    source->mixer->setLevel("voice", -20);
    source->playOneShot(toneClip(1000, 1), 2);
    passSeconds(0.5f);
    EXPECT_NEAR(std::ranges::max(source->outputSamples(1024)), 0.5f * 2 * 0.5f * 0.1f, 1e-3);
    const std::vector<float> bands = AudioListener::spectrum(1024).storage();
    EXPECT_NEAR((std::ranges::max_element(bands) - bands.begin()) * 22050.0 / 1024, 1000, 22);
}

TEST(Spectrum, PeaksAtATonesBandWhicheverSizesAndWindowsCameBefore) {
    const auto tone = [](int size) {
        std::vector<float> samples(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i) samples[i] = float(std::sin(2 * std::numbers::pi * 2000 * i / Sound::rate));
        return samples;
    };
    const auto peak = [](const std::vector<float>& bands) {
        return double(std::ranges::max_element(bands) - bands.begin()) * Sound::rate / 2 / double(bands.size());
    };
    const std::vector<float> first = spectrumOf(tone(512), SpectrumWindow::Hamming);
    const std::vector<float> harris = spectrumOf(tone(512), SpectrumWindow::BlackmanHarris);
    const std::vector<float> wider = spectrumOf(tone(2048), SpectrumWindow::Hamming);
    EXPECT_EQ(spectrumOf(tone(512), SpectrumWindow::Hamming), first);
    EXPECT_NE(harris, first);
    ASSERT_EQ(wider.size(), 1024u);
    EXPECT_NEAR(peak(first), 2000, Sound::rate / 512.0);
    EXPECT_NEAR(peak(harris), 2000, Sound::rate / 512.0);
    EXPECT_NEAR(peak(wider), 2000, Sound::rate / 2048.0);
    // The windows lower what lies far from the tone, the four-term one more.
    EXPECT_LT(harris[200], first[200]);
}

TEST(Microphone, GivesNoClipWithoutADeviceAndFillsOneWithIt) {
    EXPECT_FALSE(Microphone::start(1));
    Microphone::simulate(toneClip(440, 1));
    const Shared<AudioClip> clip = Microphone::start(1);
    passSeconds(0.5f);
    EXPECT_EQ(Microphone::position(), Sound::rate / 2);
    passSeconds(0.6f);
    EXPECT_FALSE(Microphone::isRecording());
    EXPECT_NEAR(std::ranges::max(clip->samples()), 0.5f, 0.01f);
}

// A sound file stands in for the microphone on a machine without one; the latest samples come oldest first.
TEST(Microphone, HearsTheFileOfTheSettingInItsPlace) {
    EXPECT_TRUE(Microphone::devices().empty());
    const String path = Storage::path("voice.wav");
    Files::writeText(path, toneClip(440, 1)->encodeWav());
    Settings::set("microphone_file", path);
    EXPECT_EQ(Microphone::devices(), List<String>{"Sound file"});
    const Shared<AudioClip> clip = Microphone::start(2);
    ASSERT_TRUE(clip);
    const List<float> before = Microphone::recent(8);
    EXPECT_EQ(std::ranges::max(before.storage()), 0) << "nothing heard yet";
    passSeconds(0.5f);
    const List<float> heard = Microphone::recent(Sound::rate / 100);
    EXPECT_NEAR(std::ranges::max(heard.storage()), 0.5f, 0.01f);
    EXPECT_EQ(heard[heard.size() - 1], clip->samples()[Microphone::position() - 1]) << "the newest last";
    Microphone::end();
    EXPECT_EQ(std::ranges::max(Microphone::recent(4).storage()), 0);
    Settings::set("microphone_file", "");
    EXPECT_TRUE(Microphone::devices().empty());
}

TEST(VideoPlayer, ShowsTheSoughtFrameInItsTexturesAndReportsAMissingFile) {
    ScriptedServer server;
    server.on("/a.mp4", {.body = numberedVideo(120, 30)});
    const Ref<VideoPlayer> player = Node::create("Screen")->add<VideoPlayer>();
    player->targetTexture = make<RenderTexture>(128, 64);
    player->setUrl(server.url("/a.mp4"));
    EXPECT_FALSE(player->isOpening());
    player->play();
    EXPECT_TRUE(player->isOpening());
    EXPECT_EQ(player->length(), 0);
    passSeconds(0.5f);
    EXPECT_FALSE(player->isOpening());
    EXPECT_EQ(player->length(), 4);
    EXPECT_TRUE(player->isPlaying());
    player->pause();
    player->setFrame(77);
    passSeconds(0.1f);
    ASSERT_EQ(player->frame(), 77);
    const Bitmap own = player->texture()->pixels(), fitted = player->targetTexture->pixels();
    EXPECT_EQ(numberSpelt([&](int x) { return own.pixel(x, 8).g > 0.5f; }), 77);
    EXPECT_EQ(numberSpelt([&](int x) { return fitted.pixel(x, 32).g > 0.5f; }), 77);
    EXPECT_EQ(numberSpelt([&](int x) { return fitted.pixel(x, 4).g > 0.5f; }), 0);

    player->setUrl(server.url("/missing.mp4"));
    player->play();
    EXPECT_TRUE(player->isOpening());
    EXPECT_FALSE(player->isPlaying());
    passSeconds(0.1f);
    EXPECT_FALSE(player->isOpening() || player->isPlaying());
    EXPECT_FALSE(player->error().empty());
}

// The target is painted when the canvas first needs it, in the middle of the canvas's own drawing.
TEST(VideoPlayer, ACanvasShowingItsTargetStillDrawsWhatComesAfterIt) {
    ScriptedServer server;
    server.on("/a.mp4", {.body = numberedVideo(120, 30)});
    Driver driver;
    driver.scene(R"yaml(
- UI:
    Canvas: {}
    children:
      - Screen: {size: [200, 200], RawImage: {}}
      - After: {box: "#ff0000"}
)yaml");
    const Ref<VideoPlayer> player = Node::create("Player")->add<VideoPlayer>();
    player->targetTexture = make<RenderTexture>(64, 64);  // not the video's shape: the fitted path
    player->fit = VideoFit::Inside;
    driver.get<RawImage>("Screen")->texture = player->targetTexture;
    player->setUrl(server.url("/a.mp4"));
    player->play();
    passSeconds(0.5f);
    player->pause();
    for (const int frame : {30, 77}) {
        player->setFrame(frame);
        passSeconds(0.1f);
        const Bitmap picture = Display::screenshot();
        for (const auto [x, y] : {std::pair(2, 2), std::pair(picture.width() - 3, picture.height() - 3)}) {
            const Color color = picture.pixel(x, y);
            EXPECT_TRUE(color.r > 0.9f && color.g < 0.1f && color.b < 0.1f)
                << "frame " << frame << " at " << x << ", " << y << ": the box drawn after the video is missing";
        }
        const Bitmap shown = player->targetTexture->pixels();
        int lit = 0;
        for (int x = 0; x < shown.width(); ++x) lit += shown.pixel(x, 32).g > 0.5f;
        EXPECT_GT(lit, 0) << "the video was painted into its target";
    }
}

TEST(VideoPlayer, StaysAtTheEndWhereAStreamPlayerRewinds) {
    const Shared<VideoClip> clip = make<VideoClip>();
    clip->caption = "독도";
    clip->seconds = 2.5f;
    const Ref<VideoPlayer> plain = Node::create("Plain")->add<VideoPlayer>();
    const Ref<StreamPlayer> stream = Node::create("Stream")->add<StreamPlayer>();
    for (const Ref<VideoPlayer> player : {plain, Ref<VideoPlayer>(stream)}) {
        player->setClip(clip);
        player->play();
    }
    passSeconds(3);
    EXPECT_EQ(plain->frame(), 74);
    EXPECT_TRUE(plain->hasEnded());
    EXPECT_EQ(stream->lengthMs(), 2500);
    EXPECT_EQ(stream->position(), 0);
    EXPECT_FALSE(stream->isPlaying());
}

TEST(DeviceCamera, NeverPlaysWithoutACameraAndShowsTheFileThatStandsInForOne) {
    const Shared<DeviceCamera> camera = make<DeviceCamera>();
    camera->play();
    EXPECT_FALSE(camera->isPlaying());

    Files::writeText(Storage::path("desk.mp4"), numberedVideo(60, 30));
    Settings::set("camera_file", Storage::path("desk.mp4"));
    camera->play();
    passSeconds(1);
    camera->pause();
    passSeconds(0.5f);
    const Bitmap seen = camera->pixels();
    EXPECT_NEAR(numberSpelt([&](int x) { return seen.pixel(x, 8).g > 0.5f; }), 30, 1);
}

/// A camera inside a panorama sphere whose player is to play the returned stand-in film of 20 s.
Shared<VideoClip> sceneOfATwentySecondFilm(Driver& driver) {
    driver.scene(R"yaml(
- Camera: {tag: MainCamera, Camera: {}}
- Sphere: {shape: panorama, VideoPlayer: {}}
)yaml");
    const Shared<VideoClip> clip = make<VideoClip>();
    clip->seconds = 20;
    return clip;
}

}  // namespace
TEST(VideoClip, AStandInLastsFromATenthOfASecondToAnHourAndTicksLessOftenWhenLong) {
    struct Case {
        float seconds;
        double length;
        int pictures;
    };
    for (const Case& expected : {Case{1e30f, 3600, 120}, Case{NAN, 0.1, 1}, Case{-5, 0.1, 1}, Case{90, 90, 90}}) {
        const Shared<VideoClip> clip = make<VideoClip>();
        clip->seconds = expected.seconds;
        const MediaInput input({.bytes = std::make_shared<const std::string>(clip->encodeStandIn())});
        const AVStream& video = *input.stream(AVMEDIA_TYPE_VIDEO);
        EXPECT_NEAR(clip->length(), expected.length, 1e-6) << expected.seconds;
        EXPECT_NEAR(input.length(video), expected.length, 0.01) << expected.seconds;
        EXPECT_EQ(video.nb_frames, expected.pictures) << expected.seconds;
    }
}

// Round the viewer a stand-in's running clock ticks by the horizon: not where the buttons below the view that follow
// the pupil's look come up to, 12 degrees down, which lay over it 17 degrees down. Where nothing stands ahead it ticks
// straight ahead, in the middle of the view at the start, clear of the buttons that lessons fix at the screen's
// edges, which lay over it right of ahead. Below a picture ahead it ticks straight ahead too, whole in each eye of the
// viewer, where right of it it stood past their edges; where a landmark ahead leaves it no room there, beside it, right
// of it or, for a lesson whose buttons at the right lay over it there, left of it.
TEST(VideoClip, A360StandInsClockTicksByTheHorizonAheadOrBesideThePictureAhead) {
    struct Case {
        const char* emoji;
        float yaw;
        VideoClock clock;
        float left, right;  // the least and most yaw that the clock reaches to
        float low, high;    // and pitch
    };
    for (const Case& expected :
         {Case{"", 90, VideoClock::Middle, -12, 12, -8, 10}, Case{"🌉", 90, VideoClock::Middle, -12, 12, -17, -8},
          Case{"", 0, VideoClock::Middle, 11, 45, -8, 10}, Case{"", 90, VideoClock::Left, -12, 12, -8, 10},
          Case{"🌉", 90, VideoClock::Left, -12, 12, -17, -8}, Case{"", 0, VideoClock::Left, -45, -11, -8, 10}}) {
        const Shared<VideoClip> clip = make<VideoClip>();
        clip->seconds = 20;
        clip->clock = expected.clock;
        clip->caption = "한강과 다리";
        clip->emoji = expected.emoji;
        clip->horizon = Horizon::City;
        clip->landmarks = {{.emoji = "🚲", .yaw = expected.yaw, .caption = "강변 자전거길"}};
        const std::optional<PicturesDiffer> differ =
            wherePicturesDiffer({.bytes = std::make_shared<const std::string>(clip->encodeStandIn())}, 1.5, 7.5);
        ASSERT_TRUE(differ) << "the clock ticks";
        // In degrees: yaw from ahead to the right, pitch up from the horizon.
        const float perDegree = float(differ->later.width) / 360;
        const Rect& area = differ->area;
        const float left = area.x / perDegree - 180, right = area.max().x / perDegree - 180;
        const float top = 90 - area.y / perDegree, bottom = 90 - area.max().y / perDegree;
        const std::string shown = std::string(expected.emoji) + " and a landmark at " + std::to_string(expected.yaw) +
                                  (expected.clock == VideoClock::Left ? ", left" : "");
        EXPECT_GT(bottom, expected.low) << shown << ": above the buttons below the view";
        EXPECT_LT(top, expected.high) << shown << ": and in the view of a pupil who looks ahead";
        EXPECT_GT(left, expected.left) << shown;
        EXPECT_LT(right, expected.right) << shown;
    }
}

// In the stereo viewer at rest, the clock of a 360 stand-in with a picture ahead ticks whole in each eye, below the
// picture, where right of it it stood past the edge of each eye.
TEST(VideoClip, A360StandInsClockIsWholeInEachEyeOfTheViewerAtRest) {
    Driver driver;
    const Shared<VideoClip> clip = sceneOfATwentySecondFilm(driver);
    clip->caption = "한강과 다리";
    clip->emoji = "🌉";
    clip->horizon = Horizon::City;
    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Sphere");
    player->setClip(clip);
    player->play();
    Stereo::loadDevice("Cardboard");
    driver.step();
    Stereo::setEnabled(true);
    driver.rest();
    driver.waitFor([&] { return player->isPlaying(); }, "the video", 5);
    driver.wait(1);
    expectTheClockUncovered(driver, *player, "the film");
}

// A 360 stand-in whose lesson turns it away from the view as it starts, or lays a panel over the view's middle, has its
// clock tick where it names, whatever stands ahead: below the horizon left of ahead, and whole at the seam behind.
TEST(VideoClip, A360StandInsClockTicksWhereTheVideoPlacesIt) {
    struct Case {
        Vec2 at;
        float yaw, pitch;  // of the clock's middle
    };
    for (const Case& expected : {Case{{-70, -30}, -70, -30}, Case{{430, 10}, 70, 10}, Case{{179, 0}, 168.75f, 0}}) {
        const Shared<VideoClip> clip = make<VideoClip>();
        clip->seconds = 20;
        clip->caption = "어촌 마을";
        clip->horizon = Horizon::Sea;
        clip->clockAt = expected.at;
        clip->landmarks = {{.emoji = "⛵", .yaw = expected.yaw, .caption = "고깃배"}};
        const std::optional<PicturesDiffer> differ =
            wherePicturesDiffer({.bytes = std::make_shared<const std::string>(clip->encodeStandIn())}, 1.5, 7.5);
        ASSERT_TRUE(differ) << "the clock ticks";
        const float perDegree = float(differ->later.width) / 360;
        const Rect plate = clockPlate(*differ);
        const std::string shown = std::to_string(expected.at.x) + ", " + std::to_string(expected.at.y);
        EXPECT_NEAR(plate.center().x / perDegree - 180, expected.yaw, 1) << shown;
        // The bar and the figures lie in the plate's upper part.
        EXPECT_NEAR(90 - differ->area.center().y / perDegree, expected.pitch, 3) << shown;
        EXPECT_LT(plate.width / perDegree, 30) << shown << ": on one side of the seam";
    }
}

// A 360 stand-in whose lesson turns it away from the view as it starts has its name painted where it names, after its
// turn ahead, in place of beside the landmarks ahead.
TEST(VideoClip, A360StandInsNameStandsWhereTheVideoPlacesIt) {
    for (const auto& [at, ahead] : {std::pair(Vec2(16, -26), 0.0f), std::pair(Vec2(-60, 20), 90.0f)}) {
        const auto firstPicture = [&](float pitch) {
            const Shared<VideoClip> clip = make<VideoClip>();
            clip->seconds = 4;
            clip->caption = "소방서 차고로 가는 길";
            clip->emoji = "🚒";
            clip->horizon = Horizon::City;
            clip->ahead = ahead;
            clip->landmarks = {{.emoji = "🚒", .yaw = 0, .caption = "소방서"}};
            clip->captionAt = Vec2(at.x, pitch);
            return videoPictureAt({.bytes = std::make_shared<const std::string>(clip->encodeStandIn())}, 0.5);
        };
        // The same picture with its name far under the feet shows where the name lies.
        const VideoPicture named = firstPicture(at.y), nameless = firstPicture(-80);
        ASSERT_TRUE(named && nameless);
        const float perDegree = float(named.width) / 360;
        Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
        for (int y = 0; y < int(named.height * 160 / 180.0f); ++y) {  // above 70 degrees down
            for (int x = 0; x < named.width; ++x) {
                if (std::abs(named.planes[0][y * named.strides[0] + x] -
                             nameless.planes[0][y * nameless.strides[0] + x]) < 48)
                    continue;
                low = Vec2(std::min(low.x, float(x)), std::min(low.y, float(y)));
                high = Vec2(std::max(high.x, float(x)), std::max(high.y, float(y)));
            }
        }
        ASSERT_LT(low.x, high.x) << "the name is painted";
        EXPECT_NEAR((low.x + high.x) / 2 / perDegree - 180, at.x, 2) << at.x;
        EXPECT_NEAR(90 - (low.y + high.y) / 2 / perDegree, at.y, 2) << at.y;
    }
}

// A 360 stand-in that its lesson shows again with the pupil facing elsewhere runs the same clock at each place that it
// names, and the pupil facing either finds the one before the eyes uncovered, where the second showing had it behind.
TEST(VideoClip, A360StandInsClockRunsAtEachPlaceItNames) {
    Driver driver;
    const Shared<VideoClip> clip = sceneOfATwentySecondFilm(driver);
    clip->caption = "회의실";
    clip->horizon = Horizon::Indoor;
    clip->clockAt = Vec2(160, -20);
    clip->clockAlsoAt = {Vec2(80, -20)};
    const List<PicturesDiffer> clocks =
        wherePicturesDifferEach({.bytes = std::make_shared<const std::string>(clip->encodeStandIn())}, 1.5, 7.5);
    ASSERT_EQ(clocks.size(), 2) << "two clocks tick";
    const float perDegree = float(clocks[0].later.width) / 360;
    EXPECT_NEAR(clockPlate(clocks[0]).center().x / perDegree - 180, 80, 1);
    EXPECT_NEAR(clockPlate(clocks[1]).center().x / perDegree - 180, 160, 1);
    EXPECT_EQ(clocks[0].area.y, clocks[1].area.y);

    const Ref<VideoPlayer> player = driver.get<VideoPlayer>("Sphere");
    player->setClip(clip);
    player->play();
    driver.waitFor([&] { return player->isPlaying(); }, "the video", 5);
    driver.wait(1);
    for (const float yaw : {80.0f, 160.0f}) {
        Camera::main()->node().setLocalEuler({12, yaw, 0});
        driver.step();
        expectTheClockUncovered(driver, *player, "the film facing " + toText(yaw));
    }
}

// A 360 stand-in whose lesson turns it a quarter to the left shows its picture ahead, its landmarks and its clock a
// quarter to the right, so that they face the pupil: the same picture and clock, turned.
TEST(VideoClip, A360StandInTurnedAheadShowsItsPictureAndClockTurned) {
    const auto encoded = [](float ahead) {
        const Shared<VideoClip> clip = make<VideoClip>();
        clip->seconds = 20;
        clip->caption = "서울에서 포항까지";
        clip->emoji = "🚌";
        clip->horizon = Horizon::City;
        clip->ahead = ahead;
        clip->landmarks = {{.emoji = "🛣️", .yaw = 0, .caption = "고속도로"}};
        return wherePicturesDiffer({.bytes = std::make_shared<const std::string>(clip->encodeStandIn())}, 1.5, 7.5);
    };
    const std::optional<PicturesDiffer> ahead = encoded(0), turned = encoded(90);
    ASSERT_TRUE(ahead && turned) << "the clocks tick";
    const int quarter = ahead->later.width / 4;
    EXPECT_EQ(turned->area.x, ahead->area.x + float(quarter)) << "the clock";
    EXPECT_EQ(turned->area.y, ahead->area.y);
    const VideoPicture &before = ahead->later, &after = turned->later;
    int unlike = 0;
    for (int y = 0; y < before.height; y += 7) {
        for (int x = 0; x < before.width; x += 5) {
            const int there = (x + quarter) % before.width;
            unlike += std::abs(before.planes[0][y * before.strides[0] + x] -
                               after.planes[0][y * after.strides[0] + there]) > 24;
        }
    }
    EXPECT_LT(unlike, 20) << "pixels of the picture unlike where it is turned to";
}

// A flat stand-in can show a drawing where its emoji would stand, and the steps of the drawing from their seconds:
// a thing that no emoji shows, as it moves.
TEST(VideoClip, AFlatStandInShowsItsDrawingAndEachStepFromItsSecond) {
    const Shared<VideoClip> clip = make<VideoClip>();
    clip->seconds = 8;
    clip->caption = "열리는 둥근 지붕";
    clip->draw = {{.rect = {240, 60, 160, 120}, .color = Color(1, 0, 0, 1)}};
    clip->spots = {{.from = 4.5f,
                    .caption = "열리는 둥근 지붕",
                    .draw = {{.rect = {240, 60, 160, 120}, .color = Color(0, 0, 1, 1)}}}};
    const MediaSource video{.bytes = std::make_shared<const std::string>(clip->encodeStandIn())};
    // The grey of the drawing's middle, from the top left: red is lighter than blue, the card lighter than both.
    const auto greyAt = [&](double second) {
        const std::optional<PicturesDiffer> differ = wherePicturesDiffer(video, 0.5, second);
        if (!differ) return -1;
        const VideoPicture& picture = differ->later;
        return int(picture.planes[0][(120 * picture.height / 360) * picture.strides[0] + picture.width / 2]);
    };
    EXPECT_NEAR(greyAt(2.5), 76, 20) << "the red drawing";
    EXPECT_NEAR(greyAt(6.5), 29, 20) << "the blue step";
}

// A flat stand-in's clock shows how far the video has run as a bar across its plate, wherever it stands: figures on
// it stood some 8 pixels high where a lesson shows the video a quarter as wide as a small tablet's screen. What
// changes from second to second is the bar alone, growing along its rows.
TEST(VideoClip, AFlatStandInsClockRunsAsABarWithoutFiguresTooSmallToRead) {
    for (const VideoClock where : {VideoClock::Middle, VideoClock::TopLeft, VideoClock::TopRight}) {
        const Shared<VideoClip> clip = make<VideoClip>();
        clip->seconds = 8;
        clip->caption = "물과 에탄올의 끓는점";
        clip->clock = where;
        const std::optional<PicturesDiffer> differ =
            wherePicturesDiffer({.bytes = std::make_shared<const std::string>(clip->encodeStandIn())}, 1.5, 5.5);
        ASSERT_TRUE(differ) << "the clock runs";
        // Half the bar's length between the two seconds, in the bar's 10 rows of the plate's 32.
        EXPECT_LE(differ->area.height, 11) << int(where);
        EXPECT_GT(differ->area.width, 40) << int(where);
    }
}

// A 360 stand-in that moves from place to place shows each from the picture that its second falls within: the rooms
// of a tour in one take, held one frame each.
TEST(VideoClip, A360StandInShowsEachOfItsSpotsFromItsSecond) {
    const Shared<VideoClip> clip = make<VideoClip>();
    clip->seconds = 8;
    clip->caption = "청사 골목";
    clip->horizon = Horizon::Village;
    clip->landmarks = {{.emoji = "🚪", .yaw = 0, .caption = "입구"}};
    clip->spots = {{.from = 4.5f, .caption = "침실", .horizon = Horizon::Indoor, .landmarks = {{.emoji = "🛏️"}}}};
    const MediaSource video{.bytes = std::make_shared<const std::string>(clip->encodeStandIn())};
    // How high the part of the picture is that changes between two seconds: the clock's alone, or the place's.
    const auto changed = [&](double first, double later) {
        const std::optional<PicturesDiffer> differ = wherePicturesDiffer(video, first, later);
        return differ ? differ->area.height : 0.f;
    };
    EXPECT_LT(changed(1.5, 3.5), 40) << "the first place holds until the next";
    EXPECT_GT(changed(3.5, 4.2), 384) << "the room from the picture that its second falls within";
    EXPECT_LT(changed(4.2, 7.5), 40);
}

}  // namespace vq
