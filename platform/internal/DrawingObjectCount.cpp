/*
 * Each token adds one to a shared count while it lives; LiveDrawingObjects reads it.
 */
#include "platform/internal/DrawingObjectCount.h"

namespace {

int liveCount = 0;

} // namespace

DrawingObjectToken::DrawingObjectToken()
{
    ++liveCount;
}

DrawingObjectToken::~DrawingObjectToken()
{
    --liveCount;
}

int LiveDrawingObjects()
{
    return liveCount;
}
