/*
 * Drives the catalogue screen with taps, typing, holds and scrolling, and checks what it lists,
 * labels, stores and asks of the device. A test puts its own settings or files in place first,
 * opens the scene, then compares short texts gathered by the fixture, such as the grid's titles
 * joined by spaces. The steps within a test build on one another, so a moved or dropped step
 * changes what later ones must expect. The last two tests replace the small catalogue with
 * hundreds of generated cards to watch memory and the reuse of cells.
 */
#include "shell/catalogue/catalogue_test.h"

#include <cstring>

namespace vq::app {

class CatalogueBrowsing : public CatalogueTest {
protected:
    // One picture of 384 by 228 at four bytes a pixel takes 350,208 bytes.
    static constexpr size_t pictureBytes = 384 * 228 * 4;

    // Pads the index to five digits, so codeOf(212) is "e131000212", as long as the codes of the
    // samples.
    static String codeOf(int index) { return formatText("e1310{0:D5}", index); }
    /// Opens a grid of `count` cards, "자석 1" and on, each with a picture of its own.
    void openWith(int count) {
        // The cards copy the first sample and differ only in code, title and picture, so a wrong
        // picture or title on a reused cell shows up.
        Value records = Value::list();
        List<Shared<Texture>> pictures;
        for (int index = 0; index < count; ++index) {
            const String code = codeOf(index), topic = formatText("자석 {0}", index + 1);
            records.add(recordOf(samples[0]).set("id", code).set("topic", topic));
            pictures.add(make<Texture>());
            pictures.last()->setName(code);
            pictures.last()->emoji = "🧲";
            pictures.last()->caption = topic;
            pictures.last()->size = Vec2(384, 228);
        }
        // Both files get the same records, so every generated lesson counts as open.
        for (const char* list : {"streaming/educontents_info.json", "streaming/educontents_open.json"}) {
            Files::writeText(scratch(list), Json::write(Value().set("educontents", records)));
        }
        Scenes::load("Main");
        // The controller has to exist before it can take the pictures, and they are handed over
        // before the wait for the grid. Hence openCatalogue, which does both without a pause, does
        // not serve here.
        driver.step();
        driver.get<Common_MainController>()->m_TopicListBoxCell->get<Common_GridCell>()->thumbnails->m_L_thumbnail_SC =
            pictures;
        waitForGrid();
        if (driver.isVisible("Btn_WarningOk")) driver.tap("Btn_WarningOk");
    }
    static bool sameScreens(const Bitmap& one, const Bitmap& other) {
        // The sizes are compared first, so memcmp does not read past the end of the smaller
        // bitmap.
        return one.byteCount() == other.byteCount() && std::memcmp(one.data(), other.data(), one.byteCount()) == 0;
    }
};

TEST_F(CatalogueBrowsing, FiltersNarrowTheGridAndTheLabelFollows) {
    openCatalogue();
    EXPECT_EQ(listed(), everything);

    // The choices add up from row to row. Semester 2 leaves 화산, which is of grade 4, so grade 3 in
    // the next row leaves nothing. Grade option 7 then drops the semester again, as the label
    // shows. With social studies, the third year finds 갯벌 although its record says grade 2,
    // because passesGrade reads that number as the volume. The change to 비교과 lifts the conditions
    // on grade, subject and lesson type.
    const struct {
        const char* dropdown;
        int option;
        const char *listed, *label;
    } steps[] = {
        {"Drop_SubType", 1, "자석 화산 독도 세포 기후 갯벌", "교과>"},
        {"Drop_Semester", 2, "화산", "교과>2학기>"},
        {"Drop_Grade", 1, "", "교과>초등학교 3학년>2학기>"},
        // Middle school has no semesters, and its grades count only with a subject.
        {"Drop_Grade", 7, "세포 기후 갯벌", "교과>중학교 3학년>"},
        {"Drop_Subject", 1, "", "교과>중학교 3학년>과학>"},
        {"Drop_Subject", 2, "갯벌", "교과>중학교 3학년>사회>"},
        {"Drop_Grade", 5, "기후", "교과>중학교 1학년>사회>"},
        {"Drop_Grade", 6, "기후 갯벌", "교과>중학교 2학년>사회>"},
        {"Drop_DevType", 3, "갯벌", "교과>중학교 2학년>사회>360"},
        {"Drop_SubType", 2, "AR 체험관", "비교과"},
        {"Drop_SubType", 0, everything, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        choose(step.dropdown, step.option);
        EXPECT_EQ(listed(), step.listed);
        EXPECT_EQ(navigation(), step.label);
        // The StringView makes this a comparison of texts; two plain character pointers would be
        // compared by address.
        const bool isExtracurricular = step.label == StringView("비교과");
        EXPECT_EQ(driver.isVisible("Drop_Grade"), !isExtracurricular);
        EXPECT_EQ(driver.isVisible("Drop_Semester"), !isExtracurricular && !contains(step.label, "중학교"));
    }
}

TEST_F(CatalogueBrowsing, TabsSwitchViewsAndSearchFindsPartsOfTitles) {
    openCatalogue();
    // Tab_All comes last, so that the search below starts from the whole list.
    const char* views[][3] = {
        {"Tab_Science", "자석 화산 세포", "교과>과학>"},
        {"Tab_Social", "독도 기후 갯벌", "교과>사회>"},
        {"Tab_Extra", "AR 체험관", "비교과"},
        {"Tab_Downloads", "AR 체험관", "다운로드>"},
        {"Tab_All", everything, ""},
    };
    for (const auto& [tab, lessons, label] : views) {
        driver.tap(tab);
        EXPECT_EQ(listed(), lessons) << tab;
        EXPECT_EQ(navigation(), label) << tab;
    }

    driver.tap("Btn_Search");
    // The search respects case: "a" does not find the "AR" in "AR 체험관".
    driver.type("a");
    EXPECT_EQ(listed(), "");
    driver.key("backspace");
    driver.type("체험");
    EXPECT_EQ(listed(), "AR 체험관");
}

// A search or a filter that leaves the grid empty says so, in place of a blank page.
TEST_F(CatalogueBrowsing, AnEmptyGridSaysWhy) {
    openCatalogue();
    EXPECT_FALSE(driver.isVisible("NoCardsCont"));
    driver.tap("Btn_Search");
    driver.type("없는 제목");
    EXPECT_EQ(listed(), "");
    // The search text outlives a change of tab, so both tabs stay empty although they had lessons
    // in the test before.
    for (const char* tab : {"Tab_Science", "Tab_Downloads"}) {
        driver.tap(tab);
        ASSERT_TRUE(driver.isVisible("NoCardsCont")) << tab;
        EXPECT_EQ(driver.text("NoCardsCont"),
                  "🔍\n찾는 콘텐츠가 없어요\n검색어를 지우거나 다른 학년과 과목을 골라 보세요.")
            << tab;
    }
    // An empty favourites list has a notice of its own, and the two notices must not appear
    // together.
    driver.tap("Btn_Favorites");
    driver.tap("Btn_FavorList1");
    EXPECT_TRUE(driver.isVisible("NoFavorCont"));
    EXPECT_FALSE(driver.isVisible("NoCardsCont"));
    driver.tap("Tab_Partners");
    EXPECT_FALSE(driver.isVisible("NoCardsCont"));
    driver.tap("Tab_All");
    driver.tap("Btn_Search");
    // One backspace for each of the five characters of "없는 제목", the space included.
    for (int letter = 0; letter < 5; ++letter) driver.key("backspace");
    EXPECT_EQ(listed(), everything);
    EXPECT_FALSE(driver.isVisible("NoCardsCont"));
}

TEST_F(CatalogueBrowsing, SortsByUseCatalogueUnitAndTitle) {
    // Written before the scene opens, so that the first listing already follows it. The code
    // "gone" belongs to no lesson and must be passed over without disturbing the order of the
    // others.
    Files::writeText(Storage::path("educontents_used.json"),
                     R"({"used": [{"id": "m211001005"}, {"id": "gone"}, {"id": "e142001002"}]})");
    openCatalogue();
    // The two used lessons lead in the order of the file, and the rest follow in catalogue order.
    const char* byUse = "기후 화산 자석 독도 세포 갯벌 AR 체험관";
    EXPECT_EQ(listed(), byUse);
    choose("searchDropdown", 1);
    EXPECT_EQ(listed(), everything);
    choose("searchDropdown", 2);  // unit 11 moves twice, which lets one that has not moved yet slip before it
    // Units go by their leading number, not as text: 2, 3, "4. 자석", 5, 11. Those without a number,
    // 부록 and 공통, come last.
    EXPECT_EQ(listed(), "독도 기후 자석 갯벌 화산 세포 AR 체험관");
    choose("searchDropdown", 3);
    // Hangul titles come before Latin ones here, whereas plain code point order would put "AR 체험관"
    // first.
    EXPECT_EQ(listed(), "갯벌 기후 독도 세포 자석 화산 AR 체험관");
    // The tab also puts the sort order back to the first option.
    driver.tap("Tab_All");
    EXPECT_EQ(listed(), byUse);
    EXPECT_EQ(driver.text("searchDropdown"), "최근 사용순");
}

TEST_F(CatalogueBrowsing, ATapOpensTheDetailsAndASwipeDoesNot) {
    openCatalogue();
    EXPECT_TRUE(cardSays("자석", "| 교과 | 초등 | 과학") && cardSays("자석", "용량 : 50MB"));
    // The node's name is made of subject, lesson type, grade and semester, here science, VR, 4 and
    // 2.
    EXPECT_EQ(card("화산")->name(), "SC-VR-4-2");
    driver.stroke(card("화산"), {Vec2(0, 60)});
    // Gives a popup opened by mistake the time to appear, without which the check below could pass
    // too early.
    driver.wait(1);
    EXPECT_FALSE(driver.isVisible("ContDetailPop"));

    driver.tap(card("화산"));
    EXPECT_EQ(driver.text("Tags"), "VR\n초등\n4학년\n2학기\n과학");
    EXPECT_EQ(driver.text("mTitleTxt"), "화산");
    // The record's description has a tab before the space, and the tab must be gone on screen.
    EXPECT_EQ(driver.get<Text>("mSubContextTxt")->text(), "눈으로 보고 배워요.");
    EXPECT_TRUE(driver.isVisible("mEduLogo") && !driver.isVisible("mOrbelLogo"));
    // A VR lesson has no marker to show. The AR lesson below has the same "armarker" value, yet
    // its button works.
    EXPECT_FALSE(driver.get<Button>("ViewARBtn")->isUsable());
    driver.tap("ViewGuidBtn");
    EXPECT_TRUE(Device::requests().last().text.ends_with("/e142001002.pdf"));
    driver.tap("Previews");
    EXPECT_TRUE(driver.isVisible("ShowImagePop"));
    driver.tap("ShowImgCloseBtn");
    driver.tap("Btn_Close");

    driver.tap(card("AR 체험관"));
    EXPECT_EQ(driver.text("Tags"), "AR\n초등\n공통\n공통\n공통");
    driver.tap("ViewARBtn");
    EXPECT_TRUE(driver.isVisible("ShowImagePop"));
}

// A partner's lesson has no marker picture of its own, whichever lessons are built: the viewer shows the one
// placeholder, with no arrows that lead nowhere.
TEST_F(CatalogueBrowsing, AViewerOfOnePictureHasNoArrows) {
    openCatalogue();
    driver.tap(card("AR 체험관"));
    driver.tap("ViewARBtn");
    ASSERT_TRUE(driver.isVisible("ShowImagePop"));
    EXPECT_TRUE(driver.isVisible("ShowImgCloseBtn"));
    EXPECT_FALSE(driver.isVisible("LeftArrBtn") || driver.isVisible("RightArrBtn"));
    driver.tap("ShowImgCloseBtn");
    driver.tap("Btn_Close");
}

TEST_F(CatalogueBrowsing, PartnerCardsLeadToOtherApplications) {
    // The packages are set before the scene opens. Only org.first is installed, so the test meets
    // both outcomes: a missing application leads to its market page, an installed one is launched.
    Settings::set("partner_packages", Value::list({"org.first", "org.second"}));
    Settings::set("partner_ar_package", "org.ar");
    Device::profile().installedApps = {"org.first"};
    openCatalogue();
    start("AR 체험관");
    EXPECT_EQ(Device::requests().last().text, "market://details?id=org.ar");
    // Being sent to the market counts as a use too.
    EXPECT_TRUE(contains(stored("educontents_used.json"), "c000300998"));

    driver.tap("Tab_Partners");
    EXPECT_EQ(split(listed(), "Orbel").size(), 8);
    EXPECT_TRUE(partOf("Orbel 중학 ICT ...", "img_thumbnail")->get<Image>()->sprite()->name().ends_with("orbel6"));
    EXPECT_FALSE(driver.get<Dropdown>("searchDropdown")->isUsable());
    driver.hold(card("Orbel 체험 초등 I..."), 0.5f);
    EXPECT_FALSE(driver.isVisible("ContDetailPop"));
    driver.tap("Btn_Open");
    EXPECT_EQ(Device::requests().last(), (DeviceRequest{DeviceRequest::Kind::LaunchApp, "org.first"}));

    // The list is checked before each press, so ten presses must change nothing and the eleventh
    // must bring up the second publisher's lesson.
    for (int press = 1; press <= 11; ++press) {
        EXPECT_NE(listed(), "공룡");
        driver.tap("Logo");
    }
    EXPECT_EQ(listed(), "공룡");
    driver.tap("Tab_Science");
    // 공룡 is a science lesson as well, so its absence shows that the tab has gone back to the first
    // publisher.
    EXPECT_EQ(listed(), "자석 화산 세포");
    EXPECT_TRUE(driver.get<Dropdown>("searchDropdown")->isUsable());
}

TEST_F(CatalogueBrowsing, FavouritesAreStoredShownAndRemoved) {
    // Opens a lesson's details, taps the given stars and confirms. A star is a toggle, so the same
    // call both adds a lesson to a list and takes it out.
    const auto star = [&](const char* title, std::initializer_list<const char*> stars) {
        driver.tap(card(title));
        driver.tap("Btn_Favor");
        for (const char* each : stars) driver.tap(each);
        driver.tap("Btn_Complete");
        driver.tap("Btn_Close");
    };
    const auto showList = [&](const char* button) {
        driver.tap("Btn_Favorites");
        driver.tap(button);
    };
    const auto isStarred = [&](const char* title) {
        return contains(partOf(title, "img_favorit")->get<Image>()->sprite()->name(), "star_on");
    };
    openCatalogue();
    // Two taps on one star cancel out, so nothing may be stored for this lesson.
    star("세포", {"Btn_Star2", "Btn_Star2"});
    EXPECT_FALSE(contains(stored("educontents_favor.json"), "m111001004"));
    star("독도", {"Btn_Star1", "Btn_Star3"});
    star("자석", {"Btn_Star1"});
    // The exact text pins the layout that writeCodeListFile gives, with its empty lists. Codes
    // stand in the order they were starred: 독도 before 자석, although its code sorts later.
    EXPECT_EQ(stored("educontents_favor.json"),
              "{\n\t\"favor1\": "
              "[\n\t\t{\n\t\t\t\"id\":\"e251001003\"\n\t\t},\n\t\t{\n\t\t\t\"id\":\"e131001001\"\n\t\t}\n\t],\n"
              "\t\"favor2\": [\n\t],\n\t\"favor3\": [\n\t\t{\n\t\t\t\"id\":\"e251001003\"\n\t\t}\n\t],\n"
              "\t\"favor4\": [\n\t]\n}\n");

    // Loads the scene afresh, so the stars checked next come from the stored file.
    openCatalogue();
    EXPECT_TRUE(isStarred("독도") && !isStarred("세포"));
    showList("Btn_FavorList2");
    EXPECT_TRUE(driver.isVisible("NoFavorCont"));
    showList("Btn_FavorList3");
    EXPECT_EQ(listed(), "독도");
    EXPECT_EQ(navigation(), "즐겨찾기3>");
    // A second tap on the list being shown leaves it again.
    showList("Btn_FavorList3");
    EXPECT_EQ(listed(), everything);

    showList("Btn_AllFavorites");
    // The combined view keeps catalogue order and shows 독도 once, although it is in lists 1 and 3.
    EXPECT_EQ(listed(), "자석 독도");
    // Both lessons leave list 1. 독도 is still in list 3, so it alone keeps its star.
    star("자석", {"Btn_Star1"});
    star("독도", {"Btn_Star1"});
    EXPECT_EQ(listed(), "독도");
    driver.tap("Tab_All");
    EXPECT_TRUE(isStarred("독도") && !isStarred("자석"));
}

TEST_F(CatalogueBrowsing, ALongPressRenamesAFavouriteList) {
    openCatalogue();
    driver.tap("Btn_Favorites");
    driver.hold("Btn_FavorList4", 1);
    // Deletes the digit at the end of "즐겨찾기4", so the typed word follows what is left.
    driver.key("backspace");
    driver.type(" 복습");
    driver.key("enter");
    EXPECT_EQ(Preferences::getText("favorKey4"), "즐겨찾기 복습");
    driver.tap("Btn_FavorList4");
    EXPECT_EQ(navigation(), "즐겨찾기 복습>");
}

TEST_F(CatalogueBrowsing, EveryScreenShapeKeepsTheBandsAndControlsInReach) {
    // Three proportions, 4:3, 20:9 and 16:9, and the scene is loaded again after each change of
    // size.
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(2400, 1080), std::pair(1280, 720)}) {
        SCOPED_TRACE(width);
        Screen::resize(width, height);
        openCatalogue();
        EXPECT_NEAR(driver.get<UiRect>("Top")->worldCorners()[2].y, height, 1);
        EXPECT_NEAR(driver.get<UiRect>("Top")->worldCorners()[2].x, width, 1);
        EXPECT_NEAR(driver.get<UiRect>("Bot")->worldCorners()[0].y, 0, 1);
        pickFromMenu("Menu_Settings");
        EXPECT_EQ(driver.get<UiRect>("tog_Data")->anchoredPosition().x, width == 1024 ? 1090 : 1040);
        choose("mLay02DropDevType", 0);
        driver.tap("mLay01BtnBack");
        driver.tap(card("AR 체험관"));
        driver.tap("Btn_Close");
    }
}

TEST_F(CatalogueBrowsing, PicturesOfCardsScrolledFarAwayAreLetGoAndComeBackTheSame) {
    // Far more cards than a screen shows.
    constexpr int count = 240;
    openWith(count);
    const Bitmap top = Display::screenshot();

    // Down to the end a screen at a time, and back in one jump.
    const Ref<ScrollView> grid = driver.get<ScrollView>("Grid");
    constexpr int screens = 16;
    // Position 1 is the top and 0 the bottom. The rounds go from 16/16 down to 0/16, and the extra
    // round at -1 jumps straight back to 1.
    for (int screen = screens; screen >= -1; --screen) {
        grid->setNormalizedPosition(Vec2(0, screen < 0 ? 1 : float(screen) / screens));
        driver.step();
        Display::drawFrame();
        // A quarter of the 240 pictures is 60, or 21,012,480 bytes; the limit holds at every stop,
        // not just at the end.
        EXPECT_LT(Texture::residentBytes(), count * pictureBytes / 4) << screen;
    }
    EXPECT_TRUE(sameScreens(Display::screenshot(), top));
}

TEST_F(CatalogueBrowsing, AFewCellsShowEveryCardAndAFarOneLooksAndTapsTheSame) {
    constexpr int count = 400, columns = 5;
    openWith(count);
    const Ref<Node> content = driver.find("Grid/Viewport/Content");
    // Hidden cells count too, or a pool of spare ones would escape the limit.
    const auto cellCount = [&] { return content->getAllInChildren<Common_GridCell>(Inactive::Include).size(); };
    // Eight rows of five make 40 cells for 400 cards.
    constexpr int fewCells = 8 * columns;
    EXPECT_LE(cellCount(), fewCells);
    // The grid scrolls as far as if every card had a cell: 12 and 40 around, 28 between rows of 424.
    constexpr int rows = count / columns;
    // With 80 rows this is 12 + 33,920 + 2,212 + 40 = 36,184.
    EXPECT_EQ(UiRect::of(*content).size().y, 12 + rows * 424 + (rows - 1) * 28 + 40);

    const Ref<ScrollView> grid = driver.get<ScrollView>("Grid");
    grid->setNormalizedPosition(Vec2(0, 0));
    driver.step();
    EXPECT_TRUE(listed().ends_with("자석 396 자석 397 자석 398 자석 399 자석 400")) << listed();

    // A card in the middle of the list, scrolled to, then away to the top, then back.
    const Ref<Common_MainController> controller = driver.get<Common_MainController>();
    // Codes count from 0 and titles from 1, so this is "자석 213".
    const String far = codeOf(212);
    ASSERT_TRUE(controller->cellShowing(far));
    driver.step();
    Display::drawFrame();
    const Bitmap first = Display::screenshot();
    // Visits top, middle, end and top again, so that the cells have shown other cards before the
    // far one is asked for again.
    for (const float position : {1.0f, 0.5f, 0.0f, 1.0f}) {
        grid->setNormalizedPosition(Vec2(0, position));
        driver.step();
        Display::drawFrame();
    }
    EXPECT_LE(cellCount(), fewCells);
    // Asked for anew, because after the scrolling the earlier cell may show another card.
    const Ref<Common_GridCell> cell = controller->cellShowing(far);
    ASSERT_TRUE(cell);
    driver.step();
    Display::drawFrame();
    EXPECT_TRUE(sameScreens(Display::screenshot(), first));
    EXPECT_EQ(cell->m_txt_topic->text(), "자석 213");

    driver.tap(Ref<Node>(&cell->node()));
    driver.until("actionBtn");
    EXPECT_EQ(driver.text("mTitleTxt"), "자석 213");
    driver.tap("Btn_Close");

    // A card below the first screen has a cell, which keeps it while a finger scrolls it into view.
    grid->setNormalizedPosition(Vec2(0, 1));
    driver.step();
    // Five to a row, card 21 opens the fifth row. The lookup throws for a card without a cell, so
    // it also proves that this one has a cell while still out of sight.
    const Ref<Node> below = card("자석 21");
    EXPECT_FALSE(driver.isVisible(below));
    driver.tap(below);
    driver.until("actionBtn");
    EXPECT_EQ(driver.text("mTitleTxt"), "자석 21");
    driver.tap("Btn_Close");

    // One that has no cell is found by the driver too.
    EXPECT_FALSE(findComponents<Common_GridCell>().any(
        [](Ref<Common_GridCell> cell) { return cell->m_txt_topic->text() == "자석 300"; }));
    driver.tap("자석 300");
    driver.until("actionBtn");
    EXPECT_EQ(driver.text("mTitleTxt"), "자석 300");
}

}  // namespace vq::app
