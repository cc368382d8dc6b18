/*
 * Small value types of two or three parts, with the triple built on the pair and reusing its text
 * and hash. The parts are public fields, and the accessors read and write those same fields, so
 * either way of changing a part shows in the other.
 */
#pragma once
// Pairs and triples whose text form joins the parts with '|' (1|2, 1|2|3).

#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

namespace meadow {

// Only declared: the two specialisations below supply the code, so a Tuple of another size does
// not compile.
template <class... Parts>
class Tuple;

template <class T1, class T2>
class Tuple<T1, T2> {
public:
    static constexpr char SEPARATOR = '|';

    Tuple(T1 f, T2 s) : first(std::move(f)), second(std::move(s)) {}
    static Tuple Create(T1 first, T2 second) { return Tuple(std::move(first), std::move(second)); }

    const T1& First() const { return first; }
    void First(T1 value) { first = std::move(value); }
    const T2& Second() const { return second; }
    void Second(T2 value) { second = std::move(value); }

    // Needs operator<< for both parts, though only where it is called. It is not virtual: a triple
    // seen as its pair base gives "1|2", not "1|2|3".
    std::string ToString() const {
        std::ostringstream text;
        text << first << SEPARATOR << second;
        return text.str();
    }
    // Computed from the current parts, so changing a part while the tuple serves as a hash key
    // would lose the entry.
    std::size_t GetHashCode() const { return std::hash<T1>()(first) ^ std::hash<T2>()(second); }

    T1 first;
    T2 second;
};

template <class T1, class T2, class T3>
class Tuple<T1, T2, T3> : public Tuple<T1, T2> {
public:
    Tuple(T1 f, T2 s, T3 t) : Tuple<T1, T2>(std::move(f), std::move(s)), third(std::move(t)) {}
    // Spelt as the rest of the program calls it.
    static Tuple Creat(T1 one, T2 two, T3 three) { return Tuple(std::move(one), std::move(two), std::move(three)); }

    const T3& Third() const { return third; }
    void Third(T3 value) { third = std::move(value); }

    std::string ToString() const {
        std::ostringstream text;
        text << Tuple<T1, T2>::ToString() << Tuple<T1, T2>::SEPARATOR << third;
        return text.str();
    }
    std::size_t GetHashCode() const { return Tuple<T1, T2>::GetHashCode() ^ std::hash<T3>()(third); }

    T3 third;
};

}  // namespace meadow
