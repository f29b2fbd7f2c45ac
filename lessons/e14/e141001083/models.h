#pragma once

#include "lessons/e14/e141001083/tools.h"

namespace vq::app::e141001083 {

/// The fruits on the cutting board, and the stage where a seed is magnified and measured.
class Models : public Singleton<Models, state_lesson::Models> {
public:
    enum class FRUIT_IDX { Apple, Plum, Pear, WaterMelon, Peach, Avokado, None };

    Ref<Node> ResultModel;  ///< the seeds side by side, for the size board
    Ref<Node> Obj_DomaGame, Obj_Magnifier;
    Ref<Ruler> Obj_Ruler;
    Ref<Node> Obj_Ruler_Guide, Obj_Ruler_Standard;
    Ref<Node> Obj_Apple, Obj_Apple_Piece, Obj_Apple_Seed, Obj_Apple_Game_Seed;
    Ref<Node> Obj_Plum, Obj_Plum_Piece, Obj_Plum_Seed, Obj_Plum_Game_Seed;
    Ref<Node> Obj_Pear, Obj_Pear_Piece, Obj_Pear_Seed, Obj_Pear_Game_Seed;
    Ref<Node> Obj_WaterMelon, Obj_WaterMelon_Piece, Obj_WaterMelon_Seed, Obj_WaterMelon_Game_Seed;
    Ref<Node> Obj_Peach, Obj_Peach_Piece, Obj_Peach_Seed, Obj_Peach_Game_Seed;
    Ref<Node> Obj_Avokado, Obj_Avokado_Piece, Obj_Avokado_Seed, Obj_Avokado_Game_Seed;

    FRUIT_IDX CurrentFruitIdx = FRUIT_IDX::None;
    int CurrentResultIdx = 0;
    FRUIT_IDX CurrentFruitLast = FRUIT_IDX::None;
    bool IsClear_Plum = false, IsClear_Apple = false, IsClear_Pear = false, IsClear_WaterMelon = false,
         IsClear_Peach = false, IsClear_Avokado = false;

    /// The whole fruit, its cut pieces, the seed in them, and the seed that is observed.
    struct FruitObjects {
        Ref<Node> whole, pieces, seed, gameSeed;
    };
    /// Empty for `None`.
    std::optional<FruitObjects> objectsOf(FRUIT_IDX idx) const;
    bool& isClear(FRUIT_IDX idx);
    bool allClear() const;

    void SetModelVisible(bool isVisible) { Obj_Doma->setActive(isVisible); }
    void SetFruit(FRUIT_IDX idx);
    void HideGame();
    void SetSeedRotation(FRUIT_IDX idx, bool isRotation);
    void Set_KnifeBlade();
    void Set_Magnifier(FRUIT_IDX idx);
    void Set_Ruler(FRUIT_IDX idx);
    void Set_Ruler_Height();
    void Set_Ruler_Width();
    /// `isRow` is the width, with the ruler lying flat.
    void Start_Ruler_Guide(bool isRow, Callback<> callback);
    void Reset_Ruler_Guide(bool isRow);
    void Reset_MissionObject();
    /// Drops what a measurement still waits for: the ruler's drag, and the steps after its tweens.
    void StopMeasuring();
    void OnTacking() override;

private:
    Ref<Node> Obj_Doma;
    Ref<Node> Lens;       ///< the magnifier's glass, rim and handle, laid round the seed as the camera sees it
    int measurement = 0;  ///< counts the measurements that were dropped
    std::optional<Vec3> lensScale_;  ///< the lens's scale in the scene

    /// Lays the lens over the seed as the camera sees it, and narrows it round a small seed.
    void fitLens(Node& seed);

    VQ_EXPOSE(Models, Obj_Doma, Lens, ResultModel, Obj_DomaGame, Obj_Magnifier, Obj_Ruler, Obj_Ruler_Guide,
              Obj_Ruler_Standard, Obj_Apple, Obj_Apple_Piece, Obj_Apple_Seed, Obj_Apple_Game_Seed, Obj_Plum,
              Obj_Plum_Piece, Obj_Plum_Seed, Obj_Plum_Game_Seed, Obj_Pear, Obj_Pear_Piece, Obj_Pear_Seed,
              Obj_Pear_Game_Seed, Obj_WaterMelon, Obj_WaterMelon_Piece, Obj_WaterMelon_Seed, Obj_WaterMelon_Game_Seed,
              Obj_Peach, Obj_Peach_Piece, Obj_Peach_Seed, Obj_Peach_Game_Seed, Obj_Avokado, Obj_Avokado_Piece,
              Obj_Avokado_Seed, Obj_Avokado_Game_Seed, CurrentFruitIdx, CurrentFruitLast)
};

using FRUIT_IDX = Models::FRUIT_IDX;

/// What the lesson knows of each fruit. The places, angles and scales are those of the observation stage.
struct FruitData {
    const char* word;  ///< in the names of its narrations
    const char* title;
    int slot;         ///< on the results board
    int resultIndex;  ///< that the pen opens the board with
    ContentStates mission, game;
    Vec3 restAngles;  ///< of its game seed, or for the plum of the seed in the cut fruit
    Vec3 magnifierAt, magnifiedScale;
    Vec3 rulerScale, rulerAngles;
    Vec3 heightGuide, widthGuide;
    Vec3 flatRuler;
    float widthEnd;
    float widthMarkX;     ///< where guide and standard start for the width
    float height, width;  ///< cm
};

/// Empty for `None`.
const FruitData* fruitData(FRUIT_IDX idx);
const List<FRUIT_IDX>& allFruits();
/// The narration of that step, "Sound_" + `prefix` + the fruit's word + `suffix`; empty for `None`.
String fruitSound(FRUIT_IDX idx, const String& prefix, const String& suffix = "");

inline Models& models() { return *Models::Instance(); }

}  // namespace vq::app::e141001083
