#pragma once
// A list of rows in blocks of a fixed size, for the rows of a large table.

#include <QtGlobal>

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

/// A list of rows held in blocks of a fixed number of rows, all but the last of them full. Unlike a vector it never
/// holds twice the rows' room, nor both copies while it grows; unlike a deque, which allocates a row of a table
/// import's size alone, among the records and texts that reading it allocates, its rows stand together, so that each
/// pass over them, and over the records allocated beside them, reads memory in order.
template<class Row, qsizetype kRowsPerBlock = 1024>
class TBioImportRowBlocks
{
    template<class Blocks, class Value>
    class TIterator
    {
    public:
        using value_type = Row;
        using difference_type = std::ptrdiff_t;

        TIterator() = default;
        TIterator(Blocks* blocks, qsizetype index) : m_blocks(blocks), m_index(index) {}

        Value& operator*() const { return (*m_blocks)[m_index]; }
        Value* operator->() const { return &**this; }
        TIterator& operator++()
        {
            ++m_index;
            return *this;
        }
        TIterator operator++(int)
        {
            TIterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const TIterator& other) const { return m_index == other.m_index; }

    private:
        Blocks* m_blocks = nullptr;
        qsizetype m_index = 0;
    };

public:
    using iterator = TIterator<TBioImportRowBlocks, Row>;
    using const_iterator = TIterator<const TBioImportRowBlocks, const Row>;

    qsizetype size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    Row& operator[](qsizetype index) { return m_blocks[index / kRowsPerBlock][index % kRowsPerBlock]; }
    const Row& operator[](qsizetype index) const { return m_blocks[index / kRowsPerBlock][index % kRowsPerBlock]; }
    Row& back() { return (*this)[m_size - 1]; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, m_size}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

    void push_back(Row&& row)
    {
        if (m_size % kRowsPerBlock == 0) {
            std::vector<Row> block;
            block.reserve(kRowsPerBlock);
            m_blocks.push_back(std::move(block));
        }
        m_blocks.back().push_back(std::move(row));
        ++m_size;
    }

    /// Drops the rows for which `drop` is true, keeping the others in their order.
    template<class Predicate>
    void EraseIf(Predicate drop)
    {
        qsizetype kept = 0;
        for (qsizetype i = 0; i < m_size; ++i) {
            Row& row = (*this)[i];
            if (drop(std::as_const(row)))
                continue;
            if (kept != i)
                (*this)[kept] = std::move(row);
            ++kept;
        }
        Truncate(kept);
    }

private:
    void Truncate(qsizetype size)
    {
        m_blocks.resize((size + kRowsPerBlock - 1) / kRowsPerBlock);
        if (!m_blocks.empty()) {
            std::vector<Row>& last = m_blocks.back();
            last.erase(last.begin() + (size - (qsizetype(m_blocks.size()) - 1) * kRowsPerBlock), last.end());
        }
        m_size = size;
    }

    std::vector<std::vector<Row>> m_blocks;
    qsizetype m_size = 0;
};
