// A structure-aware mutation of a board link's compact form (its MessagePack envelope): libFuzzer's
// byte mutations rarely keep a MessagePack document whole, so most mutations here change the
// template tree itself (a key added, removed or moved, a list entry repeated many times, a value
// swapped for an edge value or a known template name) and write it back. Used by fuzz_link.
#pragma once

#include <cstddef>
#include <cstdint>

// Mutates data[0..size) in place (at most maxSize bytes) and returns the new size. byteMutate is
// libFuzzer's own mutation, used for inputs that do not parse and for one mutation in four.
size_t MutateLinkEnvelope(uint8_t* data, size_t size, size_t maxSize, unsigned seed,
                          size_t (*byteMutate)(uint8_t*, size_t, size_t));
