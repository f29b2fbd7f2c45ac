#pragma once

#include "engine/xr/marker_dataset.h"

namespace vq {

/// A lesson's stand-in markers travel in its package as PNG files, painted once when it is packed, so that a launch
/// that needs a marker's picture file neither paints nor encodes it.
struct MarkerStandIn {
    /// Their assets are of type `DataFile`, in this folder under the marker's name.
    static constexpr const char* folder = "MarkerStandIns";

    static String assetPath(const String& marker) { return String(folder) + "/" + marker; }
    /// What the package holds: the stand-in as the tracker paints it.
    static std::string encode(const MarkerDesign& design) { return design.paint().encodePng(); }
};

}  // namespace vq
