/*
 * Looks up marker designs by dataset name, reading and parsing the files anew at each call.
 */
#include "engine/xr/marker_library.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace vq {
namespace {

/// The shipped files come first: the copy in storage outlives updates, and may be stale.
std::optional<MarkerDataset> readDataset(const String& name) {
    if (!Paths::isPlainName(name)) return {};
    for (const String& root : {Storage::streamingDirectory(), Storage::directory()}) {
        const String stem = Paths::join(Paths::join(root, MarkerDataset::folder), name);
        const std::optional<String> xml = Files::tryReadText(stem + ".xml"), dat = Files::tryReadText(stem + ".dat");
        // Both files must come from the same folder; a lone or broken one sends the search on to
        // the next.
        if (!xml || !dat) continue;
        if (std::optional<MarkerDataset> dataset = MarkerDataset::read(*xml, *dat)) return dataset;
        logError("The marker dataset {} is broken", stem);
    }
    return {};
}

}  // namespace

bool MarkerLibrary::hasDataset(const String& name) { return readDataset(name).has_value(); }

MarkerDesign MarkerLibrary::find(const String& dataset, const String& marker) {
    // The loop binds to a member of the temporary that `value_or` returns, which keeps that whole
    // dataset alive until the loop ends.
    for (const MarkerDesign& design : readDataset(dataset).value_or(MarkerDataset()).markers) {
        if (design.name == marker) return design;
    }
    return {.name = marker};
}

}  // namespace vq
