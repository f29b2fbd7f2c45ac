#pragma once

#include "engine/core/files.h"
#include "engine/core/preferences.h"
#include "engine/core/settings.h"
#include "shell/catalogue/common_grid_cell.h"
#include "shell/catalogue/common_main_controller.h"
#include "shell/core/string_static_extentions.h"
#include "tools/drive/driver.h"
#include "tools/drive/folder_server.h"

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
};

}  // namespace vq
