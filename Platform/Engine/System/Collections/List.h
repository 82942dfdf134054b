#pragma once
// The language library's generic list: a reference type (held by a shared pointer), so a
// script's writes through its list object are seen by the C++ side.

#include <vector>

namespace System::Collections {

template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
};

} // namespace System::Collections
