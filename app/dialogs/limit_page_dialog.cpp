/*
 * Keeps a limit's stored text form and a paged dialog in step. Opening or switching a page runs
 * that page's script and fills its edits from the stored texts; StorePage carries the checked page
 * and the edits back. Text typed but not stored is therefore lost on a page switch.
 */
#include "app/dialogs/limit_page_dialog.h"

CLimitPageDialog::CLimitPageDialog(const char* faceScript, const char* pagePrefix, int pageCount,
                                   const plat::Point* origin, plat::Window* parent, SearchLimitText* text)
    : CSkinDialog(faceScript, origin, parent, false, 1),
      m_pagePrefix(pagePrefix),
      m_pageCount(pageCount),
      // A limit no page shows (a primary of no limit) opens on the first page.
      m_page(text && text->page >= 0 && text->page < pageCount ? text->page : 0),
      m_origin(origin ? *origin : plat::Point{}),
      m_text(text) {}

bool CLimitPageDialog::OnInitDialog() {
    const bool result = CSkinDialog::OnInitDialog();
    SwitchToPage(m_page);
    return result;
}

void CLimitPageDialog::ShowPage(int page) {
    // Pages count from 0 but scripts from 1: page 2 with prefix SEARCH runs SEARCH3.
    RunScript((m_pagePrefix + std::to_string(page + 1)).c_str());
    if (!m_text) return;
    SetEditText(kFirstEdit, m_text->text1);
    SetEditText(kSecondEdit, m_text->text2);
}

void CLimitPageDialog::SwitchToPage(int page) {
    ShowPage(page);
    // Must follow ShowPage, whose script replaces the radio buttons; a check set earlier would be
    // lost.
    SetCheck(kFirstRadio + page, 1);
}

bool CLimitPageDialog::HandlePageButton(unsigned id) {
    // With 4 pages the ids 2000 to 2003 are accepted; anything else is left to the caller.
    if (id < unsigned(kFirstRadio) || id >= unsigned(kFirstRadio + m_pageCount)) return false;
    SwitchToPage(int(id) - kFirstRadio);
    return true;
}

void CLimitPageDialog::StorePage() {
    if (!m_text) return;
    // With no radio on the stored page stays.
    const int page = GetCheckedRadioId() - kFirstRadio;
    if (page >= 0 && page < m_pageCount) m_text->page = page;
    // Matched by name, since pages differ in their edits; a text whose edit is absent stays as
    // stored.
    for (const auto& edit : Edits()) {
        if (edit->GetName() == kFirstEdit)
            SearchLimitText::SetText(m_text->text1, edit->Text());
        else if (edit->GetName() == kSecondEdit)
            SearchLimitText::SetText(m_text->text2, edit->Text());
    }
}

bool CLimitPageDialog::OnOkCommand() {
    // Enter is the same OK as the page's OK button.
    StorePage();
    return false;
}
