#pragma once
// The chat window's lists scroll by pixels: the scroll bar's thumb, as a fraction of its travel,
// says how far down the page the view stands, so the first line shown may start above the top.

struct PixelScroll {
    int first = 0;      // the first line drawn
    int y = 0;          // where it is drawn (zero or above the top)
    double offset = 0;  // pixels scrolled
    int end = 0;        // one past the last line drawn
};

// count lines of lineHeight pixels in a view clientHeight pixels high, with the thumb at ratio
// (0 top, 1 bottom). The lines drawn run from first while below first + clientHeight / lineHeight
// + extraLines and below count. A page that fits never scrolls.
PixelScroll ComputePixelScroll(int count, int lineHeight, int clientHeight, double ratio, int extraLines);
