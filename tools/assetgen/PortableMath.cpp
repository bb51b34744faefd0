/*
 * Reduces the argument of each function to a small range and sums a power series there. Sine folds
 * any angle into [-pi/2, pi/2], cosine is a shifted sine, and exponential splits off a power of
 * two.
 */
#include "PortableMath.h"

#include <cmath>

namespace portable {

namespace {

// Taylor series of sin on [-pi/2, pi/2]; 11 terms are exact to double
// precision there.
double sineNearZero(double x) {
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 11; ++n) {
        // Each term comes from the one before: x^(2n+1)/(2n+1)! is the previous term times -x^2 /
        // ((2n)(2n+1)).
        term = -term * x2 / static_cast<double>((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

} // namespace

double sine(double radians) {
    const double twoPi = 2.0 * pi;
    // This wraps the angle into [-pi, pi]. The two folds then use sin(pi - x) = sin x to land in
    // [-pi/2, pi/2].
    double x = radians - twoPi * std::floor(radians / twoPi + 0.5);
    if (x > pi / 2.0) x = pi - x;
    if (x < -pi / 2.0) x = -pi - x;
    return sineNearZero(x);
}

double cosine(double radians) { return sine(radians + pi / 2.0); }

double exponential(double x) {
    // Inputs below -700 return 0 at once.
    if (x < -700.0) return 0.0;
    const double ln2 = 0.69314718055994530942;
    // With x = k*ln2 + r and |r| at most ln2/2, exp(x) = 2^k * exp(r), and ldexp multiplies by 2^k
    // exactly.
    const double k = std::floor(x / ln2 + 0.5);
    const double r = x - k * ln2;
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 20; ++n) {
        term = term * r / static_cast<double>(n);
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double smoothstep(double edge0, double edge1, double x) {
    const double t = clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double clamp(double value, double low, double high) {
    return value < low ? low : (value > high ? high : value);
}

} // namespace portable
