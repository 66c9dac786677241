#pragma once
// The file picker: a plain modal window with a title, the folder shown, its sub-folders ("..",
// first, goes up; each ends in "/") and the files that match the filter, a name line and OK and
// Cancel. A double click or Enter on a folder opens it; on a file it chooses it. OK takes the
// name typed (relative to the folder shown, or absolute): a name with a wildcard becomes the
// filter, a folder opens, and a file is chosen - when saving, with the default extension added
// to a name that has none and after asking before an existing file is replaced; when opening,
// only a file that exists. Nothing else about the name is changed or refused.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/shell/picker_dialog.h"

namespace plat {

class EditWidget;

struct FilePickerOptions {
    bool save = false;
    // "Description (*.a)|*.a||": the first pattern filters the list ("*" when there is none).
    std::string filter;
    std::string initialName;       // the name line at the start; a pattern there is the filter
    std::string defaultExtension;  // without the dot; added on saving to a name without one
};

// Chosen() after OK: the chosen file's path.
class FilePicker final : public PickerDialog {
public:
    FilePicker(std::string title, std::string startFolder, FilePickerOptions options);

    const std::string& Pattern() const { return m_pattern; }
    std::string Name() const;
    void SetName(const std::string& name);

    bool Open(const std::string& folder) override;
    bool OpenEntry(int index) override;
    // What OK does with the name line; true when a file was chosen and the picker ends.
    bool Accept();
    // Asks whether the file may be replaced; by default a Yes/No message box.
    void SetReplaceQuestion(std::function<bool(const std::string& path)> ask) {
        m_askReplace = std::move(ask);
    }

    static Rect Placement(Size screen);

protected:
    bool OnInitDialog() override;
    void OnPaint(Canvas& canvas) override;
    void OnOK() override;

private:
    Rect NameRect() const;
    Rect ErrorRect() const;
    void SetError(std::string error);

    std::string m_pattern;
    FilePickerOptions m_options;
    std::function<bool(const std::string&)> m_askReplace;
    EditWidget* m_name = nullptr;
};

// The first pattern of a filter ("Board file (*.kvd)|*.kvd||" gives "*.kvd"); "*" for none.
std::string FirstFilterPattern(std::string_view filter);
// A file name matched against a pattern with * and ?, without regard to letter case.
bool MatchesPattern(std::string_view name, std::string_view pattern);
// The path OK chooses for a name typed in folder: absolute names stand as they are; on saving, a
// name without an extension gets the default one.
std::string ChosenPath(const std::string& folder, const std::string& name, bool save,
                       const std::string& defaultExtension);

// Runs the picker on desktop, opening at startFolder (resolved as the folder picker resolves
// it, against base), and returns the chosen path, or nothing when it was cancelled.
std::optional<std::string> PickFile(Desktop& desktop, std::string_view title, std::string_view startFolder,
                                    const FilePickerOptions& options, const std::string& base = ".");

}  // namespace plat
