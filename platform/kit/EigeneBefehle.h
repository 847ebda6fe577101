#pragma once

// A component's own command for a generic list command (T_ALU_GenericIds): what a frame hands
// the main window's new, delete and edit on to when the component's page is in front.
class I_ALU_EigeneBefehle {
public:
    virtual ~I_ALU_EigeneBefehle() = default;
    // 0: the component has none for it.
    virtual int EigenerBefehl(int generisch) const = 0;
};
