/*
 * Builds the launcher's server addresses on each call, so they follow the current content address.
 */
#include "frameworks/job_launcher/ad_string_static_vars.h"

#include "engine/net/network.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app::job_launcher::ADStringStaticVars {

String SERVER() { return Network::contentAddress() + "/360vr/KessaAssetBundle/"; }

// The result still holds both placeholders, which must be filled before use.
String BUNDLE_SERVER() { return SERVER() + "android/{0}/{1}"; }

String MANIFEST_SERVER() { return SERVER() + "android/{0}/{1}.manifest"; }

String GUIDE_PDF_PATH() {
    // Percent-encoded, since a URL cannot carry the Korean file name directly.
    return SERVER() + "pdf/%EC%A7%84%EB%A1%9C%EC%B2%B4%ED%97%98_%EC%95%88%EB%82%B4%EC%84%9C.pdf";  // 진로체험_안내서
}

String ASSETSAVE_PATH() { return StringStaticExtentions::ASSETSAVE_PATH(); }

}  // namespace vq::app::job_launcher::ADStringStaticVars
