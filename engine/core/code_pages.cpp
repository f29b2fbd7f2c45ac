// Each lesson's registrations, run at start-up, touch pages of its own code, and the system brings in their
// neighbours with each: in a program with every lesson, tens of megabytes that nothing runs again.

#include "engine/core/code_pages.h"

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <utility>

#include "engine/core/frame_hook.h"

namespace vq {

void CodePages::release() {
#if defined(__linux__)
    // Its code and its read-only data, the relocations that start-up read among them, are never written, so nothing
    // is lost. The segments that were written to (the relocated ones too) stay.
    dl_iterate_phdr(
        [](dl_phdr_info* program, size_t, void*) {
            const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
            for (int index = 0; index < program->dlpi_phnum; ++index) {
                const ElfW(Phdr)& segment = program->dlpi_phdr[index];
                if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
                // Whole pages only: one that it shares with a written segment holds that segment's data too.
                const uintptr_t start = (program->dlpi_addr + segment.p_vaddr + page - 1) & ~(page - 1);
                const uintptr_t end = (program->dlpi_addr + segment.p_vaddr + segment.p_memsz) & ~(page - 1);
                if (start < end) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
            }
            return 1;  // the program comes first; the libraries after it are not ours to judge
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
