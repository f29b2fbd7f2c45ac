/*
 * Runs the bars and the narration list through simulated frames and checks them at chosen moments.
 * Sounds are clips described by a pitch and a length, and the microphone is fed by
 * Microphone::simulate. Each test builds its nodes, lets one frame run so that the components
 * start, and then steps time with passSeconds. The checks sit between the moments at which a line
 * should begin or end, so that a frame more or less does not matter.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "lessons/e14/e141002061/village_culture.h"

namespace vq::app::e141002061 {
namespace {

// Takes a frame as a sixtieth of a second, so 0.5 runs 30 frames; a fraction of a frame is
// dropped.
void passSeconds(float seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) World::runFrame();
}

Shared<AudioClip> tone(float hertz, float seconds) {
    const Shared<AudioClip> clip = make<AudioClip>();
    clip->tone = hertz;
    clip->setLength(seconds);
    return clip;
}

// The fields are set before any frame runs, because start builds the bars from them. The bar
// template is hidden and its child has neither renderer nor image, so only heights are exercised
// here, not colours.
struct Bars {
    Ref<Node> bar = Node::create("Bar");
    Ref<Sorvel> sorvel;

    Bars() {
        Node::create("Block", bar);
        bar->hide();
        const Ref<Node> row = Node::create("Spectrum");
        row->add<AudioSource>();
        sorvel = row->add<Sorvel>();
        sorvel->prefab = bar;
        sorvel->barAmount = 16;
        sorvel->barYScale = 12;
        sorvel->numSamples = 300;
    }
    // Needs bars that are already built, since the maximum of an empty list is undefined.
    float highest() const { return std::ranges::max(sorvel->spectrumOutputData().storage()); }
};

// The bars rise with the sound of their source and sink again without it; a microphone's capture is recorded in
// whole seconds, and one that never answers holds nothing up.
TEST(Sorvel, BarsFollowTheSourceAndTheMicrophone) {
    Bars bars;
    // The voice sits on a node of its own, because the rebuild removes a source on the bars' node
    // while the type is AudioSource.
    const Ref<AudioSource> source = Node::create("Voice")->add<AudioSource>();
    bars.sorvel->audioSource = source;
    World::runFrame();
    EXPECT_EQ(bars.sorvel->barNodes().size(), 16);
    EXPECT_EQ(bars.sorvel->numSamples, 256) << "the closest power of two";
    EXPECT_FLOAT_EQ(bars.highest(), 0.1f);
    source->playClip(tone(440, 3));
    passSeconds(0.5f);
    EXPECT_GT(bars.highest(), 1);
    bars.sorvel->isEnabled = false;
    // Each frame leaves 85 percent of the distance to the least height, so after 60 frames less
    // than a ten-thousandth of it remains.
    passSeconds(1);
    EXPECT_LT(bars.highest(), 0.2f) << "they sink to their least height";

    bars.sorvel->setSpectrumInputData(List<float>(std::vector<float>(256, 1.0f)));
    EXPECT_NE(bars.sorvel->spectrumInputData()[0], 1) << "only a custom source takes data";
    bars.sorvel->sourceType = Sorvel::SourceType::Custom;
    bars.sorvel->setSpectrumInputData(List<float>(std::vector<float>(256, 1.0f)));
    EXPECT_EQ(bars.sorvel->spectrumInputData()[0], 1);

    Microphone::simulate(tone(330, 1));
    bars.sorvel->flRecordSecond = 10.000002f;
    bars.sorvel->sourceType = Sorvel::SourceType::MicrophoneInput;
    bars.sorvel->isEnabled = true;
    // Changing the type alone starts no recording; the restart does.
    bars.sorvel->RestartMicrophone();
    passSeconds(0.5f);
    const Ref<AudioSource> capture = bars.sorvel->node().get<AudioSource>();
    ASSERT_TRUE(capture && capture->clip());
    EXPECT_EQ(capture->clip()->length(), 11);
    EXPECT_GT(bars.highest(), 1) << "the bars follow what the microphone hears";
    bars.sorvel->flRecordSecond = 4.9999976f;
    bars.sorvel->RestartMicrophone();
    EXPECT_EQ(capture->clip()->length(), 5);
    {
        Bars other;
        World::runFrame();
        other.sorvel->sourceType = Sorvel::SourceType::MicrophoneInput;
        other.sorvel->RestartMicrophone();
        other.sorvel->node().destroyNow();
        EXPECT_FALSE(Microphone::isRecording()) << "the capture ends with its component";
    }
    // The other component's restart and destruction ended the one recording that both share, so
    // this one begins its own again.
    bars.sorvel->RestartMicrophone();

    Microphone::simulate({});
    Log::record();
    bars.sorvel->RestartMicrophone();
    EXPECT_EQ(Log::count("no Microphones are found"), 1);
    // Half a second more than micFirstSampleWait, so the wait has surely run out.
    passSeconds(2.5f);
    EXPECT_EQ(Log::count("the microphone gave no sound in 2 seconds"), 1) << "without a microphone the wait gives up";
    bars.sorvel->sourceType = Sorvel::SourceType::AudioSource;
    bars.sorvel->RestartMicrophone();
    World::runFrame();
    EXPECT_FALSE(bars.sorvel->node().get<AudioSource>()) << "its own source goes with the microphone";
}

// Lines queued in turn play one after another, each after its delay; playing one now empties the list.
TEST(PlayListNarration, PlaysTheListInTurnAndNowReplacesIt) {
    const Ref<Node> node = Node::create("Narration");
    node->add<AudioSource>();
    const Ref<AudioTextController> voice = node->add<AudioTextController>();
    voice->audioClipsVoice = {tone(200, 1), tone(300, 1), tone(400, 1)};
    World::runFrame();
    // IsPlayEnd is true while lines are still playing or waiting, and false once nothing is left.
    EXPECT_FALSE(voice->IsPlayEnd());
    voice->AudioPlayListAdd(0, 0);
    // With lines of one second, the delays put the second line at 2 to 3 seconds and the third at
    // 5 to 6. The checks fall at 0.5, 2.25, 5.75 and 6.75 seconds.
    voice->AudioPlayListAdd(1, 1);
    voice->AudioPlayListAdd(2, 2);
    passSeconds(0.5f);
    EXPECT_EQ(voice->audioSourceVoice->clip(), voice->audioClipsVoice[0]);
    passSeconds(1.75f);
    EXPECT_EQ(voice->audioSourceVoice->clip(), voice->audioClipsVoice[1]) << "one second after the first ended";
    passSeconds(3.5f);
    EXPECT_EQ(voice->audioSourceVoice->clip(), voice->audioClipsVoice[2]);
    EXPECT_TRUE(voice->IsPlayEnd());
    passSeconds(1);
    EXPECT_FALSE(voice->IsPlayEnd());

    voice->AudioPlayListAdd(0);
    voice->AudioPlayListAdd(1);
    voice->AudioNowPlay(2, 3);
    World::runFrame();
    EXPECT_EQ(voice->audioSourceVoice->clip(), voice->audioClipsVoice[2]) << "at once, whatever the delay";
    EXPECT_EQ(voice->audioPlayList.size(), 1);
    voice->AudioPlayListAdd(7);
    EXPECT_EQ(voice->audioPlayList.size(), 1) << "no such line";
    voice->AudioStop();
    EXPECT_FALSE(voice->IsPlayEnd());
}

// A pause keeps the list, and the resume plays the rest of the line before the next; a video handed in with a line
// waits held and muted for the end of the list.
TEST(PlayListNarration, ResumesWhereItPausedAndStartsTheHeldVideoAtTheEnd) {
    const Ref<Node> node = Node::create("Narration");
    node->add<AudioSource>();
    const Ref<AudioTextController> voice = node->add<AudioTextController>();
    voice->audioClipsVoice = {tone(200, 2), tone(300, 1)};
    VideoClip clip;
    clip.caption = "별신굿";
    clip.seconds = 10;
    Files::writeText(Storage::path("rite.mp4"), clip.encodeStandIn());
    const Ref<Node> screen = Node::create("Screen");
    const Ref<VideoPlayer> video = screen->add<VideoPlayer>();
    video->setUrl(Storage::path("rite.mp4"));
    // Hidden at first, so that the later check proves that the narration showed it.
    screen->hide();
    World::runFrame();

    voice->AudioPlayListAdd(0);
    voice->AudioPlayListAdd(1, 0, screen);
    passSeconds(1);
    // The screen came with the second line, yet it is up while the first still plays.
    EXPECT_TRUE(screen->active());
    EXPECT_TRUE(video->isPaused()) << "its first pictures, held";
    EXPECT_EQ(video->volume, 1);
    // One second of the two-second line has played. After the resume, 0.75 seconds more stay
    // within it, another 0.5 reach the second line, and 1.25 more pass the end of both.
    voice->AudioPause();
    passSeconds(3);
    EXPECT_EQ(voice->audioSourceVoice->clip(), voice->audioClipsVoice[0]) << "the paused line waits";
    EXPECT_TRUE(voice->IsPlayEnd());
    voice->AudioResume();
    passSeconds(0.75f);
    EXPECT_EQ(voice->audioSourceVoice->clip(), voice->audioClipsVoice[0]) << "the rest of the first line";
    passSeconds(0.5f);
    EXPECT_EQ(voice->audioSourceVoice->clip(), voice->audioClipsVoice[1]);
    EXPECT_TRUE(video->isPaused());
    passSeconds(1.25f);
    EXPECT_FALSE(voice->IsPlayEnd());
    EXPECT_TRUE(video->isPlaying()) << "the list is over";
    EXPECT_FALSE(voice->videoOjb);
}

}  // namespace
}  // namespace vq::app::e141002061
