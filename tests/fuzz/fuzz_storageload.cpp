// Arbitrary bytes as a file opened the way the program opens one: Storage::load
// on a path, every format tried in order. The first byte picks the file's
// suffix; an input that starts with "@@fifo" or "@@zero" puts a named pipe or a
// link to /dev/zero at the path instead.
#include "fuzzsupport.h"

#include "firmware.h"
#include "radiodata.h"

PL_FUZZ_INITIALIZE_REGISTRIES()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  QString path;
  if (!Fuzz::placeInputFile(data, size, &path))
    return 0;
  RadioData radioData;
  Storage storage(path);
  if (storage.load(radioData))
    storage.warnings();
  else if (storage.error().isEmpty())
    abort();
  return 0;
}
