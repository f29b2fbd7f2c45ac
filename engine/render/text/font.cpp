/*
 * Resolves a font asset to a typeface index: the face of its own file once that has been read,
 * otherwise that of its family.
 */
#include "engine/render/text/font.h"

#include "engine/core/log.h"
#include "engine/render/text/typeface.h"

namespace vq {

bool Font::load(std::string_view bytes) {
    fileTried_ = true;
    return useFile(bytes);
}

bool Font::useFile(std::string_view bytes) const {
    fileFace_ = Typefaces::add(bytes).value_or(-1);
    if (fileFace_ < 0) logError("The font \"{}\" cannot be read", name());
    return fileFace_ >= 0;
}

int Font::face(bool bold) const {
    // Marked before reading, so a broken file is logged once, not at each call.
    if (!std::exchange(fileTried_, true)) {
        if (const Bytes bytes = file(); hasFile()) useFile(std::string(bytes.begin(), bytes.end()));
    }
    return fileFace_ >= 0 ? fileFace_ : Typefaces::family(family, bold);
}

}  // namespace vq
