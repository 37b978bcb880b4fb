#pragma once
// The shared math functions the platform's library lacks: reciprocal and
// inverse circular functions, hyperbolic functions and their inverses, the
// common logarithm, degree/radian conversion and polar/rectangular
// conversion in the current angle mode. Every procedure raises the program's
// run-time errors (5 invalid argument, 6 overflow, 11 division by zero)
// instead of returning an infinity or a NaN.
namespace vel {

class Host;
struct VarPub;

// The program's pi: fifteen significant digits, slightly below the double pi.
inline constexpr double kPi15 = 3.14159265358979;
inline constexpr double kTwoPi15 = 6.28318530717958;
inline constexpr double kFourPi15 = 12.56637061435916;

// The platform's arithmetic with its run-time errors.
namespace vb {
double Exp(double x);             // 6 on overflow
double Log(double x);             // 5 for x <= 0
double Sqr(double x);             // 5 for x < 0
double Pow(double base, double e); // the "^" operator: 5 for an invalid power, 6 on overflow
double Div(double a, double b);   // 11 for b = 0, 6 on overflow
double Atn(double x);
int Sgn(double x);
// A result about to be stored: 6 when it is not a finite number.
double Checked(double x);
} // namespace vb

namespace MathFunctions {

double Sec(double x);
double Csc(double x);
double Cot(double x);
// Out of range: a message box, result 0 and AuxDouble = 1.
double ArcSin(Host &h, double x);
double ArcCos(Host &h, double x);
double ArcSec(double x);
double ArcCsc(double x);
double ArcCot(double x);
double Sinh(double x);
double Cosh(double x);
double Tanh(double x);
double Sech(double x);
double Csch(double x);
double Coth(double x);
double ArcSinh(double x);
double ArcCosh(double x);
double ArcTanh(double x);
double ArcSech(double x);
double ArcCsch(double x);
double ArcCoth(double x);
double Log10(double x);
double DegToRad(double x);
double RadToDeg(double x);
// Sine and cosine of an angle in degrees or in grads. Whole and quarter
// turns come off exactly, so that 180 degrees gives a sine of 0 and 90 a
// cosine of 0; what is left is turned into radians with the full pi.
void SinCosDegrees(double angle, double &s, double &c);
void SinCosGrads(double angle, double &s, double &c);
// Returns the x part and leaves the y part in AuxDouble; in grads mode the
// caller's angle is turned into degrees.
double PolarToRect(VarPub &v, double r, double &angle);
// Returns the magnitude and leaves the angle in AuxDouble.
double RectToPolar(VarPub &v, double x, double y);

} // namespace MathFunctions
} // namespace vel
