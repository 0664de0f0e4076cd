// Under AddressSanitizer an allocation that gets no memory ends the program, where the language has operator new throw
// std::bad_alloc and malloc return null (which Qt's containers turn into std::bad_alloc), so the handling of a failed
// allocation could not be tested there. A limit on the address space does not serve either: the sanitizer keeps small
// blocks in space that it reserved at the start, so the limit does not reach them, while its own bookkeeping, which
// the limit refuses as readily as the program's, ends the program where it gets no memory. So the bytes that the heap
// holds are counted, through the sanitizer's hooks, and malloc, calloc, realloc and operator new refuse what would
// take them past the bound that RunWithinAddressSpace sets, as the system's would past a limit on the address space.

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TARVIX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVIX_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef TARVIX_ADDRESS_SANITIZER

extern "C" {
// The sanitizer's own allocation functions, which those below hand on to, and its hooks.
void* __interceptor_malloc(std::size_t size);
void* __interceptor_calloc(std::size_t count, std::size_t size);
void* __interceptor_realloc(void* memory, std::size_t size);
int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                              void (*freed)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* memory);

const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
}

/// The functions that the sanitizer calls, or that the loader calls before the sanitizer has made its shadow memory,
/// are not instrumented.
#define TARVIX_NOT_INSTRUMENTED __attribute__((no_sanitize("address", "undefined")))

namespace {

std::atomic<long long> g_heldBytes{0};
std::atomic<long long> g_mostHeldBytes{0}; ///< 0 for no bound

TARVIX_NOT_INSTRUMENTED void OnAllocated(const volatile void*, std::size_t size)
{
    g_heldBytes.fetch_add((long long)size, std::memory_order_relaxed);
}

TARVIX_NOT_INSTRUMENTED void OnFreed(const volatile void* memory)
{
    g_heldBytes.fetch_sub((long long)__sanitizer_get_allocated_size(memory), std::memory_order_relaxed);
}

/// Counted from the start of the tests; what was allocated before, and freed later, counts against the bound.
const int g_counting = __sanitizer_install_malloc_and_free_hooks(OnAllocated, OnFreed);

/// Whether `more` bytes would take the heap past the bound; errno then says that memory ran out.
TARVIX_NOT_INSTRUMENTED bool Refuses(std::size_t more)
{
    const long long most = g_mostHeldBytes.load(std::memory_order_relaxed);
    if (most == 0 || g_heldBytes.load(std::memory_order_relaxed) + (long long)more <= most)
        return false;
    errno = ENOMEM;
    return true;
}

void* Allocate(std::size_t size)
{
    for (;;) {
        if (void* memory = std::malloc(size == 0 ? 1 : size))
            return memory;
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

} // namespace

/// From now on, the heap may hold `bytes` more than it holds now.
extern "C" void TarvixTestsBoundTheHeap(long long bytes)
{
    (void)g_counting;
    g_mostHeldBytes = g_heldBytes + bytes;
}

extern "C" TARVIX_NOT_INSTRUMENTED void* malloc(std::size_t size)
{
    return Refuses(size) ? nullptr : __interceptor_malloc(size);
}

extern "C" TARVIX_NOT_INSTRUMENTED void* calloc(std::size_t count, std::size_t size)
{
    // A product that overflows is the sanitizer's to refuse.
    const bool overflows = size != 0 && count > SIZE_MAX / size;
    return !overflows && Refuses(count * size) ? nullptr : __interceptor_calloc(count, size);
}

extern "C" TARVIX_NOT_INSTRUMENTED void* realloc(void* memory, std::size_t size)
{
    const std::size_t held = memory ? __sanitizer_get_allocated_size(memory) : 0;
    return size > held && Refuses(size - held) ? nullptr : __interceptor_realloc(memory, size);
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
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

#endif
