#pragma once

#include <gtest/gtest.h>

#include "tools/drive/driver.h"
#include "tools/drive/scripted_server.h"

namespace vq::app::c000300101 {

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

    /// Looks at it for the dwell time, and then away.
    void choose(const String& name) {
        driver.waitFor([&] { return driver.find(name)->activeInHierarchy(); }, name);
        driver.gaze(name);
        driver.wait(2.2f);
        driver.gaze("DialogPoint");
    }

    /// Waits for a line of the guide, and for its end.
    void hear(const String& words) {
        driver.until(words, 30);
        driver.untilHidden(words);
        driver.wait(0.5f);
    }

    void lookDownAt(const String& entry) {
        driver.gaze("DialogPoint");
        EXPECT_FALSE(driver.isVisible(entry));
        driver.turn(0, -45);
        driver.wait(1);
        driver.gaze(entry);
    }

    void enter(const String& job, const String& introduction) {
        choose("Btn_" + job);
        driver.untilScene("Job_" + job);
        hear(introduction);
    }

    void finish(const String& farewell) {
        hear(farewell);
        driver.untilScene("LobbyScene_02");
    }

    ScriptedServer server;
    Driver driver;
};

}  // namespace vq::app::c000300101
