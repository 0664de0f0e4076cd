#pragma once

#include <QStringList>

class CCmnPersistExchange;

/// The folders that the user grants to the program when it runs in a sandbox.
class CCmnAccessibleFolderList
{
public:
    void Exchange(const CCmnPersistExchange& exchange, const CCmnAccessibleFolderList& defaults);
    bool operator==(const CCmnAccessibleFolderList&) const = default;

    QStringList folders;
};

void CmnCreateBookmarkedFolders();
void CmnDestroyBookmarkedFolders();
/// The process-wide list; null before it is created and after it is destroyed.
CCmnAccessibleFolderList* CmnBookmarkedFolders();
void CmnSetBookmarkedFolders(const CCmnAccessibleFolderList& list);
void CmnExchangeBookmarkedFolders(const CCmnPersistExchange& exchange);
