#pragma once

#include <QString>

class Random;

// Texts a person might type or paste into the calculator's fields: numbers
// plain, negative, huge and tiny; formulas plain, nested and broken; and text
// a field must survive: NUL and other control characters, line breaks, text
// in many scripts, combining marks, direction marks, characters outside the
// Basic Multilingual Plane and lone surrogates.
namespace FuzzTexts {

// The longest texts, pasted or committed whole.
inline constexpr int kLongLength = 70000;

QString Number(Random& random);
QString Formula(Random& random);
// A run of text in one of the world's scripts.
QString Script(Random& random);
// Characters a field should survive, one or a few.
QString Odd(Random& random);
// A short text to type key by key.
QString Typed(Random& random);
// Anything from one character to kLongLength and a little over.
QString Pasted(Random& random);

}
