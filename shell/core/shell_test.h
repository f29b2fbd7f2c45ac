/*
 * Runs the application for a test, with shipped files and the site's folder in scratch directories
 * beside application storage. The constructor ships the settings and the catalogue, publishes two
 * packages and fixes the date, so a test body only has to change what differs. It then opens the
 * catalogue and acts as the pupil through the driver; loads are awaited by their scene or panel,
 * not by a fixed time.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "shell/core/package_store.h"
#include "shell/core/string_static_extentions.h"
#include "tools/drive/driver.h"
#include "tools/drive/launcher.h"
#include "tools/drive/scripted_server.h"
#include "tools/pack/compiler.h"
#include "tools/pack/site.h"
#include "tools/pack/zip_writer.h"

namespace vq::app {

/// The whole application, with three small lessons of its own on a content server on loopback.
class ShellTest : public testing::Test {
protected:
    struct Lesson {
        String code, topic;
    };
    // `closed` stands in the catalogue but not in the shipped open list, and no package of it is
    // published here.
    const Lesson magnets{"e151001003", "자석 놀이"}, stars{"e151001004", "별자리 여행"},
        closed{"m231001065", "갯벌 탐험"};

    ShellTest() {
        Storage::setStreamingDirectory(scratch("streaming"));
        ship("setting.json", R"({"tutorial": "true", "device": "device", "network": "wifi"})");
        shipCatalogue({recordOf(magnets), recordOf(stars), recordOf(closed)});
        ship("educontents_open.json", R"({"educontents": [{"id": "e151001003"}, {"id": "e151001004"}]})");
        publish(magnets, "첫째 판");
        publish(stars, "첫째 판");
        server.serveFolder(site);
        Settings::set("content_address", server.url());
        Preferences::setText(StringStaticExtentions::SHOW_ALWAYS_CLOSE, "true");
        Preferences::setText(StringStaticExtentions::NOTICE_VIEW_NO, "true");
        // A fixed day keeps whatever depends on the date the same at each run.
        DateTime::simulate({.year = 2026, .month = 3, .day = 2, .hour = 9});
    }

    // The deployment

    static String scratch(const String& name) { return Paths::join(Paths::directoryOf(Storage::directory()), name); }
    static void ship(const String& name, const String& text) { Files::writeText(scratch("streaming/" + name), text); }
    static void shipCatalogue(std::vector<Value> records) {
        ship("educontents_info.json", Json::write(Value().set("educontents", Value::list(std::move(records)))));
    }
    static Value recordOf(const Lesson& lesson) {
        // `grade` is a number here, which the catalogue's records hold as the text "5". The "O" of
        // `aservice` matters: a record with "X" there is left out.
        Value record =
            Json::parse(R"({"school": "초등", "grade": 5, "semester": "1", "subject": "과학", "devtype": "AR",
            "plantype": "", "description": "", "company": "모리센", "subtype": "교과", "unit": "1", "memory": "12.9",
            "guide": "X", "armarker": "X", "aservice": "O", "iservice": "O", "bundle": "", "year": "", "developer": ""})");
        return record.set("id", lesson.code).set("topic", lesson.topic);
    }
    static String serverPath(const Lesson& lesson) {
        // The lesson's code is both directory and file name, and the manifest lies beside it with
        // ".manifest" added.
        return formatText("/{0}/{1}/{1}", pack::Site::packageDirectory, lesson.code);
    }
    /// Puts a package on the server whose scene shows `edition`, and returns its bytes.
    String publish(const Lesson& lesson, const String& edition) const {
        // The edition becomes the heading's text, which `playedEdition` reads back. It goes into
        // the scene text without quotes, so it has to be a plain value there.
        const String package = pack::packScene(Launcher::repository(), lesson.code,
                                               replaceAll(R"(
- Canvas:
    use: theme/canvas
    ShellTestLesson: {}
    children:
      - Edition: {use: theme/heading, text: EDITION}
      - Btn_Leave: {use: theme/exit_button, click: ShellTestLesson.leave}
)",
                                                          "EDITION", edition),
                                               {});
        Files::writeText(site + serverPath(lesson), package);
        // Made from the very bytes written above, so publishing again replaces package and
        // manifest as a pair.
        Files::writeText(site + serverPath(lesson) + ".manifest", pack::manifestOf(lesson.code, package));
        return package;
    }
    // Puts the lesson in place without a download. It copies from the site, so the lesson must
    // have been published before.
    void preinstall(const Lesson& lesson) const {
        Files::copy(site + serverPath(lesson), PackageStore::packagePath(lesson.code));
        Files::copy(site + serverPath(lesson) + ".manifest", PackageStore::manifestPath(lesson.code));
    }
    // "(missing)" tells an absent file from an empty one.
    static String stored(const String& name) { return Files::tryReadText(Storage::path(name)).value_or("(missing)"); }
    static void store(const String& name, const String& text) { Files::writeText(Storage::path(name), text); }

    // The pupil

    static bool isUp(const String& panel) {
        const Ref<Node> node = findNode("ShellCanvas/" + panel);
        // A panel that is not in the scene counts as not up, so waiting for panels to go also ends
        // when their scene has gone.
        return node && node->get<CanvasGroup>()->alpha() == 1;
    }
    static String textAt(const String& path) { return findNode(path)->get<Text>()->text(); }

    void waitForMain() {
        driver.waitFor([] { return Scenes::activeName() == "Main" && !isUp("AppStartLoading"); }, "the start-up");
    }
    /// Opens "Main" as the end of the splash does.
    void openCatalogue() {
        Scenes::load("Main");
        // If "Main" was already open, `waitForMain` might otherwise be satisfied by the old scene.
        driver.wait(0.1f);
        waitForMain();
        // With the update prompt up the warning is left alone, so a test can look at the prompt
        // first.
        if (isUp("TouchWarning") && !isUp("AppUpdatePop")) driver.tap("Btn_WarningOk");
    }
    // Returns before the lesson is there; follow it with `playedEdition` or `waitForPanelsToGo`.
    void choose(const Lesson& lesson) {
        driver.hold(lesson.topic, 0.4f);
        driver.wait(0.5f);
        driver.tap("actionBtn");
        // Gives the panels time to come up, or `waitForPanelsToGo` could return before they have
        // appeared.
        driver.wait(0.1f);
    }
    /// Waits for the lesson's scene, and tells which edition it is.
    String playedEdition() {
        driver.waitFor([] { return !RunningLesson::code().empty(); }, "the lesson");
        return textAt("Edition");
    }
    void leave() {
        driver.tap("Btn_Leave");
        waitForMain();
    }
    void waitForPanelsToGo() {
        driver.waitFor([] { return !isUp("DownloadPanel") && !isUp("StartPanel"); }, "the panels to go");
    }

    // These members are ready before the constructor's body, which publishes to the site and sets
    // up the server. They are destroyed in reverse, so the driver goes before the server it talks
    // to.
    const String site = scratch("site");
    ScriptedServer server;
    Driver driver;
};

}  // namespace vq::app
