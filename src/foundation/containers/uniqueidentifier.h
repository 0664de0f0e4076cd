#pragma once

/// Hands out numbers that are unique within the process, from 1 upwards.
class CCmnUniqueIdentifier
{
public:
    static int Alloc()
    {
        static int last = 0;
        return ++last;
    }
};
