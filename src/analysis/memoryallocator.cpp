#include "analysis/memoryallocator.h"

#include <algorithm>

CCmnSimpleMemoryAllocator::CScopeMark::CScopeMark(CCmnSimpleMemoryAllocator* allocator) : m_allocator(allocator)
{
    if (allocator) {
        m_position = allocator->m_position;
        m_lastAllocation = allocator->m_lastAllocation;
    }
}

CCmnSimpleMemoryAllocator::CScopeMark::~CScopeMark()
{
    if (m_allocator) {
        m_allocator->m_position = m_position;
        m_allocator->m_lastAllocation = m_lastAllocation;
    }
}

void* CCmnSimpleMemoryAllocator::AllocateBytes(std::size_t size, std::size_t alignment)
{
    void* start = m_memory.data() + m_position;
    std::size_t room = m_memory.size() - m_position;
    if (!std::align(alignment, size, start, room)) {
        m_exhausted = true;
        return nullptr;
    }
    m_lastAllocation = m_memory.size() - room;
    m_position = m_lastAllocation + size;
    m_highestPosition = std::max(m_highestPosition, m_position);
    return start;
}
