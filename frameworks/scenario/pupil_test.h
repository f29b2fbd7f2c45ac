#pragma once

#include <gtest/gtest.h>

#include "frameworks/scenario/core.h"
#include "frameworks/scenario/vr_control.h"
#include "tools/drive/driver.h"

namespace vq::app::scenario {

/// A pupil who plays a scenario lesson, in the viewer by gaze (the parameter true) or in 3D by touch. Before a menu's
/// choice the view rests for 6 s, and nothing may be chosen by that alone.
class ScenarioPupil : public testing::TestWithParam<bool> {
protected:
    bool vr() const { return GetParam(); }
    int score() const { return Main::instance().contantData.MissonScore + Main::instance().contantData.QuizScore; }

    /// Waits until the control takes a press, rests when `rest`, then presses it by a steady look or a tap.
    void press(const String& name, bool rest = true, float timeout = 90) {
        driver.waitFor(
            [&] {
                const Ref<Node> node = driver.find(name);
                const Ref<Selectable> control = node->get<Selectable>();
                return node->activeInHierarchy() && (!control || control->isUsable()) && !Scenes::isBusy();
            },
            name + " to take a press", timeout);
        if (rest) {
            const int before = score();
            driver.wait(6);
            ASSERT_EQ(before, score()) << name << ": a resting view chose something";
        }
        if (vr()) {
            driver.gaze(name);
            driver.wait(VRControl::instance()->SelectTime + 0.3f);
        } else {
            driver.tap(name);
        }
    }

    /// Launches the lesson, takes the mode, watches the opening film and chooses the avatar numbered `avatar` in the
    /// welcome; the scenes are named `PREFIX_1_0`, `PREFIX_1_1` and `PREFIX_2_1`.
    void begin(const String& code, const String& prefix, int avatar) {
        driver.launch(code);
        driver.until("Btn_3D", 60);
        driver.tap(vr() ? "Btn_VR" : "Btn_3D");
        driver.untilScene(prefix + "_1_0", 10);
        driver.untilScene(prefix + "_1_1", 60);
        press("Row/Avatar_" + toText(avatar));
        press("Btn_Ok");
        driver.untilScene(prefix + "_2_1", 30);
        EXPECT_EQ(Main::instance().contantData.AvatarID, avatar);
    }

    /// On the ending's total score: checks it, takes the licence with or without the photo, and leaves for the
    /// catalogue with the viewer off.
    void end(int total, bool photo) {
        driver.until("TotalScoreUI", 10);
        EXPECT_EQ(driver.text("TotalScoreUI/Rows/Total/Value"), toText(total));
        press(photo ? "Btn_Ok" : "Btn_Cancel");
        driver.until("Card/Stamp", 10);
        EXPECT_EQ(driver.isVisible("Card/Photo"), photo);
        driver.untilScene("Main", 90);
        EXPECT_FALSE(Stereo::isActive());
    }

    /// Once the active scene's frame has written its scenario: every group key of the scene's components names a
    /// group that follows a pause, so that no jump is lost or lands where nothing waits for it.
    void expectKeysFollowPauses() {
        Shared<UnitControl> schedule;
        driver.waitFor(
            [&] {
                for (const Ref<Node>& root : Scenes::roots()) {
                    const Ref<SceneFrame> frame = root->get<SceneFrame>();
                    if (frame && frame->uc && !frame->uc->scheduleList.empty()) schedule = frame->uc;
                }
                return schedule != nullptr;
            },
            "the scene's scenario", 10);
        const auto expectKey = [&](const Component& owner, const String& key) {
            const int at = schedule->FindGroup(key);
            const String where = Scenes::activeName() + ": " + owner.node().name() + " jumps to \"" + key + "\"";
            ASSERT_GT(at, 0) << where << ", which is no group";
            EXPECT_EQ(schedule->scheduleList[at - 1].unitRun.implement, &UnitImplement::SchedulePause)
                << where << ", which follows no pause";
        };
        for (const Ref<Node>& root : Scenes::roots()) {
            for (const Ref<Component>& component : root->getAllInChildren<Component>(Inactive::Include)) {
                for (const Field* field : typeOf(*component)->fields()) {
                    if (!StringView(field->name).starts_with("GotoGroupKey")) continue;
                    const Value value = field->read(*component);
                    if (value.isText() && !value.asText().empty()) expectKey(*component, value.asText());
                    if (value.isList()) {
                        for (const Value& key : value.items()) expectKey(*component, key.asText());
                    }
                }
            }
        }
    }

    Driver driver;
};

}  // namespace vq::app::scenario
