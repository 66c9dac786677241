/*
 * Runs a modal dialog in which the user picks one file to open or save. Names typed in the name
 * line and files double-clicked in the list both end in Accept, which decides whether the text is
 * a filter, a folder or a file. Open changes the folder and refills the list from m_folder and
 * m_pattern, the same two values the path box shows. PickFile resolves the start folder, runs the
 * dialog and returns the path Accept stored.
 */
#include "platform/shell/file_picker.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

#include "platform/shell/folder_listing.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/edit_widget.h"
#include "platform/wnd/list_widget.h"
#include "platform/wnd/message_box.h"
#include "platform/wnd/plain_look.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

constexpr int kLabelW = 100;

bool HasWildcard(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

// Strips spaces and tabs at both ends; text made of nothing else comes back empty, which Accept
// treats as no name.
std::string Trimmed(std::string text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && blank(text[start])) ++start;
    return text.substr(start);
}

// The files of folder that match pattern, hidden ones left out, sorted without regard to case.
std::vector<std::string> MatchingFiles(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    // A read error ends the loop and the names found so far are returned. Open has already listed
    // the same folder through ListSubfolders, which is where an unreadable folder gets reported.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Kept apart from ec, which controls the loop: an entry whose type cannot be read must not
        // end the listing. It counts as a file and stays in.
        std::error_code typeError;
        if (name.empty() || name[0] == '.' || it->is_directory(typeError)) continue;
        if (MatchesPattern(name, pattern)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    });
    return names;
}

}  // namespace

// For "Boards|*.a;*.b||" the text after the first bar is "*.a;*.b||", the next bar cuts it to
// "*.a;*.b" and the semicolon to "*.a". A missing separator gives npos, so substr keeps the whole
// rest.
std::string FirstFilterPattern(std::string_view filter) {
    const std::size_t bar = filter.find('|');
    if (bar == std::string_view::npos) return "*";
    const std::string_view rest = filter.substr(bar + 1);
    std::string pattern(rest.substr(0, rest.find('|')));
    // "*.a;*.b" lists several; the first is the one shown.
    pattern = pattern.substr(0, pattern.find(';'));
    return pattern.empty() ? "*" : pattern;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // The copies give fnmatch the terminated strings it needs. Without FNM_PERIOD a "*" also
    // matches a leading dot, so MatchingFiles has to leave out hidden files itself.
    return ::fnmatch(std::string(pattern).c_str(), std::string(name).c_str(), FNM_CASEFOLD) == 0;
}

std::string ChosenPath(const std::string& folder, const std::string& name, bool save,
                       const std::string& defaultExtension) {
    std::string path = !name.empty() && name[0] == '/' ? name : ChildFolder(folder, name);
    if (save && !defaultExtension.empty()) {
        // The dot is looked for in the last part alone, so a dotted folder does not count: with
        // "kvd" as default, "/home/a.b/game" becomes "/home/a.b/game.kvd", while "game.txt" stays
        // as it is.
        const std::size_t slash = path.find_last_of('/');
        const std::string leaf = slash == std::string::npos ? path : path.substr(slash + 1);
        if (leaf.find('.') == std::string::npos) path += "." + defaultExtension;
    }
    return path;
}

// The entries: tells the picker when one is opened by a double click.
class FileList final : public ListWidget {
public:
    explicit FileList(FilePicker& picker) : m_picker(picker) {
        SetTabStop(true);
        SetWantsDoubleClicks(true);
    }

protected:
    void OnMouseDown(const InputEvent& e) override {
        // The base class handles the event first, so that the selection read afterwards is the new
        // one.
        ListWidget::OnMouseDown(e);
        NameFromSelection();
    }
    void OnKeyDown(const InputEvent& e) override {
        ListWidget::OnKeyDown(e);
        NameFromSelection();
    }
    void OnDoubleClick(const InputEvent& e) override {
        const int index = ItemAt(e.pos);
        if (index >= 0) m_picker.OpenEntry(index);
    }

private:
    // A highlighted file goes to the name line, as the file it would choose.
    void NameFromSelection() {
        const int sel = GetCurSel();
        if (sel < 0) return;
        const std::string text = GetText(sel);
        // Folders and the way up leave the name line alone, so a name typed for saving survives
        // browsing through folders.
        if (text != FilePicker::kUp && text.back() != '/') m_picker.SetName(text);
    }
    FilePicker& m_picker;
};

FilePicker::FilePicker(std::string title, std::string startFolder, FilePickerOptions options)
    : PickerDialog(std::move(title), std::move(startFolder)), m_options(std::move(options)) {
    // Reads m_options, not the parameter, which has been moved from by now. A wildcard in the
    // initial name takes precedence over the filter.
    m_pattern =
        HasWildcard(m_options.initialName) ? m_options.initialName : FirstFilterPattern(m_options.filter);
}

Rect FilePicker::Placement(Size screen) {
    return CentredRect(screen, 440, 360);
}

// The layout is stacked upwards from the buttons: this line, then the name line, then the list. A
// change of height here moves everything above it.
Rect FilePicker::ErrorRect() const {
    const int bottom = ButtonsTop();
    return {kPickerPad, bottom - m_lineHeight, ClientRect().right - kPickerPad, bottom};
}

Rect FilePicker::NameRect() const {
    const int bottom = ErrorRect().top - kPickerGap;
    return {kPickerPad + kLabelW, bottom - m_lineHeight - 6, ClientRect().right - kPickerPad, bottom};
}

bool FilePicker::OnInitDialog() {
    // Has to come before the list is created, since NameRect and ErrorRect are computed from
    // m_lineHeight.
    MeasureLines();
    CreateList(MakeChild<FileList>(*this), NameRect().top - kPickerGap);
    m_name = MakeChild<EditWidget>();
    m_name->SetTabStop(true);
    const Rect nameRect = NameRect();
    // Two pixels smaller on each side than NameRect, which leaves room for the bevel that OnPaint
    // draws around the field.
    m_name->Create(*this, {nameRect.left + 2, nameRect.top + 2, nameRect.right - 2, nameRect.bottom - 2});
    m_name->SetText(m_options.initialName);

    CreateButtons(m_options.save ? "Save" : "Open");
    // A folder that cannot be read gives way to the nearest one above it that can.
    std::string folder = m_folder;
    // "/a/b" gives way to "/a" and then "/". ParentFolder returns the root for the root, which
    // ends the loop when even that cannot be read.
    while (!Open(folder)) {
        const std::string parent = ParentFolder(folder);
        if (parent == folder) break;
        folder = parent;
    }
    // The name line has the focus: typing a name is what a file dialog is for.
    m_name->SetFocus();
    m_name->SelectAll();
    return false;
}

bool FilePicker::Open(const std::string& folder) {
    // The listing is read before any state changes, so a failed Open keeps the current folder and
    // list and adds just the error line.
    FolderListing listing = ListSubfolders(folder);
    if (!listing.Ok()) {
        SetError("Cannot open " + folder + ": " + listing.error);
        return false;
    }
    m_folder = folder;
    SetError({});
    if (m_list) {
        m_list->ResetContent();
        if (ParentFolder(folder) != folder) m_list->AddString(kUp);
        // The added "/" is what tells a folder from a file in FileList and OpenEntry; a file name
        // cannot contain one.
        for (std::string& name : listing.names) m_list->AddString(name + "/");
        for (std::string& name : MatchingFiles(folder, m_pattern)) m_list->AddString(std::move(name));
    }
    Invalidate();
    return true;
}

// For a folder, true means that it was opened; for a file, that it was chosen and the dialog is
// ending.
bool FilePicker::OpenEntry(int index) {
    if (!m_list || index < 0 || index >= m_list->Count()) return false;
    const std::string text = m_list->GetText(index);
    if (text == kUp) return Open(ParentFolder(m_folder));
    if (text.back() == '/') return Open(ChildFolder(m_folder, text.substr(0, text.size() - 1)));
    // Accept reads the name line, so the name must be set there first. A double click thus gets
    // the same checks as a typed name.
    SetName(text);
    return Accept();
}

std::string FilePicker::Name() const {
    // Until OnInitDialog has made the edit field, the initial name stands in for it.
    return m_name ? m_name->Text() : m_options.initialName;
}

void FilePicker::SetName(const std::string& name) {
    if (m_name) m_name->SetText(name);
}

void FilePicker::SetError(std::string error) {
    m_error = std::move(error);
    if (IsLive()) Invalidate(ErrorRect());
}

// The order of the tests matters: wildcard, then folder, then file. Each branch that returns false
// leaves the dialog open for another try.
bool FilePicker::Accept() {
    const std::string name = Trimmed(Name());
    if (name.empty()) return false;
    if (HasWildcard(name)) {
        m_pattern = name;
        Open(m_folder);
        return false;
    }
    const std::string typed = !name.empty() && name[0] == '/' ? name : ChildFolder(m_folder, name);
    std::error_code ec;
    // Tested before the default extension is added, so saving under the name of an existing folder
    // "games" opens that folder and does not choose "games.kvd".
    if (fs::is_directory(typed, ec)) {
        if (Open(typed)) SetName(m_pattern);
        return false;
    }
    const std::string path = ChosenPath(m_folder, name, m_options.save, m_options.defaultExtension);
    // Checks the final path, extension included, so the replace question concerns the file that
    // would really be overwritten.
    const bool exists = fs::exists(path, ec);
    if (!m_options.save && !exists) {
        SetError("File not found: " + name);
        return false;
    }
    if (m_options.save && exists) {
        // A question set by SetReplaceQuestion takes the place of the message box. With neither
        // that nor a desktop to show the box on, the answer is no.
        const bool replace =
            m_askReplace
                ? m_askReplace(path)
                : GetDesktop() &&
                      ShowMessageBox(*GetDesktop(), path + " already exists.\nDo you want to replace it?",
                                     m_title, MessageBoxButtons::YesNo) == kIdYes;
        if (!replace) return false;
    }
    m_chosen = path;
    EndDialog(kIdOk);
    return true;
}

void FilePicker::OnOK() {
    Accept();
}

void FilePicker::OnPaint(Canvas& c) {
    const Rect text = DrawPathBox(c);
    const int flags = kTextLeft | kTextVCenter | kTextSingleLine;
    c.DrawText(m_folder + "  (" + m_pattern + ")", text, flags);
    DrawListFrame(c);
    const Rect name = NameRect();
    c.DrawText("File name:", {kPickerPad, name.top, name.left - 4, name.bottom}, flags);
    c.FillRect(name, Rgb(255, 255, 255));
    plain::Bevel(c, name, true);
    // Drawn last, so the error colour does not carry over to the other text.
    if (!m_error.empty()) {
        c.SetTextColor(kPickerErrorInk);
        c.DrawText(m_error, ErrorRect(), flags);
    }
}

std::optional<std::string> PickFile(Desktop& desktop, std::string_view title, std::string_view startFolder,
                                    const FilePickerOptions& options, const std::string& base) {
    FilePicker picker{std::string(title), StartFolder(startFolder, base), options};
    if (picker.DoModal(desktop, FilePicker::Placement(desktop.ScreenSize())) != kIdOk) return std::nullopt;
    return picker.Chosen();
}

}  // namespace plat
