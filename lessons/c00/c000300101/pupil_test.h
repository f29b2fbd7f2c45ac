#pragma once

#include <gtest/gtest.h>

#include "tools/drive/driver.h"
#include "tools/drive/scripted_server.h"

namespace vq::app::c000300101 {

/// Whether the pupil sees at `shown` the picture `drawing`, drawn as what it names, where an emoji stood.
inline void expectDrawn(Driver& driver, const String& shown, const String& drawing) {
    EXPECT_TRUE(driver.isVisible(shown)) << shown;
    EXPECT_EQ(driver.find(shown)->get<Text>(), nullptr) << shown << " shows no emoji";
    const Shared<Texture> picture = driver.get<RawImage>(shown)->texture;
    EXPECT_EQ(picture->name(), drawing) << shown;
    EXPECT_GE(picture->draw.size(), 4) << drawing;
}

/// A pupil who has installed the packages and stands in the lobby.
class C000300101 : public testing::Test {
protected:
    C000300101() {
        driver.checksScreen = Driver::ScreenChecks::Always;  // nothing cut or covered at any step
        driver.launch("c000300101");
        server.serveFolder(Storage::installDirectory() + "/site");
        Settings::set("content_address", server.url());
        driver.tap("시작하기");
        confirm("공용파일을 설치하시겠습니까?");
        confirm("미래직업 콘텐츠를 설치하시겠습니까?");
        driver.untilScene("LobbyScene_02");
    }

    void confirm(const String& question) {
        driver.until(question);
        driver.wait(1);
        driver.tap("Btn_Confirm");
        driver.wait(0.7f);
    }

    /// Looks at it for the dwell time. The eyes then rest there until the next look, for six seconds at least, and
    /// nothing may be chosen meanwhile; or, where the monkey moves them next, they turn back to the guide at once.
    void choose(const String& name, bool rests = true) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name);
        look(name);
        const int64_t before = GazeOnset::choices();
        driver.wait(2.2f);
        EXPECT_GT(GazeOnset::choices(), before) << "the dwell on " << name << " is told as a choice";
        if (!rests) return driver.gaze("DialogPoint");
        restsSince = Time::unscaledNow();
        choicesAtRest = GazeOnset::choices();
    }

    /// Moves the eyes, once they have rested still where the last choice left them.
    void look(const String& name) {
        rest();
        driver.gaze(name);
    }

    /// Lets the eyes rest where the last choice left them, for six seconds since it, and checks that nothing was chosen
    /// meanwhile. Where what follows comes and goes sooner, they rest only as long as it allows.
    void rest(float seconds = Driver::stillSeconds) {
        if (restsSince >= 0) {
            EXPECT_EQ(GazeOnset::choices(), choicesAtRest) << "a still gaze chose " << GazeOnset::lastChoice();
            const float rested = float(Time::unscaledNow() - restsSince);
            if (rested < seconds) driver.holdStill(seconds - rested);
            restsSince = -1;
        }
    }

    /// Whether the pupil, looking up at the board, sees it there; then looks back down at the guide.
    bool seenOn(const String& board, const String& name) {
        look("DialogPoint");
        driver.gaze(board + "/Heading");
        const bool seen = driver.isVisible(name);
        driver.gaze("DialogPoint");
        return seen;
    }

    /// Waits for a line of the guide, and for its end.
    void hear(const String& words) {
        driver.until(words, 30);
        driver.untilHidden(words);
        driver.wait(0.5f);
    }

    void lookDownAt(const String& entry) {
        look("DialogPoint");
        EXPECT_FALSE(driver.isVisible(entry));
        driver.turn(0, -45);
        driver.wait(1);
        driver.gaze(entry);
    }

    void enter(const String& job, const String& introduction) {
        choose("Btn_" + job);
        driver.untilScene("Job_" + job);
        rest();
        hear(introduction);
    }

    void finish(const String& farewell) {
        hear(farewell);
        driver.untilScene("LobbyScene_02");
    }

    ScriptedServer server;
    Driver driver;
    double restsSince = -1;
    int64_t choicesAtRest = 0;
};

}  // namespace vq::app::c000300101
