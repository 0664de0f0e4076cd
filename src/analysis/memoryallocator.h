#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

/// Hands out consecutive blocks of a memory area that its owner provides, so that many small computations need no heap.
class CCmnSimpleMemoryAllocator
{
public:
    /// Releases, when it ends, every block taken while it lived. Does nothing for a null allocator.
    class CScopeMark
    {
    public:
        explicit CScopeMark(CCmnSimpleMemoryAllocator* allocator);
        CScopeMark(const CScopeMark&) = delete;
        CScopeMark& operator=(const CScopeMark&) = delete;
        ~CScopeMark();

    private:
        CCmnSimpleMemoryAllocator* m_allocator;
        std::size_t m_position = 0;
        std::size_t m_lastAllocation = 0;
    };

    explicit CCmnSimpleMemoryAllocator(std::span<std::byte> memory) : m_memory(memory) {}

    /// `count` zeroed values, or null, with the exhaustion flag set, when they do not fit.
    template<class T>
    T* Allocate(std::size_t count)
    {
        T* block = static_cast<T*>(AllocateBytes(count * sizeof(T), alignof(T)));
        if (block)
            std::uninitialized_value_construct_n(block, count);
        return block;
    }

    std::size_t Position() const { return m_position; }
    std::size_t HighestPosition() const { return m_highestPosition; }
    bool IsExhausted() const { return m_exhausted; }

private:
    void* AllocateBytes(std::size_t size, std::size_t alignment);

    std::span<std::byte> m_memory;
    std::size_t m_position = 0;
    std::size_t m_highestPosition = 0;
    std::size_t m_lastAllocation = 0;
    bool m_exhausted = false;
};

/// A zeroed working array, taken from the allocator if there is one and from the heap otherwise.
template<class T>
class TCmnWorkArray
{
public:
    TCmnWorkArray(std::size_t count, CCmnSimpleMemoryAllocator* allocator)
        : m_own(allocator ? 0 : count), m_data(allocator ? allocator->Allocate<T>(count) : m_own.data())
    {}
    TCmnWorkArray(const TCmnWorkArray&) = delete;
    TCmnWorkArray& operator=(const TCmnWorkArray&) = delete;

    /// Null when the allocator ran out.
    T* Data() const { return m_data; }
    T& operator[](std::size_t index) const { return m_data[index]; }

private:
    std::vector<T> m_own;
    T* m_data;
};
