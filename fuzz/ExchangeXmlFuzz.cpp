// Any bytes as an exchange-item XML file: refused with a reason or read, never a crash.
#include "platform/runtime/ExchangeItem.h"
#include <sys/mman.h>
#include <unistd.h>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int fd = memfd_create("exchange.xml", 0);
    if (fd < 0) return 0;
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;
    T_FileName file(T_LStringW::FromUtf8("/proc/self/fd/" + std::to_string(fd)));
    T_XMLDOMDocument doc;
    T_Error err;
    T_ExchangeItem item;
    if (doc.Load(file, err)) T_ExchangeItem::CreateFromXML(doc, item, err);
    return 0;
}
