#include "shell/core/string_static_extentions.h"

#include "engine/core/core.h"
#include "engine/net/network.h"

namespace vq::app::StringStaticExtentions {
namespace {

const Setting storageAddress("storage_address", "", "The developer's object storage, with the account's path.");
const Setting lanAddress("lan_address", "", "The package server on the local network.");
const Setting publisherAddress("publisher_address", "", "The publisher's file server, which has the user guide.");
const Setting storeAddress("store_address", "", "The application store.");
const Setting usageAddress("usage_address", "", "The usage server, ending in /cms2020/. Empty: nothing is reported.");
const Setting geocodingAddress("geocoding_address", "", "The reverse-geocoding service. Empty: it is not asked.");
const Setting geocodingKeyId("geocoding_key_id", "", "The identifier of the geocoding service's key.");
const Setting geocodingKey("geocoding_key", "", "The geocoding service's key.");
const Setting ftpUser("ftp_user", "", "The content server's FTP account.");
const Setting ftpPassword("ftp_password", "", "The password of that account.");

constexpr const char* testTree = "/360vr/KessaAssetBundle/test/test/morwicks";

String below(const String& base, StringView path) { return base.empty() ? "" : Paths::join(base, path); }
String followedBy(const String& address, StringView tail) { return address.empty() ? "" : address + String(tail); }
String onContentServer(StringView path) { return below(Network::contentAddress(), path); }
String inTestTree(StringView path) { return onContentServer(testTree + String(path)); }
String inStorage(StringView path) { return below(storageAddress.text(), "/morwicks" + String(path)); }

}  // namespace

String SERVER() { return below(lanAddress.text(), "/uploads/{0}/{1}"); }
String NORVALE_SERVER() { return onContentServer("/360vr/KessaAssetBundle/android/{0}/{1}"); }
String NORVALE_TEST_SERVER() { return inTestTree("/android/{0}/{1}"); }
String MORWICK_SERVER() { return inStorage("/android/{0}/{1}"); }
String NORVALE_SERVER_MANIFEST() { return followedBy(NORVALE_SERVER(), ASSET_MANIFEST); }
String NORVALE_TEST_MANIFEST() { return followedBy(NORVALE_TEST_SERVER(), ASSET_MANIFEST); }
String MORWICK_SERVER_MANIFEST() { return followedBy(MORWICK_SERVER(), ASSET_MANIFEST); }
String NORVALE_SERVER_VIDEO() { return onContentServer("/360vr/KessaAssetBundle/android/{0}/Video/{1}"); }
String VERSION_URL() { return onContentServer("/360vr/app/version/version_manage.json"); }
String VERSION_URL_TEST() { return VERSION_URL(); }
String CONTENT_VOLUME_URL() { return inTestTree("/content_volume/total_content_volume.json"); }
String CONTENT_VOLUME_URL_TEST() { return inStorage("/content_volume/total_content_volume.json"); }
String OPEN_JSON_CDN_URL() { return inTestTree("/open_json_data"); }
String OPEN_JSON_MORWICK_URL() { return inStorage("/open_json_data"); }
String PDF_PATH() { return followedBy(onContentServer("/360vr/guide"), SLASH); }
String MARKETURL() { return below(storeAddress.text(), "/store/apps/details?id=com.norvale.velquin"); }
String UPDATETESTURL() { return inStorage("/Velquin.apk"); }

String USER_GUIDE_URL() {
    // Velquin_활용안내서(초5,6_SOSC_1학기).pdf
    return below(
        publisherAddress.text(),
        "/ar/Velquin_%ED%99%9C%EC%9A%A9%EC%95%88%EB%82%B4%EC%84%9C(%EC%B4%885,6_SOSC_1%ED%95%99%EA%B8%B0).pdf");
}

String GEO_URL() {
    return below(geocodingAddress.text(),
                 "/map-reversegeocode/v2/gc?request=coordsToaddr&coords={0},{1}"
                 "&sourcecrs=epsg:4326&output=json&orders=legalcode");
}

String CMS_URL() { return usageAddress.text(); }
String CMS_COUNTING_URL() { return below(CMS_URL(), "actCnt.do"); }
String CMS_LOG_URL() { return below(CMS_URL(), "userLog.do"); }
String CMS_INSTALL_URL() { return below(CMS_URL(), "installContents.do"); }
String CMS_NOTICE_URL() { return below(CMS_URL(), "callLastNotice.do"); }

String addressOf(StringView pattern, StringView code) { return addressOf(pattern, code, code); }

String addressOf(StringView pattern, StringView first, StringView second) {
    return replaceAll(replaceAll(pattern, "{1}", second), "{0}", first);
}

String NORVALE_SERVER_USERNAME() { return ftpUser.text(); }
String NORVALE_SERVER_PASSWORD() { return ftpPassword.text(); }
String GEO_ID_VALUE() { return geocodingKeyId.text(); }
String GEO_KEY_VALUE() { return geocodingKey.text(); }

String ASSETSAVE_PATH() { return Storage::path("AssetData"); }

}  // namespace vq::app::StringStaticExtentions
