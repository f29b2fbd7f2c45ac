#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.h"
#include "tools/drive/driver.h"
#include "tools/drive/legibility.h"
#include "tools/drive/video_clock.h"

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

    /// A pixel of a photo and its colour.
    struct Ink {
        int x = 0, y = 0;
        Color colour;
    };

    /// The pixels that the picture of the sight of that name paints round a photo of the picture bank, without its
    /// name: where the photo with it, unnamed, differs from the photo without it. Empty if the photo or the sight is
    /// missing.
    List<Ink> inkOfSight(const String& photo, const String& caption) {
        const Shared<Texture> texture = find("gimgbank/" + photo)->get<SpriteRenderer>()->sprite;
        if (!texture) return {};
        PictureStandIn unnamed = *texture, without = *texture;
        for (Landmark& mark : unnamed.landmarks) {
            if (mark.caption == caption) mark.caption = "";
        }
        without.landmarks = without.landmarks.where([&](const Landmark& mark) { return mark.caption != caption; });
        if (without.landmarks.size() == texture->landmarks.size()) return {};
        return differingPixels(unnamed.paint(), without.paint());
    }

    /// The sight of that name round each of the photos looks like a gull: white head and breast, wings tipped black,
    /// and no green olive branch as a dove of peace carries.
    void expectAGullRound(const List<String>& photos, const String& caption);

    /// The pixels that a photo's own subject paints, drawn or an emoji ahead: where the photo differs from the photo
    /// without it. Empty if the photo is missing.
    List<Ink> inkOfSubject(const String& photo) {
        const Shared<Texture> texture = find("gimgbank/" + photo)->get<SpriteRenderer>()->sprite;
        if (!texture) return {};
        PictureStandIn without = *texture;
        without.draw = {};
        without.landmarks =
            without.landmarks.where([](const Landmark& mark) { return mark.yaw != 0 || !mark.caption.empty(); });
        return differingPixels(texture->pixels(), without.paint());
    }

    /// The pixels of `with` that differ from those of `bare`.
    static List<Ink> differingPixels(const Bitmap& with, const Bitmap& bare) {
        List<Ink> ink;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                const Color c = with.pixel(x, y), was = bare.pixel(x, y);
                if (std::abs(c.r - was.r) + std::abs(c.g - was.g) + std::abs(c.b - was.b) >= 0.1f) ink.add({x, y, c});
            }
        }
        return ink;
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

    /// On a place's first photo, of `photos`: the full view's arrows turn through them in a ring, or show not for a
    /// single photo, and the stereo view shows the photo, chooses nothing while the pupil's head rests, and leads back
    /// to the page at a look at its way out.
    void seeTheViews(int photos) {
        const String first = photoOn("View_Small360");
        ASSERT_TRUE(first.ends_with("_1")) << first;
        const String stem = first.substr(0, first.size() - 1);
        tap("btn_fullview");
        untilHidden("blackloading");
        EXPECT_EQ(photoOn("View_FullView360"), first);
        if (photos > 1) {
            tap("con_rot/btn_subpageprev");
            untilHidden("blackloading");
            EXPECT_EQ(photoOn("View_FullView360"), stem + toText(photos));
            tap("con_rot/btn_subpagenext");
            untilHidden("blackloading");
            EXPECT_EQ(photoOn("View_FullView360"), first);
        } else {
            EXPECT_FALSE(isVisible("con_rot/btn_subpageprev") || isVisible("con_rot/btn_subpagenext"));
        }
        tap("con_rot/btn_back");
        untilHidden("blackloading");

        tap("img_btns_bg/btn_vr360");
        ASSERT_TRUE(Stereo::isActive());
        EXPECT_EQ(photoOn("View_VR360"), first);
        holdStill(stillSeconds);
        EXPECT_TRUE(Stereo::isActive());
        gaze("Index(0)");
        waitFor([] { return !Stereo::isActive(); }, "the screen's own view", 5);
        until("detailview", 3);
        EXPECT_EQ(photoOn("View_Small360"), first);
    }

    /// The shown buttons of a place's photos.
    List<Ref<Node>> photoButtons(int page) { return itemsOf("ScrollViewPG_" + toText(page), "btn_selectsub_"); }

    /// A sight that a place's photos draw: `photos` of the photos of the place on the page `page` show it.
    struct DrawnSight {
        int page;
        const char* thing;
        int photos;
    };

    /// Opens the place of each of `sights` from the home page and expects the sight drawn as itself on as many of its
    /// photos as it names.
    void expectEachDrawn(std::initializer_list<DrawnSight> sights) {
        for (const auto& [page, thing, photos] : sights) {
            tap("cell_" + toText(page));
            EXPECT_EQ(expectDrawnOnEachPhoto(page, thing), photos) << thing;
            tap("btn_home");
        }
    }

    /// Chooses each photo of the open place, whose page is `page`, and expects `thing`, the photo's subject or a sight
    /// round it, drawn as itself wherever it stands, not as an emoji that only hints at it. Gives how many of the
    /// photos show it.
    int expectDrawnOnEachPhoto(int page, const String& thing) {
        int showing = 0;
        for (const Ref<Node> button : photoButtons(page)) {
            tap(button);
            const Shared<Texture> photo = get<Renderer>("View_Small360")->material()->texture();
            if (!photo) {
                ADD_FAILURE() << button->name() << " shows no photo";
                continue;
            }
            // A drawn subject is the photo's drawing; an emoji subject is the landmark straight ahead.
            const bool isSubject = photo->caption == thing;
            const List<Landmark> sights =
                photo->landmarks.where([&](const Landmark& mark) { return mark.caption == thing; });
            if (!isSubject && sights.empty()) continue;
            ++showing;
            if (isSubject) {
                const List<Landmark> ahead = photo->landmarks.where([](const Landmark& mark) { return mark.yaw == 0; });
                EXPECT_TRUE(!photo->draw.empty() && ahead.empty())
                    << photo->name() << ": " << thing << " stands as " << (ahead.empty() ? "" : ahead.first().emoji);
            }
            for (const Landmark& sight : sights) {
                EXPECT_TRUE(sight.emoji.empty() && !sight.draw.empty())
                    << photo->name() << ": " << thing << " stands as " << sight.emoji;
            }
        }
        return showing;
    }

    /// From the home list, opens each place in turn and sees its views, with the screen checked at every step: the
    /// full view's ring of its photos and the stereo view, where the head rests with nothing chosen and a look at the
    /// way out leads back to the page, where the head rests again.
    void seeEachPlacesViews(int places) {
        checksScreen = Driver::ScreenChecks::Always;
        tap("cell_1");
        for (int place = 1; place <= places; ++place) {
            SCOPED_TRACE(text("con0/txt_title"));
            seeTheViews(photoButtons(place).size());
            holdStill(stillSeconds);
            tap("btn_nextpage");
        }
    }

    /// The whole description that a place's page carries, with its line breaks.
    const String& descriptionOf(int page) {
        return get<Text>("ScrollViewDescPG_" + toText(page) + "/Viewport/Content/txt_desc")->text();
    }

    /// From a place's detail page on, turns through the places and finds that no picture on a photo's thumbnail lies
    /// on the words that name the photo there.
    void expectThumbnailsWordsClear(int places) {
        for (int page = 1; page <= places; ++page) {
            for (const Ref<Node> button : photoButtons(page)) {
                const Shared<Texture> thumbnail = button->find("img_th_")->get<Image>()->sprite();
                ASSERT_TRUE(thumbnail) << button->name();
                // The caption is the text with a halo; the rest are the pictures.
                const List<Figure> haloed = thumbnail->draw.where(
                    [](const Figure& figure) { return !figure.text.empty() && figure.stroke.has_value(); });
                ASSERT_EQ(haloed.size(), 1) << thumbnail->name();
                const String& caption = haloed.first().text;
                const auto inks = paintedTexts(*thumbnail);
                const auto words = inks.where([&](const auto& ink) { return ink.first == caption; });
                ASSERT_EQ(words.size(), 1) << thumbnail->name();
                for (const auto& [picture, ink] : inks) {
                    EXPECT_TRUE(picture == caption || !ink.overlaps(words.first().second))
                        << thumbnail->name() << ": " << picture << " lies on " << caption;
                }
            }
            tap("btn_nextpage");
        }
    }

    /// On the page of a place with a video: plays it, and in the stereo viewer its running clock shows uncovered within
    /// the eyes as the view opens; a look at the way out leads back to the page.
    void expectTheVideosClockUncoveredInTheViewer() {
        watchVideo();
        tap("img_btns_bg/btn_vr360");
        ASSERT_TRUE(Stereo::isActive());
        wait(0.5f);
        expectTheClockUncovered(*this, *get<VideoPlayer>(), "the video in the viewer");
        gaze("Index(0)");
        waitFor([] { return !Stereo::isActive(); }, "the screen's own view", 5);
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
        const List<Ref<Node>> buttons = photoButtons(page);
        ASSERT_EQ(buttons.size(), count);
        List<String> seen{"none"};
        for (const Ref<Node> button : buttons) {
            tap(button);
            EXPECT_TRUE(button->find("img_th_")->get<Image>()->sprite());
            EXPECT_FALSE(seen.contains(photoOn("View_Small360"))) << button->name();
            seen.add(photoOn("View_Small360"));
            readName(*get<Renderer>("View_Small360")->material()->texture());
        }
    }

    /// Where painting `with` leaves other pixels than `without` down to 60 degrees below the horizon, as yaw (x, from
    /// north) and pitch (y) in degrees.
    static std::optional<Rect> paintedOnlyBy(const PictureStandIn& with, const PictureStandIn& without) {
        const Bitmap a = with.paint(), b = without.paint();
        const float perDegree = float(a.width()) / 360;
        int left = a.width(), right = -1, top = a.height(), bottom = -1;
        for (int y = int(30 * perDegree); y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        if (right < 0) return std::nullopt;
        // The rows run up from the south pole.
        return Rect::between(Vec2(float(left) / perDegree - 180, float(top) / perDegree - 90),
                             Vec2(float(right + 1) / perDegree - 180, float(bottom + 1) / perDegree - 90));
    }

    /// A photo's name stands over its subject, straight ahead, where the pupil looks first: not pushed round
    /// out of the view by the sights beside the subject, nor painted over a drawn subject.
    static void readName(const PictureStandIn& photo) {
        PictureStandIn small = photo;
        small.size = Vec2(1440, 720);  // four pixels a degree tell a degree apart
        // The name, which the scenery's pattern follows, is moved out of the way, under the pupil's feet.
        PictureStandIn nameless = small;
        nameless.captionPitch = -80;
        PictureStandIn bare = nameless;
        if (!bare.draw.empty()) {
            bare.draw = {};
        } else {
            bare.landmarks = bare.landmarks.where([](const Landmark& mark) { return mark.yaw != 0; });
            ASSERT_EQ(bare.landmarks.size(), small.landmarks.size() - 1) << photo.caption << ": one subject ahead";
        }
        const std::optional<Rect> name = paintedOnlyBy(small, nameless), subject = paintedOnlyBy(nameless, bare);
        ASSERT_TRUE(name && subject) << photo.caption;
        // The stereo eye, the narrowest view, sees 30 degrees up at rest.
        EXPECT_TRUE(subject->contains(Vec2(name->center().x, subject->center().y)) && name->y >= subject->max().y &&
                    name->max().y <= 30)
            << photo.caption << ": the name spans yaw " << name->x << ".." << name->max().x << ", pitch " << name->y
            << ".." << name->max().y << "; its subject yaw " << subject->x << ".." << subject->max().x << ", pitch "
            << subject->y << ".." << subject->max().y;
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

/// The share of the pixels whose colours pass.
inline float shareOf(const List<Tourist::Ink>& ink, const std::function<bool(const Color&)>& passes) {
    int count = 0;
    for (const Tourist::Ink& pixel : ink) count += passes(pixel.colour);
    return ink.empty() ? 0 : float(count) / float(ink.size());
}

/// The ink looks like a gull: white head and breast, wings tipped black, and no green olive branch as a dove of peace
/// carries.
inline void expectGullInk(const List<Tourist::Ink>& ink) {
    ASSERT_GT(ink.size(), 200);
    EXPECT_LT(shareOf(ink, [](const Color& c) { return c.g > c.r + 0.04f && c.g > c.b; }), 0.02f) << "green leaves";
    EXPECT_GT(shareOf(ink, [](const Color& c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.22f; }), 0.01f)
        << "black tips of the wings";
    EXPECT_GT(shareOf(ink, [](const Color& c) { return c.r > 0.92f && c.g > 0.92f && c.b > 0.92f; }), 0.25f)
        << "a white head and breast";
}

inline void Tourist::expectAGullRound(const List<String>& photos, const String& caption) {
    for (const String& photo : photos) {
        SCOPED_TRACE(photo);
        expectGullInk(inkOfSight(photo, caption));
    }
}

}  // namespace vq::app::viewer360
