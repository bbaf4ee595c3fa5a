#pragma once

#include "platform/MessageMap.h"

// What receives messages and commands through a message table (MessageMap.h):
// the window objects and the application object.
class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    virtual const MessageMap* GetMessageMap() const;
    static const MessageMap* GetThisMessageMap();
};
