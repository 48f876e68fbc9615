#pragma once

class CBuffer;

// The owner's buffer callback of CSoundIn and CSoundOut: gets a buffer (a recorded block to take,
// or an output block to fill) and the owner's context; returns 1 when it handled the buffer, 0
// when it did not. The sound classes ignore the result and requeue the buffer either way.
using SoundCallback = int (*)(CBuffer* pBuffer, void* pContext);
