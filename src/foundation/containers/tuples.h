#pragma once

template<class A, class B, class C>
struct TCmnTriple
{
    A first{};
    B second{};
    C third{};

    bool operator==(const TCmnTriple&) const = default;
};

template<class A, class B, class C, class D>
struct TCmnQuadruple
{
    A first{};
    B second{};
    C third{};
    D fourth{};

    bool operator==(const TCmnQuadruple&) const = default;
};

template<class A, class B, class C, class D, class E>
struct TCmnQuintuple
{
    A first{};
    B second{};
    C third{};
    D fourth{};
    E fifth{};

    bool operator==(const TCmnQuintuple&) const = default;
};

// Orderings by one member, for sorting and bisection: `std::sort(begin, end, TCmnLessThanTripleFirst())`.

struct TCmnLessThanTripleFirst
{
    template<class... T>
    bool operator()(const TCmnTriple<T...>& a, const TCmnTriple<T...>& b) const
    {
        return a.first < b.first;
    }
};

struct TCmnLessThanQuadrupleFirst
{
    template<class... T>
    bool operator()(const TCmnQuadruple<T...>& a, const TCmnQuadruple<T...>& b) const
    {
        return a.first < b.first;
    }
};

struct TCmnLessThanQuintupleFifth
{
    template<class... T>
    bool operator()(const TCmnQuintuple<T...>& a, const TCmnQuintuple<T...>& b) const
    {
        return a.fifth < b.fifth;
    }
};
