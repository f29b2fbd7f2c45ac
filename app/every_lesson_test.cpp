#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "app/program_test.h"
#include "common/ar/window_groups.h"
#include "common/return_rule.h"
#include "engine/core/codec.h"
#include "engine/device/device.h"
#include "engine/media/media.h"
#include "engine/media/speaker.h"
#include "engine/net/http_request.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/xr/marker_dataset.h"
#include "engine/xr/xr.h"
#include "shell/catalogue/common_cont_detail.h"
#include "shell/catalogue/common_grid_cell.h"
#include "shell/catalogue/common_main_controller.h"
#include "shell/catalogue/common_show_image.h"
#include "shell/core/package_store.h"
#include "shell/core/string_static_extentions.h"
#include "tools/drive/catalogue.h"
#include "tools/drive/device_hand.h"
#include "tools/drive/drawn_previews.h"
#include "tools/drive/driver.h"
#include "tools/drive/facing.h"
#include "tools/drive/folder_server.h"
#include "tools/drive/legibility.h"
#include "tools/drive/scripted_server.h"
#include "tools/drive/sight.h"

namespace vq::program_test {

std::vector<String> packedLessons() {
    const String packages = Storage::installDirectory() + "/site/360vr/KessaAssetBundle/android/";
    const auto catalogue = Files::tryReadText(Storage::streamingDirectory() + "/educontents_info.json");
    const Value records = Json::parse(catalogue.value_or("{}"))["educontents"];
    std::vector<String> codes;
    for (const Value& record : records) {
        const String& code = record["id"].asText();
        if (Files::exists(packages + code + "/" + code)) codes.push_back(code);
    }
    return codes;
}

class EveryLesson : public testing::TestWithParam<String> {};

/// Random plays that once found a fault, kept so that it stays mended. tools/drive/monkey_seeds finds more and prints
/// them in this form.
struct FaultedPlay {
    const char* code;
    unsigned seed;
    int seconds;
    int wait;                    ///< seconds before the random play
    bool checksScreen = false;   ///< after every act, as the random play of seed 1 does
    const char* screen = "";     ///< WIDTHxHEIGHT, as `velquin-drive --screen` takes it; empty: 1280 × 720
    bool checksLetters = false;  ///< the letters' sizes too, with the screen
};
constexpr FaultedPlay faultedPlays[] = {
    {"e142001041", 363, 120, 8},        // a mirror found while the beam was on, before its arc's first frame
    {"e142001041", 8102, 120, 8},       // the same
    {"e132002002", 101, 180, 0},        // a game started while another's items showed
    {"e132002002", 102, 180, 0},        // a game started before its island showed its items
    {"c000300011", 25, 120, 0},         // a menu button's dwell ended as the back key left, and it asked for a video
    {"e151002005", 213, 600, 0},        // a quiz started from a start that home left beside the choice of seat
    {"e151002005", 225, 600, 0, true},  // a question's line in the viewer ran past each eye
    {"e131001080", 227, 150, 0, true},  // a look down at the beetle's start brought the way up out over its menu
    {"e131001080", 232, 60, 0, true},   // the mission choice's words stayed over the introduction that followed
    {"e131001080", 253, 600, 0, true},  // the adult beetle's words came after the 2D exit, over the introduction
    {"e131001080", 306, 300, 0, true},  // a look down while rising from under the ground put the way up over the menu
    {"m210001010", 254, 600, 0, true},  // the second board found during a close look brought its button onto the hint
    {"e142001002", 255, 600, 0, true},  // a line of the fruit's detail ran past each eye a little off the look's middle
    {"e152002009", 255, 600, 0, true},  // the crane-wing control stayed after home, on the ship choices
    {"e151001001", 239, 600, 0, true},  // a point chosen during a house's introduction left its words over the point's
    {"c000300108", 242, 600, 0, true},  // the hint to look at a marker stood over the walk to the chosen one
    {"m232001088", 243, 600, 0, true},  // a star picked on the way to the closing panel put its alert under it
    {"m210002061", 243, 600, 0, true},  // a gaze behind the open title menu entered a seat, and the menu stayed open
    {"m212001056", 274, 600, 0, true},  // a step chosen as the room darkened let its tutorial come over the quiz
    {"e142001040", 285, 1200, 0, true},  // a cooling button kept from a left visit came back over the exit button
    {"e142001040", 290, 1200, 0, true},  // the exit button came with a paint activity's own, in its place
    {"c000300110", 344, 1200, 0, true},  // the cabin goal's label, over the pupil standing there, was wider than an eye
    {"e151002003", 287, 1200, 0, true},  // the mountain flying in far off brought its marks A and B onto each other
    {"c030201010", 288, 1200, 0, true},  // the castle's close-up button, following the moved sheet, ran off the screen
    {"c030201010", 291, 1200, 0, true},  // the same of the crane's
    {"c030201010", 299, 1200, 0, true},  // the crane's, turned close to the right edge, put its shadow past it
    {"m232001089", 292, 1200, 0, true},  // checked twice within one step of the pages' fade, the page on its way out
    {"e142001039", 294, 1200, 0, true},  // a zone chosen on the way to the entrance left its panel over the jump menu
    {"m211001050", 299, 1200, 0, true},  // a card put away as it turned back brought its capture button over the globe
    {"m220001102", 297, 1200, 0, true},  // a species button shut against the gaze took a touch while one was taken
    {"c000300010", 2, 600, 0, true},     // the intro's menu came back under the resting gaze, which chose it again
    {"m221001058", 2, 600, 0, true},     // the pointer module and the rig's ring chose one tutorial button in turn
    // Two passes from one button straight onto the next left two fills of the ring running, and each chose it.
    {"e132001001", 1, 600, 0, true},
    {"e132001006", 1, 600, 0, true},
    {"e132001006", 329, 1200, 0, true},
    {"e132002004", 1, 600, 0, true},
    {"e132002004", 329, 600, 0, true},
    {"e142001002", 2, 600, 0, true},
    {"e142001002", 3, 600, 0, true},
    {"e142001003", 329, 1200, 0, true},
    {"e142002004", 329, 1200, 0, true},

    {"m232001089", 319, 1200, 0, true},  // a page that came in while the eyes dwelt on its next was not seen going out
    {"m232001089", 325, 1200, 0, true},  // one that came in during a long hold on its next button, the same
    {"e152002012", 322, 1200, 0, true},  // the first pages, opened again by their marker, ran under the stage controls
    {"c000300113", 325, 1200, 0, true},  // the question of the calculation step came over its greeting
    {"e151001044", 326, 1200, 0, true},  // a marker found again kept the hint of the step it was lost at over the next
    {"m232001089", 327, 1200, 0, true},  // two result pages at once, as with seed 319
    {"m210001010", 328, 1200, 0, true},  // the target's label, carried into the close look, ran past the top of it
    {"e162002020", 1, 1200, 0, true},    // the marker guide back over a country's screen lay on its quiz's answers
    {"c000300113", 62, 900, 0, true},    // the basket carried at the shelf's left end put its tag on the shelf's sign
    {"m220002015", 9927354, 180, 0, true},  // costs found with a warning open: its close on the balance's way
    // Back in the hall after going home, on a small tablet, the tours' names stood just under 12 pixels high.
    {"e151002004", 4, 90, 0, true, "1024x600", true},
    // On a small tablet the names of the places to choose at the side stood under 12 pixels once turned to.
    {"e132001006", 5, 90, 0, true, "1024x600", true},
    // On a tablet the sign of the express bus to Yeosu stood 8 to 11 pixels high, as it stood and as it drove off.
    {"e151002067", 49, 60, 0, true, "1024x768", true},
    {"e151002067", 58, 60, 0, true, "1024x768", true},
    // On a small tablet the future jobs' film download counted its progress in letters 11 pixels high.
    {"c000300030", 2, 60, 0, true, "1024x600", true},
    {"c000300033", 2, 60, 0, true, "1024x600", true},
    // In the viewer of a small tablet, the names of the squirrel's foods read just under 12 pixels as the pupil turned
    // to them.
    {"e152001012", 17, 60, 0, true, "1024x600", true},
    // In the forces lesson the sign back to the room on the playground's building stood 11 pixels high as the pupil
    // turned to it, and on a small tablet the stapler's name from the bed's close view just under 12.
    {"m211001051", 6, 40, 0, true, "", true},
    {"m211001051", 47, 40, 0, true, "1024x600", true},
};

// In a program of its own, which starts again when the lesson ends. The screen is checked after every act, and the
// faults known in tools/drive/known_screen_faults.cpp are told and let pass.
TEST_P(EveryLesson, TakesRandomInputWithoutAFault) {
    const Outcome outcome = runCommand("echo monkey 1 180 | velquin-drive --check-screen " + GetParam());
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    for (const FaultedPlay& play : faultedPlays) {
        if (GetParam() != play.code) continue;
        String options = play.checksLetters ? "--check-letters " : play.checksScreen ? "--check-screen " : "";
        if (*play.screen) options += formatText("--screen {0} ", play.screen);
        const Outcome again = runCommand(formatText("printf 'wait {0}\\nmonkey {1} {2}\\n' | velquin-drive {3}{4}",
                                                    play.wait, play.seed, play.seconds, options, play.code));
        EXPECT_EQ(again.status, 0) << "seed " << play.seed << ": " << again.output;
    }
}

/// The settings that a lesson may change for the whole application, and the catalogue needs as they were.
/// The layer pairs that ignore each other.
String ignoredLayerPairs() {
    String pairs;
    for (int a = 0; a < 32; ++a) {
        for (int b = a; b < 32; ++b) {
            if (!Physics::layersMeet(a, b)) pairs += formatText(" {0}-{1}", a, b);
        }
    }
    return pairs;
}

String catalogueSettings() {
    const auto voices = Speaker::voices();
    const auto loops =
        std::ranges::count_if(voices, [](const auto& voice) { return voice->loop && voice->isSounding(); });
    const Ref<EventSystem> events = EventSystem::current();
    const Resolution window = Screen::requestedResolution();
    return formatText(
        "time scale {0}, physics step {18}, stereo {1}, screen {2}x{3}, window asked {20}x{21} full {22}\n"
        "AR state {4}, mode {5}, tracker {6}, markers {7}\n"
        "volume {8}, speaking {9}, loops {10}\n"
        "mouse from touch {11}, text wanted {12}, pointer events {13}, gravity {14} {15} {16}, kept awake {17}\n"
        "ignored layer pairs{19}",
        Time::scale(), Stereo::isActive(), Screen::size().x, Screen::size().y, int(Ar::state()), int(Ar::mode()),
        Ar::isTrackerRunning(), MarkerCamera::markers().size(), AudioListener::volume, Speech::isSpeaking(), loops,
        Input::emulatesMouse(), Input::wantsText(), events && events->enabled() && events->node().activeInHierarchy(),
        Physics::gravity.x, Physics::gravity.y, Physics::gravity.z, Device::isScreenKeptOn(), Time::physicsStep(),
        ignoredLayerPairs(), window.width, window.height, window.fullScreen);
}

/// Every file and directory in storage whose path names the lesson, apart from the pupil's pictures and the marker
/// datasets that the application brings along.
List<String> storedPathsNaming(const String& code) {
    List<String> found;
    const std::filesystem::path root(Storage::directory());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const String path = std::filesystem::relative(entry.path(), root).string();
        if (!path.starts_with("gallery/") && !path.starts_with("Calder/") && contains(path, code)) found.add(path);
    }
    return found;
}

TEST_P(EveryLesson, DownloadsFromTheCatalogueAndLeavesItWorkingTwice) {
    if (GetParam() == "c000300998") GTEST_SKIP() << "its card opens another application";
    Catalogue catalogue;
    Driver& driver = catalogue.driver;
    const auto isInLesson = [] { return Scenes::activeName() != "Main"; };
    catalogue.await();
    const String settings = catalogueSettings();

    String firstScreen;
    for (const unsigned seed : {1u, 2u}) {
        SCOPED_TRACE(seed == 1 ? "after the first start" : "after the second start");
        catalogue.openCard(GetParam());
        driver.tap("actionBtn");
        driver.waitFor(isInLesson, "the lesson");
        driver.wait(1);
        // Only the first start fetches a lesson's videos, so the first screen is the one once they are in. A
        // downloader may rest for most of a second before its first request.
        driver.untilTransfersRest();
        // A marker lesson's title over the whole screen gives way two seconds after its scene has started it, which
        // the first start does only once the videos are in: the screen is the lesson's a second after it has gone,
        // once the buttons it starts have come in.
        const auto titleShows = [] {
            const Ref<app::ArTitleGroupUI> title = findComponent<app::ArTitleGroupUI>();
            return title && title->node().activeInHierarchy() && title->canvasGroup && title->canvasGroup->alpha() > 0;
        };
        if (titleShows()) {
            for (float waited = 0; waited < 5 && titleShows(); waited += 0.1f) driver.wait(0.1f);
            driver.wait(1);
        }
        const String shown = driver.tree();
        if (seed == 1) firstScreen = shown;
        EXPECT_EQ(shown, firstScreen) << "the lesson starts otherwise the second time";

        driver.monkey(seed, 15);
        if (driver.hasQuit()) {  // some lessons end the application, whoever launched them
            if (!Application::isQuitting()) World::shutDown();
            Application::setQuitState(false, false);
            driver.startApplication();
        } else if (isInLesson() && !Scenes::isBusy()) {
            app::leaveLesson();
        }
        catalogue.await();
        EXPECT_EQ(catalogueSettings(), settings);
    }
    catalogue.openCard(GetParam());
    driver.tap("Btn_Close");

    // Deleting it takes every file of its own, wherever its family keeps them.
    if (const auto cell = findComponent<app::Common_MainController>()->cellShowing(GetParam())) {
        driver.tap(cell->node().findDescendant("btn_delete"));
    }
    driver.until("DeletePanel");
    driver.untilHidden("DeletePanel");
    EXPECT_EQ(storedPathsNaming(GetParam()), List<String>{});
}

/// The open detail page of the lesson shows three previews of its own, none of them the catalogue's placeholder for a
/// lesson with fewer, and none twice.
void expectThreePreviewsOfItsOwn(Driver& driver, const String& code) {
    const Ref<app::Common_ContDetail> detail = findComponent<app::Common_ContDetail>();
    ASSERT_TRUE(detail && driver.isVisible("ContDetailPop"));
    const Shared<Texture> placeholder = app::Common_ShowImage::placeholder();
    const List<Shared<Texture>> own = Assets::folder<Texture>("Sarvo/ContImage/" + code);
    List<String> shown;
    for (const Ref<Image>& tile : {detail->mImage1, detail->mImage2, detail->mImage3}) {
        SCOPED_TRACE(tile->node().name());
        EXPECT_TRUE(driver.isVisible(Ref<Node>(&tile->node())));
        const Shared<Texture> preview = tile->sprite();
        ASSERT_TRUE(preview);
        EXPECT_FALSE(preview == placeholder) << "the placeholder";
        EXPECT_TRUE(own.contains(preview)) << preview->name() << " is not among the lesson's previews";
        EXPECT_FALSE(shown.contains(preview->name())) << preview->name() << " is shown twice";
        shown.add(preview->name());
    }
}

// Every card's detail page, opened one after another in one catalogue.
TEST(EveryLessonsDetail, ShowsThreePreviewsOfItsOwn) {
    Catalogue catalogue;
    catalogue.await();
    for (const String& code : packedLessons()) {
        if (code == "c000300998") continue;  // its card opens another application
        SCOPED_TRACE(code);
        catalogue.openCard(code);
        expectThreePreviewsOfItsOwn(catalogue.driver, code);
        catalogue.driver.tap("Btn_Close");
        catalogue.driver.untilHidden("ContDetailPop");
    }
}

// Every preview of every lesson shows a picture over its words, never a word of them in the picture's place, as one
// preview's words did once a comma among them cut them in two in the lesson's list, the second piece with no picture.
TEST(EveryLessonsDetail, EachPreviewShowsAPictureOverItsWords) {
    Catalogue catalogue;
    catalogue.await();
    for (const String& code : packedLessons()) {
        for (const Shared<Texture>& preview : Assets::folder<Texture>("Sarvo/ContImage/" + code)) {
            EXPECT_TRUE(preview->caption.empty() || !preview->emoji.empty() || !preview->draw.empty() ||
                        !preview->over.empty())
                << preview->name() << " shows \"" << preview->caption << "\" alone";
        }
    }
}

// Every lesson's previews that show an emoji over a caption keep their pictures above the plate, their captions words
// alone, where an emoji among the words was drawn as a letter between them.
TEST(EveryLessonsDetail, ItsPreviewsCaptionsHoldWordsAlone) {
    Catalogue catalogue;
    catalogue.await();
    for (const String& code : packedLessons()) {
        if (code == "c000300998") continue;  // its card opens another application
        SCOPED_TRACE(code);
        expectPreviewCaptionsHoldWordsAlone(code);
    }
}

/// On each of the detail screens, opens every card's detail page in turn in one catalogue, looks at it, and closes it.
void onEachDetailPage(const std::function<void()>& look) {
    for (const auto [width, height] : detailScreens) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        Catalogue catalogue;
        catalogue.await();
        for (const String& code : packedLessons()) {
            if (code == "c000300998") continue;  // its card opens another application
            SCOPED_TRACE(code);
            catalogue.openCard(code);
            look();
            catalogue.driver.tap("Btn_Close");
            catalogue.driver.untilHidden("ContDetailPop");
        }
    }
}

// The words that every card's detail page draws on its previews, cut to their tiles, stand 12 pixels high or more on
// each screen, where on a small tablet some lessons' drawn words came to 9 pixels.
TEST(EveryLessonsDetail, ItsDrawnPreviewsWordsAreReadable) {
    onEachDetailPage([] {
        for (int index = 0; index < 3; ++index) expectDrawnPreviewWordsReadableOnPage(index);
    });
}

// The marker button of every card's detail page, on a phone and on a small tablet: an AR lesson's opens the viewer on
// the first of its printed cards; a VR or 360 lesson's looks unavailable and a tap opens nothing, where it looked as
// usable as any and did nothing. So does the guide's button of a lesson without a guide.
TEST(EveryLessonsDetail, TheMarkerButtonShowsTheCardsOrLooksUnavailable) {
    for (const auto [width, height] : {std::pair(1280, 720), {1024, 600}}) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        Catalogue catalogue;
        catalogue.await();
        Driver& driver = catalogue.driver;
        for (const String& code : packedLessons()) {
            if (code == "c000300998") continue;  // its card opens another application
            SCOPED_TRACE(code);
            catalogue.openCard(code);
            const Ref<Node> button = driver.find("ViewARBtn");
            const Ref<Node> words = button->findDescendant("Text");
            ASSERT_TRUE(driver.isVisible(button)) << "the button stays in its place";
            const Ref<Node> guideWords = driver.find("ViewGuidBtn")->findDescendant("Text");
            EXPECT_EQ(Sight::opacity(*guideWords) < 0.5f, !driver.get<Button>("ViewGuidBtn")->isUsable())
                << "the guide's button looks otherwise than it acts";
            const List<Shared<Texture>> printed = app::Common_ShowImage::markersOf(code);
            if (driver.text("mTypeTxt") != "AR") {
                EXPECT_FALSE(driver.get<Button>("ViewARBtn")->isUsable()) << driver.text("mTypeTxt");
                EXPECT_LT(Sight::opacity(*words), 0.5f) << "its words look as usable as any";
                driver.tapAt(Sight::screenArea(*button)->center());  // it lets touches through to the page
                driver.wait(0.5f);
                EXPECT_FALSE(driver.isVisible("ShowImagePop")) << "a tap opened the viewer";
            } else {
                EXPECT_GT(Sight::opacity(*words), 0.9f);
                driver.tap(button);
                driver.until("ShowImagePop");
                EXPECT_EQ(driver.get<Image>("ImageView")->sprite(),
                          printed.empty() ? app::Common_ShowImage::placeholder() : printed[0]);
                driver.tap("ShowImgCloseBtn");
                driver.untilHidden("ShowImagePop");
            }
            driver.tap("Btn_Close");
            driver.untilHidden("ContDetailPop");
        }
    }
}

/// Where a card's picture leaves the ink of its emoji, in its pixels from the bottom left: of a card of emoji, the
/// pixels that it paints alike on a black and on a white card (all else takes the card's colour); of a drawing, where
/// its texts leave theirs; of a card that frames a drawing, where the drawing's figures paint on its background.
List<Rect> emojiInk(const PictureStandIn& picture) {
    List<Rect> inks;
    if (!picture.draw.empty()) {
        for (const auto& [text, ink] : paintedTexts(picture)) inks.add(ink);
        return inks;
    }
    if (picture.insetPlace()) {
        PictureStandIn bare = picture;
        bare.inset.draw = {Figure{}};  // its background alone
        const Bitmap drawn = picture.paint(), background = bare.paint();
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const Color a = drawn.pixel(x, y), b = background.pixel(x, y);
                if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) >= 0.03f)
                    inks.add(Rect{float(x), float(y), 1, 1});
            }
        }
        return inks;
    }
    PictureStandIn black = picture, white = picture;
    black.color = Color(0, 0, 0, 1);
    white.color = Color(1, 1, 1, 1);
    const Bitmap onBlack = black.paint(), onWhite = white.paint();
    for (int y = 0; y < onBlack.height(); ++y) {
        for (int x = 0; x < onBlack.width(); ++x) {
            const Color a = onBlack.pixel(x, y), b = onWhite.pixel(x, y);
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.03f)
                inks.add(Rect{float(x), float(y), 1, 1});
        }
    }
    return inks;
}

/// Where a card's picture stands on the screen: it covers its place, cut to its proportions about its middle.
struct CardPicture {
    Shared<Texture> picture;
    Rect shown;  ///< what of it the cell shows
    float scale;
    Vec2 origin;  ///< of its bottom left corner

    Rect onScreen(const Rect& area) const {
        return {origin.x + area.x * scale, origin.y + area.y * scale, area.width * scale, area.height * scale};
    }
};

/// Where the image's picture stands on the screen; none where it is not drawn.
std::optional<CardPicture> pictureShownBy(const Image& image) {
    const Shared<Texture> picture = image.sprite();
    const std::optional<Rect> shown = Sight::screenArea(image.node());
    if (!picture || !shown) return {};
    const Vec2 size = picture->paintedSize();
    const float scale = std::max(shown->width / size.x, shown->height / size.y);
    const Vec2 origin = Vec2(shown->x, shown->y) + Vec2(shown->width, shown->height) / 2 - size * scale / 2;
    return CardPicture{picture, *shown, scale, origin};
}

std::optional<CardPicture> cardPicture(Driver& driver, const app::Common_GridCell& cell, const String& code) {
    driver.wait(0.1f);
    Sight::lookAgain();
    const Shared<Texture> picture = cell.m_img_thumbnail->sprite();
    EXPECT_TRUE(picture && contains(picture->name(), code)) << "the card shows no picture of its own";
    EXPECT_TRUE(Sight::screenArea(cell.m_img_thumbnail->node()));
    if (!picture || !contains(picture->name(), code)) return {};
    return pictureShownBy(*cell.m_img_thumbnail);
}

/// The cell's marks, laid on the top corners of its picture (its kind, the place of its star, clear until the lesson is
/// a favourite, and its checkbox) and in its foot (its update mark), hide none of the picture's emoji.
void expectEmojiClearOfItsMarks(Driver& driver, const app::Common_GridCell& cell, const String& code) {
    const std::optional<CardPicture> card = cardPicture(driver, cell, code);
    ASSERT_TRUE(card);
    const Shared<Texture>& picture = card->picture;
    const Rect* shown = &card->shown;
    List<std::pair<String, Rect>> marks;
    for (Node* mark : {&cell.m_img_devtypeAR->node(), &cell.m_img_devtypeVR->node(), &cell.m_img_devtype360->node(),
                       &cell.m_img_new->node(), &cell.m_img_favorit->node(),
                       cell.m_toggle->node().findDescendant("Background").pointer()}) {
        if (!mark->activeInHierarchy()) continue;
        if (const std::optional<Rect> area = Sight::screenArea(*mark)) marks.add({String(mark->name()), *area});
    }
    const List<Rect> inks = emojiInk(*picture);
    if (!picture->emoji.empty()) ASSERT_FALSE(inks.empty()) << "no ink of " << picture->emoji << " is found";
    int hidden = 0;
    String under;
    for (const Rect& ink : inks) {
        const Rect onScreen = card->onScreen(ink);
        for (const auto& [name, area] : marks) {
            if (!onScreen.overlaps(area) || !onScreen.overlaps(*shown)) continue;
            ++hidden;
            if (!contains(under, name)) under += " " + name;
        }
    }
    EXPECT_EQ(hidden, 0) << picture->emoji << " runs under" << under;
}

constexpr std::pair<int, int> cardScreens[] = {{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}};

/// Calls `look` for the card of every packed lesson in the catalogue, on each of the cards' screen sizes.
void onEachCardScreen(
    const std::function<void(Driver&, app::Common_GridCell&, const String& code, int width, int height)>& look) {
    for (const auto [width, height] : cardScreens) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        Catalogue catalogue;
        catalogue.await();
        for (const String& code : packedLessons()) {
            SCOPED_TRACE(code);
            const Ref<app::Common_GridCell> cell = findComponent<app::Common_MainController>()->cellShowing(code);
            ASSERT_TRUE(cell);
            look(catalogue.driver, *cell, code, width, height);
        }
    }
}

// Every card at each screen size shows its emoji clear of its marks.
TEST(EveryLessonsCard, ShowsItsEmojiClearOfItsCornerMarks) {
    onEachCardScreen([](Driver& driver, app::Common_GridCell& cell, const String& code, int, int) {
        expectEmojiClearOfItsMarks(driver, cell, code);
    });
}

/// The colour of the picture at (x, y), in its pixels from the top left.
Color colorAt(const Bitmap& picture, float x, float y) {
    return picture.pixel(std::clamp(int(x), 0, picture.width() - 1),
                         std::clamp(picture.height() - 1 - int(y), 0, picture.height() - 1));
}

// Every card that names one of its lesson's drawn previews frames that drawing: the preview's figures on its
// background, scaled from what the card shows of it. Most places in the frame take the preview's colours at the
// same place, where a card could show only an emoji or a copy of the drawing, rescaled by hand.
TEST(EveryLessonsCard, FramesTheDrawnPreviewItNames) {
    Catalogue catalogue;
    catalogue.await();
    int framed = 0;
    for (const String& code : packedLessons()) {
        SCOPED_TRACE(code);
        const Shared<Texture> card = catalogue.thumbnailOf(code);
        if (!card || card->inset.draw.empty()) continue;
        ++framed;
        const std::optional<PictureStandIn::InsetPlace> place = card->insetPlace();
        ASSERT_TRUE(place);
        const auto figures = Codec<List<Figure>>::encode(card->inset.draw);
        Shared<Texture> named;
        for (const Shared<Texture>& preview : Assets::folder<Texture>("Sarvo/ContImage/" + code)) {
            if (Codec<List<Figure>>::encode(preview->draw) == figures && preview->color == card->inset.color)
                named = preview;
        }
        ASSERT_TRUE(named) << "the card frames a drawing that is none of its previews";
        EXPECT_EQ(named->paintedSize(), card->inset.size.x >= 1 ? card->inset.size : Vec2(640, 480));
        const Bitmap painted = card->paint(), drawing = named->paint();
        const List<float>& show = card->inset.show;
        const Vec2 from = show.size() >= 4 ? Vec2(show[0], show[1]) : Vec2();
        const Rect& frame = place->frame;
        int alike = 0, samples = 0;
        for (float u = 0.05f; u < 1; u += 0.05f) {
            for (float v = 0.05f; v < 1; v += 0.05f) {
                const Vec2 at(frame.x + frame.width * u, frame.y + frame.height * v);
                const Vec2 there = from + (at - Vec2(frame.x, frame.y)) / place->scale;
                const Color a = colorAt(painted, at.x, at.y), b = colorAt(drawing, there.x, there.y);
                alike += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < 0.1f;
                ++samples;
            }
        }
        EXPECT_GE(alike, samples * 3 / 4)
            << "of " << samples << " places in the frame, " << alike << " show the preview's colour";
    }
    // A build of a few lessons may hold no card that frames a preview; the shadow lesson's card frames one.
    const std::vector<String> packed = packedLessons();
    if (std::ranges::find(packed, String("e142001085")) != packed.end())
        EXPECT_GT(framed, 0) << "no card frames a drawn preview of its lesson";
}

/// The part of the picture, in its pixels from the bottom left, lies whole on what of it the cell shows.
void expectWholeOnWhatIsShown(const CardPicture& card, const Rect& area, const char* what) {
    const Rect onScreen = card.onScreen(area);
    const Rect& shown = card.shown;
    EXPECT_TRUE(onScreen.x >= shown.x && onScreen.x + onScreen.width <= shown.x + shown.width &&
                onScreen.y >= shown.y && onScreen.y + onScreen.height <= shown.y + shown.height)
        << what << " from " << onScreen.x << ", " << onScreen.y << " to " << onScreen.x + onScreen.width << ", "
        << onScreen.y + onScreen.height << " runs past the picture shown from " << shown.x << ", " << shown.y << " to "
        << shown.x + shown.width << ", " << shown.y + shown.height;
}

/// The caption on the plate at the foot of the picture, if it has one, lies whole on what of it is shown, plate and
/// all, on two lines at most, its letters 12 pixels high or more.
void expectCaptionWholeAndReadable(const CardPicture& card) {
    const std::optional<TextLayout> caption = card.picture->cardCaption();
    if (!caption) return;
    SCOPED_TRACE(card.picture->caption);
    EXPECT_LE(caption->lines().size(), 2u);
    EXPECT_GE(caption->fontSize() * card.scale, 12);
    for (const TextLayout::Line& line : caption->lines())
        expectWholeOnWhatIsShown(card, {line.left, line.top - line.height, line.width, line.height}, "a line");
    expectWholeOnWhatIsShown(card, *card.picture->cardCaptionPlate(), "its plate");
}

// Every card's caption at each screen size lies whole on the picture that the cell shows, plate and all, on two lines
// at most, its letters 12 pixels high or more, where a long title shrank to one line of 10 pixels on a phone and
// less on the tablet, and a wide phone's wide cells cut the foot of a two-line title's plate away.
TEST(EveryLessonsCard, ShowsItsCaptionWholeAndReadable) {
    onEachCardScreen([](Driver& driver, app::Common_GridCell& cell, const String& code, int, int) {
        const std::optional<CardPicture> card = cardPicture(driver, cell, code);
        ASSERT_TRUE(card);
        expectCaptionWholeAndReadable(*card);
    });
}

// The captions of every card's three previews on its detail page lie whole on their tiles, on two lines at most, their
// letters 12 pixels high or more on each screen, where on a small tablet a long caption shrank onto two lines of 9.
TEST(EveryLessonsDetail, ShowsItsPreviewsCaptionsWholeAndReadable) {
    onEachDetailPage([] {
        const Ref<app::Common_ContDetail> detail = findComponent<app::Common_ContDetail>();
        ASSERT_TRUE(detail);
        Sight::lookAgain();
        for (const Ref<Image>& tile : {detail->mImage1, detail->mImage2, detail->mImage3}) {
            SCOPED_TRACE(tile->node().name());
            const std::optional<CardPicture> preview = pictureShownBy(*tile);
            ASSERT_TRUE(preview);
            expectCaptionWholeAndReadable(*preview);
        }
    });
}

// The words that a lesson draws on its own card's picture stand 12 pixels high or more at each screen size, as the
// cell shows the picture, and lie whole on what of it the cell shows, where on tablets they came to 10 and 11.9.
TEST(EveryLessonsCard, ItsDrawnWordsAreReadable) {
    onEachCardScreen([](Driver& driver, app::Common_GridCell& cell, const String& code, int, int) {
        const std::optional<CardPicture> card = cardPicture(driver, cell, code);
        ASSERT_TRUE(card);
        if (const std::optional<PictureStandIn::InsetPlace> place = card->picture->insetPlace()) {
            // The words of a drawing that it frames, where the frame shows them.
            const List<float>& show = card->picture->inset.show;
            for (const Figure& figure : card->picture->inset.draw) {
                const bool shown = show.size() < 4 || (figure.at.x >= show[0] && figure.at.x <= show[0] + show[2] &&
                                                       figure.at.y >= show[1] && figure.at.y <= show[1] + show[3]);
                if (shown && hasLetters(figure.text))
                    EXPECT_GE(figure.size * place->scale * card->scale, 12) << figure.text;
            }
        }
        if (card->picture->draw.empty()) return;
        for (const Figure& figure : card->picture->draw) {
            if (hasLetters(figure.text)) EXPECT_GE(figure.size * card->scale, 12) << figure.text;
        }
        for (const auto& [text, ink] : paintedTexts(*card->picture)) {
            if (!hasLetters(text)) continue;
            const Rect letters = card->onScreen(ink);
            const Rect& shown = card->shown;
            EXPECT_TRUE(letters.x >= shown.x && letters.x + letters.width <= shown.x + shown.width &&
                        letters.y >= shown.y && letters.y + letters.height <= shown.y + shown.height)
                << text << " runs past the picture shown";
        }
    });
}

// Once the downloaded lessons' packages have changed on the server, the catalogue started again on Wi-Fi marks their
// cards for an update; at each screen size the mark hides none of the picture's emoji, where it lay beside the kind
// over the top of a single emoji.
TEST(EveryLessonsCard, ItsUpdateMarkHidesNoneOfItsEmoji) {
    const auto packed = packedLessons();
    std::vector<String> codes;
    // c000300998's card opens another application, which the catalogue does not download.
    std::copy_if(packed.begin(), packed.end(), std::back_inserter(codes),
                 [](const String& code) { return app::PackageStore::isContentCode(code) && code != "c000300998"; });
    ASSERT_FALSE(codes.empty());
    ScriptedServer server;
    server.serveFolder(Storage::installDirectory() + "/site");
    {
        Catalogue catalogue(server.url());
        catalogue.await();
        catalogue.driver.tap("SelectAll");
        catalogue.driver.tap("Btn_DownloadSelected");
        catalogue.driver.waitFor([&] { return std::ranges::all_of(codes, app::PackageStore::isInstalled); },
                                 "the downloads", 3600);
    }
    for (const String& code : codes) {
        server.on(formatText("/360vr/KessaAssetBundle/android/{0}/{0}.manifest", code),
                  {.body = "package: " + code + "\nsize: 1\nsha256: 0\n"});
    }
    for (const auto [width, height] : cardScreens) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        Catalogue catalogue(server.url());
        catalogue.await();
        for (const String& code : codes) {
            SCOPED_TRACE(code);
            const Ref<app::Common_GridCell> cell = findComponent<app::Common_MainController>()->cellShowing(code);
            ASSERT_TRUE(cell);
            // The catalogue asks the server about every downloaded lesson in turn and marks them all at once.
            catalogue.driver.waitFor([&] { return cell->m_img_new->node().activeInHierarchy(); }, "the update mark",
                                     300);
            EXPECT_TRUE(catalogue.driver.isVisible(Ref<Node>(&cell->m_img_new->node())));
            expectEmojiClearOfItsMarks(catalogue.driver, *cell, code);
        }
    }
}

// Each small preview of every card opens the viewer on that picture, and its arrows go round the three in order and
// back: the second and the third opened on the first.
TEST(EveryLessonsDetail, EachPreviewOpensTheViewerOnItself) {
    Catalogue catalogue;
    Driver& driver = catalogue.driver;
    catalogue.await();
    for (const String& code : packedLessons()) {
        if (code == "c000300998") continue;  // its card opens another application
        SCOPED_TRACE(code);
        catalogue.openCard(code);
        const Ref<app::Common_ContDetail> detail = findComponent<app::Common_ContDetail>();
        const Ref<Image> tiles[] = {detail->mImage1, detail->mImage2, detail->mImage3};
        const Ref<Image> shown = findComponent<app::Common_ShowImage>()->ImageView;
        for (int index = 0; index < 3; ++index) {
            driver.tap(Ref<Node>(&tiles[index]->node()));
            ASSERT_TRUE(driver.isVisible("ShowImagePop"));
            EXPECT_EQ(shown->sprite(), tiles[index]->sprite()) << "tapped " << tiles[index]->node().name();
            // The viewer goes round all of the lesson's previews, which may be more than the page's three.
            driver.tap("RightArrBtn");
            if (index + 1 < 3) EXPECT_EQ(shown->sprite(), tiles[index + 1]->sprite()) << "one on from " << index;
            driver.tap("LeftArrBtn");
            EXPECT_EQ(shown->sprite(), tiles[index]->sprite()) << "one on and back from " << index;
            driver.tap("LeftArrBtn");
            if (index > 0) EXPECT_EQ(shown->sprite(), tiles[index - 1]->sprite()) << "one back from " << index;
            driver.tap("ShowImgCloseBtn");
            driver.untilHidden("ShowImagePop");
            EXPECT_TRUE(driver.isVisible("ContDetailPop")) << "the viewer closes to the details";
        }
        driver.tap("Btn_Close");
        driver.untilHidden("ContDetailPop");
    }
}

// With a preview enlarged over the details, the back key closes the viewer to the details, not asking to quit over
// it; a second press asks.
TEST(EveryLessonsDetail, TheBackKeyClosesTheViewerFirst) {
    Catalogue catalogue;
    Driver& driver = catalogue.driver;
    catalogue.await();
    const auto codes = packedLessons();
    const auto code = std::find_if(codes.begin(), codes.end(), [](const auto& code) { return code != "c000300998"; });
    ASSERT_NE(code, codes.end());
    catalogue.openCard(*code);
    driver.tap(Ref<Node>(&findComponent<app::Common_ContDetail>()->mImage1->node()));
    ASSERT_TRUE(driver.isVisible("ShowImagePop"));
    driver.key("back");
    driver.wait(0.5f);
    EXPECT_FALSE(driver.isVisible("ShowImagePop"));
    EXPECT_FALSE(driver.isVisible("ExistPop")) << "the quit prompt opened at the press that closed the viewer";
    EXPECT_TRUE(driver.isVisible("ContDetailPop"));
    driver.key("back");
    EXPECT_TRUE(driver.isVisible("ExistPop"));
    driver.tap("Btn_Stay");
    EXPECT_TRUE(driver.isVisible("ContDetailPop"));
}

// As the catalogue prints them, laid on the simulated desk, and seen through the tracker that a camera's frames go to.
// The lesson's targets look them up in the dataset named by its code.
TEST_P(EveryLesson, ItsPrintedMarkersAreFoundByTheTracker) {
    const String& code = GetParam();
    ASSERT_TRUE(Package::open(Storage::installDirectory() + "/data/builtin"));  // the catalogue's pictures
    const size_t printedCount = Assets::folder<Texture>("Sarvo/ARMarker/" + code).size();
    if (printedCount == 0) GTEST_SKIP() << "it has no markers";
    const String stem = Storage::streamingDirectory() + "/" + MarkerDataset::folder + "/" + code;
    const std::optional<MarkerDataset> dataset = MarkerDataset::read(Files::tryReadText(stem + ".xml").value_or(""),
                                                                     Files::tryReadText(stem + ".dat").value_or(""));
    ASSERT_TRUE(dataset) << "there is no dataset " << code;
    ASSERT_EQ(dataset->markers.size(), printedCount) << "the catalogue prints other markers than the dataset holds";

    const Ref<Camera> camera = Node::create("Camera")->add<Camera>();
    camera->node().setTag("MainCamera");
    camera->node().add<ArCamera>();
    MarkerCamera::alwaysTrack = true;
    DeviceHand hand{[] { World::runFrame(); }};
    for (size_t index = 0; index < dataset->markers.size(); ++index) {
        const MarkerDesign& design = dataset->markers[index];
        const auto printed = Assets::find<Texture>(formatText("Sarvo/ARMarker/{0}/{0}_{1}", code, index + 1));
        ASSERT_TRUE(printed) << design.name << " is not printed";
        const Bitmap print = printed->pixels(), known = design.paint();
        EXPECT_TRUE(print.width() == known.width() && print.height() == known.height() &&
                    std::equal(print.data(), print.data() + print.byteCount(), known.data()))
            << design.name << " is printed otherwise than the tracker knows it";

        const Ref<ImageTarget> target = Node::create(design.name)->add<ImageTarget>();
        target->dataset = code;
        hand.marker(design.name);
        EXPECT_TRUE(target->isTracked()) << design.name;
        hand.marker(design.name, Vec2(0.5f, 0.3f), 40);
        EXPECT_TRUE(target->isTracked()) << design.name << ", turned and moved";
        hand.marker("-");
        target->node().destroyNow();
    }
}

/// How far the view turns for a turn of the device, where random play first brings a view that turns with it, on the
/// screen or in the viewer: none where no such view came.
struct DeviceTurn {
    bool viewer;
    String scene;
    float turned;
};

/// Measures the view's turn for a turn of `yaw` degrees, where the view holds still while the device does and turns
/// with it; out of such a view, or where the turn moved the lesson on to another scene, none.
std::optional<DeviceTurn> measureDeviceTurn(Driver& driver, float yaw) {
    if (!Camera::main() || Scenes::isBusy()) return std::nullopt;
    const String scene = Scenes::activeName();
    const bool viewer = Stereo::isActive();
    const float before = viewHeading();
    driver.wait(0.5f);
    if (std::abs(deltaAngle(before, viewHeading())) > 0.5f) return std::nullopt;  // it turns by itself
    const Ref<Camera> camera = Camera::main();
    const float turned = viewTurnFor(driver, yaw);
    const bool same = Camera::main() == camera && Scenes::activeName() == scene && Stereo::isActive() == viewer;
    driver.turn(-yaw, 0);
    if (!same || std::abs(turned) < 5) return std::nullopt;
    return DeviceTurn{viewer, scene, turned};
}

/// Lessons whose views turn otherwise than the device, with how far they turn for its 30 degrees, told and let pass:
/// the clouds lesson's view follows its card and holds still once the card leaves the camera's sight; the others are
/// still to be mended.
constexpr std::pair<const char*, const char*> knownDeviceTurns[] = {
    {"e152001013", "18 degrees on the screen, as far as its card stays in sight"},
    {"m221001057", "35 degrees in the viewer"},
    {"m221001058", "37 degrees on the screen and in the viewer"},
};

// A turn of the device turns the view as far as the device turned, in the first view that random play brings which
// turns with the device, on the screen and in the viewer: a look that added up the device's turns frame by frame
// turned it twice as far.
TEST_P(EveryLesson, ATurnOfTheDeviceTurnsTheViewAsFar) {
    for (const auto& [code, turned] : knownDeviceTurns) {
        if (GetParam() == code) GTEST_SKIP() << "its view turns " << turned << " for a turn of 30";
    }
    constexpr float yaw = 30;
    std::map<bool, DeviceTurn> found;  // by whether in the viewer
    // Once one view is found, the other mode, chosen near the start where a lesson offers it, is looked for in a few
    // rounds of each play: a lesson of one mode is not walked through to its end three times.
    const auto rounds = [&] { return found.empty() ? 20 : 3; };
    for (const unsigned seed : {1u, 2u, 3u}) {
        Driver driver;
        driver.checksScreen = Driver::ScreenChecks::Never;
        driver.launch(GetParam());
        for (int round = 0; round < rounds() && found.size() < 2 && !driver.hasQuit(); ++round) {
            driver.rest();
            driver.wait(1);
            if (const auto measured = measureDeviceTurn(driver, yaw); measured && !found.contains(measured->viewer))
                found.emplace(measured->viewer, *measured);
            if (driver.monkey(seed * 100 + unsigned(round), 2) > 0) break;  // the lesson ended
        }
        if (found.size() == 2) break;
    }
    if (found.empty()) GTEST_SKIP() << "no view that turns with the device came";
    for (const auto& [viewer, turn] : found)
        EXPECT_NEAR(turn.turned, yaw, 3) << (viewer ? "in the viewer" : "on the screen") << ", in " << turn.scene;
}

INSTANTIATE_TEST_SUITE_P(, EveryLesson, testing::ValuesIn(packedLessons()),
                         [](const auto& test) { return test.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryLesson);

}  // namespace vq::program_test
