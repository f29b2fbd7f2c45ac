// velquin-fuzz --target=NAME [libFuzzer's options] CORPUS. tools/fuzz/seed writes a first corpus for each target.
#include <filesystem>
#include <random>

#include "engine/core/core.h"
#include "tools/fuzz/targets.h"

// Fonts and drivers keep memory for the life of the process.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t room);

namespace vq::fuzz {
namespace {

// Points into the table behind targets(). LLVMFuzzerInitialize() ends the process while this is
// null, so LLVMFuzzerTestOneInput() can use it without a test.
const Target* chosen = nullptr;

/// Removed at exit.
struct ScratchStorage {
    String folder = std::filesystem::temp_directory_path() / "velquin-fuzz-XXXXXX";

    // mkdtemp() overwrites the six X's in place, so afterwards `folder` holds the real name that
    // the destructor removes.
    ScratchStorage() {
        if (!mkdtemp(folder.data())) fail("cannot make a storage folder");
        Storage::setDirectory(folder);
    }
    ~ScratchStorage() { std::filesystem::remove_all(folder); }
};

// Lists the value before its children, so `found` has at least one entry and changeOneValue() can
// take a remainder by its size.
void collectValues(Value& value, std::vector<Value*>& found) {
    found.push_back(&value);
    if (!value.isList() && !value.isMap()) return;
    for (int index = 0; index < value.size(); ++index) collectValues(value[index], found);
}

/// Puts an extreme, or another of the document's values, in one place. Changed bytes would mostly just break the
/// syntax.
void changeOneValue(Value& document, std::minstd_rand& random) {
    static const Value extremes = Json::parse(R"([0, -1, 1, 2, 255, 65536, 2147483647, -2147483648, 4294967296,
        1e-30, 1e30, -1e30, 1e300, true, false, null, "", [], {}])");
    std::vector<Value*> values;
    collectValues(document, values);
    Value& place = *values[random() % values.size()];
    // A number gets an extreme every time, any other value about half the time; otherwise a value
    // from elsewhere in the document is put here.
    const bool takesExtreme = place.isNumber() || random() % 2 == 0;
    place = takesExtreme ? extremes[int(random() % extremes.size())] : *values[random() % values.size()];
}

}  // namespace
}  // namespace vq::fuzz

using namespace vq;

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    for (const fuzz::Target& target : fuzz::targets()) {
        if (*count > 1 && (*arguments)[1] == "--target=" + String(target.name)) fuzz::chosen = &target;
    }
    if (!fuzz::chosen) {
        std::fputs("velquin-fuzz: the first argument is one of\n", stderr);
        for (const fuzz::Target& target : fuzz::targets()) std::fprintf(stderr, "  --target=%s\n", target.name.data());
        std::exit(2);
    }
    // Made after the target is known, so a wrong argument exits without leaving a folder behind.
    // Being static, it lasts until exit.
    static const fuzz::ScratchStorage storage;
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t room, unsigned seed) {
    std::minstd_rand random(seed);
    std::optional<Value> document;
    // About one input in four goes straight to libFuzzer's own byte changes, as does whatever is
    // not JSON, so broken syntax is still tried.
    if (random() % 4 != 0) document = Json::tryParse(StringView(reinterpret_cast<const char*>(data), size));
    if (!document) return LLVMFuzzerMutate(data, size, room);

    fuzz::changeOneValue(*document, random);
    const String text = Json::write(*document);
    // `data` is still untouched here, so a text that outgrew `room` falls back to changing the
    // bytes of the original input.
    if (text.size() > room) return LLVMFuzzerMutate(data, size, room);
    std::ranges::copy(text, data);
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::chosen->read(StringView(reinterpret_cast<const char*>(data), size));
    Faults::take();
    return 0;
}
