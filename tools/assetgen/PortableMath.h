// Sine, cosine and exponential built only from +, -, *, / and floor, which
// IEEE arithmetic rounds the same everywhere. The C library's versions may
// differ in the last bit between library releases, and one bit can flip a
// rounded pixel or sample, so the generator never calls them.
#pragma once

namespace portable {

constexpr double pi = 3.14159265358979323846;

double sine(double radians);
double cosine(double radians);
double exponential(double x);
// Degrees to radians, for the gun angles which are stated in degrees.
constexpr double radians(double degrees) { return degrees * pi / 180.0; }
// Smooth 0..1 step between edge0 and edge1.
double smoothstep(double edge0, double edge1, double x);
double clamp(double value, double low, double high);

} // namespace portable
