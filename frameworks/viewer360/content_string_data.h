#pragma once

#include "engine/engine.h"

namespace vq::app::viewer360 {

/// What makes one tour differ from another. The scene fills it from the lesson's table of places.
///
/// Pages, sub pages and description pictures are numbered from 1; number n is at index n - 1 of its list. Pictures are
/// named here and found in the scene's picture bank.
class ContentStringData : public Component {
public:
    ContentStringData();

    String text_title;
    String text_popup_info1;  ///< subject, grade, semester and unit
    String text_popup_info2;  ///< what the pupils are to do
    Vec3 _fullViewInitAngle_n1, _fullViewInitAngle_n2, _fullViewInitAngle_s1, _fullViewInitAngle_s2;

    // Addresses, none with a closing slash.
    String cdnPath, ktPath, testPath;
    String videoWebURL;
    String videoWebURL_devicefolder_Path_android = "android";  ///< used on every platform
    String videoWebURL_devicefolder_Path_iOS = "ios";
    String videoWebURL_namespacefolder_Path;
    String videoWebURL_videofolder_Path = "video";
    String videoWebURL_video_ex = ".mp4";

    String videoName;       ///< of the last video page that was shown
    String curVideoWebURL;  ///< of the page's video, or of the lesson's video folder

    int m_detailPageCnt = 1;
    int m_detailPageCntPrev = 0;  ///< reached by the last page turn; 0 after a choice on the home screen
    int m_detailPageSubIndex = 1;
    int m_detailPageSubIndexPrev = 1;  ///< of the last completed selection; 0 while a page is being set up
    int m_detailPageCntMax = 0;

    // An entry for each page.
    List<String> arr_title_cells_home;
    List<String> arr_title_sprite_name_cells_home;
    List<int> arr_subPageIndexCntMax_PGS;
    List<bool> arr_detailpage_onVideoMode_PGS;
    List<String> arr_videoNames;
    List<String> arr_str_desc_PGS;

    // A row for each page, with an entry for each sub page or description picture.
    List<List<String>> arr_subtitle_PGS;
    List<List<String>> arr_sprite_name_PGS;
    List<List<String>> arr_sprite_th_name_PGS;
    List<List<String>> arr_sprite_desc_name_PGS;

protected:
    /// Points `curVideoWebURL` and `videoName` at the current page's video, and tells whether it has one.
    bool selectVideo();

    // Found in the scene at start-up.
    List<Ref<ScrollView>> arr_ScrollRects_Select, arr_ScrollRects_Desc;
    List<List<Ref<Image>>> arr_image_scrSelect;
    List<List<Shared<Texture>>> arr_sprite_360, arr_sprite_th, arr_sprite_desc;

private:
    VQ_EXPOSE(ContentStringData, text_title, text_popup_info1, text_popup_info2, videoWebURL_namespacefolder_Path,
              m_detailPageCnt, m_detailPageCntPrev, m_detailPageSubIndex, m_detailPageSubIndexPrev, m_detailPageCntMax,
              arr_title_cells_home, arr_title_sprite_name_cells_home, arr_subPageIndexCntMax_PGS,
              arr_detailpage_onVideoMode_PGS, arr_videoNames, arr_str_desc_PGS, arr_subtitle_PGS, arr_sprite_name_PGS,
              arr_sprite_th_name_PGS, arr_sprite_desc_name_PGS)
};

}  // namespace vq::app::viewer360
