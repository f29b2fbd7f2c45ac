#pragma once

#include "engine/engine.h"

namespace vq::app::content_phase {

/// The physics layer pairs as the run found them ("alpha") and those that the bus scenes ignore ("omega"). The
/// layer pairs are the application's, so the whole matrix is also kept and given back when the lesson ends.
class Remember_LayerMask_To_Ignore {
public:
    struct Element_Double {
        int X = 0;
        int Y = 0;
        bool IGNORED = false;

        Element_Double() = default;
        Element_Double(int y, int x, bool ignored) : X(x), Y(y), IGNORED(ignored) {}
    };

    List<Element_Double> List_Element_Double_Alpha;
    List<Element_Double> List_Element_Double_Omega;

    static Remember_LayerMask_To_Ignore& INSTANCE();

    bool INITIALIZED_ALPHA() const { return b_Initialized_Alpha; }
    void setInitializedAlpha(bool on) { b_Initialized_Alpha = on; }
    bool INITIALIZED_OMEGA() const { return b_Initialized_Omega; }
    void setInitializedOmega(bool on) { b_Initialized_Omega = on; }

    void Clear_List_Alpha() { List_Element_Double_Alpha.clear(); }
    void Clear_List_Omega() { List_Element_Double_Omega.clear(); }
    void Add_Remember_Ignored_Omega(int _y, int _x) { List_Element_Double_Omega.add({_y, _x, true}); }
    void Do_Nothing() {}
    /// Every pair of the layers 8 to 31, as the physics layer pairs stand now.
    void Remember_Alpha_Automatically();
    /// The bus scene's ignored pairs.
    void Remember_Omega_For_Bus();
    void Set_Layer_Collision_Matrix_By_Alpha();
    void Set_Layer_Collision_Matrix_By_Omega();
    /// The whole matrix as it was before the lesson first touched it.
    void restoreWholeMatrix();

private:
    Remember_LayerMask_To_Ignore();
    void keepWholeMatrix();

    bool b_Initialized_Alpha = false;
    bool b_Initialized_Omega = false;
    bool keptWhole_ = false;
    std::array<bool, 32 * 32> whole_{};
};

/// Puts the remembered pairs back, as each scene change does in the bus lesson.
void restoreLayerPairs();

/// Remembers the pairs as they stand, once, then ignores the bus pairs; acts when its object wakes.
class Set_LayerMask_Matrix_For_Bus : public Component {
    void wake() override;
    VQ_EXPOSE(Set_LayerMask_Matrix_For_Bus)
};

/// Puts the remembered pairs back when its object wakes.
class Set_LayerMask_Matrix_For_Reset : public Component {
    void wake() override;
    VQ_EXPOSE(Set_LayerMask_Matrix_For_Reset)
};

/// Gives pointer events to the colliders within a short reach of the camera only, the nearest first.
class Frax_CustomRaycaster : public PhysicsRaycaster {
public:
    static constexpr float DefaultDistance = 1.25f;

    void Func_SetDistance(float _distance) { distance = _distance; }
    void Func_ResetDistance() { distance = DefaultDistance; }
    float Distance() const { return distance; }

    void raycast(PointerEvent& event, List<PointerHit>& hits) override;

private:
    float distance = 0;

    VQ_EXPOSE(Frax_CustomRaycaster, distance, Func_SetDistance, Func_ResetDistance)
};

}  // namespace vq::app::content_phase
