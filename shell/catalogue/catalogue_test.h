/*
 * Gives the catalogue tests a scene to run on and the means to work it. The constructor writes a
 * small catalogue and points the settings at local folders, which has to happen before a test
 * loads the scene. The helpers then act through the driver, as a user would, and read cards and
 * labels back as plain texts. For tests that play a lesson, publish puts a package where the
 * content address leads, and playAndReturn goes through it and back to the grid.
 */
#pragma once

#include <gtest/gtest.h>

#include "common/return_rule.h"
#include "shell/catalogue/common_main_ui_controller.h"
#include "shell/core/package_store.h"
#include "shell/core/string_static_extentions.h"
#include "tools/drive/driver.h"
#include "tools/drive/launcher.h"
#include "tools/pack/compiler.h"
#include "tools/pack/site.h"
#include "tools/pack/zip_writer.h"

namespace vq::app {

/// The real catalogue scene over a small catalogue, whose packages lie in a folder of the test's own.
class CatalogueTest : public testing::Test {
protected:
    struct Sample {
        const char *id, *topic, *subtype, *school, *grade, *semester, *subject, *devtype, *unit;
    };
    // Small on purpose, but varied: the units mix plain numbers, a number with a title, and words,
    // and the last lesson belongs to another publisher. Tests spell out titles and orders from
    // this table, so a change here alters what they expect.
    static constexpr Sample samples[] = {
        {"e131001001", "자석", "교과", "초등", "3", "1", "과학", "AR", "4. 자석"},
        {"e142001002", "화산", "교과", "초등", "4", "2", "과학", "VR", "11"},
        {"e251001003", "독도", "교과", "초등", "5", "1", "사회", "360", "2"},
        {"m111001004", "세포", "교과", "중등", "1", "1", "과학", "AR", "부록"},
        {"m211001005", "기후", "교과", "중등", "1", "1", "사회", "VR", "3"},
        {"m221001006", "갯벌", "교과", "중등", "2", "1", "사회", "360", "5"},  // not open yet
        {"c000300998", "AR 체험관", "비교과", "초등", "공통", "공통", "공통", "AR", "공통"},
        {"b131001008", "공룡", "교과", "초등", "3", "1", "과학", "AR", "1"},  // the second publisher's
    };
    // All samples but 공룡, in table order. 갯벌 is included, since a lesson that is not open is still
    // listed.
    static constexpr const char* everything = "자석 화산 독도 세포 기후 갯벌 AR 체험관";

    CatalogueTest() {
        Value records = Value::list(), open = Value::list(), sizes = Value::map();
        for (const Sample& sample : samples) {
            records.add(recordOf(sample));
            // The StringView compares the text itself, not the address of the literal.
            if (sample.topic != StringView("갯벌")) open.add(Value().set("id", sample.id));
            // 52,428,800 bytes are 50 × 1024 × 1024, which agrees with the "memory" of 50 in the
            // records.
            sizes.set(sample.id, "52428800");
        }
        Storage::setStreamingDirectory(scratch("streaming"));
        Files::writeText(scratch("streaming/setting.json"), R"({"device": "device"})");
        Files::writeText(scratch("streaming/educontents_info.json"), Json::write(Value().set("educontents", records)));
        Files::writeText(scratch("streaming/educontents_open.json"), Json::write(Value().set("educontents", open)));
        Files::writeText(
            scratch("site/360vr/KessaAssetBundle/test/test/morwicks/content_volume/total_content_volume.json"),
            Json::write(sizes));
        // A file address lets the downloads run without a network.
        Settings::set("content_address", "file://" + scratch("site"));
        Preferences::setText(StringStaticExtentions::SHOW_ALWAYS_CLOSE, "true");
        Preferences::setText(StringStaticExtentions::NOTICE_VIEW_NO, "true");
    }

    static Value recordOf(const Sample& sample) {
        // In the raw string, \t reaches the JSON parser as an escape, so the description holds a
        // real tab.
        Value record = Json::parse(R"({"plantype": "", "description": "눈으로\t 보고 배워요.", "company": "모리센",
            "memory": "50", "guide": "O", "armarker": "X", "aservice": "O", "iservice": "O", "bundle": "", "year": "",
            "developer": ""})");
        record.set("id", sample.id).set("topic", sample.topic).set("subtype", sample.subtype);
        record.set("school", sample.school).set("grade", sample.grade).set("semester", sample.semester);
        return record.set("subject", sample.subject).set("devtype", sample.devtype).set("unit", sample.unit);
    }
    // A path beside the storage folder, not inside it, so these files do not mix with what the
    // application stores.
    static String scratch(const String& name) { return Paths::join(Paths::directoryOf(Storage::directory()), name); }
    // A missing file gives a text that no expected content matches, so the comparison fails
    // legibly.
    static String stored(const String& name) { return Files::tryReadText(Storage::path(name)).value_or("(missing)"); }

    /// Puts a package on the server whose scene has one button, which says `edition` and leaves.
    static void publish(const String& code, const String& edition = "첫째 판") {
        // The edition goes into the scene as it is, so it must not contain a comma or a brace,
        // which would end the entry.
        const String scene =
            "- UI: {use: theme/canvas, CatalogueTestLesson: {}, children: [Btn_Leave: {use: "
            "theme/button, click: CatalogueTestLesson.leave, text: " +
            edition + "}]}";
        const String package = pack::packScene(Launcher::repository(), code, scene, {});
        const String path = scratch(formatText("site/{0}/{1}/{1}", pack::Site::packageDirectory, code));
        Files::writeText(path, package);
        // The manifest is computed from the very bytes just written. Publishing the same code
        // again replaces both files, which is how a second edition comes about.
        Files::writeText(path + ".manifest", pack::manifestOf(code, package));
    }

    // Can be called again within a test: it loads the scene anew, so what shows afterwards comes
    // from the stored files. The warning is closed only if it appears.
    void openCatalogue() {
        Scenes::load("Main");
        driver.step();
        waitForGrid();
        if (driver.isVisible("Btn_WarningOk")) driver.tap("Btn_WarningOk");
    }
    void waitForGrid() {
        driver.untilScene("Main");
        driver.untilHidden("AppStartSplash");  // which covers the loading panel at first
        driver.untilHidden("AppStartLoading");
        driver.wait(0.2f);
    }

    /// The titles of the grid's cards, in its order.
    String listed() {
        List<String> titles;
        // In a long catalogue only the cards that have a cell at the moment are listed, not the
        // whole catalogue.
        for (const Ref<Common_GridCell>& cell : driver.find("Grid")->getAllInChildren<Common_GridCell>()) {
            titles.add(cell->m_txt_topic->text());
        }
        return join(titles, " ");
    }
    // Finds a card by the title its cell shows now, even if it is scrolled out of view. Cells are
    // reused, so look the card up again after scrolling. A title without a cell throws, and the
    // message lists what is there.
    Ref<Node> card(const String& title) {
        for (const Ref<Common_GridCell>& cell : findComponents<Common_GridCell>()) {
            if (cell->m_txt_topic->text() == title) return &cell->node();
        }
        throw std::runtime_error("the grid has no " + title + ", only " + listed());
    }
    Ref<Node> partOf(const String& title, const char* part) { return card(title)->findDescendant(part); }
    bool cardSays(const String& title, const char* text) { return contains(driver.text(card(title)), text); }
    /// The navigation label's parts and separators, without its closing words.
    String navigation() {
        String label;
        for (const Ref<Node>& part : driver.find("Navi_Group")->children()) {
            if (!part->active() || !part->name().starts_with("Navi_")) continue;
            // A part without a text is a separator and is written as ">", which gives labels such
            // as "교과>2학기>".
            label += part->get<Text>() ? part->get<Text>()->text() : ">";
        }
        return label;
    }
    void choose(const char* dropdown, int option) {
        driver.tap(dropdown);
        // Rows count from 0, which is the "all" option in the filter dropdowns, so the numbers
        // match those of FilterChoices.
        driver.tap(driver.find("Panel/Rows")->child(option));
    }
    void pickFromMenu(const char* item) {
        driver.tap("Btn_Menu");
        driver.tap(item);
    }
    void start(const String& title) {
        driver.tap(card(title));
        driver.tap("actionBtn");
    }
    /// Waits for the lesson, leaves it, and tells which edition it was.
    String playAndReturn() {
        driver.until("Btn_Leave");
        // Read before leaving, since the button goes away with the lesson's scene.
        const String edition = driver.text("Btn_Leave");
        driver.tap("Btn_Leave");
        waitForGrid();
        return edition;
    }
    /// Plays the magnets lesson's first edition, publishes a second and shows the catalogue's offer to update it.
    void offerTheMagnetsUpdate() {
        // The first edition has to be played before the second is published, so that there is an
        // older copy to update. The catalogue is left on the updates view.
        publish("e131001001");
        openCatalogue();
        start("자석");
        playAndReturn();
        publish("e131001001", "둘째 판");
        pickFromMenu("Menu_Updates");
        // The mark may come some time after the view opens, hence the wait.
        driver.waitFor([&] { return cardSays("자석", "업데이트"); }, "the update mark");
    }

    Driver driver;
};

}  // namespace vq::app
