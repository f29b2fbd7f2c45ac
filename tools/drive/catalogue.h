#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "engine/core/settings.h"
#include "engine/render/texture.h"
#include "shell/catalogue/common_cont_detail.h"
#include "shell/catalogue/common_grid_cell.h"
#include "shell/catalogue/common_main_controller.h"
#include "shell/core/string_static_extentions.h"
#include "tools/drive/driver.h"
#include "tools/drive/folder_server.h"
#include "tools/drive/sight.h"

namespace vq {

/// The catalogue, started with the notices that it shows once closed, served from the packed site.
struct Catalogue {
    WebServer server{Storage::installDirectory() + "/site"};
    Driver driver;

    /// From `address` in place of the packed site's own server, if given.
    explicit Catalogue(const String& address = "") {
        Preferences::setText(app::StringStaticExtentions::SHOW_ALWAYS_CLOSE, "true");
        Preferences::setText(app::StringStaticExtentions::NOTICE_VIEW_NO, "true");
        Settings::set("content_address", address.empty() ? server.url() : address);
        driver.startApplication();
    }
    void await() {
        driver.waitFor([] { return bool(findComponent<app::Common_GridCell>()); }, "the grid");
        driver.untilHidden("AppStartSplash");  // which covers the loading panel at first
        driver.untilHidden("AppStartLoading");
        driver.wait(0.2f);
        if (driver.isVisible("Btn_WarningOk")) driver.tap("Btn_WarningOk");
    }
    /// Taps the lesson's card, which opens its detail page.
    void openCard(const String& code) {
        // A cell shows another card once it is scrolled away, so the grid is scrolled to the card first.
        const Ref<app::Common_GridCell> cell = findComponent<app::Common_MainController>()->cellShowing(code);
        if (cell) driver.tap(Ref<Node>(&cell->node()));
        driver.until("actionBtn");
    }
    /// The picture on the lesson's card in the grid, or none if no card shows it.
    Shared<Texture> thumbnailOf(const String& code) {
        const Ref<app::Common_GridCell> cell = findComponent<app::Common_MainController>()->cellShowing(code);
        EXPECT_TRUE(cell) << code;
        return cell ? cell->m_img_thumbnail->sprite() : nullptr;
    }
};

/// The words of the preview at `index` of the open detail page, one of its three, stand 12 pixels high
/// or more as the page shows the picture, cut to its tile. False if the lesson does not draw that preview itself.
inline bool expectDrawnPreviewWordsReadableOnPage(int index) {
    const Ref<app::Common_ContDetail> detail = findComponent<app::Common_ContDetail>();
    EXPECT_TRUE(detail);
    if (!detail) return false;
    const Ref<Image> tile = List<Ref<Image>>{detail->mImage1, detail->mImage2, detail->mImage3}[index];
    const Shared<Texture> preview = tile->sprite();
    if (!preview || !preview->emoji.empty() || preview->draw.empty()) return false;
    Sight::lookAgain();
    const std::optional<Rect> shown = Sight::screenArea(tile->node());
    EXPECT_TRUE(shown) << tile->node().name();
    if (!shown) return true;
    const Vec2 size = preview->paintedSize();
    const float scale = std::max(shown->width / size.x, shown->height / size.y);  // it covers its place
    for (const Figure& figure : preview->draw) {
        if (!figure.text.empty()) EXPECT_GE(figure.size * scale, 12) << "preview " << index << ": " << figure.text;
    }
    return true;
}

/// The screens on which the detail page's drawn previews are judged: a phone, tablets and a wide phone.
constexpr std::pair<int, int> detailScreens[] = {{1280, 720}, {1024, 600}, {1024, 768}, {2160, 1080}};

/// The words of the lesson's catalogue preview at `index`, one of the three on its detail page and drawn by the lesson,
/// stand 12 pixels high or more as the page shows the picture, on a phone, on tablets and on a wide phone.
inline void expectDrawnPreviewWordsReadable(const String& lesson, int index) {
    for (const auto [width, height] : detailScreens) {
        SCOPED_TRACE(toText(width) + " x " + toText(height));
        const ScreenSize screen(width, height);
        Catalogue catalogue;
        catalogue.await();
        catalogue.openCard(lesson);
        EXPECT_TRUE(expectDrawnPreviewWordsReadableOnPage(index)) << "no drawing of the lesson's own";
    }
}

}  // namespace vq
