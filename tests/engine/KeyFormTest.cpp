// Where a key's function is written in a form that a shorter one would change in the digits
// shown: "Inv" "ln" raises the constant e to x, which exp would not.
#include "tests/engine/KeypadHarness.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct FormRow {
    const char* keys;    // captions, separated by blanks
    const char* display; // the result field after the last of them
};

TEST(KeyForm, InverseLnRaisesTheConstantE)
{
    const FormRow rows[] = {
        {"1 0 0 Inv ln", "2.68811714181612e+043"},
        {"5 0 Inv ln", "5.18470552858706e+021"},
    };
    for (const FormRow& row : rows) {
        SCOPED_TRACE(row.keys);
        KeypadHarness keypad;
        std::istringstream keys(row.keys);
        for (std::string key; keys >> key;) {
            keypad.Press(key);
        }
        EXPECT_EQ(keypad.Display(), row.display);
    }
}

}
