#pragma once
// What the two limit dialogs share: pages that are scripts of one face ("<prefix>1",
// "<prefix>2", ...), each with radio buttons 2000 and up naming the pages, and edits PLY and
// MINUTES that show the stored texts of the limit. A page switch runs the page's script, which
// replaces every control, and fills the new edits from the stored texts, not from what was
// typed. Only OK takes the page and the edits into the stored text form.
#include <string>

#include "app/dialogs/search_limit_text.h"
#include "skinui/skin_dialog.h"

class CLimitPageDialog : public CSkinDialog {
public:
    static constexpr int kFirstRadio = 2000;
    static constexpr const char* kFirstEdit = "PLY";
    static constexpr const char* kSecondEdit = "MINUTES";

    // Runs the page's script and puts text1 into PLY and text2 into MINUTES (a page without
    // such an edit ignores it).
    void ShowPage(int page);
    // The page shown and its radio button switched on.
    void SwitchToPage(int page);
    int OpeningPage() const { return m_page; }

protected:
    // faceScript gives the face; the text form is edited in place and must outlive the dialog.
    CLimitPageDialog(const char* faceScript, const char* pagePrefix, int pageCount, const plat::Point* origin,
                     plat::Window* parent, SearchLimitText* text);

    bool OnInitDialog() override;
    bool OnOkCommand() override;
    // A radio button of a page: switches to that page. True when id was one.
    bool HandlePageButton(unsigned id);
    // The checked radio's page and the edits' texts into the text form; a text of 20
    // characters or more leaves the stored one.
    void StorePage();

    SearchLimitText* LimitText() const { return m_text; }
    const plat::Point& Origin() const { return m_origin; }

private:
    std::string m_pagePrefix;
    int m_pageCount;
    int m_page;  // the page the dialog opened with
    plat::Point m_origin;
    SearchLimitText* m_text;
};
