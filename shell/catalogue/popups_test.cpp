/*
 * Works the catalogue's settings, tutorial, image viewer, menu pages and alerts as a user would,
 * and checks what is visible and what is stored. Most tests set preferences or settings first and
 * then open the catalogue, since several of these are read while it opens. Opening it a second
 * time within a test shows what was remembered. The last test needs no catalogue: it builds a
 * small scene of its own for the layout components.
 */
#include "shell/catalogue/catalogue_test.h"
#include "shell/catalogue/common_alert.h"
#include "shell/catalogue/common_show_image.h"
#include "shell/catalogue/panel_switch.h"

namespace vq::app {

using CataloguePopups = CatalogueTest;

TEST_F(CataloguePopups, SettingsBecomeTheDefaultFilter) {
    Preferences::setText("setting_school", "e");
    Preferences::setText("setting_grade", "2");
    Preferences::setText("setting_semester", "1");
    openCatalogue();
    // Only the semester takes part in the filter. The stored school and grade are dropped, and
    // their keys are gone by the time the settings are open.
    EXPECT_EQ(navigation(), "1학기>");
    pickFromMenu("Menu_Settings");
    EXPECT_FALSE(Preferences::has("setting_school") || Preferences::has("setting_grade"));
    // Nobody has chosen a resolution yet, so this is the default being stored.
    EXPECT_EQ(Preferences::getText("setting_resolution"), "low");
    EXPECT_EQ(driver.text("mLay02DropSemester"), "1학기");

    // One entry of this list sets two preferences: the school becomes "m" and the grade "1".
    choose("mLay02DropGrade", 5);
    // The first entry clears the choice, which is stored as an empty text and not as a missing
    // key.
    choose("mLay02DropSemester", 0);
    choose("mLay02DropSubject", 2);
    choose("mLay04DropResolution", 1);
    const char* expected[][2] = {{"setting_school", "m"},
                                 {"setting_grade", "1"},
                                 {"setting_semester", ""},
                                 {"setting_subject", "so"},
                                 {"setting_resolution", "high"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(Preferences::getText(key), value);
    driver.tap("mLay01BtnBack");
    driver.tap("Tab_All");
    EXPECT_EQ(listed(), "기후");
    EXPECT_EQ(navigation(), "중학교 1학년>사회>");
}

TEST_F(CataloguePopups, MobileDataNeedsConsentOnce) {
    openCatalogue();
    pickFromMenu("Menu_Settings");
    // Refusal comes first, so the second round also shows that a stored "n" does not stop the
    // question from being asked again.
    for (const auto& [answer, kept] : {std::pair("Btn_Disagree", "n"), std::pair("Btn_Agree", "y")}) {
        driver.tap("tog_Data");
        // The tap on the toggle alone must not count as consent; only the answer may store "y".
        EXPECT_NE(Preferences::getText("setting_datanetwork"), "y");
        driver.tap(answer);
        EXPECT_EQ(Preferences::getText("setting_datanetwork"), kept);
    }
    openCatalogue();
    pickFromMenu("Menu_Settings");
    EXPECT_TRUE(driver.get<Toggle>("tog_Data")->isOn());
    // With consent stored, the toggle is on from the start and the question stays closed.
    EXPECT_FALSE(driver.isVisible("DataNetworkPop"));
}

TEST_F(CataloguePopups, TheTutorialTurnsItsPagesAndCanBeTurnedOff) {
    const auto controls = [&] {
        return String(driver.isVisible("TutorialLeftArrBtn") ? "<" : "") +
               (driver.isVisible("TutorialRightArrBtn") ? ">" : "") + (driver.isVisible("TutorialCloseBtn") ? "x" : "");
    };
    // With this key absent, the tutorial appears when the catalogue opens.
    Preferences::remove("tutorialClose");
    openCatalogue();
    EXPECT_EQ(controls(), "");
    // Each row has the button to tap, the page it must lead to and the controls then visible. The
    // first page has no way back, and only the fourth can be closed.
    const char* steps[][3] = {
        {"TutorialStartBtn", "page_1", ">"},     {"TutorialRightArrBtn", "page_2", "<>"},
        {"TutorialLeftArrBtn", "page_1", ">"},   {"TutorialRightArrBtn", "page_2", "<>"},
        {"TutorialRightArrBtn", "page_3", "<>"}, {"TutorialRightArrBtn", "page_4", "<x"},
    };
    for (const auto& [button, page, shown] : steps) {
        driver.tap(button);
        EXPECT_TRUE(driver.get<Image>("ShowTutorial/ImageView")->sprite()->name().ends_with(page));
        EXPECT_EQ(controls(), shown);
    }
    driver.tap("TutorialCloseBtn");
    EXPECT_FALSE(driver.isVisible("ShowTutorial"));

    // Closing the tutorial on its last page did not turn it off, so it is here again. Ticking the
    // box before skipping does, as the third opening shows.
    openCatalogue();
    driver.tap("TutorialCheckBtn");
    driver.tap("TutorialSkipBtn");
    EXPECT_FALSE(driver.isVisible("ShowTutorial"));
    openCatalogue();
    EXPECT_FALSE(driver.isVisible("ShowTutorial"));
}

TEST_F(CataloguePopups, TheImageViewerWrapsAround) {
    openCatalogue();
    // The tutorial has the only pages that every build holds; for them the viewer hides its arrows.
    const Ref<Common_ShowImage> viewer = driver.get<Common_ShowImage>();
    viewer->SetShowPopData("", Common_ShowImage::Pages::Tutorial);
    viewer->SetInit();
    PanelSwitch::set("ShowImagePop", true);
    // Left from the first page wraps to the fourth, and right from there wraps to the first again.
    for (const auto& [arrow, page] : {std::pair("LeftArrBtn", "page_4"), std::pair("RightArrBtn", "page_1")}) {
        EXPECT_FALSE(driver.isVisible(arrow));
        PanelSwitch::set(arrow, true);
        driver.tap(arrow);
        EXPECT_TRUE(viewer->ImageView->sprite()->name().ends_with(page));
    }
}

TEST_F(CataloguePopups, MenusOpenTheirPagesAndCloseAtATouchOutside) {
    // Must come before the catalogue opens, because Common_NoticePop builds its texts in its
    // constructor.
    Settings::set("support_number", "1234-5678");
    openCatalogue();
    const char* pages[][3] = {
        {"Menu_Notices", "NoticeBoard", "1234-5678"}, {"Menu_Safety", "NoticeARVR_Pop", "앉아서"},
        {"Menu_Intro", "ShowIntroPop", "증강 현실"},  {"Menu_Coming", "WillUpdateCont", "오픈 준비중"},
        {"Menu_About", "MenuSheet", "Ver. 6.0.132"},
    };
    for (const auto& [item, page, text] : pages) {
        pickFromMenu(item);
        EXPECT_TRUE(contains(driver.text(page), text)) << page;
        driver.tap("Btn_Close");
        EXPECT_FALSE(driver.isVisible(page) || driver.isVisible("MainMenuPanel")) << page;
    }

    driver.tap("Btn_Menu");
    driver.tap("Btn_Favorites");
    EXPECT_FALSE(driver.isVisible("MainMenuPanel"));
    // The card lies outside the open favourites menu. The touch must close the menu without also
    // opening the card's details.
    const Vec3 firstCard = card("자석")->get<UiRect>()->worldCenter();
    driver.tapAt(Vec2(firstCard.x, firstCard.y));
    EXPECT_FALSE(driver.isVisible("FavorDetailPop") || driver.isVisible("ContDetailPop"));

    driver.key("back");
    // Declining to quit keeps the application running, which the way out through the menu below
    // needs.
    driver.tap("Btn_Stay");
    pickFromMenu("Menu_Exit");
    driver.tap("Btn_Quit");
    driver.untilQuit(1);
}

TEST_F(CataloguePopups, AlertsWaitTheirTurn) {
    Preferences::setText("effect_btn", "neither");
    openCatalogue();
    String answers;
    Common_Alert& alert = *Common_Alert::Instance;
    alert.Add(AlertType::YesNo, "첫째", [&] { answers += "yes"; }, [&] { answers += "no"; });
    alert.Add(AlertType::OKOnly, "둘째");
    driver.wait(0.3f);
    // The second alert is already queued, yet the box shows the first alone, with its title,
    // message and two buttons.
    EXPECT_EQ(driver.text("Alert"), "알림\n첫째\n아니요\n예");
    driver.tap("btnNo");
    // Only the callback of the button tapped has run.
    EXPECT_EQ(answers, "no");
    EXPECT_EQ(AudioSource::sounding().size(), 1);
    driver.wait(0.3f);
    EXPECT_EQ(driver.text("Alert"), "알림\n둘째\n확인");

    driver.tap("btnOK");
    alert.Add(AlertType::OKOnly, "셋째");  // while the box fades out
    driver.wait(0.5f);
    // This tap needs the third alert on show: one added during the fade must not be lost. Once it
    // is answered the queue is empty, and the box's node goes inactive.
    driver.tap("btnOK");
    driver.wait(0.5f);
    EXPECT_FALSE(alert.node().active());
}

TEST_F(CataloguePopups, RandomInputFaultsNowhere) {
    openCatalogue();
    // The seeds are fixed, so a failing run can be repeated with the same ones. Random taps may
    // quit the application, which ends the loop early.
    for (unsigned seed = 1; seed <= 6 && !driver.hasQuit(); ++seed) driver.monkey(seed, 60);
}

TEST(CatalogueWidgets, FollowACanvasOfAnotherSize) {
    Driver driver;
    // Half is 1280 x 1080 against a base of 2560 x 1440, so the ratios are 0.5 across and 0.75
    // down.
    driver.scene(R"(
- UI:
    use: theme/canvas
    children:
      - Half: {size: [1280, 1080]}
      - Narrowed: {size: [200, 100], offset: [40, 40], Common_UIRefresh: {m_canvas: Half, _resetSizeX: true, _resetPositionY: true}}
      - Both: {size: [200, 100], Common_UIRefresh: {m_canvas: Half, _resetSizeX: true, _resetSizeY: true}}
      - Row: {RowLayout: {padding: 301}, Common_UINaviText: {m_canvas: Half, isHorizontalLayout: true}}
      - Band: {size: [1, 1], Common_UILayoutVertical: {_canvas: Half, size: 0.25}}
)");
    // The components adapt their rectangles in start, so a step has to run before anything is
    // measured.
    driver.step();
    // Only the width was asked for, so both sides take 0.5.
    EXPECT_EQ(driver.get<UiRect>("Narrowed")->sizeDelta(), Vec2(100, 50));
    // Only the vertical position was asked for, so both offsets take 0.75: 40 becomes 30.
    EXPECT_EQ(driver.get<UiRect>("Narrowed")->anchoredPosition(), Vec2(30, 30));
    // Each side follows its own ratio: 200 * 0.5 and 100 * 0.75.
    EXPECT_EQ(driver.get<UiRect>("Both")->sizeDelta(), Vec2(100, 75));
    // 301 * 0.5 - 100 is 50.5, and the fraction is cut off.
    EXPECT_EQ(driver.get<Layout>("Row")->padding().left, 50);
    EXPECT_EQ(driver.get<UiRect>("Band")->sizeDelta(), Vec2(1280, 270));
}

}  // namespace vq::app
