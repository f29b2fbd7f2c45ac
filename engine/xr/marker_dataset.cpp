/*
 * Paints the pictures of markers, and turns a set of them into an XML list and a binary file, and
 * back. A design with file bytes uses that picture; one without gets a drawn card. `xml` and `dat`
 * must go through the markers in the same order, since `read` cuts the pictures apart by the
 * listed lengths alone.
 */
#include "engine/xr/marker_dataset.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/render/stand_in/painter.h"
#include "engine/xr/bitmap_picture.h"
#include "engine/xr/tracking/marker_art.h"

namespace vq {
namespace {

/// The pictures follow it back to back; the list gives the length of each.
constexpr std::string_view datHeader = "Velquin markers 1\n";

// Zero, negative and NaN aspects become 1; others are held within 0.2 to 5, so 10 gives 5.
float printableAspect(float aspect) { return aspect > 0 ? std::clamp(aspect, 0.2f, 5.0f) : 1; }

}  // namespace

Bitmap MarkerDesign::paint(int width) const {
    if (!file.empty()) return Bitmap::decode(file);

    Bitmap bitmap = toBitmap(tracking::drawMarker(name, printableAspect(aspect), width));
    Painter painter(bitmap);
    const Vec2 size(float(bitmap.width()), float(bitmap.height()));
    const float side = std::min(size.x, size.y);
    if (!emoji.empty()) {
        const Vec2 middle = size * 0.5f;
        const float radius = discRadius(bitmap.width(), bitmap.height());
        // Covers the marker's art drawn before. On a card of 640 by 640 pixels the radius is 96,
        // the box 192 square and the emoji's text size 115.2.
        painter.circle(middle, radius, stand_in::paper);
        const Rect box(middle.x - radius, middle.y - radius, 2 * radius, 2 * radius);
        painter.text(emoji, box, radius * 1.2f, stand_in::ink);
    }
    const Rect label = captionBand(size);
    painter.rect(label, side * 0.015f, stand_in::paper);
    painter.text(caption.empty() ? name : caption, label, side * 0.065f, stand_in::ink);
    return bitmap;
}

float MarkerDesign::paintedAspect() const {
    int width = 0, height = 0;
    if (!file.empty() && Bitmap::measure(file, width, height) && height > 0) return float(width) / float(height);
    return printableAspect(aspect);
}

std::string MarkerDataset::xml() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Markers");
    for (const MarkerDesign& marker : markers) {
        pugi::xml_node entry = root.append_child("Marker");
        entry.append_attribute("name") = marker.name.c_str();
        entry.append_attribute("emoji") = marker.emoji.c_str();
        entry.append_attribute("caption") = marker.caption.c_str();
        entry.append_attribute("aspect") = marker.aspect;
        entry.append_attribute("bytes") = marker.file.size();
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

std::string MarkerDataset::dat() const {
    std::string bytes(datHeader);
    for (const MarkerDesign& marker : markers) bytes += marker.file;
    return bytes;
}

std::optional<MarkerDataset> MarkerDataset::read(std::string_view xml, std::string_view dat) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()) || !document.child("Markers")) return {};
    if (!dat.starts_with(datHeader)) return {};
    dat.remove_prefix(datHeader.size());

    MarkerDataset dataset;
    for (pugi::xml_node entry : document.child("Markers").children("Marker")) {
        const std::size_t length = entry.attribute("bytes").as_ullong();
        // `substr` would silently shorten a picture that runs past the end, so the length is
        // checked first and the whole dataset refused. Lengths of 300, 0 and 500 start at 0, 300
        // and 300 after the header.
        if (length > dat.size()) return {};
        dataset.markers.push_back({entry.attribute("name").value(), entry.attribute("emoji").value(),
                                   entry.attribute("caption").value(), entry.attribute("aspect").as_float(1),
                                   std::string(dat.substr(0, length))});
        dat.remove_prefix(length);
    }
    return dataset;
}

}  // namespace vq
