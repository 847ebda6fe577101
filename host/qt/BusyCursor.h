#pragma once

// The wait cursor over the program's windows while a step of the user's runs. A step holds the
// event loop until it ends, so the pointer says so from the step's start, whatever the step
// does (a page, a list, a profile read, a save). A window that waits for the user (a message
// box, a dialog, a menu, the progress dialog once shown) takes it away while it is open; the
// steps run inside it show it again. User-interface thread only.
class T_BusyCursor {
public:
    // A step: the wait cursor while it lives (nested steps show it once).
    class Step {
    public:
        Step() { Enter(); }
        ~Step() { Leave(); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
    };
    // A window waiting for the user: no wait cursor while it lives, whatever step opened it.
    class UserWait {
    public:
        UserWait();
        ~UserWait();
        UserWait(const UserWait&) = delete;
        UserWait& operator=(const UserWait&) = delete;
    };
    static void Enter();
    static void Leave();
    // Whether the wait cursor is on now.
    static bool Shown();

private:
    static void Apply();
};
