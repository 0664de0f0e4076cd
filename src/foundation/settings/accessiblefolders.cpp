#include "foundation/settings/accessiblefolders.h"

#include "foundation/settings/persistexchange.h"

namespace {

std::unique_ptr<CCmnAccessibleFolderList> g_instance;

} // namespace

void CCmnAccessibleFolderList::Exchange(const CCmnPersistExchange& exchange, const CCmnAccessibleFolderList& defaults)
{
    exchange.StringList("folders", folders, defaults.folders);
}

void CmnCreateBookmarkedFolders()
{
    if (!g_instance)
        g_instance = std::make_unique<CCmnAccessibleFolderList>();
}

void CmnDestroyBookmarkedFolders()
{
    g_instance.reset();
}

CCmnAccessibleFolderList* CmnBookmarkedFolders()
{
    return g_instance.get();
}

void CmnSetBookmarkedFolders(const CCmnAccessibleFolderList& list)
{
    *g_instance = list;
}

void CmnExchangeBookmarkedFolders(const CCmnPersistExchange& exchange)
{
    g_instance->Exchange(exchange, {});
}
