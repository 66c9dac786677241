/*
 * Shows a looping animation: Create loads the frames a text resource names, Start shows the window
 * and sets the timer, and each tick moves m_current on and repaints. Painting and ticking do
 * nothing while there are no frames.
 */
#include "skinui/blink_view.h"

#include "platform/res/program_module.h"
#include "skinui/anim_script.h"

bool CBlinkView::Create(const std::string& scriptName, plat::Point origin, plat::Window& parent,
                        const plat::ResourceModule* module) {
    const plat::ResourceModule& from = module ? *module : plat::ProgramModule();
    const auto bytes = from.Find("txt", scriptName);
    if (!bytes) return false;
    const auto script =
        ParseAnimScript(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!script) return false;
    // Old frames go before the new ones load, so a call that fails from here on does not bring
    // them back.
    m_frames.clear();
    m_current = 0;
    // A frame that does not load is left out (the image class reports it) rather than shown blank.
    for (const std::string& name : script->frames) {
        auto frame = std::make_unique<CSkinImage>();
        if (frame->LoadJpegResource(name.c_str(), module)) m_frames.push_back(std::move(frame));
    }
    if (m_frames.empty()) return false;
    const plat::Point at{script->position.x + origin.x, script->position.y + origin.y};
    // The first loaded frame sets the window's size for all of them.
    return Window::Create(parent,
                          plat::Rect::FromSize(at.x, at.y, m_frames[0]->GetWidth(), m_frames[0]->GetHeight()),
                          kId, "BlinkView", false);
}

// m_current is not reset, so a restart resumes at the frame where Stop left it.
void CBlinkView::Start() {
    SetTimer(kTimerId, kFrameMs);
    Show(true);
}

void CBlinkView::Stop() {
    KillTimer(kTimerId);
    Show(false);
}

void CBlinkView::OnPaint(plat::Canvas& canvas) {
    if (!m_frames.empty()) m_frames[m_current]->DrawAll(canvas);
}

void CBlinkView::OnTimer(int) {
    if (m_frames.empty()) return;
    // Wraps to the start: with three frames, 2 is followed by 0.
    m_current = (m_current + 1) % int(m_frames.size());
    RedrawNow();
}
