/*
 * Drives `playInPool` and `stopPool` through a whole round with three sources and one long tone.
 * The returned index tells which source took the clip, and `next` carries the turn from call to
 * call. The tone lasts ten seconds, so that sources are freed by the explicit stop and not by
 * running out.
 */
#include <gtest/gtest.h>

#include "frameworks/marker_kit/sound/audio_pool.h"
#include "tools/drive/driver.h"

namespace vq::app::marker_kit {

// A clip takes the next free source of the round; when all play, the one in turn is taken over.
TEST(KitSound, ThePoolTakesTheNextFreeSourceAndThenTheOneInTurn) {
    Driver driver;
    driver.scene(R"(
- Long: {AudioSource: {clip: {tone: 440, length: 10}}}
- for i in 0..2: [{Source_$i: {AudioSource: {}}}]
)");
    AudioSources pool;
    for (const char* name : {"Source_0", "Source_1", "Source_2"}) pool.add(driver.get<AudioSource>(name));
    const Shared<AudioClip> clip = driver.get<AudioSource>("Long")->clip();
    int next = 0;
    EXPECT_EQ(playInPool(pool, next, clip), 0);
    EXPECT_EQ(playInPool(pool, next, clip), 1);
    // Source 0 is free now, yet the next call must give 2, as the search begins at the turn and
    // not at the front.
    pool[0]->stop();
    EXPECT_EQ(playInPool(pool, next, clip), 2);
    // After index 2, the last of three, the turn wraps round to 0.
    EXPECT_EQ(next, 0);
    EXPECT_EQ(playInPool(pool, next, clip), 0) << "free again, and first in turn";
    EXPECT_EQ(playInPool(pool, next, clip), 1) << "all playing: the one in turn";
    EXPECT_TRUE(pool[1]->isPlaying());
    EXPECT_EQ(playInPool(pool, next, {}), -1);

    stopPool(pool, next);
    EXPECT_EQ(next, 0);
    for (const Ref<AudioSource>& each : pool) EXPECT_FALSE(each->isPlaying());
    int none = 0;
    EXPECT_EQ(playInPool({}, none, clip), -1);
}

}  // namespace vq::app::marker_kit
