/*
 * Runs the promotion script for the given side modally and reads the selected radio button
 * afterwards.
 */
#include "app/dialogs/promotion_dialog.h"

#include "skinui/skin_dialog.h"

int RunPromotionDialog(plat::Window& mainWindow, plat::Point faceOrigin, bool white) {
    CSkinDialog dialog(white ? "promotew" : "promoteb", &faceOrigin, &mainWindow, false, 1);
    dialog.DoModal();
    return dialog.GetCheckedRadioId();
}
