#pragma once
// The base of every dialog: a borderless window shaped as its face plus a black
// drop shadow, with the controls its layout script lists. Commands from the
// controls are routed by the button's script name; the dialog ends with the
// result its callers test (see dialog_routing.h). Subclasses add behaviour
// through the hooks only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/region.h"
#include "platform/res/resource_module.h"
#include "platform/wnd/dialog.h"
#include "skinui/dialog_routing.h"
#include "skinui/layout_script.h"
#include "skinui/registry_key.h"
#include "skinui/scroll_selector_base.h"
#include "skinui/skin_button.h"
#include "skinui/skin_edit.h"
#include "skinui/skin_image.h"
#include "skinui/skin_list_box.h"
#include "skinui/skin_static.h"
#include "skinui/skin_text.h"

// The window that shows the fading message box for a dialog's ShowMessage (the main window).
class CMessageTarget {
public:
    virtual ~CMessageTarget() = default;
    virtual void ShowMessage(const char* text) = 0;
};

class CSkinDialog : public plat::Dialog {
public:
    // Reads the first script line, loads the face and works out the dialog's
    // place and shape. Scripts and images come from module (null: the program's).
    // Whether the dialog runs modeless is the caller's choice (DoModal or showing
    // it); nothing here depends on it.
    CSkinDialog(const char* scriptName, const plat::Point* origin, plat::Window* parent, bool modeless,
                int shadowWidth, const plat::ResourceModule* module = nullptr);
    ~CSkinDialog() override;

    // Runs the dialog on its parent's desktop (or the one given) and returns its
    // result; -1 at once when the script is missing.
    int DoModal();
    int DoModal(plat::Desktop& desktop);
    bool CreateModeless();
    bool CreateModeless(plat::Desktop& desktop);

    // Builds the controls of a script body and then deletes the controls that
    // existed before; the face stays. Safe from inside a control's handler.
    void RunScript(const char* scriptName);

    // ---- controls, by script name or id; the first match in script order ----
    void SetEditText(const char* name, const std::string& text);
    void GetEditText(const char* name, std::string& out) const;
    bool SetCheck(int id, int state);
    int GetCheck(int id) const;
    int GetCheckedRadioId() const;
    std::string GetCheckedRadioName() const;
    // By name when one is given, else by id.
    CSkinButton* FindButton(const char* name, int id) const;
    void FillListBox(int index, const std::vector<std::string>& items);
    int GetListBoxSel(int index, std::string& out) const;
    void SetStaticText(const char* name, const std::string& text);
    // Queued before the modal run, applied when the window is initialised.
    void AddStaticText(const std::string& text) { m_queuedStatics.push_back(text); }
    void AddChecked(int id) { m_queuedChecks.push_back(id); }
    // Asks the parent (the main window) to show the text in the fading message box.
    void ShowMessage(const char* text);

    const CSkinImage& GetFace() const { return m_face; }
    const std::string& ScriptName() const { return m_scriptName; }
    bool HasTemplate() const { return m_template.has_value(); }
    // The window's place on the desktop and its shape in window coordinates.
    plat::Rect TemplateRect() const { return m_template.value_or(plat::Rect{}); }
    const plat::Region& WindowRegion() const { return m_region; }
    // Faults of the script lines read so far, by line.
    const std::vector<ScriptError>& ScriptErrors() const { return m_scriptErrors; }

    const std::vector<std::unique_ptr<CSkinButton>>& Buttons() const { return m_buttons; }
    const std::vector<std::unique_ptr<CSkinEdit>>& Edits() const { return m_edits; }
    const std::vector<std::unique_ptr<CSkinText>>& Texts() const { return m_texts; }
    const std::vector<std::unique_ptr<CSkinListBox>>& ListBoxes() const { return m_listBoxes; }
    const std::vector<std::unique_ptr<CSkinStatic>>& Statics() const { return m_statics; }
    const std::vector<std::unique_ptr<plat::Window>>& ImageViews() const { return m_imageViews; }
    const std::vector<std::unique_ptr<plat::Window>>& ProgressBars() const { return m_progressBars; }

    // Who hears of a missing script and of faulty script lines. By default a
    // missing script is shown in a message box on the parent's desktop, and a
    // faulty line goes to the standard error stream.
    using Notice = void (*)(const std::string& text);
    static void SetNotice(Notice notice);
    // The application's settings key, where scroll selectors keep their index
    // as "<script>\scroller<i>"; without one they start at 0 and nothing is kept.
    static void SetSettings(CRegistryKey* key);
    static std::string SelectorValueName(const std::string& scriptName, int index);
    const std::vector<std::unique_ptr<CScrollSelectorBase>>& ScrollSelectors() const {
        return m_scrollSelectors;
    }

protected:
    // ---- hooks ----
    // IDCANCEL arrived; true keeps the dialog open.
    virtual bool OnCancelCommand() { return false; }
    // IDOK arrived (and IDCANCEL was not swallowed); true keeps the dialog open.
    virtual bool OnOkCommand() { return false; }
    // Every command 2000 to 2100, before any built-in handling; name is the
    // sending button's script name, or "empty". True: handled.
    virtual bool OnButton(const std::string& /*name*/, unsigned /*id*/) { return false; }
    // Each `view` line at its place in the script, with everything after "view ".
    virtual void OnViewLine(const char* /*rest*/) {}

    // How the image views, progress bars and scroll selectors of a script are
    // made; a subclass may make its own. Null: the line makes no control.
    virtual std::unique_ptr<plat::Window> BuildImageView(const ImageSpec& spec);
    virtual std::unique_ptr<plat::Window> BuildProgress(const ProgressLine& line);
    virtual std::unique_ptr<CScrollSelectorBase> BuildScrollSelector(const ScrollBlock& block);

    bool OnInitDialog() override;
    bool OnCommand(const plat::Command& command) override;
    bool OnEraseBackground(plat::Canvas& dc) override;
    void OnKeyDown(const plat::InputEvent& e) override;
    void OnDestroy() override;

    const plat::ResourceModule* Module() const { return m_module; }

private:
    std::optional<std::string> LoadScript(const char* scriptName) const;
    void Build(const ScriptEntry& entry);
    bool RouteButton(CSkinButton& button, const plat::Command& command);
    bool OfferToSelectors(unsigned id);
    void Notify(const std::string& text) const;
    void NotifyMissingScript(const std::string& scriptName) const;

    std::optional<plat::Rect> m_template;  // none when the script is missing
    std::vector<std::string> m_queuedStatics;
    std::vector<int> m_queuedChecks;
    plat::Region m_region;
    int m_shadowWidth = 1;
    plat::Window* m_parentWindow = nullptr;
    plat::Point m_origin;

    std::vector<std::unique_ptr<CSkinButton>> m_buttons;
    std::vector<std::unique_ptr<CScrollSelectorBase>> m_scrollSelectors;
    std::vector<std::unique_ptr<CSkinEdit>> m_edits;
    std::vector<std::unique_ptr<CSkinText>> m_texts;
    std::vector<std::unique_ptr<plat::Window>> m_imageViews;
    std::vector<std::unique_ptr<CSkinListBox>> m_listBoxes;
    std::vector<std::unique_ptr<CSkinStatic>> m_statics;
    std::vector<std::unique_ptr<plat::Window>> m_progressBars;

    std::string m_scriptName;
    plat::Rect m_windowRect;
    CSkinImage m_face;
    const plat::ResourceModule* m_module = nullptr;
    std::vector<ScriptError> m_scriptErrors;
};
