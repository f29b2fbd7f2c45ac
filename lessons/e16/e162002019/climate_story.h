#pragma once

#include "frameworks/marker_story/marker_story.h"

namespace vq::app::e162002019 {

class ClimateImagePanel;

/// The climates of the world on a world map. The pupil picks one of six climates from the bar; its panel then leads
/// from the temperature map that rises out of the world map, through four pictures, to the house people build there.
/// Each view has its own narration, and only one narrates at a time.
class MarkerStory01 : public MarkerStory {
public:
    Ref<Node> ColorworldMap, WorldMap;
    Ref<CanvasGroup> ClimateBtnCanvasGroup;       ///< the bar of six climates
    Ref<CanvasGroup> ClimateInforBtnCanvasGroup;  ///< opens the chosen climate's panel again
    Ref<CanvasGroup> TempCanvasGroup, HouseCanvasGroup;
    List<Ref<ClimateImagePanel>> InforImagePanel;  ///< by climate
    List<Ref<Node>> tempMapObject;                 ///< by climate; a map rises along its own z axis
    List<Ref<Node>> houseObject;                   ///< by climate
    Ref<Node> TropicalHouse;
    List<Ref<Node>> houseObjectDetail;
    int index = 0;  ///< the chosen climate
    Ref<Image> climateTitle;
    List<Shared<Texture>> titleImage;  ///< by climate
    Ref<AudioSource> btnClickSound, contentStartSound;

    void Play() override;
    void Stop() override;

    void OnClickClimate(int num);
    void OnClickInforImage() { ClimateImageShow(index); }
    void ClimateImageShow(int num);
    void ClimateImageHide();
    void OnClickCharacteristic();
    void OnClickLivingAppearance();
    /// Raises map `num` and lays the others flat; -1 raises them all.
    void TempMapShow(int num);
    void HouseShow(int num) { showOnly(houseObject, num); }
    void OnClickTempBackBtn();
    void OnClickHouseBackBtn();
    void HouseDetailShow();
    void HouseDetailHide();
    void TempShowHide() { ContentReset(); }
    void CamMoveView();
    void CamMoveDetail();

    void ClimatBtnShow();
    void ClimatBtnHide() { hideGroup(ClimateBtnCanvasGroup); }
    void ClimatInforBtnShow();
    void ClimatInforBtnHide() { hideGroup(ClimateInforBtnCanvasGroup); }
    void TempUIShow() { showGroup(TempCanvasGroup); }
    void TempUIHide() { hideGroup(TempCanvasGroup); }
    void HouseUiShow() { showGroup(HouseCanvasGroup); }
    void HouseUiHide() { hideGroup(HouseCanvasGroup); }

protected:
    void wake() override;
    void ContentReset() override;

private:
    /// A climate's narration: a pause, the opening sound, another pause, then each narration in turn.
    Routine climateNarration(List<int> narrations);
    void endNarration();
    static void showGroup(Ref<CanvasGroup> group);
    static void hideGroup(Ref<CanvasGroup> group);

    VQ_EXPOSE(MarkerStory01, ColorworldMap, WorldMap, ClimateBtnCanvasGroup, ClimateInforBtnCanvasGroup,
              TempCanvasGroup, HouseCanvasGroup, InforImagePanel, tempMapObject, houseObject, TropicalHouse,
              houseObjectDetail, index, climateTitle, titleImage, btnClickSound, contentStartSound, OnClickClimate,
              OnClickInforImage, ClimateImageShow, ClimateImageHide, OnClickCharacteristic, OnClickLivingAppearance,
              TempMapShow, HouseShow, OnClickTempBackBtn, OnClickHouseBackBtn, HouseDetailShow, HouseDetailHide,
              TempShowHide, CamMoveView, CamMoveDetail, ClimatBtnShow, ClimatBtnHide, ClimatInforBtnShow,
              ClimatInforBtnHide, TempUIShow, TempUIHide, HouseUiShow, HouseUiHide)
};

/// A climate's panel of six pages: its characteristics (the story's temperature map), four pictures with their
/// own narrations, and the way people live there (the story's house). It stays open until it is closed.
class ClimateImagePanel : public Component {
public:
    Ref<Node> ColorworldMap, WorldMap;
    Ref<MarkerStory01> story;
    Ref<CanvasGroup> viewObject;
    List<Ref<Node>> imageObject;  ///< page p shows picture p - 1
    List<Ref<Node>> arrowObejct;  ///< back, next
    int index = 0;                ///< the page, 0 to 5
    Ref<AudioSource> source;
    List<Shared<AudioClip>> audioClip;  ///< page p narrates clip p - 1
    List<String> narrationText;
    Ref<Node> ContentObject;
    Ref<ContentUIPanel> UIPanel;
    Ref<AudioSource> effSound;

    void ContentStart() { run(opening()); }
    void ShowImageView() { ContentStart(); }
    void HideImageView();
    void OnClickNextImage();
    void OnClickBackImage();
    void SetImage();

private:
    Routine opening();
    void narratePicture(int page);

    VQ_EXPOSE(ClimateImagePanel, ColorworldMap, WorldMap, story, viewObject, imageObject, arrowObejct, index, source,
              audioClip, narrationText, ContentObject, UIPanel, effSound, ContentStart, ShowImageView, HideImageView,
              OnClickNextImage, OnClickBackImage, SetImage)
};

}  // namespace vq::app::e162002019
