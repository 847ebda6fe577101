#pragma once
#include "platform/widgets/Widgets.h"

// A picture named by text: a resource key or a file. FromString and ToString convert it from
// and to the text a model keeps.
class T_UniversalPictureName {
public:
    static T_UniversalPictureName FromString(const T_LStringW& text) { T_UniversalPictureName n; n.m_name = text; return n; }
    T_LStringW ToString() const { return m_name; }
    bool IsEmpty() const { return m_name.empty(); }
private:
    T_LStringW m_name;
};

// Shows a picture and lets the user choose another file (through the modal driver).
class T_PicturePicker : public T_Widget {
    PX_CLASS(T_PicturePicker)
public:
    using T_Widget::T_Widget;
    void SetPicture(const T_UniversalPictureName& p) { m_picture = p; Changed(); }
    const T_UniversalPictureName& GetPicture() const { return m_picture; }
    // Gesture: the user opens the file dialog and picks a picture; raises EV_TEXTCHANGED with
    // the new name. False when the picker takes no input or the user cancelled.
    bool ChoosePicture();
    // Gesture: the user removes the picture.
    bool ClearPicture();
private:
    T_UniversalPictureName m_picture;
};
