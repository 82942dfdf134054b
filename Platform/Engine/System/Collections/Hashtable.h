#pragma once
// The language library's untyped key-value table.

#include <memory>

namespace System::Collections {

class Hashtable : public std::enable_shared_from_this<Hashtable> { };

} // namespace System::Collections
