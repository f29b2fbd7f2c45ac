#pragma once

#include <array>

#include "engine/engine.h"
#include "shell/catalogue/favourite_lists.h"

namespace vq::app {

/// The four stars by which the pupil puts one lesson into favourite lists. Lists are numbered from 1.
class FavouritePicker {
public:
    /// Fills the popup for this lesson and shows it.
    explicit FavouritePicker(String code);

    void onClickFavorList(int list);
    /// Stores what has changed since the popup opened or was last completed. False if nothing has.
    bool OnClickComplete();

private:
    void InitFavorText() const;
    void InitFavorMarker();
    void ShowFavorAddPop() const;
    void showStar(int list) const;

    String moduleID;
    std::array<bool, FavouriteList::count> bFavor{}, bOldFav{};
};

}  // namespace vq::app
