#pragma once

// The JSON library, for every file that reads or writes JSON. Version 1.1 of it adds offsets to the null pointer of a
// stack that it has not allocated yet, which Clang's sanitizer stops at; only that check is left out of its code. The
// standard headers that it uses come first, so that they keep every check.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iosfwd>
#include <istream>
#include <iterator>
#include <limits>
#include <new>
#include <ostream>
#include <string>
#include <utility>

#ifdef __clang__
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#ifdef __clang__
#pragma clang attribute pop
#endif
