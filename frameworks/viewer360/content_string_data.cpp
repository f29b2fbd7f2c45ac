/*
 * Builds the addresses that a tour loads from and completes the video address for its current
 * page.
 */
#include "frameworks/viewer360/content_string_data.h"

#include "shell/core/string_static_extentions.h"

namespace vq::app::viewer360 {

ContentStringData::ContentStringData() {
    const String packages = Network::contentAddress() + "/360vr/KessaAssetBundle";
    cdnPath = packages + "/android";
    ktPath = replaceAll(StringStaticExtentions::MORWICK_SERVER(), "/{0}/{1}", "");
    videoWebURL = packages + "/test/test/morwicks";
    testPath = videoWebURL + "/android";
}

// The folder address is written before the page is checked, so a page without a video leaves
// curVideoWebURL at the folder and videoName at the earlier video. Page 3 reads row 2.
bool ContentStringData::selectVideo() {
    curVideoWebURL = formatText("{0}/{1}/{2}/{3}/", videoWebURL, videoWebURL_devicefolder_Path_android,
                                videoWebURL_namespacefolder_Path, videoWebURL_videofolder_Path);
    const int row = m_detailPageCnt - 1;
    if (!arr_detailpage_onVideoMode_PGS.hasIndex(row) || !arr_detailpage_onVideoMode_PGS[row]) return false;
    videoName = arr_videoNames[row];
    curVideoWebURL += videoName + videoWebURL_video_ex;
    return true;
}

}  // namespace vq::app::viewer360
