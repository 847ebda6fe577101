#pragma once
#include "platform/runtime/ClassIdentity.h"
#include <memory>
#include <vector>

// A model message: a short code ("170", "175Z", "PROFIL") that observers test.
class IMvcMsg {
public:
    explicit IMvcMsg(const T_LStringW& code) : m_code(code) {}
    virtual ~IMvcMsg() = default;
    const T_LStringW& GetCode() const { return m_code; }
    // Whole code only: "175" does not match "175Z".
    bool Find(const T_LStringW& code) const { return m_code == code; }
private:
    T_LStringW m_code;
};

class T_Observable;

class T_Observer {
public:
    virtual ~T_Observer();
    virtual void Update(T_Observable* source, IMvcMsg* msg) = 0;
private:
    friend class T_Observable;
    std::vector<T_Observable*> m_watching;
};

// Observers are told synchronously; one may send further messages or detach others while it
// is being told, and the list stays valid.
class T_Observable {
public:
    virtual ~T_Observable();
    void AddObserver(T_Observer* o);
    void RemoveObserver(T_Observer* o);
    bool HasObserver(const T_Observer* o) const;
    int CountObservers() const;
    // Tells every observer and takes the message over; a null message tells them that
    // something changed without saying what.
    void SetChanged(IMvcMsg* msg);
    void SetChanged(std::unique_ptr<IMvcMsg> msg) { SetChanged(msg.release()); }
    void SetChanged(const T_LStringW& code) { SetChanged(new IMvcMsg(code)); }
    // The codes sent so far, newest last (kept short; for the rendering's status and tests).
    const std::vector<T_LStringW>& GetSentCodes() const { return m_sent; }
    void ClearSentCodes() { m_sent.clear(); }
private:
    std::vector<T_Observer*> m_observers;
    std::vector<T_LStringW> m_sent;
    int m_depth = 0;  // nested notifications: compact the list only at the outermost
};
