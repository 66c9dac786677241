#include "platform/shell/folder_picker.h"

#include <algorithm>
#include <vector>

#include "platform/shell/folder_listing.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/list_widget.h"

namespace plat {

namespace {

constexpr Pixel kFolderBody = Rgb(222, 184, 92);
constexpr Pixel kFolderEdge = Rgb(150, 110, 30);

// text when it fits in width; else as much of its end (keepEnd) or its start
// as fits beside "...". The end of a path says most about where it leads.
std::string Elide(const Font* font, const std::string& text, int width, bool keepEnd) {
    if (!font || font->TextExtent(text).cx <= width) return text;
    std::vector<std::size_t> cuts;  // where characters start, after the first
    for (std::size_t i = 1; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) cuts.push_back(i);
    // Candidate k drops more than candidate k - 1, so it is never wider: find the first that fits.
    const auto candidate = [&](std::size_t k) {
        return keepEnd ? "..." + text.substr(cuts[k]) : text.substr(0, cuts[cuts.size() - 1 - k]) + "...";
    };
    std::size_t lo = 0, hi = cuts.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (font->TextExtent(candidate(mid)).cx <= width) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo < cuts.size() ? candidate(lo) : std::string("...");
}

}  // namespace

// The list of sub-folders: tells the picker whenever the user may have moved
// the highlight, and opens an entry on a double click.
class FolderList final : public ListWidget {
public:
    explicit FolderList(FolderPicker& picker) : m_picker(picker) {
        SetTabStop(true);
        SetWantsDoubleClicks(true);
    }

protected:
    int MeasureItem() override { return ListWidget::MeasureItem() + 2; }

    void DrawItem(Canvas& c, const DrawItemInfo& info) override {
        c.FillRect(info.rect, info.selected ? Rgb(0, 0, 128) : Rgb(255, 255, 255));
        if (info.item >= 0) {
            // A small folder: a tab on a body, so the entries read as folders.
            const int h = info.rect.Height();
            const int x = info.rect.left + 4, y = info.rect.top + (h - 10) / 2;
            c.FillRect(Rect::FromSize(x, y, 6, 2), kFolderEdge);
            c.FillRect(Rect::FromSize(x, y + 2, 14, 9), kFolderEdge);
            c.FillRect(Rect::FromSize(x + 1, y + 3, 12, 7), kFolderBody);
            c.SetBkMode(BkMode::Transparent);
            c.SetTextColor(info.selected ? Rgb(255, 255, 255) : Rgb(0, 0, 0));
            c.DrawText(GetText(info.item), {x + 20, info.rect.top, info.rect.right - 2, info.rect.bottom},
                       kTextLeft | kTextVCenter | kTextSingleLine);
        }
        if (info.focused) c.DrawFocusRect(info.rect);
    }

    void OnMouseDown(const InputEvent& e) override {
        ListWidget::OnMouseDown(e);
        m_picker.SelectionChanged();
    }
    void OnMouseMove(const InputEvent& e) override {
        ListWidget::OnMouseMove(e);
        if (HasCapture()) m_picker.SelectionChanged();  // a drag moves the highlight
    }
    void OnKeyDown(const InputEvent& e) override {
        if (e.key == key::PageUp || e.key == key::PageDown) {
            const int step = std::max(1, VisibleCount() - 1);
            const int from = std::max(0, GetCurSel());
            SetCurSel(std::clamp(from + (e.key == key::PageUp ? -step : step), 0, Count() - 1));
        } else {
            ListWidget::OnKeyDown(e);
        }
        m_picker.SelectionChanged();
    }
    void OnDoubleClick(const InputEvent& e) override {
        const int index = ItemAt(e.pos);
        if (index >= 0) m_picker.OpenEntry(index);
    }

private:
    FolderPicker& m_picker;
};

FolderPicker::FolderPicker(std::string title, std::string startFolder)
    : PickerDialog(std::move(title), std::move(startFolder)) {}

Rect FolderPicker::Placement(Size screen) {
    return CentredRect(screen, 420, 340);
}

Rect FolderPicker::ErrorRect() const {
    const int bottom = ButtonsTop();
    return {kPickerPad, bottom - 2 * m_lineHeight, ClientRect().right - kPickerPad, bottom};
}

bool FolderPicker::OnInitDialog() {
    MeasureLines();
    CreateList(MakeChild<FolderList>(*this), ErrorRect().top - 3);
    CreateButtons("OK");

    // Open where asked; a folder that cannot be read gives way to the nearest
    // one above it that can, and the line says why.
    std::string folder = m_folder;
    std::string firstError;
    std::size_t firstSplit = 0;
    while (!Open(folder)) {
        if (firstError.empty()) {
            firstError = m_error;
            firstSplit = m_errorSplit;
        }
        const std::string parent = ParentFolder(folder);
        if (parent == folder) break;
        folder = parent;
    }
    if (!firstError.empty()) {
        m_error = firstError;
        m_errorSplit = firstSplit;
    }
    return true;
}

bool FolderPicker::Open(const std::string& folder) {
    FolderListing listing = ListSubfolders(folder);
    if (!listing.Ok()) {
        const std::size_t slash = folder.find_last_of('/');
        const std::string name =
            slash == std::string::npos || slash + 1 == folder.size() ? folder : folder.substr(slash + 1);
        m_error = "Cannot open " + name + ":";
        m_errorSplit = m_error.size();
        m_error += " " + listing.error;
        Invalidate(ErrorRect());
        return false;
    }
    m_folder = folder;
    m_error.clear();
    if (m_list) {
        m_list->ResetContent();
        if (ParentFolder(folder) != folder) m_list->AddString(kUp);
        for (std::string& name : listing.names) m_list->AddString(std::move(name));
    }
    Invalidate();
    return true;
}

bool FolderPicker::OpenEntry(int index) {
    if (!m_list || index < 0 || index >= m_list->Count()) return false;
    const std::string name = m_list->GetText(index);
    if (Open(name == kUp ? ParentFolder(m_folder) : ChildFolder(m_folder, name))) return true;
    // OK must not hand back the folder that just failed.
    m_list->SetCurSel(-1);
    SelectionChanged();
    return false;
}

std::string FolderPicker::Highlighted() const {
    const int sel = m_list ? m_list->GetCurSel() : -1;
    if (sel < 0 || m_list->GetText(sel) == kUp) return m_folder;
    return ChildFolder(m_folder, m_list->GetText(sel));
}

void FolderPicker::SelectionChanged() {
    Invalidate(PathRect());
}

void FolderPicker::OnOK() {
    m_chosen = WithTrailingSeparator(Highlighted());
    EndDialog(kIdOk);
}

void FolderPicker::OnPaint(Canvas& c) {
    const Rect text = DrawPathBox(c);
    c.DrawText(Elide(c.CurrentFont().get(), Highlighted(), text.Width(), true), text,
               kTextLeft | kTextVCenter | kTextSingleLine);
    DrawListFrame(c);
    if (!m_error.empty()) {
        // What failed on one line, why on the next.
        const Rect er = ErrorRect();
        const Font* font = c.CurrentFont().get();
        const std::string lines[] = {m_error.substr(0, m_errorSplit), m_error.substr(m_errorSplit + 1)};
        c.SetTextColor(kPickerErrorInk);
        for (int i = 0; i < 2; ++i) {
            const Rect line{er.left, er.top + i * m_lineHeight, er.right, er.top + (i + 1) * m_lineHeight};
            c.DrawText(Elide(font, lines[i], line.Width(), false), line,
                       kTextLeft | kTextVCenter | kTextSingleLine);
        }
    }
}

std::optional<std::string> PickFolder(Desktop& desktop, std::string_view title, std::string_view startFolder,
                                      const std::string& base) {
    FolderPicker picker{std::string(title), StartFolder(startFolder, base)};
    if (picker.DoModal(desktop, FolderPicker::Placement(desktop.ScreenSize())) != kIdOk) return std::nullopt;
    return picker.Chosen();
}

}  // namespace plat
