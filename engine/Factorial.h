#pragma once

// n! for the largest integer n not above x + 0.001, and 1 below 2: 2.9995 gives 6, 1.5 and every
// negative number 1. 171 and above give infinity, a NaN gives a NaN.
double Factorial(double x);
