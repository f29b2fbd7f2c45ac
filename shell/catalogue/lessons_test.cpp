/*
 * Drives whole lesson journeys through the catalogue's own buttons: download, play, return, update
 * and delete. Each test publishes packages or prepares stored files first, then opens the
 * catalogue and acts on cards by their titles. Results are checked on the cards and the listed
 * titles, and in several tests also in the package store or the stored files.
 */
#include "shell/catalogue/catalogue_test.h"

namespace vq::app {

class CatalogueTestLesson : public Component {
    void leave() { leaveLesson(); }

    VQ_EXPOSE(CatalogueTestLesson, leave)
};

using CatalogueLessons = CatalogueTest;

TEST_F(CatalogueLessons, DownloadsLaunchesAndReturnsToTheSameFilter) {
    publish("m111001004");
    publish("e131001001");
    Preferences::setText("setting_devtype", "vr");
    openCatalogue();
    choose("Drop_DevType", 1);
    choose("Drop_Subject", 1);
    // The card must first say that it is not installed, so that the missing badge after the return
    // proves the download.
    EXPECT_TRUE(cardSays("세포", "미설치"));
    start("세포");
    EXPECT_EQ(playAndReturn(), "첫째 판");

    EXPECT_EQ(navigation(), "과학>AR");
    EXPECT_EQ(listed(), "세포 자석");
    EXPECT_FALSE(cardSays("세포", "미설치") || cardSays("세포", "업데이트"));
    // With the start above, the lessons are played in the order 세포, 자석, 세포. The file must then
    // hold m111001004 once and in front: the latest lesson leads, and a repeat moves its entry
    // instead of adding another.
    for (const char* title : {"자석", "세포"}) {
        start(title);
        playAndReturn();
    }
    EXPECT_EQ(stored("educontents_used.json"),
              "{\n\t\"used\": "
              "[\n\t\t{\n\t\t\t\"id\":\"m111001004\"\n\t\t},\n\t\t{\n\t\t\t\"id\":\"e131001001\"\n\t\t}\n\t]\n}\n");
}

TEST_F(CatalogueLessons, ALessonStartedFromTheFavouritesReturnsToAWorkingGrid) {
    publish("e131001001");
    Files::writeText(Storage::path("educontents_favor.json"), R"({"favor1": [{"id": "e131001001"}]})");
    // The code holds a quotation mark. Playing a lesson updates this file, so the mark must
    // survive both reading and writing.
    Files::writeText(Storage::path("educontents_used.json"), R"({"used": [{"id": "odd\"code"}]})");
    openCatalogue();
    driver.tap("Btn_Favorites");
    driver.tap("Btn_FavorList1");
    start("자석");
    playAndReturn();
    // The new filter must list lessons that are not in the favourite list, which shows that the
    // grid has left it.
    choose("Drop_Subject", 2);
    EXPECT_EQ(listed(), "독도 기후 갯벌");
    EXPECT_TRUE(contains(stored("educontents_used.json"), R"("id":"odd\"code")"));
}

TEST_F(CatalogueLessons, OffersAnUpdateAndPlaysEitherEdition) {
    offerTheMagnetsUpdate();
    start("자석");
    // Refusing the update still plays the lesson, in the edition already installed, and the offer
    // must come back afterwards.
    driver.tap("Btn_UpdateNo");
    EXPECT_EQ(playAndReturn(), "첫째 판");

    driver.waitFor([&] { return cardSays("자석", "업데이트"); }, "the update badge, unasked");
    start("자석");
    driver.tap("Btn_UpdateYes");
    EXPECT_EQ(playAndReturn(), "둘째 판");
    EXPECT_FALSE(cardSays("자석", "업데이트"));
}

TEST_F(CatalogueLessons, DownloadsAndDeletesOneOrMany) {
    for (const Sample& sample : samples) publish(sample.id);
    const auto downloads = [&] {
        driver.tap("Tab_Downloads");
        return listed();
    };
    openCatalogue();
    driver.tap("SelectAll");
    // Everything was selected, so this tap takes 화산 out of the selection again.
    driver.tap(partOf("화산", "toggle"));
    driver.tap("Btn_DownloadSelected");
    driver.waitFor([] { return PackageStore::isInstalled("m221001006"); }, "the last download");
    driver.untilHidden("DownloadPanel");
    // The next check is for packages that are absent. It would pass too early if an unwanted
    // download were still under way.
    driver.wait(3);
    EXPECT_FALSE(PackageStore::isInstalled("e142001002") || PackageStore::isInstalled("c000300998"));
    EXPECT_FALSE(cardSays("자석", "미설치") || driver.isVisible(partOf("자석", "can_install")));
    pickFromMenu("Menu_About");
    EXPECT_EQ(driver.text("Count"), "내려받은 콘텐츠\n5\n용량 : 250MB");
    driver.tap("Btn_Close");

    // Downloaded or not, a lesson that is not open stays closed.
    start("갯벌");
    driver.tap("Btn_OpeningYes");

    driver.tap(partOf("독도", "btn_delete"));
    // The panel must be seen open first; a wait for it to be hidden could otherwise end before it
    // had appeared.
    driver.until("DeletePanel");
    driver.untilHidden("DeletePanel");
    EXPECT_TRUE(cardSays("독도", "미설치"));
    EXPECT_EQ(downloads(), "갯벌 자석 세포 기후 AR 체험관");

    driver.tap("Tab_Science");  // only what is shown is deleted
    driver.tap("Btn_DeleteSelected");
    driver.wait(5);
    // 자석 and 세포 are gone. 갯벌 and 기후 stay, as the science tab did not show them.
    EXPECT_EQ(downloads(), "갯벌 기후 AR 체험관");
    EXPECT_FALSE(PackageStore::isInstalled("e131001001"));
}

// A lesson that is not open yet has its download offered nowhere, so its card has nothing to delete until the
// selection has downloaded it.
TEST_F(CatalogueLessons, ALessonNotOpenYetOffersToDeleteOnlyWhatWasDownloaded) {
    publish("m221001006");
    openCatalogue();
    EXPECT_FALSE(driver.isVisible(partOf("갯벌", "btn_delete")));

    driver.tap(partOf("갯벌", "toggle"));
    driver.tap("Btn_DownloadSelected");
    driver.waitFor([] { return PackageStore::isInstalled("m221001006"); }, "the download");
    driver.untilHidden("DownloadPanel");
    EXPECT_TRUE(driver.isVisible(partOf("갯벌", "btn_delete")));

    driver.tap(partOf("갯벌", "btn_delete"));
    driver.until("DeletePanel");
    driver.untilHidden("DeletePanel");
    EXPECT_FALSE(PackageStore::isInstalled("m221001006"));
    EXPECT_FALSE(driver.isVisible(partOf("갯벌", "btn_delete")));
    // After the deletion this card returns to its "opening soon" label, whereas 독도 in the test
    // above says that it is not installed.
    EXPECT_TRUE(cardSays("갯벌", "오픈 준비중"));
}

}  // namespace vq::app
