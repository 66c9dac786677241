#pragma once
// A child view that shows a few frames in turn while it is started: the main window's sign
// that the engine is thinking.
#include <memory>
#include <string>
#include <vector>

#include "platform/wnd/window.h"
#include "skinui/skin_image.h"

class CBlinkView : public plat::Window {
public:
    static constexpr int kId = 105;
    static constexpr int kTimerId = 1000;
    static constexpr unsigned kFrameMs = 200;

    // Reads the animation script (a TXT resource of module, null: the program's own) and its
    // frames, and creates a hidden child of parent, of the first frame's size, at the scripted
    // position moved by origin. False when the script is missing or no frame loads.
    bool Create(const std::string& scriptName, plat::Point origin, plat::Window& parent,
                const plat::ResourceModule* module = nullptr);

    void Start();
    void Stop();
    int CurrentFrame() const { return m_current; }
    int FrameCount() const { return int(m_frames.size()); }

protected:
    bool OnEraseBackground(plat::Canvas&) override { return true; }
    void OnPaint(plat::Canvas& canvas) override;
    void OnTimer(int id) override;

private:
    std::vector<std::unique_ptr<CSkinImage>> m_frames;
    int m_current = 0;
};
