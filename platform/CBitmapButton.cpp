/*
 * Loads a button's faces and paints the one that matches the item state, copying it through a
 * memory context onto the owner's context.
 */
#include "platform/CBitmapButton.h"

#include "platform/CDC.h"

namespace {

// A zero id means the face is not wanted and counts as success; the face is emptied first so an
// earlier load does not linger.
BOOL LoadOptional(CBitmap& bitmap, UINT id)
{
    bitmap.DeleteObject();
    return id == 0 || bitmap.LoadBitmap(id) ? TRUE : FALSE;
}

} // namespace

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel, UINT nIDBitmapResourceFocus,
                                UINT nIDBitmapResourceDisabled)
{
    // All four loads run even when this one fails, and the result is TRUE only if each face asked
    // for loaded.
    const BOOL normal = m_bitmap.LoadBitmap(nIDBitmapResource);
    const BOOL selected = LoadOptional(m_bitmapSel, nIDBitmapResourceSel);
    const BOOL focus = LoadOptional(m_bitmapFocus, nIDBitmapResourceFocus);
    const BOOL disabled = LoadOptional(m_bitmapDisabled, nIDBitmapResourceDisabled);
    return normal && selected && focus && disabled ? TRUE : FALSE;
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* target = lpDrawItemStruct != nullptr ? lpDrawItemStruct->pDC : nullptr;
    if (target == nullptr) {
        return;
    }
    const UINT state = lpDrawItemStruct->itemState;
    CBitmap* face = &m_bitmap;
    // Disabled wins over selected, then focus; a state whose face is empty falls through, e.g.
    // disabled and focused with no disabled face draws the focus face.
    if ((state & ODS_DISABLED) && m_bitmapDisabled.GetSafeHandle() != nullptr) {
        face = &m_bitmapDisabled;
    } else if ((state & ODS_SELECTED) && m_bitmapSel.GetSafeHandle() != nullptr) {
        face = &m_bitmapSel;
    } else if ((state & ODS_FOCUS) && m_bitmapFocus.GetSafeHandle() != nullptr) {
        face = &m_bitmapFocus;
    }
    if (face->GetSafeHandle() == nullptr) {
        return;
    }
    CDC memoryDC;
    memoryDC.CreateCompatibleDC(target);
    CBitmap* previous = memoryDC.SelectObject(face);
    const CRect& item = lpDrawItemStruct->rcItem;
    target->BitBlt(item.left, item.top, item.Width(), item.Height(), &memoryDC, 0, 0, SRCCOPY);
    memoryDC.SelectObject(previous);
}
