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

// The whole application in a window, played with the mouse and keys of the window system. Points are the window's
// pixels; a tap waits until the points that it names show their colours. VELQUIN_SHOTS=FOLDER keeps a picture of each.
TEST(RealWindow, TheCatalogueLaunchesA360AnArAndAVrLessonAndGetsEachBack) {
    // The first card of the AR type, the second of the VR type (the first is a lab with a mode screen of its own) and
    // the third of the 360 type: the first two 360 lessons have no exit before their mode is chosen. The VR lesson's
    // opening screen has no back key either, so it is left from its next scene.
    const List<String> codes = {"c000300013", "c000101001", "c000300001"};
    for (const String& code : codes) {
        if (!Files::exists(Storage::installDirectory() + "/site/360vr/KessaAssetBundle/android/" + code + "/" + code))
            GTEST_SKIP() << code << " is not in this build";
    }
    Files::writeText(Storage::path("play.sh"), R"script(
        export ASAN_OPTIONS=detect_leaks=0
        velquin --verbose --storage pupil > log 2>&1 &
        app=$!
        fail() { echo "$1"; tail -n 20 log; kill $app; exit 1; }
        window=$(xdotool search --sync --name Velquin | head -1)
        colour() {  # at a point of the window, as RRGGBB
            eval "$(xdotool getwindowgeometry --shell "$window")"
            python3 -c 'if True:
                import ctypes, sys
                x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
                x11.XOpenDisplay.restype = ctypes.c_void_p
                x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
                x11.XDefaultRootWindow.restype = ctypes.c_ulong
                x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 4 + [ctypes.c_ulong, ctypes.c_int]
                x11.XGetImage.restype = ctypes.c_void_p
                x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
                x11.XGetPixel.restype = ctypes.c_ulong
                display = x11.XOpenDisplay(None)
                x, y = int(sys.argv[1]), int(sys.argv[2])
                image = x11.XGetImage(display, x11.XDefaultRootWindow(display), x, y, 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
                print("%06x" % (x11.XGetPixel(image, 0, 0) & 0xFFFFFF))' $((X + $1)) $((Y + $2))
        }
        # Waits until the condition holds, and takes a step meanwhile if one is given.
        await() {
            local what=$1 condition=$2 step=${3:-}
            for _ in $(seq 240); do
                eval "$condition" && return
                [ -n "$step" ] && eval "$step"
                sleep 0.25
            done
            fail "waited in vain for $what"
        }
        logged() { [ "$(grep -c -- "$1" log)" -ge "$2" ]; }
        shot() {  # into the folder VELQUIN_SHOTS, if it is set
            [ -n "${VELQUIN_SHOTS:-}" ] && ffmpeg -v error -y -f x11grab -video_size 1600x900 -i "$DISPLAY" -frames:v 1 "$VELQUIN_SHOTS/$1.png"
            true
        }
        click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
        # Once the points have those colours, the first one.
        looks() {
            while [ $# -gt 0 ]; do
                [ "$(colour "$1" "$2")" = "$3" ] || return 1
                shift 3
            done
        }
        tap() { await "$1" "looks ${*:2}"; shot "$1"; click "$2" "$3"; }
        catalogue="The catalogue has"

        tap "the safety warning" 640 545 2563eb 130 580 ffffff
        tap "the notice" 760 465 2563eb 190 520 ffffff
        tap "the welcome" 495 540 e1ebff 148 270 1b3a94

        # A lesson found by the type filter: the first card, or the one at the x that the fourth argument gives.
        launch() {
            tap "the type filter" 1140 118 ffffff
            click 1140 "$1"
            sleep 0.5; click "${4:-148}" 270
            tap "the $2 card" 933 592 2563eb 120 640 ffffff
            await "the $2 lesson $3" "logged _sceneName=$3 1"
        }
        launch 302 360 c000300013 640
        tap "the 360 lesson's exit" 1195 60 ffffff
        await "the catalogue after 360" "logged '$catalogue' 2"
        launch 210 AR c000101001
        await "the AR lesson's exit" "looks 1220 84 ffffff"  # the face below its door
        xdotool key 1  # lays the first marker on the simulated desk
        await "the marker" "logged 'Trackable Marker found' 1"
        shot "AR marker"
        click 1205 59
        await "the catalogue after AR" "logged '$catalogue' 3"
        launch 256 VR c000300001 394
        tap "the VR lesson's screen mode" 860 545 ffffff
        await "the catalogue after VR" "logged '$catalogue' 4" "sleep 1; xdotool key Escape"
        shot "back"
        kill -TERM $app  # the window system's close
        wait $app
    )script");
    const Outcome outcome =
        runCommand("timeout 400 xvfb-run -a -s '-screen 0 1600x900x24' bash -u play.sh && ls pupil/AssetData");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    for (const String& code : codes) EXPECT_THAT(outcome.output, testing::HasSubstr(code + "\n")) << code;
}

}  // namespace vq::program_test
