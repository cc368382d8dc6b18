#pragma once
// A weak handle to an engine object: it reads as empty once the object has been destroyed, so
// "if the card still exists" is a plain null test.

#include <memory>

namespace meadow {

// Every object and component owns one; handles watch it.
class LifeToken {
public:
    LifeToken() : m_alive(std::make_shared<char>(0)) {}
    std::weak_ptr<char> Watch() const { return m_alive; }
    void End() { m_alive.reset(); }
    bool Alive() const { return m_alive != nullptr; }

private:
    std::shared_ptr<char> m_alive;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object) {
        if (object) m_life = object->Life().Watch();
    }
    template <class U>
    Ref(const Ref<U>& other) : m_object(other.Get()) {
        if (m_object) m_life = m_object->Life().Watch();
    }

    T* Get() const { return m_life.expired() ? nullptr : m_object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* m_object = nullptr;
    std::weak_ptr<char> m_life;
};

}  // namespace meadow
