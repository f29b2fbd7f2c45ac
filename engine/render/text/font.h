#pragma once

#include "engine/scene/asset.h"

namespace vq {

/// A typeface. What it lacks comes from the fallback fonts and the colour emoji. A TrueType or OpenType file of the
/// asset's name replaces the family.
class Font : public Asset {
public:
    /// "round" (the default), "gothic", "serif" or "mono".
    String family = "round";

    /// Takes a font file's bytes. If they are broken: logs one line, keeps the family and returns false.
    bool load(std::string_view bytes);

    const char* acceptedExtensions() const override { return ".ttf .otf"; }

    /// The face to try first.
    int face(bool bold) const;

private:
    bool useFile(std::string_view bytes) const;

    mutable int fileFace_ = -1;
    mutable bool fileTried_ = false;

    VQ_EXPOSE(Font, family)
};

}  // namespace vq
