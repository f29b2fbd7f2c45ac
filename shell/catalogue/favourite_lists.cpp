/*
 * Ties the catalogue loader's four code lists to their names and preference keys. An entry holds
 * references, so a change made through `codes` is made in the loader's own list. It reaches the
 * favourites file only when ChangeJsonData writes all four lists out again.
 */
#include "shell/catalogue/favourite_lists.h"

#include "shell/catalogue/code_list_file.h"
#include "shell/core/json_loading.h"
#include "shell/core/string_static_extentions.h"

namespace vq::app {

using namespace StringStaticExtentions;

FavouriteList FavouriteList::at(int index) {
    JsonLoading& loader = *JsonLoading::Instance();
    const FavouriteList lists[count] = {
        {loader.Favor1EduJsonDataList, FAVOR_NAME_1, FAVOR_NAME_KEY_1},
        {loader.Favor2EduJsonDataList, FAVOR_NAME_2, FAVOR_NAME_KEY_2},
        {loader.Favor3EduJsonDataList, FAVOR_NAME_3, FAVOR_NAME_KEY_3},
        {loader.Favor4EduJsonDataList, FAVOR_NAME_4, FAVOR_NAME_KEY_4},
    };
    if (index < 0 || index >= count) fail("there is no such favourite list");
    // Copying an entry out copies its references, not the lists, so the result stays usable after
    // this table is gone.
    return lists[index];
}

bool FavouriteList::anyHolds(const String& code) {
    for (int index = 0; index < count; ++index) {
        if (at(index).codes.contains(code)) return true;
    }
    return false;
}

void FavouriteList::ChangeJsonData() {
    writeCodeListFile(EDUCONTENTS_FAVORIT_JSON,
                      {{FAVOR_1, at(0).codes}, {FAVOR_2, at(1).codes}, {FAVOR_3, at(2).codes}, {FAVOR_4, at(3).codes}});
}

}  // namespace vq::app
