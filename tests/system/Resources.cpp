/*
 * Counts the windows, threads and busy heap bytes of the calling process. The three counts run one
 * after the other, so they are close together but not of one instant, and nothing is kept between
 * calls. Windows and threads are found across processes and then filtered by process id.
 */
#include "Resources.h"

#include "foundation/system/windows/Win32.h"

#include <tlhelp32.h>

#include <vector>

namespace SystemTesting
{
namespace
{

bool IsOurs(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

/// The window itself, if it is ours, and all of our windows below it.
int CountFamily(HWND window)
{
    // A foreign window adds 0 itself, but a child of ours inside it still counts.
    int count = IsOurs(window) ? 1 : 0;
    const auto countOne = [](HWND child, LPARAM counter) -> BOOL {
        *reinterpret_cast<int*>(counter) += IsOurs(child) ? 1 : 0;
        return TRUE;
    };
    // This goes down to grandchildren too, so no recursion is needed.
    EnumChildWindows(window, countOne, reinterpret_cast<LPARAM>(&count));
    return count;
}

int CountWindows()
{
    std::vector<HWND> roots;
    const auto collect = [](HWND window, LPARAM list) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    EnumWindows(collect, reinterpret_cast<LPARAM>(&roots));
    // EnumWindows leaves message-only windows out. Each search goes on after the window found
    // last; null starts at the first.
    for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));)
        roots.push_back(window);

    int count = 0;
    for (HWND window : roots)
        count += CountFamily(window);
    return count;
}

int CountThreads()
{
    // For threads the process id is ignored and the whole system is listed, hence the owner check
    // below.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return -1;

    int count = 0;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL found = Thread32First(snapshot, &entry); found; found = Thread32Next(snapshot, &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(snapshot);
    return count;
}

/// The heap checker holds the last freed blocks back for a while, and reports them as in use. Tiny blocks freed in
/// their place push them out, and then stand for a constant amount.
void PushOutHeldBackBlocks()
{
    constexpr int blocks = 4096;
    std::vector<void*> tiny(blocks);
    for (void*& block : tiny)
        block = HeapAlloc(GetProcessHeap(), 0, 1);
    for (void* block : tiny)
        HeapFree(GetProcessHeap(), 0, block);
}

std::int64_t CountHeapBytes()
{
    PushOutHeldBackBlocks();
    // The 16 spare places are for heaps created between the two calls; the second answer cuts the
    // list to size.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));

    std::int64_t bytes = 0;
    for (HANDLE heap : heaps)
    {
        if (!HeapLock(heap))
            continue;
        // A zeroed entry starts the walk at the heap's beginning. Free blocks and the heap's own
        // overhead are not added.
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry))
        {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

} // namespace

ResourceLevel MeasureResources()
{
    return {.windows = CountWindows(), .threads = CountThreads(), .heapBytes = CountHeapBytes()};
}

std::ostream& operator<<(std::ostream& stream, const ResourceLevel& level)
{
    return stream << level.windows << " windows, " << level.threads << " threads, " << level.heapBytes
                  << " bytes in the heaps";
}

} // namespace SystemTesting
