#pragma once

#include <cstdint>
#include <functional>

namespace brastelin {

struct Painting;

// Makes paintings 1 .. count and writes them on `jobs` threads. The paintings are made one at
// a time and in order, each from the seed handed out next, so each is the painting one job
// makes; each job writes a copy of its own while the next is made, so at most
// jobs + 1 paintings are held at once. One job makes and writes each painting in turn on the
// calling thread.
//
// A painting that cannot be made or written stops the batch: no painting after it is made or
// starts to be written, the ones being written are finished, and the failure with the lowest
// painting number is thrown.
void RenderBatch(int32_t count, int32_t jobs,
                 const std::function<const Painting&(int32_t number)>& make,
                 const std::function<void(int32_t number, const Painting& painting)>& write);

} // namespace brastelin
