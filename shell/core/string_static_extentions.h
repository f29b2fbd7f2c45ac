#pragma once

#include "engine/core/basics.h"

/// The shell's named values: addresses, file names, preference keys, JSON members, labels and messages.
/// What depends on the settings or on the storage directory is a function.
namespace vq::app::StringStaticExtentions {

// Server addresses. Each is "" while its server is not set, and is then not to be called.
// In a pattern "{0}" and "{1}" both take the content code; `addressOf` fills them.

String SERVER();  ///< packages on the local network
String NORVALE_SERVER();
String NORVALE_TEST_SERVER();
String MORWICK_SERVER();
String NORVALE_SERVER_MANIFEST();
String NORVALE_TEST_MANIFEST();
String MORWICK_SERVER_MANIFEST();
String NORVALE_SERVER_VIDEO();  ///< {1} is the video's file name
String VERSION_URL();
String VERSION_URL_TEST();
String CONTENT_VOLUME_URL();
String CONTENT_VOLUME_URL_TEST();
String OPEN_JSON_CDN_URL();
String OPEN_JSON_MORWICK_URL();
String PDF_PATH();  ///< the directory of the lessons' guides, with its slash
String USER_GUIDE_URL();
String MARKETURL();
String UPDATETESTURL();
String GEO_URL();  ///< {0} longitude, {1} latitude
String CMS_URL();
String CMS_COUNTING_URL();
String CMS_LOG_URL();
String CMS_INSTALL_URL();
String CMS_NOTICE_URL();

String addressOf(StringView pattern, StringView code);
String addressOf(StringView pattern, StringView first, StringView second);

// Accounts and keys, from the settings. Never log them.

String NORVALE_SERVER_USERNAME();
String NORVALE_SERVER_PASSWORD();
String GEO_ID_VALUE();
String GEO_KEY_VALUE();
inline constexpr const char* GEO_ID_KEY = "X-NCP-APIGW-API-KEY-ID";
inline constexpr const char* GEO_KEY_KEY = "X-NCP-APIGW-API-KEY";

/// The directory of the downloaded packages, without a closing slash.
String ASSETSAVE_PATH();

// Paths and file names

inline constexpr const char* ASSET_EXTENSION = "";
inline constexpr const char* ASSET_MANIFEST = ".manifest";
inline constexpr const char* ASSET_ONLYVIDEO_EXTENSION = ".mp4";
inline constexpr const char* SLASH = "/";
inline constexpr const char* BACKSLASH = "\\";
inline constexpr const char* EMPTY = "";
inline constexpr const char* SETTING_JSON = "setting.json";
inline constexpr const char* EDUCONTENTS_INFO_JSON = "educontents_info.json";
inline constexpr const char* EDUCONTENTS_OPEN_JSON = "educontents_open.json";
inline constexpr const char* EDUCONTENTS_OPEN_TEST_JSON = "educontents_open_test.json";
inline constexpr const char* EDUCONTENTS_FAVORIT_JSON = "educontents_favor.json";
inline constexpr const char* EDUCONTENTS_USED_JSON = "educontents_used.json";
inline constexpr const char* EDUCONTENTS_POPULAR_JSON = "educontents_popular.json";
inline constexpr const char* EDUCONTENTS_PLAY_COUNT_JSON = "educontents_play_count.json";
inline constexpr const char* EDUCONTENTS_LOG_JSON = "educontents_log_count.json";
inline constexpr const char* EDUCONTENTS_NEW_INSTALL_JSON = "educontents_new_install_count.json";
inline constexpr const char* EDUCONTENTS_OLD_INSTALL_JSON = "educontents_old_install_count.json";

// Preference keys, their patterns and their values

inline constexpr const char* ASSETBUNDLE_KEY = "{0}";  // whether the code's last download succeeded
inline constexpr const char* ASSETBUNDLE_MANIFEST_KEY = "{0}.manifest";
inline constexpr const char* MEDIA_DOWNLOAD_KEY = "media_{0}";
inline constexpr const char* EFFECT_TOGGLE_KEY = "effect_{0}";
inline constexpr const char* BUTTON_EFFECT = "btn";
inline constexpr const char* SETTING_COMPANY = "setting_company";
inline constexpr const char* SETTING_SUBTYPE = "setting_subtype";
inline constexpr const char* SETTING_SCHOOL = "setting_school";
inline constexpr const char* SETTING_GRADE = "setting_grade";
inline constexpr const char* SETTING_SEMESTER = "setting_semester";
inline constexpr const char* SETTING_SUBJECT = "setting_subject";
inline constexpr const char* SETTING_DEVTYPE = "setting_devtype";
inline constexpr const char* SETTING_RESOLUTION = "setting_resolution";
inline constexpr const char* SETTING_DATANETWORK = "setting_datanetwork";
inline constexpr const char* SETTING_YES = "y";
inline constexpr const char* SETTING_NO = "n";
inline constexpr const char* EXTRACT_VERSION = "extract_version";
inline constexpr const char* FIRST_START_VIEW = "firstStartView";
inline constexpr const char* NOTICE_VIEW_NO = "notice_view_no";
inline constexpr const char* SHOW_ALWAYS_CLOSE = "tutorialClose";
inline constexpr const char* FAVOR_NAME_KEY_1 = "favorKey1";
inline constexpr const char* FAVOR_NAME_KEY_2 = "favorKey2";
inline constexpr const char* FAVOR_NAME_KEY_3 = "favorKey3";
inline constexpr const char* FAVOR_NAME_KEY_4 = "favorKey4";
inline constexpr const char* VERSION_INFO_1 = "version1";
inline constexpr const char* VERSION_INFO_2 = "version2";
inline constexpr const char* VERSION_INFO_3 = "version3";

// Members of the JSON files

inline constexpr const char* EDUCONTENTS = "educontents";
inline constexpr const char* FAVOR_1 = "favor1";
inline constexpr const char* FAVOR_2 = "favor2";
inline constexpr const char* FAVOR_3 = "favor3";
inline constexpr const char* FAVOR_4 = "favor4";
inline constexpr const char* USED = "used";
inline constexpr const char* POPULAR = "popular";
inline constexpr const char* SETTING_TUTORIAL = "tutorial";
inline constexpr const char* SETTING_DEVICE = "device";
inline constexpr const char* SETTING_NETWORK = "network";
inline constexpr const char* EDUCONTENTS_ID = "id";
inline constexpr const char* EDUCONTENTS_SCHOOL = "school";
inline constexpr const char* EDUCONTENTS_GRADE = "grade";
inline constexpr const char* EDUCONTENTS_SEMESTER = "semester";
inline constexpr const char* EDUCONTENTS_SUBJECT = "subject";
inline constexpr const char* EDUCONTENTS_TOPIC = "topic";
inline constexpr const char* EDUCONTENTS_DEVTYPE = "devtype";
inline constexpr const char* EDUCONTENTS_PLANTYPE = "plantype";
inline constexpr const char* EDUCONTENTS_DESCRIPTION = "description";
inline constexpr const char* EDUCONTENTS_COMPANY = "company";
inline constexpr const char* EDUCONTENTS_SUBTYPE = "subtype";
inline constexpr const char* EDUCONTENTS_UNIT = "unit";
inline constexpr const char* EDUCONTENTS_MEMORY = "memory";
inline constexpr const char* EDUCONTENTS_GUIDE = "guide";
inline constexpr const char* EDUCONTENTS_ARMARKER = "armarker";
inline constexpr const char* EDUCONTENTS_ASERVICE = "aservice";
inline constexpr const char* EDUCONTENTS_ISERVICE = "iservice";
inline constexpr const char* EDUCONTENTS_BUNDLE = "bundle";
inline constexpr const char* EDUCONTENTS_YEAR = "year";
inline constexpr const char* EDUCONTENTS_DEVELOPER = "developer";
inline constexpr const char* EDUCONTENTS_ISSUEVIZO = "Issuevizo";
inline constexpr const char* EDUCONTENTS_PLAY_COUNT = "playedcount";

// Labels and filter values

inline constexpr const char* DEVTYPE_AR = "AR";
inline constexpr const char* DEVTYPE_VR = "VR";
inline constexpr const char* DROPDOWN_SUBTYPE_1 = "교과";
inline constexpr const char* DROPDOWN_SUBTYPE_2 = "비교과";
inline constexpr const char* DROPDOWN_COMPANY_1 = "모리센";
inline constexpr const char* DROPDOWN_COMPANY_2 = "공공기관";
inline constexpr const char* DROPDOWN_COMPANY_3 = "민간기관";
inline constexpr const char* DROPDOWN_SCHOOL_E = "초등";
inline constexpr const char* DROPDOWN_SCHOOL_M = "중등";
inline constexpr const char* DROPDOWN_GRADE_E1 = "초등학교 1학년";
inline constexpr const char* DROPDOWN_GRADE_E2 = "초등학교 2학년";
inline constexpr const char* DROPDOWN_GRADE_E3 = "초등학교 3학년";
inline constexpr const char* DROPDOWN_GRADE_E4 = "초등학교 4학년";
inline constexpr const char* DROPDOWN_GRADE_E5 = "초등학교 5학년";
inline constexpr const char* DROPDOWN_GRADE_E6 = "초등학교 6학년";
inline constexpr const char* DROPDOWN_GRADE_M1 = "중학교 1학년";
inline constexpr const char* DROPDOWN_GRADE_M2 = "중학교 2학년";
inline constexpr const char* DROPDOWN_GRADE_M3 = "중학교 3학년";
inline constexpr const char* DROPDOWN_SEMESTER_1 = "1학기";
inline constexpr const char* DROPDOWN_SEMESTER_2 = "2학기";
inline constexpr const char* DROPDOWN_SUBJECT_SC = "과학";
inline constexpr const char* DROPDOWN_SUBJECT_SO = "사회";
inline constexpr const char* DROPDOWN_DEVTYPE_AR = "AR";
inline constexpr const char* DROPDOWN_DEVTYPE_VR = "VR";
inline constexpr const char* DROPDOWN_DEVTYPE_360 = "360";
inline constexpr const char* MENU_BOOL_SHOW = "false";

// Messages and formats

inline constexpr const char* UPDATE_TEXT =
    "{0}에 대한 업데이트가 있습니다.\n\n"
    "현재 버전에서는 콘텐츠 실행시 오류가 발생될 수 있습니다.\n\n"
    "업데이트를 진행하시겠습니까? ";
inline constexpr const char* OPENING_TEXT =
    "{0}은(는) 오픈 준비중입니다.\n"
    "현장 적합성 검토 및 최적화가 완료되는 대로 제공하겠습니다.";
inline constexpr const char* VERSION_TEXT = "Ver. {0}";
inline constexpr const char* CONTENT_SIZE = "용량 : {0}MB";
inline constexpr const char* SAVE_PATH_SUCCESS_LOG = "Saved Data to: ";
inline constexpr const char* SAVE_PATH_FAIL_LOG = "Failed To Save Data to: ";
inline constexpr const char* ERROR = "Error: ";
inline constexpr const char* LOAD_FAIL_ASSETBUNDLE = "Failed to load Trellbin!";
inline constexpr const char* DIRECTORY_EXISTS_FALSE = "The directory path is missing.";

// This build's version

inline constexpr const char* CURRENT_VERSION_INFO_1 = "6";
inline constexpr const char* CURRENT_VERSION_INFO_2 = "0";
inline constexpr const char* CURRENT_VERSION_INFO_3 = "132";

// Values that change while the application runs. OLD_INSTALLED_ID_LIST is in usage_records.h.

/// The version that the server's version file names, once it was read.
inline String NXT_VERSION_INFO_1 = "0", NXT_VERSION_INFO_2 = "0", NXT_VERSION_INFO_3 = "0";
/// The names shown for the four favourite lists.
inline String FAVOR_NAME_1 = "즐겨찾기1", FAVOR_NAME_2 = "즐겨찾기2";
inline String FAVOR_NAME_3 = "즐겨찾기3", FAVOR_NAME_4 = "즐겨찾기4";
/// The favourite list that the grid shows, "1" to "4"; "0" for all of them, "" for none.
inline String CURRENT_FAVOR_POSI;
inline String CURRENT_ACT_MODE;

}  // namespace vq::app::StringStaticExtentions
