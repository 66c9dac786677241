#pragma once
// Which picture an image button shows.

enum class ButtonLook {
    PressedBitmap,  // bitmap mode: resource id
    NormalBitmap,   // bitmap mode: resource id + 1
    Glow,           // NAME blended over NAME_ by the glow strength
    Disabled,       // NAMED
    Pressed,        // NAME: pressed, switched on or lit
    Normal,         // NAME_
};

// pressed: the press of a push button, or a two-state button that is on.
// A disabled look without its picture shows the normal one rather than nothing.
inline ButtonLook ChooseButtonLook(bool bitmapMode, bool glowMode, bool pressed, bool disabledLook,
                                   bool hasDisabledPicture) {
    if (bitmapMode) return pressed ? ButtonLook::PressedBitmap : ButtonLook::NormalBitmap;
    if (glowMode) return ButtonLook::Glow;
    if (disabledLook) return hasDisabledPicture ? ButtonLook::Disabled : ButtonLook::Normal;
    return pressed ? ButtonLook::Pressed : ButtonLook::Normal;
}
