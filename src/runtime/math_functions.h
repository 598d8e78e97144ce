// The mathematical functions of the calculator, on doubles; angles in radians.
#pragma once

namespace runtime {

double SinR8(double x);
double CosR8(double x);
double TanR8(double x);
// Raises InvalidArgument for a negative argument.
double SqrR8(double x);
// base raised to exponent. Raises Overflow when finite arguments give an
// infinite power, InvalidArgument when they give no real number.
double vbaPowerR8(double base, double exponent);

}  // namespace runtime
