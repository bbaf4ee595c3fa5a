// The dialog routes the clicks of its push buttons to the keypad engine, so every key of the
// engine's table must be one of the template's push buttons; the template itself no longer sees
// that table, only the keys' numbers.
#include "engine/KeyCodes.h"
#include "platform/Messages.h"
#include "platform/dialog/DialogTemplate.h"
#include "res/CalcDlgIds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(KeypadButtons, EveryKeypadKeyIsOnePushButtonOfTheTemplate)
{
    const DialogTemplate* dialog = FindDialogTemplate(IDD_CALC_DIALOG);
    ASSERT_NE(dialog, nullptr);
    for (const KeypadKeyRow& key : kKeypadKeys) {
        const auto pushButtons = std::ranges::count_if(dialog->controls, [&key](const DialogControlTemplate& control) {
            return control.id == key.controlId && control.controlClass == DialogControlClass::Button
                && (control.style & BS_TYPEMASK) == BS_OWNERDRAW;
        });
        EXPECT_EQ(pushButtons, 1) << "control " << key.controlId;
    }
}

}
