/*
 * Searches message tables from a class's own table through each base's, so an entry in a derived
 * table shadows a base one; CCmdTarget's table ends the chain with no entries.
 */
#include "platform/CCmdTarget.h"

const MessageEntry* FindMessageEntry(const MessageMap* map, const MSG& msg)
{
    for (; map != nullptr; map = map->base ? map->base() : nullptr) {
        for (const MessageEntry& entry : map->entries) {
            if (entry.Matches(msg)) {
                return &entry;
            }
        }
    }
    return nullptr;
}

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    static constexpr MessageMap map{nullptr, {}};
    return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}
