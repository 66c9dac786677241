#include "skinui/scroll_selector.h"

#include <algorithm>
#include <charconv>

#include "skinui/layout_script.h"

namespace {

std::string_view KindOf(std::string_view item) {
    return item.substr(0, item.find(' '));
}

bool ToInt(std::string_view word, int& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

}  // namespace

CScrollSelector::~CScrollSelector() = default;

void CScrollSelector::Parse(std::string_view block, plat::Window& parent, plat::Point offset) {
    const auto lines = Lines(block);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto words = SplitScriptWords(lines[i]);
        if (words.empty()) continue;
        const std::string_view keyword = words[0];
        const std::string rest(
            lines[i].substr(std::min(lines[i].size(), lines[i].find(keyword) + keyword.size())));
        if (keyword == "but" || keyword == "jbut") {
            auto button = std::make_unique<CSkinButton>();
            const bool made = keyword == "but" ? button->CreateBut(rest, &parent, &offset)
                                               : button->CreateJbut(rest, &parent, &offset);
            if (!made) continue;
            // A "but" button is named for its role; a "jbut" one says it in its style column.
            const std::string& role = keyword == "but" ? button->GetName() : button->Style();
            const int id = button->GetId();
            if (role == "left") {
                m_leftId = id;
                m_left = std::move(button);
            } else if (role == "right") {
                m_rightId = id;
                m_right = std::move(button);
            } else if (role == "type") {
                m_typeId = id;
                m_type = std::move(button);
            } else {
                m_otherButtons.push_back(std::move(button));
            }
        } else if (keyword == "image") {
            int id = 0, x = 0, y = 0;
            if (words.size() < 4 || !ToInt(words[1], id) || !ToInt(words[2], x) || !ToInt(words[3], y))
                continue;
            auto* view = parent.MakeChild<CImgView>(id);
            if (!view->Create({x + offset.x, y + offset.y}, parent, id)) continue;
            m_views.push_back(view);
            m_pictureBases.push_back(id);
        } else if (keyword == "scrollsize") {
            int count = 0;
            if (words.size() < 2 || !ToInt(words[1], count)) continue;
            for (int n = 0; n < count && i + 1 < lines.size(); ++n) m_items.emplace_back(lines[++i]);
        }
    }
    SetIndex(0);
}

void CScrollSelector::SetItems(std::vector<std::string> items) {
    m_items = std::move(items);
    SetIndex(m_index);
}

int CScrollSelector::Find(int step, bool sameKind) const {
    const int count = Count();
    if (count == 0) return m_index;
    const std::string_view kind = KindOf(m_items[m_index]);
    for (int k = 1; k < count; ++k) {
        const int i = ((m_index + step * k) % count + count) % count;
        if ((KindOf(m_items[i]) == kind) == sameKind) return i;
    }
    return m_index;
}

bool CScrollSelector::OnCommand(int id) {
    if (id == m_rightId)
        m_index = Find(1, false);
    else if (id == m_leftId)
        m_index = Find(-1, false);
    else if (id == m_typeId)
        m_index = Find(1, true);
    else
        return false;
    ShowPictures();
    return true;
}

void CScrollSelector::SetIndex(int index) {
    m_index = m_items.empty() ? 0 : std::clamp(index, 0, Count() - 1);
    ShowPictures();
}

void CScrollSelector::ShowPictures() {
    for (std::size_t v = 0; v < m_views.size(); ++v) m_views[v]->SetImage(m_pictureBases[v] + m_index);
}

void CScrollSelector::SplitItem(std::string& kind, std::string& rest) const {
    kind.clear();
    rest.clear();
    if (m_items.empty()) return;
    const std::string& item = m_items[m_index];
    const std::size_t blank = item.find(' ');
    kind = item.substr(0, blank);
    if (blank != std::string::npos) rest = item.substr(blank + 1);
}

void CScrollSelector::ItemType(std::string& kind, int index) const {
    kind = index >= 0 && index < Count() ? std::string(KindOf(m_items[index])) : std::string();
}
