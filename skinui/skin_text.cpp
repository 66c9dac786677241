#include "skinui/skin_text.h"

#include "skinui/text_cells.h"

bool CSkinText::Create(plat::Window* parent, const std::string& line) {
    TextSpec spec;
    std::string error;
    return ParseTextColumns(line, spec, error) && CreateFromSpec(parent, spec);
}

bool CSkinText::CreateFromSpec(plat::Window* parent, const TextSpec& spec, const plat::ResourceModule* module) {
    m_name = spec.name;
    m_alphabet = spec.alphabet;
    m_cellWidth = spec.cellWidth;
    m_cellHeight = spec.cellHeight;
    // A missing strip is reported by the image and leaves nothing to draw.
    m_strip.LoadJpegResource(spec.fontImage.c_str(), module);
    if (!parent || !plat::Window::Create(*parent, spec.rect, 100, spec.name)) return false;
    SetPaintsInParentClip(true);
    SetMouseTransparent(true);
    return true;
}

void CSkinText::SetText(std::string text) {
    if (!text.empty()) m_text = std::move(text);
    Redraw();
}

void CSkinText::Redraw() {
    plat::WindowCanvas canvas(*this);
    Draw(canvas.Get());
}

void CSkinText::Draw(plat::Canvas& dc) const {
    for (const TextCell& cell : LayoutTextCells(m_text, m_alphabet, ClientRect().right, m_cellWidth, m_cellHeight))
        m_strip.DrawRop(dc, cell.dest, plat::Rect::FromSize(m_cellWidth * cell.cell, 0, m_cellWidth, m_cellHeight));
}
