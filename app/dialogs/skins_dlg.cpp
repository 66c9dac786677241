/*
 * Lists the skin packs of each kind, lets the user step through them beside a preview, and writes
 * the result to the settings. OnViewLine sets this up: it scans the folder, notes the preview's
 * size, ticks the stored page and builds the view. After that OnButton moves the selected index in
 * m_packs, and ShowPreview gets the matching picture from Preview, which keeps what it has
 * composed. No member holds the current page; it is read from the ticked radio button.
 */
#include "app/dialogs/skins_dlg.h"

#include <cstdio>
#include <iostream>

#include "app/board/display.h"
#include "app/dialogs/skin_preview.h"
#include "skinui/registry_key.h"

namespace {

constexpr const char* kPageValue = "skindlg";

// Guards the indexing by page: 2002 gives kind 2, the last one, while 1999 or 2003 would fall
// outside m_packs.
bool IsPage(int id) {
    return id >= CSkinsDlg::kBoardPage && id <= CSkinsDlg::kVolumePage;
}

}  // namespace

CSkinsDlg::CSkinsDlg(const plat::Point* origin, plat::Window* parent, CRegistryKey* settings,
                     std::string skinFolder, const plat::ResourceModule* module)
    : CSkinDialog("skins", origin, parent, false, 1, module),
      m_settings(settings),
      m_folder(std::move(skinFolder)) {}

CSkinsDlg::~CSkinsDlg() = default;

bool CSkinsDlg::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    return true;
}

void CSkinsDlg::ScanSkins() {
    for (int k = 0; k < kSkinKinds; ++k)
        m_stored[k] = m_settings ? m_settings->GetString(SkinKindValue(k), Display::kDefaultPack)
                                 : Display::kDefaultPack;
    m_packs = ScanSkinPacks(m_folder, m_stored);
    for (int k = 0; k < kSkinKinds; ++k) {
        // Pictures of an earlier scan go first, since an index may now mean another pack; the new
        // null slots match the list one for one.
        m_previews[k].clear();
        m_previews[k].resize(m_packs[k].packs.size());
    }
}

void CSkinsDlg::OnViewLine(const char* rest) {
    int left = 0, top = 0, right = 0, bottom = 0;
    if (std::sscanf(rest, "%d %d %d %d", &left, &top, &right, &bottom) != 4) return;
    ScanSkins();
    // Preview composes at this size, so the scan and both members must be in place before it is
    // called below.
    m_previewWidth = right - left;
    m_previewHeight = bottom - top;
    int page = m_settings ? m_settings->GetInt(kPageValue, kBoardPage) : kBoardPage;
    // Any other stored value would tick a push button or look past the three kinds.
    if (!IsPage(page)) page = kBoardPage;
    SetCheck(page, 1);
    m_previewView = std::make_unique<CImgView>();
    if (CSkinImage* preview = Preview(page)) m_previewView->CopyImage(*preview);
    m_previewView->Create({left, top}, *this, kPreviewId);
}

CSkinImage* CSkinsDlg::Preview(int page) {
    if (!IsPage(page)) return nullptr;
    const int kind = page - kBoardPage;
    const SkinKindList& list = m_packs[kind];
    // Without a pack the picture is plain background whatever the kind, so one image serves each
    // kind with an empty list.
    if (list.packs.empty()) {
        if (m_nothingToShow.IsEmpty() &&
            !ComposeSkinPreview(kind, nullptr, m_previewWidth, m_previewHeight, m_nothingToShow))
            return nullptr;
        return &m_nothingToShow;
    }
    std::unique_ptr<CSkinImage>& cached = m_previews[kind][list.selected];
    if (cached) return cached.get();
    // A pack that no longer opens (removed since it was listed) shows the background alone.
    plat::ResourceModule pack;
    const bool opened = OpenListedPack(m_folder, list.packs[list.selected], pack);
    auto image = std::make_unique<CSkinImage>();
    // A failed composition leaves the slot null, so the next call tries again.
    if (!ComposeSkinPreview(kind, opened ? &pack : nullptr, m_previewWidth, m_previewHeight, *image))
        return nullptr;
    cached = std::move(image);
    return cached.get();
}

void CSkinsDlg::ShowPreview(int page) {
    if (!m_previewView) return;
    if (CSkinImage* preview = Preview(page)) m_previewView->CopyImage(*preview);
    m_previewView->RedrawNow();
}

bool CSkinsDlg::OnButton(const std::string& name, unsigned id) {
    if (name == "SKINOK") {
        Store();
        return false;
    }
    if (name == "SKINCANCEL") return false;
    const int delta = name == "UP" ? 1 : name == "DOWN" ? -1 : 0;
    int page = GetCheckedRadioId();
    bool handled = true;
    if (IsPage(int(id))) {
        // The base then switches this radio button on.
        page = int(id);
        handled = false;
    }
    if (!IsPage(page)) return handled;
    SkinKindList& list = m_packs[page - kBoardPage];
    const int n = int(list.packs.size());
    // Adding n keeps the sum from going negative: with three packs, DOWN from 0 gives (0 - 1 + 3)
    // % 3 = 2, and UP from 2 gives 6 % 3 = 0. A page button has delta 0 and leaves the selection
    // alone.
    if (n > 0) list.selected = (list.selected + delta + n) % n;
    ShowPreview(page);
    return handled;
}

bool CSkinsDlg::OnOkCommand() {
    // Enter ends the dialog with OK as the button does, and its caller loads the choices: they
    // must be the stored ones too.
    Store();
    return false;
}

void CSkinsDlg::Store() {
    if (!m_settings) return;
    const SkinChoice chosen = Chosen();
    const std::string* values[kSkinKinds] = {&chosen.board, &chosen.plain, &chosen.volume};
    const int page = GetCheckedRadioId();
    bool ok = m_settings->WriteInt(kPageValue, IsPage(page) ? page : kBoardPage);
    // The write stands before ok, so one failure does not keep the later values from being
    // written.
    for (int k = 0; k < kSkinKinds; ++k) ok = m_settings->WriteString(SkinKindValue(k), *values[k]) && ok;
    if (!ok) std::cerr << "korvendal: the skins could not be stored: " << m_settings->LastError() << "\n";
}

SkinChoice CSkinsDlg::Chosen() const {
    std::string names[kSkinKinds];
    for (int k = 0; k < kSkinKinds; ++k) {
        const SkinKindList& list = m_packs[k];
        // A kind without packs gives back its stored name, so OK does not replace that setting
        // with an empty one.
        names[k] = list.packs.empty() ? m_stored[k] : list.packs[list.selected];
    }
    return {names[0], names[1], names[2]};
}
