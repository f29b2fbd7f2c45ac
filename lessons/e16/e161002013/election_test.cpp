#include "common/vr/menu_lesson_test.h"
#include "engine/render/drawn_record.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "lessons/e16/e161002013/chapters.h"
#include "lessons/e16/e161002013/figures.h"
#include "lessons/e16/e161002013/gaze.h"
#include "lessons/e16/e161002013/screens.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e161002013 {
namespace {

/// How the pupil looks: in the full screen or the viewer, and with the head or, lacking a gyroscope, a finger.
struct Viewing {
    const char* mode;
    bool gyroscope;
};

class E161002013 : public VrMenuLessonTest, public testing::WithParamInterface<Viewing> {
protected:
    MainManager& spine() { return *driver.get<MainManager>("Spine"); }
    bool on(const String& name) { return driver.find(name)->activeInHierarchy(); }
    void look(const String& name) {
        if (GetParam().gyroscope)
            dwellOn(name);
        else
            dwellByFinger(name);
    }
    /// Waits for the confirm button that the panel's narration brings, and looks at it.
    void confirm(const String& panel) {
        untilOn(panel + "/Confirm", 60);
        look(panel + "/Confirm");
    }
    /// Shown, wherever it lies: the pupil turns to it.
    void untilOn(const String& name, float timeout) {
        driver.waitFor([&] { return on(name); }, name, timeout);
    }
    void untilStep(int step) {
        driver.waitFor([&] { return spine().currentIndex == step; }, "step " + toText(step), 120);
    }
    String playing(const String& screen) { return driver.get<VideoPlayer>(screen)->url(); }
};

TEST_P(E161002013, FromTheRoomThroughTheFourStationsToTheChosenCandidatesNewsAndOut) {
    if (!GetParam().gyroscope) Device::profile().gyroscope = false;
    driver.launch("e161002013");
    driver.untilHidden("BackPanel", 60);
    driver.tap(GetParam().mode);
    driver.untilScene("e161002013", 30);
    if (GetParam().gyroscope)
        EXPECT_EQ(Ar::mode(),
                  std::strcmp(GetParam().mode, "3D로 보기") == 0 ? ViewMode::HandheldVr : ViewMode::ViewerVr);
    else
        EXPECT_FALSE(Stereo::isActive()) << "without a gyroscope the view stays flat, and a finger turns it";
    look("Start");

    // The room: a message, then the TV's video, then the way out to the polling station.
    EXPECT_TRUE(on("RoomMessage_0"));
    EXPECT_EQ(driver.find("UserHead")->parent(), driver.find("RoomCamHead"));
    driver.waitFor([&] { return driver.get<VideoPlayer>("RoomTv")->isPlaying(); }, "the room's video", 30);
    EXPECT_TRUE(contains(playing("RoomTv"), "e161002013_video_001_360.mp4"));
    driver.until("RoomMessage_1", 90);
    untilStep(0);
    EXPECT_TRUE(on("MessageBox"));
    EXPECT_FALSE(on("AimView")) << "the aim waits while the pupil reads the arrival";

    // The identity desk: the card goes over and back, then the list comes to be signed.
    untilOn("C0_Panel_0", 30);
    EXPECT_EQ(driver.find("UserHead")->parent(), driver.find("HeadSeat")) << "the pupil sees through the voter's eyes";
    EXPECT_LT(distance(driver.find("Voter")->position(), driver.find("Move_1")->position()), 0.01f);
    confirm("C0_Panel_0");
    driver.wait(1.5f);
    EXPECT_TRUE(on("Official0_Card")) << "the official holds the card";
    untilOn("C0_Panel_2", 10);
    confirm("C0_Panel_2");
    untilOn("C0_Panel_4", 10);
    EXPECT_TRUE(on("SignMark")) << "the voter has signed";
    EXPECT_EQ(driver.get<Chapter_0>("Chapter0")->chapterState, ChapterState::End);
    confirm("C0_Panel_4");

    // The ballot desk.
    untilOn("C1_Panel_0", 30);
    EXPECT_EQ(spine().currentIndex, 1);
    EXPECT_FALSE(on("C0_Panel_4")) << "the identity desk's last page is not left behind";
    confirm("C1_Panel_0");
    untilOn("C1_Panel_2", 15);
    EXPECT_TRUE(on("PaperInHand"));
    confirm("C1_Panel_2");
    untilOn("C1_Panel_3", 10);
    confirm("C1_Panel_3");

    // The booth: the principles page by page, the ballot's rows, and the choice.
    untilOn("C2_Panel_0", 30);
    EXPECT_FALSE(on("C1_Panel_3")) << "nor the ballot desk's";
    EXPECT_TRUE(on("Principle_0"));
    EXPECT_FALSE(on("Arrow_Back"));
    look("Arrow_Next");  // without a gyroscope, the finger that brings it to the middle may tap it as well
    const int page = driver.get<ImageChangeView>("C2_Panel_0")->index;
    EXPECT_GE(page, 1);
    EXPECT_TRUE(on("Principle_" + toText(page)));
    EXPECT_FALSE(on("Principle_0"));
    EXPECT_TRUE(on("Arrow_Back"));
    confirm("C2_Panel_0");
    untilOn("C2_Panel_4", 15);
    EXPECT_TRUE(on("BoothPaper")) << "the ballot lies on the booth's table";
    look("BallotRow_2");
    EXPECT_TRUE(on("ColliderCheck"));
    EXPECT_EQ(driver.find("RowPicture_2")->localPosition().z, -160) << "the row under the gaze steps forward";
    EXPECT_EQ(driver.find("RowPicture_0")->localPosition().z, 0);
    confirm("C2_Panel_4");
    untilOn("C2_Panel_6", 10);
    look("Candidate_1");
    EXPECT_EQ(spine().selectIndex, 1);
    EXPECT_FALSE(driver.get<Collider>("Candidate_0")->enabled()) << "no second choice";
    untilStep(3);
    driver.untilHidden("C2_Panel_6", 10);
    driver.waitFor([&] { return driver.find("BoothStampMark")->activeInHierarchy(); }, "the stamp's mark", 10);

    // The ballot box, the way home and the news of the chosen candidate.
    untilOn("C3_Panel_0", 60);
    confirm("C3_Panel_0");
    untilStep(4);
    EXPECT_FALSE(on("C3_Panel_0")) << "nor the ballot box's";
    driver.waitFor([&] { return on("ResultTv_1"); }, "the result screen", 90);
    driver.waitFor([&] { return driver.get<VideoPlayer>("ResultTv_1")->isPlaying(); }, "the result video", 30);
    EXPECT_TRUE(contains(playing("ResultTv_1"), "e161002013_video_003_360.mp4"));
    EXPECT_FALSE(on("RoomTv"));
    EXPECT_EQ(driver.find("UserHead")->parent(), driver.find("RoomCamHead"));

    look("Exit");
    driver.untilScene("Main", 10);
}

// The officials at the two desks wear their faces on their heads: a face's parts lie on the front of the head, in the
// model that turns with the head, where a flat picture of a face stood a hand's breadth off the head and, from the
// side, hung beside it.
class E161002013Officials : public VrMenuLessonTest {};

TEST_F(E161002013Officials, TheirFacesLieOnTheirHeads) {
    driver.launch("e161002013");
    driver.untilHidden("BackPanel", 60);
    driver.tap("3D로 보기");
    driver.untilScene("e161002013", 30);
    for (const char* official : {"Official0_Body", "Official0_TakeBody", "Official1_Body"}) {
        const List<ModelPart>& parts = driver.get<SkinnedMeshRenderer>(official)->model()->parts;
        // The head: the largest round part.
        const ModelPart* head = nullptr;
        for (const ModelPart& part : parts) {
            if (part.shape == Shape::Sphere && part.emoji.empty() && part.size.x == part.size.y &&
                part.size.y == part.size.z && (!head || part.size.x > head->size.x))
                head = &part;
        }
        ASSERT_NE(head, nullptr) << official;
        const float radius = head->size.x / 2;
        int onTheFace = 0;
        for (const ModelPart& part : parts) {
            const Vec3 off = part.at - head->at;
            if (&part == head || off.length() > radius + 0.03f || off.z > -radius / 3) continue;
            ++onTheFace;
            EXPECT_TRUE(part.emoji.empty()) << official << ": a flat picture of a face, " << part.emoji;
            // Its farthest corner stands no more than a few centimetres off the head.
            EXPECT_LE(off.length() + (part.size / 2).length(), radius + 0.03f)
                << official << " at " << part.at.y << ", " << part.at.z;
        }
        EXPECT_GE(onTheFace, 3) << official << ": eyes, nose and mouth";
    }
}

constexpr const char* viewingNames[] = {"ScreenByHead", "ViewerByHead", "ScreenByFinger", "ViewerByFinger"};

INSTANTIATE_TEST_SUITE_P(Viewing, E161002013,
                         testing::Values(Viewing{"3D로 보기", true}, Viewing{"VR로 보기", true},
                                         Viewing{"3D로 보기", false}, Viewing{"VR로 보기", false}),
                         [](const auto& info) { return String(viewingNames[info.index]); });

class E161002013OnASmallTablet : public E161002013 {
protected:
    /// In the test's way of looking, from the launch past the start.
    void enterTheRoom() {
        driver.launch("e161002013");
        driver.untilHidden("BackPanel", 60);
        driver.tap(GetParam().mode);
        driver.untilScene("e161002013", 30);
        look("Start");
    }
    /// Through the room and the first two stations to the booth, each page confirmed as its button comes.
    void toTheBooth() {
        enterTheRoom();
        driver.until("RoomMessage_1", 90);
        untilStep(0);
        for (const char* panel : {"C0_Panel_0", "C0_Panel_2", "C0_Panel_4", "C1_Panel_0", "C1_Panel_2", "C1_Panel_3"}) {
            untilOn(panel, 60);
            confirm(panel);
        }
    }
    /// Through the booth's first page to the ballot's rows.
    void toTheBallot() {
        toTheBooth();
        untilOn("C2_Panel_0", 30);
        look("Arrow_Next");
        confirm("C2_Panel_0");
        untilOn("C2_Panel_4", 15);
    }
    /// Whatever words the picture has painted on it read, wherever it is drawn.
    void expectPaintedWordsRead(const String& image) {
        Shared<Texture> picture = driver.get<Image>(image)->sprite();
        if (picture->atlas) picture = picture->atlas;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Image>(image))) {
            // A line of Hangul inks some nine tenths of its letters' height.
            const float ink = captionInkHeight(*picture) * shape.whole.height / picture->paintedSize().y;
            EXPECT_TRUE(ink == 0 || ink / 0.9f >= ScreenCheck::smallestLetters) << image << ": " << ink;
        }
    }
    /// How far the page's words stand right of its picture, in pixels of the screen or of an eye: the least over the
    /// rows that they share.
    float wordsBesidePicture(const String& panel) {
        DrawnRecord::survey();
        float least = std::numeric_limits<float>::infinity();
        for (const DrawnShape& picture : DrawnRecord::of(*driver.get<Image>(panel + "/Picture"))) {
            for (const DrawnShape& words : DrawnRecord::of(*driver.get<Text>(panel + "/Body"))) {
                if (words.eye == picture.eye && words.area.y < picture.area.max().y &&
                    words.area.max().y > picture.area.y)
                    least = std::min(least, words.area.x - picture.area.max().x);
            }
        }
        return least;
    }
};

// On a small tablet each station's page sets its words apart from its picture, on the screen and in each eye of the
// viewer, where their first letters stood 2 to 4 pixels from the picture's edge.
TEST_P(E161002013OnASmallTablet, EachPagesWordsStandApartFromItsPicture) {
    const ScreenSize tablet(1024, 600);
    enterTheRoom();
    driver.until("RoomMessage_1", 90);
    untilStep(0);
    for (const char* panel : {"C0_Panel_0", "C0_Panel_2", "C0_Panel_4", "C1_Panel_0", "C1_Panel_2", "C1_Panel_3"}) {
        untilOn(String(panel) + "/Confirm", 90);
        driver.gaze(panel);
        driver.wait(0.3f);
        const float apart = wordsBesidePicture(panel);
        EXPECT_GE(apart, 10) << panel;
        EXPECT_LT(apart, 200) << panel << ": its words and its picture share rows";
        confirm(panel);
    }
}

// On a small tablet a page's confirm button reads as the pupil looks at it, on the screen and in each eye of the
// viewer, with its page whole there: its name stood 10 to 11 pixels high.
TEST_P(E161002013OnASmallTablet, APagesConfirmReads) {
    const ScreenSize tablet(1024, 600);
    enterTheRoom();
    untilOn("C0_Panel_0/Confirm", 120);
    const Node& page = *driver.find("C0_Panel_0");
    driver.gaze("C0_Panel_0");
    driver.wait(0.3f);
    Sight::lookAgain();
    EXPECT_EQ(Stereo::isActive() ? outsideEachEye(page) : outsideTheScreen(page), List<String>{});
    driver.gaze("C0_Panel_0/Confirm");
    driver.wait(0.3f);
    Sight::lookAgain();
    EXPECT_GE(letterPixels(*driver.get<Text>("C0_Panel_0/Confirm/Caption/Text")), ScreenCheck::smallestLetters);
}

// On a small tablet the booth's board of the four principles reads as the pupil looks at its buttons, on the screen
// and in each eye of the viewer: on this board, smaller than the stations' pages, the arrows' and the confirm button's
// names stood 9 and 11 pixels high.
TEST_P(E161002013OnASmallTablet, TheBoothsButtonsRead) {
    const ScreenSize tablet(1024, 600);
    toTheBooth();
    const auto reads = [&](const String& button) {
        untilOn(button, 60);
        driver.gaze(button);
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(button + "/Caption/Text")), ScreenCheck::smallestLetters) << button;
    };
    reads("C2_Panel_0/Arrow_Next");
    look("C2_Panel_0/Arrow_Next");
    reads("C2_Panel_0/Arrow_Back");
    reads("C2_Panel_0/Confirm");
}

// On a small tablet the candidates' promises and the names of the buttons that choose them read as the pupil looks at
// each, on the screen and in each eye of the viewer: the promises stood 11.8 pixels high on the screen and 11.4 in the
// viewer, the buttons' names 9.5 to 10.2.
TEST_P(E161002013OnASmallTablet, TheCandidatesPromisesAndChoicesRead) {
    const ScreenSize tablet(1024, 600);
    toTheBallot();
    look("BallotRow_2");
    confirm("C2_Panel_4");
    untilOn("C2_Panel_6", 10);
    for (int k = 0; k < 3; ++k) {
        const String promise = "CandidatePromise_" + toText(k);
        driver.gaze(promise);
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(promise)), ScreenCheck::smallestLetters) << promise;
        expectPaintedWordsRead("CandidatePicture_" + toText(k));
        const String choice = "Candidate_" + toText(k);
        driver.gaze(choice);
        driver.wait(0.3f);
        Sight::lookAgain();
        EXPECT_GE(letterPixels(*driver.get<Text>(choice + "/Caption/Text")), ScreenCheck::smallestLetters) << choice;
    }
}

// On a small tablet the candidates' names on the ballot's rows read as the pupil's gaze slides down them, on the
// screen and in each eye of the viewer, on the row that steps forward and on the others: painted on the rows'
// pictures they stood 5 to 6 pixels high.
TEST_P(E161002013OnASmallTablet, TheBallotsNamesRead) {
    const ScreenSize tablet(1024, 600);
    toTheBallot();
    for (int k = 0; k < 3; ++k) {
        driver.gaze("BallotRow_" + toText(k));
        driver.waitFor([&] { return driver.find("RowPicture_" + toText(k))->localPosition().z == -160; },
                       "the row under the gaze steps forward", 5);
        Sight::lookAgain();
        for (int j = 0; j < 3; ++j) {
            expectPaintedWordsRead("RowFace_" + toText(j));
            EXPECT_GE(letterPixels(*driver.get<Text>("RowName_" + toText(j))), ScreenCheck::smallestLetters)
                << "row " << j << ", the gaze on row " << k;
        }
    }
}

// On a small tablet each station's sign reads as the pupil looks up to it from the desk, on the screen and in each eye
// of the viewer: the lines under its heading stood 9 to 10 pixels high.
TEST_P(E161002013OnASmallTablet, EachStationsSignReads) {
    const ScreenSize tablet(1024, 600);
    enterTheRoom();
    driver.until("RoomMessage_1", 90);
    untilStep(0);
    std::set<String> read;
    for (const char* panel : {"C0_Panel_0", "C0_Panel_2", "C0_Panel_4", "C1_Panel_0", "C1_Panel_2", "C1_Panel_3"}) {
        untilOn(String(panel) + "/Confirm", 90);
        for (const char* sign : {"C0_View_1", "C0_View_2", "C1_View_1", "C1_View_2"}) {
            if (!on(sign)) continue;
            driver.gaze(sign);
            driver.wait(1.5f);
            Sight::lookAgain();
            for (const Ref<Text>& line : driver.find(sign)->getAllInChildren<Text>())
                EXPECT_GE(letterPixels(*line), ScreenCheck::smallestLetters) << line->node().path();
            read.insert(sign);
        }
        confirm(panel);
    }
    EXPECT_EQ(read, (std::set<String>{"C0_View_1", "C0_View_2", "C1_View_1", "C1_View_2"}));
}

// On a small tablet the booth's sign of the candidates names each beside a plain picture of the candidate, in words
// that read from the booth, on the screen and in each eye of the viewer: the names were painted on the pictures and
// stood under 12 pixels high.
TEST_P(E161002013OnASmallTablet, TheBoothsSignNamesTheCandidatesBesideTheirPictures) {
    const ScreenSize tablet(1024, 600);
    toTheBooth();
    untilOn("C2_Panel_0", 30);
    // The chapters leave the booth's signs to the scene: shown, the candidates' one is read from where the pupil
    // stands.
    driver.find("C2_View_2")->show();
    driver.wait(1);  // its first picture fades in
    driver.gaze("C2_View_2");
    driver.wait(0.5f);
    Sight::lookAgain();
    const List<Ref<Text>> texts = driver.find("C2_View_2")->getAllInChildren<Text>();
    for (const Ref<Text>& line : texts)
        EXPECT_GE(letterPixels(*line), ScreenCheck::smallestLetters) << line->node().path();
    for (const char* face : {"image_2_0", "image_2_1", "image_2_2"}) {
        const String image = String("C2_View_2/") + face;
        expectPaintedWordsRead(image);
        const std::optional<Rect> picture = Sight::screenArea(*driver.find(image));
        ASSERT_TRUE(picture && driver.isVisible(image)) << image;
        const bool named = texts.any([&](const Ref<Text>& text) {
            const std::optional<Rect> words = Sight::screenArea(text->node());
            return words && words->x >= picture->max().x && words->x < picture->max().x + picture->width &&
                   words->y < picture->max().y && words->max().y > picture->y;
        });
        EXPECT_TRUE(named) << image << ": no name beside it";
    }
}

INSTANTIATE_TEST_SUITE_P(Viewing, E161002013OnASmallTablet,
                         testing::Values(Viewing{"3D로 보기", true}, Viewing{"VR로 보기", true}),
                         [](const auto& info) { return String(viewingNames[info.index]); });

}  // namespace
}  // namespace vq::app::e161002013
