#include "app/program_test.h"

namespace vq::program_test {

TEST(RealWindow, ALinkOpensItsLessonAndAMouseClickOnItsExitQuits) {
    const String code = "c000101001";
    if (!Files::exists(Storage::installDirectory() + "/site/360vr/KessaAssetBundle/android/" + code + "/" + code))
        GTEST_SKIP() << code << " is not in this build";

    // Until the lesson is up, the clicks fall on the splash and the loading screen.
    Files::writeText(Storage::path("play.sh"), R"(
        export ASAN_OPTIONS=detect_leaks=0  # the desktop's libraries keep memory to the end
        timeout 100 velquin --storage pupil "velquin://?contentid=$1" &
        while kill -0 $! 2>/dev/null; do
            xdotool mousemove 1220 60 mousedown 1 sleep 0.3 mouseup 1 sleep 0.3
        done
        wait $!
    )");
    const Outcome outcome =
        runCommand("xvfb-run -a -s '-screen 0 1280x720x24' bash play.sh " + code + " && find pupil");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::HasSubstr("/" + code + "\n")) << "the package was not installed";
}

}  // namespace vq::program_test
