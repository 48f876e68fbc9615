// libpulse hands its request records, packets and socket buffers from thread to thread through lock-free free
// lists in uninstrumented code, so ThreadSanitizer sees the reuse of such a record by another
// connection's thread as a race; the same goes for a libpulse mutex first used by the loop's thread
// right after the object holding it was made. Only reports that pass through these libpulse
// functions are silenced; our own code, callbacks on the sound server's thread included, stays
// checked.
extern "C" const char* __tsan_default_suppressions()
{
  return "race:pa_tagstruct_*\n"
         "race:pa_packet_*\n"
         "race:pa_iochannel_read_with_ancil_data\n"
         "race:pa_mutex_lock\n"
         "race:pa_mutex_unlock\n";
}
