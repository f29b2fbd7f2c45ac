#include <gtest/gtest.h>

#include <functional>

#include "engine/render/drawn_record.h"
#include "engine/render/effects/text_3d.h"
#include "frameworks/video_lobby/gaze_test.h"
#include "lessons/e16/e162002111/lesson.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/legibility.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/screens.h"
#include "tools/drive/sight.h"
#include "tools/drive/within_eyes.h"

namespace vq::app::e162002111 {

namespace {

constexpr auto select = video_lobby::selectByGaze;

/// One item's turn as the pupil plays it, and where it must end.
struct Turn {
    const char* gaze;
    const char* fixed;
    const char* carried;  // what drops into the bin
    const char* bin;      // the point inside it
    const char* warning;  // the tool picture shown with the warning
    List<const char*> right;
    const char* wrong;
};

const List<Turn> turns = {
    {"PetGaze", "PetFixed", "PetCopyAnimCompression", "PosPetDown", "Cut_Pet", {"Knife", "Empty", "Shoes"}, "Wash"},
    {"GlassGaze", "GlassFixed", "GlassCopy/Bottle", "PosCanDown", "Cut_Knife", {"Wash", "Empty"}, "Shoes"},
    {"PaperBoxGaze", "PaperBoxFixed", "PaperBoxCopyAnimFold", "PosPaperDown", "Cut_Box", {"Fold", "Knife"}, "Empty"},
    {"NoteGaze", "NoteFixed", "NoteAnim", "PosPaperDown", "Cut_Knife", {"Cut"}, "Dry"},
    {"VinylGaze", "VinylFixed", "VinylCopy", "PosVinylDown", "Cut_Knife", {"Wash"}, "Punch"},
};

bool isPickable(Driver& driver, const char* gaze) { return driver.find(gaze)->activeInHierarchy(); }

/// Picks the item, opens its popup and its quiz, answers wrong once and then right, and follows it into its bin.
void playTurn(Driver& driver, const Turn& turn, bool answersWrongFirst) {
    select(driver, turn.gaze);
    EXPECT_FALSE(driver.find(turn.fixed)->active()) << turn.fixed;
    for (const Turn& other : turns) EXPECT_FALSE(isPickable(driver, other.gaze)) << other.gaze;
    driver.waitFor([&] { return driver.find("ContentsQuestionMarkButtonGazeObj")->activeInHierarchy(); },
                   "the question mark");
    select(driver, "ContentsQuestionMarkButtonGazeObj");
    EXPECT_TRUE(driver.isVisible("PopupImgGroup"));
    select(driver, "PopupBtnOk");
    EXPECT_FALSE(driver.isVisible("PopupImgGroup"));
    driver.until("QuizRoot");
    EXPECT_TRUE(driver.isVisible(turn.warning)) << turn.warning;

    if (answersWrongFirst) {
        select(driver, String(turn.wrong) + "_Gaze_Obj");
        EXPECT_TRUE(driver.isVisible("AnswerWrong"));
        EXPECT_FALSE(driver.isVisible("Btn_Ok"));
        driver.untilHidden("AnswerWrong", 5);
    }
    for (const char* tool : turn.right) {
        EXPECT_FALSE(driver.isVisible("Btn_Ok")) << tool;
        select(driver, String(tool) + "_Gaze_Obj");
        EXPECT_TRUE(driver.find(String(tool) + "_Bg_Selected")->activeInHierarchy()) << tool;
        EXPECT_FALSE(driver.find(String(tool) + "_Gaze_Obj")->active()) << tool;
    }
    select(driver, "Btn_Ok");
    EXPECT_FALSE(driver.isVisible("QuizRoot"));

    // The prepared item goes into its own bin and no other.
    const Ref<Node> carried = driver.find(turn.carried), inside = driver.find(turn.bin);
    driver.waitFor([&] { return distance(carried->position(), inside->position()) < 0.01f; },
                   String(turn.carried) + " in " + turn.bin, 120);
    for (const char* other : {"PosPaperDown", "PosCanDown", "PosPetDown", "PosVinylDown", "PosGeneralDown"}) {
        if (String(other) != turn.bin) EXPECT_GT(distance(carried->position(), driver.find(other)->position()), 0.3f);
    }
    driver.waitFor([&] { return !driver.find(turn.carried)->activeInHierarchy(); }, "the item's reset", 10);
    EXPECT_FALSE(driver.isVisible("ContentsTitleGroup"));
}

/// Every item's turn in order, from the room's first view to the last drop, when the ending begins.
void playEveryTurn(Driver& driver) {
    driver.waitFor([&] { return isPickable(driver, "PetGaze"); }, "the items", 60);
    for (const Turn& turn : turns) {
        driver.waitFor([&] { return isPickable(driver, turn.gaze); }, turn.gaze, 10);
        playTurn(driver, turn, false);
    }
}

/// The screens that the ending is seen on, each on the screen or in the viewer.
struct View {
    int width, height;
    bool isHMD;
};

const List<View> endingViews = {
    {1280, 720, false}, {1024, 600, false}, {1024, 600, true}, {1024, 768, false}, {2160, 1080, true}};

class E162002111 : public testing::TestWithParam<bool> {};

TEST_P(E162002111, PreparesEveryItemForItsBinThenTriesAgainAndLeaves) {
    Driver driver;
    video_lobby::startInMode(driver, "e162002111", GetParam(), "Lobby Camera");

    driver.waitFor([&] { return isPickable(driver, "PetGaze"); }, "the items", 60);
    EXPECT_TRUE(driver.find("ExitButton_Lobby")->activeInHierarchy());  // low before the knees
    EXPECT_FALSE(isPickable(driver, "CanGaze"));
    for (int i = 0; i < turns.size(); ++i) {
        playTurn(driver, turns[i], i < 2);
        for (int j = i + 1; j < turns.size(); ++j) {
            driver.waitFor([&] { return isPickable(driver, turns[j].gaze); }, turns[j].gaze, 10);
        }
        // Each item done stays in its bin, off the table: the paper box stood on the table again once it had dropped.
        for (int j = 0; j <= i; ++j) {
            EXPECT_FALSE(isPickable(driver, turns[j].gaze)) << turns[j].gaze;
            EXPECT_FALSE(driver.find(turns[j].fixed)->activeInHierarchy()) << turns[j].fixed;
        }
    }

    // The ending, and its buttons back in the room.
    driver.waitFor([&] { return main().GetCurrentContentState() == CS::ENDING; }, "the ending", 20);
    driver.waitFor([&] { return driver.find("EndingRig")->active(); }, "the ending rig", 10);
    driver.until("EndingPyoBtn4_Color", 60);
    driver.until("TryAgainButton_Ending", 60);
    EXPECT_TRUE(driver.find("LobbyRig")->active());
    EXPECT_FALSE(driver.find("EndingRig")->active());
    EXPECT_FALSE(driver.find("ExitButton_Lobby")->activeInHierarchy());
    EXPECT_FALSE(driver.find("EndingPyoBtn4_Color")->active());

    // Trying again leaves nothing of the first pass: every item whole in its place.
    select(driver, "TryAgainButton_Ending");
    EXPECT_FALSE(driver.isVisible("GlobalButtonPopup"));
    driver.waitFor([&] { return isPickable(driver, "NoteGaze"); }, "the items again", 60);
    for (const Turn& turn : turns) {
        EXPECT_TRUE(isPickable(driver, turn.gaze)) << turn.gaze;
        EXPECT_TRUE(driver.find(turn.fixed)->activeInHierarchy()) << turn.fixed;
        EXPECT_FALSE(driver.find(turn.carried)->activeInHierarchy()) << turn.carried;
    }
    EXPECT_FALSE(driver.isVisible("ContentsTitleGroup"));
    EXPECT_FALSE(driver.isVisible("QuizRoot"));

    // The box comes before the eyes whole again, not from the bin of the last pass.
    select(driver, "PaperBoxGaze");
    EXPECT_LT(distance(driver.find("PaperBoxCopyAnimFold")->position(), driver.find("PaperBoxCopy")->position()),
              0.01f);
    driver.waitFor([&] { return driver.find("ContentsQuestionMarkButtonGazeObj")->activeInHierarchy(); },
                   "the question mark");
    select(driver, "ContentsQuestionMarkButtonGazeObj");
    driver.until("PopupBtnOk");
    select(driver, "ExitButton_Lobby");
    driver.untilScene("Main");
}

/// On the smallest tablet, on the screen and in each eye of the viewer, every bin's name reads where the pupil looks
/// down to the bins between one item's turn and the next: they stood 9 to 10 pixels high. After the last the view goes
/// back to the room's far end for the ending.
TEST_P(E162002111, EveryBinsNameReadsOnTheSmallestTabletAsThePupilSorts) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    video_lobby::startInMode(driver, "e162002111", GetParam(), "Lobby Camera");
    driver.checksLetterSizes = true;
    for (int i = 0; i + 1 < turns.size(); ++i) {
        const Turn& turn = turns[i];
        driver.waitFor([&] { return isPickable(driver, turn.gaze); }, turn.gaze, 60);
        playTurn(driver, turn, false);
        for (const char* bin : {"Bin_Paper", "Bin_Can", "Bin_Pet", "Bin_Vinyl", "Bin_General"}) {
            driver.gaze(String(bin) + "/Sign");
            EXPECT_TRUE(driver.isVisible(String(bin) + "/Sign")) << bin << " after " << turn.gaze;
        }
    }
}

/// On a 4:3 tablet, with the head at rest once the bins have come, every bin stands whole on the screen beside the
/// table's end: the general waste's stood cut at the right edge.
TEST(E162002111Screens, EveryBinStandsWholeOnA4To3TabletAtRest) {
    const ScreenSize screen(1024, 768);
    Driver driver;
    video_lobby::startInMode(driver, "e162002111", false, "Lobby Camera");
    driver.waitFor([&] { return isPickable(driver, "PetGaze"); }, "the items", 60);
    video_lobby::restHead(driver);
    Sight::lookAgain();
    EXPECT_EQ(modelsOutsideTheScreen(*driver.find("TrashCans")), List<String>{});
}

// The verdict on a tool stands clear of the tool's warning, which reads on while it shows, on the screen and in each
// eye of the viewer: the wrong and the right verdict lay over the warning's last line.
TEST_P(E162002111, TheVerdictsLeaveTheWarningInSight) {
    Driver driver;
    video_lobby::startInMode(driver, "e162002111", GetParam(), "Lobby Camera");
    driver.waitFor([&] { return isPickable(driver, "PetGaze"); }, "the items", 60);
    select(driver, "PetGaze");
    select(driver, "ContentsQuestionMarkButtonGazeObj");
    select(driver, "PopupBtnOk");
    driver.until("QuizRoot");
    for (const auto& [tool, verdict] : {std::pair("Wash", "AnswerWrong"), std::pair("Knife", "AnswerSuccess")}) {
        driver.holdStill(Driver::stillSeconds);
        driver.gaze(String(tool) + "_Gaze_Obj");
        driver.waitFor([&] { return driver.find(verdict)->activeInHierarchy(); }, verdict, 5);
        driver.step();
        Sight::lookAgain();
        const std::map<Eye, Rect> warning = areaInEachEye(*driver.find("Warning_Txt")),
                                  shown = areaInEachEye(*driver.find(verdict));
        ASSERT_FALSE(shown.empty()) << verdict;
        for (const auto& [eye, area] : shown) {
            ASSERT_TRUE(warning.contains(eye)) << verdict;
            EXPECT_FALSE(area.overlaps(warning.at(eye))) << verdict;
        }
    }
}

/// Picks the item, reads its popup and opens its quiz, where the pupil looks at the tool's picture.
void toTheQuiz(Driver& driver, const Turn& turn) {
    driver.waitFor([&] { return isPickable(driver, turn.gaze); }, turn.gaze, 60);
    select(driver, turn.gaze);
    driver.waitFor([&] { return driver.find("ContentsQuestionMarkButtonGazeObj")->activeInHierarchy(); },
                   "the question mark");
    select(driver, "ContentsQuestionMarkButtonGazeObj");
    select(driver, "PopupBtnOk");
    driver.until("QuizRoot");
    driver.gaze(turn.warning);
    driver.step();
    Sight::lookAgain();
}

/// Chooses the right tools and waits until the item has gone into its bin.
void finishTheQuiz(Driver& driver, const Turn& turn) {
    for (const char* tool : turn.right) select(driver, String(tool) + "_Gaze_Obj");
    select(driver, "Btn_Ok");
    driver.waitFor([&] { return !driver.find(turn.carried)->activeInHierarchy(); }, "the item's reset", 120);
}

/// While the tool quiz asks, the item held beside the board's popup lies behind the quiz wherever the two meet, on the
/// screen and in each eye of the viewer: it stood before the quiz, over the tool's picture and the warning's words.
TEST_P(E162002111, TheQuizHidesTheItemHeldBesideThePopup) {
    const List<const char*> held = {"PetCopy", "GlassCopy", "PaperBoxCopy", "NoteCopy", "VinylCopy"};
    Driver driver;
    video_lobby::startInMode(driver, "e162002111", GetParam(), "Lobby Camera");
    for (int i = 0; i < turns.size(); ++i) {
        const Turn& turn = turns[i];
        toTheQuiz(driver, turn);
        const Ref<Node> copy = driver.find(held[i]);
        int met = 0;
        for (const char* part : {turn.warning, "Waring_PopUp"}) {
            if (!driver.isVisible(part)) continue;
            for (const DrawnShape& quiz : DrawnRecord::of(*driver.get<Image>(part))) {
                for (const DrawnShape& item : DrawnRecord::shapes()) {
                    if (!item.owner || !item.owner->node().isInside(copy) || item.eye != quiz.eye ||
                        !item.area.overlaps(quiz.area))
                        continue;
                    ++met;
                    EXPECT_GT(item.nearest, quiz.farthest) << held[i] << " before " << part;
                }
            }
        }
        EXPECT_GT(met, 0) << held[i] << " beside the quiz";
        finishTheQuiz(driver, turn);
    }
}

/// At each item's quiz, on the screen and in the viewer, a pupil who has chosen a tool, looks straight ahead again and
/// holds the eyes still there chooses no other: the gaze at rest passes between the second tool and the third, where it
/// lay on the second's edge and chose it, a wrong answer for the glass bottle, the paper box and the snack bag.
TEST_P(E162002111, TheGazeAtRestChoosesNoToolOfTheQuiz) {
    const List<const char*> tools = {"Knife", "Shoes", "Empty", "Dry", "Punch", "Wash", "Cut", "Fold"};
    Driver driver;
    video_lobby::startInMode(driver, "e162002111", GetParam(), "Lobby Camera");
    for (const Turn& turn : turns) {
        toTheQuiz(driver, turn);
        select(driver, String(turn.right[0]) + "_Gaze_Obj");
        driver.rest();
        driver.holdStill(Driver::stillSeconds);
        for (const char* tool : tools) {
            EXPECT_EQ(driver.find(String(tool) + "_Bg_Selected")->activeInHierarchy(), tool == String(turn.right[0]))
                << turn.gaze << " " << tool;
        }
        EXPECT_FALSE(driver.isVisible("AnswerWrong")) << turn.gaze;
        for (int i = 1; i < turn.right.size(); ++i) select(driver, String(turn.right[i]) + "_Gaze_Obj");
        select(driver, "Btn_Ok");
        driver.waitFor([&] { return !driver.find(turn.carried)->activeInHierarchy(); }, "the item's reset", 120);
    }
}

// The detail page's preview of the plastic bottle draws a clear drink bottle, emptied, with its label peeled off, and
// its words read there, where a pump bottle of lotion stood for it.
TEST(E162002111Catalogue, ThePlasticBottlesPreviewIsDrawnAndReadOnTheDetailPage) {
    expectDrawnPreviewWordsReadable("e162002111", 0);
}

INSTANTIATE_TEST_SUITE_P(, E162002111, testing::Bool(),
                         [](const auto& test) { return test.param ? "InTheViewer" : "OnTheScreen"; });

/// The popup's way on stands on the cork of the noticeboard, clear of its edges, of the item's title and of the popup's
/// card, as seen from the room from 4:3 to 21:9.
TEST(E162002111Screens, ThePopupsOkStandsOnTheCorkClearOfTheTitleAndTheCard) {
    for (const auto [width, height] :
         {std::pair(1024, 768), std::pair(1280, 720), std::pair(1280, 800), std::pair(2520, 1080)}) {
        SCOPED_TRACE(formatText("{0} x {1}", width, height));
        const ScreenSize screen(width, height);
        Driver driver;
        video_lobby::startInMode(driver, "e162002111", false, "Lobby Camera");
        driver.waitFor([&] { return isPickable(driver, "PetGaze"); }, "the items", 60);
        select(driver, "PetGaze");
        driver.waitFor([&] { return driver.find("ContentsQuestionMarkButtonGazeObj")->activeInHierarchy(); },
                       "the question mark");
        select(driver, "ContentsQuestionMarkButtonGazeObj");
        driver.until("PopupBtnOk");
        const Rect ok = *Sight::screenArea(*driver.find("PopupBtnOk"));
        const Rect cork = *Sight::screenArea(*driver.find("Noticeboard/Cork"));
        EXPECT_EQ(cork.intersection(ok), ok) << "on the cork";
        for (const char* part : {"ContentsTitleGroup", "PopupImgGroup"})
            EXPECT_FALSE(ok.overlaps(*Sight::screenArea(*driver.find(part)))) << part;
    }
}

/// In the viewer on a small tablet and on a phone, the noticeboard's name, the item's title, the hint to look at the
/// question mark, the popup's words and its way on, and the tool quiz with its warning and its tools' names are large
/// enough to read where the pupil looks at them.
TEST(E162002111Screens, TheBoardsReadInTheViewerOnASmallTabletAndAPhone) {
    onEachScreen({{1024, 600}, {1600, 720}}, [](Driver& driver, int, int) {
        const auto readsAt = [&](const char* part) {
            driver.gaze(part);
            driver.wait(0.3f);
            Sight::lookAgain();
            for (const String& fault : ScreenCheck::faults(true)) {
                EXPECT_FALSE(contains(fault, "letters")) << fault << ", looking at " << part;
            }
        };
        video_lobby::startInMode(driver, "e162002111", true, "Lobby Camera");
        driver.waitFor([&] { return isPickable(driver, "PetGaze"); }, "the items", 60);
        readsAt("BoardName");
        select(driver, "PetGaze");
        driver.waitFor([&] { return driver.find("ContentsQuestionMarkButtonGazeObj")->activeInHierarchy(); },
                       "the question mark");
        for (const char* part : {"ContentsTitleGroup", "ContentsQuestionMarkButton"}) readsAt(part);
        select(driver, "ContentsQuestionMarkButtonGazeObj");
        driver.until("PopupBtnOk");
        for (const char* part : {"PopupImgGroup", "PopupBtnOk"}) readsAt(part);
        select(driver, "PopupBtnOk");
        driver.until("QuizRoot");
        for (const char* part : {"Question", "Warning_Txt", "Tools"}) readsAt(part);
    });
}

/// In the viewer on a small tablet and on a phone, the ending's ways out and to another try are named in letters large
/// enough to read in each eye as the pupil looks at them: on a phone they stood 10 and 11 pixels high.
TEST(E162002111Screens, TheEndingsWaysReadInTheViewerOnASmallTabletAndAPhone) {
    onEachScreen({{1024, 600}, {1600, 720}}, [](Driver& driver, int, int) {
        video_lobby::startInMode(driver, "e162002111", true, "Lobby Camera");
        driver.waitFor([&] { return isPickable(driver, "PetGaze"); }, "the items", 60);
        for (const Turn& turn : turns) {
            driver.waitFor([&] { return isPickable(driver, turn.gaze); }, turn.gaze, 10);
            playTurn(driver, turn, false);
        }
        driver.until("TryAgainButton_Ending", 120);
        for (const char* way : {"ExitButton_Ending", "TryAgainButton_Ending"}) {
            driver.gaze(way);
            driver.step();
            Sight::lookAgain();
            EXPECT_GE(letterPixels(*driver.get<Text>(String(way) + "/Caption/Text")), ScreenCheck::smallestLetters)
                << way;
        }
    });
}

/// In the viewer on a small tablet the names over the items still on the table read in each eye before every turn,
/// the plastic bottle's above the glass bottle's beside it: they stood 11 pixels high.
TEST(E162002111Screens, TheItemsNamesReadInTheViewerOfASmallTabletBeforeEveryTurn) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    video_lobby::startInMode(driver, "e162002111", true, "Lobby Camera");
    for (const Turn& turn : turns) {
        driver.waitFor([&] { return isPickable(driver, turn.gaze); }, turn.gaze, 60);
        driver.step();
        for (const Turn& item : turns) {
            const String name = String(item.gaze) + "/Name";
            if (!driver.isVisible(name)) continue;
            EXPECT_GE(letterPixels(*driver.get<Text3D>(name), *Camera::main()), ScreenCheck::smallestLetters)
                << name << " before the turn of " << turn.gaze;
        }
        playTurn(driver, turn, false);
    }
}

/// In the viewer on a small tablet every word on the way through the items and their quizzes to the ending reads in
/// each eye wherever the pupil looks: the noticeboard's name, the quiz's way on, the promises of the ending's board
/// with their title, and the closing panel's words stood 9 to 11 pixels high.
TEST(E162002111Screens, EveryWordReadsInTheViewerOfASmallTabletThroughToTheEnding) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    video_lobby::startInMode(driver, "e162002111", true, "Lobby Camera");
    driver.checksLetterSizes = true;
    driver.waitFor([&] { return isPickable(driver, "PetGaze"); }, "the items", 60);
    for (const Turn& turn : turns) {
        driver.waitFor([&] { return isPickable(driver, turn.gaze); }, turn.gaze, 10);
        playTurn(driver, turn, false);
    }
    driver.until("EndingPyoBtn4_Color", 120);
    for (const char* part : {"AniEndingPyo/Board/Title", "EndingPyoBtn1_Color", "EndingPyoBtn4_Color"}) {
        driver.gaze(part);
        driver.wait(0.5f);
    }
    driver.until("TryAgainButton_Ending", 120);
    driver.gaze("GlobalButtonPopup/Done");
    driver.step();
}

/// How high a picture's caption stands, in the picture's pixels: where painting it with other words of the same
/// length changes it. Zero without a caption.
float captionHeight(const PictureStandIn& picture) {
    if (picture.caption.empty()) return 0;
    PictureStandIn one = picture;
    one.color = Color(0.5f, 0.5f, 0.5f);  // a card's colour follows from its words unless given
    PictureStandIn other = one;
    other.caption.clear();
    for (int n = 0; n < characterCount(picture.caption); ++n) other.caption += "뷁";
    const Bitmap with = one.paint(), without = other.paint();
    int bottom = with.height(), top = -1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) continue;
            bottom = std::min(bottom, y), top = std::max(top, y);
        }
    }
    return top < bottom ? 0 : float(top - bottom + 1);
}

/// In the viewer on a small tablet the tool's picture beside the warning carries no words too small to read in either
/// eye: its caption stood 4 pixels high.
TEST(E162002111Screens, TheToolsPictureCarriesNoWordsTooSmallToReadInTheViewer) {
    const ScreenSize screen(1024, 600);
    Driver driver;
    video_lobby::startInMode(driver, "e162002111", true, "Lobby Camera");
    for (const Turn& turn : turns) {
        toTheQuiz(driver, turn);
        Shared<Texture> picture = driver.get<Image>(turn.warning)->sprite();
        if (picture->atlas) picture = picture->atlas;
        const std::map<Eye, Rect> seen = areaInEachEye(*driver.find(turn.warning));
        EXPECT_EQ(seen.size(), 2u) << turn.warning;
        const float words = captionHeight(*picture);
        for (const auto& [eye, area] : seen) {
            if (words > 0) EXPECT_GE(words * area.height / picture->paintedSize().y, 12) << picture->caption;
        }
        finishTheQuiz(driver, turn);
    }
}

/// How far the corners of `inner` lie within a rounded rectangle of that corner radius, at the nearest: below 0 where
/// one runs out past its edge or its rounded corner.
float insideBy(const Rect& inner, const Rect& outer, float radius) {
    float nearest = INFINITY;
    for (const Vec2 corner : {inner.min(), inner.max(), Vec2(inner.x, inner.max().y), Vec2(inner.max().x, inner.y)}) {
        const Vec2 core(std::clamp(corner.x, outer.x + radius, outer.max().x - radius),
                        std::clamp(corner.y, outer.y + radius, outer.max().y - radius));
        nearest = std::min(nearest, radius - distance(corner, core));
    }
    return nearest;
}

/// On each of the ending's views, a pupil who has played every turn; the check runs as the last turn ends.
void playToTheEndingOnEachView(const std::function<void(Driver&, const View&)>& check) {
    for (const View& view : endingViews) {
        SCOPED_TRACE(formatText("{0} x {1}{2}", view.width, view.height, view.isHMD ? " in the viewer" : ""));
        const ScreenSize screen(view.width, view.height);
        Driver driver;
        video_lobby::startInMode(driver, "e162002111", view.isHMD, "Lobby Camera");
        playEveryTurn(driver);
        check(driver, view);
    }
}

/// Once the four promises have come onto the ending's board, each is seen whole over the board, its words within its
/// rounded tile by a margin and the tiles apart, on the screen and in each eye of the viewer: the board hid the first
/// and the last, and the last's words ran over its pill's rounded ends.
TEST(E162002111Screens, TheEndingsPromisesStandWholeOnTheirTilesOverTheBoard) {
    playToTheEndingOnEachView([&](Driver& driver, const View& view) {
        driver.until("EndingPyoBtn4_Color", 120);
        driver.gaze("AniEndingPyo/Board/Title");
        driver.wait(0.6f);  // the last has landed
        driver.checkScreen();
        Sight::lookAgain();
        std::map<Eye, List<Rect>> tiles;
        for (int n = 1; n <= 4; ++n) {
            const String badge = formatText("EndingPyoBtn{0}_Color/Badge", n);
            EXPECT_TRUE(driver.isVisible(badge + "/Word")) << badge;
            Image& tile = *driver.get<Image>(badge);
            const std::map<Eye, Rect> words = areaInEachEye(*driver.find(badge + "/Word"));
            for (const DrawnShape& shape : DrawnRecord::of(tile)) {
                const auto seen = words.find(shape.eye);
                if (seen == words.end()) continue;
                // the screen's pixels to one of the tile's own
                const float pixels = shape.area.width / tile.uiRect().rect().width;
                EXPECT_GE(insideBy(seen->second, shape.area, tile.radius * pixels) / pixels, 8) << badge;
                for (const Rect& other : tiles[shape.eye]) EXPECT_FALSE(shape.area.overlaps(other)) << badge;
                tiles[shape.eye].add(shape.area);
            }
        }
        EXPECT_EQ(tiles.size(), view.isHMD ? 2u : 1u);
        for (const auto& [eye, seen] : tiles) EXPECT_EQ(seen.size(), 4u);
    });
}

/// As the ending takes the view back through the room to where it first stood, the pupil looking at the bins beside
/// the table's end, their names still read there at the glide's end, on the screen and in each eye of the viewer: on a
/// small tablet they had shrunk to 9 and 10 pixels high.
TEST(E162002111Screens, TheBinsNamesReadWhereTheEndingsGlideBackEnds) {
    const List<const char*> bins = {"Bin_Paper", "Bin_Can", "Bin_Pet", "Bin_Vinyl", "Bin_General"};
    playToTheEndingOnEachView([&](Driver& driver, const View&) {
        driver.waitFor([&] { return main().GetCurrentContentState() == CS::ENDING; }, "the ending", 20);
        driver.gaze("Bin_Pet/Sign");
        // What the last frame before the ending's own view shows.
        const Ref<Node> rig = driver.find("LobbyRig"), first = driver.find("CamPosFirst");
        List<float> pixels;
        List<String> faults;
        while (!driver.find("EndingRig")->active()) {
            if (distance(rig->position(), first->position()) < 0.05f) {
                Sight::lookAgain();
                pixels.clear();
                for (const char* bin : bins)
                    pixels.add(letterPixels(*driver.get<Text3D>(String(bin) + "/Sign"), *Camera::main()));
                faults = ScreenCheck::faults(true);
            }
            driver.step();
        }
        ASSERT_EQ(pixels.size(), bins.size());
        for (int i = 0; i < bins.size(); ++i) EXPECT_GE(pixels[i], ScreenCheck::smallestLetters) << bins[i];
        for (const String& fault : faults) EXPECT_FALSE(contains(fault, "letters")) << fault;
    });
}

/// Back in the room after the ending, with the head at rest, the panel of the two ways stands below the board's name,
/// which reads whole over it on the screen and in each eye of the viewer: the panel's top ran across its letters.
TEST(E162002111Screens, TheBoardsNameReadsWholeOverTheEndingsWays) {
    playToTheEndingOnEachView([&](Driver& driver, const View&) {
        driver.until("TryAgainButton_Ending", 120);
        video_lobby::restHead(driver);
        Sight::lookAgain();
        const std::map<Eye, Rect> name = areaInEachEye(*driver.find("BoardName")),
                                  panel = areaInEachEye(*driver.find("GlobalButtonPopup"));
        ASSERT_FALSE(name.empty());
        for (const auto& [eye, seen] : name) {
            ASSERT_TRUE(panel.contains(eye));
            EXPECT_FALSE(seen.overlaps(panel.at(eye))) << "the panel over the board's name";
        }
    });
}

}  // namespace
}  // namespace vq::app::e162002111
