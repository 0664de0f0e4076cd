#pragma once

#include <memory>

/// A part of a value that can be handed out, as the shared pointer that it is, to be edited in place. It is never null.
/// Copies and comparisons are of the object: after an assignment the part is a new object that nobody else holds.
template<class T>
class TSharedPart : public std::shared_ptr<T>
{
public:
    TSharedPart() : std::shared_ptr<T>(std::make_shared<T>()) {}
    TSharedPart(const TSharedPart& other) : TSharedPart()
    {
        if constexpr (std::is_copy_assignable_v<T>)
            **this = *other;
        else
            this->get()->CopyFrom(*other);
    }

    TSharedPart& operator=(const TSharedPart& other)
    {
        if (this != &other)
            TSharedPart(other).swap(*this);
        return *this;
    }

    bool operator==(const TSharedPart& other) const
    {
        if constexpr (std::is_copy_assignable_v<T>)
            return **this == *other;
        else
            return this->get()->IsEqualTo(*other);
    }
};
