#include "shell/catalogue/catalogue_test.h"
#include "tools/drive/screen_check.h"
#include "tools/drive/sight.h"

namespace vq::app {

class CatalogueLetters : public CatalogueTest {
protected:
    /// The visible texts below `root` whose letters are too small to read, each with its height in pixels; and, in
    /// `read`, the names of all that were measured.
    String tooSmall(const char* root, std::set<String>& read) {
        std::set<String> small;
        for (const Ref<Text>& text : driver.find(root)->getAllInChildren<Text>()) {
            Node& node = text->node();
            const std::optional<Rect> area = Sight::screenArea(node);
            const float height = text->uiRect().rect().height;
            if (!Sight::isVisible(node) || !area || height <= 0 || text->text().empty()) continue;
            const String name = node.name() == "Text" ? node.parent()->name() : node.name();
            read.insert(name);
            const float pixels = text->layout().fontSize() * area->height / height;
            if (pixels < ScreenCheck::smallestLetters) small.insert(formatText("{0} ({1:F1} px)", name, pixels));
        }
        String all;
        for (const String& one : small) all += (all.empty() ? "" : ", ") + one;
        return all;
    }
};

// On a small tablet the canvas is drawn at two fifths of its size: every line of a card and of the favourites menu
// must still be read, down to the marks of a lesson's kind and of one not yet installed.
TEST_F(CatalogueLetters, TheCardsAndTheFavouritesReadOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    openCatalogue();
    std::set<String> read;
    EXPECT_EQ(tooSmall("Grid", read), "");
    for (const char* part :
         {"txt_topic", "txt_desc", "txt_size", "img_nAvailable", "img_devtypeAR", "img_devtypeVR", "img_devtype360"}) {
        EXPECT_TRUE(read.contains(part)) << part << " was not seen";
    }

    driver.tap("Btn_Favorites");
    read.clear();
    EXPECT_EQ(tooSmall("FavorDetailPop", read), "");
    EXPECT_TRUE(read.contains("Hint"));
}

TEST_F(CatalogueLetters, TheUpdateMarkReadsOnASmallTablet) {
    const ScreenSize screen(1024, 600);
    offerTheMagnetsUpdate();
    std::set<String> read;
    EXPECT_EQ(tooSmall("Grid", read), "");
    EXPECT_TRUE(read.contains("img_new"));
}

}  // namespace vq::app
