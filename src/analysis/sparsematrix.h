#pragma once

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

/// The arithmetic of a matrix element: real, or for int fixed point with 2^30 - 1 standing for one.
template<class T>
struct TCmnMatrixElement
{
    static constexpr bool kIsInteger = std::is_integral_v<T>;
    using Wide = std::conditional_t<kIsInteger, qint64, T>;
    static constexpr Wide kOne = kIsInteger ? 1073741823 : 1;

    static bool IsZero(Wide value)
    {
        if constexpr (kIsInteger)
            return value == 0;
        else
            return std::abs(value) <= (std::is_same_v<T, float> ? T(1e-5) : T(1e-12));
    }
    static Wide Half(Wide value) { return kIsInteger ? (value + 1) / 2 : value / 2; }
    /// Brings a product of two elements, or a sum of such, back to the scale of one element.
    static Wide Rescale(Wide product) { return kIsInteger ? (product + kOne / 2) / kOne : product; }
    static T Narrow(Wide value) { return T(kIsInteger ? std::min<Wide>(value, Wide(INT_MAX)) : value); }
};

/// The memory of a matrix: the caller's block, or one of its own.
class CCmnMatrixMemory
{
public:
    /// The block from its first 8-byte boundary on; empty when `needed` bytes cannot be had.
    std::span<std::byte> Acquire(void* block, qint64 blockSize, qint64 needed)
    {
        m_own.reset(block ? nullptr : new (std::nothrow) std::byte[needed]);
        void* start = block ? block : m_own.get();
        std::size_t size = block ? blockSize : needed;
        if (!start || (block && blockSize < needed) || !std::align(8, 0, start, size))
            return {};
        return {static_cast<std::byte*>(start), size};
    }

private:
    std::unique_ptr<std::byte[]> m_own;
};

/// A symmetric matrix with rows 1..n that holds its whole lower triangle, and a bitmap of the elements present.
template<class T>
class TCmnSparseMatrix_Symmetric_Vector
{
public:
    using Element = TCmnMatrixElement<T>;

    /// Empties the matrix, in the given block or in memory of its own. On failure BytesUsed() tells what is needed.
    bool Init(int n, void* block = nullptr, qint64 blockSize = 0)
    {
        const qint64 elements = qint64(n) * (qint64(n) + 1) / 2;
        m_wordsPerRow = (qint64(n) + 31) / 32;
        m_error = n < 0 || n > kLargest;
        if (m_error)
            return false;
        m_bytes = (n + 1LL) * 8 + elements * sizeof(T) + n * m_wordsPerRow * 4 + sizeof(T) + 4;
        const std::span<std::byte> memory = m_memory.Acquire(block, blockSize, m_bytes);
        m_error = memory.empty();
        if (m_error)
            return false;
        m_rows = reinterpret_cast<T**>(memory.data());
        T* next = reinterpret_cast<T*>(m_rows + n);
        for (int row = 0; row < n; next += ++row)
            m_rows[row] = next;
        m_present = reinterpret_cast<quint32*>(next);
        std::fill_n(m_present, n * m_wordsPerRow, 0);
        return true;
    }

    /// 0 for an absent element, and for row or column 0.
    typename Element::Wide Get(int a, int b) const
    {
        const int row = std::max(a, b) - 1, column = std::min(a, b) - 1;
        return column >= 0 && (Word(row, column) & Bit(column)) ? m_rows[row][column] : 0;
    }

    void Set(int a, int b, typename Element::Wide value)
    {
        const int row = std::max(a, b) - 1, column = std::min(a, b) - 1;
        m_rows[row][column] = Element::Narrow(value);
        quint32& word = Word(row, column);
        word = Element::IsZero(value) ? word & ~Bit(column) : word | Bit(column);
    }

    bool HasError() const { return m_error; }
    qint64 BytesUsed() const { return m_bytes; }

private:
    static constexpr int kLargest = 1 << 29; ///< Keeps the size in bytes within 64 bits.

    static quint32 Bit(int column) { return 1U << (column % 32); }
    quint32& Word(int row, int column) const { return m_present[row * m_wordsPerRow + column / 32]; }

    CCmnMatrixMemory m_memory;
    T** m_rows = nullptr;
    quint32* m_present = nullptr;
    qint64 m_wordsPerRow = 0;
    qint64 m_bytes = 0;
    bool m_error = false;
};

/// A symmetric matrix with rows 1..n that keeps a list of the non-zero elements of each row, in the caller's block.
template<class T>
class TCmnSparseMatrix_Symmetric_LinkedList
{
public:
    using Element = TCmnMatrixElement<T>;

    /// Without a block there is room for no element.
    bool Init(int n, void* block = nullptr, qint64 blockSize = 0)
    {
        const qint64 headerBytes = (n + 1LL) * sizeof(SRow);
        const std::span<std::byte> memory =
            n < 0 ? std::span<std::byte>() : m_memory.Acquire(block, blockSize, headerBytes + (block ? 1 : 0));
        m_error = memory.empty() || qint64(memory.size()) < headerBytes;
        if (m_error)
            return false;
        m_rows = reinterpret_cast<SRow*>(memory.data());
        std::uninitialized_value_construct_n(m_rows, n + 1LL);
        m_start = block ? static_cast<std::byte*>(block) : memory.data();
        m_pool = memory.subspan(headerBytes);
        return true;
    }

    typename Element::Wide Get(int a, int b) const
    {
        if (a == 0 || b == 0)
            return 0;
        const SNode* node = *LinkTo(m_rows[std::max(a, b)], std::min(a, b));
        return node ? node->value : 0;
    }

    /// Sets the error flag when the block is full.
    void Set(int a, int b, typename Element::Wide value)
    {
        SRow& row = m_rows[std::max(a, b)];
        SNode** link = LinkTo(row, std::min(a, b));
        if (Element::IsZero(value)) {
            if (*link)
                Prepend(m_rows[kFreeList], Unlink(row, link));
        } else if (*link) {
            (*link)->value = Element::Narrow(value);
        } else if (void* room = TakeNode()) {
            Prepend(row, new (room) SNode{nullptr, std::min(a, b), Element::Narrow(value)});
        } else {
            m_error = true;
        }
    }

    bool HasError() const { return m_error; }
    qint64 BytesUsed() const { return m_pool.data() - m_start; }

private:
    struct SNode
    {
        SNode* next;
        int column;
        T value;
    };
    struct SRow
    {
        SNode* first;
        SNode* last;
        int count;
    };
    static constexpr int kFreeList = 0;

    static SNode** LinkTo(SRow& row, int column)
    {
        SNode** link = &row.first;
        while (*link && (*link)->column != column)
            link = &(*link)->next;
        return link;
    }

    static void Prepend(SRow& row, SNode* node)
    {
        node->next = std::exchange(row.first, node);
        if (row.count++ == 0)
            row.last = node;
    }

    static SNode* Unlink(SRow& row, SNode** link)
    {
        SNode* node = std::exchange(*link, (*link)->next);
        if (row.last == node) // a link is the first member of its node
            row.last = link == &row.first ? nullptr : reinterpret_cast<SNode*>(link);
        --row.count;
        return node;
    }

    void* TakeNode()
    {
        if (SRow& unused = m_rows[kFreeList]; unused.first)
            return Unlink(unused, &unused.first);
        if (m_pool.size() < sizeof(SNode))
            return nullptr;
        return std::exchange(m_pool, m_pool.subspan(sizeof(SNode))).data();
    }

    CCmnMatrixMemory m_memory;
    SRow* m_rows = nullptr;
    std::byte* m_start = nullptr;
    std::span<std::byte> m_pool;
    bool m_error = false;
};
