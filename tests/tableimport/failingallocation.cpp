// Under AddressSanitizer an operator new that gets no memory ends the program, where the language has it throw
// std::bad_alloc, so the import's handling of a failed allocation could not be tested there. These are the language's
// own operator new and delete, over malloc and free, which throw as the program users run does. A limit on the address
// space does not serve there: the sanitizer keeps small blocks in space that it reserved at the start, and its own
// bookkeeping, which the limit refuses as readily as the program's, ends the program where it gets no memory. So the
// bytes that operator new holds are counted, and RunWithinAddressSpace bounds them besides the address space.

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define TARVIX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVIX_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef TARVIX_ADDRESS_SANITIZER

extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace {

std::atomic<long long> g_heldBytes{0};
std::atomic<long long> g_mostHeldBytes{0}; ///< 0 for no bound

void* Allocate(std::size_t size)
{
    for (;;) {
        const long long most = g_mostHeldBytes.load(std::memory_order_relaxed);
        const bool bounded = most > 0 && g_heldBytes.load(std::memory_order_relaxed) + (long long)size > most;
        if (void* memory = bounded ? nullptr : std::malloc(size == 0 ? 1 : size)) {
            g_heldBytes.fetch_add((long long)malloc_usable_size(memory), std::memory_order_relaxed);
            return memory;
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

void* AllocateOrNull(std::size_t size) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void Free(void* memory) noexcept
{
    if (memory)
        g_heldBytes.fetch_sub((long long)malloc_usable_size(memory), std::memory_order_relaxed);
    std::free(memory);
}

} // namespace

/// From now on, operator new may hold `bytes` more than it holds now.
extern "C" void TarvixTestsBoundOperatorNew(long long bytes)
{
    g_mostHeldBytes = g_heldBytes + bytes;
}

void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return AllocateOrNull(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return AllocateOrNull(size);
}

void operator delete(void* memory) noexcept
{
    Free(memory);
}

void operator delete[](void* memory) noexcept
{
    Free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    Free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    Free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    Free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    Free(memory);
}

#endif
