#pragma once
// A progress bar of a layout script, drawn from two images: NAME for what is still to do and
// NAME_ for what is done.
#include <string>
#include <string_view>

#include "platform/wnd/window.h"
#include "skinui/skin_image.h"

class CSkinProgress : public plat::Window {
public:
    // The script line's rest: NAME, the id, x and y. A visible child of parent at (x, y), of the
    // size of image NAME, with NAME as its text. False when a column is missing.
    bool Create(plat::Window& parent, std::string_view rest, const plat::ResourceModule* module = nullptr);
    void SetValue(int value, int maximum);

    // The column between the done part (left of it) and the rest (right of it), drawn by
    // neither. A maximum of zero or less shows nothing done; the split stays inside the bar.
    static int SplitColumn(int width, int value, int maximum);

protected:
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    void OnPaint(plat::Canvas& canvas) override;

private:
    CSkinImage m_rest;
    CSkinImage m_done;
    int m_value = 0;
    int m_maximum = 0;
};
