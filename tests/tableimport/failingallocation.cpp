// Under AddressSanitizer an operator new that gets no memory ends the program, where the language has it throw
// std::bad_alloc, so the import's handling of a failed allocation could not be tested there. These are the language's
// own operator new and delete, over malloc and free, and the sanitizer's malloc is told to give null rather than end
// the program: an allocation then fails as in the program users run. (The sanitizer keeps small blocks in space that
// it reserved at the start, so a limit on the address space refuses only its large ones.)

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

extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace {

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
