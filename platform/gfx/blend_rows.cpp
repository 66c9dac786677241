/*
 * Blends a row of source pixels into a destination row, either source-over with an extra factor
 * (Over) or as a weighted mix (Lerp). With SSE2, four pixels are done at a time in 16-bit lanes,
 * and the pixel:: functions finish the remainder; without it they do the whole row. Both paths
 * have to round alike, or a pixel's result would depend on its place in the row.
 */
#include "platform/gfx/blend_rows.h"

#include "platform/gfx/pixel_ops.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::rows {

#if defined(__SSE2__)
namespace {

// round(x / 255) in each 16-bit lane, x at most 255 * 255.
inline __m128i Div255(__m128i x) {
    // The sums stay below 65536: 65025 becomes 65153, adding its high byte 254 gives 65407, and
    // the shift yields 255.
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha in all four of its 16-bit channel lanes (two pixels).
inline __m128i AlphaLanes(__m128i px16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels widened to 16 bits: s over d, s already scaled.
inline __m128i Over16(__m128i d16, __m128i s16) {
    const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), AlphaLanes(s16));
    // The source colour is added as it is, so it must already be multiplied by its alpha: 50 with
    // alpha 128 over 200 gives 50 + 100 = 150.
    return _mm_add_epi16(s16, Div255(_mm_mullo_epi16(d16, inv)));
}

}  // namespace
#endif

void Over(Pixel* d, const Pixel* s, int n, unsigned f) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(int(0xFF000000u));
    const __m128i factor = _mm_set1_epi16(short(f));
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // Compares whole pixels, not just alpha, because a pixel with zero alpha and some colour
        // still adds to the destination.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sv, zero)) == 0xFFFF) continue;  // all clear
        if (f == 255 &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, alphaMask), alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);  // all opaque
            continue;
        }
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i sLo = _mm_unpacklo_epi8(sv, zero), sHi = _mm_unpackhi_epi8(sv, zero);
        if (f != 255) {
            // Alpha is scaled along with the colours, so Over16 weighs the destination by the
            // reduced alpha.
            sLo = Div255(_mm_mullo_epi16(sLo, factor));
            sHi = Div255(_mm_mullo_epi16(sHi, factor));
        }
        const __m128i lo = Over16(_mm_unpacklo_epi8(dv, zero), sLo);
        const __m128i hi = Over16(_mm_unpackhi_epi8(dv, zero), sHi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) d[i] = pixel::OverScaled(d[i], s[i], f);
}

void Lerp(Pixel* d, const Pixel* s, int n, unsigned a) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i wa = _mm_set1_epi16(short(a));
    const __m128i wna = _mm_set1_epi16(short(255 - a));
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        // The weights add up to 255, so with a in 0 to 255 the sum stays within Div255's range:
        // 200 over 100 with a = 51 is 30600, giving 120.
        const __m128i lo = Div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(sv, zero), wa),
                                                _mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), wna)));
        const __m128i hi = Div255(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(sv, zero), wa),
                                                _mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), wna)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) d[i] = pixel::Lerp(d[i], s[i], a);
}

}  // namespace plat::rows
