// The mathematical functions of the calculator, on doubles; angles in radians.
#pragma once

namespace runtime {

double sine(double x);
double cosine(double x);
double tangent(double x);
// Raises InvalidArgument for a negative argument.
double squareRoot(double x);
// base raised to exponent. Raises Overflow when finite arguments give an
// infinite power, InvalidArgument when they give no real number.
double power(double base, double exponent);

}  // namespace runtime
