#pragma once

#include "document/file/safereplace.h"

#include <QFileInfo>
#include <csignal>
#include <functional>

/// Dies before one step of the replacement, as a crash there would end it. A step is "<from>><to>" or
/// "remove <name>", by file names alone.
class CDyingReplacer : public CSafeFileReplacer
{
public:
    explicit CDyingReplacer(std::function<bool(const QString& step)> isLast) : m_isLast(std::move(isLast)) {}
    explicit CDyingReplacer(const QString& step) : CDyingReplacer([step](const QString& at) { return at == step; }) {}

protected:
    bool Rename(const QString& from, const QString& to) override
    {
        DieAt(Name(from) + ">" + Name(to));
        return CSafeFileReplacer::Rename(from, to);
    }
    bool Remove(const QString& path) override
    {
        DieAt("remove " + Name(path));
        return CSafeFileReplacer::Remove(path);
    }

private:
    static QString Name(const QString& path) { return QFileInfo(path).fileName(); }
    void DieAt(const QString& step) const
    {
        if (m_isLast(step))
            raise(SIGKILL);
    }

    std::function<bool(const QString& step)> m_isLast;
};
