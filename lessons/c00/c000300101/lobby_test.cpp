#include <map>
#include <set>

#include "frameworks/job_activities/lobby_robot.h"
#include "lessons/c00/c000300101/pupil_test.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app::c000300101 {
namespace {

bool isSounding(const String& clip) {
    return AudioSource::sounding().any([&](const Shared<AudioClip>& each) { return each->name() == clip; });
}

/// The level objects of a visitor that are switched on.
List<String> shownLevels(Driver& driver, const String& visitor) {
    List<String> shown;
    for (const Ref<Node>& level : driver.find(visitor)->descendants()) {
        if ((level->name() == "Near" || level->name() == "Far") && level->activeInHierarchy())
            shown.add(level->parent()->name() + "/" + level->name());
    }
    return shown;
}

/// The screen of a small tablet, there before the lesson starts.
struct SmallTablet {
    const ScreenSize screen{1024, 600};
};

class C000300101OnASmallTablet : public SmallTablet, public C000300101 {};

TEST_F(C000300101OnASmallTablet, NamesTheJobsOfTheBoardLargeEnoughToRead) {
    driver.checksLetterSizes = true;
    driver.until("Btn_Energy", 20);
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Board/Jobs/Btn_Fashion/Caption"));
}

// So they do in each eye of its viewer, where the flying car's pilot, the one name on two lines, stood just under 12
// pixels high; and so do the chip's count of functions and the remote doctor's hint to look at an answer, which stood
// 11 pixels high there.
TEST_F(C000300101OnASmallTablet, InTheViewerNamesTheJobsTheChipsCountAndTheRemoteHintLargeEnoughToRead) {
    driver.checksLetterSizes = true;
    choose("Btn_Stereo");
    driver.waitFor([&] { return driver.find("Btn_Car")->activeInHierarchy(); }, "the jobs", 30);
    driver.wait(1);
    EXPECT_GE(letterPixels(*driver.get<Text>("Board/Jobs/Btn_Car/Caption")), ScreenCheck::smallestLetters);
    enter("Chip", "요청 편지");
    for (const auto& [guest, request] : {std::pair{"Fashion", "어울리는 옷 색"}, {"Chef", "맛을 분석해서"}}) {
        choose(String("Letter_") + guest);
        hear(request);
    }
    hear("알맞은 칩을 바라보세요");
    EXPECT_GE(letterPixels(*driver.get<Text>("Progress/Level_0/Caption")), ScreenCheck::smallestLetters);
    driver.key("back");
    driver.untilScene("LobbyScene_02", 20);
    driver.wait(3);
    enter("Remote", "섬마을");
    for (const auto& [check, words] : {std::pair{"Scan", "가슴 사진"}, {"Pulse", "80번"}, {"Blood", "산소가 충분"}}) {
        choose(String("Check_") + check);
        hear(words);
    }
    hear("원격 청진기를 손으로");
    driver.gaze("Chest");
    driver.hold("Chest", 0.4f);
    hear("심장 소리가 규칙적으로");
    driver.until("Board/Help", 30);
    EXPECT_GE(letterPixels(*driver.get<Text>("Board/Help")), ScreenCheck::smallestLetters);
}

// On a small tablet the hospital's sign ahead of the flying car stood 11 to 12 pixels high as the car came towards it:
// it shows once it reads.
TEST_F(C000300101OnASmallTablet, TheHospitalsSignShowsOnceItReads) {
    driver.checksLetterSizes = true;
    enter("Car", "정해진 하늘길");
    driver.hold("Pad", 1.5);
    hear("조종석에 앉았어요");
    driver.drag("Cell", "Socket");
    hear("배터리를 넣었어요");
    driver.hold("Knob", 0.3);
    hear("시동이 걸렸어요");
    driver.drag("Handle", "WingArrow");
    hear("프로펠러가 펴졌어요");
    driver.drag("Slider", "ThrottleArrow");
    hear("하늘 교차로");
    choose("Btn_Resume");
    finish("안전하게 도착");
}

// On a small tablet the heading over each outfit that the designer's AI puts on the avatar, from the first to the
// last, stood under 12 pixels high: it reads now.
TEST_F(C000300101OnASmallTablet, TheFashionAdvicesHeadingsRead) {
    enter("Fashion", "스마트 의류는");
    for (int turn = 0; turn < 3; ++turn) {
        if (turn > 0) choose("Next_" + std::to_string(turn - 1));
        const String heading = "Advice/Pick_" + std::to_string(turn) + "/Turn";
        driver.until(heading, 10);
        EXPECT_GE(letterPixels(*driver.get<Text>(heading)), ScreenCheck::smallestLetters) << heading;
        hear(std::array{"전기가 흘러", "센서로", "스스로 빛나요"}[turn]);
    }
}

TEST_F(C000300101, FindsTheLobbyInTheLastFileWithoutComplaint) {
    EXPECT_EQ(Log::count("loadScenePath : "), 1);
    EXPECT_EQ(Log::count("Scene Not Found"), 0);
}

TEST_F(C000300101, TheGuideSpeaksItsLines) {
    for (const auto& [words, voice] : {std::pair{"미래직업 체험관에 온 것을 환영해요", "Voice_Lobby_Hello"},
                                       std::pair{"발밑을 내려다보면", "Voice_Lobby_How"}}) {
        driver.until(words, 20);
        EXPECT_TRUE(isSounding(voice)) << voice;
        driver.waitFor([&] { return !isSounding(voice); }, voice, 20);
        EXPECT_TRUE(driver.isVisible(words)) << "the line stays while it is spoken";
    }
}

TEST_F(C000300101, TheGuideShowsTheFaceOfEachGesture) {
    using job_activities::LobbyRobotAction;
    const std::map<int, String> faces = {
        {1, "Face_Idle"}, {3, "Face_Welcome"}, {4, "Face_Hello"}, {6, "Face_Explain"}, {7, "Face_Explain"}};
    const Ref<Animator> animator = driver.get<LobbyRobotAction>("Robot")->pAnimator;
    driver.until("Btn_Energy", 20);
    std::set<int> gestures;
    for (int sample = 0; sample < 60; ++sample) {
        driver.wait(0.25f);
        const int gesture = animator->getInt("Index");
        gestures.insert(gesture);
        for (const auto& [index, face] : faces) {
            if (face != faces.at(gesture)) EXPECT_FALSE(driver.isVisible(face)) << face << " during " << gesture;
        }
        EXPECT_TRUE(driver.isVisible(faces.at(gesture))) << gesture;
    }
    EXPECT_TRUE(gestures.contains(LobbyRobotAction::Action_Introduce)) << "the introduction of the jobs";
    EXPECT_GE(gestures.size(), 3u);
}

TEST_F(C000300101, VisitorsWearOneLookInTheDetailOfTheirDistance) {
    driver.wait(1);
    EXPECT_TRUE(driver.isVisible("Visitor_1"));
    for (const auto& [visitor, level] : {std::pair{"Visitor_1", "Near"}, std::pair{"Visitor_3", "Far"}}) {
        const List<String> shown = shownLevels(driver, visitor);
        ASSERT_GE(shown.size(), 2) << visitor;
        EXPECT_LE(shown.size(), 3) << visitor;
        EXPECT_TRUE(shown.all([&](const String& each) { return each.ends_with(level); })) << visitor;
        EXPECT_EQ(shown.where([](const String& each) { return each.starts_with("Body_"); }).size(), 1) << visitor;
        EXPECT_EQ(shown.where([](const String& each) { return each.starts_with("Face_"); }).size(), 1) << visitor;
    }
}

TEST_F(C000300101, TheMusicFollowsTheJobs) {
    const auto playing = [] {
        String names;
        for (const String clip : {"Music_Lobby", "Music_Indoor", "Music_Outdoor"}) {
            if (isSounding(clip)) names += (names.empty() ? "" : " ") + clip;
        }
        return names;
    };
    EXPECT_EQ(playing(), "Music_Lobby");
    enter("Car", "정해진 하늘길");
    EXPECT_EQ(playing(), "Music_Outdoor");
    driver.key("back");
    driver.untilScene("LobbyScene_02", 10);
    driver.wait(1);
    EXPECT_EQ(playing(), "Music_Lobby");
    enter("Bio", "생물의 특징");
    EXPECT_EQ(playing(), "Music_Indoor");
}

}  // namespace
}  // namespace vq::app::c000300101
namespace vq::app::c000300101 {

// In the viewer on a small tablet the tiles' names came to 10 and 11 pixels in each eye, shrunk to fit or far out at
// the board's side: each job's tiles are named large enough to read while the pupil follows the job.
TEST_F(C000300101OnASmallTablet, InTheViewerEachJobNamesItsTilesLargeEnoughToRead) {
    driver.checksScreen = Driver::ScreenChecks::Never;  // the letters are looked at here, as the job goes on
    choose("Btn_Stereo", false);
    driver.gaze("DialogPoint");
    for (const char* job : {"Energy", "Car", "Doctor", "Fire", "Bio", "Chip", "Fashion", "Remote", "Learn", "Picture",
                            "Recycle", "Eye"}) {
        SCOPED_TRACE(job);
        if (Scenes::activeName() != "LobbyScene_02") {
            driver.key("back");
            driver.untilScene("LobbyScene_02", 20);
            driver.wait(3);
            driver.gaze("DialogPoint");
        }
        driver.waitFor([&] { return driver.find(String("Btn_") + job)->activeInHierarchy(); }, job, 30);
        driver.gaze(String("Btn_") + job);
        driver.untilScene(String("Job_") + job, 20);
        EXPECT_TRUE(Stereo::isActive());
        std::set<String> small;
        for (int look = 0; look < 60; ++look) {
            driver.wait(0.5f);
            Sight::lookAgain();
            for (const String& fault : ScreenCheck::faults(true)) {
                if (contains(fault, "/Caption are")) small.insert(fault);
            }
        }
        EXPECT_EQ(small, std::set<String>{});
    }
}

}  // namespace vq::app::c000300101

namespace vq::app::c000300101 {

// The wastes to sort are drawn as the pupil throws them away, a clear bottle, a drink can and a gabled milk carton,
// where a lotion pump, a food tin and a glass of milk stood for them; and in each eye of the viewer on a small
// tablet their names read, and so do those of the products that they become, which stood small at the cards' foot.
TEST_F(C000300101OnASmallTablet, InTheViewerTheWastesAreDrawnAndTheyAndTheProductsNamedLargeEnoughToRead) {
    // Whether the pupil, looking at the card, sees its name last on its picture, large enough to read in each eye.
    const auto expectNamedLargeEnough = [&](const String& card, const String& name) {
        look(card);
        driver.wait(0.2f);
        ASSERT_TRUE(driver.isVisible(card)) << card;
        const Shared<Texture> picture = driver.get<Renderer>(card)->material()->texture();
        const auto inks = paintedTexts(*picture);
        ASSERT_FALSE(inks.empty()) << card;
        EXPECT_EQ(inks.last().first, name);
        Sight::lookAgain();
        std::set<Eye> eyes;
        for (const DrawnShape& shape : DrawnRecord::of(*driver.get<Renderer>(card))) {
            eyes.insert(shape.eye);
            // A line of Hangul inks some nine tenths of its letters' height.
            EXPECT_GE(inks.last().second.height * shape.area.height / picture->paintedSize().y / 0.9f,
                      ScreenCheck::smallestLetters)
                << card;
        }
        EXPECT_EQ(eyes, (std::set<Eye>{Eye::Left, Eye::Right})) << card;
        driver.gaze("DialogPoint");
    };
    choose("Btn_Stereo");
    enter("Recycle", "새활용 전문가는");
    for (const auto& [waste, name] : {std::pair{"Bottle", "페트병"}, {"Can", "알루미늄 캔"}, {"Carton", "우유갑"}}) {
        const String card = String("Item_") + waste + "/Card";
        expectNamedLargeEnough(card, name);
        const Shared<Texture> picture = driver.get<Renderer>(card)->material()->texture();
        EXPECT_EQ(picture->emoji, "") << waste;
        EXPECT_GE(picture->draw.where([](const Figure& figure) { return figure.text.empty(); }).size(), 4) << waste;
    }
    choose("Item_Can");
    driver.wait(2.5f);
    for (const auto& [waste, product] : {std::pair{"Bottle", "운동복"}, {"Can", "자전거"}, {"Carton", "화장지"}})
        expectNamedLargeEnough(String("Target_") + waste + "/Card", product);
}

}  // namespace vq::app::c000300101

namespace vq::app::c000300101 {

// The flying car's pilot is shown by the red flying car with its rotors that the pupil flies, on the lobby's board and
// on the catalogue's third preview, where a helicopter stood for it.
TEST_F(C000300101, TheLobbyDrawsTheFlyingCar) {
    driver.until("Btn_Car", 20);
    expectDrawn(driver, "Btn_Car/Icon", "FlyingCar_Drawing");
}

// So the catalogue's card draws the guide robot of the hall before the board of jobs, where an astronaut stood for
// the lesson, and its first previews draw the hall's guide and board and the energy specialist's wind turbine and solar
// panels, where a grey toy robot and a blowing face stood for them.
TEST(C000300101Catalogue, DrawsTheGuideAndTheFlyingCar) {
    Driver driver;
    expectDrawnPreviews(driver, "c000300101", 3,
                        {{0, "미래직업 체험관"}, {1, "에너지 전문가"}, {2, "비행 자동차 조종사"}});
    const Shared<Texture> thumbnail = drawnThumbnail("Thumbnail/CO/c000300101");
    EXPECT_GE(thumbnail->draw.where([](const Figure& figure) { return figure.rect.size() == 4; }).size(), 6)
        << "the board's tiles";
    const auto texts = paintedTexts(*thumbnail);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.last().first, "미래직업 체험");
}

}  // namespace vq::app::c000300101
