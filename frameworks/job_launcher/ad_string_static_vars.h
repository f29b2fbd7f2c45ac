#pragma once

#include "engine/core/basics.h"

/// The launcher's addresses and messages. What depends on the settings or on the storage directory is a function.
namespace vq::app::job_launcher::ADStringStaticVars {

String SERVER();           ///< ends with a slash
String BUNDLE_SERVER();    ///< {0} package id, {1} file name
String MANIFEST_SERVER();  ///< {0} package id, {1} file name
String GUIDE_PDF_PATH();
/// One flat directory, shared with the catalogue's lessons.
String ASSETSAVE_PATH();

/// The package that is loaded before any other.
inline constexpr const char* COMMON_ID = "common";
/// Stands for every package but the common one.
inline constexpr const char* ALL_ID = "all";

// What the preferences hold under the id of an installed package.
inline constexpr const char* STORED_CURRENT = "start";
inline constexpr const char* STORED_OUTDATED = "update";

inline constexpr const char* DELETE_MESSAGE = "<b>{0}</b>를 삭제하시겠습니까?";
inline constexpr const char* DELETE_ALL_MESSAGE = "콘텐츠를 전부 삭제하시겠습니까?";
inline constexpr const char* DOWNLOAD_ALL_MESSAGE = "콘텐츠를 전부 설치하시겠습니까?";
inline constexpr const char* DOWNLOAD_FULL_MESSAGE = "더이상 설치할 콘텐츠가 없습니다.";
inline constexpr const char* DELETE_EMPTY_MESSAGE = "삭제할 콘텐츠가 없습니다.";
inline constexpr const char* DOWNLOAD_BUNDLE_MESSAGE = "<b>{0}</b>를 설치하시겠습니까?\n설치용량 <b>{1}</b>";
inline constexpr const char* DOWNLOAD_COMMON_BUNDLE_MESSAGE =
    "미래직업 체험을 이용하기 위해\n공용파일을 설치하시겠습니까?\n설치용량 <b>{0}</b>";
inline constexpr const char* UPDATE_BUNDLE_MESSAGE =
    "<b>{0}</b> 업데이트가 있습니다.\n업데이트를 진행하시겠습니까?\n설치용량 <b>{1}</b>";
inline constexpr const char* APPLICATION_EXIT = "미래직업 체험 앱을 종료하시겠습니까?";
inline constexpr const char* NETWORK_ERROR = "네트워크 연결을 확인해 주세요.";

}  // namespace vq::app::job_launcher::ADStringStaticVars
