#pragma once

#include "foundation/system/windows/Win32.h"

namespace Nuvrel::Testing
{

/// Points this program's import of a function from a system library at another one, and back at the end; false where
/// the program does not import it so. The code under test is linked into the program, so this sees each of its calls.
bool RedirectImport(const char* library, const char* function, void* replacement, void** original);

/// Counts the calls that this program makes to a system function while it lives, such as those that cross into the
/// system for each GDI query. The signature picks the counter, so two live counters need two different signatures.
/// For the thread that runs the test.
template <class Function>
class TImportCounter;

template <class Result, class... Arguments>
class TImportCounter<Result (*)(Arguments...)>
{
public:
    TImportCounter(const char* library, const char* function) : library(library), function(function)
    {
        count = 0;
        redirected =
            RedirectImport(library, function, reinterpret_cast<void*>(&Counted), reinterpret_cast<void**>(&original));
    }
    TImportCounter(const TImportCounter&) = delete;
    TImportCounter& operator=(const TImportCounter&) = delete;
    ~TImportCounter()
    {
        if (redirected)
        {
            void* counted = nullptr;
            RedirectImport(library, function, reinterpret_cast<void*>(original), &counted);
        }
    }

    /// False if the function could not be counted, which a test must check.
    bool IsCounting() const { return redirected; }
    int GetCount() const { return count; }

private:
    static Result Counted(Arguments... arguments)
    {
        ++count;
        return original(arguments...);
    }

    static inline Result (*original)(Arguments...) = nullptr;
    static inline int count = 0;
    const char* library;
    const char* function;
    bool redirected = false;
};

} // namespace Nuvrel::Testing
