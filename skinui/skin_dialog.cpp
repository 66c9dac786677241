#include "skinui/skin_dialog.h"

#include <cstdio>

#include "platform/res/program_module.h"
#include "platform/wnd/desktop.h"
#include "platform/wnd/message_box.h"
#include "skinui/img_view.h"
#include "skinui/scroll_selector.h"
#include "skinui/skin_progress.h"

namespace {

void PrintNotice(const std::string& text) {
    std::fprintf(stderr, "korvendal: %s\n", text.c_str());
}

CSkinDialog::Notice g_notice = nullptr;
CRegistryKey* g_settings = nullptr;

// Frees the controls once none of their handlers runs: a page switch deletes the
// very button whose click is being handled.
template <class T>
void DeleteFirst(std::vector<std::unique_ptr<T>>& list, std::size_t count) {
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        std::unique_ptr<T>& control = list[i];
        if (!control) continue;
        if (plat::Desktop* desktop = control->GetDesktop(); desktop && control->IsLive()) {
            desktop->DeleteLater(std::move(control));
        } else {
            control.reset();
        }
    }
    list.erase(list.begin(), list.begin() + std::ptrdiff_t(std::min(count, list.size())));
}

}  // namespace

void CSkinDialog::SetNotice(Notice notice) {
    g_notice = notice;
}
void CSkinDialog::SetSettings(CRegistryKey* key) {
    g_settings = key;
}

std::string CSkinDialog::SelectorValueName(const std::string& scriptName, int index) {
    return scriptName + "\\scroller" + std::to_string(index);
}

void CSkinDialog::Notify(const std::string& text) const {
    if (g_notice) return g_notice(text);
    PrintNotice(text);
}

void CSkinDialog::NotifyMissingScript(const std::string& scriptName) const {
    const std::string text = "Cant find resourse " + scriptName + ",type TXT";
    if (g_notice) return g_notice(text);
    plat::Desktop* desktop = m_parentWindow ? m_parentWindow->GetDesktop() : nullptr;
    if (!desktop) return PrintNotice(text);
    plat::ShowMessageBox(*desktop, text, "");
}

CSkinDialog::CSkinDialog(const char* scriptName, const plat::Point* origin, plat::Window* parent,
                         bool /*modeless*/, int shadowWidth, const plat::ResourceModule* module)
    : m_shadowWidth(shadowWidth < 0 ? 0 : shadowWidth),
      m_parentWindow(parent),
      m_origin(origin ? *origin : plat::Point{}),
      m_scriptName(scriptName ? scriptName : ""),
      m_module(module) {
    std::optional<std::string> text = LoadScript(m_scriptName.c_str());
    if (!text) {
        NotifyMissingScript(m_scriptName);
        return;
    }
    const std::size_t firstLineEnd = text->find('\n');
    LayoutScript header = ReadLayoutScript(std::string_view(*text).substr(0, firstLineEnd));
    for (const ScriptError& e : header.errors) {
        Notify("script " + m_scriptName + " line " + std::to_string(e.line) + ": " + e.message);
        m_scriptErrors.push_back(e);
    }
    // A missing face is reported by the image; the dialog is then a bare shadow, never a negative size.
    if (!header.face.empty()) m_face.LoadJpegResource(header.face.c_str(), m_module);
    const int w = m_face.IsEmpty() ? 0 : m_face.GetWidth();
    const int h = m_face.IsEmpty() ? 0 : m_face.GetHeight();
    const int s = m_shadowWidth;
    m_template = plat::Rect::FromSize(m_origin.x + header.x, m_origin.y + header.y, w + s, h + s);
    const plat::Point outline[] = {{0, 0},         {w, 0},     {w, s}, {w + s, s},
                                   {w + s, h + s}, {s, h + s}, {s, h}, {0, h}};
    m_region = plat::Region::FromPolygon(outline, plat::FillMode::Winding);
}

CSkinDialog::~CSkinDialog() {
    // The controls go before the dialog's own window.
    if (IsLive()) Destroy();
}

std::optional<std::string> CSkinDialog::LoadScript(const char* scriptName) const {
    const plat::ResourceModule& from = m_module ? *m_module : plat::ProgramModule();
    auto bytes = from.Find("txt", scriptName ? scriptName : "");
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// ---- running ------------------------------------------------------------------------

int CSkinDialog::DoModal() {
    plat::Desktop* desktop = m_parentWindow ? m_parentWindow->GetDesktop() : nullptr;
    return desktop ? DoModal(*desktop) : kResultNoScript;
}

int CSkinDialog::DoModal(plat::Desktop& desktop) {
    if (!m_template) return kResultNoScript;
    return plat::Dialog::DoModal(desktop, *m_template);
}

bool CSkinDialog::CreateModeless() {
    plat::Desktop* desktop = m_parentWindow ? m_parentWindow->GetDesktop() : nullptr;
    return desktop && CreateModeless(*desktop);
}

bool CSkinDialog::CreateModeless(plat::Desktop& desktop) {
    return m_template && plat::Dialog::CreateModeless(desktop, *m_template);
}

bool CSkinDialog::OnInitDialog() {
    SetShape(m_region);
    m_windowRect = *m_template;
    SetRect(m_windowRect);
    RunScript(m_scriptName.c_str());
    for (std::size_t i = 0; i < m_queuedStatics.size() && i < m_statics.size(); ++i)
        m_statics[i]->SetText(m_queuedStatics[i]);
    for (std::size_t i = 0; i < m_scrollSelectors.size(); ++i) {
        const int index = g_settings ? g_settings->GetInt(SelectorValueName(m_scriptName, int(i)), 0) : 0;
        m_scrollSelectors[i]->SetIndex(index);
    }
    for (int id : m_queuedChecks) SetCheck(id, 1);
    // The first edit takes the focus; without one the dialog keeps it.
    return true;
}

void CSkinDialog::RunScript(const char* scriptName) {
    const std::size_t counts[8] = {m_buttons.size(), m_scrollSelectors.size(), m_texts.size(),
                                   m_edits.size(),   m_imageViews.size(),      m_listBoxes.size(),
                                   m_statics.size(), m_progressBars.size()};
    std::optional<std::string> text = LoadScript(scriptName);
    if (!text) {
        NotifyMissingScript(scriptName ? scriptName : "");
    } else {
        LayoutScript script = ReadLayoutScript(*text);
        // The header's faults were reported when the dialog was made.
        for (const ScriptError& e : script.errors) {
            if (e.line == 1) continue;
            Notify("script " + std::string(scriptName) + " line " + std::to_string(e.line) + ": " +
                   e.message);
            m_scriptErrors.push_back(e);
        }
        for (const ScriptEntry& entry : script.entries) Build(entry);
    }
    DeleteFirst(m_buttons, counts[0]);
    DeleteFirst(m_scrollSelectors, counts[1]);
    DeleteFirst(m_texts, counts[2]);
    DeleteFirst(m_edits, counts[3]);
    DeleteFirst(m_imageViews, counts[4]);
    DeleteFirst(m_listBoxes, counts[5]);
    DeleteFirst(m_statics, counts[6]);
    DeleteFirst(m_progressBars, counts[7]);
}

void CSkinDialog::Build(const ScriptEntry& entry) {
    const plat::Point noOffset{0, 0};
    auto failed = [&](const char* what) {
        Notify("script " + m_scriptName + " line " + std::to_string(entry.line) + ": the " + what +
               " could not be made");
    };
    if (auto* b = std::get_if<ButtonSpec>(&entry.control)) {
        auto button = std::make_unique<CSkinButton>();
        if (button->CreateFromSpec(*b, this, &noOffset, m_module))
            m_buttons.push_back(std::move(button));
        else
            failed("button");
    } else if (auto* e = std::get_if<EditSpec>(&entry.control)) {
        auto edit = std::make_unique<CSkinEdit>();
        if (edit->CreateFromSpec(this, *e))
            m_edits.push_back(std::move(edit));
        else
            failed("edit");
    } else if (auto* s = std::get_if<StaticSpec>(&entry.control)) {
        auto label = std::make_unique<CSkinStatic>(&m_face);
        label->Create(s->name.c_str(), this, s->rect, &noOffset, 100, s->colour);
        m_statics.push_back(std::move(label));
    } else if (auto* t = std::get_if<TextSpec>(&entry.control)) {
        auto text = std::make_unique<CSkinText>();
        if (text->CreateFromSpec(this, *t, m_module))
            m_texts.push_back(std::move(text));
        else
            failed("text");
    } else if (auto* l = std::get_if<ListBoxSpec>(&entry.control)) {
        auto list = std::make_unique<CSkinListBox>();
        if (list->CreateFromSpec(*l, this, &m_face, m_module))
            m_listBoxes.push_back(std::move(list));
        else
            failed("list box");
    } else if (auto* v = std::get_if<ViewLine>(&entry.control)) {
        OnViewLine(v->rest.c_str());
    } else if (auto* im = std::get_if<ImageSpec>(&entry.control)) {
        if (auto view = BuildImageView(*im)) m_imageViews.push_back(std::move(view));
    } else if (auto* p = std::get_if<ProgressLine>(&entry.control)) {
        if (auto bar = BuildProgress(*p)) m_progressBars.push_back(std::move(bar));
    } else if (auto* sc = std::get_if<ScrollBlock>(&entry.control)) {
        if (auto selector = BuildScrollSelector(*sc)) m_scrollSelectors.push_back(std::move(selector));
    }
}

std::unique_ptr<plat::Window> CSkinDialog::BuildImageView(const ImageSpec& spec) {
    // Listed even when its image is missing (the image reports that): it then shows nothing.
    CSkinImage image;
    image.LoadJpegResource(spec.name.c_str(), m_module);
    auto view = std::make_unique<CImgView>();
    view->CopyImage(image);
    view->Create({spec.x, spec.y}, *this, 100);
    return view;
}

std::unique_ptr<plat::Window> CSkinDialog::BuildProgress(const ProgressLine& line) {
    auto bar = std::make_unique<CSkinProgress>();
    if (!bar->Create(*this, line.rest, m_module)) return nullptr;
    return bar;
}

std::unique_ptr<CScrollSelectorBase> CSkinDialog::BuildScrollSelector(const ScrollBlock& block) {
    auto selector = std::make_unique<CScrollSelector>();
    selector->Parse(block.body, *this, {0, 0});
    return selector;
}

// ---- commands -----------------------------------------------------------------------

bool CSkinDialog::OnCommand(const plat::Command& command) {
    CSkinButton* sender = nullptr;
    for (const auto& b : m_buttons)
        if (b.get() == command.sender) sender = b.get();
    switch (ClassifyCommand(command.id, command.code, sender != nullptr)) {
        case CommandPath::CancelHook:
            return OnCancelCommand() || plat::Dialog::OnCommand(command);
        case CommandPath::OkHook:
            return OnOkCommand() || plat::Dialog::OnCommand(command);
        case CommandPath::Framework:
            return plat::Dialog::OnCommand(command);
        case CommandPath::NotAButton:
            // A selector's own navigation buttons are not the dialog's: after the
            // hook has seen their command, it is offered to the selectors, which
            // would otherwise never hear of their buttons.
            if (!OnButton("empty", unsigned(command.id)) && command.sender)
                OfferToSelectors(unsigned(command.id));
            return true;
        case CommandPath::Button:
            return RouteButton(*sender, command);
    }
    return false;
}

bool CSkinDialog::RouteButton(CSkinButton& button, const plat::Command& command) {
    // Copy what the rules read: the hook may replace every control, this one included.
    const std::string name = button.GetName();
    const std::string style = button.Style();
    if (OnButton(name, unsigned(command.id))) return true;
    bool stillListed = false;
    for (const auto& b : m_buttons)
        if (b.get() == &button) stillListed = true;
    if (!stillListed) return true;

    const ClickOutcome outcome =
        RouteButtonClick({name, command.id, button.m_state, style, button.IsDisabledLook()});
    switch (outcome.action) {
        case ClickAction::EndDialog:
            EndDialog(outcome.result);
            break;
        case ClickAction::OfferToSelectors:
            if (!OfferToSelectors(unsigned(command.id))) EndDialog(outcome.result);
            break;
        case ClickAction::SwitchRadioOn:
            button.m_state = 1;
            button.RedrawNow();
            // Every radio button of a dialog belongs to one set.
            for (const auto& other : m_buttons)
                if (other.get() != &button) other->ClearRadio();
            break;
        case ClickAction::ToggleCheck:
            button.m_state = 1 - button.m_state;
            button.RedrawNow();
            break;
        case ClickAction::Nothing:
            break;
    }
    return true;
}

bool CSkinDialog::OfferToSelectors(unsigned id) {
    for (const auto& selector : m_scrollSelectors)
        if (selector->OnSelectorCommand(id)) return true;
    return false;
}

// ---- painting and keys --------------------------------------------------------------

bool CSkinDialog::OnEraseBackground(plat::Canvas& dc) {
    const int w = m_face.IsEmpty() ? 0 : m_face.GetWidth();
    const int h = m_face.IsEmpty() ? 0 : m_face.GetHeight();
    const int s = m_shadowWidth;
    m_face.DrawAll(dc);
    dc.FillRect(plat::Rect::FromSize(w, s, s, h), plat::Rgb(0, 0, 0));
    dc.FillRect(plat::Rect::FromSize(s, h, w, s), plat::Rgb(0, 0, 0));
    return true;
}

void CSkinDialog::OnKeyDown(const plat::InputEvent& e) {
    // Only reached when no dialog manager took Escape first, which ours always does.
    if (e.key == plat::key::Escape) EndDialog(0);
}

void CSkinDialog::OnDestroy() {
    if (!g_settings) return;
    for (std::size_t i = 0; i < m_scrollSelectors.size(); ++i) {
        const std::string name = SelectorValueName(m_scriptName, int(i));
        if (!g_settings->WriteInt(name, m_scrollSelectors[i]->GetIndex()))
            Notify("settings: " + name + " could not be written: " + g_settings->LastError());
    }
}

// ---- access to the controls ---------------------------------------------------------

void CSkinDialog::SetEditText(const char* name, const std::string& text) {
    for (const auto& e : m_edits)
        if (e->GetName() == name) return e->SetText(text);
}

void CSkinDialog::GetEditText(const char* name, std::string& out) const {
    for (const auto& e : m_edits)
        if (e->GetName() == name) {
            out = e->Text();
            return;
        }
}

bool CSkinDialog::SetCheck(int id, int state) {
    CSkinButton* button = FindButton(nullptr, id);
    if (!button) return false;
    button->m_state = state;
    return true;
}

int CSkinDialog::GetCheck(int id) const {
    CSkinButton* button = FindButton(nullptr, id);
    return button ? button->m_state : -1;
}

int CSkinDialog::GetCheckedRadioId() const {
    for (const auto& b : m_buttons)
        if (b->m_state == 1) return b->GetId();
    return int(m_buttons.size());
}

std::string CSkinDialog::GetCheckedRadioName() const {
    for (const auto& b : m_buttons)
        if (b->m_state == 1) return b->GetName();
    return {};
}

CSkinButton* CSkinDialog::FindButton(const char* name, int id) const {
    for (const auto& b : m_buttons)
        if (name ? b->GetName() == name : b->GetId() == id) return b.get();
    return nullptr;
}

void CSkinDialog::FillListBox(int index, const std::vector<std::string>& items) {
    if (index < 0 || index >= int(m_listBoxes.size())) return;
    CSkinListBox& list = *m_listBoxes[std::size_t(index)];
    list.ResetContent();
    for (const std::string& item : items) list.AddString(item);
}

int CSkinDialog::GetListBoxSel(int index, std::string& out) const {
    if (index < 0 || index >= int(m_listBoxes.size())) return -1;
    const CSkinListBox& list = *m_listBoxes[std::size_t(index)];
    const int sel = list.GetCurSel();
    if (sel >= 0) out = list.GetText(sel);
    return sel;
}

void CSkinDialog::SetStaticText(const char* name, const std::string& text) {
    for (const auto& s : m_statics)
        if (s->GetName() == name) return s->SetText(text);
}

void CSkinDialog::ShowMessage(const char* text) {
    if (auto* target = dynamic_cast<CMessageTarget*>(m_parentWindow)) target->ShowMessage(text);
}
