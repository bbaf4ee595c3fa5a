/*
 * Maps the five two-operand key codes to their arithmetic through a fixed table searched linearly.
 * Each row pairs a key with its operation and, for x^y alone, an Inv form; ApplyAndClearInv picks
 * the form and clears inv only where one exists.
 */
#include "engine/BinaryOperation.h"

#include "engine/KeyCodes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace BinaryOperation {

namespace {

using Operation = double (*)(double accumulator, double operand2);

struct BinaryKey {
    int key;
    Operation operation;
    Operation inverse; // the "Inv" form; null where the key neither reads nor clears "Inv"
};

constexpr std::array<BinaryKey, 5> kBinaryKeys = {{
    {KEY_ADD, [](double a, double b) { return b + a; }, nullptr},
    {KEY_SUBTRACT, [](double a, double b) { return a - b; }, nullptr},
    {KEY_MULTIPLY, [](double a, double b) { return b * a; }, nullptr},
    {KEY_DIVIDE, [](double a, double b) { return a / b; }, nullptr},
    {KEY_POWER, [](double a, double b) { return std::pow(a, b); },
     [](double a, double b) { return std::pow(a, 1.0 / b); }},
}};

const BinaryKey* Find(int key)
{
    const auto row = std::find_if(kBinaryKeys.begin(), kBinaryKeys.end(),
                                  [key](const BinaryKey& candidate) { return candidate.key == key; });
    return row == kBinaryKeys.end() ? nullptr : &*row;
}

}

bool IsBinaryOperator(int key)
{
    return Find(key) != nullptr;
}

double ApplyAndClearInv(int key, double accumulator, double operand2, int& inv)
{
    const BinaryKey* row = Find(key);
    if (row == nullptr) {
        // An unknown key gives the accumulator unchanged and ignores operand2.
        return accumulator;
    }
    // A row without an inverse returns at once and leaves inv untouched, so "+" keeps a pending
    // Inv.
    if (row->inverse == nullptr) {
        return row->operation(accumulator, operand2);
    }
    // With inv set, 8 and 3 give pow(8, 1/3), about 2.
    const Operation operation = inv != 0 ? row->inverse : row->operation;
    inv = 0;
    return operation(accumulator, operand2);
}

}
