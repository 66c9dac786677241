#pragma once
// The skins dialog: the packs of the folder "skin" by kind (board, flat pieces, perspective
// pieces), one kind per page, stepped through with two arrows, with a preview of the selected
// pack. OK (or Enter) stores the page and the three choices; Cancel and Escape store nothing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/board/skin_scan.h"
#include "app/game/chess_services.h"
#include "skinui/img_view.h"
#include "skinui/skin_dialog.h"

class CRegistryKey;

class CSkinsDlg : public CSkinDialog {
public:
    // Radio buttons; a page id minus kBoardPage is its kind.
    static constexpr int kBoardPage = 2000;
    static constexpr int kPlainPage = 2001;
    static constexpr int kVolumePage = 2002;
    static constexpr int kPreviewId = 100;

    // A modal dialog of the script "skins" at origin (the main window's face origin). Packs are
    // listed from skinFolder; the page and the choices are read from and stored in settings
    // (null: the defaults, nothing stored). Scripts and images come from module (null: the
    // program's).
    CSkinsDlg(const plat::Point* origin, plat::Window* parent, CRegistryKey* settings, std::string skinFolder,
              const plat::ResourceModule* module = nullptr);
    ~CSkinsDlg() override;

    // What to load after OK: the selected pack of each kind, or the stored name of a kind that
    // has no pack to choose.
    SkinChoice Chosen() const;
    // The preview of the selected pack of a page's kind, composed the first time it is needed.
    CSkinImage* Preview(int page);

    const SkinCatalogue& Packs() const { return m_packs; }
    CImgView* PreviewView() const { return m_previewView.get(); }

protected:
    bool OnInitDialog() override;
    bool OnButton(const std::string& name, unsigned id) override;
    bool OnOkCommand() override;
    void OnViewLine(const char* rest) override;

private:
    void ScanSkins();
    void Store();
    void ShowPreview(int page);

    std::array<std::vector<std::unique_ptr<CSkinImage>>, kSkinKinds> m_previews;
    SkinCatalogue m_packs;  // the packs of each kind and the selected one
    int m_previewWidth = 0;
    int m_previewHeight = 0;
    std::unique_ptr<CImgView> m_previewView;

    CRegistryKey* m_settings;
    std::string m_folder;
    std::array<std::string, kSkinKinds> m_stored;  // the settings' choices when the packs were listed
    CSkinImage m_nothingToShow;                    // the preview of a kind without packs
};
