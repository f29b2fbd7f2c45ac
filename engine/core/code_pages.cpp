// Each lesson's registrations, run at start-up, touch pages of its own code, and the system brings in their
// neighbours with each: in a program with every lesson, tens of megabytes that nothing runs again. The libraries'
// code is alike: a software graphics driver's compiler, which makes the first frame's shaders, is much of it.

#include "engine/core/code_pages.h"

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/frame_hook.h"

namespace vq {
namespace {

#if defined(__linux__)
/// Whether start-up wrote into its code to relocate it, so that its pages there are no longer the file's.
bool relocatesItsCode(const dl_phdr_info& object) {
    for (int index = 0; index < object.dlpi_phnum; ++index) {
        const ElfW(Phdr)& segment = object.dlpi_phdr[index];
        if (segment.p_type != PT_DYNAMIC) continue;
        for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + segment.p_vaddr);
             entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
        }
    }
    return false;
}

/// Its code and its read-only data, the relocations that start-up read among them, are never written, so nothing is
/// lost. The segments that were written to (the relocated ones too) stay.
void releaseReadOnlyPages(const dl_phdr_info& object) {
    const std::string_view name = object.dlpi_name ? object.dlpi_name : "";
    if (name.starts_with("linux-vdso") || name.starts_with("linux-gate") || relocatesItsCode(object)) return;
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    for (int index = 0; index < object.dlpi_phnum; ++index) {
        const ElfW(Phdr)& segment = object.dlpi_phdr[index];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
        // Whole pages only: one that it shares with a written segment holds that segment's data too.
        const uintptr_t start = (object.dlpi_addr + segment.p_vaddr + page - 1) & ~(page - 1);
        const uintptr_t end = (object.dlpi_addr + segment.p_vaddr + segment.p_memsz) & ~(page - 1);
        if (start < end) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
}

/// A debugger writes its breakpoints into the code, which giving the pages back would take away.
bool isTraced() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("TracerPid:")) return std::stoi(line.substr(10)) != 0;
    }
    return false;
}
#endif

}  // namespace

void CodePages::release() {
#if defined(__linux__)
    if (isTraced()) return;
    dl_iterate_phdr(
        [](dl_phdr_info* object, size_t, void*) {
            releaseReadOnlyPages(*object);
            return 0;
        },
        nullptr);
#endif
}

namespace {

const FrameHook afterFirstFrame(Stage::FrameEnd, [] {
    static bool released = false;
    if (!std::exchange(released, true)) CodePages::release();
});

}  // namespace
}  // namespace vq
