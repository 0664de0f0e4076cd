#pragma once

/// Lets code fill its own controls without its own change handlers reacting: the filling code holds a
/// CCmnSlotBlocker, and each handler begins with `if (AreSlotsBlocked()) return;`.
class CCmnSlotBlockingMixin
{
public:
    bool AreSlotsBlocked() const { return m_blockingCount > 0; }

private:
    friend class CCmnSlotBlocker;
    friend class CCmnSlotUnblocker;

    int m_blockingCount = 0;
};

/// Blocks the owner's slots for a scope; blockers nest. `const CCmnSlotBlocker blocker(this);`
class CCmnSlotBlocker
{
public:
    [[nodiscard]] explicit CCmnSlotBlocker(CCmnSlotBlockingMixin* owner) : m_count(owner->m_blockingCount)
    {
        ++m_count;
    }
    ~CCmnSlotBlocker() { --m_count; }
    CCmnSlotBlocker(const CCmnSlotBlocker&) = delete;
    CCmnSlotBlocker& operator=(const CCmnSlotBlocker&) = delete;

private:
    int& m_count;
};

/// Lifts every block on the owner's slots for a scope, such as that of a menu whose actions must get through.
class CCmnSlotUnblocker
{
public:
    [[nodiscard]] explicit CCmnSlotUnblocker(CCmnSlotBlockingMixin* owner)
        : m_count(owner->m_blockingCount), m_lifted(m_count)
    {
        m_count = 0;
    }
    ~CCmnSlotUnblocker() { m_count += m_lifted; }
    CCmnSlotUnblocker(const CCmnSlotUnblocker&) = delete;
    CCmnSlotUnblocker& operator=(const CCmnSlotUnblocker&) = delete;

private:
    int& m_count;
    const int m_lifted;
};
