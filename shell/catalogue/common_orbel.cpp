/*
 * Lists the partner applications with their package identifiers and opens one on request. The
 * identifiers come from settings, while titles and school types are fixed here, and the two are
 * joined by position alone.
 */
#include "shell/catalogue/common_orbel.h"

#include "engine/core/settings.h"
#include "shell/catalogue/panel_switch.h"

namespace vq::app {
namespace {

const Setting partnerPackages(
    "partner_packages",
    Value::list({"com.orbel.elementary.ict", "com.orbel.elementary.arts", "com.orbel.middle.earth",
                 "com.orbel.middle.arts", "com.orbel.elementary.environment", "com.orbel.elementary.character",
                 "com.orbel.middle.ict"}),
    "The package identifiers of the seven partner applications, in the order of their cells.");
const Setting partnerArPackage("partner_ar_package", "com.orbel.ar",
                               "The package identifier of the partner AR application.");

}  // namespace

List<OrbelData> OrbelData::all() {
    List<OrbelData> partners = {
        {"orbel0", "Orbel 체험 초등 ICT", "초등", ""},      {"orbel1", "Orbel 체험 초등 문화예술", "초등", ""},
        {"orbel2", "Orbel 체험 중학 지구과학", "중학", ""}, {"orbel3", "Orbel 체험 중학 문화예술", "중학", ""},
        {"orbel4", "Orbel 체험 초등 환경", "초등", ""},     {"orbel5", "Orbel 체험 초등 인성", "초등", ""},
        {"orbel6", "Orbel 중학 ICT 체험", "중학", ""},
    };
    const Value& packages = partnerPackages.value();
    // The shorter list sets the limit. With five identifiers configured, rows 5 and 6 keep an
    // empty `comPath`, which ActionOrbelApp refuses with a warning; an eighth identifier would be
    // ignored. Reordering the rows above therefore means reordering the setting too.
    for (int row = 0; row < std::min(partners.size(), packages.size()); ++row) {
        partners[row].comPath = packages[row].toText();
    }
    return partners;
}

String PartnerArEntry::package() { return partnerArPackage.text(); }

void Common_Orbel::CancelLinkPopBtn() { PanelSwitch::set("GoAppStorePop", false); }

void Common_Orbel::ActionOrbelApp(const String& package) {
    if (package.empty()) return logWarning("No package identifier is set for this partner application.");
    // A failed launch is taken to mean that the application is not installed, so the store page is
    // the fallback.
    if (Device::launchApp(package)) return logInfo("Started " + package);
    logInfo(package + " is not installed; its store page opens.");
    Device::openStore(package);
}

}  // namespace vq::app
