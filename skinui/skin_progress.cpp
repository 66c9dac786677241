#include "skinui/skin_progress.h"

#include <algorithm>
#include <charconv>

#include "skinui/layout_script.h"

namespace {

bool ToInt(std::string_view word, int& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

bool CSkinProgress::Create(plat::Window& parent, std::string_view rest, const plat::ResourceModule* module) {
    const auto words = SplitScriptWords(rest);
    int id = 0, x = 0, y = 0;
    if (words.size() < 4 || !ToInt(words[1], id) || !ToInt(words[2], x) || !ToInt(words[3], y)) return false;
    const std::string name(words[0]);
    m_rest.LoadJpegResource(name.c_str(), module);
    m_done.LoadJpegResource((name + "_").c_str(), module);
    const plat::Size size{std::max(m_rest.GetWidth(), 0), std::max(m_rest.GetHeight(), 0)};
    if (!Window::Create(parent, plat::Rect::FromSize(x, y, size.cx, size.cy), id)) return false;
    Window::SetText(name);
    return true;
}

void CSkinProgress::SetValue(int value, int maximum) {
    m_value = value;
    m_maximum = maximum;
    RedrawNow();
}

int CSkinProgress::SplitColumn(int width, int value, int maximum) {
    if (maximum <= 0 || width <= 0) return 0;
    return int(std::clamp<long long>(static_cast<long long>(width) * value / maximum, 0, width));
}

void CSkinProgress::OnPaint(plat::Canvas& canvas) {
    const plat::Rect client = ClientRect();
    const int split = SplitColumn(client.Width(), m_value, m_maximum);
    const plat::Rect done{0, 0, split, client.Height()};
    const plat::Rect rest{split + 1, 0, client.Width(), client.Height()};
    if (!done.IsEmpty()) m_done.DrawRop(canvas, done, done);
    if (!rest.IsEmpty()) m_rest.DrawRop(canvas, rest, rest);
}
