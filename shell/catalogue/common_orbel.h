#pragma once

#include "engine/engine.h"

namespace vq::app {

/// A partner application, which has a cell of its own.
struct OrbelData {
    String orbelId, title, type;
    String comPath;  ///< its package identifier

    static List<OrbelData> all();
};

/// The catalogue entry that stands for the partner's AR application. It is never downloaded.
struct PartnerArEntry {
    static constexpr const char* code = "c000300998";
    static String package();
};

/// The prompt that leads to a partner application.
class Common_Orbel : public Component {
public:
    String comPath;

    void SetOrbelData(String package) { comPath = package; }
    void OkayLinkPopBtn() { ActionOrbelApp(comPath); }
    void CancelLinkPopBtn();
    /// Starts the application, or opens its store page.
    static void ActionOrbelApp(const String& package);

private:
    VQ_EXPOSE(Common_Orbel, SetOrbelData, OkayLinkPopBtn, CancelLinkPopBtn)
};

}  // namespace vq::app
