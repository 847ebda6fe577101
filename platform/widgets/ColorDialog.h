#pragma once
#include "platform/widgets/Modal.h"
#include <cstdint>

// A colour as the colour dialog shows and gives it: red, green and blue of 0 to 255.
struct T_ColorValue {
    uint8_t rot = 0, gruen = 0, blau = 0;
    static T_ColorValue FromRGB(uint32_t rgb) {
        return {static_cast<uint8_t>((rgb >> 16) & 0xFF), static_cast<uint8_t>((rgb >> 8) & 0xFF), static_cast<uint8_t>(rgb & 0xFF)};
    }
    uint32_t ToRGB() const { return (uint32_t(rot) << 16) | (uint32_t(gruen) << 8) | uint32_t(blau); }
    void SetRGB(uint8_t r, uint8_t g, uint8_t b) {
        rot = r;
        gruen = g;
        blau = b;
    }
};

// The desktop's colour dialog, opened on a colour; the user may choose another.
class T_ColorDialog {
public:
    explicit T_ColorDialog(const T_ColorValue& start) : m_farbe(start) {}
    // True when the user confirmed a colour (then GetColor holds it); a cancel keeps the start.
    bool ChooseColor() {
        T_ColorDialogData d;
        d.color = m_farbe.ToRGB();
        if (!T_ModalDriver::Active().RunColorDialog(d)) return false;
        m_farbe = T_ColorValue::FromRGB(d.color);
        return true;
    }
    const T_ColorValue& GetColor() const { return m_farbe; }

private:
    T_ColorValue m_farbe;
};
