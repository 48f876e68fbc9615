// libpulse hands its request records and socket buffers from thread to thread through lock-free free
// lists in uninstrumented code, so ThreadSanitizer sees the reuse of such a record by another
// connection's thread as a race. Only reports that pass through those two libpulse functions are
// silenced; our own code, callbacks on the sound server's thread included, stays checked.
extern "C" const char* __tsan_default_suppressions()
{
  return "race:pa_tagstruct_*\n"
         "race:pa_iochannel_read_with_ancil_data\n";
}
