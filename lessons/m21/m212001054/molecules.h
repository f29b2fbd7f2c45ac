#pragma once

#include "frameworks/program_kit/liquid_volume_animator.h"
#include "frameworks/program_kit/rig.h"

namespace vq::app::m212001054 {

using program_kit::Frax_IObjectEvent;
using program_kit::LiquidVolumeAnimator;

/// A state's molecule view: one normal molecule model and an effect object for each property.
class Frax_Molecular : public Component {
public:
    Ref<Node> nomalMolecular;
    List<Ref<Node>> effectOBJArr;  ///< entry n - 1 belongs to property n
    Ref<Node> rotateOBJ;
    float timeToRotate = 2;  ///< seconds a turn
    bool rotate_X = false, rotate_Y = false, rotate_Z = false;
    RoutineHandle coRotate;
    bool isCheck = false;

    /// Shows only the effect object of property `_num` (1 to 6).
    void Func_StartMolecularEffect(int _num);
    void Func_ShowNomalOBJ();
    void Func_RotatePlanet();
    void Func_StopRotate() { coRotate.stop(); }

protected:
    void onEnable() override;
    void onDisable() override;
    virtual bool turnsItsModel() const { return false; }

private:
    Routine coRotatePlanet();

    VQ_EXPOSE(Frax_Molecular, nomalMolecular, effectOBJArr, rotateOBJ, timeToRotate, rotate_X, rotate_Y, rotate_Z,
              Func_StartMolecularEffect, Func_ShowNomalOBJ, Func_RotatePlanet, Func_StopRotate)
};

class Frax_MolecularSolid : public Frax_Molecular {
    bool turnsItsModel() const override { return true; }
    VQ_EXPOSE(Frax_MolecularSolid)
};

class Frax_MolecularLiquid : public Frax_Molecular {
    VQ_EXPOSE(Frax_MolecularLiquid)
};

class Frax_MolecularAir : public Frax_Molecular {
    VQ_EXPOSE(Frax_MolecularAir)
};

/// Animates one property of a state in an endless cycle while its object is shown, and puts everything back when it
/// is hidden.
class Frax_MolecularEffect : public Component {
public:
    enum class KIND { Solid, Liquid, Air };
    enum class EFFECTKIND { Shape, Volume, Temper, Arr, Movement, Distance };
    using Dele_Reset = Callback<>;

    KIND kind = KIND::Solid;
    EFFECTKIND effectkind = EFFECTKIND::Shape;
    List<Ref<Node>> effectOBJArr;  ///< the parts it animates
    float time = 3;                ///< seconds of a cycle
    RoutineHandle coEffect;
    Dele_Reset Func_Reset;
    List<Vec3> firstPosArr;

private:
    void onEnable() override;
    void onDisable() override;
    void backToNormal();
    Ref<LiquidVolumeAnimator> liquid(int part) const;
    void setLevels(const List<std::pair<int, float>>& levels) const;

    Routine coSolidShape();
    Routine coVolumeMove();
    void solidTemperature();
    Routine coLiquidShape();
    Routine coLiquidTemperature();
    Routine coAirVolume();
    Routine coAirTemperature();
    void restoreVolumeMove();

    VQ_EXPOSE(Frax_MolecularEffect, kind, effectkind, effectOBJArr, time)
};

/// A magnifier button inside an effect object: pauses the effect and swaps in a magnified picture, and back.
class Frax_MagnifierEffect : public Component {
public:
    enum class EffectKind { Start, End, None };
    enum class Kind { Shape, Volume, Temper, Arr, Movement, Distance, Rotate };

    EffectKind effectKind = EffectKind::None;
    Kind kind = Kind::Shape;
    Ref<Frax_MolecularEffect> molecularEffect;
    List<Ref<Node>> objArr;

    virtual void Func_StartEffect() = 0;
    virtual void Func_ResetEffect() = 0;

protected:
    void click();
    /// Shows and hides `objArr` entries, then hides this button and shows `then`.
    void swap(const List<int>& shown, const List<int>& hidden, int then);

    VQ_EXPOSE(Frax_MagnifierEffect, effectKind, kind, molecularEffect, objArr)
};

class Frax_SolidEffect : public Frax_MagnifierEffect {
public:
    RoutineHandle coRotate;
    bool isCheck = false;

    void Func_StartEffect() override;
    void Func_ResetEffect() override;

private:
    void onEnable() override;
    void onDisable() override;
    Routine coSpin();

    VQ_EXPOSE(Frax_SolidEffect)
};

class Frax_LiquidEffect : public Frax_MagnifierEffect {
public:
    void Func_StartEffect() override;
    void Func_ResetEffect() override;

private:
    void onDisable() override;

    VQ_EXPOSE(Frax_LiquidEffect)
};

/// Shows the liquid's effect objects for a moment as the play scene starts.
class Frax_LiquidFirstLoad : public Component {
public:
    Ref<Node> parent;
    List<Ref<Node>> effect;
    float waitTime = 5;

private:
    void start() override { run(coFirstLoad()); }
    Routine coFirstLoad();

    VQ_EXPOSE(Frax_LiquidFirstLoad, parent, effect, waitTime)
};

}  // namespace vq::app::m212001054
