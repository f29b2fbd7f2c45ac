#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tools/drive/driver.h"

namespace vq::app::viewer360 {

/// A pupil on a tour, for the tests of the viewer and of its lessons.
class Tourist : public Driver {
public:
    /// What a place should offer.
    struct Stop {
        int photos = 1;
        int pictures = 0;
        bool hasVideo = false;
    };

    explicit Tourist(const String& code) {
        launch(code);
        untilHidden("blackloading");
    }

    /// The name of the photo on a sphere; empty while it shows a video.
    String photoOn(const String& sphere) {
        const Shared<Texture> picture = get<Renderer>(sphere)->material()->texture();
        return picture ? picture->name() : "none";
    }

    /// Opens the first place, turns through all of them trying everything they offer, and leaves the lesson.
    void seeAll(const List<Stop>& stops) {
        tap("cell_1");
        const String firstTitle = text("con0/txt_title");
        for (int page = 1; page <= stops.size(); ++page) {
            SCOPED_TRACE(text("con0/txt_title"));
            seePhotos(page, stops[page - 1].photos);
            seePictures(page, stops[page - 1].pictures);
            ASSERT_EQ(isVisible("con0/img_btns_bg/btn_video360/img_videoPlay"), stops[page - 1].hasVideo);
            if (stops[page - 1].hasVideo) watchVideo();
            tap("btn_nextpage");
        }
        EXPECT_EQ(text("con0/txt_title"), firstTitle);
        tap("btn_home");
        tap("btn_exit");
        untilScene("Main");
        EXPECT_FALSE(Screen::isPortrait());
    }

protected:
    Tourist() = default;

private:
    /// The shown items of a list whose names start so.
    List<Ref<Node>> itemsOf(const String& list, const String& stem) {
        return find(list + "/Viewport/Content")->children().where([&](Ref<Node> item) {
            return item->activeInHierarchy() && item->name().starts_with(stem);
        });
    }

    void seePhotos(int page, int count) {
        const List<Ref<Node>> buttons = itemsOf("ScrollViewPG_" + toText(page), "btn_selectsub_");
        ASSERT_EQ(buttons.size(), count);
        List<String> seen{"none"};
        for (const Ref<Node> button : buttons) {
            tap(button);
            EXPECT_TRUE(button->find("img_th_")->get<Image>()->sprite());
            EXPECT_FALSE(seen.contains(photoOn("View_Small360"))) << button->name();
            seen.add(photoOn("View_Small360"));
        }
    }

    void seePictures(int page, int count) {
        const List<Ref<Node>> pictures = itemsOf("ScrollViewDescPG_" + toText(page), "imgdesc_");
        ASSERT_EQ(pictures.size(), count);
        if (count == 0) return;
        tap(pictures.last());
        EXPECT_EQ(text("con_rot/navi_pgnum"), formatText("{0}/{0}", count));
        tap("imgDescCloseUp/con_rot/btn_close");
    }

    void watchVideo() {
        tap("img_btns_bg/btn_video360");
        waitFor([this] { return text("con0/videocontrol") == "00:02"; }, "the video to run", 5);
    }
};

}  // namespace vq::app::viewer360
