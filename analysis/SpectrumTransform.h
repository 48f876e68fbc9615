#pragma once

// The spectrum transform (plain C++).

#include <cstdint>

// The spectrum transform used by the level display. Plain C++ without Qt, shared by the window and
// the headless recorder.

// In-place-free radix-2 decimation-in-time FFT of n real samples, without window and without
// normalisation. pInput holds at least n floats; pReal and pImag receive n floats each.
// Throws std::invalid_argument("Invalid argument") when an array is missing (tested first), and
// std::invalid_argument("Number of samples must be power of 2") when n is 0 or not a power of two.
void ForwardFFT(uint32_t n, const float* pInput, float* pReal, float* pImag);

// pOut[i] = pReal[i]^2 + pImag[i]^2 for i < nCount; entries from nCount on are not touched.
// Throws std::invalid_argument("Invalid argument") when an array is missing.
void PowerSpectrum(const float* pReal, const float* pImag, uint32_t nCount, float* pOut);

// The vector units the transform can use when the processor has them. Every one gives the same
// bits; the choice only changes the speed.
enum class TransformVectorUnit { Scalar, Avx2, Avx512 };

// Limits the transform to eUnit and narrower (tests compare the paths this way); by default it
// uses the widest unit the processor has.
void LimitTransformVectorUnit(TransformVectorUnit eUnit);
